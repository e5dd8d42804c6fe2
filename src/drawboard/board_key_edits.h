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
// symbol and `hit.anchor` the end's grid point; then the wires a wire may
// end on (a T), `part` 0 and `hit.anchor` a grid point of that wire alone
// ("导线，R1右端—G1上端").
WireChoices board_wire_choices(const AppState& state, std::size_t symbol);

// The board's wires by their first points, top to bottom, left to right.
std::vector<std::size_t> wires_in_reading_order(const AppState& state);
// The first junction node at grid point p; null when there is none.
const JunctionNodeRecord* junction_node_at(const AppState& state, Point p);
// What meets at a wire's end point: the symbols' ends there ("R1右端、R2左端"),
// "接点" where only wires meet, "空端" where nothing does.
std::string end_words(const AppState& state, Point p);
// The symbols' ends the wires from grid point `start` reach, through
// junctions of wires alone, wire `skipped` left out (0: none).
std::vector<std::string> ends_reached(const AppState& state, Point start, std::size_t skipped = 0);
// "导线，R1右端—G1上端"; an end at a junction of wires alone by the ends its
// other wires reach: "导线，接点（R1右端、R2左端）—G1上端".
std::string wire_title(const AppState& state, std::size_t w);

// A way for a wire along the grid lines, and what is wrong with it.
struct BoardRoute {
  std::vector<Point> points;        // from end to end, one per bend
  int crossings = 0;                // wires it crosses
  std::vector<std::string> labels;  // the symbols whose written names it runs over
  int faults() const { return crossings + static_cast<int>(labels.size()); }
};

// The ways of a wire from `from` to `to` along the grid lines, best first:
// out of the ends' own symbols straight, through no symbol's square, along
// no wire, over no end nor joint it does not join, and bending nowhere that
// another wire or an end would catch it; ending on a wire at the point of it
// reached best. Ranked by what is wrong with them, then by bends and length;
// at most five: the best of each way of running (up, right, down...), then
// the next best. Empty when none of at most four bends is found.
std::vector<BoardRoute> board_wire_routes(const AppState& state, const WireChoice& from,
                                          const WireChoice& to);
// Whether the user chooses among the routes: when even the best crosses a
// wire or runs over a name, however few there are.
bool board_route_asks(const std::vector<BoardRoute>& routes);
// A route as a list of them names it, by where it runs piece by piece and
// what is wrong with it: "向上2格，向右4格，向下2格，跨过1条导线，压住R1的名称".
std::string route_words(const BoardRoute& route);

// Lays the best route with the wire tool's presses, the select tool back
// after. False (the user told) when no route is found.
bool lay_board_wire(AppContext& context, const WireChoice& from, const WireChoice& to);
// What stands in the way of a wire from `from` to `to` on the plainest ways
// along the grid lines: symbols by their names, their ends and wires by what
// they are called; none when nothing does.
std::vector<std::string> in_the_way(const AppState& state, const WireChoice& from, const WireChoice& to);
// Lays the first of routes already found from `from` to `to`; false when
// there is none, the user told which ends and what stands in the way.
bool lay_best_board_route(AppContext& context, const std::vector<BoardRoute>& routes, const WireChoice& from,
                          const WireChoice& to);
// Lays that route so, the focus kept on the focused symbol.
void lay_board_route(AppContext& context, const std::vector<Point>& route);

}  // namespace amp
