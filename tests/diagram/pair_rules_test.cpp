#include "diagram/pairs/pair_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

#include "diagram/canonical_pair_nets.h"
#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/three_terminal_pair_rules.h"
#include "diagram/random_net_list.h"

namespace amp {
namespace {

// The pseudo source and one pseudo-component 2 wide and 1.5 high; the next
// record is "拟组件3".
struct PairFixture {
  PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}, {"拟组件2", "-", {}, {}, 0.0, 2.0, 1.5}};
  int counter = 2;
};

// The number of the first rule that holds for (a, b), 0 for none.
int first_rule(const NetList& nets, std::string_view a, std::string_view b) {
  const PairFeatures f = compute_pair_features(nets, a, b);
  for (const PairRule& rule : pair_rules())
    if (pair_rule_matches(rule, f)) return rule.number;
  return 0;
}

// Random nodes of two to four texts: the marks of some parts, the ends of a
// few lamps that hang as arms or meet in three-text nodes, now and then the
// pseudo source.
NetList random_pair_nets(std::mt19937& random, std::span<const char* const> parts) {
  static const char* const kMarks[] = {"○", "◎", "●"};
  const auto text = [&]() -> std::string {
    switch (random() % 6) {
      case 0:
      case 1:
      case 2:
        return std::string(parts[random() % parts.size()]) + kMarks[random() % 3];
      case 3:
        return "拟电源1" + std::string(random() % 2 ? "∧" : "∨");
      default:
        return "电灯" + std::to_string(random() % 4) + (random() % 2 ? "∧" : "∨");
    }
  };
  return testing::random_net_list(random, 2, 9, 2, 3, text);
}

// Reading only the nodes that hold the texts each test needs gives the
// features that reading every node gives.
TEST(PairFeatures, ReadingTheHoldingNodesMatchesReadingEveryNode) {
  std::mt19937 random(3131);
  static const char* const kParts[] = {"变阻器1", "变阻器2", "双掷开关3"};
  for (int round = 0; round < 3000; ++round) {
    const NetList nets = random_pair_nets(random, kParts);
    const NodesOfText index(nets);
    for (const char* a : kParts)
      for (const char* b : kParts) {
        if (a == b) continue;
        ASSERT_TRUE(compute_pair_features(nets, index, a, b) == compute_pair_features(nets, a, b))
            << "round " << round << ": " << a << ", " << b;
      }
  }
}

// The nodes of a random rule's own condition for 变阻器1 and 变阻器2, those
// of another for 双掷开关3 and 双掷开关4, now and then random nodes of those
// parts, and a few texts moved to other nodes; in random order.
NetList random_rule_nets(std::mt19937& random) {
  static const char* const kParts[] = {"变阻器1", "变阻器2", "双掷开关3", "双掷开关4"};
  const std::span<const PairRule> rules = pair_rules();
  NetList nets = CanonicalNets(rules[random() % rules.size()]).nets();
  for (Net net : CanonicalNets(rules[random() % rules.size()]).nets()) {
    for (std::string& t : net)
      t = replace_all(replace_all(replace_all(t, kA, kParts[2]), kB, kParts[3]), "电阻", "电灯");
    nets.push_back(std::move(net));
  }
  if (random() % 3 == 0)
    for (Net& net : random_pair_nets(random, kParts)) nets.push_back(std::move(net));
  for (int moves = static_cast<int>(random() % 3); moves > 0; --moves) {
    Net& from = nets.at(1 + random() % nets.size());
    const std::size_t at = 1 + random() % from.size();
    const std::string text = from.at(at);
    if (from.size() > 1) from.erase(at);
    nets.at(1 + random() % nets.size()).push_back(text);
  }
  std::shuffle(nets.begin(), nets.end(), random);
  return nets;
}

// Trying only the pairs whose surroundings meet fires what trying every
// ordered pair fires; and told at its first search only the parts whose
// pairs fire when each is told alone, the pass fires the same.
TEST(PairPass, TryingRelatedPairsMatchesTryingEveryPair) {
  std::mt19937 random(3535);
  int fired = 0;
  for (int round = 0; round < 3000; ++round) {
    const NetList nets = random_rule_nets(random);
    TextList parts;
    collect_three_terminal_parts(nets, parts);
    std::vector<std::string> acting;
    for (const std::string& part : parts) {
      NetList alone = nets;
      PairFixture a;
      if (reduce_three_terminal_pairs(alone, a.registry, a.counter, std::vector<std::string>{part}))
        acting.push_back(part);
    }
    std::sort(acting.begin(), acting.end());
    NetList related = nets, told = nets, every = nets;
    PairFixture r, t, e;
    const int acted = reduce_three_terminal_pairs(related, r.registry, r.counter);
    ASSERT_EQ(acted, reduce_three_terminal_pairs_trying_every_pair(every, e.registry, e.counter))
        << "round " << round;
    ASSERT_EQ(acted, reduce_three_terminal_pairs(told, t.registry, t.counter, acting)) << "round " << round;
    ASSERT_EQ(related, every) << "round " << round;
    ASSERT_EQ(told, every) << "round " << round;
    for (const PseudoRegistry* registry : {&r.registry, &t.registry})
      ASSERT_EQ(registry->list(), e.registry.list()) << "round " << round;
    fired += acted;
  }
  EXPECT_GT(fired, 1500);
}

struct WorkedCase {
  std::string description;
  NetList nets;
  int rule;
  std::string code;
  TextList members;
  TextList sides;
  double width_units;
  double height_units;
  NetList after;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.description; }

class PairWorkedTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(PairWorkedTest, FirstPairFiresItsRuleWithRecordAndRewrite) {
  const WorkedCase& c = GetParam();
  PairFixture f;
  NetList nets = c.nets;
  TextList parts;
  EXPECT_EQ(first_rule(nets, "变阻器1", "变阻器2"), c.rule);
  ASSERT_EQ(reduce_three_terminal_pairs(nets, f.registry, f.counter), 1);
  ASSERT_EQ(f.registry.size(), 3u);
  EXPECT_EQ(f.counter, 3);
  const PseudoComponentRecord& k = f.registry.at(3);
  EXPECT_EQ(k.name, "拟组件3");
  EXPECT_EQ(k.operator_code, c.code);
  EXPECT_EQ(k.members, c.members);
  EXPECT_EQ(k.sides, c.sides);
  EXPECT_DOUBLE_EQ(k.resistance, 0.0);
  EXPECT_DOUBLE_EQ(k.width_units, c.width_units);
  EXPECT_DOUBLE_EQ(k.height_units, c.height_units);
  EXPECT_EQ(nets, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    DirectJoins, PairWorkedTest,
    ::testing::Values(
        WorkedCase{"all three joined pairwise: η before θ",
                   {{"变阻器1○", "变阻器2○"},
                    {"变阻器1●", "变阻器2●"},
                    {"变阻器1◎", "拟电源1∧"},
                    {"变阻器2◎", "拟电源1∨"}},
                   1,
                   "η",
                   {"变阻器1◎", "变阻器2◎"},
                   {"左", "右"},
                   3.0,
                   1.25,
                   {{}, {}, {"拟组件3∧", "拟电源1∧"}, {"拟组件3∨", "拟电源1∨"}}},
        WorkedCase{"sliders and ● ends joined alone: θ, the ○ ends lead out",
                   {{"拟电源1∧", "变阻器1○"},
                    {"变阻器1◎", "变阻器2◎"},
                    {"变阻器1●", "变阻器2●"},
                    {"变阻器2○", "拟电源1∨"}},
                   2,
                   "θ",
                   {"变阻器1○", "变阻器2○"},
                   {"左", "右"},
                   2.0,
                   1.125,
                   {{"拟电源1∧", "拟组件3∧"}, {}, {}, {"拟组件3∨", "拟电源1∨"}}},
        WorkedCase{"sliders joined, A● with B○: θ rule 4",
                   {{"拟电源1∧", "变阻器1○"},
                    {"变阻器1◎", "变阻器2◎"},
                    {"变阻器1●", "变阻器2○"},
                    {"变阻器2●", "拟电源1∨"}},
                   4,
                   "θ",
                   {"变阻器1○", "变阻器2●"},
                   {"左", "左"},
                   2.0,
                   1.125,
                   {{"拟电源1∧", "拟组件3∧"}, {}, {}, {"拟组件3∨", "拟电源1∨"}}},
        WorkedCase{"κ by its second alternative stores the second sides",
                   {{"变阻器1●", "变阻器2◎"},
                    {"变阻器1○", "变阻器2●"},
                    {"变阻器1◎", "拟电源1∧"},
                    {"变阻器2○", "拟电源1∨"}},
                   10,
                   "κ",
                   {"变阻器1◎", "变阻器2○"},
                   {"左", "右"},
                   2.75,
                   2.125,
                   {{}, {}, {"拟组件3∧", "拟电源1∧"}, {"拟组件3∨", "拟电源1∨"}}},
        WorkedCase{"all three joins share nodes with more: 〓 keeps A's places, reversed",
                   {{"变阻器1●", "变阻器2○", "拟电源1∧"},
                    {"变阻器1○", "变阻器2◎", "电阻1∧"},
                    {"变阻器1◎", "变阻器2●", "拟电源1∨", "电阻1∨"}},
                   560,
                   "〓",
                   {"变阻器1●", "变阻器2●"},
                   {"右", "左"},
                   1.75,
                   2.375,
                   {{"拟组件3○", "拟电源1∧"}, {"拟组件3●", "电阻1∧"}, {"拟组件3◎", "拟电源1∨", "电阻1∨"}}}));

TEST(PairPass, FewerThanTwoPartsChangeNothing) {
  PairFixture f;
  NetList nets{{"拟电源1∧", "变阻器1○"}, {"变阻器1◎", "电阻1∧"}, {"变阻器1●", "电阻1∨", "拟电源1∨"}};
  const NetList before = nets;
  EXPECT_EQ(reduce_three_terminal_pairs(nets, f.registry, f.counter), 0);
  EXPECT_EQ(nets, before);
  EXPECT_EQ(f.counter, 2);
  EXPECT_EQ(f.registry.size(), 2u);
}

TEST(PairPass, NoMatchingPairChangesNothing) {
  PairFixture f;
  // The two parts meet only through nodes that hold more.
  NetList nets{
      {"拟电源1∧", "变阻器1○", "电阻1∧"}, {"变阻器1●", "变阻器2○", "电阻1∨"}, {"变阻器2●", "拟电源1∨"}};
  const NetList before = nets;
  EXPECT_EQ(reduce_three_terminal_pairs(nets, f.registry, f.counter), 0);
  EXPECT_EQ(nets, before);
  EXPECT_EQ(f.counter, 2);
}

TEST(PairPass, ThePairWhoseFirstPartComesFirstFires) {
  // (A, B) matches rule 4 and (B, A) rule 5; A comes first in the part list.
  PairFixture f;
  NetList nets{
      {"拟电源1∧", "变阻器1○"}, {"变阻器1◎", "变阻器2◎"}, {"变阻器1●", "变阻器2○"}, {"变阻器2●", "拟电源1∨"}};
  EXPECT_EQ(first_rule(nets, "变阻器2", "变阻器1"), 5);
  ASSERT_EQ(reduce_three_terminal_pairs(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.registry.at(3).members, (TextList{"变阻器1○", "变阻器2●"}));
}

TEST(PairPass, AThreeTerminalResultPairsAgainInTheSameCall) {
  // 〓 makes 拟组件3 of 变阻器1 and 变阻器2; with 变阻器3 it then meets the
  // rules again and the call ends with one part left.
  PairFixture f;
  NetList nets{{"变阻器1○", "变阻器2○", "变阻器3○"},
               {"变阻器1◎", "变阻器2●", "变阻器3●"},
               {"变阻器1●", "变阻器2◎", "变阻器3◎"}};
  ASSERT_EQ(reduce_three_terminal_pairs(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.counter, 4);
  EXPECT_EQ(f.registry.at(3).operator_code, "〓");
  EXPECT_EQ(f.registry.at(4).operator_code, "ι");
  EXPECT_DOUBLE_EQ(f.registry.at(4).width_units, 1.75 + 1.0 + 0.5);
  TextList parts;
  for (const Net& net : nets)
    for (const std::string& t : net) parts.push_back(t);
  EXPECT_EQ(parts, (TextList{"拟组件4∧", "拟组件4∨"}));
}

}  // namespace
}  // namespace amp
