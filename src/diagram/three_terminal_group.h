#pragma once
// The reduction pass for three-terminal parts wired in parallel: two parts
// whose sliders share a node and whose ends share nodes pairwise (straight
// or crossed) become one three-terminal group "≡". A group built in this call
// with ends that lead nowhere then becomes "\", "/", "∴" or "∵".

#include "compute/netlist.h"

namespace amp {

// 1 when it built at least one group.
int reduce_three_terminal_group(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
