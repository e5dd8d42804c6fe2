/*
 * Turns a meter's or multimeter's record into the line to draw. An angle is worked out in degrees,
 * the mount is moved to the component's corner, and needle_line_radians computes both end points,
 * so every needle here shares one geometry.
 */
#include "view/needles.h"

#include <cmath>
#include <limits>

#include "model/geometry.h"
#include "model/numbers.h"

namespace amp {
namespace {

Needle needle_line_radians(Point pivot, int length, int rise, double radians) {
  Needle needle;
  needle.radians = radians;
  needle.tip = {saturate_to_int(std::cos(needle.radians) * length + pivot.x),
                saturate_to_int(std::sin(needle.radians) * length + pivot.y)};
  const double slope = std::tan(needle.radians);
  const double start_x = std::fabs(slope) > kTolerance ? pivot.x - rise / slope : pivot.x;
  needle.start = {saturate_to_int(start_x), pivot.y - rise};
  return needle;
}

// The needle of a mount placed with its reference corner at `origin`.
Needle mounted_needle(const NeedleMount& mount, Point origin, double degrees) {
  return needle_line({origin.x + mount.pivot.x, origin.y + mount.pivot.y}, mount.length, mount.rise, degrees);
}

}  // namespace
Needle needle_line(Point pivot, int length, int rise, double degrees) {
  return needle_line_radians(pivot, length, rise, degrees * degrees_to_radians);
}

Needle meter_needle(const ComponentRecord& meter, const MeterKind& kind) {
  const double reading = meter_reading(meter, kind);
  const double range = meter_range(meter, kind);
  const double fraction =
      kind.centre_zero ? 0.5 + needle_quotient(0.5 * reading, range) : needle_quotient(reading, range);
  const double rest = meter.word8;
  // With a rest angle of 230.8 the stops lie at 223.8 and 315.5 degrees.
  const double angle = clamp_needle_angle(rest + kMeterSweep * fraction, rest - kMeterStopMargin,
                                          rest + kMeterSweep + kMeterStopMargin, rest);
  return mounted_needle(kAreaMeterNeedle, {meter.x, meter.y}, angle);
}

// The angle is drawn as given, without the stops that meter_needle applies.
Needle meter_needle_at(const ComponentRecord& meter, double radians) {
  const NeedleMount& mount = kAreaMeterNeedle;
  return needle_line_radians({meter.x + mount.pivot.x, meter.y + mount.pivot.y}, mount.length, mount.rise,
                             radians);
}

Needle multimeter_needle(const ComponentRecord& multimeter) {
  return mounted_needle(kAreaMultimeterNeedle, {multimeter.x, multimeter.y},
                        multimeter_needle_angle(multimeter));
}

}  // namespace amp
