/*
 * Brings the experiment area back to the select tool, in the state and in the widgets, each of
 * which may be absent. take_select_tool is the guarded way in: it changes nothing when that tool
 * is already current and no wire is being drawn.
 */
#include "editing/select_tool.h"

#include "editing/annotation_commit.h"
#include "editing/experiment_tools.h"
#include "platform/app_context.h"
#include "platform/experiment_area_controls.h"
#include "platform/experiment_surface.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"

namespace amp {

void select_tool_reset(AppContext& context) {
  AppState& state = context.state;
  if (context.widgets.experiment_surface != nullptr) context.widgets.experiment_surface->show_tool_page(0);
  commit_annotation_and_redraw(context);
  state.current_tool = {};
  if (context.widgets.experiment_area != nullptr) {
    context.widgets.experiment_area->set_canvas_pointer(PointerShape::Hand);
    context.widgets.experiment_area->set_colour_bar_pointer(kComponentColourBar, PointerShape::Brush);
    context.widgets.experiment_area->set_tool_radios(true, false, false);
  }
  // The marks are cleared before the palette is shown again below.
  for (PaletteButton& button : state.catalogue_buttons) button.selected = false;
  if (context.widgets.experiment_surface != nullptr) context.widgets.experiment_surface->show_palette();
  show_hint_text(context, compose_hint_text(state.hints_hidden, state.circuit_message, state.hint_text),
                 true);
}

// The two tests are independent: a wire in progress and another tool can both be there, and one
// call then leaves both.
void take_select_tool(AppContext& context) {
  if (context.state.wire_in_progress) cancel_wire_in_progress(context);
  if (context.state.current_tool.tool != Tool::Select) select_tool_reset(context);
}

}  // namespace amp
