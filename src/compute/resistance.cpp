#include "compute/resistance.h"

#include <stdexcept>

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
  return combined_resistance(operator_char(operator_code), members.size(), [&](std::size_t i) {
    return resistance_of(members.at(i), components, registry);
  });
}

ResistanceReplay::ResistanceReplay(const PseudoRegistry& registry) {
  operators_.reserve(registry.size());
  first_.reserve(registry.size() + 1);
  for (const PseudoComponentRecord& record : registry) {
    operators_.push_back(operator_char(record.operator_code));
    first_.push_back(sources_.size());
    for (const ElementRef& member : record.member_elements) {
      sources_.push_back(resistance_source(member));
      reach_.take(sources_.back());
    }
  }
  first_.push_back(sources_.size());
}

void ResistanceReplay::replay(PseudoRegistry& registry, const ComponentTable& components) const {
  if (registry.size() != operators_.size()) index_out_of_range(operators_.size(), registry.size());
  reach_.check(components, registry);
  const ComponentRecord* const component_array = components.components().vector().data();
  std::size_t k = 0;  // 0-based record
  for (PseudoComponentRecord& record : registry) {
    const std::size_t first = first_[k];
    const std::size_t count = first_[k + 1] - first;
    record.resistance = combined_resistance(operators_[k], count, [&](std::size_t i) {
      if (i >= count) throw std::out_of_range("member of a record");
      return read_resistance(sources_[first + i], component_array, registry.vector().data());
    });
    ++k;
  }
}

}  // namespace amp
