#pragma once
// The parallel step: all mergeable elements joining the same two nets become
// one pseudo-component "|".

#include "compute/component_table.h"
#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/records.h"

namespace amp {

// Merges every parallel group (two or more elements between two nets of more
// than two terminals each), earliest net pair first. Arguments as for
// merge_series. Returns 1 when anything merged, else 0.
int merge_parallel(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                   int& counter);

// The same on a plain net list.
int merge_parallel(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                   PseudoRegistry& registry, int& counter);

}  // namespace amp
