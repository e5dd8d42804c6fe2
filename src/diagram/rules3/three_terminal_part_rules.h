#pragma once
// The fixed patterns of one three-terminal part (a rheostat or double-throw
// switch) with the parts wired alone to its terminals.

#include "compute/netlist.h"

namespace amp {

// Reduces the first matching pattern, again until none matches; 1 when it
// reduced at least once. No pattern is known yet: it always returns 0.
int reduce_three_terminal_part(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
