#pragma once
// Steps that take out elements which cannot carry a current from one net to
// another, without making a pseudo-component.

#include "compute/netlist.h"

namespace amp {

// Removes every element whose two terminals lie in one net (modes 1 to 3).
// Returns 1 at once when that element is the mode's own one (the power source
// in mode 1, the multimeter in mode 2): a short; removals made before stay.
// Sets `changed` to 1 when it removes anything, never to 0.
int remove_shorted_elements(NetList& nets, int mode, int& changed);

// Removes lone terminals (modes 1 to 3, sparing the power source in mode 1
// and the multimeter in mode 2), then elements with only one terminal left in
// the nets (every mode but never the mode's own element), then empty nets.
// In mode 4 every element removed is appended to `free_circuits` (when
// given), with its units looked up in `registry`. 1 when anything was removed.
int prune_dead_ends(NetList& nets, int mode, const PseudoRegistry& registry,
                    OneBased<FreeCircuit>* free_circuits = nullptr);

}  // namespace amp
