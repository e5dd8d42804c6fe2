#pragma once
// Ideal meters are recognised by the start of their name: converting a meter
// into a general one drops the leading "理想".

#include <string_view>

#include "model/terminals.h"

namespace amp {

// Ideal ammeters and ideal galvanometers ("理想电流表N", "理想电流计N").
inline bool is_ideal_ammeter_name(std::string_view name) {
  return name.starts_with("理想电流表") || name.starts_with("理想电流计");
}

// Ideal voltmeters ("理想电压表N").
inline bool is_ideal_voltmeter_name(std::string_view name) { return name.starts_with("理想电压表"); }

// A general (non-ideal) meter carries "理想" nowhere in its name.
inline bool is_general_meter_name(std::string_view name) {
  return name.find("理想") == std::string_view::npos;
}

}  // namespace amp
