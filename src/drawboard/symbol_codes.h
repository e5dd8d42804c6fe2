#pragma once
// Symbols of the hand drawing: what each orientation code (word 19, 1 to 64)
// means for terminals and contact state, the four turn and mirror tables, and
// the search for the terminal lying on a grid point.

#include <array>
#include <cstddef>
#include <string>

#include "model/global_state.h"

namespace amp {

// The four terminal points of a symbol's 2 x 2-cell square, in this order.
enum class TerminalSide { left = 0, right = 1, top = 2, bottom = 3 };
inline constexpr std::size_t kTerminalSideCount = 4;

// One text per side (left, right, top, bottom), "" where there is no terminal.
using SymbolTerminals = std::array<std::string, kTerminalSideCount>;

// The grid point of one side of the square whose top-left grid point is (c, r).
Point terminal_point(int column, int row, TerminalSide side);

// Whether a code has a terminal on that side of its square.
bool code_has_terminal(int code, TerminalSide side);

// Contact state of a code: 1 closed switch / blade on "左∧", 3 blade on "右∨", else 0.
int orientation_code_class(int code);
// The code after each operation; 0 for a code outside 1 to 64.
int code_after_counterclockwise_turn(int code);
int code_after_clockwise_turn(int code);
int code_after_left_right_flip(int code);
int code_after_up_down_flip(int code);

// The terminal texts of symbol i (1-based) of drawing_components: its name
// followed by the mark of each side's terminal; all "" for codes outside 1 to 58.
SymbolTerminals symbol_terminal_names(const GlobalState& state, std::size_t i);

// The terminal text at a grid point: the first symbol in array order with a
// terminal there gives its name and that terminal's mark; "" when none.
std::string terminal_at_grid_point(const GlobalState& state, Point point);

}  // namespace amp
