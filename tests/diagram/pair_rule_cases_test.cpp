// Worked cases of the pair rules: the sizes each family writes, which rule
// wins where several hold, and how long one call of the pass runs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "diagram/canonical_pair_nets.h"
#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"

namespace amp {
namespace {

// The numbers of all rules that hold for (a, b), in order.
std::vector<int> matching_rules(const NetList& nets, std::string_view a, std::string_view b) {
  // The features belong to the ordered pair, so (a, b) and (b, a) can give different rules. They
  // are computed once and then serve for the whole table.
  const PairFeatures f = compute_pair_features(nets, a, b);
  std::vector<int> numbers;
  // The loop goes on after a match, unlike a search for the rule that fires. Because it keeps the
  // table's order, front() of the result is the lowest matching number as long as the table is
  // sorted by number.
  for (const PairRule& rule : pair_rules())
    if (pair_rule_matches(rule, f)) numbers.push_back(rule.number);
  return numbers;
}

// What one call of the pass leaves behind: its return value and the three objects it works on. The
// defaults agree with each other, one registry record and a counter of 1.
struct Fired {
  int result = 0;
  PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}};
  int counter = 1;
  NetList nets;
};

// Runs the pass once on its own copies, so a caller's net list stays as it was and can be compared
// or used again. The default registry holds only 拟电源1, which makes the first new pseudo-component
// 拟组件2.
Fired run_pass(NetList nets, PseudoRegistry registry = {{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}}) {
  Fired f;
  f.registry = std::move(registry);
  // The counter has to match the records already present, since the next pseudo-component is
  // numbered from it: with 拟电源1 and 拟组件2 registered it starts at 2 and the new record is number 3.
  f.counter = static_cast<int>(f.registry.size());
  f.nets = std::move(nets);
  f.result = reduce_three_terminal_pairs(f.nets, f.registry, f.counter);
  return f;
}

// Width and height units of every rule of a family when every part and
// element is real (1 x 1).
TEST(PairRuleCases, EveryCopyOfAFamilyWritesItsSizeForRealElements) {
  // Keyed by operator code, with width first and height second. One code covers several rules, the
  // copies of its family, and all of them must give the same size here.
  const std::map<std::string_view, std::pair<double, double>> sizes{
      {"μ", {3, 1.125}},    {"ν", {3.5, 2}},      {"π", {3.75, 2.125}}, {"λ", {4, 2.125}},
      {"ο", {3.75, 2.125}}, {"ξ", {3.5, 2}},      {"σ", {3.5, 2}},      {"τ", {3.5, 2}},
      {"ρ", {4, 2.125}},    {"υ", {3.75, 2.125}}, {"м", {2.5, 2.125}},  {"ㄊ", {2.5, 1.25}},
      {"ё", {3.5, 3}},      {"ь", {3.5, 2.125}},  {"ㄑ", {3.5, 1.25}},  {"ω", {2.75, 2.25}},
      {"э", {4.5, 2.125}},  {"ю", {3.5, 2.125}},  {"я", {3.5, 3}},      {"ㄅ", {4.5, 2.125}},
      {"ㄉ", {4.5, 2.125}}, {"ˇ", {4.5, 3}},      {"ˋ", {5.5, 2.125}},  {"ㄓ", {3.5, 3}},
      {"ˊ", {4.5, 2.125}},  {"˙", {4.5, 3}},      {"ㄚ", {4.5, 3}},     {"ㄞ", {5.5, 2.125}},
      {"ㄢ", {5.5, 3}},     {"ㄦ", {4.5, 3}},     {"ㄆ", {5.5, 3}},     {"ㄍ", {3.5, 1.25}},
      {"ㄐ", {2.5, 2.125}}, {"ㄔ", {3.5, 2.125}}, {"ㄗ", {3.5, 2.125}}, {"ㄧ", {4.5, 1.25}},
      {"ㄛ", {2.5, 3}},     {"ㄣ", {3.5, 3}},     {"ㄇ", {4.5, 2.125}}, {"ㄋ", {4.5, 3}},
      {"ㄕ", {4.5, 1.25}},  {"ㄘ", {3.5, 2.125}}, {"ㄨ", {4.5, 2.125}}, {"ㄜ", {4.5, 2.125}},
      {"ㄠ", {5.5, 1.25}},  {"ㄤ", {3.5, 3}},     {"ㄈ", {4.5, 3}},     {"ㄌ", {5.5, 2.125}},
      {"ㄏ", {5.5, 3}},     {"ㄒ", {2.5, 3.125}}, {"ㄖ", {2.75, 2.25}}, {"ㄙ", {3.5, 3.125}},
      {"ㄩ", {2.5, 4}},     {"ㄝ", {3.5, 3.125}}, {"ㄡ", {2.75, 2.25}}, {"ㄥ", {3.5, 4}},
      {"φ", {3.5, 3.125}},  {"ψ", {3.5, 4}},      {"┤", {2.75, 3.125}}, {"┣", {5.75, 3.125}},
      {"┴", {3.5, 2.125}},  {"┹", {3.5, 3}},      {"┰", {5.5, 3}},      {"┽", {5.5, 3}},
  };
  // Counts the rules really compared. Codes missing from the map are skipped silently, so without
  // the total below a mistyped key would just drop its family from the test.
  int checked = 0;
  for (const PairRule& rule : pair_rules()) {
    const auto size = sizes.find(rule.code);
    if (size == sizes.end()) continue;
    const Fired f = run_pass(CanonicalNets(rule).nets());
    // One firing adds one record. Registry numbers start at 1, so at(2) is the new record, and the
    // assertion stops the test before a missing one is read.
    ASSERT_EQ(f.registry.size(), 2u) << rule.number;
    EXPECT_DOUBLE_EQ(f.registry.at(2).width_units, size->second.first) << rule.number << " " << rule.code;
    EXPECT_DOUBLE_EQ(f.registry.at(2).height_units, size->second.second) << rule.number << " " << rule.code;
    ++checked;
  }
  EXPECT_EQ(checked, 276);
}

// Sizes that pick the right operand when one element is a pseudo-component.
TEST(PairRuleCases, APseudoComponentCountsWithItsOwnUnits) {
  // One rule, the part or element in its canonical nets that becomes a pseudo-component, the units
  // given to it, and the units expected of the result.
  struct Case {
    int rule;
    std::string element;  // renamed to 拟组件2
    double width, height, expected_width, expected_height;
  };
  // Compare with the 1 x 1 sizes above. For ν, A grows by 1.5 x 0.5 and the result goes from 3.5 x
  // 2 to 5 x 2.5. For я, the element grows by 2.5 x 1.125 and 3.5 x 3 becomes 6 x 4.125. For ρ,
  // the element grows by 3 in width but the result only from 4 to 5, so the width there is not a
  // plain sum.
  for (const Case& c : {Case{18, std::string(kA), 2.5, 1.5, 5, 2.5},  // ν: A wide and high
                        Case{207, "电阻1", 3.5, 2.125, 6, 4.125},     // я: the cross element
                        Case{58, "电阻1", 4, 1, 5, 2.125}}) {         // ρ: the element on A○
    // Rule numbers start at 1 and the table index at 0, hence the minus one.
    NetList nets = CanonicalNets(pair_rules()[static_cast<std::size_t>(c.rule - 1)]).nets();
    // Renames only the component and keeps the terminal mark, so 电阻1∧ becomes 拟组件2∧ and the
    // connections stay the same. Comparing the whole component name, not a prefix, keeps a name
    // such as 电阻10 from matching 电阻1.
    for (Net& net : nets)
      for (std::string& t : net)
        if (component_of_terminal(t) == c.element) t = "拟组件2" + t.substr(c.element.size());
    // 拟组件2 needs its own record, as its units are read from there. That makes two records before
    // the pass, and the result becomes number 3.
    const Fired f = run_pass(
        nets, {{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}, {"拟组件2", "-", {}, {}, 0.0, c.width, c.height}});
    ASSERT_EQ(f.registry.size(), 3u) << c.rule;
    EXPECT_DOUBLE_EQ(f.registry.at(3).width_units, c.expected_width) << c.rule;
    EXPECT_DOUBLE_EQ(f.registry.at(3).height_units, c.expected_height) << c.rule;
  }
}

// A net list on which at least two rules hold for (变阻器1, 变阻器2): the lowest one, which must win,
// and a higher one that holds as well.
struct PrecedenceCase {
  std::string description;
  NetList nets;
  int fires;
  int also_holds;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside
// PrecedenceCase. A failure then shows the description instead of raw bytes.
void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.description; }

class PairPrecedenceTest : public ::testing::TestWithParam<PrecedenceCase> {};

// Checks the choice through the matching rules alone, without running the pass, and only with A as
// the first part.
TEST_P(PairPrecedenceTest, TheLowestRuleThatHoldsFires) {
  const PrecedenceCase& c = GetParam();
  const std::vector<int> holding = matching_rules(c.nets, kA, kB);
  // front() on an empty vector is undefined, so the test must stop here if no rule holds.
  ASSERT_FALSE(holding.empty());
  EXPECT_EQ(holding.front(), c.fires);
  // Shows that the case is a real conflict. If the higher rule stopped matching, the check on the
  // lowest one could still pass while proving nothing about precedence.
  EXPECT_NE(std::find(holding.begin(), holding.end(), c.also_holds), holding.end()) << c.also_holds;
}

// A = 变阻器1, B = 变阻器2; 电阻 elements link them, 拟电源1 leads out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairPrecedenceTest,
    ::testing::Values(
        PrecedenceCase{"sliders and ● ends joined alone, ○ ends linked: θ before μ",
                       {{"变阻器1◎", "变阻器2◎"},
                        {"变阻器1●", "变阻器2●"},
                        {"变阻器1○", "电阻1∧"},
                        {"电阻1∨", "变阻器2○"}},
                       2,
                       14},
        PrecedenceCase{"○ ends joined alone, sliders and ● ends linked: ν with the sliders' element",
                       {{"变阻器1○", "变阻器2○"},
                        {"变阻器1◎", "电阻1∧"},
                        {"电阻1∨", "变阻器2◎"},
                        {"变阻器1●", "电阻2∧"},
                        {"电阻2∨", "变阻器2●"},
                        {"拟电源1∧", "电阻3∨"}},
                       18,
                       20},
        PrecedenceCase{"○ ends joined alone, A◎ to B● and A● to B◎ linked: the π that starts at B",
                       {{"变阻器1○", "变阻器2○"},
                        {"变阻器1◎", "电阻1∧"},
                        {"电阻1∨", "变阻器2●"},
                        {"变阻器1●", "电阻2∧"},
                        {"电阻2∨", "变阻器2◎"}},
                       19,
                       21},
        PrecedenceCase{"● ends joined alone, sliders and ○ ends linked: ν before σ",
                       {{"变阻器1●", "变阻器2●"},
                        {"变阻器1◎", "电阻1∧"},
                        {"电阻1∨", "变阻器2◎"},
                        {"变阻器1○", "电阻2∧"},
                        {"电阻2∨", "变阻器2○"}},
                       26,
                       50},
        PrecedenceCase{"three links A◎-B◎, A○-B○, A●-B●: σ first",
                       {{"变阻器1◎", "电阻1∧"},
                        {"电阻1∨", "变阻器2◎"},
                        {"变阻器1○", "电阻2∧"},
                        {"电阻2∨", "变阻器2○"},
                        {"变阻器1●", "电阻3∧"},
                        {"电阻3∨", "变阻器2●"}},
                       50,
                       58},
        PrecedenceCase{"all four ends in one node, sliders linked: ё 80 before 81",
                       {{"变阻器1○", "变阻器1●", "变阻器2○", "变阻器2●"},
                        {"变阻器1◎", "电阻1∧"},
                        {"电阻1∨", "变阻器2◎"}},
                       80,
                       81},
        PrecedenceCase{"elements on A○, A●, B○ meeting with B●: д 112 before 115",
                       {{"变阻器1◎", "变阻器2◎"},
                        {"变阻器1○", "电阻1∧"},
                        {"变阻器1●", "电阻2∧"},
                        {"变阻器2○", "电阻3∧"},
                        {"电阻1∨", "电阻2∨", "电阻3∨", "变阻器2●"}},
                       112,
                       115},
        PrecedenceCase{"joint A● B○, one element alone between A○ and B◎: the joint-and-link rule",
                       {{"变阻器1●", "变阻器2○"},
                        {"变阻器1○", "电阻1∧"},
                        {"电阻1∨", "变阻器2◎"},
                        {"变阻器1◎", "电阻2∧"},
                        {"电阻2∨", "变阻器2●", "拟电源1∨"}},
                       33,
                       266},
        PrecedenceCase{"across one element, A◎ and B● joined by one element alone: ь before ┤",
                       {{"变阻器1○", "变阻器2○", "电阻1∧"},
                        {"变阻器1●", "变阻器2◎", "电阻1∨"},
                        {"变阻器1◎", "电阻2∧"},
                        {"电阻2∨", "变阻器2●"}},
                       85,
                       414},
        PrecedenceCase{"across one element with the slider and end sharing a node: ┤ before 〓",
                       {{"变阻器1○", "变阻器2○", "电阻1∧"},
                        {"变阻器1●", "变阻器2◎", "电阻1∨"},
                        {"变阻器1◎", "变阻器2●", "拟电源1∧", "拟电源1∨"}},
                       414,
                       558}));

// Plain joined sliders: the pair whose first part comes first in the nets
// fires, (A, B) by rule 478 or (B, A) by rule 481.
TEST(PairRuleCases, JoinedSlidersFireByTheOrderOfTheParts) {
  const NetList a_first{{"变阻器1●", "变阻器2○", "电阻1∧"},
                        {"变阻器1◎", "变阻器2◎", "电阻1∨"},
                        {"拟电源1∧", "变阻器1○"},
                        {"变阻器2●", "拟电源1∨"}};
  Fired f = run_pass(a_first);
  ASSERT_EQ(f.result, 1);
  EXPECT_EQ(f.registry.at(2).operator_code, "┴");
  EXPECT_EQ(f.registry.at(2).members, (TextList{"变阻器1○", "电阻1∨", "变阻器2●"}));
  EXPECT_EQ(f.registry.at(2).sides, (TextList{"左", "左"}));
  EXPECT_DOUBLE_EQ(f.registry.at(2).width_units, 3.5);
  EXPECT_DOUBLE_EQ(f.registry.at(2).height_units, 2.125);
  // The two nets used up stay in the list as empty ones, so the later nets keep their positions.
  // 变阻器1○ has become the ∧ end and 变阻器2● the ∨ end.
  EXPECT_EQ(f.nets, (NetList{{}, {}, {"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));

  // The same circuit as a_first; only the first two terminals of the first net have changed
  // places, which puts 变阻器2 ahead.
  const NetList b_first{{"变阻器2○", "变阻器1●", "电阻1∧"},
                        {"变阻器1◎", "变阻器2◎", "电阻1∨"},
                        {"拟电源1∧", "变阻器1○"},
                        {"变阻器2●", "拟电源1∨"}};
  // The arguments are swapped because 变阻器2 now plays the first part of the pair.
  EXPECT_EQ(matching_rules(b_first, kB, kA).front(), 481);
  f = run_pass(b_first);
  EXPECT_EQ(f.registry.at(2).members, (TextList{"变阻器2●", "电阻1∨", "变阻器1○"}));
  EXPECT_EQ(f.registry.at(2).sides, (TextList{"右", "右"}));
  // Mirror image of the first result: members in reverse order, sides 右 for 左, and ∧ and ∨
  // exchanged, so that 变阻器1○ is now replaced by the ∨ end.
  EXPECT_EQ(f.nets, (NetList{{}, {}, {"拟电源1∧", "拟组件2∨"}, {"拟组件2∧", "拟电源1∨"}}));
}

// Each firing takes at least one three-terminal part out of the nets, so one
// call fires at most once fewer than there are parts: eight rheostats whose
// ○ ends share one node, whose sliders and ● ends cross, fold one into the
// next seven times.
TEST(PairRuleCases, OneCallFiresAtMostOnceLessThanThereAreParts) {
  // Three nodes hold all 24 terminals: the ○ ends, then 变阻器1◎ with the ● ends of the others, then
  // 变阻器1● with the sliders of the others.
  Net ends, sliders_first, closed_first;
  sliders_first.push_back("变阻器1◎");
  closed_first.push_back("变阻器1●");
  for (int i = 1; i <= 8; ++i) ends.push_back("变阻器" + std::to_string(i) + "○");
  for (int i = 2; i <= 8; ++i) {
    sliders_first.push_back("变阻器" + std::to_string(i) + "●");
    closed_first.push_back("变阻器" + std::to_string(i) + "◎");
  }
  Fired f = run_pass({ends, sliders_first, closed_first});
  // The return value says that something fired, not how often; the seven firings show in the
  // counter, which goes from 1 to 8.
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.counter, 1 + 7);
  // The first six firings each replace two parts by one that again has three terminals, taking
  // eight parts down to two. The seventh, ι, uses up both and leaves none.
  for (int n = 2; n <= 7; ++n) EXPECT_EQ(f.registry.at(static_cast<std::size_t>(n)).operator_code, "〓") << n;
  EXPECT_EQ(f.registry.at(8).operator_code, "ι");
  TextList parts;
  collect_three_terminal_parts(f.nets, parts);
  EXPECT_TRUE(parts.empty());
  // A second call finds nothing.
  const NetList after = f.nets;
  // With no three-terminal part left the pass must return 0 and leave the nets untouched, so a
  // caller that repeats it until 0 comes to an end.
  EXPECT_EQ(reduce_three_terminal_pairs(f.nets, f.registry, f.counter), 0);
  EXPECT_EQ(f.nets, after);
}

}  // namespace
}  // namespace amp
