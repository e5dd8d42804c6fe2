#pragma once
// Free circuits: parts that hang on the diagram's circuit by one end only.
// They are listed below the diagram, last found first, and a numbered marker
// is drawn where each hangs; a pseudo-component's terminal is traced down
// through the registry to the real terminal it stands for.

#include <string>
#include <string_view>

#include "compute/netlist.h"

namespace amp {

// Appends copies of the entries of `in` to `out`, last first.
void reverse_list(const OneBased<FreeCircuit>& in, OneBased<FreeCircuit>& out);

// Appends to `markers` one entry per free circuit: a copy of the first node
// of `prepared` that holds its resolved terminal, or an empty node.
void resolve_free_circuits(const OneBased<FreeCircuit>& free_list, const NetList& prepared,
                           const PseudoRegistry& registry, NetList& markers);

// The real terminal that `terminal` stands for, or "" when it cannot be traced.
std::string resolve_pseudo_terminal(std::string_view terminal, const PseudoRegistry& registry);

}  // namespace amp
