// Checks of the pair rule table as a whole: numbering, member counts, and
// that every rule is reachable in a net list built from its own condition.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "diagram/canonical_pair_nets.h"
#include "diagram/diagram_registry.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"

namespace amp {
namespace {

TEST(PairRuleTable, HoldsRules1To561InOrder) {
  const auto rules = pair_rules();
  ASSERT_EQ(rules.size(), 561u);
  for (std::size_t i = 0; i < rules.size(); ++i) EXPECT_EQ(rules[i].number, static_cast<int>(i + 1));
}

TEST(PairRuleTable, EveryCodeIsAPairCodeWithItsMemberCount) {
  std::map<std::string_view, int> rules_per_code;
  for (const PairRule& rule : pair_rules()) {
    const OperatorCode* code = find_operator_code(rule.code);
    ASSERT_NE(code, nullptr) << rule.number;
    EXPECT_EQ(code->producer, "reduce_three_terminal_pairs") << rule.number;
    EXPECT_EQ(rule.member_count, code->members) << "rule " << rule.number << " " << rule.code;
    ++rules_per_code[rule.code];
  }
  EXPECT_EQ(rules_per_code.size(), 140u);
}

// Every rule fires, as the first rule of the first pair, on the net list
// built from its own condition; its record has its code and every member.
TEST(PairRuleTable, EveryRuleIsReachedFromItsOwnCondition) {
  for (const PairRule& rule : pair_rules()) {
    NetList nets = CanonicalNets(rule).nets();
    const PairFeatures f = compute_pair_features(nets, kA, kB);
    int first = 0;
    for (const PairRule& r : pair_rules())
      if (pair_rule_matches(r, f)) {
        first = r.number;
        break;
      }
    EXPECT_EQ(first, rule.number) << rule.code << " " << describe(nets);
    PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}};
    int counter = 1;
    ASSERT_EQ(reduce_three_terminal_pairs(nets, registry, counter), 1) << rule.number;
    const PseudoComponentRecord& k = registry.at(2);
    EXPECT_EQ(k.operator_code, rule.code);
    EXPECT_EQ(k.members.size(), rule.member_count) << rule.number;
    EXPECT_EQ(k.sides.size(), 2u);
  }
}

}  // namespace
}  // namespace amp
