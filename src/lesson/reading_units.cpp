#include "lesson/reading_units.h"

#include <array>

#include "lesson/lesson_checks.h"
#include "model/meter_kinds.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// The first row of the meter's kind whose smallest range the meter's range
// (word 12, in amperes; voltmeters have one row) reaches.
struct UnitRow {
  Kind kind;
  double smallest_range;
  ReadingUnit unit;
};

constexpr ReadingUnit kAmperes{"A", 1.0};

constexpr std::array<UnitRow, 6> kUnitRows{{
    {Kind::Ammeter, 0.0, kAmperes},
    {Kind::TwoRangeAmmeter, 0.0, kAmperes},
    {Kind::Voltmeter, 0.0, {"V", 1.0}},
    {Kind::TwoRangeVoltmeter, 0.0, {"V", 1.0}},
    {Kind::Galvanometer, 1e-3, {"mA", 1e3}},
    {Kind::Galvanometer, 0.0, {"μA", 1e6}},
}};
static_assert(rows_name_kinds_that(kUnitRows, [](Kind kind) { return meter_role(kind) != MeterRole::None; }));

// The multimeter's units, as its dial's scales are marked, by what its range measures.
struct DialUnit {
  MultimeterKind dial;
  ReadingUnit unit;
};
constexpr std::array<DialUnit, 3> kDialUnits{{
    {MultimeterKind::Resistance, {"Ω", 1.0}},
    {MultimeterKind::Voltage, {"V", 1.0}},
    {MultimeterKind::Current, {"mA", 1e3}},
}};

}  // namespace

const ReadingUnit& reading_unit(const GlobalState& state, std::string_view part, MultimeterKind dial) {
  if (const ComponentRecord* meter = find_part(state, part)) {
    const Kind kind = meter->kind;
    if (kind == Kind::Multimeter)
      for (const DialUnit& row : kDialUnits)
        if (row.dial == dial) return row.unit;
    for (const UnitRow& row : kUnitRows)
      if (row.kind == kind && !(meter->word12 < row.smallest_range)) return row.unit;
  }
  return kAmperes;
}

}  // namespace amp
