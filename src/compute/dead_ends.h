#pragma once
// Steps that take out elements which cannot carry a current from one net to
// another, without making a pseudo-component.

#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"

namespace amp {

// Removes every element whose two terminals lie in one net (every mode but
// the diagram). Returns 1 at once when that element is the mode's own one (the
// power source in the main solve, the multimeter in the resistance
// measurement): a short; removals made before stay.
// Sets `changed` to 1 when it removes anything, never to 0.
// In line: asked before every pass, and nearly always no net may hold a
// shorted element; the rules are looked up only when one may.
int remove_listed_shorts(IndexedNets& nets, NetId first, int& changed);
inline int remove_shorted_elements(IndexedNets& nets, int& changed) {
  const NetId first = nets.next_maybe_shorted(kNone);
  return first == kNone ? 0 : remove_listed_shorts(nets, first, changed);
}
// The same on a plain net list of the texts of `components`.
int remove_shorted_elements(NetList& nets, ReductionMode mode, const ComponentTable& components,
                            int& changed);

// Removes lone terminals (every mode but the diagram, sparing the power source
// in the main solve and the multimeter in the resistance measurement), then
// elements with only one terminal left in the nets (every mode but never the
// mode's own element), then empty nets. In the diagram every element removed
// is appended to `free_circuits` (when
// given), with its units looked up in `registry`. 1 when anything was removed.
int prune_dead_ends(IndexedNets& nets, const PseudoRegistry& registry,
                    OneBased<FreeCircuit>* free_circuits = nullptr);
// The same on a plain net list of the texts of `components`.
int prune_dead_ends(NetList& nets, ReductionMode mode, const ComponentTable& components,
                    const PseudoRegistry& registry, OneBased<FreeCircuit>* free_circuits = nullptr);

}  // namespace amp
