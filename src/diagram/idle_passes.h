#pragma once
// Quick tests, on the indexed node list, that tell a pass of the diagram's
// cycle has nothing to do. Each answers false only when the pass would find
// nothing on the same nodes; true means "run it", and the pass then runs on
// the plain list as usual. They let a cycle in which only the series and
// parallel steps change anything skip rebuilding the plain list.

#include "compute/indexed_nets.h"
#include "compute/netlist.h"

namespace amp {

// Some node holds a text of a three-terminal part (a "○", "◎" or "●" mark):
// the three-terminal group, part and pair rules, the arms and arm absorption.
bool may_hold_three_terminal_parts(IndexedNets& nets, const PseudoRegistry& registry);

// Some node holds both ends of one element other than the pseudo source.
bool may_hold_self_loop(IndexedNets& nets, const PseudoRegistry& registry);

// Some node of more than two texts holds two or more whose far end dangles.
bool may_hold_dangling_parts(IndexedNets& nets, const PseudoRegistry& registry);

// The registry holds a "!" or "$" record whose arms may extend.
bool may_extend_arm_records(IndexedNets& nets, const PseudoRegistry& registry);

}  // namespace amp
