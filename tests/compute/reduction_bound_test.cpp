// Reductions end on every input: each merge takes terminals out of the nets,
// and a loop that stops doing so reaches its bound and gives up.

#include <gtest/gtest.h>

#include <random>

#include "compute/network_reduction.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/reduction_fixture.h"
#include "compute/series_step.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;
using testing::with_roles;

TEST(ReductionBound, CapsRecordsAndPassesByTheTerminals) {
  const NetList nets = net_list({{"电源1∧", "A∧"}, {"A∨", "B∧", "C∧"}, {"B∨", "C∨", "电源1∨"}});
  PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}};
  ReductionBound bound(nets, registry);
  EXPECT_EQ(registry.record_limit, 1u + 2 * 8);
  int passes = 0;
  while (bound.next_pass()) ++passes;
  EXPECT_EQ(passes, 4 * 8 + 2);

  // A step that would append past the limit is stopped where it appends.
  registry.record_limit = registry.size();
  NetList chain = net_list({{"电源1∧", "A∧"}, {"A∨", "B∧"}, {"B∨", "电源1∨"}});
  int counter = 1;
  EXPECT_THROW(
      merge_series(chain, ReductionMode::MainSolve, 0, ComponentTable(with_roles()), registry, counter),
      ReductionBoundReached);
  EXPECT_EQ(registry.size(), 1u);
}

TEST(MergeParallel, ATerminalHeldTwiceIsStillOneElement) {
  // A wire from R's "∨" to itself puts R∨ twice into one net: R alone is no
  // parallel group, however many pairs its texts make.
  const OneBased<ComponentRecord> parts{part("R", "电阻", 0, 10), part("S", "电阻", 0, 40)};
  PseudoRegistry registry;
  int counter = 0;
  NetList alone = net_list({{"电源1∧", "R∧", "X∧"}, {"R∨", "R∨", "电源1∨", "Y∨"}});
  EXPECT_EQ(merge_parallel(alone, ReductionMode::MainSolve, 0, ComponentTable(with_roles(parts)), registry,
                           counter),
            0);
  EXPECT_TRUE(registry.empty());

  // With a second element the group merges once, and the nets shrink.
  NetList pair = net_list({{"电源1∧", "R∧", "S∧"}, {"R∨", "R∨", "S∨", "电源1∨"}});
  EXPECT_EQ(
      merge_parallel(pair, ReductionMode::MainSolve, 0, ComponentTable(with_roles(parts)), registry, counter),
      1);
  EXPECT_EQ(registry.size(), 1u);
  EXPECT_LT(terminal_count(pair), 7u);
}

// Random networks in which some terminals are wired to themselves (a text
// held twice in its net) or sit in two nets: every reduction settles well
// inside its bound, so no merge left the nets as they were.
TEST(ReduceNetwork, SettlesWithinItsBoundOnNetsWithRepeatedTexts) {
  std::mt19937 random(14);
  for (int round = 0; round < 300; ++round) {
    NetList nets = testing::random_circuit(random, 3 + round % 6, 3, round % 5, "R");
    std::uniform_int_distribution<std::size_t> pick_net(1, nets.size());
    for (int k = 0; k < 1 + round % 3; ++k) {
      Net& from = nets.at(pick_net(random));
      std::uniform_int_distribution<std::size_t> pick_text(1, from.size());
      const std::string text = from.at(pick_text(random));
      nets.at(k % 2 == 0 ? pick_net(random) : 1).push_back(text);
    }
    nets.at(1).push_back("电源1∧");
    nets.at(nets.size()).push_back("电源1∨");
    OneBased<ComponentRecord> parts;
    for (int i = 1; i <= 40; ++i) parts.push_back(part("R" + std::to_string(i), "电阻", 0, 10.0 * i));
    const std::size_t terminals = terminal_count(nets);
    PseudoRegistry registry;
    int counter = 0;
    const ReductionOutcome outcome =
        reduce_network(nets, ReductionMode::MainSolve, ComponentTable(with_roles(parts)), registry, counter);
    EXPECT_NE(outcome, ReductionOutcome::GaveUp) << "round " << round;
    EXPECT_LT(registry.size(), terminals) << "round " << round;
  }
}

}  // namespace
}  // namespace amp
