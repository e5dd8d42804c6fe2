#pragma once
// Angles: needles and knobs are measured in degrees, clockwise from the
// canvas's positive x axis with y growing downward (270 points straight up).

namespace amp {

// pi / 180 to 13 significant digits, the factor every needle and knob uses.
inline constexpr double degrees_to_radians = 0.01745329251944;

}  // namespace amp
