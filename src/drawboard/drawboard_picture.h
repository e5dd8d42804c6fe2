#pragma once
// The hand drawing as a picture without its window (an export from the
// command line): the board painted as its window paints it, on a canvas just
// large enough for everything drawn.

#include "platform/canvas_drawing.h"

namespace amp {

struct AppState;
class Canvas;

// The board painted without its grid, which fills any canvas: what is drawn on it.
void paint_drawboard_items(AppState& state, Canvas& canvas);

// The drawing of the board held by `state`, which it keeps by reference and
// needs with the symbol pictures painted.
CanvasDrawing drawboard_drawing(AppState& state);

}  // namespace amp
