#pragma once
// The panel commands that turn and mirror the board's selected symbol.

#include "model/global_state.h"

namespace amp {

struct AppContext;
struct AppState;

// Gives the selected symbol the code that `operation` makes of its code and
// the contact state of that code, re-joining its terminals at their new
// points; its square stays where it is. Does nothing with no symbol selected.
void turn_selected_symbol(GlobalState& state, int (*operation)(int));

// "逆时针旋转90度", "顺时针旋转90度", "左右翻转", "上下翻转": back to the select
// tool, turn or mirror the selected symbol, redraw.
void rotate_symbol_counterclockwise(AppContext& context);
void rotate_symbol_clockwise(AppContext& context);
void flip_symbol_left_right(AppContext& context);
void flip_symbol_up_down(AppContext& context);

}  // namespace amp
