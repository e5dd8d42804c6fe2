/*
 * Resets the flags, indices and point lists of each pending gesture in the shared state, and notes
 * on the way whether something half drawn must vanish from the picture. The single redraw comes
 * last, when all of that state is settled.
 */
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
  if (state.arrow_in_progress) {
    // Left pending, the next release anywhere would add it.
    state.arrow_in_progress = false;
    redraw = true;
  }
  if (state.wire_in_progress) {
    state.wire_in_progress = false;
    state.wire_start_terminal.clear();
    state.wire_points_in_progress.clear();
    update_panel_edit_states(context);
    redraw = true;
  }
  if (state.component_drag) {
    state.component_drag = false;
    // The collected wires belong to this drag alone; the next press collects its own.
    clear_attached_wires(state);
  }
  state.wire_end_drag = false;
  if (state.bend_point_drag > 0) {
    // A bend point pressed but not moved keeps its wire remembered.
    if (state.bend_point_moved) {
      state.bend_point_moved = false;
      state.dragged_wire_id = 0;
    }
    state.bend_point_drag = 0;
    state.dragged_wire_points.clear();
  }
  if (redraw) redraw_experiment(context);
}

}  // namespace amp
