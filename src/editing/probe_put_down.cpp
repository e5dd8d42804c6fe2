#include "editing/probe_put_down.h"

#include <algorithm>
#include <cstdlib>

#include "editing/attached_wires.h"
#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "editing/near_point.h"
#include "editing/settings_panel.h"
#include "editing/terminal_hit_test.h"
#include "editing/wire_tool.h"
#include "model/component_factory.h"
#include "model/type_keys.h"

namespace amp {

namespace {

// How near the other probe's tip a press puts the probe on it, and how near
// a free wire end it takes the end.
constexpr int kTipReach = 6;
constexpr int kWireEndReach = 20;

WireRecord probe_wire(std::string_view a, std::string_view b) {
  WireRecord w;
  w.end_a = a;
  w.end_b = b;
  return w;
}

// What the carried probe touched together with the other probe stays with the other one.
void hand_over_shared_contacts(OneBased<WireRecord>& wires, const std::string& p, const std::string& q) {
  for (WireRecord& w : wires) {
    if (w.end_a == p && w.end_b != q) {
      w.end_a = q;
    } else if (w.end_b == p && w.end_a != q) {
      w.end_b = q;
    }
  }
}

// Frees drawn wire ends at the probe and drops its probe wires; true when it touched anything.
bool break_contacts(OneBased<WireRecord>& wires, const std::string& p) {
  bool detached = false;
  OneBased<WireRecord> kept;
  for (WireRecord& w : wires) {
    std::string* end = w.end_a == p ? &w.end_a : w.end_b == p ? &w.end_b : nullptr;
    if (end != nullptr) {
      detached = true;
      if (w.points.empty()) continue;
      end->clear();
    }
    kept.push_back(std::move(w));
  }
  wires = std::move(kept);
  return detached;
}

// A terminal under the point: the probe's tip goes to its anchor, or beside a
// range post that the meter's other post excludes. Returns the touched text.
std::string touch_terminal(AppContext& context, const IndexedTerminalHit& found, Point& tip) {
  ComponentRecord& c = context.state.experiment_components.at(found.index);
  std::string touched;
  const bool dual = is_two_range_meter(c.kind);
  if (!dual || take_meter_post(c, found.hit.post)) {
    touched = found.hit.terminal;
    tip = found.hit.anchor;
  } else {
    tip = Point{found.hit.anchor.x, found.hit.anchor.y - 30};
  }
  if (!dual || !touched.empty())
    show_component_panel(context, Board::Experiment, static_cast<int>(found.index));
  if (c.kind == Kind::PowerSource) disable_panel_field(context, PanelRow::Contact);
  return touched;
}

// Takes the first free wire end within 20 px for the probe; true when one was taken.
bool touch_free_wire_end(OneBased<WireRecord>& wires, const std::string& p, int x, int y, Point& tip) {
  for (WireRecord& w : wires) {
    if (w.points.empty() || (!w.end_a.empty() && !w.end_b.empty())) continue;
    if (w.end_a.empty() && within_square(x, y, w.points.front().x, w.points.front().y, kWireEndReach)) {
      tip = w.points.front();
      w.end_a = p;
      return true;
    }
    if (w.end_b.empty() && within_square(x, y, w.points.back().x, w.points.back().y, kWireEndReach)) {
      tip = w.points.back();
      w.end_b = p;
      return true;
    }
  }
  return false;
}

// A drawn wire's end that a probe put down near it could take: a free one,
// or one fastened to a probe, which the probe's lifting frees.
bool loose_end_near(const WireRecord& w, int x, int y) {
  const auto near = [&](const std::string& end, Point at) {
    return (end.empty() || is_probe_terminal(end)) && within_square(x, y, at.x, at.y, kWireEndReach);
  };
  return !w.points.empty() && (near(w.end_a, w.points.front()) || near(w.end_b, w.points.back()));
}

}  // namespace

Point probe_tip(const ComponentRecord& m, int probe) {
  return probe == 1 ? Point{m.red_probe_x, m.red_probe_y} : Point{m.black_probe_x, m.black_probe_y};
}

void set_probe_tip(ComponentRecord& m, int probe, Point tip) {
  (probe == 1 ? m.red_probe_x : m.black_probe_x) = tip.x;
  (probe == 1 ? m.red_probe_y : m.black_probe_y) = tip.y;
}

Point probe_rest_tip(const ComponentRecord& m, int probe) {
  const Point rest = probe == 1 ? kRedProbeRest : kBlackProbeRest;
  return {m.x + rest.x, m.y + rest.y};
}

bool probe_lands_only_on(const GlobalState& state, int carried, int x, int y, const TerminalHit* terminal) {
  const std::size_t meter = static_cast<std::size_t>(state.multimeter_index);
  const Point other_tip = probe_tip(state.experiment_components.at(meter), carried == 1 ? 2 : 1);
  if (within_square(x, y, other_tip.x, other_tip.y, kTipReach) || hit_test_probe_rod(state, meter, x, y) != 0)
    return false;
  const auto found = first_terminal_at(state.experiment_components, x, y);
  if (terminal != nullptr)
    return found && found->hit.terminal == terminal->terminal && found->hit.post == terminal->post;
  return !found && std::ranges::none_of(state.experiment_wires,
                                        [&](const WireRecord& w) { return loose_end_near(w, x, y); });
}

void put_down_probe(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.left_button_down = false;
  const std::size_t meter = static_cast<std::size_t>(state.multimeter_index);
  const int carried = state.probe_state;
  const int other = carried == 1 ? 2 : 1;
  const std::string p(carried == 1 ? kProbe1Terminal : kProbe2Terminal);
  const std::string q(carried == 1 ? kProbe2Terminal : kProbe1Terminal);
  const Point other_tip = probe_tip(state.experiment_components.at(meter), other);
  // Under the wires lock a probe stays with a drawn wire fastened to its tip.
  if (!lesson_allows_probe_lifted(context, p)) {
    state.probe_state = 0;
    return;
  }

  if (probe_tip(state.experiment_components.at(meter), 1) ==
      probe_tip(state.experiment_components.at(meter), 2)) {
    hand_over_shared_contacts(state.experiment_wires, p, q);
  }
  const bool detached = break_contacts(state.experiment_wires, p);
  update_panel_edit_states(context);

  const int target = within_square(x, y, other_tip.x, other_tip.y, kTipReach)
                         ? other
                         : hit_test_probe_rod(state, meter, x, y);
  if (target == other) {
    set_probe_tip(state.experiment_components.at(meter), carried, other_tip);
    state.experiment_wires.push_back(probe_wire(kProbe1Terminal, kProbe2Terminal));
    state.probe_state = 0;
    recompute_circuit(context);
    return;
  }
  if (target == carried) return;  // its own rod: the probe stays picked up

  Point tip{x, y};
  bool hit = false;
  bool touched = false;
  if (const auto found = first_terminal_at(state.experiment_components, x, y)) {
    hit = true;
    const std::string t = touch_terminal(context, *found, tip);
    if (!t.empty()) state.experiment_wires.push_back(probe_wire(p, t));
  } else if (!lesson_locks_change(state, LessonChange::Wire)) {
    touched = touch_free_wire_end(state.experiment_wires, p, x, y, tip);
  }
  set_probe_tip(state.experiment_components.at(meter), carried, tip);
  state.probe_state = 0;
  if (hit || touched || detached) {
    recompute_circuit(context);
  } else {
    redraw_experiment(context);
  }
}

}  // namespace amp
