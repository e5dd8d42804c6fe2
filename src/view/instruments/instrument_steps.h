#pragma once
// Small steps shared by the knobs and screws of the instrument windows.

namespace amp {

// The next picture frame of a turning part with `count` frames (1-based),
// wrapping from the last to the first and back.
int step_frame(int frame, int count, bool forward);

// One step of a value that cycles between `low` and `high`: forward it grows
// by `step` until it reaches `high` (within the tolerance) and then wraps to
// `low`; backward it shrinks until `low` and then wraps to `high`.
double cycle_step(double value, double low, double high, double step, bool forward);

// One step of a value that turns between `low` and `high` and stops there:
// forward it grows by `step`, backward it shrinks, never past either end.
double stopping_step(double value, double low, double high, double step, bool forward);

// Whether (x, y) lies on the disc of radius r around (cx, cy), edge included
// within the tolerance.
bool on_disc(int x, int y, int cx, int cy, int r);

}  // namespace amp
