#pragma once
// The left and right press on the board's canvas "前绘画板", the two searches
// that turn a canvas pixel into a symbol or a grid point, and ending the work
// in progress before a command.

#include <cstddef>
#include <optional>

#include "model/records.h"
#include "platform/app_context.h"

namespace amp {

// The first symbol (1-based, `skip` left out; 0 none) whose square holds the pixel.
int hit_test_symbol(const AppState& state, int x, int y, int skip);
// The grid point within 15 px of the pixel; nothing outside that reach.
std::optional<Point> snap_to_grid(const AppState& state, int x, int y);

// The canvas pixel of a grid point.
Point grid_point_pixel(const AppState& state, Point grid);
// The top-left pixel of symbol i's square (two cells each way) on the canvas.
Point symbol_pixel(const AppState& state, std::size_t i);

// What the delete tool does to symbol i: it goes, with its terminals, and the board is drawn again.
void delete_drawing_symbol(AppContext& context, std::size_t i);

// What the delete tool does to wire w: it goes, and its number from the junction nodes.
void erase_drawing_wire(AppState& state, std::size_t w);

// Removes symbol i with its terminals from the junction nodes.
void erase_symbol(AppState& state, std::size_t i);

// Left press at canvas pixel (x, y): placing, wire, delete, brush,
// annotation, arrow or select, by drawing_tool.
void handle_drawboard_press(AppContext& context, int x, int y);
// Right press: ends a wire being drawn, or returns to the select tool.
void handle_drawboard_right_press(AppContext& context);
// The canvas lost the focus to another control: a wire being drawn ends, as
// on a right press.
void handle_drawboard_focus_lost(AppContext& context);

// Ends a wire being drawn and commits an annotation being typed, so that a
// command (save, new, open, diagram, close, any menu or tool-bar button)
// finds the drawing complete.
void finish_drawboard_edits(AppContext& context);

}  // namespace amp
