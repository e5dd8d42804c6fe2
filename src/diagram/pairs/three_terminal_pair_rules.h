#pragma once
// The rules for two joined three-terminal parts and their neighbours.

#include "compute/netlist.h"

namespace amp {

// Reduces the first matching pair rule, again until none matches; 1 when it
// reduced at least once. No rule is known yet: it always returns 0.
int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
