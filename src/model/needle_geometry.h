#pragma once
// The needle constants shared by everything that draws a needle or the scale
// it points at: the meters and the multimeter on the experiment area, their
// enlarged windows, the pictures painted for them and the rest angles new
// components start with. A scale mark and the needle that points at it come
// from the same numbers. Angles are in degrees, clockwise from east.

#include "model/records.h"

namespace amp {

// Needle meters: the rest angle of a zeroed meter, the sweep from zero to full
// scale and how far beyond zero and full scale the stops lie.
inline constexpr double kMeterZeroedRest = 230.8;
inline constexpr double kMeterSweep = 77.7;
inline constexpr double kMeterStopMargin = 7.0;

// Multimeter: full-scale deflection, the absolute stops and the rest angle of
// a new multimeter before its zero error.
inline constexpr double kMultimeterFullScale = 90.0;
inline constexpr double kMultimeterLowerStop = 219.0;
inline constexpr double kMultimeterUpperStop = 321.0;
inline constexpr double kMultimeterRest = 225.0;
// The ohm-adjust knob's angle (word 10) at which joined probes put the
// needle on 0 ohms: the full-scale deflection.
inline constexpr double kOhmKnobAdjusted = kMultimeterFullScale;

// The multimeter's selector: position n points at 270 + 18 (n - 1) degrees
// (position 1 straight up).
inline constexpr double kSelectorFirstAngle = 270.0;
inline constexpr double kSelectorStep = 18.0;
// The meters' zero screws turn this far per picture frame.
inline constexpr double kScrewStep = 18.0;

// numerator / denominator for a needle's deflection. A denominator within the
// tolerance of 0 (a range of 0) is never divided by: a positive numerator gives
// +infinity, a negative one -infinity, 0 gives NaN.
double needle_quotient(double numerator, double denominator);

// The angle in degrees held between the stops (tolerance 1e-7): +infinity
// ends at the upper stop, -infinity at the lower one, NaN gives `rest`.
double clamp_needle_angle(double angle, double lower, double upper, double rest);

// Where a needle turns, how long it is and how far above the pivot it comes
// into view (the scale's lower edge).
struct NeedleMount {
  Point pivot;
  int length = 0;
  int rise = 0;
};

// The row where the needle comes into view: the lower edge of the dial window.
constexpr int scale_edge(const NeedleMount& mount) { return mount.pivot.y - mount.rise; }

// On the experiment area, relative to the component's top-left.
inline constexpr NeedleMount kAreaMeterNeedle{{73, 95}, 76, 27};
inline constexpr NeedleMount kAreaMultimeterNeedle{{69, 85}, 65, 12};
// In the enlarged windows, on their canvases (the meter face is 441 x 232,
// its pivot below the face).
inline constexpr NeedleMount kMeterWindowNeedle{{222, 273}, 223, 41};
inline constexpr NeedleMount kMultimeterWindowNeedle{{209, 256}, 200, 38};

}  // namespace amp
