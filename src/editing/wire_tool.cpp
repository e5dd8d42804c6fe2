/*
 * Builds a wire from two presses. The state between them is the flag wire_in_progress, the
 * starting terminal's text and the trail of points; the first press fills them, and the second
 * hands them to finish_wire or drops them. A press is sorted by what lies under it, with a
 * terminal going before a probe tip and a probe tip before empty space. Presses on a two-range
 * meter also settle which of its range posts is in use.
 */
#include "editing/wire_tool.h"

#include <cstdlib>

#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "editing/near_point.h"
#include "editing/select_tool.h"
#include "editing/settings_panel.h"
#include "editing/terminal_hit_test.h"
#include "editing/wire_shape.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

namespace {

bool is_dual_range_meter(const ComponentRecord& c) { return is_two_range_meter(c.kind); }

// A press near a multimeter probe tip: probes are never wired.
bool refuse_probe_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // Without a multimeter on the board the index is not a valid one, and there are no tips to test.
  if (!state.experiment_components.contains_index(state.multimeter_index)) return false;
  const ComponentRecord& m = state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
  if (!within_square(x, y, m.black_probe_x, m.black_probe_y, 20) &&
      !within_square(x, y, m.red_probe_x, m.red_probe_y, 20))
    return false;
  // A wire already begun is given up too, so the refusal leaves no half-drawn wire behind.
  if (state.wire_in_progress) cancel_wire_in_progress(context);
  show_component_panel(context, Board::Experiment, state.multimeter_index);
  select_tool_reset(context);
  context.services.message_box(ui_text("Message", kProbeWireRefusal), MessageTitle::Hint, MessageButtons::Ok,
                               MessageIcon::None);
  return true;
}

// Every press of the wire tool shows the first page; one that would start a
// wire asks the lesson.
bool wire_press_allowed(AppContext& context) {
  context.controls.show_tab_page(0);
  return context.state.wire_in_progress || lesson_allows(context, LessonChange::Wire);
}

}  // namespace

bool meter_post_refused(const ComponentRecord& meter, int post) {
  // word4 remembers the range post in use. With kPostLow there, kPostHigh is refused but kPostLow
  // can take further wires; a post that is neither of the two is never refused.
  return (post == kPostLow && meter.word4 == kPostHigh) || (post == kPostHigh && meter.word4 == kPostLow);
}

bool take_meter_post(ComponentRecord& meter, int post) {
  if (meter_post_refused(meter, post)) return false;
  // Other posts are accepted without touching word4 or the range. Taking kPostLow sets an ammeter
  // to 0.6 and a voltmeter to 3.0; kPostHigh sets them to 3.0 and 15.0.
  if (post == kPostLow || post == kPostHigh) {
    meter.word4 = post;
    if (meter.kind == Kind::TwoRangeAmmeter) meter.word12 = post == kPostLow ? 0.6 : 3.0;
    if (meter.kind == Kind::TwoRangeVoltmeter) meter.word14 = post == kPostLow ? 3.0 : 15.0;
  }
  return true;
}

bool wire_exists_between(const GlobalState& state, std::string_view a, std::string_view b) {
  for (const WireRecord& w : state.experiment_wires) {
    if ((w.end_a == a && w.end_b == b) || (w.end_a == b && w.end_b == a)) return true;
  }
  return false;
}

void wire_tool_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (const auto hit = first_terminal_at(state.experiment_components, x, y))
    return wire_tool_press_on_terminal(context, *hit, x, y);
  if (!wire_press_allowed(context)) return;
  if (refuse_probe_press(context, x, y)) return;
  if (state.wire_in_progress) {
    state.wire_in_progress = false;
    const Point start =
        state.wire_points_in_progress.empty() ? Point{x, y} : state.wire_points_in_progress.front();
    // Less than 50 px from the start on both axes counts as giving up: an offset of (49, 49) drops
    // the wire, while (50, 0) leaves one with a free end. An empty trail measures from the press
    // itself and so is dropped as well.
    if (std::llabs(static_cast<long long>(x) - start.x) < 50 &&
        std::llabs(static_cast<long long>(y) - start.y) < 50) {
      state.wire_points_in_progress.clear();
      state.wire_start_terminal.clear();
      update_panel_edit_states(context);
      redraw_experiment(context);
    } else {
      finish_wire(context, "", x, y);
    }
  }
}

void wire_tool_press_on_terminal(AppContext& context, const IndexedTerminalHit& hit, int x, int y) {
  AppState& state = context.state;
  // Refused before a two-range meter's post is taken by the press.
  if (!wire_press_allowed(context)) return;
  // Stays empty when the meter's post is refused, which is how the code below tells the two cases
  // apart.
  std::string taken;
  Point anchor;
  ComponentRecord& c = state.experiment_components.at(hit.index);
  // The order of the test matters: take_meter_post changes the record, so it must run for
  // two-range meters only.
  if (!is_dual_range_meter(c) || take_meter_post(c, hit.hit.post)) {
    taken = hit.hit.terminal;
    anchor = hit.hit.anchor;
  } else {
    cancel_wire_in_progress(context);
    update_panel_edit_states(context);
  }
  show_component_panel(context, Board::Experiment, static_cast<int>(hit.index));
  disable_panel_fields_for_wiring(context, c);
  // A refused press still shows the part's panel, but it neither starts nor ends a wire.
  if (taken.empty()) return;
  if (!state.wire_in_progress) {
    state.wire_in_progress = true;
    // The trail begins at the terminal's anchor rather than at the pointer, so the stored wire
    // starts exactly on the terminal.
    state.wire_points_in_progress = OneBased<Point>{anchor, Point{x, y}};
    state.wire_start_terminal = taken;
    experiment_area(context).show_wire_trail(state.wire_points_in_progress, state.wire_width,
                                             state.experiment_sheet.colour);
  } else {
    // Cleared here because finish_wire does not reset the flag itself when it stores the wire.
    state.wire_in_progress = false;
    finish_wire(context, taken, anchor.x, anchor.y);
  }
}

void finish_wire(AppContext& context, const std::string& end, int x, int y) {
  AppState& state = context.state;
  // Compared before anything is stored, so a second press on the starting terminal just cancels.
  if (end == state.wire_start_terminal || wire_exists_between(state, state.wire_start_terminal, end)) {
    cancel_wire_in_progress(context);
    return;
  }
  // Must come before the smoothing, which keeps the last point of the trail whatever its distance;
  // that is what brings the curve right up to (x, y).
  state.wire_points_in_progress.push_back(Point{x, y});
  WireRecord wire;
  wire.points = thin_and_smooth_points(state.wire_points_in_progress);
  wire.colour = state.experiment_sheet.colour;
  wire.end_a = state.wire_start_terminal;
  wire.end_b = end;
  state.experiment_wires.push_back(std::move(wire));
  state.wire_points_in_progress.clear();
  // Runs last, once the new wire is in the list, so that the circuit is worked out with it.
  recompute_circuit(context);
}

}  // namespace amp
