#pragma once
// The bridge step: five elements joining four nets of three terminals each
// (two outer nodes, two middle nodes and a cross element) become one
// pseudo-component "#".

#include "compute/component_table.h"
#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/records.h"

namespace amp {

// Merges bridges one per iteration until none is left. Members, in order: a
// (outer "∧" node to the first middle node), b (that node to the "∨" node),
// c (cross, by its "∧" terminal), d ("∧" node to the second middle node), e
// (that node to the "∨" node), each by its terminal on the "∧" side.
// `components` matter in the main solve and the resistance measurement (the
// diagram passes an empty list); the
// mode's own element never takes part. Returns 1 when anything merged.
int merge_bridge(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry, int& counter);

// The same on a plain net list.
int merge_bridge(NetList& nets, ReductionMode mode, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter);

}  // namespace amp
