// Series and parallel as wired, on circuits whose answer is worked out by
// hand in each case's comment.

#include "lesson/wired_topology.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "compute/experiment_fixture.h"

namespace amp::test {
namespace {

// Two parts of the circuit and what they are to each other.
struct Pair {
  const char* a;
  const char* b;
  bool series;
  bool parallel;
};

struct WiredCase {
  const char* description;
  std::vector<const char*> parts;  // type keys, placed in order
  std::vector<std::pair<const char*, const char*>> wires;
  std::vector<Pair> pairs;
};

class Wired : public ::testing::TestWithParam<WiredCase> {};

TEST_P(Wired, SeriesAndParallelAsWorkedOutByHand) {
  const WiredCase& c = GetParam();
  Experiment e;
  for (const char* key : c.parts) e.add(key);
  for (const auto& [a, b] : c.wires) e.wire(a, b);
  for (const Pair& p : c.pairs) {
    EXPECT_EQ(wired_in_series(e.state, p.a, p.b), p.series) << p.a << " " << p.b;
    EXPECT_EQ(wired_in_series(e.state, p.b, p.a), p.series) << p.b << " " << p.a;
    EXPECT_EQ(wired_in_parallel(e.state, p.a, p.b), p.parallel) << p.a << " " << p.b;
    EXPECT_EQ(wired_in_parallel(e.state, p.b, p.a), p.parallel) << p.b << " " << p.a;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, Wired,
    ::testing::Values(
        // One loop: source, L1, L2. The node L1∨–L2∧ joins the two lamps alone.
        WiredCase{"one_loop",
                  {"电源", "电灯", "电灯"},
                  {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}},
                  {{"电灯1", "电灯2", true, false}}},
        // Both lamps straight across the source: the same two nodes.
        WiredCase{"across_the_source",
                  {"电源", "电灯", "电灯"},
                  {{"电源1∧", "电灯1∧"}, {"电源1∧", "电灯2∧"}, {"电灯1∨", "电源1∨"}, {"电灯2∨", "电源1∨"}},
                  {{"电灯1", "电灯2", false, true}}},
        // The lamps joined on a binding post, which is only a node: still one loop.
        WiredCase{
            "through_a_binding_post",
            {"电源", "电灯", "电灯", "接线柱"},
            {{"电源1∧", "电灯1∧"}, {"电灯1∨", "接线柱1∧"}, {"接线柱1∧", "电灯2∧"}, {"电灯2∨", "电源1∨"}},
            {{"电灯1", "电灯2", true, false}}},
        // A third lamp from the post back to the source: the post's node
        // joins three lamps, so L1 and L2 are no longer in series; L2 and L3
        // are in parallel between the post and the source's "∨".
        WiredCase{"branching_at_a_binding_post",
                  {"电源", "电灯", "电灯", "接线柱", "电灯"},
                  {{"电源1∧", "电灯1∧"},
                   {"电灯1∨", "接线柱1∧"},
                   {"接线柱1∧", "电灯2∧"},
                   {"接线柱1∧", "电灯3∧"},
                   {"电灯2∨", "电源1∨"},
                   {"电灯3∨", "电源1∨"}},
                  {{"电灯2", "电灯3", false, true}, {"电灯1", "电灯2", false, false}}},
        // An ideal ammeter between the lamps joins its two wires into one node.
        WiredCase{"through_an_ammeter",
                  {"电源", "电灯", "流表双", "电灯"},
                  {{"电源1∧", "电灯1∧"},
                   {"电灯1∨", "理想电流表1∧"},
                   {"理想电流表1∨", "电灯2∧"},
                   {"电灯2∨", "电源1∨"}},
                  {{"电灯1", "电灯2", true, false}}},
        // L2's branch runs through the ammeter: its ends are still the
        // source's two nodes, so L1 and L2 are in parallel; the ammeter
        // itself, named, is in series with the lamp it measures.
        WiredCase{"parallel_with_an_ammeter_in_a_branch",
                  {"电源", "电灯", "电灯", "流表双"},
                  {{"电源1∧", "电灯1∧"},
                   {"电源1∧", "理想电流表1∧"},
                   {"理想电流表1∨", "电灯2∧"},
                   {"电灯1∨", "电源1∨"},
                   {"电灯2∨", "电源1∨"}},
                  {{"电灯1", "电灯2", false, true}, {"理想电流表1", "电灯2", true, false}}},
        // A closed switch before the lamp: as wired it stands between its wires.
        WiredCase{"a_closed_switch",
                  {"电源", "开关", "电灯"},
                  {{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
                  {{"开关1", "电灯1", true, false}}},
        // L1 – R1 – L2 in one loop: the chain runs through the resistor.
        WiredCase{"along_a_chain",
                  {"电源", "电灯", "电阻", "电灯"},
                  {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}},
                  {{"电灯1", "电灯2", true, false}}},
        // A voltmeter across R1 draws no current: L1 and R1 stay in series;
        // the voltmeter, named, is across the resistor.
        WiredCase{"a_voltmeter_at_the_node",
                  {"电源", "电灯", "电阻", "压表双"},
                  {{"电源1∧", "电灯1∧"},
                   {"电灯1∨", "电阻1∧"},
                   {"电阻1∨", "电源1∨"},
                   {"理想电压表1∧", "电阻1∧"},
                   {"理想电压表1∨", "电阻1∨"}},
                  {{"电灯1", "电阻1", true, false}, {"理想电压表1", "电阻1", false, true}}},
        // A lamp hanging by one wire takes no part.
        WiredCase{"one_end_unwired",
                  {"电源", "电灯", "电灯"},
                  {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∨", "电灯2∧"}},
                  {{"电灯1", "电灯2", false, false}}},
        // Two lamps wired only to each other in a ring, the source apart:
        // no circuit of the source holds them, so they are neither.
        WiredCase{"a_ring_without_the_source",
                  {"电源", "电灯", "电灯"},
                  {{"电灯1∧", "电灯2∧"}, {"电灯1∨", "电灯2∨"}},
                  {{"电灯1", "电灯2", false, false}}},
        WiredCase{"a_ring_and_no_source",
                  {"电灯", "电灯", "电阻"},
                  {{"电灯1∧", "电灯2∧"}, {"电灯2∨", "电阻1∧"}, {"电阻1∨", "电灯1∨"}},
                  {{"电灯1", "电灯2", false, false}}},
        WiredCase{"a_part_not_there",
                  {"电源", "电灯"},
                  {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
                  {{"电灯1", "电灯2", false, false}}}),
    [](const ::testing::TestParamInfo<WiredCase>& info) { return std::string(info.param.description); });

}  // namespace
}  // namespace amp::test
