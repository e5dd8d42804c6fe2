/*
 * Ends whatever the left button was carrying on the experiment area. The release first clears the
 * flags of drags that live only while the button is held, then closes at most one gesture, the
 * first whose flag or index is set. A dropped wire end takes the longest path: the point is
 * matched to a terminal, the wire is fastened, erased, trimmed or left free, short free wires are
 * swept out, and the board is recomputed or redrawn. List indices are one-based, so 0 can stand
 * for none.
 */
#include "editing/experiment_release.h"

#include <cstdlib>

#include "editing/area_choice.h"
#include "editing/attached_wires.h"
#include "editing/experiment_tools.h"
#include "editing/near_point.h"
#include "editing/select_press.h"
#include "editing/settings_panel.h"
#include "editing/sheet_items.h"
#include "editing/terminal_hit_test.h"
#include "editing/wire_shape.h"
#include "editing/wire_tool.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

namespace {

// Free wires whose ends lie less than 70 px apart in both axes are removed, and
// so is any wire left without points. Returns whether one was removed.
bool remove_short_free_wires(GlobalState& state) {
  // Rebuilding the list shifts the wires after a removed one, so an index or reference into
  // experiment_wires taken before this call must not be used after it.
  OneBased<WireRecord> kept;
  bool removed = false;
  for (WireRecord& w : state.experiment_wires) {
    const bool free = w.end_a.empty() || w.end_b.empty();
    const bool empty_drawn = free && w.points.empty() && !is_probe_wire(w);
    // Ends at (100, 100) and (169, 40) differ by 69 and 60, so the wire goes; with the second at
    // (170, 40) the 70 is no longer below the limit and it stays. The points must be tested for
    // emptiness before front() and back() are read.
    const bool short_free = free && !w.points.empty() &&
                            std::llabs(static_cast<long long>(w.points.front().x) - w.points.back().x) < 70 &&
                            std::llabs(static_cast<long long>(w.points.front().y) - w.points.back().y) < 70;
    if (empty_drawn || short_free) {
      removed = true;
      continue;
    }
    kept.push_back(std::move(w));
  }
  state.experiment_wires = std::move(kept);
  return removed;
}

// Where the dragged end landed: the component it fastens to (0 none), whether
// any terminal was under the point, whether fastening would repeat a
// connection, and the terminal there.
struct EndTarget {
  std::size_t target = 0;
  bool found = false;
  bool dup = false;
  TerminalHit hit;
};

// Not a pure query: besides finding the terminal it may take a meter's range post or cut the
// wire's points. Call it once per drop, and fasten the wire when target is not 0.
EndTarget find_end_target(AppState& state, WireRecord& w, const std::string& other, int x, int y) {
  EndTarget result;
  const auto found = first_terminal_at(state.experiment_components, x, y);
  if (!found) return result;
  result.found = true;
  result.hit = found->hit;
  const std::string& t = found->hit.terminal;
  result.dup = t == other || wire_exists_between(state, other, t);
  ComponentRecord& c = state.experiment_components.at(found->index);
  const bool dual = is_two_range_meter(c.kind);
  if (dual && found->hit.post != kPostMinus) {
    // word4 holds the range post in use. An end dropped on the low post while word4 is the high
    // one is refused, and the other way round; the minus post is exempt.
    const int other_post = found->hit.post == kPostLow ? kPostHigh : kPostLow;
    if (c.word4 == other_post) {
      // The meter's other range post is in use: the end is pushed out of the post area.
      drop_points_near(w.points, c.x + (found->hit.post == kPostLow ? 67 : 97), c.y + 131, 80);
      // With target 0 and dup false the caller does not treat the drop as a repeated connection,
      // so the shortened wire can stay as a free one.
      result.dup = false;
      return result;
    }
    // The post is taken only when the wire will really be fastened, so a repeated connection
    // leaves the meter's range as it was.
    if (!result.dup) take_meter_post(c, found->hit.post);
  }
  if (!result.dup) result.target = found->index;
  return result;
}

// True when `terminal` is an end of the multimeter (a probe's).
bool on_multimeter(const GlobalState& state, std::string_view terminal) {
  const std::size_t at = position_named(state.experiment_components, component_view_of_terminal(terminal));
  return at != 0 && state.experiment_components.at(at).kind == Kind::Multimeter;
}

// Trims a wire end dropped on a probe tip back from the tip; true when it was there.
bool trim_end_at_probe(WireRecord& w, const ComponentRecord& m, Point end) {
  for (const Point tip : {Point{m.red_probe_x, m.red_probe_y}, Point{m.black_probe_x, m.black_probe_y}}) {
    if (within_square(end.x, end.y, tip.x, tip.y, 15)) {
      drop_points_near(w.points, tip.x, tip.y, 30);
      return true;
    }
  }
  return false;
}

void drop_wire_end(AppContext& context, int x, int y) {
  AppState& state = context.state;
  const std::size_t index = dragged_wire_index(state);
  std::size_t target = 0;
  bool probe_notice = false;
  if (index != 0 &&
      (state.experiment_wires.at(index).end_a.empty() || state.experiment_wires.at(index).end_b.empty())) {
    WireRecord& w = state.experiment_wires.at(index);
    const bool first = w.end_a.empty();
    const std::string other = first ? w.end_b : w.end_a;
    // Copied before the points change. This is the wire's own end, which the probe test uses,
    // while the terminal search uses the release point.
    const Point dragged = first ? w.points.front() : w.points.back();
    const EndTarget end = find_end_target(state, w, other, x, y);
    target = end.target;
    if (target > 0) {
      if (first) {
        w.end_a = end.hit.terminal;
        // end_a belongs to the front of the points and end_b to the back, so the anchor goes in at
        // position 1 here and is appended in the other branch.
        w.points.insert(1, end.hit.anchor);
      } else {
        w.end_b = end.hit.terminal;
        w.points.push_back(end.hit.anchor);
      }
      show_component_panel(context, Board::Experiment, static_cast<int>(target));
    } else if (end.dup || on_multimeter(state, other)) {
      // The whole wire goes, not just its loose end. The reference w is dead from here on.
      state.experiment_wires.erase(index);
    } else if (!end.found && state.experiment_components.contains_index(state.multimeter_index)) {
      const ComponentRecord& m =
          state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
      probe_notice = trim_end_at_probe(w, m, dragged);
    }
  }
  state.wire_end_drag = false;
  state.dragged_wire_id = 0;
  state.dragged_wire_points.clear();
  if (remove_short_free_wires(state)) update_panel_edit_states(context);
  // Only a wire with an empty end gets this far, so erasing or trimming it breaks no finished
  // connection and a redraw will do. Fastening it can close a circuit, which needs the
  // recomputation.
  if (target > 0) {
    recompute_circuit(context);
  } else {
    redraw_experiment(context);
  }
  // Asked for last, so the drag is over and the trimmed wire drawn before the box waits for an
  // answer.
  if (probe_notice) {
    context.services.message_box(ui_text("Message", kProbeWireEndNotice), MessageTitle::HintWithColon,
                                 MessageButtons::Ok, MessageIcon::None);
  }
}

}  // namespace

void handle_experiment_release(AppContext& context, int x, int y) {
  AppState& state = context.state;
  end_held_drags(state);
  if (state.arrow_in_progress) {
    state.arrow_in_progress = false;
    end_experiment_arrow(context, x, y);
  } else if (state.dragged_arrow_index > 0) {
    state.dragged_arrow_index = 0;
  } else if (state.dragged_annotation_index > 0) {
    state.dragged_annotation_index = 0;
  } else if (state.component_drag) {
    state.component_drag = false;
    clear_attached_wires(state);
  } else if (state.wire_end_drag) {
    drop_wire_end(context, x, y);
  } else if (state.bend_point_drag > 0) {
    state.bend_point_drag = 0;
    state.dragged_wire_points.clear();
    // After a real move the wire's id is forgotten too; a press and release without movement keeps
    // it.
    if (state.bend_point_moved) {
      state.bend_point_moved = false;
      state.dragged_wire_id = 0;
    }
  }
}

void end_held_drags(GlobalState& state) {
  state.left_button_down = false;
  state.grab_first_move_pending = false;
  state.rheostat_slider_drag = false;
  state.left_clip_drag = false;
  state.right_clip_drag = false;
}

void end_experiment_arrow(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // The press point is the arrow's tail, so it must be read before the next line zeroes it.
  add_arrow(state, Board::Experiment, {state.press_x, state.press_y}, {x, y}, {0, 0});
  state.press_x = state.press_y = state.pointer_x = state.pointer_y = 0;
  // The new arrow is the last in the list and so has the index size(): after two earlier arrows it
  // is number 3.
  choose_area_item(context, {AreaItemKind::Arrow, state.experiment_arrows.size()});
}

}  // namespace amp
