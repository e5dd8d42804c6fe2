#pragma once
// Resistance of anything that stands as an element in a net list.

#include <string_view>

#include "compute/component_table.h"
#include "compute/netlist.h"
#include "model/records.h"

namespace amp {

// Sets `resistance` (ohms) for an element name and returns what it denotes:
// the registry position (> 0) of a pseudo-component, minus the component's
// position (< 0) for a component or a half of one ("左"/"右": the rheostat's
// resistance split at its contact position), 0 when found nowhere (0 Ω).
// The registry is searched first.
int element_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                       std::string_view element_name, double& resistance);

// Resistance of a new pseudo-component from its member terminals: "-" sums,
// "|" combines in parallel (members of 1e-7 Ω or less are skipped by both;
// a parallel group with no member above it gives 0 Ω), "#" uses the bridge
// formula on the five members in order; any other code gives -1.0.
double equivalent_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                             const TextList& members, std::string_view operator_code);

}  // namespace amp
