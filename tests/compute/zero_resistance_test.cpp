// A part of no resistance (at most 1e-7 Ω, which a file may hold though the
// dialog refuses it) computes as a wire in its place: the same currents, the
// same readings and a short only where the source's posts are joined.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "experiment_fixture.h"

namespace amp::test {
namespace {

// A part between two numbered nodes; the source (7.9 V, 1.65 Ω) has its
// "∧" at node 0 and its "∨" at node 1. The part of no resistance is `kX`.
struct Part {
  const char* type_key;  // "流表双" for an ideal ammeter, kX for the part tried
  double resistance;
  int up;
  int down;
};
constexpr const char* kX = "X";

// The circuit with the part tried as `x_key` of `x_resistance` ohms, named
// `x_name`, or as a wire (its two nodes made one) when `x_key` is null.
Experiment on_nodes(const std::vector<Part>& parts, const char* x_key, double x_resistance,
                    std::string* x_name = nullptr) {
  Experiment e;
  e.add("电源");
  e.named("电源1").word8 = 7.9;
  e.named("电源1").resistance = 1.65;
  std::vector<int> node_of(8);
  std::iota(node_of.begin(), node_of.end(), 0);
  for (const Part& p : parts)
    if (p.type_key == kX && x_key == nullptr) node_of[static_cast<std::size_t>(p.down)] = p.up;
  std::vector<std::vector<std::string>> nodes(8);
  const auto at = [&](int node) -> std::vector<std::string>& {
    return nodes[static_cast<std::size_t>(node_of[static_cast<std::size_t>(node)])];
  };
  at(0).push_back("电源1∧");
  at(1).push_back("电源1∨");
  // The part tried comes last, so that the others are named alike in both.
  std::vector<Part> in_order;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(in_order),
               [](const Part& p) { return p.type_key != kX; });
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(in_order),
               [&](const Part& p) { return p.type_key == kX && x_key != nullptr; });
  for (const Part& p : in_order) {
    const bool x = p.type_key == kX;
    ComponentRecord& c = e.at(e.add(x ? x_key : p.type_key));
    if (x) {
      if (x_name != nullptr) *x_name = c.name;
      c.resistance = x_resistance;
      c.word16 = x_resistance;  // a temperature lamp's resistance when cold
    } else if (std::string_view(p.type_key) != "流表双") {
      c.resistance = p.resistance;
    }
    at(p.up).push_back(c.name + "∧");
    at(p.down).push_back(c.name + "∨");
  }
  for (const std::vector<std::string>& node : nodes)
    for (std::size_t i = 1; i < node.size(); ++i) e.wire(node[i - 1], node[i]);
  return e;
}

bool near(double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

struct Case {
  const char* what;
  std::vector<Part> parts;
};
const Case kCases[] = {
    {"in series with 33 Ω between two ideal ammeters",
     {{"流表双", 0, 0, 2}, {kX, 0, 2, 3}, {"流表双", 0, 3, 4}, {"电阻", 33, 4, 1}}},
    {"across the source, an ammeter in another branch",
     {{kX, 0, 0, 1}, {"流表双", 0, 0, 2}, {"电阻", 33, 2, 1}}},
    {"across a lamp behind 10 Ω, an ammeter in the lamp's branch",
     {{"电阻", 10, 0, 2}, {"流表双", 0, 2, 3}, {"电灯", 10, 3, 1}, {kX, 0, 2, 1}}},
    {"the bridge's middle, an ammeter in one arm",
     {{"电阻", 10, 0, 2},
      {"电阻", 20, 0, 3},
      {kX, 0, 2, 3},
      {"流表双", 0, 2, 4},
      {"电阻", 30, 4, 1},
      {"电阻", 40, 3, 1}}},
    {"beside 5 Ω in a ladder, a voltmeter across it",
     {{"电阻", 10, 0, 2},
      {"电阻", 20, 2, 1},
      {"电阻", 10, 2, 3},
      {"电阻", 5, 3, 4},
      {kX, 0, 3, 4},
      {"电阻", 20, 4, 1},
      {"电阻", 7, 0, 4},
      {"压表双", 0, 3, 4}}},
};

// Solves both and expects the same message, the same readings and states of
// the parts `reference` holds (matched by name, or by place when `by_place`)
// and the same element results.
void expect_same_readings(Experiment& tried, Experiment& reference, bool by_place) {
  const ElementResults tried_results = tried.solve();
  const ElementResults reference_results = reference.solve();
  EXPECT_EQ(tried.state.circuit_message, reference.state.circuit_message);
  EXPECT_EQ(tried.state.short_circuit, reference.state.short_circuit);
  for (std::size_t i = 1; i <= reference.state.experiment_components.size(); ++i) {
    const ComponentRecord& r = reference.state.experiment_components.at(i);
    const ComponentRecord& t = by_place ? tried.state.experiment_components.at(i) : tried.named(r.name);
    EXPECT_TRUE(near(t.current, r.current)) << r.name << " " << t.current << " " << r.current;
    EXPECT_TRUE(near(t.voltage, r.voltage)) << r.name << " " << t.voltage << " " << r.voltage;
    EXPECT_EQ(t.in_circuit, r.in_circuit) << r.name;
    EXPECT_EQ(t.word4, r.word4) << r.name;
  }
  ASSERT_EQ(tried_results.size(), reference_results.size());
  for (std::size_t i = 1; i <= reference_results.size(); ++i) {
    const ElementResult& t = tried_results.at(i);
    const ElementResult& r = reference_results.at(i);
    EXPECT_EQ(t.name, r.name);
    EXPECT_TRUE(near(t.current, r.current) && near(t.potential_up, r.potential_up) &&
                near(t.potential_down, r.potential_down))
        << r.name;
  }
}

TEST(PartsOfNoResistance, ComputeAsAWireInTheirPlace) {
  for (const Case& c : kCases)
    for (const char* key : {"电阻", "电灯", "温变电灯", "电铃", "电动机", "电热烧瓶"})
      for (const double resistance : {0.0, 1e-8, 1e-7}) {
        SCOPED_TRACE(std::string(c.what) + ", " + key + " of " + std::to_string(resistance) + " Ω");
        std::string x_name;
        Experiment part = on_nodes(c.parts, key, resistance, &x_name);
        Experiment wire = on_nodes(c.parts, nullptr, 0);
        expect_same_readings(part, wire, false);
        // The part takes no voltage: dark, silent, still, cold.
        EXPECT_EQ(part.named(x_name).word4, 0);
      }
}

// A general ammeter of no resistance, as an old file may hold it, reads as
// an ideal ammeter in its place does, and is a short only where a wire in
// its place would be.
TEST(PartsOfNoResistance, AGeneralAmmeterReadsAsAnIdealOne) {
  for (const Case& c : kCases)
    for (const double resistance : {0.0, 1e-8, 1e-7}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(resistance) + " Ω");
      Experiment general = on_nodes(c.parts, "流表单", resistance);
      Experiment ideal = on_nodes(c.parts, "流表双", 0);
      expect_same_readings(general, ideal, true);
      Experiment wire = on_nodes(c.parts, nullptr, 0);
      wire.solve();
      EXPECT_EQ(general.state.circuit_message, wire.state.circuit_message);
    }
}

// A recompute that keeps its memo sees a part, or a general ammeter, take
// or lose its resistance: the same digits as a computation afresh.
TEST(PartsOfNoResistance, ARecomputeSeesTheResistanceComeAndGo) {
  for (const char* key : {"电阻", "流表单"})
    for (const bool to_none : {true, false}) {
      SCOPED_TRACE(std::string(key) + (to_none ? " to none" : " from none"));
      const double before = to_none ? 0.5 : 0.0, after = to_none ? 0.0 : 0.5;
      std::string x_name;
      Experiment kept = on_nodes(kCases[2].parts, key, before, &x_name);
      RecomputeMemo memo;
      solve_experiment(kept.state, memo);
      kept.named(x_name).resistance = after;
      kept.named(x_name).word16 = after;
      const ElementResults again = solve_experiment(kept.state, memo);
      Experiment fresh = on_nodes(kCases[2].parts, key, after);
      const ElementResults afresh = fresh.solve();
      EXPECT_EQ(again, afresh);
      EXPECT_EQ(kept.state.experiment_components, fresh.state.experiment_components);
    }
}

}  // namespace
}  // namespace amp::test
