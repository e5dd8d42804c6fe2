/*
 * Computes the next frame or value for one turn of a knob or screw, and tests whether a point hits
 * a round part, from the arguments alone.
 */
#include "view/instruments/instrument_steps.h"

#include <algorithm>

#include "model/numbers.h"

namespace amp {

int step_frame(int frame, int count, bool forward) {
  if (frame < 1 || frame > count) return 1;  // a frame read from a file may be out of range
  if (forward) return frame == count ? 1 : frame + 1;
  return frame == 1 ? count : frame - 1;
}

double cycle_step(double value, double low, double high, double step, bool forward) {
  // With low 0, high 9 and step 1, forward takes 8 to 9 and 9 to 0; backward takes 0 to 9.
  if (forward) return approx_ge(value, high) ? low : value + step;
  return approx_gt(value, low) ? value - step : high;
}

double stopping_step(double value, double low, double high, double step, bool forward) {
  return std::clamp(value + (forward ? step : -step), low, high);
}

bool on_disc(int x, int y, int cx, int cy, int r) {
  const double dx = x - cx;
  const double dy = y - cy;
  // Comparing squares needs no root: offsets 3 and 4 with r 5 give 9 + 16 - 25 = 0, which is on
  // the disc.
  return !approx_gt(dx * dx + dy * dy - static_cast<double>(r) * r, 0.0);
}

}  // namespace amp
