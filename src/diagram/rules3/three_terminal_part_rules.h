#pragma once
// The pass that replaces one three-terminal part (a rheostat, a double-throw
// switch or a three-terminal pseudo-component) together with the elements on
// its terminals by a two-terminal pseudo-component, by the part patterns.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// Rewrites every net by the (old, new) pairs, five at a time through
// substitute_in_all_nets: a text equal to an old one becomes its new one, or
// goes when that is "". Gives one mapping when no new text is an old one.
void rewrite_all_nets(NetList& nets, const TextRewrite& pairs);

// The member of a two-member list other than `text`: the first unless it
// equals `text`, then the second.
std::string other_member_of_pair(std::string_view text, const TextList& pair);

// For each part in order of first appearance and each net in order, the
// first pattern that holds fires: one record "拟组件" + counter is appended
// and every net rewritten; the pass then starts again on the rewritten nets.
// 1 when at least one pattern fired, else 0.
// A pattern is tried only at the nodes that hold the text it starts from;
// given `parts`, the first search tries only those parts.
int reduce_three_terminal_part(NetList& nets, PseudoRegistry& registry, int& counter,
                               const PartsToTry& parts = std::nullopt);
// The pass's first firing alone: the rewrite it made of every net, nullopt
// when it found nothing.
std::optional<TextRewrite> fire_first_part_rule(NetList& nets, PseudoRegistry& registry, int& counter,
                                                const PartsToTry& parts);
// The same pass trying every pattern at every node, which it must match.
int reduce_three_terminal_part_reading_every_node(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
