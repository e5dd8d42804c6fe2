#pragma once
// An arrow key's move of a symbol by one cell. Unlike the mouse's drop, it
// never takes another symbol's place nor a wire away: it stops before a
// symbol, a wire or the grid's edge and says why, and the wires joined to
// the symbol's ends follow them, bending where they must.

#include <cstddef>
#include <string>

#include "model/global_state.h"

namespace amp {

// Whether grid point p lies on the board's grid.
bool inside_drawing_grid(const GlobalState& state, Point p);
// Whether the straight piece a-b of grid points passes through the inside of
// symbol s's square (running along its edge or leaving from an end on its
// side does not).
bool crosses_symbol_square(Point a, Point b, const ComponentRecord& s);

// Moves symbol i by (dx, dy) cells, its wires following. Returns "" when it
// moved, else why it did not (the drawing left as it was).
std::string move_symbol_by_key(GlobalState& state, std::size_t i, int dx, int dy);

}  // namespace amp
