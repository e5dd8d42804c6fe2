/*
 * Decides whether a route of grid points may be laid as a wire and counts the wires it crosses.
 * route_crossings walks the route piece by piece and gives up at the first obstacle, using the
 * smaller checks here together with the wire and terminal searches. Nothing is changed on the
 * board.
 */
#include "drawboard/wire_route_checks.h"

#include <algorithm>

#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"

namespace amp {

namespace {

// A bend the wire tool would end the wire at: on a wire or at a symbol's end.
bool catches(const GlobalState& state, Point p, std::size_t skipped) {
  return find_drawing_wire_at_point(state, p, skipped).wire != 0 || !terminal_at_grid_point(state, p).empty();
}

}  // namespace

bool inside_drawing_grid(const GlobalState& state, Point p) {
  return p.x >= 0 && p.y >= 0 && p.x <= state.grid_columns && p.y <= state.grid_rows;
}

bool crosses_symbol_square(Point a, Point b, const ComponentRecord& s) {
  // Widened to long long so that the far edges cannot overflow. The comparisons are strict: with a
  // square from 2 to 4, a piece at y = 3 from x = 0 to 2 only touches it, while one to x = 3
  // enters it.
  const long long l = s.x, t = s.y, r = 1LL * s.x + kSymbolSquare, btm = 1LL * s.y + kSymbolSquare;
  if (a.y == b.y) return l < std::max(a.x, b.x) && std::min(a.x, b.x) < r && t < a.y && a.y < btm;
  return t < std::max(a.y, b.y) && std::min(a.y, b.y) < btm && l < a.x && a.x < r;
}

Point unit_step(Point a, Point b) { return {(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)}; }

bool along_a_wire(const GlobalState& state, Point p, Point q, std::size_t skipped) {
  for (std::size_t w = 1; w <= state.drawing_wires.size(); ++w) {
    if (w == skipped) continue;
    const OneBased<Point>& points = state.drawing_wires.at(w).points;
    for (std::size_t k = 2; k <= points.size(); ++k) {
      const Point a = points.at(k - 1), b = points.at(k);
      // The whole step must lie within one segment, so merely touching its end is not enough.
      const bool vertical = a.x == b.x && p.x == a.x && q.x == a.x &&
                            std::min(p.y, q.y) >= std::min(a.y, b.y) &&
                            std::max(p.y, q.y) <= std::max(a.y, b.y);
      const bool horizontal = a.y == b.y && p.y == a.y && q.y == a.y &&
                              std::min(p.x, q.x) >= std::min(a.x, b.x) &&
                              std::max(p.x, q.x) <= std::max(a.x, b.x);
      if (vertical || horizontal) return true;
    }
  }
  return false;
}

std::optional<int> route_crossings(const GlobalState& state, const std::vector<Point>& route,
                                   std::size_t skipped) {
  int crossings = 0;
  for (std::size_t k = 0; k < route.size(); ++k) {
    if (!inside_drawing_grid(state, route[k])) return std::nullopt;
    // The first and last points are exempt because the route joins something there.
    if (k > 0 && k + 1 < route.size() && catches(state, route[k], skipped)) return std::nullopt;
    if (k == 0) continue;
    const Point a = route[k - 1], b = route[k];
    if (a.x != b.x && a.y != b.y) return std::nullopt;
    for (const ComponentRecord& s : state.drawing_components)
      if (crosses_symbol_square(a, b, s)) return std::nullopt;
    const Point step = unit_step(a, b);
    // Testing cell by cell also finds an overlap with only part of a piece.
    for (Point p = a; p != b; p = plus(p, step))
      if (along_a_wire(state, p, plus(p, step), skipped)) return std::nullopt;
    // Visits the points strictly between two bends. A wire's vertex there blocks the route; a hit
    // inside a segment counts as one crossing.
    for (Point p = plus(a, step); p != b; p = plus(p, step)) {
      if (!terminal_at_grid_point(state, p).empty()) return std::nullopt;
      const DrawingWireHit hit = find_drawing_wire_at_point(state, p, skipped);
      if (hit.wire == 0) continue;
      if (hit.kind == 1) return std::nullopt;
      ++crossings;
    }
  }
  return crossings;
}

}  // namespace amp
