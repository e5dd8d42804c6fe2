#pragma once
// What the board's keys do that the mouse does by pointing: a symbol put in
// a free square near the focused one, and a wire laid along the grid lines
// between two symbols' ends, both through the tools' own presses.

#include <optional>
#include <string>
#include <vector>

#include "editing/wire_choices.h"
#include "platform/app_context.h"

namespace amp {

// The board's symbols top to bottom, left to right.
std::vector<std::size_t> symbols_in_reading_order(const AppState& state);

// The top-left grid point of a square for a new symbol: two clear cells from
// every symbol and no wire on it, inside the grid, as near as can be to the
// right of the focused symbol (to the top left of the grid when none has the
// focus). Nothing when the grid has no such square.
std::optional<Point> free_symbol_square(const AppState& state);

// Places a symbol of `kind` in that square with the placing tool's press and
// focuses it, the select tool back. False when nothing was placed (no free
// square, or the board's one source is already there).
bool place_symbol_by_key(AppContext& context, Kind kind);

// The ends of the focused symbol, then those of every other symbol in reading
// order, as the wire chooser lists them ("G1，电流计，左端"): `part` is the
// symbol and `hit.anchor` the end's grid point.
WireChoices board_wire_choices(const AppState& state, std::size_t symbol);

// The grid points of a wire from `from` to `to` along the grid lines: with
// as few bends as can be, out of the ends' own symbols, through no symbol's
// square and bending nowhere that another wire or an end would catch it.
// Empty when no such path of at most four bends is found.
std::vector<Point> board_wire_route(const AppState& state, const WireChoice& from, const WireChoice& to);

// Lays that wire with the wire tool's presses, the select tool back after.
// False (the user told) when no route is found.
bool lay_board_wire(AppContext& context, const WireChoice& from, const WireChoice& to);

}  // namespace amp
