#pragma once
// Needle geometry of the meters and the multimeter on the experiment area:
// the angle a reading asks for, held between the stops, and the line drawn
// from where the needle shows above the scale's edge to its tip.

#include "model/geometry.h"
#include "model/multimeter_dial.h"
#include "model/needle_geometry.h"
#include "model/records.h"
#include "view/meter_kinds.h"

namespace amp {

// A needle as drawn: its angle in radians and its visible line.
struct Needle {
  double radians = 0.0;
  Point start;
  Point tip;
};

// The needle turning about `pivot`: the tip lies `length` pixels away, the
// visible line starts where the needle crosses the row `rise` pixels above
// the pivot (at the pivot's column when the needle lies flat). Coordinates
// saturate into the int range.
Needle needle_line(Point pivot, int length, int rise, double degrees);

// The needle of a meter on the experiment area (word 8 rest angle, reading
// against its range).
Needle meter_needle(const ComponentRecord& meter, const MeterKind& kind);
// The same meter's needle at an angle already settled (word 16, radians).
Needle meter_needle_at(const ComponentRecord& meter, double radians);

// The multimeter's needle on the experiment area (model's multimeter_needle_angle).
Needle multimeter_needle(const ComponentRecord& multimeter);

}  // namespace amp
