#pragma once
// Whether a point lies near an arrow, as both boards test it: the arrow is
// sampled at its start, its end and every 7 px or so along its shaft, and a
// sample within 10 px (straight-line distance) of the point hits it.

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "model/records.h"

namespace amp {

// The arrow's start is (origin_x + start_x, origin_y + start_y); reals keep
// positions from files from overflowing.
inline bool arrow_passes_near(const ArrowRecord& arrow, double origin_x, double origin_y, int x, int y) {
  const double sx = origin_x + arrow.start_x, sy = origin_y + arrow.start_y;
  const double dx = arrow.dx, dy = arrow.dy;
  const int length = saturate_to_int(std::trunc(std::sqrt(dx * dx + dy * dy)));
  int n = saturate_to_int(floor_rule(length / 7.0)) - 1;
  if (n < 0) n = 0;
  auto near = [&](double px, double py) {
    const double ex = std::trunc(x - std::trunc(px)), ey = std::trunc(y - std::trunc(py));
    return ex * ex + ey * ey <= 100.0;
  };
  if (near(sx, sy) || near(sx + dx, sy + dy)) return true;
  if (n == 0) return false;
  // Only the samples whose place along the shaft lies within 13 px of the
  // point's can hit (truncating moves a sample and the differences by less
  // than 3 px): an arrow read from a file may be millions of samples long.
  const double shaft = std::sqrt(dx * dx + dy * dy);
  const double along = ((x - sx) * dx + (y - sy) * dy) / shaft;
  const double reach = 13.0;
  const int first = static_cast<int>(std::clamp(std::floor((along - reach) / shaft * n), 1.0, double(n)));
  const int last = static_cast<int>(std::clamp(std::ceil((along + reach) / shaft * n), 1.0, double(n)));
  for (int j = first; j <= last; ++j) {
    if (near(sx + dx * j / n, sy + dy * j / n)) return true;
  }
  return false;
}

}  // namespace amp
