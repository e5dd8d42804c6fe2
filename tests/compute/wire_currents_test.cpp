// The current in each wire of a net: hand-worked nets, then Kirchhoff's
// current law at every terminal and no current circling a loop of wires, on
// random nets.

#include "compute/wire_currents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace amp {
namespace {

// How far the flow misses Kirchhoff's current law at its worst terminal:
// what a terminal injects leaves through its wires.
double worst_node_law_miss(const std::vector<WireEnds>& wires, const std::vector<double>& injected,
                           const std::vector<double>& currents) {
  std::vector<double> left(injected);
  for (std::size_t w = 0; w < wires.size(); ++w) {
    left[wires[w].a] -= currents[w];
    left[wires[w].b] += currents[w];
  }
  double worst = 0.0;
  for (const double l : left) worst = std::max(worst, std::fabs(l));
  return worst;
}

// How far the flow is from one that equal wire resistances carry: such a
// flow is a difference of potentials, so potentials laid down along a
// spanning forest of the wires fit every other wire as well.
double worst_loop_law_miss(const std::vector<WireEnds>& wires, std::size_t terminals,
                           const std::vector<double>& currents) {
  std::vector<double> potential(terminals, 0.0);
  std::vector<bool> placed(terminals, false);
  std::vector<bool> tree(wires.size(), false);
  for (std::size_t start = 0; start < terminals; ++start) {
    if (placed[start]) continue;
    placed[start] = true;
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t w = 0; w < wires.size(); ++w) {
        const auto [a, b] = wires[w];
        if (placed[a] == placed[b]) continue;
        if (placed[a])
          potential[b] = potential[a] - currents[w];
        else
          potential[a] = potential[b] + currents[w];
        placed[a] = placed[b] = true;
        tree[w] = grew = true;
      }
    }
  }
  double worst = 0.0;
  for (std::size_t w = 0; w < wires.size(); ++w)
    if (!tree[w])
      worst = std::max(worst, std::fabs(currents[w] - (potential[wires[w].a] - potential[wires[w].b])));
  return worst;
}

struct NetCase {
  std::string name;
  std::vector<WireEnds> wires;
  std::vector<double> injected;  // by terminal
  std::vector<double> expected;  // by wire, from a to b
};

std::ostream& operator<<(std::ostream& out, const NetCase& c) { return out << c.name; }

class WireCurrentsTable : public ::testing::TestWithParam<NetCase> {};

TEST_P(WireCurrentsTable, CarriesTheTerminalsCurrents) {
  const NetCase& c = GetParam();
  const std::vector<double> currents = wire_currents(c.wires, c.injected);
  ASSERT_EQ(currents.size(), c.expected.size());
  for (std::size_t w = 0; w < currents.size(); ++w)
    EXPECT_NEAR(currents[w], c.expected[w], 1e-12) << "wire " << w;
  EXPECT_LT(worst_node_law_miss(c.wires, c.injected, currents), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Nets, WireCurrentsTable,
    ::testing::Values(
        // 0 - 1 - 2: the 2 A put in at 0 passes both wires to leave at 2;
        // terminal 1 (a part carrying nothing) passes it on.
        NetCase{"chain", {{0, 1}, {1, 2}}, {2, 0, -2}, {2, 2}},
        // Centre 0 with three arms: each arm carries its own terminal's
        // current, into the centre at 1 (3 A), out to 2 (1 A) and 3 (2 A).
        NetCase{"star", {{0, 1}, {0, 2}, {0, 3}}, {0, 3, -1, -2}, {-3, 1, 2}},
        // 0 - 1 - 3 - 4 with 2 hanging off 1: 1 A from 0; 0.5 A from 2
        // joins at 1 (1 -> 2 carries -0.5); 1.5 A reach 3, which adds 0.5;
        // 2 A leave at 4.
        NetCase{"tree", {{0, 1}, {1, 2}, {1, 3}, {3, 4}}, {1, 0, 0.5, 0.5, -2}, {1, -0.5, 1.5, 2}},
        // Two wires between the same terminals share the 2 A evenly.
        NetCase{"loop of two wires", {{0, 1}, {1, 0}}, {2, -2}, {1, -1}},
        // Triangle: 3 A from 0 to 1, directly (1 Ω) or by 2 (2 Ω): 2 A and 1 A,
        // the 1 A running 0 -> 2 -> 1 against the wires' a -> b.
        NetCase{"loop of three wires", {{0, 1}, {1, 2}, {2, 0}}, {3, -3, 0}, {2, -1, -1}},
        // Square 0-1-2-3 with 3 A in at 0, 1 A out at 1 (a terminal on the
        // loop) and 2 A out at 2. With i the current 0 -> 1, both ways round
        // from 0 to 2 drop equally over equal wires: i + (i - 1) = 2 (3 - i),
        // so i = 1.75; 1 -> 2 carries 0.75, and 0 -> 3 -> 2 carries 1.25
        // (2 -> 3 and 3 -> 0 read -1.25).
        NetCase{"loop with a terminal on it",
                {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                {3, -1, -2, 0},
                {1.75, 0.75, -1.25, -1.25}},
        // An ammeter's "∨" (0) lets its 0.5 A out; two lamps' "∧" ends take
        // 0.3 A (1) and 0.2 A (2): 0.5 A reach 1, 0.2 A go on to 2.
        NetCase{"an ammeter's terminal", {{0, 1}, {1, 2}}, {0.5, -0.3, -0.2}, {0.5, 0.2}},
        // A wire from a terminal back to itself carries nothing; a group of
        // wires no current enters carries nothing.
        NetCase{"wire to itself, idle group", {{0, 0}, {0, 1}, {2, 3}}, {1, -1, 0, 0}, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<NetCase>& info) {
      std::string name;
      for (const char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// Random nets of a few groups, wires drawn at random (loops, parallel wires
// and self-loops included), each group's currents adding up to nothing.
TEST(WireCurrents, KeepBothLawsOnRandomNets) {
  std::mt19937 rng(53);
  for (int round = 0; round < 300; ++round) {
    const std::size_t terminals = std::uniform_int_distribution<std::size_t>(1, 40)(rng);
    const std::size_t groups = std::uniform_int_distribution<std::size_t>(1, 4)(rng);
    std::vector<std::size_t> group(terminals);
    for (std::size_t t = 0; t < terminals; ++t) group[t] = t < groups ? t : rng() % groups;
    std::vector<WireEnds> wires;
    // A chain through each group keeps it connected; extra wires close loops.
    std::vector<std::size_t> last(groups, terminals);
    for (std::size_t t = 0; t < terminals; ++t) {
      if (last[group[t]] != terminals) wires.push_back({last[group[t]], t});
      last[group[t]] = t;
    }
    for (std::size_t extra = rng() % (terminals + 1); extra > 0; --extra) {
      const std::size_t a = rng() % terminals;
      std::size_t b = rng() % terminals;
      while (group[b] != group[a]) b = rng() % terminals;
      wires.push_back(rng() % 2 ? WireEnds{a, b} : WireEnds{b, a});
    }
    std::vector<double> injected(terminals);
    std::vector<double> sum(groups, 0.0);
    for (std::size_t t = groups; t < terminals; ++t) {
      injected[t] = std::uniform_real_distribution<double>(-3.0, 3.0)(rng);
      sum[group[t]] += injected[t];
    }
    for (std::size_t g = 0; g < std::min(groups, terminals); ++g) injected[g] = -sum[g];

    const std::vector<double> currents = wire_currents(wires, injected);
    ASSERT_LT(worst_node_law_miss(wires, injected, currents), 1e-9) << "round " << round;
    ASSERT_LT(worst_loop_law_miss(wires, terminals, currents), 1e-9) << "round " << round;
  }
}

// The checkers catch a flow that breaks either law: 1 A more in one wire
// of the triangle breaks the node law; 1 A round the whole triangle keeps
// it but circles the loop.
TEST(WireCurrents, CheckersCatchABrokenLaw) {
  const std::vector<WireEnds> wires{{0, 1}, {1, 2}, {2, 0}};
  const std::vector<double> injected{3, -3, 0};
  const std::vector<double> right = wire_currents(wires, injected);
  ASSERT_LT(worst_node_law_miss(wires, injected, right), 1e-12);
  ASSERT_LT(worst_loop_law_miss(wires, 3, right), 1e-12);

  std::vector<double> one_wire_more = right;
  one_wire_more[0] += 1.0;
  EXPECT_NEAR(worst_node_law_miss(wires, injected, one_wire_more), 1.0, 1e-12);

  std::vector<double> circling = right;
  for (double& current : circling) current += 1.0;
  EXPECT_LT(worst_node_law_miss(wires, injected, circling), 1e-12);
  EXPECT_NEAR(worst_loop_law_miss(wires, 3, circling), 3.0, 1e-12);
}

}  // namespace
}  // namespace amp
