#pragma once
// Resistance of anything that stands as an element in a net list.

#include <cstddef>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/netlist.h"
#include "model/records.h"
#include "model/terminals.h"

namespace amp {

// The element `element_name` denotes; the registry is searched first.
ElementRef resolve_element(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name);

// The resistance (ohms) of what `element` denotes (a half: the rheostat's
// resistance split at its contact position).
inline double resistance_of(const ElementRef& element, const ComponentTable& components,
                            const PseudoRegistry& registry) {
  if (element.record > 0) return registry.at(element.record).resistance;
  if (element.component == 0) return 0.0;
  const ComponentRecord& component = components.components().at(element.component);
  if (element.half.empty()) return component.resistance;
  const double contact = component.word4 / 100.0;  // rheostat: slider position
  if (element.half == kHalfRight) return component.resistance * (1.0 - contact);
  if (element.half == kHalfLeft) return component.resistance * contact;
  return component.resistance;
}

// Sets `resistance` (ohms) for an element name and returns what it denotes:
// the registry position (> 0) of a pseudo-component, minus the component's
// position (< 0) for a component or a half of one, 0 when found nowhere.
int element_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                       std::string_view element_name, double& resistance);

// What the element of each member terminal denotes, in member order.
std::vector<ElementRef> member_elements(const ComponentTable& components, const PseudoRegistry& registry,
                                        const TextList& members);

// Resistance of a group whose members denote `members`: "-" sums, "|"
// combines in parallel (members of 1e-7 Ω or less are skipped by both; a
// parallel group with no member above it gives 0 Ω), "#" uses the bridge
// formula on the five members in order; any other code gives -1.0.
double group_resistance(const std::vector<ElementRef>& members, std::string_view operator_code,
                        const ComponentTable& components, const PseudoRegistry& registry);

}  // namespace amp
