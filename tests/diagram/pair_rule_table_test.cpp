// Checks of the pair rule table as a whole: numbering, member counts, and
// that every rule is reachable in a net list built from its own condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "diagram/canonical_pair_nets.h"
#include "diagram/diagram_registry.h"
#include "diagram/pair_rule_cross_rows.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"

namespace amp {
namespace {

// The pass tries only pairs whose surroundings meet, so a condition that
// could hold for two parts far apart must not compile: one alternative
// without a joining atom fails the whole rule.
constexpr PairFamily with_condition(std::string_view condition, std::string_view copies = "x=○ y=● 左,右") {
  return {1, "η", condition, "A◎, B◎", "w(A)", "h(A)", "A◎→K∧; B◎→K∨", copies};
}
static_assert(pair_language::family_compiles(with_condition("E(x,y)")));
static_assert(pair_language::family_compiles(with_condition("T(Ax,b'(y)) ≠ ∅")));
static_assert(pair_language::family_compiles(with_condition("a(x) = b'(y)")));
static_assert(!pair_language::family_compiles(with_condition("a(x) ≠ ∅ & b(y) ≠ ∅ & E(x,y)=0")));
static_assert(!pair_language::family_compiles(with_condition("a(x) = a'(y)")));
static_assert(pair_language::family_compiles(with_condition("E(x,y) | F(x,y)", "x=○ y=● 左,右/左,左")));
static_assert(!pair_language::family_compiles(with_condition("E(x,y) | a(x) ≠ ∅", "x=○ y=● 左,右/左,左")));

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

// A term written as the rule tables write it.
std::string written(const PairTerm& t) {
  const auto mark = [](int m) { return std::string(kPairMarks[static_cast<std::size_t>(m)]); };
  const std::string part = t.part == PairPart::A ? "A" : "B";
  const std::string arm = t.part == PairPart::A ? "a" : "b";
  const auto side = [&](const char* name, const char* arm_letter, int index) {
    return index < 3 ? name + mark(index) : std::string(arm_letter) + "'(" + mark(index - 3) + ")";
  };
  switch (t.kind) {
    case TermKind::Terminal:
      return part + mark(t.mark);
    case TermKind::Arm:
      return arm + "(" + mark(t.mark) + ")";
    case TermKind::Far:
      return arm + "'(" + mark(t.mark) + ")";
    case TermKind::Third:
    case TermKind::ThirdFar:
      return std::string(t.kind == TermKind::ThirdFar ? "~" : "") + "T(" + side("A", "a", t.third_a) + "," +
             side("B", "b", t.third_b) + ")";
    default:
      return {};
  }
}

// The atoms of a conjunction as the rule tables write them; two texts said
// to be the ends of one element as "x~y" of their arms or third terminals.
std::set<std::string> written_atoms(const PairConjunction& c) {
  std::set<std::string> atoms;
  const auto mark = [](int m) { return std::string(kPairMarks[static_cast<std::size_t>(m)]); };
  for (std::size_t i = 0; i < c.count; ++i) {
    const PairAtom& a = c.atoms[i];
    switch (a.kind) {
      case AtomKind::Flag:
      case AtomKind::FlagZero:
        atoms.insert(std::string(1, a.flag) + "(" + mark(a.x) + "," + mark(a.y) + ")" +
                     (a.kind == AtomKind::FlagZero ? "=0" : ""));
        break;
      case AtomKind::NotEmpty:
        atoms.insert(written(a.s) + "≠∅");
        break;
      case AtomKind::Equal: {
        PairTerm s = a.s, t = a.t;
        for (PairTerm* x : {&s, &t}) {
          if (x->kind == TermKind::Far) x->kind = TermKind::Arm;
          if (x->kind == TermKind::ThirdFar) x->kind = TermKind::Third;
        }
        std::string ws = written(s), wt = written(t);
        if (wt < ws) std::swap(ws, wt);
        atoms.insert(ws + "~" + wt);
        break;
      }
    }
  }
  return atoms;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  pair_language::for_each_item(text, separator, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

// The table against the rules as an independent description gives them, rule
// by rule: code, sides, members, condition, ends and dropped terminals.
TEST(PairRuleTable, AgreesWithTheRulesAsDescribedRowByRow) {
  ASSERT_EQ(kPairRuleCrossRows.size(), 561u);
  for (const PairRuleCrossRow& row : kPairRuleCrossRows) {
    const PairRule& rule = pair_rules()[static_cast<std::size_t>(row.number - 1)];
    SCOPED_TRACE("rule " + std::to_string(row.number));
    if (!row.code.empty()) {
      EXPECT_EQ(rule.code, row.code);
    }
    std::string sides = std::string(rule.sides[0][0]) + "," + std::string(rule.sides[0][1]);
    if (rule.alternative_count == 2)
      sides += "/" + std::string(rule.sides[1][0]) + "," + std::string(rule.sides[1][1]);
    EXPECT_EQ(sides, row.sides);
    if (!row.members.empty()) {
      std::vector<std::string> members;
      for (std::size_t i = 0; i < rule.member_count; ++i) members.push_back(written(rule.members[i]));
      EXPECT_EQ(members, split(row.members, ", "));
    }
    const std::set<std::string> atoms = written_atoms(rule.alternatives[0]);
    for (const std::string& atom : split(row.condition, " & ")) EXPECT_TRUE(atoms.count(atom)) << atom;
    std::map<std::string, std::string> ends;
    std::set<std::string> dropped;
    for (std::size_t i = 0; i < rule.rewrite_count; ++i) {
      if (rule.rewrite_new[i].kind == TermKind::None)
        dropped.insert(written(rule.rewrite_old[i]));
      else
        ends[rule.rewrite_new[i].mark == 3 ? "∧" : "∨"] = written(rule.rewrite_old[i]);
    }
    if (!row.up.empty()) {
      EXPECT_EQ(ends["∧"], row.up);
    }
    if (!row.down.empty()) {
      EXPECT_EQ(ends["∨"], row.down);
    }
    for (const std::string& term : split(row.deleted, ", ")) EXPECT_TRUE(dropped.count(term)) << term;
  }
}

}  // namespace
}  // namespace amp
