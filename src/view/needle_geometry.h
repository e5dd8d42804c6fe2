#pragma once
// The needle constants shared by everything that draws a needle or the scale
// it points at: the meters and the multimeter on the experiment area, their
// enlarged windows and the faces painted for those windows. A scale mark and
// the needle that points at it come from the same numbers.

#include "model/records.h"

namespace amp {

// Needle meters: the rest angle of a zeroed meter, the sweep from zero to full
// scale and how far beyond zero and full scale the stops lie (degrees).
inline constexpr double kMeterZeroedRest = 230.8;
inline constexpr double kMeterSweep = 77.7;
inline constexpr double kMeterStopMargin = 7.0;

// Multimeter: full-scale deflection, the absolute stops and the rest angle of
// a new multimeter before its zero error (degrees).
inline constexpr double kMultimeterFullScale = 90.0;
inline constexpr double kMultimeterLowerStop = 219.0;
inline constexpr double kMultimeterUpperStop = 321.0;
inline constexpr double kMultimeterRest = 225.0;

// Where a needle turns, how long it is and how far above the pivot it comes
// into view (the scale's lower edge).
struct NeedleMount {
  Point pivot;
  int length = 0;
  int rise = 0;
};

// On the experiment area, relative to the component's top-left.
inline constexpr NeedleMount kAreaMeterNeedle{{73, 95}, 76, 27};
inline constexpr NeedleMount kAreaMultimeterNeedle{{69, 85}, 65, 12};
// In the enlarged windows, on their canvases.
inline constexpr NeedleMount kMeterWindowNeedle{{222, 273}, 223, 41};
inline constexpr NeedleMount kMultimeterWindowNeedle{{209, 256}, 200, 38};

}  // namespace amp
