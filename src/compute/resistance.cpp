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
  const char op = operator_code.size() == 1 ? operator_code.front() : '\0';
  if (op != '-' && op != '|' && op != '#') return -1.0;
  const auto r = [&](const ElementRef& member) { return resistance_of(member, components, registry); };
  if (op == '#') {
    double ua, ub, uc, ud, ue;
    return bridge_resistance(r(members.at(0)), r(members.at(1)), r(members.at(2)), r(members.at(3)),
                             r(members.at(4)), 0.0, ua, ub, uc, ud, ue);
  }
  // Members of 1e-7 Ω or less are left out of series sums and parallel groups.
  double sum = 0.0;
  for (const ElementRef& member : members)
    if (const double value = r(member); approx_gt(value, 0.0)) sum += op == '-' ? value : 1.0 / value;
  if (op == '-') return sum;
  return sum > 0.0 ? 1.0 / sum : 0.0;  // no member left: a group of shorts, 0 Ω
}

}  // namespace amp
