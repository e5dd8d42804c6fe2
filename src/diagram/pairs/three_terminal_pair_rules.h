#pragma once
// The pass that replaces two joined three-terminal parts (rheostats,
// double-throw switches or three-terminal pseudo-components) and the
// elements that join them by one pseudo-component, by the pair rules.

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// For each ordered pair of three-terminal parts, in order of first
// appearance ((1,2), (1,3) ... (2,1) ...), the rules are tried in order; the
// first that holds appends its record "拟组件" + counter and rewrites the
// nets, and the pass starts again on the rewritten nets. 1 when at least one
// rule fired, else 0.
// Only pairs whose surroundings share a text are tried: no rule holds for
// any other. Given `parts`, the first search tries only pairs that hold one
// of them.
int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter,
                                const PartsToTry& parts = std::nullopt);
// The pass's first firing alone: the rewrite it made of every net, nullopt
// when it found nothing.
std::optional<TextRewrite> fire_first_pair_rule(NetList& nets, PseudoRegistry& registry, int& counter,
                                                const PartsToTry& parts);
// The same pass trying every ordered pair, which it must match.
int reduce_three_terminal_pairs_trying_every_pair(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
