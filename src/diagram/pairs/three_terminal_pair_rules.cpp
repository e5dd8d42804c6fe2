#include "diagram/pairs/three_terminal_pair_rules.h"

#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

// Fires the first rule that holds for the first ordered pair that any rule
// holds for; false when none does.
bool fire_first_pair(NetList& nets, PseudoRegistry& registry, int& counter) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  const NodesOfText index(nets);
  for (std::size_t i = 1; i <= parts.size(); ++i)
    for (std::size_t j = 1; j <= parts.size(); ++j) {
      if (i == j) continue;
      const PairFeatures features = compute_pair_features(nets, index, parts.at(i), parts.at(j));
      for (const PairRule& rule : pair_rules())
        if (pair_rule_matches(rule, features)) {
          fire_pair_rule(rule, features, nets, registry, counter);
          return true;
        }
    }
  return false;
}

}  // namespace

int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter) {
  // Every firing takes at least one three-terminal part out of the nets, so
  // the loop ends.
  int result = 0;
  while (fire_first_pair(nets, registry, counter)) result = 1;
  return result;
}

}  // namespace amp
