#pragma once
// What assistive technology reads of a list of choices (a combo box that
// takes no typing): its label, and its choice as a text. Qt 6.4 names such a
// box on Linux by its choice and shows no text of it, and a screen reader
// that names a box by its label (Orca) then read "检查： combo box" and
// never the choice the box holds.

class QAccessibleInterface;
class QComboBox;

namespace amp {

QAccessibleInterface* combo_box_accessible(QComboBox* box);

}  // namespace amp
