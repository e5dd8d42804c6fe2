#pragma once
// The needle meters and the multimeter as the experiment area shows them.

#include <array>
#include <vector>

#include "model/records.h"

namespace amp {

struct AppState;
class Canvas;

// Draws the needle meter at the 1-based `index` of experiment_components
// (body, zero screw, red needle at its settled angle, word 16).
void draw_meter(const AppState& state, Canvas& canvas, int index);

// Draws the multimeter at multimeter_index (body, selector knob, zero screw,
// needle, both probe leads and probes).
void draw_multimeter(const AppState& state, Canvas& canvas);
// The multimeter without its leads and probes: body, knob, zero screw, needle.
void draw_multimeter_body(const AppState& state, Canvas& canvas);
// Both leads as draw_multimeter draws them, in one `colour`.
void draw_probe_leads(const AppState& state, Canvas& canvas, int colour);

// One probe of the multimeter (1 the red, 2 the black) with its lead: the
// lead's points from its socket on the body to the probe's handle, and the
// probe's tip, which lies straight down the probe from the handle.
struct ProbeLead {
  std::vector<Point> points;
  Point tip;
};
ProbeLead probe_lead(const AppState& state, int probe);

// The way a dual-range meter's own current runs between its "−" post and
// its high-range post, board points from the one to the other: up from
// each post into the case and across above the low-range post, which
// it leaves alone.
std::array<Point, 4> high_range_way(const ComponentRecord& meter);

}  // namespace amp
