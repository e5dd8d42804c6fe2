#pragma once
// Reduction passes for a three-terminal part whose terminals carry elements
// that lead nowhere (dangling arms): "$" an arm on the slider or common pole,
// "!" an arm on one end, "^" arms on both ends, "~" arms on the slider and
// one end. A later arm turns a "!" or "$" into a "^" or "~" in place.

#include <optional>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// For each part in order of first appearance the first rule that holds
// fires, and the pass starts again. 1 when it appended at least one record.
int reduce_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter);
// The same, its first search trying only `parts`.
int reduce_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter, const PartsToTry& parts);
// The pass's first firing alone: the rewrite it made of every net, nullopt
// when it found nothing. It reads only the nodes holding the part's
// terminals and the far ends of their arms.
std::optional<TextRewrite> fire_first_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter,
                                                    const PartsToTry& parts);

// 1 when it changed at least one "!" or "$" record; appends nothing.
int extend_dangling_arm_records(NetList& nets, PseudoRegistry& registry, int& counter);

// The largest of a, b and the present ones of c, d, e under the 1e-7
// tolerance: of values within it of each other the earliest wins. An absent
// value counts as 0.0.
double max_of_five_reals(double a, double b, double c = 0.0, int c_present = 0, double d = 0.0,
                         int d_present = 0, double e = 0.0, int e_present = 0);

}  // namespace amp
