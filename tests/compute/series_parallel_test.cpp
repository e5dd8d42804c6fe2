/*
 * Checks how net lists shrink when elements in series or in parallel are merged. A net is a list
 * of terminal names joined together; a merge takes the members' terminals out of the nets, puts in
 * those of a new pseudo-component and appends a record of the members to the registry. The nets,
 * the registry and the counter that numbers new names are all changed in place, so the tests
 * inspect them after the call as well as its result. Hand-written nets pin down member order,
 * units and what must not merge, and the random circuits at the end put whole reductions through
 * the same bookkeeping.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "compute/network_reduction.h"
#include "compute/parallel_step.h"
#include "compute/reduction_fixture.h"
#include "compute/series_step.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;
using testing::texts;
using testing::with_roles;

// State for one sequence of merge steps. The component table is built anew from parts at each
// call, so parts must be filled before the step that needs them, while registry and counter carry
// over from call to call. A test that puts records into the registry itself also sets counter, or
// the next name would repeat one already there.
struct Reduction {
  PseudoRegistry registry;
  int counter = 0;
  OneBased<ComponentRecord> parts;
  int series(NetList& nets, ReductionMode mode, int flag = 0) {
    return merge_series(nets, mode, flag, ComponentTable(with_roles(parts)), registry, counter);
  }
  int parallel(NetList& nets, ReductionMode mode, int flag = 0) {
    return merge_parallel(nets, mode, flag, ComponentTable(with_roles(parts)), registry, counter);
  }
};

TEST(MergeSeries, WholeChainInOneRecordInEitherOrder) {
  Reduction r;
  r.parts = {part("A", "电阻", 0, 10), part("B", "电阻", 0, 20), part("C", "电阻", 0, 0)};
  // The three inner joints hold two terminals each, so A, B and C form one chain: 10 + 20 + 0 = 30
  // Ω, the 0 Ω member included. The two nets between members vanish and the outer two stay with
  // the source's terminals.
  NetList nets = net_list({{"电源1∧", "A∧"}, {"A∨", "B∧"}, {"B∨", "C∧"}, {"C∨", "电源1∨"}});
  EXPECT_EQ(r.series(nets, ReductionMode::MainSolve), 1);
  ASSERT_EQ(r.registry.size(), 1u);
  EXPECT_EQ(r.registry.at(1).name, "拟组件1");
  EXPECT_EQ(r.registry.at(1).operator_code, "-");
  EXPECT_EQ(r.registry.at(1).members, texts({"A∧", "B∧", "C∧"}));
  EXPECT_DOUBLE_EQ(r.registry.at(1).resistance, 30.0);
  EXPECT_EQ(nets, net_list({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
  // The two nets left each hold a terminal of the source, which may not merge in this mode, so a
  // second call finds nothing.
  EXPECT_EQ(r.series(nets, ReductionMode::MainSolve), 0);

  Reduction reversed;
  // The order of the nets changes neither the members' order nor which end becomes "∧"; the
  // remaining nets keep their own order.
  NetList backwards = net_list({{"C∨", "电源1∨"}, {"B∨", "C∧"}, {"A∨", "B∧"}, {"电源1∧", "A∧"}});
  EXPECT_EQ(reversed.series(backwards, ReductionMode::MainSolve), 1);
  EXPECT_EQ(reversed.registry.at(1).members, texts({"A∧", "B∧", "C∧"}));
  EXPECT_EQ(backwards, net_list({{"拟组件1∨", "电源1∨"}, {"电源1∧", "拟组件1∧"}}));
}

TEST(MergeSeries, ElementEnteredByItsDownTerminalAndRing) {
  Reduction r;
  // Each member is written with the terminal by which the chain enters it: in at X∨, out at X∧, in
  // at A∧, out at A∨, in at B∨, out at B∧, in at Y∧. The net of three terminals stops the chain at
  // both ends.
  NetList nets = net_list({{"X∧", "A∧"}, {"A∨", "B∨"}, {"B∧", "Y∧"}, {"X∨", "Y∨", "Z∧"}});
  EXPECT_EQ(r.series(nets, ReductionMode::MainSolve), 1);
  EXPECT_EQ(r.registry.at(1).members, texts({"X∨", "A∧", "B∨", "Y∧"}));

  Reduction ring;
  // A closed ring has no outer end, so the walk comes back to B and lists it a second time, and no
  // net remains.
  NetList loop = net_list({{"A∨", "B∧"}, {"B∨", "A∧"}});
  EXPECT_EQ(ring.series(loop, ReductionMode::MainSolve), 1);
  EXPECT_EQ(ring.registry.at(1).members, texts({"B∧", "A∧", "B∧"}));
  EXPECT_TRUE(loop.empty());
}

TEST(MergeSeries, MayMergeRulesOfTheModes) {
  Reduction r;
  NetList nets = net_list({{"电源1∨", "A∧"}, {"A∨", "电源1∧"}, {"R1∧", "R1∨"}});
  EXPECT_EQ(r.series(nets, ReductionMode::MainSolve), 0);  // never through the source; a loop is no seed

  Reduction ammeters;
  ammeters.parts = {part("理想电流表1", "流表单")};
  NetList mixed =
      net_list({{"理想电流表1∨", "电阻1∧"}, {"理想电流表1∧", "X∧", "Y∧"}, {"电阻1∨", "X∨", "Y∨"}});
  EXPECT_EQ(ammeters.series(mixed, ReductionMode::Ammeters), 0);
  NetList two =
      net_list({{"理想电流表1∨", "多用表1∧"}, {"理想电流表1∧", "X∧", "Y∧"}, {"多用表1∨", "X∨", "Y∨"}});
  // The flag decides whether the multimeter counts as an ammeter here. The call with 0 merges
  // nothing, so the same nets can serve again with 1.
  EXPECT_EQ(ammeters.series(two, ReductionMode::Ammeters, 0), 0);
  EXPECT_EQ(ammeters.series(two, ReductionMode::Ammeters, 1), 1);
  EXPECT_EQ(ammeters.registry.at(1).resistance, 0.0);
}

TEST(MergeSeries, DiagramUnitsAddWidthsAndKeepTheHighest) {
  Reduction r;
  r.registry.push_back({"拟电源1", "*", {}, {}, 0.0, 3.0, 1.0});
  r.registry.push_back({"拟组件2", "|", {}, {}, 0.0, 1.5, 2.0});
  r.counter = 2;
  // Only A, 拟组件2 and B merge, as the pseudo source is the diagram's own element. Widths add up to
  // 1 + 1.5 + 1 = 3.5 without the source's 3, and the height is the largest of 1, 2 and 1.
  NetList nets = net_list({{"拟电源1∧", "A∧"}, {"A∨", "拟组件2∧"}, {"拟组件2∨", "B∧"}, {"B∨", "拟电源1∨"}});
  EXPECT_EQ(r.series(nets, ReductionMode::Diagram), 1);
  EXPECT_EQ(r.registry.at(3).name, "拟组件3");
  EXPECT_DOUBLE_EQ(r.registry.at(3).width_units, 3.5);
  EXPECT_DOUBLE_EQ(r.registry.at(3).height_units, 2.0);
  EXPECT_EQ(r.registry.at(3).resistance, 0.0);

  Reduction junction;
  NetList marked = net_list({{"A∨", "变阻器1○"}, {"A∧", "B∨"}});
  EXPECT_EQ(junction.series(marked, ReductionMode::Diagram), 1);
  EXPECT_EQ(junction.registry.at(1).members, texts({"A∨", "B∨"}));  // never seeded by the junction's net
  // B∧ stands in no net, so the new component's "∨" end has no place either and only its "∧"
  // appears.
  EXPECT_EQ(marked, net_list({{"拟组件1∧", "变阻器1○"}}));
}

TEST(MergeParallel, MembersInReverseOrderOfDiscovery) {
  Reduction r;
  r.parts = {part("A", "电阻", 0, 10), part("B", "电阻", 0, 10), part("C", "电阻", 0, 10)};
  // B is connected the other way round and still joins; each member is written with its terminal
  // in the first of the two nets.
  NetList nets = net_list({{"电源1∧", "A∧", "B∨", "C∧"}, {"A∨", "B∧", "C∨", "电源1∨"}});
  EXPECT_EQ(r.parallel(nets, ReductionMode::MainSolve), 1);
  ASSERT_EQ(r.registry.size(), 1u);
  const PseudoComponentRecord& record = r.registry.at(1);
  EXPECT_EQ(record.name, "拟组件1");
  EXPECT_EQ(record.operator_code, "|");
  EXPECT_EQ(record.members, texts({"C∧", "B∨", "A∧"}));
  EXPECT_DOUBLE_EQ(record.resistance, 3.333333333333333);
  EXPECT_EQ(nets, net_list({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
}

TEST(MergeParallel, MembersInSlotOrderWhenAnEndStandsTwice) {
  // A∧ twice in the first net (a wire from the terminal to itself) joins
  // twice, between the elements that join once, in the order of the slots.
  Reduction r;
  NetList nets = net_list({{"P∧", "C∨", "A∧", "B∧", "A∧"}, {"B∨", "A∨", "C∧", "Q∧"}});
  EXPECT_EQ(r.parallel(nets, ReductionMode::MainSolve), 1);
  // Read backwards from the last slot of the first net: A∧, B∧, A∧, C∨. P∧ and Q∧ have no partner
  // in the other net and stay.
  EXPECT_EQ(r.registry.at(1).members, texts({"A∧", "B∧", "A∧", "C∨"}));
  EXPECT_EQ(nets, net_list({{"P∧", "拟组件1∧"}, {"拟组件1∨", "Q∧"}}));
}

TEST(MergeParallel, EarliestNetPairFirstAndWhatIsNoMatch) {
  Reduction r;
  NetList nets = net_list({{"P∧", "A∧", "B∧"}, {"Q∧", "C∧", "D∧"}, {"A∨", "B∨", "X∧"}, {"C∨", "D∨", "Y∧"}});
  // One call merges both groups yet returns 1: the result tells whether anything merged, and the
  // counter shows how many records were made.
  EXPECT_EQ(r.parallel(nets, ReductionMode::MainSolve), 1);
  EXPECT_EQ(r.counter, 2);
  EXPECT_EQ(r.registry.at(1).members, texts({"B∧", "A∧"}));
  EXPECT_EQ(r.registry.at(2).members, texts({"D∧", "C∧"}));
  EXPECT_EQ(nets, net_list({{"P∧", "拟组件1∧"}, {"Q∧", "拟组件2∧"}, {"拟组件1∨", "X∧"}, {"拟组件2∨", "Y∧"}}));

  Reduction none;
  // A alone spans the two nets, and one element is no group. In the ring both elements span them,
  // but the nets hold nothing else; such a ring is left to the series step.
  NetList single = net_list({{"A∧", "X∧", "Y∧"}, {"A∨", "Z∧", "W∧"}});
  NetList ring = net_list({{"A∧", "B∨"}, {"A∨", "B∧"}});
  EXPECT_EQ(none.parallel(single, ReductionMode::MainSolve), 0);
  EXPECT_EQ(none.parallel(ring, ReductionMode::MainSolve), 0);
}

TEST(MergeParallel, DiagramUnitsAndJunctionTerminals) {
  Reduction r;
  r.registry.push_back({"拟组件1", "-", {}, {}, 0.0, 2.0, 1.0});
  r.counter = 1;
  // Side by side the heights add up, 1 + 1 = 2, and the record becomes wider than its widest
  // member, 2.5 against 2. The rheostat's junction marks stand in both nets but are not taken for
  // a third member.
  NetList nets = net_list({{"A∧", "拟组件1∧", "变阻器1○"}, {"A∨", "拟组件1∨", "变阻器1●"}});
  EXPECT_EQ(r.parallel(nets, ReductionMode::Diagram), 1);
  EXPECT_DOUBLE_EQ(r.registry.at(2).width_units, 2.5);
  EXPECT_DOUBLE_EQ(r.registry.at(2).height_units, 2.0);
  EXPECT_EQ(nets, net_list({{"拟组件2∧", "变阻器1○"}, {"拟组件2∨", "变阻器1●"}}));
}

TEST(MergeParallel, GroupOfShortsIsZeroOhmsNeverNaN) {
  Reduction r;
  r.parts = {part("A", "电阻", 0, 0.0), part("B", "电阻", 0, 1e-8)};
  // Even 1e-8 Ω counts as a short and is skipped. With every member skipped there is no
  // conductance left to invert, so the result must be exactly 0.
  NetList nets = net_list({{"电源1∧", "A∧", "B∧"}, {"A∨", "B∨", "电源1∨"}});
  EXPECT_EQ(r.parallel(nets, ReductionMode::MainSolve), 1);
  EXPECT_EQ(r.registry.at(1).resistance, 0.0);
}

// Every record a reduction makes holds what its members' names denoted
// as the registry then stood, whatever the index already knew of them:
// records named out of their place (a counter that does not start at the
// registry's size, records made before), elements named like
// pseudo-components with or without a component of that name.
TEST(Reduction, RecordsHoldWhatTheirMembersNamesDenoted) {
  // The fixed seed repeats the same rounds within one build, but another standard library may map
  // the numbers differently, and the order in which the arguments below are drawn is up to the
  // compiler.
  std::mt19937 random(20261214);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  int pseudo_members = 0;
  for (int round = 0; round < 300; ++round) {
    const bool pseudo_names = round % 2 == 0;
    NetList nets =
        testing::random_circuit(random, 3 + below(4), 2 + below(2), below(3), pseudo_names ? "拟组件" : "R");
    OneBased<ComponentRecord> parts;
    // About a third of the names get no component, so look-ups that find none are covered as well.
    for (int k = 1; k <= 12; ++k)
      if (below(3) != 0)
        parts.push_back(
            part((pseudo_names ? "拟组件" : "R") + std::to_string(k), "电阻", 0, 1.0 + below(50)));
    PseudoRegistry registry;
    // Names are drawn from 1 to 4 whatever the position, so the first record may be called 拟组件3
    // and two records may share a name.
    for (int k = 0, made = below(3); k < made; ++k)
      registry.push_back({"拟组件" + std::to_string(1 + below(4)), "-", {}, {}, 1.0 + below(9)});
    // Independent of the registry's size: with two records and a counter of 0, the third record is
    // named 拟组件1.
    int counter = below(4);
    const std::size_t first_new = registry.size() + 1;
    const ComponentTable table(parts);
    reduce_network(nets, ReductionMode::MainSolve, table, registry, counter);
    for (std::size_t k = first_new; k <= registry.size(); ++k) {
      // Rebuilt with only the records before k, since a later record may bear a member's name and
      // the look-up must not find it.
      PseudoRegistry before;
      for (std::size_t j = 1; j < k; ++j) before.push_back(registry.at(j));
      const PseudoComponentRecord& record = registry.at(k);
      const std::vector<ElementRef> made(record.member_elements.begin(), record.member_elements.end());
      ASSERT_EQ(made, testing::member_elements_of_texts(table, before, record.members))
          << "round " << round << ", record " << k;
      for (const ElementRef& member : made) pseudo_members += member.record != 0;
    }
  }
  EXPECT_GT(pseudo_members, 300);  // the rounds reach members that are records
}

// A registry emptied keeps its records to be written over: what a reduction
// writes there is what it writes in a new registry, whatever the kept
// records held (members, sides, units, member elements) and in whichever
// mode they were made.
TEST(Reduction, RecordsWrittenOverKeptOnesAreThoseOfANewRegistry) {
  std::mt19937 random(20261216);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  constexpr ReductionMode kModes[] = {ReductionMode::MainSolve, ReductionMode::Ammeters};
  for (int round = 0; round < 200; ++round) {
    OneBased<ComponentRecord> parts;
    for (int k = 1; k <= 12; ++k) parts.push_back(part("R" + std::to_string(k), "电阻", 0, 1.0 + below(50)));
    const ComponentTable table(parts);
    PseudoRegistry kept;
    // These records fill fields with values that a reduction in these modes might leave alone,
    // such as sides and five members, so that anything not overwritten shows up.
    for (int k = 0, made = below(4); k < made; ++k)
      kept.push_back({"拟组件" + std::to_string(k + 1), "#", texts({"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"}),
                      texts({"左", "右"}), 7.0, 2.5, 1.5,
                      MemberElements(std::vector<ElementRef>(5, {0, 1, {}, false}))});
    NetList earlier = testing::random_circuit(random, 4 + below(4), 2 + below(3), below(3), "R");
    int earlier_counter = static_cast<int>(kept.size());
    reduce_network(earlier, kModes[below(2)], table, kept, earlier_counter);
    kept.clear();

    const ReductionMode mode = kModes[below(2)];
    const NetList nets = testing::random_circuit(random, 3 + below(4), 2 + below(2), below(3), "R");
    // Each run rewrites its nets, so both need their own copy of the same circuit.
    NetList written_over = nets, fresh_nets = nets;
    PseudoRegistry fresh;
    int counter = 0, fresh_counter = 0;
    reduce_network(written_over, mode, table, kept, counter);
    reduce_network(fresh_nets, mode, table, fresh, fresh_counter);
    ASSERT_EQ(written_over, fresh_nets) << "round " << round;
    // Equal nets alone would not reveal a stale field inside a record, so the records are compared
    // too.
    ASSERT_EQ(kept.list(), fresh.list()) << "round " << round;
  }
}

}  // namespace
}  // namespace amp
