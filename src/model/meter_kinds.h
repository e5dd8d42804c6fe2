#pragma once
// What a meter measures is its kind's; whether it is ideal is the record's
// (`ComponentRecord::ideal`, written in the name as its prefix "理想").

#include "model/numbers.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

enum class MeterRole { None, Ammeter, Voltmeter };

// The compiler asks for a case for every kind.
constexpr MeterRole meter_role(Kind kind) {
  switch (kind) {
    case Kind::TwoRangeAmmeter:
    case Kind::Ammeter:
    case Kind::Galvanometer:
      return MeterRole::Ammeter;
    case Kind::TwoRangeVoltmeter:
    case Kind::Voltmeter:
      return MeterRole::Voltmeter;
    case Kind::PowerSource:
    case Kind::Switch:
    case Kind::Lamp:
    case Kind::Resistor:
    case Kind::Rheostat:
    case Kind::Motor:
    case Kind::ResistanceBox:
    case Kind::Multimeter:
    case Kind::DoubleThrowSwitch:
    case Kind::Bell:
    case Kind::Diode:
    case Kind::BindingPost:
    case Kind::TemperatureLamp:
    case Kind::TestBench:
    case Kind::Flask:
    case Kind::None:
      return MeterRole::None;
  }
  return MeterRole::None;
}

// A meter of this kind and idealness is an ideal ammeter (or galvanometer),
// or an ideal voltmeter.
constexpr bool is_ideal_ammeter(Kind kind, Ideal ideal) {
  return meter_role(kind) == MeterRole::Ammeter && ideal == Ideal::Yes;
}
constexpr bool is_ideal_voltmeter(Kind kind, Ideal ideal) {
  return meter_role(kind) == MeterRole::Voltmeter && ideal == Ideal::Yes;
}

// An ideal ammeter, or a general one of no resistance (1e-7 Ω or less, as
// an old file may hold it): the computation joins its posts as a wire and
// reads it as an ideal one.
inline bool reads_as_ideal_ammeter(const ComponentRecord& part) {
  return is_ideal_ammeter(part.kind, part.ideal) || (meter_role(part.kind) == MeterRole::Ammeter &&
                                                     part.ideal == Ideal::No && approx_zero(part.resistance));
}

}  // namespace amp
