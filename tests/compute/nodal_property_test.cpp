// Random series-parallel and bridge networks of resistors and lamps on the
// source: whenever the reduction solves one, it agrees with plain nodal
// analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "compute/main_solve.h"
#include "experiment_fixture.h"
#include "nodal_reference.h"

namespace amp::test {
namespace {

// Builds an experiment and its nodal twin from one random draw.
class NetworkGenerator {
 public:
  // Every random choice comes from this one engine in call order, so adding or reordering a draw
  // changes the circuit that a seed stands for.
  explicit NetworkGenerator(unsigned seed) : rng_(seed) {}

  // Call once per generator: a second call would append to the nodes and elements of the first.
  void generate() {
    e.add("电源");
    ComponentRecord& source = e.named("电源1");
    source.word8 = draw(1.0, 12.0);
    source.resistance = coin(0.3) ? 0.0 : draw(0.1, 3.0);
    nodal.emf = source.word8;
    nodal.internal_resistance = source.resistance;
    nodal.source_up = new_node("电源1∧");
    nodal.source_down = new_node("电源1∨");
    network(nodal.source_up, nodal.source_down, 3);
    // Read only now, because network() adds inner nodes as it recurses.
    nodal.node_count = terminals_.size();
    std::vector<std::pair<std::string, std::string>> wires;
    for (std::vector<std::string>& node : terminals_) {
      // A node's terminals are joined in a chain, so k terminals take k - 1 wires: three give two.
      // The shuffle changes which terminals are neighbours, not which are connected.
      std::shuffle(node.begin(), node.end(), rng_);
      for (std::size_t i = 1; i < node.size(); ++i) wires.emplace_back(node[i - 1], node[i]);
    }
    std::shuffle(wires.begin(), wires.end(), rng_);
    for (const auto& [a, b] : wires) coin(0.5) ? e.wire(a, b) : e.wire(b, a);
  }

  Experiment e;
  NodalCircuit nodal;

 private:
  double draw(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool coin(double p) { return std::bernoulli_distribution(p)(rng_); }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // The returned index is the node's number in both terminals_ and the nodal twin. An inner node
  // starts empty and gets its terminals from element().
  std::size_t new_node(std::string first_terminal = {}) {
    terminals_.emplace_back();
    if (!first_terminal.empty()) terminals_.back().push_back(first_terminal);
    return terminals_.size() - 1;
  }

  void element(std::size_t a, std::size_t b) {
    const bool lamp = coin(0.4);
    const std::size_t index = e.add(lamp ? "电灯" : "电阻");
    ComponentRecord& c = e.at(index);
    c.resistance = draw(1.0, 100.0);
    c.word14 = 1e6;  // never burns out
    // Swapping before both uses keeps the wiring and the nodal twin in the same orientation, so
    // the signs of their currents stay comparable.
    if (coin(0.5)) std::swap(a, b);
    terminals_[a].push_back(c.name + "∧");
    terminals_[b].push_back(c.name + "∨");
    nodal.elements.push_back({c.name, a, b, c.resistance});
  }

  // Depth 0 forces a single element, which ends the recursion. Each call puts at least one
  // terminal on both a and b, so no node is left unconnected.
  void network(std::size_t a, std::size_t b, int depth) {
    // Element, series, parallel, bridge: bridges rarely, since one beside
    // another branch is beyond the reduction.
    const int kind = depth == 0 ? 0 : std::discrete_distribution<int>({3, 3, 3, 1})(rng_);
    switch (kind) {
      case 0:
        element(a, b);
        break;
      case 1: {  // series
        std::size_t from = a;
        // Makes all parts but the last, which ends at b after the loop: three parts need two
        // middle nodes.
        for (int parts = pick(2, 3); parts > 1; --parts) {
          const std::size_t mid = new_node();
          network(from, mid, depth - 1);
          from = mid;
        }
        network(from, b, depth - 1);
        break;
      }
      case 2:  // parallel
        for (int parts = pick(2, 3); parts > 0; --parts) network(a, b, depth - 1);
        break;
      default: {  // bridge
        const std::size_t m1 = new_node(), m2 = new_node();
        network(a, m1, depth - 1);
        network(m1, b, depth - 1);
        network(m1, m2, depth - 1);
        network(a, m2, depth - 1);
        network(m2, b, depth - 1);
        break;
      }
    }
  }

  std::mt19937 rng_;
  std::vector<std::vector<std::string>> terminals_;
};

TEST(NodalProperty, ReducedSolutionsAgreeWithNodalAnalysis) {
  int solved = 0;
  constexpr unsigned kSeeds = 300;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    NetworkGenerator g(seed);
    g.generate();
    const ElementResults results = g.e.solve();
    if (g.e.state.circuit_message == CircuitMessage::TooComplex) {
      EXPECT_TRUE(results.empty()) << "seed " << seed;
      continue;
    }
    ASSERT_EQ(g.e.state.circuit_message, CircuitMessage::Closed) << "seed " << seed;
    ++solved;
    const std::vector<std::string> differences = compare_with_nodal(results, g.nodal, solve_nodal(g.nodal));
    // The message is evaluated only when the expectation fails, so front() is not reached on an
    // empty vector.
    EXPECT_TRUE(differences.empty()) << "seed " << seed << ": " << differences.front();
  }
  RecordProperty("solved", solved);
  // Most draws are within the reduction's reach; the property is not vacuous.
  EXPECT_GT(solved, static_cast<int>(kSeeds) / 2);
}

TEST(NodalProperty, CheckerCatchesAWrongValue) {
  NetworkGenerator g(2);
  g.generate();
  ElementResults results = g.e.solve();
  ASSERT_EQ(g.e.state.circuit_message, CircuitMessage::Closed);
  ASSERT_GE(results.size(), 3u);
  const NodalSolution solution = solve_nodal(g.nodal);
  ASSERT_TRUE(compare_with_nodal(results, g.nodal, solution).empty());
  // With at most 12 V across at least 1 Ω, an element's current stays within 12 A and the
  // checker's tolerance within 1.2e-8, so this shift must show.
  results.back().current += 1e-6;
  EXPECT_EQ(compare_with_nodal(results, g.nodal, solution).size(), 1u);
  results.erase(1);  // the source's result
  // The three are the source without a result, the current still wrong from above, and the total
  // count one short.
  EXPECT_EQ(compare_with_nodal(results, g.nodal, solution).size(), 3u);
}

}  // namespace
}  // namespace amp::test
