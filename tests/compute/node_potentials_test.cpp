// The voltmeters' nets and node potentials, found through indexes, against
// the plain scans they replace, on random nets, results and meters: the
// same nets text for text, and the same readings digit for digit.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compute/joined_nets.h"
#include "compute/voltmeters.h"
#include "experiment_fixture.h"

namespace amp::test {
namespace {

// ---- The plain scans ----

void plain_join(NetList& nets, const std::string& a, const std::string& b) {
  std::size_t net_a = 0, net_b = 0;
  for (std::size_t i = 1; i <= nets.size(); ++i) {
    if (net_a == 0 && list_contains_text(nets.at(i), a) == 1) net_a = i;
    if (net_b == 0 && list_contains_text(nets.at(i), b) == 1) net_b = i;
  }
  if (net_a == 0 && net_b == 0) {
    nets.push_back(Net{a, b});
  } else if (net_b == 0) {
    nets.at(net_a).push_back(b);
  } else if (net_a == 0) {
    nets.at(net_b).push_back(a);
  } else if (net_a != net_b) {
    const std::size_t first = std::min(net_a, net_b), later = std::max(net_a, net_b);
    for (const std::string& text : nets.at(later)) nets.at(first).push_back(text);
    nets.erase(later);
  }
}

struct PlainPotential {
  double value;
  int ohmmeter;
};

std::optional<PlainPotential> plain_node_potential(const Net& net, const ElementResults& results) {
  for (const ElementResult& r : results) {
    if (list_contains_text(net, r.name + "∧") == 1) return PlainPotential{r.potential_up, r.ohmmeter};
    if (list_contains_text(net, r.name + "∨") == 1) return PlainPotential{r.potential_down, r.ohmmeter};
  }
  return std::nullopt;
}

// The common node's potentials in both solves, the last match in scan order.
std::optional<std::pair<double, double>> plain_common_node(const NetList& nets,
                                                           const ElementResults& results) {
  std::optional<std::pair<double, double>> found;
  for (const ElementResult& j : results) {
    if (j.ohmmeter != 0) continue;
    for (const ElementResult& k : results) {
      if (k.ohmmeter != 1) continue;
      const std::array<std::pair<std::string, std::string>, 4> pairs{{
          {j.name + "∧", k.name + "∧"},
          {j.name + "∨", k.name + "∨"},
          {j.name + "∧", k.name + "∨"},
          {j.name + "∨", k.name + "∧"},
      }};
      const std::array<std::pair<double, double>, 4> values{{
          {j.potential_up, k.potential_up},
          {j.potential_down, k.potential_down},
          {j.potential_up, k.potential_down},
          {j.potential_down, k.potential_up},
      }};
      for (const Net& net : nets)
        for (std::size_t p = 0; p < pairs.size(); ++p)
          if (list_contains_text(net, pairs[p].first) == 1 && list_contains_text(net, pairs[p].second) == 1) {
            found = values[p];
            break;
          }
    }
  }
  return found;
}

// The readings of the meters named in `meters`, as the plain scans give
// them: the voltage of the last net holding each end.
std::vector<std::pair<double, int>> plain_readings(const NetList& nets, const ElementResults& results,
                                                   const std::vector<std::string>& meters) {
  bool main = false, measurement = false;
  for (const ElementResult& r : results) (r.ohmmeter == 1 ? measurement : main) = true;
  std::pair<double, double> common{0.0, 0.0};
  bool has_common = false;
  if (main && measurement)
    if (const auto found = plain_common_node(nets, results)) {
      common = *found;
      has_common = true;
    }
  std::vector<std::pair<double, int>> readings;
  for (const std::string& name : meters) {
    std::optional<PlainPotential> up, down;
    for (const Net& net : nets)
      for (const std::string& text : net) {
        if (text == name + "∧") up = plain_node_potential(net, results);
        if (text == name + "∨") down = plain_node_potential(net, results);
      }
    if (!up || !down) {
      readings.emplace_back(0.0, -1);  // left as it was
    } else if (up->ohmmeter == down->ohmmeter) {
      readings.emplace_back(up->value - down->value, 1);
    } else if (has_common) {
      readings.emplace_back(up->ohmmeter == 0 ? (up->value - common.first + common.second) - down->value
                                              : (up->value - common.second + common.first) - down->value,
                            1);
    } else {
      readings.emplace_back(0.0, 0);
    }
  }
  return readings;
}

// ---- Random cases ----

TEST(NodePotentials, JoinsAndReadingsAgreeWithThePlainScans) {
  std::mt19937 rng(11);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 500; ++round) {
    Experiment e;
    std::vector<std::string> elements, meters;
    for (int k = 2 + pick(6); k > 0; --k) elements.push_back(e.at(e.add(pick(3) ? "电阻" : "电灯")).name);
    for (int k = 1 + pick(3); k > 0; --k) meters.push_back(e.at(e.add("压表双")).name);
    // Terminals spread over a few nets, some twice, some nowhere.
    std::vector<std::string> texts;
    for (const std::vector<std::string>* names : {&elements, &meters})
      for (const std::string& name : *names) texts.insert(texts.end(), {name + "∧", name + "∨"});
    NetList main_nets(static_cast<std::size_t>(1 + pick(5)));
    for (const std::string& text : texts)
      for (int copies = pick(4); copies > 0; --copies)
        main_nets.at(static_cast<std::size_t>(1 + pick(static_cast<int>(main_nets.size())))).push_back(text);
    // Results for some elements, a few in the measurement, a name now and then twice.
    ElementResults results;
    for (int k = pick(7); k > 0; --k)
      results.push_back({elements[static_cast<std::size_t>(pick(static_cast<int>(elements.size())))],
                         static_cast<double>(pick(13)) / 4, static_cast<double>(pick(9)) / 4, 0.0, pick(2)});

    NetList plain = main_nets;
    for (const std::string& element : elements)
      if (find_result(results, element) == nullptr) plain_join(plain, element + "∧", element + "∨");
    NetList joined;
    collect_terminal_potentials(results, e.state.experiment_components, main_nets, joined);
    ASSERT_EQ(joined, plain) << "round " << round;

    const std::vector<std::pair<double, int>> expected = plain_readings(plain, results, meters);
    for (const std::string& name : meters) {
      e.named(name).voltage = 0.0;
      e.named(name).in_circuit = -1;
    }
    update_voltmeters(joined, e.state.experiment_components, results, VoltmeterPass::MeterReadings);
    for (std::size_t m = 0; m < meters.size(); ++m) {
      EXPECT_EQ(e.named(meters[m]).voltage, expected[m].first) << "round " << round << " " << meters[m];
      EXPECT_EQ(e.named(meters[m]).in_circuit, expected[m].second) << "round " << round << " " << meters[m];
    }
  }
}

TEST(JoinedNets, MergesIntoTheEarlierNetAndAppendsNewOnes) {
  const NetList start{{"A∧", "B∧"}, {"C∧"}, {"D∧", "A∧"}};
  JoinedNets nets(start);
  nets.join("D∧", "C∧");  // the first nets holding them: the third and the second
  nets.join("E∧", "F∧");  // neither is held: a new net at the end
  nets.join("C∧", "G∧");  // G joins the merged net
  nets.join("A∧", "F∧");
  EXPECT_EQ(nets.net_list(), (NetList{{"A∧", "B∧", "E∧", "F∧"}, {"C∧", "D∧", "A∧", "G∧"}}));
}

}  // namespace
}  // namespace amp::test
