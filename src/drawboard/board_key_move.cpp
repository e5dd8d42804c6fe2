#include "drawboard/board_key_move.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "compute/netlist.h"
#include "drawboard/drawing_circuit.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "drawboard/wire_route_checks.h"
#include "model/board_edits.h"
#include "model/shown_names.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

namespace {

// Whether the piece a-b runs along the axis of the step d.
bool along(Point a, Point b, Point d) { return d.x != 0 ? a.y == b.y : a.x == b.x; }

std::size_t node_at(const GlobalState& state, Point p) {
  for (std::size_t n = 1; n <= state.drawing_junction_nodes.size(); ++n)
    if (state.drawing_junction_nodes.at(n).point == p) return n;
  return 0;
}

std::size_t node_holding(const GlobalState& state, const std::string& terminal) {
  for (std::size_t n = 1; n <= state.drawing_junction_nodes.size(); ++n)
    if (list_contains_text(state.drawing_junction_nodes.at(n).terminals, terminal) != 0) return n;
  return 0;
}

// The ways the wire's end at a terminal may follow the step d, the points
// running from the moving end, in the order they are tried. A piece along
// the step grows or shrinks: nothing when it would shrink to nothing with
// nothing after it. A piece across the step either moves with the end and
// bends back to where it led, or stays, and a new piece joins the end to it.
// The new piece comes first where it leaves the end straight out of the
// symbol (`out`): it is what a move the other way shrank away.
std::vector<OneBased<Point>> followings(const GlobalState& state, const OneBased<Point>& points, Point d,
                                        Point out) {
  const Point p = points.at(1), q = points.at(2), moved = plus(p, d);
  if (along(p, q, d)) {
    OneBased<Point> grown = points;
    if (moved != q) {
      grown.at(1) = moved;
    } else if (points.size() > 2) {
      grown.erase(1);
    } else {
      return {};
    }
    return {grown};
  }
  OneBased<Point> bent = points;
  const Point q_moved = plus(q, d);
  const bool q_free = points.size() > 2 && node_at(state, q) == 0 && along(q, points.at(3), d);
  bent.at(1) = moved;
  if (!q_free) {
    bent.insert(2, q_moved);
  } else if (q_moved == points.at(3)) {
    bent.erase(2);
  } else {
    bent.at(2) = q_moved;
  }
  OneBased<Point> joined = points;
  joined.insert(1, moved);
  if (plus(moved, out) == p) return {joined, bent};
  return {bent, joined};
}

// The part of a wire that a following changed: its points from the moving
// end to the first one it kept, and on to the next, so that the point where
// it meets the rest of its wire is checked as a bend; only a wire changed to
// its far end ends the part there, where it is joined.
std::vector<Point> moved_part(const OneBased<Point>& before, const OneBased<Point>& after) {
  std::size_t kept = 0;
  while (kept < std::min(before.size(), after.size()) &&
         after.at(after.size() - kept) == before.at(before.size() - kept))
    ++kept;
  const std::size_t last = after.size() - kept + (kept >= 2 ? 2 : 1);
  std::vector<Point> part;
  for (std::size_t k = 1; k <= after.size() && k <= last; ++k) part.push_back(after.at(k));
  return part;
}

// Whether grid point p lies on the wire, at a point of it or between two.
bool wire_meets_point(const OneBased<Point>& points, Point p) {
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const Point b = points.at(k), a = k > 1 ? points.at(k - 1) : b;
    if (std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
        p.y <= std::max(a.y, b.y))
      return true;
  }
  return false;
}

// Whether the wire runs over one of its own pieces (turning back on itself).
bool draws_a_step_twice(const OneBased<Point>& points) {
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> steps;
  for (std::size_t k = 2; k <= points.size(); ++k) {
    const Point a = points.at(k - 1), b = points.at(k), step = unit_step(a, b);
    for (Point q = a; q != b; q = plus(q, step)) {
      const std::pair from{q.x, q.y}, to{q.x + step.x, q.y + step.y};
      steps.push_back({std::min(from, to), std::max(from, to)});
    }
  }
  std::sort(steps.begin(), steps.end());
  return std::adjacent_find(steps.begin(), steps.end()) != steps.end();
}

// What the keys say when the symbol or a wire would come off the grid; %1 the symbol.
constexpr const char* kAtEdge = AMP_TEXT("BoardKeys", "%1已到绘图区边上。");

// Why an end's wire could not follow it.
enum class Stuck { no, at_edge, too_short, in_the_way };
// What the keys say for each, in Stuck order ("" for no); %1 the symbol.
constexpr const char* kStuckWords[] = {
    "", kAtEdge, AMP_TEXT("BoardKeys", "%1的导线已经最短。"),
    AMP_TEXT("BoardKeys", "%1的导线会沿着别的导线或压住端点，不能再移动。")};
static_assert(std::size(kStuckWords) == static_cast<std::size_t>(Stuck::in_the_way) + 1);

// Moves one end (terminal text `terminal` at p, `out` the way out of the
// symbol from it) by d, its wire following where the new wire's checks let it.
Stuck move_end(GlobalState& state, const std::string& terminal, Point p, Point d, Point out) {
  const std::size_t n = node_holding(state, terminal);
  if (n == 0) return Stuck::no;
  JunctionNodeRecord& node = state.drawing_junction_nodes.at(n);
  const bool one_wire =
      node.terminals.size() == 1 && node.starting_wires.size() + node.ending_wires.size() == 1;
  if (!one_wire) {
    // A T or another symbol's end meets it here: they stay, and a new wire
    // joins the end to them. Moving onto them, their wires stand in the way.
    if (d != out && !route_crossings(state, {plus(p, d), p})) return Stuck::in_the_way;
    WireRecord stub;
    stub.number = take_drawing_wire_number(state);
    stub.colour = state.drawing_sheet.colour;
    stub.points.push_back(plus(p, d));
    stub.points.push_back(p);
    // The new wire joins the record before the end leaves it, so that a
    // record of the end and one other (a neighbour's end) keeps that other.
    add_junction_node(state, p, 0, 0, stub.number, 0, "", "");
    junction_nodes_replace_ref(state, 0, 0, 0, 0, terminal, "");
    add_junction_node(state, plus(p, d), stub.number, 0, 0, 0, terminal, "");
    state.drawing_wires.push_back(std::move(stub));
    return Stuck::no;
  }
  const bool starts = node.starting_wires.size() == 1;
  const int number = starts ? node.starting_wires.at(1) : node.ending_wires.at(1);
  const std::size_t w = drawing_wire_numbered(state, number);
  WireRecord& wire = state.drawing_wires.at(w);
  const OneBased<Point> points = starts ? wire.points : reversed(wire.points);
  const std::vector<OneBased<Point>> ways = followings(state, points, d, out);
  if (ways.empty()) {
    // The wire shrinks to nothing: the end takes its place where it led.
    const Point far = points.at(2);
    if (node_at(state, far) == 0) return Stuck::too_short;
    add_junction_node(state, far, 0, 0, 0, 0, terminal, "");
    state.drawing_junction_nodes.erase(n);
    junction_nodes_replace_ref(state, number, 0, number, 0, "", "");
    state.drawing_wires.erase(w);
    return Stuck::no;
  }
  for (const OneBased<Point>& way : ways) {
    if (draws_a_step_twice(way) || !route_crossings(state, moved_part(points, way), w)) continue;
    wire.points = starts ? way : reversed(way);
    // Where the end comes onto an end that has a record, the two records are one.
    if (const std::size_t there = node_at(state, plus(p, d)); there != 0) {
      add_junction_node(state, plus(p, d), starts ? number : 0, 0, starts ? 0 : number, 0, terminal, "");
      state.drawing_junction_nodes.erase(n);
    } else {
      node.point = plus(p, d);
    }
    return Stuck::no;
  }
  const OneBased<Point>& first = ways.front();
  const bool off =
      std::any_of(first.begin(), first.end(), [&](Point q) { return !inside_drawing_grid(state, q); });
  return off ? Stuck::at_edge : Stuck::in_the_way;
}

// Why the symbol's square cannot stand where it now is: off the grid, or on another symbol's.
std::optional<std::string> square_refusal(const GlobalState& state, std::size_t i) {
  const ComponentRecord& s = state.drawing_components.at(i);
  const std::string title = shown_part_title(s);
  if (!inside_drawing_grid(state, {s.x, s.y}) ||
      !inside_drawing_grid(state, {s.x + kSymbolSquare, s.y + kSymbolSquare}))
    return with_args(ui_text("BoardKeys", kAtEdge), {title});
  for (std::size_t j = 1; j <= state.drawing_components.size(); ++j) {
    const ComponentRecord& o = state.drawing_components.at(j);
    if (j != i && std::abs(o.x - s.x) < kSymbolSquare && std::abs(o.y - s.y) < kSymbolSquare)
      return with_args(ui_text("BoardKeys", "%1前面是%2，不能再移动。"), {title, shown_part_title(o)});
  }
  return std::nullopt;
}

// Why the symbol cannot stand where it now is with its wires as they now run; nothing when it can.
std::optional<std::string> wire_refusal(const GlobalState& state, std::size_t i) {
  const OneBased<WireRecord>& wires = state.drawing_wires;
  const ComponentRecord& s = state.drawing_components.at(i);
  const std::string title = shown_part_title(s);
  const auto blocked_by_wire = with_args(ui_text("BoardKeys", "%1前面有导线，不能再移动。"), {title});
  for (const WireRecord& wire : wires)
    for (std::size_t k = 1; k <= wire.points.size(); ++k) {
      if (!inside_drawing_grid(state, wire.points.at(k)))
        return with_args(ui_text("BoardKeys", kAtEdge), {title});
      if (k > 1 && crosses_symbol_square(wire.points.at(k - 1), wire.points.at(k), s)) return blocked_by_wire;
    }
  // An end may come onto a wire only at that wire's end, where the record
  // there holds both: a record that holds the end alone (its own, moved
  // with it) joins it to nothing.
  const SymbolTerminals names = symbol_terminal_names(state, i);
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    if (names[side].empty()) continue;
    const Point p = terminal_point(s.x, s.y, static_cast<TerminalSide>(side));
    const std::size_t n = node_at(state, p);
    const JunctionNodeRecord* node =
        n != 0 && list_contains_text(state.drawing_junction_nodes.at(n).terminals, names[side]) != 0
            ? &state.drawing_junction_nodes.at(n)
            : nullptr;
    for (const WireRecord& wire : wires) {
      const OneBased<Point>& points = wire.points;
      const bool joined =
          node != nullptr &&
          ((points.at(1) == p && int_array_contains(node->starting_wires, wire.number)) ||
           (points.at(points.size()) == p && int_array_contains(node->ending_wires, wire.number)));
      if (!joined && wire_meets_point(points, p)) return blocked_by_wire;
    }
  }
  return std::nullopt;
}

// Why the move would change the circuit or part the records from the
// picture; nothing when it keeps both. Whatever way of following the wires
// took, the move is held to this. A drawing read from a file may disagree
// already (`wrong_before`): only a new disagreement counts.
std::optional<std::string> circuit_refusal(const GlobalState& state, std::size_t i,
                                           const DrawingJoints& joints,
                                           const std::vector<Point>& wrong_before) {
  const DrawingJoints now = recorded_joints(state);
  std::vector<Point> wrong;
  for (const Point p : record_disagreements(state))
    if (std::find(wrong_before.begin(), wrong_before.end(), p) == wrong_before.end()) wrong.push_back(p);
  if (now == joints && wrong.empty()) return std::nullopt;
  std::vector<std::string> others;
  for (const std::size_t j : symbols_concerned(state, joints, now, wrong))
    if (j != i) others.push_back(shown_part_title(state.drawing_components.at(j)));
  const std::string title = shown_part_title(state.drawing_components.at(i));
  if (others.empty())
    return with_args(ui_text("BoardKeys", "%1这样移动会改变电路的连接，不能移动。"), {title});
  return with_args(ui_text("BoardKeys", "%1这样移动会改变它和%2的连接，不能移动。"),
                   {title, joined_texts(others, ui_text("BoardKeys", "、"))});
}

}  // namespace

std::string move_symbol_by_key(AppState& state, std::size_t i, int dx, int dy) {
  std::vector<AppState::KeyMove>& moves = state.drawing_key_moves;
  const std::string text = edit_text(state, Board::Drawing);
  if (!moves.empty() && moves.back().symbol == i && moves.back().step == Point{-dx, -dy} &&
      moves.back().after == text) {
    // The move back: the drawing as it was, its wires numbered and running as they were.
    const int selected = state.selected_symbol;
    state.drawing_records() = std::move(moves.back().before);
    state.selected_symbol = selected;
    moves.pop_back();
    return "";
  }
  const DrawingRecords before = state.drawing_records();
  const DrawingJoints joints = recorded_joints(state);
  const std::vector<Point> wrong = record_disagreements(state);
  const Point d{dx, dy};
  ComponentRecord& s = state.drawing_components.at(i);
  const SymbolTerminals names = symbol_terminal_names(state, i);
  const int x = s.x, y = s.y;
  s.x += dx;
  s.y += dy;
  std::optional<std::string> why = square_refusal(state, i);
  if (!why) {
    // The first end whose wire cannot follow ends the move: the records come back.
    Stuck stuck = Stuck::no;
    for (std::size_t side = 0; side < kTerminalSideCount && stuck == Stuck::no; ++side) {
      if (names[side].empty()) continue;
      const Point p = terminal_point(x, y, static_cast<TerminalSide>(side));
      stuck = move_end(state, names[side], p, d, unit_step({x + 1, y + 1}, p));
    }
    const char* const words = kStuckWords[static_cast<std::size_t>(stuck)];
    why = *words == '\0' ? wire_refusal(state, i)
                         : with_args(ui_text("BoardKeys", words), {shown_part_title(s)});
  }
  if (!why) {
    join_symbol_neighbours(state, i);
    why = circuit_refusal(state, i, joints, wrong);
  }
  if (why) {
    state.drawing_records() = before;
    return *why;
  }
  restore_saved_node_order(state);
  if (moves.size() == kEditHistoryLimit) moves.erase(moves.begin());
  moves.push_back({before, edit_text(state, Board::Drawing), i, d});
  return "";
}

}  // namespace amp
