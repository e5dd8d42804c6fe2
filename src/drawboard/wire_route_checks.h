#pragma once
// What a wire along the grid lines may not do on the drawing, checked alike
// for a wire that W lays and for the part of a wire that follows a symbol an
// arrow key moves: leave the grid, run through a symbol's square, along
// another wire, or over an end or a joint it does not join, or bend where the
// wire tool would end it.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/global_state.h"

namespace amp {

// A symbol's square, in cells.
inline constexpr int kSymbolSquare = 2;

// Grid point p moved by the step d.
constexpr Point plus(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

// Whether grid point p lies on the board's grid.
bool inside_drawing_grid(const GlobalState& state, Point p);
// Whether the straight piece a-b of grid points passes through the inside of
// symbol s's square (running along its edge or leaving from an end on its
// side does not).
bool crosses_symbol_square(Point a, Point b, const ComponentRecord& s);
// The step of one cell from a towards b along their line; (0, 0) when a is b.
Point unit_step(Point a, Point b);
// Whether the unit step p-q lies on a piece of a wire other than the one at index `skipped`.
bool along_a_wire(const GlobalState& state, Point p, Point q, std::size_t skipped = 0);

// The wires the route (its points one per bend) crosses; nothing when it may
// not be laid at all. The wire at index `skipped` (0 none) is the route's
// own: it neither blocks nor is crossed. The route's two ends are where it
// joins, and are not looked at.
std::optional<int> route_crossings(const GlobalState& state, const std::vector<Point>& route,
                                   std::size_t skipped = 0);

}  // namespace amp
