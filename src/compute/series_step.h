#pragma once
// The series step: chains of elements meeting two by two in nets of exactly
// two terminals become one pseudo-component "-".

#include "compute/component_table.h"
#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/records.h"

namespace amp {

// Merges every series chain, searching again from the start after each one.
// `components` matter in the main solve and the resistance measurement
// (other modes pass an empty table). Returns 1 when anything merged, else 0.
int merge_series(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry, int& counter);

// The same on a plain net list; `multimeter_flag` matters in the ammeter pass only.
int merge_series(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter);

}  // namespace amp
