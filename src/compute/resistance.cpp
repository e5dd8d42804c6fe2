#include "compute/resistance.h"

#include "compute/bridge_formula.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {

ElementRef resolve_element(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name) {
  if (const std::size_t position = registry_position(registry, element_name); position > 0)
    return {position, 0, {}, false};
  const ComponentTable::ElementMatch match = components.component_of_element(element_name);
  return {0, match.position, match.half, has_pseudo_prefix(element_name)};
}

int element_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                       std::string_view element_name, double& resistance) {
  const ElementRef element = resolve_element(components, registry, element_name);
  resistance = resistance_of(element, components, registry);
  return element.record > 0 ? static_cast<int>(element.record) : -static_cast<int>(element.component);
}

std::vector<ElementRef> member_elements(const ComponentTable& components, const PseudoRegistry& registry,
                                        const TextList& members) {
  std::vector<ElementRef> elements;
  elements.reserve(members.size());
  for (const std::string& member : members)
    elements.push_back(resolve_element(components, registry, component_of_terminal(member)));
  return elements;
}

double group_resistance(const std::vector<ElementRef>& members, std::string_view operator_code,
                        const ComponentTable& components, const PseudoRegistry& registry) {
  if (operator_code != "-" && operator_code != "|" && operator_code != "#") return -1.0;
  const auto r = [&](std::size_t i) { return resistance_of(members.at(i), components, registry); };
  if (operator_code == "#") {
    double ua, ub, uc, ud, ue;
    return bridge_resistance(r(0), r(1), r(2), r(3), r(4), 0.0, ua, ub, uc, ud, ue);
  }
  // Members of 1e-7 Ω or less are left out of series sums and parallel groups.
  double sum = 0.0;
  for (std::size_t i = 0; i < members.size(); ++i)
    if (const double value = r(i); approx_gt(value, 0.0)) sum += operator_code == "-" ? value : 1.0 / value;
  if (operator_code == "-") return sum;
  return sum > 0.0 ? 1.0 / sum : 0.0;  // no member left: a group of shorts, 0 Ω
}

}  // namespace amp
