#include "compute/resistance.h"

#include "compute/bridge_formula.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {

namespace {

// The 1-based registry position of the first record named `name`, 0 when none.
int registry_position(const PseudoRegistry& registry, std::string_view name) {
  for (std::size_t i = 1; i <= registry.size(); ++i)
    if (registry.at(i).name == name) return static_cast<int>(i);
  return 0;
}

// Whether `element` is `name` followed by `half`.
bool is_half(std::string_view element, std::string_view name, std::string_view half) {
  return element.size() == name.size() + half.size() && element.starts_with(name) && element.ends_with(half);
}

}  // namespace

int element_resistance(const OneBased<ComponentRecord>& components, const PseudoRegistry& registry,
                       std::string_view element_name, double& resistance) {
  resistance = 0.0;
  if (const int position = registry_position(registry, element_name); position > 0) {
    resistance = registry.at(static_cast<std::size_t>(position)).resistance;
    return position;
  }
  for (std::size_t i = 1; i <= components.size(); ++i) {
    const ComponentRecord& component = components.at(i);
    const double contact = component.word4 / 100.0;  // rheostat: slider position
    bool found = true;
    if (is_half(element_name, component.name, kHalfRight))
      resistance = component.resistance * (1.0 - contact);
    else if (is_half(element_name, component.name, kHalfLeft))
      resistance = component.resistance * contact;
    else if (element_name == component.name)
      resistance = component.resistance;
    else
      found = false;
    if (found) return -static_cast<int>(i);
  }
  return 0;
}

double equivalent_resistance(const OneBased<ComponentRecord>& components, const PseudoRegistry& registry,
                             const TextList& members, std::string_view operator_code) {
  if (operator_code != "-" && operator_code != "|" && operator_code != "#") return -1.0;
  OneBased<double> r;
  for (const std::string& member : members) {
    double value = 0.0;
    element_resistance(components, registry, component_of_terminal(member), value);
    r.push_back(value);
  }
  if (operator_code == "#") {
    double ua, ub, uc, ud, ue;
    return bridge_resistance(r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), 0.0, ua, ub, uc, ud, ue);
  }
  // Members of 1e-7 Ω or less are left out of series sums and parallel groups.
  double sum = 0.0;
  for (double value : r)
    if (approx_gt(value, 0.0)) sum += operator_code == "-" ? value : 1.0 / value;
  if (operator_code == "-") return sum;
  return sum > 0.0 ? 1.0 / sum : 0.0;  // no member left: a group of shorts, 0 Ω
}

}  // namespace amp
