#pragma once
// What a hand drawing must never show, whatever edit made it: a wire lying
// along another, a wire end against a wire or a symbol's end it is not
// joined to (a T without its joint), a dot where fewer than three lines
// meet (a dot on a straight wire), a junction record away from its
// members' ends or two at one point, and records that join other ends than
// the picture shows. Each fault comes back in words.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawboard/symbol_codes.h"
#include "drawboard_fixture.h"
#include "model/global_state.h"

namespace amp::test {

namespace drawing_faults_detail {

inline bool list_contains_value(const OneBased<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline std::string at(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

inline Point towards(Point a, Point b) { return {(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)}; }

// Every grid point of the wire, in order, a bend once.
inline std::vector<Point> grid_points(const WireRecord& wire) {
  std::vector<Point> out;
  for (std::size_t k = 1; k <= wire.points.size(); ++k) {
    const Point b = wire.points.at(k);
    if (k == 1) {
      out.push_back(b);
      continue;
    }
    const Point step = towards(wire.points.at(k - 1), b);
    for (Point p = wire.points.at(k - 1); p != b;) {
      p = {p.x + step.x, p.y + step.y};
      out.push_back(p);
    }
  }
  return out;
}

inline const JunctionNodeRecord* node_at(const GlobalState& state, Point p) {
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes)
    if (node.point == p) return &node;
  return nullptr;
}

}  // namespace drawing_faults_detail

inline std::vector<std::string> drawing_faults(const GlobalState& state) {
  using namespace drawing_faults_detail;
  std::vector<std::string> faults;
  // The symbols' ends, and the way from each into its symbol.
  std::vector<std::pair<std::string, std::pair<Point, Point>>> ends;
  constexpr Point kInto[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // TerminalSide order
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const SymbolTerminals names = symbol_terminal_names(state, i);
    const ComponentRecord& s = state.drawing_components.at(i);
    for (std::size_t side = 0; side < kTerminalSideCount; ++side)
      if (!names[side].empty())
        ends.push_back(
            {names[side], {terminal_point(s.x, s.y, static_cast<TerminalSide>(side)), kInto[side]}});
  }
  // 1. No unit step of the grid is covered twice.
  std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> steps;
  for (const WireRecord& wire : state.drawing_wires) {
    const std::vector<Point> along = grid_points(wire);
    for (std::size_t k = 1; k < along.size(); ++k) {
      const std::pair a{along[k - 1].x, along[k - 1].y}, b{along[k].x, along[k].y};
      const auto [it, fresh] = steps.insert({{std::min(a, b), std::max(a, b)}, wire.number});
      if (!fresh)
        faults.push_back("wire " + std::to_string(wire.number) + " along wire " + std::to_string(it->second) +
                         " at " + at(along[k - 1]) + "-" + at(along[k]));
    }
  }
  // 2. A wire end meets another wire only at that wire's end, and a symbol's
  // end only when joined to it; no wire runs through a symbol's end.
  for (const WireRecord& wire : state.drawing_wires) {
    const std::vector<Point> along = grid_points(wire);
    for (std::size_t k = 0; k < along.size(); ++k) {
      const Point p = along[k];
      const bool end = k == 0 || k + 1 == along.size();
      const JunctionNodeRecord* node = node_at(state, p);
      for (const auto& [terminal, place] : ends)
        if (place.first == p &&
            (!end || node == nullptr || list_contains_text(node->terminals, terminal) == 0))
          faults.push_back("wire " + std::to_string(wire.number) + (end ? " ends" : " runs") + " on " +
                           terminal + " at " + at(p) + " unjoined");
      if (!end) continue;
      for (const WireRecord& other : state.drawing_wires) {
        if (other.number == wire.number) continue;
        const std::vector<Point> its = grid_points(other);
        for (std::size_t m = 1; m + 1 < its.size(); ++m)
          if (its[m] == p)
            faults.push_back("wire " + std::to_string(wire.number) + " ends inside wire " +
                             std::to_string(other.number) + " at " + at(p));
      }
    }
  }
  // 3. A dot stands where three or more lines leave the point.
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    if (node.dot == 0) continue;
    std::set<std::pair<int, int>> ways;
    for (const auto& [terminal, place] : ends)
      if (place.first == node.point) ways.insert({place.second.x, place.second.y});
    for (const WireRecord& wire : state.drawing_wires) {
      const std::vector<Point> along = grid_points(wire);
      for (std::size_t k = 0; k < along.size(); ++k) {
        if (along[k] != node.point) continue;
        if (k > 0) ways.insert({along[k - 1].x - node.point.x, along[k - 1].y - node.point.y});
        if (k + 1 < along.size()) ways.insert({along[k + 1].x - node.point.x, along[k + 1].y - node.point.y});
      }
    }
    if (ways.size() < 3)
      faults.push_back("dot at " + at(node.point) + " where " + std::to_string(ways.size()) + " lines meet");
  }
  // 4. One record at a point, and each of its members ends there.
  std::set<std::pair<int, int>> recorded;
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    if (!recorded.insert({node.point.x, node.point.y}).second)
      faults.push_back("two records at " + at(node.point));
    for (const std::string& terminal : node.terminals)
      if (std::none_of(ends.begin(), ends.end(), [&](const auto& end) {
            return end.first == terminal && end.second.first == node.point;
          }))
        faults.push_back("record at " + at(node.point) + " holds " + terminal + ", which ends elsewhere");
    for (const WireRecord& wire : state.drawing_wires) {
      const bool starts = list_contains_value(node.starting_wires, wire.number),
                 ending = list_contains_value(node.ending_wires, wire.number);
      if ((starts && wire.points.at(1) != node.point) ||
          (ending && wire.points.at(wire.points.size()) != node.point))
        faults.push_back("record at " + at(node.point) + " holds wire " + std::to_string(wire.number) +
                         ", which ends elsewhere");
    }
  }
  // 5. What the picture joins (ends at one point, a wire's two ends) is what the records join.
  std::map<std::pair<int, int>, std::pair<int, int>> parent;
  const auto root = [&](std::pair<int, int> p) {
    while (parent.contains(p) && parent[p] != p) p = parent[p];
    return p;
  };
  for (const WireRecord& wire : state.drawing_wires) {
    const Point a = wire.points.at(1), b = wire.points.at(wire.points.size());
    const auto ra = root({a.x, a.y}), rb = root({b.x, b.y});
    parent[ra] = ra;
    parent[rb] = ra;
  }
  std::map<std::pair<int, int>, std::vector<std::string>> drawn;
  for (const auto& [terminal, place] : ends) drawn[root({place.first.x, place.first.y})].push_back(terminal);
  std::vector<std::vector<std::string>> shown;
  for (auto& [point, group] : drawn) {
    std::sort(group.begin(), group.end());
    if (group.size() > 1) shown.push_back(group);
  }
  std::sort(shown.begin(), shown.end());
  if (shown != drawing_joints(state)) faults.push_back("the records join other ends than the picture shows");
  return faults;
}

}  // namespace amp::test
