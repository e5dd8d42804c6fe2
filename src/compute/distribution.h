#pragma once
// Back-distribution: from the potentials at the two ends of a reduced element
// down the tree of pseudo-components to every real element.

#include <string_view>

#include "compute/component_table.h"
#include "compute/element_results.h"
#include "model/records.h"

namespace amp {

// Appends one result per real element under `element_name` (a real element
// or a pseudo-component of `registry`), given the potentials of its "∧" end
// (`up`) and "∨" end (`down`). Depth first, in member order. A real element
// of no resistance with a voltage across it gets the infinite current.
void distribute_potentials(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name, double up, double down, int ohmmeter_flag,
                           ElementResults& results);

}  // namespace amp
