#pragma once
// The experiment area as a picture of what is drawn on it, at 100 %: what
// the print and the command line's export both take, with no window needed.

#include "platform/canvas_drawing.h"

namespace amp {

struct AppState;

// The experiment area cut to what is drawn, with one margin all round; the
// drawing keeps `state` by reference.
CanvasDrawing drawn_experiment_area(const AppState& state);

}  // namespace amp
