#pragma once
// The pair rules: their tables, one per group of families, and the one
// matcher and the one action every rule goes through.

#include <span>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rule_language.h"

namespace amp {

// The families of each group, as written (pair_rules_*.cpp).
std::span<const PairFamily> direct_join_families();
std::span<const PairFamily> link_families();
std::span<const PairFamily> shared_node_families();
std::span<const PairFamily> slider_join_families();
std::span<const PairFamily> slider_on_end_families();
std::span<const PairFamily> end_to_end_families();
std::span<const PairFamily> ring_families();
std::span<const PairFamily> meeting_node_families();

// Every rule, compiled from its family and copy, in order of evaluation.
std::span<const PairRule> pair_rules();

// The text a term stands for on the pair ("" for a missing arm or third
// terminal); `k` is the new pseudo-component's name, used by K∧ ... K●.
std::string pair_term_text(const PairTerm& term, const PairFeatures& features, std::string_view k = {});

// True when the rule's condition holds for the pair.
bool pair_rule_matches(const PairRule& rule, const PairFeatures& features);

// Appends the rule's record ("拟组件" + the incremented counter) and rewrites
// every net: the rule must hold for the pair. Returns the rewrite.
TextRewrite fire_pair_rule(const PairRule& rule, const PairFeatures& features, NetList& nets,
                           PseudoRegistry& registry, int& counter);

}  // namespace amp
