#include "editing/select_tool.h"

#include "editing/annotation_commit.h"
#include "platform/app_state.h"
#include "platform/experiment_area_controls.h"
#include "platform/experiment_surface.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"

namespace amp {

void select_tool_reset(AppState& state) {
  if (state.experiment_surface != nullptr) state.experiment_surface->show_tool_page(0);
  commit_annotation_and_redraw(state);
  state.current_tool = "";
  if (state.experiment_area != nullptr) {
    state.experiment_area->set_canvas_pointer(PointerShape::Hand);
    state.experiment_area->set_colour_bar_pointer(kComponentColourBar, PointerShape::Brush);
    state.experiment_area->set_tool_radios(true, false, false);
  }
  for (PaletteButton& button : state.catalogue_buttons) button.selected = false;
  if (state.experiment_surface != nullptr) state.experiment_surface->show_palette();
  show_hint_text(state, compose_hint_text(state.hints_hidden, state.hint_text), true);
}

}  // namespace amp
