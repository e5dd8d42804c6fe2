/*
 * Turns a pointer move into one step of whatever drag is under way. Two housekeeping steps come
 * first, the zero-screw highlights and the hint; then an else-if chain in the handler picks a
 * single branch from the flags and indexes in AppState, so its order decides which drag wins when
 * several are set. Parts and wires are placed from the press point and press-time copies, never
 * from the previous step. Steps that alter a setting or a contact recompute the circuit, while
 * steps that only shift things redraw. Clearing left_button_down is how a branch ends its drag
 * early.
 */
#include "editing/experiment_move.h"

#include <algorithm>
#include <cstdlib>

#include "editing/attached_wires.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "editing/probe_put_down.h"
#include "editing/select_press.h"
#include "editing/settings_panel.h"
#include "editing/wire_shape.h"
#include "model/component_factory.h"
#include "model/hand_settings.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "view/component_drawing.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"
#include "view/instrument_windows.h"
#include "view/wire_ids.h"

namespace amp {

namespace {

// Any move over the area takes the hover highlight off the enlarged meter
// windows' zero screws.
void clear_screw_hover(AppContext& context, int window, int& hover) {
  // With the highlight already off nothing is drawn, so the meter is redrawn once as the highlight
  // goes and not on every move.
  if (!instrument_open(context, meter_instrument(window)) || hover == 0) return;
  hover = 0;
  draw_instrument_meter(context, window);
}

// The first case that holds wins: a lesson's refusal hides the wire, delete and starting hints
// until it is emptied, which the canvas hook does at the next press. When no case holds the box
// keeps the text it has.
void refresh_hint_box(AppContext& context) {
  const AppState& state = context.state;
  if (!state.lesson_progress.refusal.empty()) {
    show_hint_text(context, state.lesson_progress.refusal);
  } else if (state.wire_in_progress) {
    show_hint_text(context, std::string(kWireHelpText));
  } else if (state.current_tool.tool == Tool::Delete) {
    show_hint_text(context, std::string(kDeleteHelpText));
  } else if (state.experiment_wires.empty()) {
    show_hint_text(context, experiment_help_text(state));
  } else if (!state.hint_text.empty()) {
    show_hint_text(context, compose_hint_text(state.hints_hidden, state.circuit_message, state.hint_text));
  }
}

void drag_slider(AppContext& context, int dx) {
  AppState& state = context.state;
  // One board unit of travel is one step of the setting, counted from the press and held to
  // 0..100. From 40, a dx of 75 gives 115 and so 100; coming back to a dx of 10 gives 50 at once,
  // because the overshoot is not stored.
  int v = dx + state.drag_start_value;
  v = v <= 0 ? 0 : v >= 100 ? 100 : v;
  state.experiment_components.at(static_cast<std::size_t>(state.selected_component)).word4 = v;
  show_panel_field_text(context, PanelRow::Contact, std::to_string(v));
  recompute_circuit(context);
}

// Moves one clip of the bench and leaves the other where it is. drag_start_value has to hold the
// dragged clip's own position at the press, since both the new position and the wires' shift are
// measured from it.
void drag_clip(AppContext& context, int dx, bool left_clip) {
  AppState& state = context.state;
  ComponentRecord& bench = state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
  const int v = dx + state.drag_start_value;
  if (left_clip) {
    // The clip stops kClipGap short of its neighbour, so the two can neither meet nor change
    // places; the other limit is the fixed end of its range.
    const int hi = bench.word5 - kClipGap;
    set_clips(bench, v <= kLeftClipMin ? kLeftClipMin : v >= hi ? hi : v, bench.word5);
    // From here dx is the distance the clip really went since the press, not the pointer's. With a
    // start of 50 and a stop at 80, a pointer dx of 45 becomes 30, and the wires stay on the clip.
    dx = bench.word4 - state.drag_start_value;
  } else {
    const int lo = bench.word4 + kClipGap;
    set_clips(bench, bench.word4, v <= lo ? lo : v >= kRightClipMax ? kRightClipMax : v);
    dx = bench.word5 - state.drag_start_value;
  }
  const std::string terminal = bench.name + (left_clip ? "∧" : "∨");
  show_component_panel(context, Board::Experiment, state.selected_component);
  move_clip_wires(state, terminal, dx);
  recompute_circuit(context);
}

// The multimeter dragged: its probes go back to rest and, on the first move,
// let go of everything they touched. Returns whether the wiring changed.
bool release_multimeter_probes(AppState& state, ComponentRecord& m) {
  // Done on every move, not just the first, because drag_component has just given the meter a new
  // place.
  for (const int probe : {1, 2}) set_probe_tip(m, probe, probe_rest_tip(m, probe));
  if (!state.grab_first_move_pending) return false;
  const std::string up = m.name + "∧", down = m.name + "∨";
  bool changed = false;
  OneBased<WireRecord> kept;
  for (WireRecord& w : state.experiment_wires) {
    std::string* end = (w.end_a == up || w.end_a == down)   ? &w.end_a
                       : (w.end_b == up || w.end_b == down) ? &w.end_b
                                                            : nullptr;
    if (end != nullptr) {
      changed = true;
      // A wire without points is a probe's direct contact and goes altogether. A drawn wire stays
      // on the board with its probe end emptied, which leaves that end free.
      if (w.points.empty()) continue;
      end->clear();
    }
    kept.push_back(std::move(w));
  }
  state.experiment_wires = std::move(kept);
  return changed;
}

// A component dragged: probes touching it are lifted on the first move.
bool lift_probes_off(AppState& state, const std::string& name) {
  int lifted1 = 0, lifted2 = 0;
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) {
    const WireRecord& w = state.experiment_wires.at(i);
    // Only direct contacts count here; drawn wires stay attached and are rerouted with the part.
    if (!w.points.empty()) continue;
    if ((terminal_owner_name(w.end_a) == name && is_probe_terminal(w.end_b)) ||
        (terminal_owner_name(w.end_b) == name && is_probe_terminal(w.end_a))) {
      lift_probe_off_contact(state, i, lifted1, lifted2);
    }
  }
  if (lifted1 == 0 && lifted2 == 0) return false;
  // The contacts are dropped together after the loop, not while i still walks the wire list.
  drop_lifted_probe_contacts(state, lifted1, lifted2);
  return true;
}

// Drags the selected part in a fixed order: ask the lesson, place the part, let go of probes, then
// reroute the wires by the distance the part actually moved.
void drag_component(AppContext& context, int x, int y, int dx, int dy) {
  AppState& state = context.state;
  ComponentRecord& s = state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
  // The meter's first move lifts its probes, which a drawn wire at a tip
  // may keep where they are.
  const auto allowed = [&] {
    return lesson_allows_move(context, s.name) &&
           (s.role != PartRole::Multimeter || (lesson_allows_probe_lifted(context, kProbe1Terminal) &&
                                               lesson_allows_probe_lifted(context, kProbe2Terminal)));
  };
  if (state.grab_first_move_pending && !allowed()) {
    // The part stays; the rest of the drag moves nothing either.
    state.component_drag = false;
    // Clearing component_drag alone is not enough: with the select tool, the next move could fall
    // through to the last branch of the handler and shift the whole board.
    state.left_button_down = false;
    clear_attached_wires(state);
    return;
  }
  // At the board's left and top edges the part stops with its label still on
  // the board (and so in the pictures made of it): a part dragged past them
  // would lie where the pointer, held by the screen's edge, cannot fetch it
  // back. Its wires follow where it stopped.
  const Point overhang = label_overhang(state, s);
  s.x = std::max(x - state.grab_offset_x, overhang.x);
  s.y = std::max(y - state.grab_offset_y, overhang.y);
  // The shift is taken again from where the part stopped. With press_x 100, an offset of 30 and an
  // overhang of 12, a pointer at 35 asks for x = 5 but gets 12, so dx is 12 - 70 = -58 instead of
  // -65.
  dx = s.x - (state.press_x - state.grab_offset_x);
  dy = s.y - (state.press_y - state.grab_offset_y);
  bool changed = false;
  if (s.role == PartRole::Multimeter) {
    changed = release_multimeter_probes(state, s);
  } else if (state.experiment_components.contains_index(state.multimeter_index) &&
             state.grab_first_move_pending) {
    changed = lift_probes_off(state, s.name);
  }
  // Cleared only now, because the lesson check and both probe branches above read it.
  state.grab_first_move_pending = false;
  reroute_attached_wires(state, dx, dy);
  if (changed) {
    recompute_circuit(context);
  } else {
    redraw_experiment(context);
  }
}

// Re-shapes the remembered wire from its press-time points; a wire whose
// points all vanish is removed.
void reshape_dragged_wire(AppContext& context, std::size_t index, OneBased<Point> bent) {
  AppState& state = context.state;
  OneBased<Point> points = thin_and_smooth_points(bent);
  // An emptied wire must not stay in the list, where having no points marks a probe contact. The
  // id is cleared with it so that it does not name a wire that is gone.
  if (points.empty()) {
    state.experiment_wires.erase(index);
    state.dragged_wire_id = 0;
  } else {
    state.experiment_wires.at(index).points = std::move(points);
  }
  redraw_experiment(context);
}

void drag_arrow_out(AppContext& context, int x, int y, int dx, int dy) {
  AppState& state = context.state;
  // A shake of one unit does not start an arrow; two along either axis do. Once started it goes
  // on, even if the pointer returns to the press point.
  if (!state.arrow_in_progress && (std::abs(dx) >= 2 || std::abs(dy) >= 2)) state.arrow_in_progress = true;
  if (!state.arrow_in_progress) return;
  state.pointer_x = x;
  state.pointer_y = y;
  redraw_experiment(context);
  ExperimentAreaControls& area = experiment_area(context);
  // Coming within 15 of an edge finishes the arrow without waiting for the release: on a canvas
  // 800 wide, x = 786 does. The limits are board coordinates like x and y, so they hold at every
  // zoom.
  if (x < 15 || y < 15 || x > area.canvas_width() - 15 || y > area.canvas_height() - 15) {
    state.left_button_down = false;
    state.arrow_in_progress = false;
    end_experiment_arrow(context, x, y);
  }
}

// Shifts everything on the board from the press-time copies. Arrows, annotations and parts are
// paired by index, so each loop stops at the shorter of the list and its copy.
void move_whole_area(AppContext& context, int dx, int dy) {
  AppState& state = context.state;
  const DragSnapshots& snap = state.drag_snapshots;
  for (std::size_t i = 1; i <= state.experiment_arrows.size() && i <= snap.arrows.size(); ++i) {
    state.experiment_arrows.at(i).start_x = snap.arrows.at(i).start_x + dx;
    state.experiment_arrows.at(i).start_y = snap.arrows.at(i).start_y + dy;
  }
  for (std::size_t i = 1; i <= state.experiment_annotations.size() && i <= snap.annotations.size(); ++i) {
    state.experiment_annotations.at(i).x = snap.annotations.at(i).x + dx;
    state.experiment_annotations.at(i).y = snap.annotations.at(i).y + dy;
  }
  for (std::size_t i = 1; i <= state.experiment_components.size() && i <= snap.components.size(); ++i) {
    ComponentRecord& c = state.experiment_components.at(i);
    const ComponentRecord& was = snap.components.at(i);
    c.x = was.x + dx;
    c.y = was.y + dy;
    if (static_cast<int>(i) == state.multimeter_index) {
      // The probe tips are board positions of their own, not offsets from the meter, so they need
      // the same shift.
      c.red_probe_x = was.red_probe_x + dx;
      c.red_probe_y = was.red_probe_y + dy;
      c.black_probe_x = was.black_probe_x + dx;
      c.black_probe_y = was.black_probe_y + dy;
    }
  }
  // Wires are matched to their copies by identity: the press may have removed one.
  for (const WireRecord& was : snap.wires) {
    const std::size_t index = wire_index_of(state, was.id);
    if (index == 0) continue;
    OneBased<Point> points;
    for (const Point& p : was.points) points.push_back(Point{p.x + dx, p.y + dy});
    state.experiment_wires.at(index).points = std::move(points);
  }
  redraw_experiment(context);
}

}  // namespace

// At most one branch runs per move. Tests for a specific grabbed thing stand before the general
// ones on left_button_down, and moving the whole board comes last.
void handle_experiment_move(AppContext& context, int x, int y) {
  AppState& state = context.state;
  clear_screw_hover(context, 1, state.meter_window1_screw_hover);
  clear_screw_hover(context, 2, state.meter_window2_screw_hover);
  refresh_hint_box(context);
  const int dx = x - state.press_x;
  const int dy = y - state.press_y;
  const std::size_t wire = dragged_wire_index(state);
  if (state.rheostat_slider_drag) {
    drag_slider(context, dx);
  } else if (state.left_clip_drag || state.right_clip_drag) {
    drag_clip(context, dx, state.left_clip_drag);
  } else if (state.wire_in_progress) {
    state.wire_points_in_progress.push_back(Point{x, y});
    experiment_area(context).show_wire_trail(state.wire_points_in_progress, state.wire_width,
                                             state.experiment_sheet.colour);
  } else if (state.dragged_arrow_index > 0) {
    ArrowRecord& a = state.experiment_arrows.at(static_cast<std::size_t>(state.dragged_arrow_index));
    a.start_x = x - state.grab_offset_x;
    a.start_y = y - state.grab_offset_y;
    redraw_experiment(context);
  } else if (state.dragged_annotation_index > 0) {
    AnnotationRecord& a =
        state.experiment_annotations.at(static_cast<std::size_t>(state.dragged_annotation_index));
    a.x = x - state.grab_offset_x;
    a.y = y - state.grab_offset_y;
    redraw_experiment(context);
  } else if (state.component_drag) {
    drag_component(context, x, y, dx, dy);
  } else if (state.left_button_down && state.wire_end_drag && wire != 0 &&
             (state.experiment_wires.at(wire).end_a.empty() ||
              state.experiment_wires.at(wire).end_b.empty())) {
    // The end with no terminal name is the loose one and follows the pointer; if both are loose,
    // the first does.
    const DraggedEnd end =
        state.experiment_wires.at(wire).end_a.empty() ? DraggedEnd::First : DraggedEnd::Last;
    reshape_dragged_wire(context, wire, bend_points(state.dragged_wire_points, end, dx, dy));
  } else if (state.left_button_down && wire != 0 && state.bend_point_drag != 0 && !state.bend_point_moved &&
             !lesson_allows(context, LessonChange::Wire)) {
    // The lesson is asked only until the bend first moves. A refusal drops the bend, the button
    // flag and the saved points together, so later moves find no drag to resume.
    state.bend_point_drag = 0;
    state.left_button_down = false;
    state.dragged_wire_points.clear();
  } else if (state.left_button_down && wire != 0 && state.bend_point_drag != 0) {
    state.bend_point_moved = true;
    reshape_dragged_wire(
        context, wire,
        bend_points_at(state.dragged_wire_points, static_cast<std::size_t>(state.bend_point_drag), dx, dy));
  } else if (state.left_button_down && state.current_tool.tool == Tool::Arrow) {
    drag_arrow_out(context, x, y, dx, dy);
  } else if (state.left_button_down && state.current_tool.tool == Tool::Select &&
             state.dragged_wire_id == 0 && state.probe_state == 0) {
    // Reached only when the press took hold of no part, clip, arrow, annotation, wire or probe.
    if (lesson_allows(context, LessonChange::MovePart))
      move_whole_area(context, dx, dy);
    else
      state.left_button_down = false;  // the rest of the drag moves nothing either
  }
}

}  // namespace amp
