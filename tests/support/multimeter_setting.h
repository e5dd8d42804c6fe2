#pragma once
// A multimeter set as a dial test wants it: the selector's position, the
// needle's rest and the ohm-adjust knob (words 4, 8 and 10), and one measured
// value in every word a range reads (the resistance, the voltage, the current).

#include "model/records.h"

namespace amp::test_support {

inline void set_multimeter(ComponentRecord& meter, int selector, double rest, double knob, double measured) {
  meter.word4 = selector;
  meter.word8 = rest;
  meter.resistance = knob;
  meter.multimeter_reading = measured;
  meter.voltage = measured;
  meter.current = measured;
}

}  // namespace amp::test_support
