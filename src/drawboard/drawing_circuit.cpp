/*
 * Reads the drawing's records without changing them. One part lists which symbol ends they join;
 * another walks the wires over the grid, gathers what ends at or runs through each point, and
 * holds the junction records against that. symbols_concerned takes the joints of two states and a
 * list of points, and narrows them to the symbols they touch. Joints come out sorted, which its
 * lookup relies on.
 */
#include "drawboard/drawing_circuit.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"
#include "drawboard/symbol_codes.h"
#include "drawboard/wire_route_checks.h"

namespace amp {

namespace {

using Key = std::pair<int, int>;
Key key_of(Point p) { return {p.x, p.y}; }

// What meets at one grid point: the symbol ends and the wire ends there, and
// whether a wire runs through it.
struct Meeting {
  std::vector<std::string> terminals;
  std::vector<int> starting, ending;  // wires by number
  bool run_through = false;
  std::size_t ends() const { return terminals.size() + starting.size() + ending.size(); }
};

bool holds(const OneBased<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

DrawingJoints recorded_joints(const GlobalState& state) {
  NetList nets;
  build_drawing_node_list(state.drawing_wires, state.drawing_junction_nodes, nets);
  DrawingJoints joints;
  for (const Net& net : nets) {
    // The set sorts the ends and drops repeats, so a net that names one end twice counts as a
    // single end and is left out.
    std::set<std::string> ends(net.begin(), net.end());
    if (ends.size() > 1) joints.emplace_back(ends.begin(), ends.end());
  }
  // Sorted so that the order in which nets are built makes no difference, and because
  // symbols_concerned looks joints up by binary search.
  std::sort(joints.begin(), joints.end());
  return joints;
}

std::vector<Point> record_disagreements(const GlobalState& state) {
  // A set, so a point that fails several tests is returned once; points come out by column, then
  // by row.
  std::set<Key> wrong;
  std::map<Key, Meeting> meetings;
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const ComponentRecord& s = state.drawing_components.at(i);
    const SymbolTerminals names = symbol_terminal_names(state, i);
    for (std::size_t side = 0; side < kTerminalSideCount; ++side)
      if (!names[side].empty())
        meetings[key_of(terminal_point(s.x, s.y, static_cast<TerminalSide>(side)))].terminals.push_back(
            names[side]);
  }
  // Each unit step of the grid is drawn once; a wire's inner points run through.
  std::set<std::pair<Key, Key>> steps;
  for (const WireRecord& wire : state.drawing_wires) {
    const OneBased<Point>& points = wire.points;
    if (points.empty()) continue;
    meetings[key_of(points.at(1))].starting.push_back(wire.number);
    meetings[key_of(points.at(points.size()))].ending.push_back(wire.number);
    for (std::size_t k = 2; k <= points.size(); ++k) {
      const Point a = points.at(k - 1), b = points.at(k), step = unit_step(a, b);
      for (Point p = a; p != b; p = plus(p, step)) {
        const Key from = key_of(p), to = key_of(plus(p, step));
        // The smaller end goes first, so a step walked backwards is the same step: (2,0) to (1,0)
        // is kept as (1,0) to (2,0). The second walk over it marks the point it leaves from.
        if (!steps.insert({std::min(from, to), std::max(from, to)}).second) wrong.insert(from);
        // Passes over the wire's first point; its last is never the start of a step. For (0,0),
        // (2,0), (2,1) this marks (1,0) and the corner (2,0).
        if (p != a || k > 2) meetings[from].run_through = true;
      }
    }
  }
  // One record at a point, holding what ends there and nothing else.
  std::set<Key> recorded;
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    const Key at = key_of(node.point);
    if (!recorded.insert(at).second) wrong.insert(at);
    // A record at a point where nothing ends gets an empty meeting, so each member it lists fails
    // the tests below.
    const Meeting& here = meetings[at];
    const auto there = [](const auto& list, const auto& value) {
      return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (const std::string& t : node.terminals)
      if (!there(here.terminals, t)) wrong.insert(at);
    for (const int w : node.starting_wires)
      if (!there(here.starting, w)) wrong.insert(at);
    for (const int w : node.ending_wires)
      if (!there(here.ending, w)) wrong.insert(at);
  }
  // Ends that meet are joined there; no wire runs through an end.
  for (const auto& [at, here] : meetings) {
    // Wires that merely cross have no end here and need no record.
    if (here.ends() == 0) continue;
    if (here.run_through) wrong.insert(at);
    // A lone end needs no record; from two ends on, one record must list them all.
    if (here.ends() < 2) continue;
    const JunctionNodeRecord* node = nullptr;
    for (const JunctionNodeRecord& candidate : state.drawing_junction_nodes)
      if (key_of(candidate.point) == at) node = &candidate;
    bool joined = node != nullptr;
    for (const std::string& t : here.terminals)
      joined = joined && list_contains_text(node->terminals, t) != 0;
    for (const int w : here.starting) joined = joined && holds(node->starting_wires, w);
    for (const int w : here.ending) joined = joined && holds(node->ending_wires, w);
    if (!joined) wrong.insert(at);
  }
  std::vector<Point> points;
  for (const auto& [x, y] : wrong) points.push_back({x, y});
  return points;
}

std::vector<std::size_t> symbols_concerned(const GlobalState& state, const DrawingJoints& before,
                                           const DrawingJoints& after, const std::vector<Point>& points) {
  std::set<std::string> ends;
  // Compares both ways round, so joints lost and joints made both count. When A-B becomes A-B-C,
  // neither list has the other's joint, and A, B and C are all collected.
  for (const auto& [one, other] : {std::tie(before, after), std::tie(after, before)})
    for (const std::vector<std::string>& joint : one)
      if (!std::binary_search(other.begin(), other.end(), joint)) ends.insert(joint.begin(), joint.end());
  std::vector<std::size_t> symbols;
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const ComponentRecord& s = state.drawing_components.at(i);
    const SymbolTerminals names = symbol_terminal_names(state, i);
    bool concerned = false;
    for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
      if (names[side].empty()) continue;
      const Point p = terminal_point(s.x, s.y, static_cast<TerminalSide>(side));
      concerned = concerned || ends.contains(names[side]) ||
                  std::find(points.begin(), points.end(), p) != points.end();
    }
    if (concerned) symbols.push_back(i);
  }
  return symbols;
}

}  // namespace amp
