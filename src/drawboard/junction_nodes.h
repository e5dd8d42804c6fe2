#pragma once
// Connectivity of the hand drawing, recorded while it is edited: junction
// nodes where wire ends and symbol terminals meet, wires split where a
// terminal lands on them, and the attaching and detaching of a symbol's
// terminals whenever it is placed, dropped, turned or mirrored.

#include <cstddef>
#include <string_view>
#include <utility>

#include "model/global_state.h"

namespace amp {

// 1 when the list holds the value, else 0.
int int_array_contains(const OneBased<int>& list, int value);

// Adds the members to the node at the point, creating the node when there is
// none. A wire below 1 and a text "" mean "none"; a member already there is
// not added again. Sets the node's dot flag.
void add_junction_node(GlobalState& state, Point point, int starting_wire1, int starting_wire2,
                       int ending_wire1, int ending_wire2, std::string_view text1, std::string_view text2);

// In every node replaces (or, when the new value is none, removes) one
// starting wire, one ending wire and one terminal text, then drops the nodes
// left with fewer than two members and resets every dot flag.
void junction_nodes_replace_ref(GlobalState& state, int old_starting, int new_starting, int old_ending,
                                int new_ending, std::string_view old_text, std::string_view new_text);

// Where a grid point lies on the board's wires, but the wire at index
// `skipped` (0 none): wire index (0 none), point index, and kind 1 (the point
// is that vertex) or 0 (strictly inside the straight segment that ends at
// that vertex).
struct DrawingWireHit {
  std::size_t wire = 0;
  std::size_t point = 0;
  int kind = 0;
  bool operator==(const DrawingWireHit&) const = default;
};
DrawingWireHit find_drawing_wire_at_point(const GlobalState& state, Point point, std::size_t skipped = 0);

// Points 1 to a, and points a to the last (point a is in both).
std::pair<OneBased<Point>, OneBased<Point>> split_point_list(const OneBased<Point>& points, std::size_t a);

// The points last to first.
OneBased<Point> reversed(OneBased<Point> points);

// 1 when the wire's first two points are P and Q in either order.
int wire_matches_segment(const OneBased<Point>& points, Point p, Point q);

// The index of the wire with that number; 0 when there is none.
std::size_t drawing_wire_numbered(const GlobalState& state, int number);

// Takes the next unused wire number of the board.
int take_drawing_wire_number(GlobalState& state);

// Records that a terminal (and the extra wires, 0 none) meets the wire found
// by find_drawing_wire_at_point at `point`, splitting the wire there unless
// the point is one of its ends.
void attach_terminal_to_drawing_wire(GlobalState& state, int extra_starting_wire, int extra_ending_wire,
                                     std::string_view terminal, Point point, DrawingWireHit hit);

// Joins symbol i's terminals at their points to wires, junction nodes and the
// terminals of other symbols, and removes wires lying inside its square.
void attach_symbol_terminals(GlobalState& state, std::size_t i);
// Joins symbol i's terminals to those of the symbols whose squares touch its own.
void join_symbol_neighbours(GlobalState& state, std::size_t i);
// Removes symbol i's terminal texts from every junction node.
void detach_symbol_terminals(GlobalState& state, std::size_t i);

// After a symbol's terminals were joined again: when the drawing differs
// from the one last saved or opened only in the order its junction nodes
// and their members were recorded in, or in its wires' numbers, order and
// direction (a short wire that a key move took away and laid again), the
// saved records come back, so that a symbol moved there and back leaves
// nothing to save and saves the same bytes.
void restore_saved_node_order(GlobalState& state);

}  // namespace amp
