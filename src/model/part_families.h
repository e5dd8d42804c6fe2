#pragma once
// What a part is to a pupil's task, whatever its make: a temperature lamp
// glows as a lamp does, a single-range ammeter is read as a meter. Tasks
// name parts by family, and the checks read a family's words.

#include <array>

#include "model/meter_kinds.h"
#include "model/type_keys.h"

namespace amp {

enum class PartFamily {
  Other,   // no task asks after it by itself
  Lamp,    // glows, is dark or burns out (word 4)
  Switch,  // open or closed (word 4); a double-throw switch closed on either side
  Motor,   // turns one way or the other (words 4 and 5)
  Bell,    // rings (word 4)
  Meter,   // read off a needle: a needle meter against its range, the multimeter on its chosen range
};

struct PartFamilyRow {
  Kind kind;
  PartFamily family;
};

inline constexpr std::array<PartFamilyRow, kKindCount> kPartFamilies{{
    {Kind::PowerSource, PartFamily::Other},
    {Kind::Switch, PartFamily::Switch},
    {Kind::Lamp, PartFamily::Lamp},
    {Kind::Resistor, PartFamily::Other},
    {Kind::Rheostat, PartFamily::Other},
    {Kind::Motor, PartFamily::Motor},
    {Kind::TwoRangeAmmeter, PartFamily::Meter},
    {Kind::Ammeter, PartFamily::Meter},
    {Kind::TwoRangeVoltmeter, PartFamily::Meter},
    {Kind::Voltmeter, PartFamily::Meter},
    {Kind::Galvanometer, PartFamily::Meter},
    {Kind::ResistanceBox, PartFamily::Other},
    {Kind::Multimeter, PartFamily::Meter},
    {Kind::DoubleThrowSwitch, PartFamily::Switch},
    {Kind::Bell, PartFamily::Bell},
    {Kind::Diode, PartFamily::Other},
    {Kind::BindingPost, PartFamily::Other},
    {Kind::TemperatureLamp, PartFamily::Lamp},
    {Kind::TestBench, PartFamily::Other},
    {Kind::Flask, PartFamily::Other},
}};
static_assert(rows_in_kind_order(kPartFamilies));

// The meters are the kinds that measure, as meter_kinds.h tells them, and the multimeter.
constexpr bool meters_are_the_measuring_kinds() {
  for (const PartFamilyRow& row : kPartFamilies)
    if ((row.family == PartFamily::Meter) !=
        (meter_role(row.kind) != MeterRole::None || row.kind == Kind::Multimeter))
      return false;
  return true;
}
static_assert(meters_are_the_measuring_kinds());

// The family of `kind`; Other for Kind::None.
constexpr PartFamily part_family(Kind kind) {
  return kind == Kind::None ? PartFamily::Other : kPartFamilies[kind_index(kind)].family;
}

}  // namespace amp
