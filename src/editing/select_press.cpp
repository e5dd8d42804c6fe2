/*
 * Turns a press of the select tool into one grab kept in AppState: an index, an id or a flag,
 * mostly with an offset or start value for the moves that follow. Every entry point except
 * grab_wire_end first marks the button as down and copies the area, and only then grabs.
 * select_tool_press tries arrow, note, carried probe, probe rod, wire and part in that order,
 * while the select_press_on functions go straight to a named target for the keyboard. Wires are
 * remembered by id, since an index shifts when a wire is erased.
 */
#include "editing/select_press.h"

#include "model/hand_settings.h"
#include "editing/area_choice.h"
#include "editing/area_hit_tests.h"
#include "editing/attached_wires.h"
#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "editing/near_point.h"
#include "editing/probe_put_down.h"
#include "editing/settings_panel.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "view/wire_ids.h"

namespace amp {

namespace {

bool within(const Point& p, int x, int y, int d) { return within_square(p.x, p.y, x, y, d); }

// The ids are asked for before the lists are copied, so that the copies carry the same ids as the
// live wires.
void take_area_snapshot(AppState& state) {
  // Identities let the whole-area move find each wire's copy even when the
  // press removes a wire after the snapshot.
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) wire_id_at(state, i);
  state.drag_snapshots.components = state.experiment_components;
  state.drag_snapshots.wires = state.experiment_wires;
  state.drag_snapshots.annotations = state.experiment_annotations;
  state.drag_snapshots.arrows = state.experiment_arrows;
}

// BothFree alone lets the search for a wire go on: nothing was changed, and another wire near the
// press may be remembered instead. The other three settle the matter for the remembered wire.
enum class EndGrab { Grabbed, Removed, BothFree, Refused };

// Picks up one end of the remembered wire W (end A when `first`).
EndGrab grab_end(AppContext& context, std::size_t index, bool first) {
  AppState& state = context.state;
  WireRecord& w = state.experiment_wires.at(index);
  std::string& near_end = first ? w.end_a : w.end_b;
  const std::string& far_end = first ? w.end_b : w.end_a;
  // This comes before the lesson is asked, so a press on a wire with two free ends is not refused
  // and can still reach a part beneath it.
  if (near_end.empty() && far_end.empty()) return EndGrab::BothFree;
  if (!lesson_allows(context, LessonChange::Wire)) {
    // The press ends here: nothing under it is grabbed instead.
    state.left_button_down = false;
    return EndGrab::Refused;
  }
  // What happens depends on which ends are fastened. With both fastened, the near one is detached
  // and carried; with only the far one fastened, the loose end is carried again; with only the
  // near one fastened, the wire goes.
  if (!near_end.empty() && far_end.empty()) {
    // A wire whose only fastened end is picked up disappears.
    state.experiment_wires.erase(index);
    // After the erase, w, near_end and far_end no longer stand for this wire and must not be read.
    // The remembered id is dropped along with it.
    state.dragged_wire_id = 0;
    state.wire_end_drag = false;
    update_panel_edit_states(context);
    redraw_experiment(context);
    return EndGrab::Removed;
  }
  const bool detach = !near_end.empty();
  // near_end refers into the record, so clearing it unfastens the wire itself. Only this changes
  // the wiring, which is why picking up an end that was already loose skips the panel update and
  // the circuit calculation below.
  if (detach) near_end.clear();
  state.dragged_wire_points = w.points;
  state.wire_end_drag = true;
  if (detach) {
    update_panel_edit_states(context);
    recompute_circuit(context);
  }
  return EndGrab::Grabbed;
}

// The remembered wire's part of the grab; true when the press is settled.
bool grab_remembered_wire(AppContext& context, int x, int y) {
  AppState& state = context.state;
  const std::size_t k = dragged_wire_index(state);
  if (k == 0) return false;
  // A reference into the list: grab_end may erase this wire, so its result is returned at once and
  // w is not touched again.
  const WireRecord& w = state.experiment_wires.at(k);
  if (within(w.points.front(), x, y, 15) || within(w.points.back(), x, y, 15)) {
    // End A wins when both ends are in reach. With ends at (100, 100) and (110, 100), a press at
    // (105, 100) is 5 px from each and picks up end A.
    const bool first = within(w.points.front(), x, y, 15);
    return grab_end(context, k, first) != EndGrab::BothFree;
  }
  // The end points are in this loop too, but a press within 10 px of one was already taken by the
  // 15 px test above, so only bends between them are found here. Counting from 1 leaves 0 to mean
  // that no bend is held.
  for (std::size_t j = 1; j <= w.points.size(); ++j) {
    if (within(w.points.at(j), x, y, 10)) {
      state.bend_point_drag = static_cast<int>(j);
      state.dragged_wire_points = w.points;
      return true;
    }
  }
  // A press away from the remembered wire forgets it, which leaves the caller free to remember
  // another.
  state.dragged_wire_id = 0;
  return false;
}

// Only remembers the wire and starts no drag, so a first press picks the wire out and a later one
// grabs its end or bend. The lowest index wins where wires cross, and with no point in reach the
// id stays as it was.
void remember_wire_near(AppState& state, int x, int y) {
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) {
    for (const Point& p : state.experiment_wires.at(i).points) {
      if (within(p, x, y, 10)) {
        state.dragged_wire_id = wire_id_at(state, i);
        return;
      }
    }
  }
}

// `flag` is the state's own left or right clip flag, set through the reference. The part's name
// plus `mark` gives the clip's terminal text, so a part named "T1" with "∧" gathers the wires at
// "T1∧".
void start_clip_drag(AppContext& context, std::size_t i, int value, bool& flag, std::string_view mark) {
  AppState& state = context.state;
  state.selected_component = static_cast<int>(i);
  state.drag_start_value = value;
  state.dragged_wire_id = 0;
  flag = true;
  state.grab_first_move_pending = true;
  collect_terminal_wires(state, state.experiment_components.at(i).name + std::string(mark));
  choose_area_item(context, {AreaItemKind::Part, i});
}

// When the lesson refuses the gesture nothing is grabbed, yet grab_component still reports the
// press as used, so the part is not dragged whole instead. The slider and the left clip both start
// from word4, the right clip from word5.
void grab_handle(AppContext& context, std::size_t i, PartHandle handle) {
  AppState& state = context.state;
  const ComponentRecord& c = state.experiment_components.at(i);
  if (!lesson_allows(context, handle_gesture(handle))) return;
  switch (handle) {
    case PartHandle::Slider:
      state.selected_component = static_cast<int>(i);
      state.rheostat_slider_drag = true;
      state.drag_start_value = c.word4;
      return choose_area_item(context, {AreaItemKind::Part, i});
    case PartHandle::LeftClip:
      return start_clip_drag(context, i, c.word4, state.left_clip_drag, "∧");
    case PartHandle::RightClip:
      return start_clip_drag(context, i, c.word5, state.right_clip_drag, "∨");
  }
}

// Grabs the whole of component i for the moves to drag, with the wires that follow it.
void grab_whole_component(AppContext& context, std::size_t i, int x, int y) {
  AppState& state = context.state;
  const ComponentRecord& c = state.experiment_components.at(i);
  choose_area_item(context, {AreaItemKind::Part, i});
  state.component_drag = true;
  state.grab_first_move_pending = true;
  // The offset keeps the pointer at the same spot of the part during the drag: a press at (130,
  // 80) on a part at (100, 60) stores (30, 20).
  state.grab_offset_x = x - c.x;
  state.grab_offset_y = y - c.y;
  if (c.role != PartRole::Multimeter) collect_component_wires(state, c);
}

// Grabs a slider, a clip or the whole of the topmost component under the
// press; false when no component lies there.
bool grab_component(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // Runs from the last part to the first, since later parts lie on top. The index stops at 0
  // without wrapping, and an empty list skips the loop.
  for (std::size_t i = state.experiment_components.size(); i >= 1; --i) {
    if (!hit_test_component(state, i, x, y)) continue;
    const ComponentRecord& c = state.experiment_components.at(i);
    // Widened before subtracting, so that coordinates far apart cannot overflow an int.
    const long long dx = static_cast<long long>(x) - c.x, dy = static_cast<long long>(y) - c.y;
    // The slider's box moves with word4: at word4 = 50 it takes dx from 91 to 119 and dy from 0 to
    // 32. A press elsewhere on the part falls through to the whole grab.
    if (hand_takes(c.kind, LessonChange::Slider) && dx >= c.word4 + 41 && dx <= c.word4 + 69 && dy >= 0 &&
        dy <= 32) {
      grab_handle(context, i, PartHandle::Slider);
      return true;
    }
    if (hand_takes(c.kind, LessonChange::Clips) && dy >= 0 && dy <= 48) {
      // The left clip is tested first and wins where the two overlap. With word4 = 50 and word5 =
      // 70 the clips span 50 to 86 and 74 to 110, so dx = 80 takes the left one.
      if (dx >= c.word4 && dx <= c.word4 + 36) {
        grab_handle(context, i, PartHandle::LeftClip);
        return true;
      }
      if (dx >= c.word5 + 4 && dx <= c.word5 + 40) {
        grab_handle(context, i, PartHandle::RightClip);
        return true;
      }
    }
    grab_whole_component(context, i, x, y);
    return true;
  }
  return false;
}

// The offset is measured from the arrow's start point. Arrows, notes and parts share the same two
// offset fields.
void grab_arrow(AppState& state, int index, int x, int y) {
  state.dragged_arrow_index = index;
  const ArrowRecord& a = state.experiment_arrows.at(static_cast<std::size_t>(index));
  state.grab_offset_x = x - a.start_x;
  state.grab_offset_y = y - a.start_y;
}

void grab_annotation(AppState& state, int index, int x, int y) {
  state.dragged_annotation_index = index;
  const AnnotationRecord& a = state.experiment_annotations.at(static_cast<std::size_t>(index));
  state.grab_offset_x = x - a.x;
  state.grab_offset_y = y - a.y;
}

// The press is held and the area as it was kept, for a drag of everything.
void hold_select_press(AppContext& context) {
  context.controls.show_tab_page(0);
  context.state.left_button_down = true;
  // Must come before any grab: a grab can clear a wire's end or erase the wire, and the copy has
  // to show the area as it was before.
  take_area_snapshot(context.state);
}

// The same for a press that grabs no arrow or note, whatever lies under it.
void hold_select_press_afresh(AppContext& context) {
  hold_select_press(context);
  context.state.dragged_arrow_index = 0;
  context.state.dragged_annotation_index = 0;
}

// The multimeter's probe (1 red, 2 black) is carried until the next press puts it down.
void pick_up_probe(AppContext& context, int probe) {
  AppState& state = context.state;
  state.probe_state = probe;
  // The probe is carried with the button up, so the press is ended here and the other drags are
  // dropped.
  state.left_button_down = false;
  state.dragged_wire_id = 0;
  state.wire_end_drag = false;
  state.component_drag = false;
  choose_area_item(context, {AreaItemKind::Part, static_cast<std::size_t>(state.multimeter_index)});
}

}  // namespace

std::size_t dragged_wire_index(const GlobalState& state) {
  const std::size_t k = wire_index_of(state, state.dragged_wire_id);
  // A probe wire has no points to grab: it counts as no remembered wire.
  return k != 0 && !state.experiment_wires.at(k).points.empty() ? k : 0;
}

// A part is also made the chosen item here, while a note or an arrow is only grabbed.
void select_press_on_item(AppContext& context, const AreaItem& item, int x, int y) {
  hold_select_press_afresh(context);
  switch (item.kind) {
    case AreaItemKind::Part:
      return grab_whole_component(context, item.index, x, y);
    case AreaItemKind::Note:
      return grab_annotation(context.state, static_cast<int>(item.index), x, y);
    case AreaItemKind::Arrow:
      return grab_arrow(context.state, static_cast<int>(item.index), x, y);
    // Nothing is grabbed, but the press stays held and the snapshot taken.
    case AreaItemKind::Wire:
    case AreaItemKind::None:
      break;
  }
}

void select_press_on_handle(AppContext& context, std::size_t part, PartHandle handle) {
  hold_select_press(context);
  grab_handle(context, part, handle);
}

void select_press_on_probe(AppContext& context, int probe) {
  hold_select_press_afresh(context);
  pick_up_probe(context, probe);
}

void select_press_putting_down_probe(AppContext& context, int x, int y) {
  hold_select_press_afresh(context);
  put_down_probe(context, x, y);
}

void grab_wire_end(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (grab_remembered_wire(context, x, y)) return;
  // Clears an id whose wire is gone or has no points. A wire with two free ends keeps its id
  // unless a wire near the press replaces it.
  if (dragged_wire_index(state) == 0) state.dragged_wire_id = 0;
  remember_wire_near(state, x, y);
}

void select_tool_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  hold_select_press(context);
  state.dragged_arrow_index = 0;
  if (const int arrow = hit_test_arrow(state, x, y); arrow > 0) {
    grab_arrow(state, arrow, x, y);
    return choose_area_item(context, {AreaItemKind::Arrow, static_cast<std::size_t>(arrow)});
  }
  state.dragged_annotation_index = 0;
  if (const int note = hit_test_annotation(state, x, y); note > 0) {
    grab_annotation(state, note, x, y);
    return choose_area_item(context, {AreaItemKind::Note, static_cast<std::size_t>(note)});
  }
  // A carried probe comes before rods, wires and parts, so pressing over a part puts the probe
  // down rather than grabbing the part.
  if (state.probe_state != 0) {
    put_down_probe(context, x, y);
    return;
  }
  if (state.experiment_components.contains_index(state.multimeter_index)) {
    const int probe = hit_test_probe_rod(state, static_cast<std::size_t>(state.multimeter_index), x, y);
    if (probe > 0) return pick_up_probe(context, probe);
  }
  grab_wire_end(context, x, y);
  // Reads from the state how the wire search ended: a refusal has cleared left_button_down, and a
  // held end or bend has set its own field. A wire that was merely remembered sets none of these,
  // so a part under the pointer is still tried.
  const bool on_wire = !state.left_button_down || state.wire_end_drag || state.bend_point_drag != 0;
  if (on_wire || !grab_component(context, x, y)) {
    // The wire pressed on is chosen; a press on nothing chooses nothing.
    const std::size_t wire = dragged_wire_index(state);
    choose_area_item(context, wire == 0 ? AreaItem{} : AreaItem{AreaItemKind::Wire, wire});
  }
}

}  // namespace amp
