#pragma once
// The needle meters and the multimeter as the experiment area shows them.

namespace amp {

struct AppState;
class Canvas;

// Draws the needle meter at the 1-based `index` of experiment_components
// (body, zero screw, red needle) and returns its needle angle in radians.
double draw_meter(AppState& state, Canvas& canvas, int index);

// Draws the multimeter at multimeter_index (body, selector knob, zero screw,
// needle, both probe leads and probes) and returns its needle angle in radians.
double draw_multimeter(AppState& state, Canvas& canvas);

}  // namespace amp
