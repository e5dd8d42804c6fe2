#pragma once
// The reduction pass for three-terminal parts wired in parallel: two parts
// whose sliders share a node and whose ends share nodes pairwise (straight
// or crossed) become one three-terminal group "≡". A group built in this call
// with ends that lead nowhere then becomes "\", "/", "∴" or "∵".

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// 1 when it built at least one group. Only parts whose sliders share a
// node are paired, through an index of the nodes; given `parts`, its first
// search pairs only pairs that hold one of them.
int reduce_three_terminal_group(NetList& nets, PseudoRegistry& registry, int& counter,
                                const PartsToTry& parts = std::nullopt);
// Whether the pass would build a group at its first search, given the same
// `parts`; changes nothing.
bool finds_three_terminal_group(const NetList& nets, PseudoRegistry& registry, const PartsToTry& parts);
// The same pass pairing every two parts over every node, which it must match.
int reduce_three_terminal_group_reading_every_pair(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
