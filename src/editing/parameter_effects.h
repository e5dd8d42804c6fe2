#pragma once
// What an accepted entry of the parameter dialog does: a new label, a typed
// value or a zero (with the values that depend on it), an ideal meter, or a
// choice of metal, colour, state or category. Each writes the selected
// component (or symbol), refreshes the panel and recomputes or redraws.

#include "editing/parameter_dialog_kinds.h"
#include "platform/app_context.h"

namespace amp {

// The OK button of the dialog for state.parameter_dialog_kind: validates the
// input, shows a refusal's message (the dialog then stays open) or applies
// the accepted value. Returns true when the dialog closes.
bool apply_parameter_edit(AppContext& context, const DialogInput& input);

}  // namespace amp
