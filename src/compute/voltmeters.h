#pragma once
// Ideal voltmeters, the multimeter on a voltage range and the diode read the
// potentials of the nodes they touch.

#include "compute/element_results.h"
#include "model/records.h"

namespace amp {

// Replaces `potential_nets` by a copy of `main_nets` in which every plain
// element that no result names has its two terminals joined: it carries no
// current, so both its ends are at one potential.
void collect_terminal_potentials(const ElementResults& results, const OneBased<ComponentRecord>& components,
                                 const NetList& main_nets, NetList& potential_nets);

// What update_voltmeters reads. MeterReadings: the voltage (word 26) and
// in-circuit flag of every ideal voltmeter, the multimeter on a voltage range
// and the diode whose two node potentials are known. DiodeTest: the same for
// the diode only, which is switched on (word 4 := 1) when its voltage is
// forward.
enum class VoltmeterPass { MeterReadings, DiodeTest };

// Returns 1 when the diode test switched the diode on, otherwise 0.
int update_voltmeters(const NetList& potential_nets, OneBased<ComponentRecord>& components,
                      const ElementResults& results, VoltmeterPass pass);

}  // namespace amp
