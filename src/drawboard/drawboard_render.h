#pragma once
// Drawing the hand-drawing board on a canvas: the grid, recomputed from the
// canvas size at every redraw, then the symbols with their labels and
// terminal stubs, the wires, the junction dots, the annotations, the arrows
// and, on top, the arrow being drawn and the item being dragged.

#include <cstddef>
#include <optional>

#include "view/labels.h"

namespace amp {

class Canvas;
struct AnnotationRecord;
struct AppState;
struct GlobalState;
struct Point;

// Recomputes the grid's even column and row counts and its origin, centring
// the grid in a canvas of the given size inside the margin.
void compute_drawboard_grid(GlobalState& state, int width, int height);

// Paints the symbols' pictures once, before anything draws the board.
void ensure_drawboard_symbols(AppState& state);

// Paints the whole board on the canvas (the window's off-screen canvas) and
// leaves the grid geometry of this redraw in the state.
void paint_drawboard(AppState& state, Canvas& canvas);

// Symbol `index` (1-based) of the drawing with its square's top-left at canvas pixel (x, y).
void draw_drawboard_symbols(const AppState& state, Canvas& canvas, std::size_t index, int x, int y);
// Whether a symbol of this orientation code has its label written (a cell's is not).
bool code_shows_label(int code);
// The label of symbol `index` for a square at (x, y).
void draw_drawboard_labels(const GlobalState& state, Canvas& canvas, std::size_t index, int x, int y);
// The box that name covers on `canvas` (whose font stays); nothing while no
// name is written beside the symbol.
std::optional<LabelBox> drawboard_label_box(const GlobalState& state, Canvas& canvas, std::size_t index,
                                            int x, int y);
// The 2-px stubs that join symbol `index`'s picture to the grid lines at its terminals.
void draw_symbol_strokes(const GlobalState& state, Canvas& canvas, std::size_t index, int x, int y);
// One wire segment between grid points a and b in the current pen.
void draw_drawboard_wires(const GlobalState& state, Canvas& canvas, Point a, Point b);
// One annotation: at its own place, or at canvas pixel (x, y) while it is dragged.
void draw_drawboard_annotations(const GlobalState& state, Canvas& canvas, const AnnotationRecord& annotation,
                                int dragged, int x, int y);

}  // namespace amp
