#pragma once
// Nearness on the experiment area: a point lies within d px of another when it
// does so in both axes, bounds included.

#include <cstdlib>

namespace amp {

inline bool within_square(int x, int y, int px, int py, int d) {
  return std::llabs(static_cast<long long>(x) - px) <= d && std::llabs(static_cast<long long>(y) - py) <= d;
}

}  // namespace amp
