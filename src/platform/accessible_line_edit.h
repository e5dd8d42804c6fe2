#pragma once
// What assistive technology reads of a line edit: Qt's own interface, but
// with the whole text as one run of text attributes. Qt 6.4 tells a line
// edit's attributes as an empty run at the offset asked, and a screen reader
// that splits a text into runs by language (Orca) then reads the field
// without its last character: "10" as "1", "Battery" as "Batter". Spin boxes
// and editable combo boxes read through their line edits and so read right too.

class QAccessibleInterface;
class QLineEdit;

namespace amp {

QAccessibleInterface* line_edit_accessible(QLineEdit* edit);

}  // namespace amp
