#pragma once
// An arrow key's move of a symbol by one cell. Unlike the mouse's drop, it
// never takes another symbol's place nor a wire away: it stops before a
// symbol, a wire or the grid's edge and says why, and the wires joined to
// the symbol's ends follow them, bending where they must. The part of a
// wire that follows is checked as a new wire is: it never lies along
// another wire nor runs over an end or a joint.

#include <cstddef>
#include <string>

#include "platform/app_state.h"

namespace amp {

// Moves symbol i by (dx, dy) cells, its wires following. Returns "" when it
// moved, else why it did not (the drawing left as it was). A move that takes
// the last one back brings back the records that move started from.
std::string move_symbol_by_key(AppState& state, std::size_t i, int dx, int dy);

}  // namespace amp
