#pragma once
// The settings panel of the experiment area, as the canvas handlers use it.

#include "platform/app_context.h"

namespace amp {

// Shows component i in the settings panel (mode 1 the experiment) and makes
// it the selected component.
void show_component_panel(AppContext& context, int mode, int i);
// Enables or disables the panel's fields that depend on the wiring.
void update_panel_edit_states(AppContext& context);

}  // namespace amp
