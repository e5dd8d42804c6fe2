#include "editing/canvas_cancel.h"

#include "editing/attached_wires.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "editing/settings_panel.h"

namespace amp {

void cancel_pending_canvas_operation(AppContext& context) {
  AppState& state = context.state;
  end_held_drags(state);
  state.probe_state = 0;
  state.dragged_arrow_index = 0;
  state.dragged_annotation_index = 0;
  bool redraw = false;
  if (state.arrow_in_progress == 1) {
    // Left pending, the next release anywhere would add it.
    state.arrow_in_progress = 0;
    redraw = true;
  }
  if (state.wire_in_progress == 1) {
    state.wire_in_progress = 0;
    state.wire_start_terminal.clear();
    state.wire_points_in_progress.clear();
    update_panel_edit_states(context);
    redraw = true;
  }
  if (state.component_drag == 1) {
    state.component_drag = 0;
    clear_attached_wires(state);
  }
  state.wire_end_drag = 0;
  if (state.bend_point_drag > 0) {
    if (state.bend_point_moved == 1) {
      state.bend_point_moved = 0;
      state.dragged_wire_id = 0;
    }
    state.bend_point_drag = 0;
    state.dragged_wire_points.clear();
  }
  if (redraw) redraw_experiment(context);
}

}  // namespace amp
