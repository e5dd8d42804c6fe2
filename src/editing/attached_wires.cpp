/*
 * Keeps wires attached while a part or clip is dragged, and finds and lifts the multimeter's
 * probes. Collecting sorts the drawn wires into three lists by which end moves, with a copy of
 * each wire's points. Every later move looks the wire up by its id and builds new points from that
 * copy, so collecting must come before re-routing. Probe wires stay out of the lists: lifting a
 * probe moves its tip, and its contacts are then removed from the wire list.
 */
#include "editing/attached_wires.h"

#include <cmath>
#include <cstdlib>

#include "editing/wire_shape.h"
#include "model/numbers.h"
#include "model/text.h"
#include "view/wire_ids.h"

namespace amp {

namespace {

// The search resumes where the text was cut, so neighbouring matches go too. The text to remove
// must not be empty, or the loop would never end.
void remove_all(std::string& text, std::string_view what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

// Half the width of a probe rod along the diagonal: 5 cos(45°), written as the
// program has always computed it.
const double kRodHalfWidth = 5.0 * std::cos(0.785398163375);

int floor_int(double v) { return saturate_to_int(floor_rule(v)); }

// The point lies in both 45-degree wedges: below the apex (ax, ay) and above (bx, by).
bool in_rod(int x, int y, int ax, int ay, int bx, int by) {
  // Widened because the coordinates may be saturated to the ends of int, where a subtraction in
  // int could overflow. The two wedges overlap in a rectangle tilted by 45 degrees.
  const long long lx = x, ly = y;
  return ly - ay >= std::llabs(lx - ax) && ly - by <= -std::llabs(lx - bx);
}

// The points are copied, not referred to, because re-routing replaces those of the wire itself
// while the entry must keep the shape at the press.
void add_entry(GlobalState& state, AttachedList list, std::size_t index) {
  const WireRecord& wire = state.experiment_wires.at(index);
  AttachedWireRecord entry;
  entry.points = wire.points;
  entry.end_a = wire.end_a;
  entry.end_b = wire.end_b;
  entry.wire_id = wire_id_at(state, index);
  state.probe_wire_lists[list].push_back(std::move(entry));
}

// Fills the lists by a rule that sorts one wire into a list, or none.
template <typename Sort>
void collect(GlobalState& state, Sort sort) {
  // Entries of an earlier collection must go first, or their wires would be re-routed along with
  // the new ones.
  clear_attached_wires(state);
  for (std::size_t j = 1; j <= state.experiment_wires.size(); ++j) {
    const WireRecord& wire = state.experiment_wires.at(j);
    if (is_probe_wire(wire)) continue;
    if (const auto list = sort(wire)) add_entry(state, *list, j);
  }
}

bool tips_coincide(const ComponentRecord& m) {
  return m.red_probe_x == m.black_probe_x && m.red_probe_y == m.black_probe_y;
}

// Tips at the same point are parted as well as raised, whichever probe was asked for: both at
// (100, 200) become red (120, 180) and black (80, 180).
void lift(ComponentRecord& m, int probe) {
  if (tips_coincide(m)) {
    m.red_probe_y -= 20;
    m.black_probe_y -= 20;
    m.red_probe_x += 20;
    m.black_probe_x -= 20;
  } else if (probe == 1) {
    m.red_probe_y -= 20;
  } else {
    m.black_probe_y -= 20;
  }
}

}  // namespace

// The rod rises from 12 to 80 px diagonally off the tip, to the right for probe 1 and to the left
// for probe 2. With the red tip at (100, 200) the apexes are (176, 116) and (115, 191); the point
// (146, 154) passes, as 38 >= 30 and -37 <= -31.
int hit_test_probe_rod(const GlobalState& state, std::size_t i, int x, int y) {
  const ComponentRecord& m = state.experiment_components.at(i);
  const double m5 = kRodHalfWidth;
  const double x1 = m.red_probe_x, y1 = m.red_probe_y;
  if (in_rod(x, y, floor_int(x1 + 80 - m5), floor_int(y1 - 80 - m5), floor_int(x1 + m5 + 12),
             floor_int(y1 - 12 + m5)))
    return 1;
  const double x2 = m.black_probe_x, y2 = m.black_probe_y;
  if (in_rod(x, y, floor_int(x2 - 80 + m5), floor_int(y2 - 80 - m5), floor_int(x2 - 12 - m5),
             floor_int(y2 - 12 + m5)))
    return 2;
  return 0;
}

std::string terminal_owner_name(std::string_view terminal) {
  std::string owner = drop_last_char(terminal);
  remove_all(owner, "左");
  remove_all(owner, "右");
  return owner;
}

void clear_attached_wires(GlobalState& state) {
  for (auto& list : state.probe_wire_lists) list.clear();
}

// The first rule that fits wins, so a wire with both ends at this terminal is listed under end A.
void collect_terminal_wires(GlobalState& state, std::string_view t) {
  collect(state, [t](const WireRecord& w) -> std::optional<AttachedList> {
    if (w.end_a == t && !w.end_b.empty()) return kEndAOnPart;
    if (w.end_b == t && !w.end_a.empty()) return kEndBOnPart;
    if ((w.end_a == t && w.end_b.empty()) || (w.end_b == t && w.end_a.empty())) return kLoose;
    return std::nullopt;
  });
}

void collect_component_wires(GlobalState& state, const ComponentRecord& component) {
  const std::string n = component.name;
  collect(state, [&n](const WireRecord& w) -> std::optional<AttachedList> {
    const std::string oa = terminal_owner_name(w.end_a);
    const std::string ob = terminal_owner_name(w.end_b);
    // Tested first, because a wire with both ends on the part would otherwise match the next rule
    // and be bent instead of moved whole.
    if (oa == n && oa == ob) return kLoose;
    if (oa == n && !w.end_b.empty()) return kEndAOnPart;
    if (ob == n && !w.end_a.empty() && oa != ob) return kEndBOnPart;
    if ((oa == n && w.end_b.empty()) || (ob == n && w.end_a.empty())) return kLoose;
    return std::nullopt;
  });
}

// Needs a multimeter on the board, as its index is used unchecked. The flags are only ever set, so
// one pair can gather the result over several wires.
void lift_probe_off_contact(GlobalState& state, std::size_t i, int& lifted1, int& lifted2) {
  const WireRecord& wire = state.experiment_wires.at(i);
  ComponentRecord& m = state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
  if (wire.end_a == kProbe1Terminal || wire.end_b == kProbe1Terminal) {
    lift(m, 1);
    lifted1 = 1;
  }
  if (wire.end_a == kProbe2Terminal || wire.end_b == kProbe2Terminal) {
    lift(m, 2);
    lifted2 = 1;
  }
}

void drop_lifted_probe_contacts(GlobalState& state, int lifted1, int lifted2) {
  auto at_lifted = [&](const std::string& end) {
    return (lifted1 == 1 && end == kProbe1Terminal) || (lifted2 == 1 && end == kProbe2Terminal);
  };
  OneBased<WireRecord> kept;
  for (WireRecord& wire : state.experiment_wires) {
    if (!at_lifted(wire.end_a) && !at_lifted(wire.end_b)) kept.push_back(std::move(wire));
  }
  // The lists hold wires by identity, so they stay valid; a removed wire's
  // entry finds no wire and is skipped by the re-routing.
  state.experiment_wires = std::move(kept);
}

void reroute_attached_wires(GlobalState& state, int dx, int dy) {
  auto reshape = [&](const AttachedWireRecord& entry, AttachedList list) {
    // Looked up afresh for each entry, since an erased wire shifts the indices of those behind it.
    const std::size_t index = wire_index_of(state, entry.wire_id);
    if (index == 0) return;
    OneBased<Point> points;
    if (list == kLoose) {
      // The offset is the whole distance since the press, not since the last move: after moves of
      // 5 and 3 px, dx must be 8.
      for (const Point& p : entry.points) points.push_back(Point{p.x + dx, p.y + dy});
    } else {
      const DraggedEnd end = list == kEndAOnPart ? DraggedEnd::First : DraggedEnd::Last;
      points = thin_and_smooth_points(bend_points(entry.points, end, dx, dy));
    }
    if (points.empty()) {
      state.experiment_wires.erase(index);
    } else {
      state.experiment_wires.at(index).points = std::move(points);
    }
  };
  for (AttachedList list : {kLoose, kEndAOnPart, kEndBOnPart}) {
    for (const AttachedWireRecord& entry : state.probe_wire_lists[list]) reshape(entry, list);
  }
}

void move_clip_wires(GlobalState& state, std::string_view t, int dx) {
  if (state.grab_first_move_pending && state.multimeter_index > 0) {
    int lifted1 = 0, lifted2 = 0;
    for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) {
      const WireRecord& w = state.experiment_wires.at(i);
      if ((w.end_a == t && is_probe_terminal(w.end_b)) || (w.end_b == t && is_probe_terminal(w.end_a))) {
        lift_probe_off_contact(state, i, lifted1, lifted2);
      }
    }
    // Removal waits until the loop is over, because it replaces the wire list that the loop walks
    // by index.
    if (lifted1 == 1 || lifted2 == 1) drop_lifted_probe_contacts(state, lifted1, lifted2);
  }
  // Cleared even without a multimeter, so later moves of the same drag skip the probe search.
  state.grab_first_move_pending = false;
  reroute_attached_wires(state, dx, 0);
}

}  // namespace amp
