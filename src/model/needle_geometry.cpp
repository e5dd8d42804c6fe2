/*
 * Carries a needle's deflection over a zero range through to a drawable angle: the clamp turns
 * infinities into stops.
 */
#include "model/needle_geometry.h"

#include <cmath>
#include <limits>

#include "model/numbers.h"

namespace amp {

double needle_quotient(double numerator, double denominator) {
  if (std::fabs(denominator) > kTolerance) return numerator / denominator;
  if (numerator > 0.0) return std::numeric_limits<double>::infinity();
  if (numerator < 0.0) return -std::numeric_limits<double>::infinity();
  return std::numeric_limits<double>::quiet_NaN();
}

double clamp_needle_angle(double angle, double lower, double upper, double rest) {
  // NaN fails both comparisons below and would be returned as the angle.
  if (std::isnan(angle)) return rest;
  if (angle - lower < -kTolerance) return lower;
  if (angle - upper > kTolerance) return upper;
  return angle;
}

}  // namespace amp
