/*
 * Checks the two steps that take elements without a useful current out of a net list: those with
 * both ends in one net, and those left hanging by one end. Each test builds nets from terminal
 * texts, runs a step that edits them in place, and compares what is left. The return values mean
 * different things: the shorted-element step returns 1 when the mode's own element is shorted and
 * reports removals through `changed`, while the dead-end step returns 1 when it altered the nets.
 */
#include "compute/dead_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;
using testing::with_roles;

TEST(RemoveShortedElements, RemovesElementsWithBothEndsInOneNet) {
  for (ReductionMode mode : {ReductionMode::MainSolve, ReductionMode::Resistance, ReductionMode::Ammeters}) {
    // R1 and R2 both go in one call, yet `changed` ends at 1: it is a flag, not a count. The
    // emptied first net keeps its place, so net numbers do not shift.
    NetList nets = net_list({{"R1∧", "R1∨"}, {"A∧", "R2∧", "B∨", "R2∨"}});
    int changed = 0;
    EXPECT_EQ(remove_shorted_elements(nets, mode, ComponentTable(with_roles()), changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(nets, net_list({{}, {"A∧", "B∨"}})) << "mode " << static_cast<int>(mode);
  }
  // The diagram still has to show a shorted element, so this mode leaves the net as it is.
  NetList diagram = net_list({{"R1∧", "R1∨"}});
  int changed = 0;
  EXPECT_EQ(remove_shorted_elements(diagram, ReductionMode::Diagram, ComponentTable(with_roles()), changed),
            0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(diagram.at(1).size(), 2u);
}

TEST(RemoveShortedElements, ShortOfTheModesOwnElementIsReported) {
  NetList nets = net_list({{"R1∧", "R1∨"}, {"电源1∧", "R2∧", "电源1∨", "R2∨"}});
  int changed = 0;
  EXPECT_EQ(remove_shorted_elements(nets, ReductionMode::MainSolve, ComponentTable(with_roles()), changed),
            1);
  // R2 is shorted too but stays, because the net with the source's short is left whole.
  EXPECT_EQ(nets, net_list({{}, {"电源1∧", "R2∧", "电源1∨", "R2∨"}}));  // earlier removals stay
  NetList probes = net_list({{"多用表1∨", "多用表1∧"}});
  EXPECT_EQ(remove_shorted_elements(probes, ReductionMode::Resistance, ComponentTable(with_roles()), changed),
            1);
  // The ammeter pass has neither the source nor the multimeter as its own element, so both are
  // removed without a report.
  NetList in_mode3 = net_list({{"多用表1∨", "多用表1∧", "电源1∧", "电源1∨"}});
  EXPECT_EQ(remove_shorted_elements(in_mode3, ReductionMode::Ammeters, ComponentTable(with_roles()), changed),
            0);
  EXPECT_TRUE(in_mode3.at(1).empty());
}

TEST(PruneDeadEnds, LoneTerminalsSpareTheSolvedElement) {
  PseudoRegistry registry;
  // L1∨ stands alone, so L1∧ leaves the third net as well, and the net that L1∨ emptied is
  // dropped.
  NetList nets = net_list({{"电源1∧"}, {"L1∨"}, {"L1∧", "R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::MainSolve, ComponentTable(with_roles()), registry), 1);
  EXPECT_EQ(nets, net_list({{"电源1∧"}, {"R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}}));

  // Removing A leaves 多用表1∨ alone too, and it is spared like the other probe.
  NetList probes = net_list({{"多用表1∧"}, {"A∧"}, {"A∨", "多用表1∨"}});
  EXPECT_EQ(prune_dead_ends(probes, ReductionMode::Resistance, ComponentTable(with_roles()), registry), 1);
  EXPECT_EQ(probes, net_list({{"多用表1∧"}, {"多用表1∨"}}));
}

// Which lone terminals the dead-end step spares: the own element's in the
// main solve, a multimeter's in the resistance measurement, whatever the
// names of the parts say.
TEST(PruneDeadEnds, SparesLoneTerminalsByTheirPartsKindAndRole) {
  // The names mislead on purpose: 表X is a multimeter, while 电源12 and 多用表7 are resistors.
  const OneBased<ComponentRecord> parts =
      with_roles({part("表X", "多用表"), part("电源12", "电阻"), part("多用表7", "电阻")});
  struct Case {
    const char* lone;
    ReductionMode mode;
    bool kept;
  };
  for (const Case& c :
       {Case{"电源1∧", ReductionMode::MainSolve, true}, Case{"电源12∧", ReductionMode::MainSolve, false},
        Case{"多用表1∧", ReductionMode::Resistance, true}, Case{"表X∧", ReductionMode::Resistance, true},
        Case{"多用表7∧", ReductionMode::Resistance, false}}) {
    const std::string other = other_terminal(c.lone);
    // S∨ stands in no net, so the chain behind the lone terminal is itself a dead end; hence only
    // the lone text is checked below.
    NetList nets = net_list({{c.lone}, {other, "R∧"}, {"R∨", "S∧"}});
    PseudoRegistry registry;
    prune_dead_ends(nets, c.mode, ComponentTable(parts), registry);
    const bool kept = std::any_of(nets.begin(), nets.end(),
                                  [&](const Net& net) { return list_contains_text(net, c.lone) == 1; });
    EXPECT_EQ(kept, c.kept) << c.lone;
  }
}

TEST(PruneDeadEnds, HalfConnectedElementsAfterALoneTerminalGoes) {
  // L1 goes for its lone terminal; D, half-connected in a later net, goes too.
  PseudoRegistry registry;
  // D∧ shares its net with three other terminals, so only the absence of D∨ gives it away.
  NetList nets = net_list({{"电源1∧"}, {"L1∨"}, {"L1∧", "R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨", "D∧"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::MainSolve, ComponentTable(with_roles()), registry), 1);
  EXPECT_EQ(nets, net_list({{"电源1∧"}, {"R1∧", "R2∧"}, {"R1∨", "R2∨", "电源1∨"}}));
}

TEST(PruneDeadEnds, DiagramRecordsFreeCircuitsOnlyForHalfConnectedElements) {
  PseudoRegistry registry;
  registry.push_back({"拟电源1", "*", {}, {}, 0.0, 2.0, 1.0});
  registry.push_back({"拟组件2", "-", {}, {}, 0.0, 2.0, 1.0});
  OneBased<FreeCircuit> free;
  NetList nets = net_list({{"拟电源1∧", "L1∧", "拟组件2∧"}, {"拟电源1∨"}, {"变阻器1○", "L2∨"}});
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::Diagram, ComponentTable(with_roles()), registry, &free), 1);
  ASSERT_EQ(free.size(), 3u);
  EXPECT_EQ(free.at(1), (FreeCircuit{"L1∧", 1.0, 1.0}));
  // A pseudo-component's entry carries the last two numbers of its registry record, here 2 and 1;
  // the plain elements get 1 and 1.
  EXPECT_EQ(free.at(2), (FreeCircuit{"拟组件2∧", 2.0, 1.0}));
  EXPECT_EQ(free.at(3), (FreeCircuit{"L2∨", 1.0, 1.0}));
  EXPECT_EQ(nets, net_list({{"拟电源1∧"}, {"拟电源1∨"}, {"变阻器1○"}}));
  // Every net now holds a single terminal, yet nothing more goes.
  EXPECT_EQ(prune_dead_ends(nets, ReductionMode::Diagram, ComponentTable(with_roles()), registry, &free), 0);

  OneBased<FreeCircuit> unused;
  // A∨ is nowhere, so A goes, but outside the diagram the list passed in stays empty.
  NetList solve = net_list({{"A∧", "B∧", "C∧"}, {"B∨", "C∨"}});
  EXPECT_EQ(prune_dead_ends(solve, ReductionMode::MainSolve, ComponentTable(with_roles()), registry, &unused),
            1);
  EXPECT_TRUE(unused.empty());
  EXPECT_EQ(solve, net_list({{"B∧", "C∧"}, {"B∨", "C∨"}}));
}

}  // namespace
}  // namespace amp
