#pragma once
// The dialog "连线" that the key W and the menu item "连线…" open on the
// focused part: its terminals on the left, every other terminal on the
// right (typing a part's name finds it), and Enter lays the wire.

#include "editing/choice_dialog.h"
#include "editing/wire_choices.h"

namespace amp {

class WireChooser final : public ChoiceDialog {
  Q_OBJECT
 public:
  WireChooser(const WireChoices& choices, QWidget* parent);
};

// Opens the chooser on the part with the keyboard focus and lays the wire
// chosen; without a focused part, says how to give one the focus.
void open_wire_chooser(AppContext& context, QWidget* parent);

}  // namespace amp
