#pragma once
// The needle meters and the multimeter as the experiment area shows them.

namespace amp {

struct AppState;
class Canvas;

// Draws the needle meter at the 1-based `index` of experiment_components
// (body, zero screw, red needle at its settled angle, word 16).
void draw_meter(const AppState& state, Canvas& canvas, int index);

// Draws the multimeter at multimeter_index (body, selector knob, zero screw,
// needle, both probe leads and probes).
void draw_multimeter(const AppState& state, Canvas& canvas);

}  // namespace amp
