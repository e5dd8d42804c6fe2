// Ideal ammeters that close loops among themselves share what passes
// through the loop as equal small resistances would, and the node law holds
// at every net they touch.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "compute/main_solve.h"
#include "compute/meter_loops.h"
#include "compute/net_forest.h"
#include "compute/nets.h"
#include "experiment_fixture.h"
#include "model/circuit_file.h"
#include "model/meter_kinds.h"
#include "model/numbers.h"
#include "support/fixture_files.h"

namespace amp::test {
namespace {

// A part between two numbered nodes; the source (6 V) has its "∧" at node
// 0 and its "∨" at node 1.
struct Part {
  const char* type_key;  // "流表双" for an ideal ammeter
  double resistance;
  int up;
  int down;
};

Experiment on_nodes(double source_resistance, const std::vector<Part>& parts) {
  Experiment e;
  e.add("电源");
  e.named("电源1").resistance = source_resistance;
  std::vector<std::vector<std::string>> nodes(8);
  nodes[0].push_back("电源1∧");
  nodes[1].push_back("电源1∨");
  for (const Part& p : parts) {
    ComponentRecord& c = e.at(e.add(p.type_key));
    if (std::string_view(p.type_key) != "流表双") c.resistance = p.resistance;
    nodes[static_cast<std::size_t>(p.up)].push_back(c.name + "∧");
    nodes[static_cast<std::size_t>(p.down)].push_back(c.name + "∨");
  }
  for (const std::vector<std::string>& node : nodes)
    for (std::size_t i = 1; i < node.size(); ++i) e.wire(node[i - 1], node[i]);
  return e;
}

TEST(AmmeterLoops, ShareWhatPassesAsEqualResistancesWould) {
  struct Case {
    const char* what;
    double source_resistance;
    std::vector<Part> parts;
    std::vector<double> readings;  // 理想电流表1, 2, ...
  };
  const Part a01{"流表双", 0, 0, 2}, r21{"电阻", 10, 2, 1}, r31{"电阻", 10, 3, 1};
  // 1 A from the source's "∧" at node 0 leaves by two 10 Ω resistors, from
  // nodes 2 and 3; the ammeters join nodes 0, 2 and 3 in a loop.
  const Case cases[] = {
      {"two in parallel from 0 to 2, then 2 to 3 and 3 to 0",
       1.0,
       {a01, a01, {"流表双", 0, 2, 3}, {"流表双", 0, 3, 0}, r21, r31},
       {0.3, 0.3, 0.1, -0.4}},
      {"three in parallel from 0 to 2, then 2 to 3 and 3 to 0",
       1.0,
       {a01, a01, a01, {"流表双", 0, 2, 3}, {"流表双", 0, 3, 0}, r21, r31},
       {3.0 / 14, 3.0 / 14, 3.0 / 14, 1.0 / 7, -5.0 / 14}},
      // 0.75 A: 0.5625 A through 10 Ω from node 2, 0.1875 A through 30 Ω
      // from node 3.
      {"a loop 0, 2, 3 with resistor branches",
       0.5,
       {a01, {"流表双", 0, 0, 3}, {"流表双", 0, 2, 3}, r21, {"电阻", 30, 3, 1}},
       {0.4375, 0.3125, -0.125}},
      {"the same with a resistor across the loop, which carries nothing",
       0.5,
       {a01, {"流表双", 0, 0, 3}, {"流表双", 0, 2, 3}, r21, {"电阻", 30, 3, 1}, {"电阻", 10, 2, 3}},
       {0.4375, 0.3125, -0.125}},
      // The loop hangs from node 0: nodes 2 and 3 reach node 4 only.
      {"a ring hanging from one node",
       1.0,
       {{"电阻", 10, 0, 1},
        a01,
        {"流表双", 0, 2, 3},
        {"流表双", 0, 3, 0},
        {"电阻", 10, 2, 4},
        {"电阻", 10, 3, 4}},
       {0.0, 0.0, 0.0}},
      // The source has no resistance and node 2 shorts it through 0 Ω, as a
      // wire would: every meter of the loop carries part of the infinite
      // current.
      {"a loop carrying a short's current",
       0.0,
       {a01, {"流表双", 0, 0, 3}, {"流表双", 0, 2, 3}, {"电阻", 0, 2, 1}, {"电阻", 10, 3, 1}},
       {kInfiniteValue, kInfiniteValue, -kInfiniteValue}},
  };
  for (const Case& c : cases) {
    Experiment e = on_nodes(c.source_resistance, c.parts);
    e.solve();
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
      const ComponentRecord& meter = e.named("理想电流表" + std::to_string(i + 1));
      EXPECT_NEAR(meter.current, c.readings[i], 1e-12) << c.what << ": 理想电流表" << i + 1;
      EXPECT_EQ(meter.in_circuit, 1) << c.what << ": 理想电流表" << i + 1;
    }
  }
}

// Rheostats at 28 % of 100 Ω and at 46 % of 10 Ω (from a bug report): the
// source's current comes back through ammeter 2 or through ammeters 3 and 4
// in series, which share it two to one.
TEST(AmmeterLoops, RecordedLoopSharesTheSourceCurrent) {
  Experiment e;
  ASSERT_TRUE(load_circuit_file_bytes(e.state, Board::Experiment,
                                      test_support::read_fixture("cases/ammeter-sum-order-1.aie"),
                                      kDefaultFileKey));
  const ElementResults results = e.solve();
  const ElementResult* source = find_result(results, "电源1");
  ASSERT_NE(source, nullptr);
  const double current = -source->current;
  ASSERT_GT(current, 0.009);
  EXPECT_NEAR(e.named("理想电流表2").current, 2.0 / 3.0 * current, 1e-12);
  EXPECT_NEAR(e.named("理想电流表3").current, -current / 3.0, 1e-12);
  EXPECT_NEAR(e.named("理想电流表4").current, current / 3.0, 1e-12);
}

TEST(LeastSquaresFlow, SplitsByConductanceAndLeavesIdleRingsAtZero) {
  // Nodes 0 and 1 joined by a branch of 1 and one of 2 (1 A from 0 to 1);
  // nodes 2, 3, 4 a ring with nothing arriving.
  const std::vector<MeterBranch> branches = {{0, 1, 1.0}, {1, 0, 2.0}, {2, 3, 1.0}, {3, 4, 1.0}, {4, 2, 1.0}};
  const std::optional<std::vector<double>> flow = least_squares_flow(branches, {1.0, -1.0, 0.0, 0.0, 0.0});
  ASSERT_TRUE(flow.has_value());
  const double expected[] = {2.0 / 3.0, -1.0 / 3.0, 0.0, 0.0, 0.0};
  for (std::size_t k = 0; k < branches.size(); ++k) EXPECT_NEAR((*flow)[k], expected[k], 1e-15) << k;
}

// ---- random circuits ----

// A source (0.5 to 2 Ω) and up to fifteen resistors, lamps and ideal
// ammeters, each between two of up to seven nodes drawn at random.
Experiment drawn_circuit(unsigned seed) {
  std::mt19937 rng(seed);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int node_count = pick(3, 7);
  std::vector<Part> parts;
  const double source_resistance = 0.5 * pick(1, 4);
  for (int count = pick(2, 15); count > 0; --count) {
    const int kind = pick(0, 2);
    const int up = pick(0, node_count - 1);
    int down = pick(0, node_count - 2);
    if (down >= up) ++down;
    parts.push_back({kind == 0   ? "电阻"
                     : kind == 1 ? "电灯"
                                 : "流表双",
                     static_cast<double>(pick(1, 20)), up, down});
  }
  Experiment e = on_nodes(source_resistance, parts);
  for (ComponentRecord& c : e.state.experiment_components) c.word14 = 1e6;  // no lamp burns out
  return e;
}

// The nets of the ammeter pass (ideal ammeters as elements).
NetList ammeter_nets(const Experiment& e) {
  NetList ammeter, main;
  build_nets(e.state.experiment_wires, e.state.experiment_components, 1, ammeter, main);
  return ammeter;
}

// The first net where the currents of the real elements and the readings
// of the ideal ammeters do not sum to zero; "" when none.
std::string node_law_violation(Experiment& e, const ElementResults& results) {
  for (const Net& net : ammeter_nets(e)) {
    double sum = 0.0, scale = 1.0;
    for (const std::string& text : net) {
      const std::string name = component_of_terminal(text);
      const ElementResult* r = find_result(results, name);
      const std::size_t at = position_named(e.state.experiment_components, name);
      const bool ideal = at != 0 && is_ideal_ammeter(e.at(at).kind, e.at(at).ideal);
      const double current = ideal ? e.at(at).current : r ? r->current : 0.0;
      sum += text.ends_with("∧") ? -current : current;
      scale = std::max(scale, std::fabs(current));
    }
    if (!(std::fabs(sum) <= 1e-9 * scale)) return "currents do not sum to zero at " + net.front();
  }
  return "";
}

// Whether some ideal ammeters join nets in a loop.
bool has_ammeter_loop(const Experiment& e) {
  const NetList nets = ammeter_nets(e);
  const auto net_of = [&](const std::string& text) {
    for (std::size_t n = 0; n < nets.size(); ++n)
      if (list_contains_text(nets.at(n + 1), text) == 1) return static_cast<int>(n);
    return -1;
  };
  NetForest forest;
  forest.reset(nets.size());
  for (const ComponentRecord& c : e.state.experiment_components) {
    if (!is_ideal_ammeter(c.kind, c.ideal)) continue;
    const int up = net_of(c.name + "∧"), down = net_of(c.name + "∨");
    if (up < 0 || down < 0) continue;
    if (forest.root(up) == forest.root(down)) return true;
    forest.join(up, down);
  }
  return false;
}

TEST(AmmeterLoops, NodeLawHoldsAtEveryNet) {
  int loops = 0;
  for (unsigned seed = 1; seed <= 600; ++seed) {
    Experiment e = drawn_circuit(seed);
    const ElementResults results = e.solve();
    if (e.state.circuit_message != CircuitMessage::Closed) continue;
    loops += has_ammeter_loop(e) ? 1 : 0;
    EXPECT_EQ(node_law_violation(e, results), "") << "seed " << seed;
  }
  // Loops of ammeters are drawn often enough for the law to be tested there.
  EXPECT_GT(loops, 50);
}

TEST(AmmeterLoops, CheckerCatchesABrokenLaw) {
  Experiment e = on_nodes(1.0, {{"流表双", 0, 0, 2}, {"流表双", 0, 2, 0}, {"电阻", 10, 2, 1}});
  const ElementResults results = e.solve();
  ASSERT_TRUE(has_ammeter_loop(e));
  ASSERT_EQ(node_law_violation(e, results), "");
  e.named("理想电流表1").current += 1e-6;
  EXPECT_NE(node_law_violation(e, results), "");
}

}  // namespace
}  // namespace amp::test
