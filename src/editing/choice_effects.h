#pragma once
// The choices of the parameter dialog: the metal of a test wire, the colour
// of the diode, the state of a lamp or resistor, and the category of a power
// source, a meter or a lamp, which turns it into a neighbouring kind.

#include "model/dialog_kind.h"
#include "platform/app_context.h"

namespace amp {

// Applies entry `index` (0 first) of the choice list of `kind` to the
// selected component.
void apply_choice(AppContext& context, DialogKind kind, int index);

}  // namespace amp
