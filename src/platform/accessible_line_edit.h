#pragma once
// What assistive technology reads of a line edit: Qt's own interface, but
// with the whole text as one run of text attributes. Qt 6.4 tells a line
// edit's attributes as an empty run at the offset asked, and a screen reader
// that splits a text into runs by language (Orca) then reads the field
// without its last character: "10" as "1", "Battery" as "Batter". Spin boxes
// and editable combo boxes read through their line edits and so read right too.
//
// A line edit that takes the focus by Tab selects its text before Qt tells
// that it has the focus, and one filled as it takes the focus moves its
// caret; a screen reader that reads the caret's event once the field has
// the focus (Orca) takes it for a move within the field and never speaks
// the field, an empty one not at all. So a line edit's caret and selection
// are told only once it is told to have the focus.

class QAccessibleEvent;
class QAccessibleInterface;
class QLineEdit;

namespace amp {

QAccessibleInterface* line_edit_accessible(QLineEdit* edit);

// Whether assistive technology is told of `event`: all but a line edit's
// caret and selection before the line edit is told to have the focus (a
// focus event passing here is what tells it).
bool passes_after_focus(const QAccessibleEvent* event);

// Makes every line edit tell assistive technology of its caret and
// selection only after its focus (Qt's accessibility update handler).
void tell_line_edit_focus_first();

}  // namespace amp
