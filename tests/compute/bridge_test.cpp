#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "compute/bridge_formula.h"
#include "compute/bridge_step.h"
#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::own_name;
using testing::part;
using testing::texts;
using testing::with_roles;

struct Voltages {
  double r, ua, ub, uc, ud, ue;
};
Voltages solve(double a, double b, double c, double d, double e, double f) {
  Voltages v{};
  v.r = bridge_resistance(a, b, c, d, e, f, v.ua, v.ub, v.uc, v.ud, v.ue);
  return v;
}

TEST(BridgeFormula, UnbalancedAndBalancedBridges) {
  const Voltages v = solve(10, 20, 30, 40, 50, 10);
  EXPECT_NEAR(v.r, 1590.0 / 71.0, 1e-12);
  EXPECT_NEAR(v.ua, 550.0 / 159.0, 1e-12);
  EXPECT_NEAR(v.ub, 1040.0 / 159.0, 1e-12);
  EXPECT_NEAR(v.uc, 30.0 / 53.0, 1e-12);
  EXPECT_NEAR(v.ud, 640.0 / 159.0, 1e-12);
  EXPECT_NEAR(v.ue, 950.0 / 159.0, 1e-12);

  const Voltages balanced = solve(10, 10, 10, 10, 10, 6);
  EXPECT_NEAR(balanced.r, 10.0, 1e-12);
  EXPECT_NEAR(balanced.uc, 0.0, 1e-12);
  for (double u : {balanced.ua, balanced.ub, balanced.ud, balanced.ue}) EXPECT_NEAR(u, 3.0, 1e-12);
}

// Kirchhoff's laws for every result: both paths drop the whole voltage, the
// cross element closes the loop, and the resistance is finite.
void expect_consistent(const Voltages& v, double f) {
  for (double x : {v.r, v.ua, v.ub, v.uc, v.ud, v.ue}) ASSERT_TRUE(std::isfinite(x));
  EXPECT_NEAR(v.ua + v.ub, f, 1e-9);
  EXPECT_NEAR(v.ud + v.ue, f, 1e-9);
  EXPECT_NEAR(v.ua + v.uc, v.ud, 1e-9);
}

TEST(BridgeFormula, ShortsGiveTheLimitNeverNaN) {
  // H and L joined by shorts: 0 Ω and no voltage anywhere.
  const Voltages shorted = solve(0, 0, 5, 7, 9, 0);
  EXPECT_EQ(shorted.r, 0.0);
  for (double u : {shorted.ua, shorted.ub, shorted.uc, shorted.ud, shorted.ue}) EXPECT_EQ(u, 0.0);
  // d and e shorted make K1 vanish: H and L are joined through M2.
  EXPECT_EQ(solve(10, 20, 30, 0, 0, 5).r, 0.0);
  // a, d and the cross element shorted: what is left is b parallel to e.
  const Voltages arms = solve(0, 20, 0, 0, 30, 6);
  EXPECT_NEAR(arms.r, 12.0, 1e-12);
  expect_consistent(arms, 6);
  // Every combination of shorts agrees with tiny resistances in their place.
  const double base[5] = {10, 20, 30, 40, 50};
  for (int mask = 0; mask < 32; ++mask) {
    double exact[5], tiny[5];
    for (int k = 0; k < 5; ++k) {
      exact[k] = (mask >> k & 1) ? 0.0 : base[k];
      tiny[k] = (mask >> k & 1) ? 1e-6 : base[k];
    }
    const Voltages v = solve(exact[0], exact[1], exact[2], exact[3], exact[4], 6);
    const Voltages near = solve(tiny[0], tiny[1], tiny[2], tiny[3], tiny[4], 6);
    const bool h_to_l = v.r == 0.0;
    EXPECT_NEAR(v.r, near.r, 1e-4) << "mask " << mask;
    if (!h_to_l) {
      expect_consistent(v, 6);
      EXPECT_NEAR(v.uc, near.uc, 1e-4) << "mask " << mask;
    }
  }
}

// The bridge search as first described: five names in nested loops, the
// cross element outermost, then a, b, d, e, checking all nets each time.
std::optional<TextList> literal_first_bridge(const NetList& nets, ReductionMode mode) {
  TextList names;
  components_in_nets(nets, names);
  const std::string excluded = own_name(mode);
  // Element numbers (1-based positions in `names`, 0 for none) of the
  // terminals of each three-terminal net, so the inner loops compare ints.
  struct Three {
    const Net* net;
    int owner[3];
  };
  std::vector<Three> three;
  for (const Net& net : nets) {
    if (net.size() != 3) continue;
    Three t{&net, {0, 0, 0}};
    for (int k = 0; k < 3; ++k) {
      const std::string& text = net.at(k + 1);
      if (mode == ReductionMode::Diagram && is_junction_terminal(text)) continue;
      for (std::size_t i = 1; i <= names.size(); ++i)
        if (names.at(i) == component_of_terminal(text)) t.owner[k] = static_cast<int>(i);
    }
    three.push_back(t);
  }
  const int n = static_cast<int>(names.size());
  const auto position_in = [](const Three& t, int element) {
    for (int k = 0; k < 3; ++k)
      if (t.owner[k] == element) return k + 1;
    return 0;
  };
  for (int c = 1; c <= n; ++c)
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b)
        for (int d = 1; d <= n; ++d)
          for (int e = 1; e <= n; ++e) {
            const int five[] = {c, a, b, d, e};
            bool distinct = true;
            for (int x = 0; x < 5; ++x) {
              if (names.at(five[x]) == excluded) distinct = false;
              for (int y = x + 1; y < 5; ++y)
                if (five[x] == five[y]) distinct = false;
            }
            if (!distinct) continue;
            std::string a1, b1, d2, e2;
            bool h = false, l = false;
            for (const Three& t : three) {
              const int pa = position_in(t, a), pb = position_in(t, b), pd = position_in(t, d),
                        pe = position_in(t, e);
              if (a1.empty() && pa && pb && list_contains_text(*t.net, names.at(c) + "∧")) {
                a1 = t.net->at(pa);
                b1 = t.net->at(pb);
              }
              if (d2.empty() && pd && pe && list_contains_text(*t.net, names.at(c) + "∨")) {
                d2 = t.net->at(pd);
                e2 = t.net->at(pe);
              }
              h = h || (pa && pd);
              l = l || (pb && pe);
            }
            if (!a1.empty() && !d2.empty() && h && l)
              return texts({other_terminal(a1), b1, names.at(c) + "∧", other_terminal(d2), e2});
          }
  return std::nullopt;
}

TEST(MergeBridge, FiveElementsBecomeOneRecordInBridgeOrder) {
  PseudoRegistry registry;
  int counter = 0;
  OneBased<ComponentRecord> parts{part("R1", "电阻", 0, 10), part("R2", "电阻", 0, 20),
                                  part("R3", "电阻", 0, 30), part("R4", "电阻", 0, 40),
                                  part("R5", "电阻", 0, 50)};
  NetList nets = net_list(
      {{"电源1∧", "R1∧", "R4∧"}, {"R1∨", "R3∧", "R2∧"}, {"R4∨", "R3∨", "R5∧"}, {"R2∨", "R5∨", "电源1∨"}});
  EXPECT_EQ(
      merge_bridge(nets, ReductionMode::MainSolve, ComponentTable(with_roles(parts)), registry, counter), 1);
  ASSERT_EQ(registry.size(), 1u);
  EXPECT_EQ(registry.at(1).operator_code, "#");
  EXPECT_EQ(registry.at(1).members, texts({"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"}));
  EXPECT_NEAR(registry.at(1).resistance, 1590.0 / 71.0, 1e-12);
  EXPECT_EQ(nets, net_list({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
}

TEST(MergeBridge, WhatIsNoBridge) {
  PseudoRegistry registry;
  int counter = 0;
  NetList three = net_list({{"A∧", "B∧"}, {"A∨", "B∨"}, {"C∧"}});
  EXPECT_EQ(merge_bridge(three, ReductionMode::Diagram, ComponentTable(with_roles()), registry, counter), 0);
  NetList crowded = net_list(
      {{"P∧", "R1∧", "R4∧", "X∧"}, {"R1∨", "R3∧", "R2∧"}, {"R4∨", "R3∨", "R5∧"}, {"R2∨", "R5∨", "P∨"}});
  EXPECT_EQ(merge_bridge(crowded, ReductionMode::MainSolve, ComponentTable(with_roles()), registry, counter),
            0);
  // The source never takes a role: here it would be the cross element.
  NetList source = net_list(
      {{"P∧", "R1∧", "R4∧"}, {"R1∨", "电源1∧", "R2∧"}, {"R4∨", "电源1∨", "R5∧"}, {"R2∨", "R5∨", "Q∨"}});
  EXPECT_EQ(merge_bridge(source, ReductionMode::MainSolve, ComponentTable(with_roles()), registry, counter),
            0);
  EXPECT_EQ(merge_bridge(source, ReductionMode::Resistance, ComponentTable(with_roles()), registry, counter),
            1);
}

TEST(MergeBridge, TwoBridgesAndDiagramUnits) {
  PseudoRegistry registry;
  registry.push_back({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
  int counter = 1;
  NetList nets = net_list({{"拟电源1∧", "A1∧", "A4∧"},
                           {"A1∨", "A3∧", "A2∧"},
                           {"A4∨", "A3∨", "A5∧"},
                           {"A2∨", "A5∨", "W∧"},
                           {"W∨", "B1∧", "B4∧"},
                           {"B1∨", "B3∧", "B2∧"},
                           {"B4∨", "B3∨", "B5∧"},
                           {"B2∨", "B5∨", "拟电源1∨"}});
  EXPECT_EQ(merge_bridge(nets, ReductionMode::Diagram, ComponentTable(with_roles()), registry, counter), 1);
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(registry.at(3).name, "拟组件3");
  EXPECT_DOUBLE_EQ(registry.at(2).width_units, 4.0);
  EXPECT_DOUBLE_EQ(registry.at(2).height_units, 3.0);  // arms spread round the cross element
  EXPECT_EQ(registry.at(2).resistance, 0.0);
}

TEST(MergeBridge, FirstMatchIsTheExhaustiveSearchs) {
  std::mt19937 random(11);
  int compared = 0;
  for (int round = 0; round < 500; ++round) {
    const ReductionMode mode = round % 2 ? ReductionMode::MainSolve : ReductionMode::Diagram;
    NetList nets =
        testing::random_circuit(random, round % 3 ? 4 : 6, 3, round % 4 == 0, round % 3 ? "R" : "电阻");
    if (round % 5 == 0) nets.at(1).push_back(mode == ReductionMode::MainSolve ? "电源1∧" : "拟电源1∧");
    const std::optional<TextList> expected = literal_first_bridge(nets, mode);
    PseudoRegistry registry;
    int counter = 0;
    const int merged = merge_bridge(nets, mode, ComponentTable(with_roles()), registry, counter);
    ASSERT_EQ(merged == 1, expected.has_value()) << "round " << round;
    if (!expected) continue;
    ASSERT_EQ(registry.at(1).members, *expected) << "round " << round;
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

// Circuits of nets of three nearly everywhere, where a bridge stands only
// now and then: the step, which first looks for three nets joined in a
// triangle, finds what the literal search finds, also where a text held
// twice lets an element stand in more than two nets of three.
TEST(MergeBridge, FindsNoBridgeWhereTheLiteralSearchFindsNone) {
  const auto merges_as_literal = [](NetList nets, ReductionMode mode) {
    const std::optional<TextList> expected = literal_first_bridge(nets, mode);
    PseudoRegistry registry;
    int counter = 0;
    EXPECT_EQ(merge_bridge(nets, mode, ComponentTable(with_roles()), registry, counter) == 1,
              expected.has_value());
    if (expected && registry.size() > 0) {
      EXPECT_EQ(registry.at(1).members, *expected);
    }
    return expected.has_value();
  };
  // R1 and R5 stand in a third net of three each, listed before their
  // other two: each triangle of the bridge is told only by an element's
  // every net.
  const NetList held_twice = net_list({{"R1∧", "X∧", "Y∧"},
                                       {"R5∨", "Z∧", "W∧"},
                                       {"电源1∧", "R1∧", "R4∧"},
                                       {"R1∨", "R3∧", "R2∧"},
                                       {"R4∨", "R3∨", "R5∧"},
                                       {"R2∨", "R5∨", "电源1∨"},
                                       {"X∨", "Y∨", "Z∨", "W∨"}});
  EXPECT_TRUE(merges_as_literal(held_twice, ReductionMode::MainSolve));
  std::mt19937 random(23);
  int none = 0;
  int found = 0;
  for (int round = 0; round < 200; ++round) {
    NetList nets = testing::random_circuit(random, 7, 3, 0, "R");
    for (int k = round % 3; k > 0; --k) {
      const Net& from = nets.at(1 + random() % nets.size());
      const std::string text = from.at(1 + random() % from.size());
      nets.at(1 + random() % nets.size()).push_back(text);
    }
    SCOPED_TRACE(round);
    if (merges_as_literal(nets, round % 2 ? ReductionMode::MainSolve : ReductionMode::Diagram))
      ++found;
    else
      ++none;
  }
  EXPECT_GT(none, 100);
  EXPECT_GT(found, 15);
}

// Bridge after bridge as the literal search finds them, each merged into
// every net by substitution and the emptied nets dropped: the plain way the
// step's kept indexes replace.
NetList literal_bridges_merged(NetList nets, ReductionMode mode, std::vector<TextList>& members) {
  int counter = 0;
  while (nets.size() >= 4) {
    const std::optional<TextList> found = literal_first_bridge(nets, mode);
    if (!found) break;
    members.push_back(*found);
    const std::string name = next_pseudo_name(counter);
    const TextList& m = *found;  // a's outer end, b in M1, c's "∧", d's outer end, e in M2
    for (Net& net : nets) {
      substitute_in_nets(net, m.at(1), name + "∧", other_terminal(m.at(2)), name + "∨",
                         other_terminal(m.at(1)), "", m.at(2), "", m.at(3), "");
      substitute_in_nets(net, other_terminal(m.at(4)), "", m.at(5), "", m.at(4), "", other_terminal(m.at(5)),
                         "", other_terminal(m.at(3)), "");
    }
    drop_empty_nets(nets);
  }
  return nets;
}

// Bridges one after another across the mode's own element, joined at a node
// or through an element, now and then with a stray element or a text held
// twice: elements turned either way round, nets and their terminals shuffled.
NetList random_bridge_chain(std::mt19937& random, int bridges, ReductionMode mode) {
  std::vector<Net> nodes;
  const auto node = [&] {
    nodes.emplace_back();
    return nodes.size() - 1;
  };
  const auto coin = [&] { return random() % 2 == 0; };
  int count = 0;
  const auto element = [&](std::size_t u, std::size_t v, std::string name = {}) {
    if (name.empty()) name = "R" + std::to_string(++count);
    if (coin()) std::swap(u, v);
    nodes[u].push_back(name + "∧");
    nodes[v].push_back(name + "∨");
  };
  const std::size_t first = node();
  std::size_t at = first;
  for (int k = 0; k < bridges; ++k) {
    const std::size_t m1 = node(), m2 = node(), low = node();
    element(at, m1);
    element(m1, low);
    element(m1, m2);
    element(at, m2);
    element(m2, low);
    at = low;
    if (coin()) {
      const std::size_t next = node();
      element(at, next);
      at = next;
    }
  }
  element(first, at, own_name(mode));
  if (random() % 3 == 0) element(random() % nodes.size(), random() % nodes.size());
  // A text held twice: a net that loses it in a merge may come to hold three.
  if (random() % 3 == 0) {
    const Net& from = nodes[random() % nodes.size()];
    if (!from.empty()) nodes[random() % nodes.size()].push_back(from.at(1 + random() % from.size()));
  }
  std::shuffle(nodes.begin(), nodes.end(), random);
  NetList nets;
  for (Net& net : nodes) {
    std::shuffle(net.begin(), net.end(), random);
    nets.push_back(std::move(net));
  }
  return nets;
}

TEST(MergeBridge, MergesBridgeAfterBridgeAsTheLiteralSearch) {
  std::mt19937 random(5);
  int chains = 0;
  for (int round = 0; round < 400; ++round) {
    const ReductionMode mode = round % 2 ? ReductionMode::MainSolve : ReductionMode::Diagram;
    const NetList start = random_bridge_chain(random, 1 + round % 2, mode);
    std::vector<TextList> expected_members;
    const NetList expected = literal_bridges_merged(start, mode, expected_members);
    NetList nets = start;
    PseudoRegistry registry;
    int counter = 0;
    ASSERT_EQ(merge_bridge(nets, mode, ComponentTable(with_roles()), registry, counter),
              expected_members.empty() ? 0 : 1)
        << "round " << round;
    ASSERT_EQ(registry.size(), expected_members.size()) << "round " << round;
    for (std::size_t k = 1; k <= registry.size(); ++k)
      ASSERT_EQ(registry.at(k).members, expected_members[k - 1]) << "round " << round << " bridge " << k;
    ASSERT_EQ(nets, expected) << "round " << round;
    chains += expected_members.size() > 1 ? 1 : 0;
  }
  EXPECT_GT(chains, 20);  // rounds where one merge let the next bridge be found
}

}  // namespace
}  // namespace amp
