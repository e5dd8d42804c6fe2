#pragma once
// Which of Qt's accessibility events a screen reader is told. A reader
// takes many events at once for a flood and drops what comes among them,
// the sentence that says what an input did with it (Orca drops
// notifications once more than 50 events wait). So only events that mean
// something to it are told:
// - a text's changes, caret and selection only from the control the focus
//   was last told to be on (or a part of it, a spin box's field). A reader
//   reads another control's text when the focus comes to it; the panel's
//   fields and the hint box are rewritten at every change on the board,
//   several events a key, none of them read. A field that selects its text as Tab brings the focus
//   to it does so before Qt tells the focus: a reader that took that caret
//   for a move in the focused field (Orca) would speak neither the field
//   nor its value.
// - a notification's being hidden is not told: it is hidden only to be
//   shown anew with the next sentence; nor is a control's that is hidden
//   with its window (a dialog closing told each of its controls): the
//   window's says it.
// - a canvas whose items take the focus (the experiment area, the drawing
//   board) is told to have the focus and its focused item at once after:
//   Qt tells a widget's focus after the widget has taken it, after the
//   canvas told its item's, and the reader would stay on the canvas.

class QAccessibleEvent;
class QAccessibleInterface;

namespace amp {

// Whether assistive technology is told of `event` (a focus event passing
// here is what tells where the focus is).
bool told_to_assistive_technology(const QAccessibleEvent* event);

// The item of a canvas that `event` tells has the focus, told to have it
// right after (null where `event` is no canvas's focus, or it has no item
// focused).
QAccessibleInterface* focused_item_of_canvas(const QAccessibleEvent* event);

// Makes Qt's accessibility update handler tell only what
// `told_to_assistive_technology` passes, and hold back what a hold of
// events keeps (held_accessible_events.h); what handled them before gets
// what it passes. Called again while in place, it changes nothing.
void tell_assistive_technology_only_what_counts();

}  // namespace amp
