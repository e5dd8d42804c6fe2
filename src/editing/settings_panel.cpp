#include "editing/settings_panel.h"

namespace amp {

// The panel's fields arrive with the panel itself; until then showing a
// component only selects it.
void show_component_panel(AppContext& context, int mode, int i) {
  if (mode == 1) context.state.selected_component = i;
}

void update_panel_edit_states(AppContext&) {}

}  // namespace amp
