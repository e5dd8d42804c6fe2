#pragma once
// What a meter measures is its kind's; whether it is ideal is written in its
// name: a meter made ideal takes the prefix "理想" in front of its name, and
// one given a resistance drops it.

#include <string_view>

#include "model/type_keys.h"

namespace amp {

inline constexpr std::string_view kIdealPrefix = "理想";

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

// A meter of this name is ideal.
constexpr bool has_ideal_prefix(std::string_view name) { return name.starts_with(kIdealPrefix); }

// A meter of this kind and name is an ideal ammeter (or galvanometer), or an
// ideal voltmeter.
constexpr bool is_ideal_ammeter(Kind kind, std::string_view name) {
  return meter_role(kind) == MeterRole::Ammeter && has_ideal_prefix(name);
}
constexpr bool is_ideal_voltmeter(Kind kind, std::string_view name) {
  return meter_role(kind) == MeterRole::Voltmeter && has_ideal_prefix(name);
}

// A text that begins with an ideal ammeter's name as the kinds make them
// ("理想电流表2∧", "理想电流计1"): the reduction reads its terminals' texts,
// where no record is at hand.
constexpr bool names_ideal_ammeter(std::string_view text) {
  if (!has_ideal_prefix(text)) return false;
  const std::string_view rest = text.substr(kIdealPrefix.size());
  for (const TypeKeyRow& row : kTypeKeys) {
    if (meter_role(row.kind) != MeterRole::Ammeter) continue;
    std::string_view made = row.name_prefix;
    if (has_ideal_prefix(made)) made.remove_prefix(kIdealPrefix.size());
    if (rest.starts_with(made)) return true;
  }
  return false;
}
static_assert(names_ideal_ammeter("理想电流表2∧") && names_ideal_ammeter("理想电流计1"));
static_assert(!names_ideal_ammeter("电流表1") && !names_ideal_ammeter("理想电压表1"));

// A meter whose name carries the ideal prefix nowhere is a general one.
constexpr bool is_general_meter_name(std::string_view name) {
  return name.find(kIdealPrefix) == std::string_view::npos;
}

}  // namespace amp
