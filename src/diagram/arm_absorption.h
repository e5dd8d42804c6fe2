#pragma once
// The reduction pass that folds into a three-terminal part the two-terminal
// elements lying across two of its terminals (one per pair of terminals).
// The result is a three-terminal pseudo-component in the part's place.

#include "compute/netlist.h"

namespace amp {

// 1 when it appended at least one record.
int absorb_arm_into_three_terminal_part(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
