#include "compute/dead_ends.h"

#include <gtest/gtest.h>

#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;

TEST(RemoveShortedElements, RemovesElementsWithBothEndsInOneNet) {
  for (ReductionMode mode : {ReductionMode::MainSolve, ReductionMode::Resistance, ReductionMode::Ammeters}) {
    NetList nets = net_list({{"R1∧", "R1∨"}, {"A∧", "R2∧", "B∨", "R2∨"}});
    int changed = 0;
    EXPECT_EQ(remove_shorted_elements(nets, mode, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(nets, net_list({{}, {"A∧", "B∨"}})) << "mode " << static_cast<int>(mode);
  }
  NetList diagram = net_list({{"R1∧", "R1∨"}});
  int changed = 0;
  EXPECT_EQ(remove_shorted_elements(diagram, ReductionMode::Diagram, changed), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(diagram.at(1).size(), 2u);
}

TEST(RemoveShortedElements, ShortOfTheModesOwnElementIsReported) {
  NetList nets = net_list({{"R1∧", "R1∨"}, {"电源1∧", "R2∧", "电源1∨", "R2∨"}});
  int changed = 0;
  EXPECT_EQ(remove_shorted_elements(nets, ReductionMode::MainSolve, changed), 1);
  EXPECT_EQ(nets, net_list({{}, {"电源1∧", "R2∧", "电源1∨", "R2∨"}}));  // earlier removals stay
  NetList probes = net_list({{"多用表1∨", "多用表1∧"}});
  EXPECT_EQ(remove_shorted_elements(probes, ReductionMode::Resistance, changed), 1);
  NetList in_mode3 = net_list({{"多用表1∨", "多用表1∧", "电源1∧", "电源1∨"}});
  EXPECT_EQ(remove_shorted_elements(in_mode3, ReductionMode::Ammeters, changed), 0);
  EXPECT_TRUE(in_mode3.at(1).empty());
}

TEST(PruneDeadEnds, LoneTerminalsSpareTheSolvedElement) {
  PseudoRegistry registry;
  NetList nets = net_list({{"电源1∧"}, {"L1∨"}, {"L1∧", "R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::MainSolve, registry), 1);
  EXPECT_EQ(nets, net_list({{"电源1∧"}, {"R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}}));

  NetList probes = net_list({{"多用表1∧"}, {"A∧"}, {"A∨", "多用表1∨"}});
  EXPECT_EQ(prune_dead_ends(probes, ReductionMode::Resistance, registry), 1);
  EXPECT_EQ(probes, net_list({{"多用表1∧"}, {"多用表1∨"}}));
}

TEST(PruneDeadEnds, HalfConnectedElementsAfterALoneTerminalGoes) {
  // L1 goes for its lone terminal; D, half-connected in a later net, goes too.
  PseudoRegistry registry;
  NetList nets = net_list({{"电源1∧"}, {"L1∨"}, {"L1∧", "R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨", "D∧"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::MainSolve, registry), 1);
  EXPECT_EQ(nets, net_list({{"电源1∧"}, {"R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}}));
}

TEST(PruneDeadEnds, DiagramRecordsFreeCircuitsOnlyForHalfConnectedElements) {
  PseudoRegistry registry;
  registry.push_back({"拟电源1", "*", {}, {}, 0.0, 2.0, 1.0});
  registry.push_back({"拟组件2", "-", {}, {}, 0.0, 2.0, 1.0});
  OneBased<FreeCircuit> free;
  NetList nets = net_list({{"拟电源1∧", "L1∧", "拟组件2∧"}, {"拟电源1∨"}, {"变阻器1○", "L2∨"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::Diagram, registry, &free), 1);
  ASSERT_EQ(free.size(), 3u);
  EXPECT_EQ(free.at(1), (FreeCircuit{"L1∧", 1.0, 1.0}));
  EXPECT_EQ(free.at(2), (FreeCircuit{"拟组件2∧", 2.0, 1.0}));
  EXPECT_EQ(free.at(3), (FreeCircuit{"L2∨", 1.0, 1.0}));
  EXPECT_EQ(nets, net_list({{"拟电源1∧"}, {"拟电源1∨"}, {"变阻器1○"}}));
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::Diagram, registry, &free), 0);

  OneBased<FreeCircuit> unused;
  NetList solve = net_list({{"A∧", "B∧", "C∧"}, {"B∨", "C∨"}});
  EXPECT_EQ(prune_dead_ends(solve, ReductionMode::MainSolve, registry, &unused), 1);
  EXPECT_TRUE(unused.empty());
  EXPECT_EQ(solve, net_list({{"B∧", "C∧"}, {"B∨", "C∨"}}));
}

}  // namespace
}  // namespace amp
