#pragma once
// The unit a reading task's range is typed and shown in: the one the meter's
// dial reads. The check itself keeps its range in amperes or volts.

#include <string_view>

#include "model/global_state.h"
#include "model/multimeter_dial.h"

namespace amp {

struct ReadingUnit {
  std::string_view symbol;
  double per_base;  // how many of the unit make an ampere or a volt
};

// The unit of the meter named `part`: volts for voltmeters, amperes for
// ammeters, milli- or microamperes for a galvanometer by its range, the
// multimeter's dial's unit for what `dial` measures (ohms, volts,
// milliamperes); amperes for a part that is no meter.
const ReadingUnit& reading_unit(const GlobalState& state, std::string_view part, MultimeterKind dial);

// A value in amperes or volts as it reads in `unit`, and back.
constexpr double in_unit(double base, const ReadingUnit& unit) { return base * unit.per_base; }
constexpr double from_unit(double shown, const ReadingUnit& unit) { return shown / unit.per_base; }

}  // namespace amp
