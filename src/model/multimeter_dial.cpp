/*
 * Works out where the needle stands from the record's selector, measured values and rest angle,
 * then reads a value back from that angle. The reading never takes the measured value directly, so
 * an unzeroed rest or ohm knob shifts it as it shifts the needle. The record is only read.
 */
#include "model/multimeter_dial.h"

#include <algorithm>
#include <limits>

#include "model/numbers.h"

namespace amp {

SelectorPosition multimeter_selector(int selector) {
  if (selector < 1 || selector > static_cast<int>(kMultimeterSelector.size())) {
    return {MultimeterKind::None, 0.0};
  }
  return kMultimeterSelector[static_cast<std::size_t>(selector - 1)];
}

double multimeter_deflection(const ComponentRecord& multimeter) {
  const SelectorPosition position = multimeter_selector(multimeter.word4);
  switch (position.kind) {
    case MultimeterKind::Resistance: {
      const double r = multimeter.multimeter_reading;
      // The marker is a finite number: on the 200000 range the quotient would turn the needle
      // about 0.0002 degrees, enough to miss the infinity mark's tolerance.
      if (approx_eq(r, kInfiniteValue)) return 0.0;
      // With the knob at 90 and a centre of 20, 0 ohms gives 90 degrees and 20 ohms gives 45.
      return needle_quotient(multimeter.resistance * position.value, r + position.value);
    }
    case MultimeterKind::Voltage:
      return needle_quotient(kMultimeterFullScale * multimeter.voltage, position.value);
    case MultimeterKind::Current:
      return needle_quotient(kMultimeterFullScale * multimeter.current, position.value);
    case MultimeterKind::None:
      break;
  }
  return 0.0;
}

double multimeter_needle_angle(const ComponentRecord& multimeter) {
  const double rest = multimeter.word8;
  return clamp_needle_angle(rest + multimeter_deflection(multimeter), kMultimeterLowerStop,
                            kMultimeterUpperStop, rest);
}

DialReading multimeter_dial_reading(const ComponentRecord& multimeter) {
  const SelectorPosition position = multimeter_selector(multimeter.word4);
  DialReading reading{.kind = position.kind};
  if (position.kind == MultimeterKind::None) return reading;
  // The scales run from their zero at the zeroed rest to full scale one
  // full-scale deflection further; the resistance scale's infinity lies at
  // that zero, its 0 ohms at full scale, its centre halfway.
  const double share = (multimeter_needle_angle(multimeter) - kMultimeterRest) / kMultimeterFullScale;
  if (approx_lt(share, 0.0)) {
    reading.place = DialPlace::PastLeft;
  } else if (approx_gt(share, 1.0)) {
    reading.place = DialPlace::PastRight;
  } else if (position.kind != MultimeterKind::Resistance) {
    reading.value = std::clamp(share, 0.0, 1.0) * position.value;
  } else if (approx_zero(share)) {
    reading.value = std::numeric_limits<double>::infinity();
  } else {
    // Undoes the deflection of an adjusted knob: a share of 0.25 on the 20 range reads 20 * (4 -
    // 1) = 60 ohms. The branch above keeps zero out of the division, and the max stops a share
    // just over 1 from reading negative.
    const double ohms = position.value * std::max(1.0 / share - 1.0, 0.0);
    if (approx_gt(ohms, highest_figure(position)))
      reading.place = DialPlace::PastFigures;
    else
      reading.value = ohms;
  }
  return reading;
}

bool multimeter_rest_zeroed(const ComponentRecord& multimeter) {
  return approx_eq(multimeter.word8, kMultimeterRest);
}

bool multimeter_ohms_zeroed(const ComponentRecord& multimeter) {
  return approx_eq(multimeter.resistance, kOhmKnobAdjusted);
}

}  // namespace amp
