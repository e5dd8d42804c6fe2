#include "drawboard/board_key_move.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "compute/netlist.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "model/shown_names.h"
#include "model/ui_text.h"

namespace amp {

namespace {

constexpr int kSquare = 2;  // a symbol's square, in cells

Point plus(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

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

OneBased<Point> reversed(const OneBased<Point>& points) {
  OneBased<Point> out;
  for (std::size_t k = points.size(); k >= 1; --k) out.push_back(points.at(k));
  return out;
}

// The wire's end at a terminal moves by d: a piece along the step grows or
// shrinks, a piece across it moves with it and bends back to where it led.
// The points run from the moving end. False when the wire is one piece that
// would shrink to nothing with nothing at its other end.
bool follow(const GlobalState& state, OneBased<Point>& points, Point d) {
  const Point p = points.at(1), q = points.at(2), moved = plus(p, d);
  if (along(p, q, d)) {
    if (moved != q) {
      points.at(1) = moved;
    } else if (points.size() > 2) {
      points.erase(1);
    } else {
      return false;
    }
    return true;
  }
  const Point q_moved = plus(q, d);
  const bool q_free = points.size() > 2 && node_at(state, q) == 0 && along(q, points.at(3), d);
  points.at(1) = moved;
  if (!q_free) {
    points.insert(2, q_moved);
  } else if (q_moved == points.at(3)) {
    points.erase(2);
  } else {
    points.at(2) = q_moved;
  }
  return true;
}

// Moves one end (terminal text `terminal` at p) by d. False when its wire cannot follow.
bool move_end(GlobalState& state, const std::string& terminal, Point p, Point d) {
  const std::size_t n = node_holding(state, terminal);
  if (n == 0) return true;
  JunctionNodeRecord& node = state.drawing_junction_nodes.at(n);
  const bool one_wire =
      node.terminals.size() == 1 && node.starting_wires.size() + node.ending_wires.size() == 1;
  if (!one_wire) {
    // A T or another symbol's end meets it here: they stay, and a new wire joins the end to them.
    junction_nodes_replace_ref(state, 0, 0, 0, 0, terminal, "");
    WireRecord stub;
    stub.number = take_drawing_wire_number(state);
    stub.colour = state.drawing_sheet.colour;
    stub.points.push_back(plus(p, d));
    stub.points.push_back(p);
    add_junction_node(state, p, 0, 0, stub.number, 0, "", "");
    add_junction_node(state, plus(p, d), stub.number, 0, 0, 0, terminal, "");
    state.drawing_wires.push_back(std::move(stub));
    return true;
  }
  const bool starts = node.starting_wires.size() == 1;
  const int number = starts ? node.starting_wires.at(1) : node.ending_wires.at(1);
  WireRecord& wire = state.drawing_wires.at(drawing_wire_numbered(state, number));
  OneBased<Point> points = starts ? wire.points : reversed(wire.points);
  if (!follow(state, points, d)) {
    // The wire shrinks to nothing: the end takes its place where it led.
    const Point far = points.at(2);
    if (node_at(state, far) == 0) return false;
    add_junction_node(state, far, 0, 0, 0, 0, terminal, "");
    state.drawing_junction_nodes.erase(n);
    junction_nodes_replace_ref(state, number, 0, number, 0, "", "");
    state.drawing_wires.erase(drawing_wire_numbered(state, number));
    return true;
  }
  wire.points = starts ? points : reversed(points);
  node.point = plus(p, d);
  return true;
}

// Why the symbol cannot stand at (x, y) with its wires as they now run; nothing when it can.
std::optional<std::string> refusal(const GlobalState& state, std::size_t i,
                                   const OneBased<WireRecord>& wires) {
  const ComponentRecord& s = state.drawing_components.at(i);
  const std::string title = shown_part_title(s);
  if (!inside_drawing_grid(state, {s.x, s.y}) || !inside_drawing_grid(state, {s.x + kSquare, s.y + kSquare}))
    return with_args(ui_text("BoardKeys", "%1已到绘图区边上。"), {title});
  for (std::size_t j = 1; j <= state.drawing_components.size(); ++j) {
    const ComponentRecord& o = state.drawing_components.at(j);
    if (j != i && std::abs(o.x - s.x) < kSquare && std::abs(o.y - s.y) < kSquare)
      return with_args(ui_text("BoardKeys", "%1前面是%2，不能再移动。"), {title, shown_part_title(o)});
  }
  const auto blocked_by_wire = with_args(ui_text("BoardKeys", "%1前面有导线，不能再移动。"), {title});
  for (const WireRecord& wire : wires)
    for (std::size_t k = 1; k <= wire.points.size(); ++k) {
      if (!inside_drawing_grid(state, wire.points.at(k)))
        return with_args(ui_text("BoardKeys", "%1已到绘图区边上。"), {title});
      if (k > 1 && crosses_symbol_square(wire.points.at(k - 1), wire.points.at(k), s)) return blocked_by_wire;
    }
  // An end may come onto a wire only where that wire is already joined to it.
  const SymbolTerminals names = symbol_terminal_names(state, i);
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    if (names[side].empty()) continue;
    const Point p = terminal_point(s.x, s.y, static_cast<TerminalSide>(side));
    const std::size_t n = node_at(state, p);
    const bool joined =
        n != 0 && list_contains_text(state.drawing_junction_nodes.at(n).terminals, names[side]);
    if (!joined && find_drawing_wire_at_point(state, p).wire != 0) return blocked_by_wire;
  }
  return std::nullopt;
}

}  // namespace

bool inside_drawing_grid(const GlobalState& state, Point p) {
  return p.x >= 0 && p.y >= 0 && p.x <= state.grid_columns && p.y <= state.grid_rows;
}

bool crosses_symbol_square(Point a, Point b, const ComponentRecord& s) {
  const long long l = s.x, t = s.y, r = 1LL * s.x + kSquare, btm = 1LL * s.y + kSquare;
  if (a.y == b.y) return l < std::max(a.x, b.x) && std::min(a.x, b.x) < r && t < a.y && a.y < btm;
  return t < std::max(a.y, b.y) && std::min(a.y, b.y) < btm && l < a.x && a.x < r;
}

std::string move_symbol_by_key(GlobalState& state, std::size_t i, int dx, int dy) {
  const DrawingRecords before = state.drawing_records();
  const Point d{dx, dy};
  ComponentRecord& s = state.drawing_components.at(i);
  const SymbolTerminals names = symbol_terminal_names(state, i);
  const int x = s.x, y = s.y;
  s.x += dx;
  s.y += dy;
  std::optional<std::string> why;
  for (std::size_t side = 0; side < kTerminalSideCount && !why; ++side) {
    if (names[side].empty()) continue;
    if (!move_end(state, names[side], terminal_point(x, y, static_cast<TerminalSide>(side)), d))
      why = with_args(ui_text("BoardKeys", "%1的导线已经最短。"),
                      {shown_part_title(state.drawing_components.at(i))});
  }
  if (!why) why = refusal(state, i, state.drawing_wires);
  if (why) {
    state.drawing_records() = before;
    return *why;
  }
  join_symbol_neighbours(state, i);
  restore_saved_node_order(state);
  return "";
}

}  // namespace amp
