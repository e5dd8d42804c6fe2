#pragma once
// What follows a press on the board: the moves and the release that draw an
// arrow, drag an arrow, annotation or symbol, or pan the whole drawing by
// whole cells; and the double click that throws switches, hides a rheostat's
// free coil end or clears the board.

#include <cstddef>

#include "platform/app_context.h"

namespace amp {

void handle_drawboard_move(AppContext& context, int x, int y);
void handle_drawboard_release(AppContext& context, int x, int y);
void handle_drawboard_double_click(AppContext& context, int x, int y);
// The select tool's double click on symbol i, in the left or right and the
// upper or lower half of its square (which half throws a double-throw
// switch's blade); false when it does nothing to that symbol.
bool double_click_symbol(AppContext& context, std::size_t i, bool left_half, bool upper_half);

// For rheostat symbol i: 1 when only its end "右∨" is in a junction node, 2
// when only its end "左∧" is, 0 otherwise.
int free_rheostat_end_side(const AppState& state, std::size_t i);

}  // namespace amp
