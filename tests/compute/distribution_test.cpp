// The kept walk of a distribution, and the walk made once without keeping
// it, give, bit for bit, what walking the registry down by its members'
// names gives, on random trees of series, parallel and bridge groups, again
// after the values change.

#include "compute/distribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "compute/bridge_formula.h"
#include "compute/reduction_fixture.h"
#include "compute/resistance.h"
#include "model/terminals.h"

namespace amp {
namespace {

using testing::part;

// The walk as plainly written: each record's members with the potentials of
// their ends, in member order, down to the real elements.
void walk(const ComponentTable& components, const PseudoRegistry& registry, const std::string& element,
          double up, double down, ElementResults& out) {
  const ElementResistance found = element_resistance(components, registry, element);
  if (found.element.record == 0) {
    out.emplace_back(element, up, down, divide_or_infinite(up - down, found.resistance), 0);
    return;
  }
  const PseudoComponentRecord& record = registry.at(found.element.record);
  const std::size_t count = record.members.size();
  const auto member_resistance = [&](std::size_t j) {
    return element_resistance(components, registry, component_of_terminal(record.members.at(j))).resistance;
  };
  std::vector<std::array<double, 2>> ends(count + 1);  // near and far end of member j
  if (record.operator_code == "|") {
    for (std::size_t j = 1; j <= count; ++j) ends[j] = {up, down};
  } else if (record.operator_code == "-") {
    const double current = divide_or_infinite(up - down, record.resistance);
    double walked = 0.0;
    for (std::size_t j = 1; j <= count; ++j) {
      const double rm = member_resistance(j);
      ends[j] = {up - current * walked, up - current * (walked + rm)};
      walked += rm;
    }
  } else if (record.operator_code == "#" && count == 5) {
    std::array<double, 5> drop{};
    bridge_resistance(member_resistance(1), member_resistance(2), member_resistance(3), member_resistance(4),
                      member_resistance(5), up - down, drop[0], drop[1], drop[2], drop[3], drop[4]);
    const std::array<double, 4> node{up, up - drop[0], down, up - drop[3]};
    const int joins[5][2] = {{0, 1}, {1, 2}, {1, 3}, {0, 3}, {3, 2}};
    for (std::size_t j = 1; j <= 5; ++j) ends[j] = {node[joins[j - 1][0]], node[joins[j - 1][1]]};
  } else {
    return;
  }
  for (std::size_t j = 1; j <= count; ++j) {
    const std::string& terminal = record.members.at(j);
    const std::string name = component_of_terminal(terminal);
    if (terminal.ends_with("∧")) walk(components, registry, name, ends[j][0], ends[j][1], out);
    if (terminal.ends_with("∨")) walk(components, registry, name, ends[j][1], ends[j][0], out);
  }
}

// Results compared to the last bit.
std::string bits(const ElementResults& results) {
  std::string out;
  for (const ElementResult& r : results) {
    out += r.name;
    for (const double value : {r.potential_up, r.potential_down, r.current}) {
      char raw[sizeof value];
      std::memcpy(raw, &value, sizeof value);
      out.append(raw, sizeof raw);
    }
    out += '\n';
  }
  return out;
}

// Resistors, some of no or nearly no resistance, and a rheostat whose
// halves stand as elements of their own.
double random_ohms(std::mt19937& rng) {
  const int pick = static_cast<int>(rng() % 10);
  if (pick == 0) return 0.0;
  if (pick == 1) return 5e-8;
  return 1.0 + static_cast<double>(rng() % 997) / 7.0;
}

// A registry as a reduction leaves it: groups of elements not yet taken,
// each record then taken as an element itself, listed by either end or by
// neither; some groups of an unknown code, whose members get nothing.
PseudoRegistry random_registry(std::mt19937& rng, const ComponentTable& components,
                               std::vector<std::string> pool) {
  PseudoRegistry registry;
  while (pool.size() > 1) {
    const std::size_t kind = rng() % 10;
    const bool bridge = kind == 8 && pool.size() >= 5;
    const char* op = bridge ? "#" : kind < 4 ? "-" : kind < 9 ? "|" : "?";
    const std::size_t count = bridge ? 5 : std::min<std::size_t>(1 + rng() % 3, pool.size());
    TextList members;
    for (std::size_t m = 0; m < count; ++m) {
      const std::size_t at = rng() % pool.size();
      const char* mark = rng() % 10 == 0 ? "中" : rng() % 2 == 0 ? "∧" : "∨";
      members.push_back(pool[at] + mark);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::vector<ElementRef> elements = testing::member_elements_of_texts(components, registry, members);
    const std::string name = "拟组件" + std::to_string(registry.size() + 1);
    registry.push_back({name,
                        op,
                        members,
                        {},
                        group_resistance(elements, op, components, registry),
                        0,
                        0,
                        MemberElements(elements)});
    pool.push_back(name);
  }
  return registry;
}

// A random table of a rheostat and resistors, and the names of its
// elements: the rheostat's halves and the resistors.
struct RandomParts {
  OneBased<ComponentRecord> parts;
  std::vector<std::string> pool{"变阻器1左", "变阻器1右"};
};
RandomParts random_parts(std::mt19937& rng) {
  RandomParts r;
  r.parts.push_back(part("变阻器1", "变阻器", static_cast<int>(rng() % 101), 40));
  const int resistors = 1 + static_cast<int>(rng() % 30);
  for (int k = 1; k <= resistors; ++k) {
    r.parts.push_back(part("电阻" + std::to_string(k), "电阻", 0, random_ohms(rng)));
    r.pool.push_back("电阻" + std::to_string(k));
  }
  return r;
}

// New values for the parts, and the registry's resistances made again from them.
void change_values(std::mt19937& rng, OneBased<ComponentRecord>& parts, const ComponentTable& table,
                   PseudoRegistry& registry) {
  for (ComponentRecord& c : parts) c.resistance = random_ohms(rng);
  parts.at(1).word4 = static_cast<int>(rng() % 101);
  ResistanceReplay(registry).replay(registry, table);
}

TEST(DistributionPlan, WalksAsTheRegistryReadsByName) {
  std::mt19937 rng(1213);
  ElementResults reused;  // written over by every plan, its names those of the last
  for (int tree = 0; tree < 400; ++tree) {
    RandomParts r = random_parts(rng);
    const ComponentTable table(r.parts);
    PseudoRegistry registry = random_registry(rng, table, r.pool);
    // The plan's element: the last record, or at times a real element.
    const bool real = registry.empty() || rng() % 8 == 0;
    const std::string element = real ? r.pool[rng() % r.pool.size()] : registry.at(registry.size()).name;
    DistributionPlan plan(table, registry, element);
    for (int values = 0; values < 2; ++values) {
      if (values == 1) change_values(rng, r.parts, table, registry);
      const double up = static_cast<double>(rng() % 13) - 3.0;
      const double down = static_cast<double>(rng() % 5) / 3.0;
      ElementResults expected;
      walk(table, registry, element, up, down, expected);
      ElementResults got;
      FoundComponents found;
      {
        ResultWriter writer(got, found);
        plan.distribute(table, registry, up, down, 0, writer);
      }
      ASSERT_EQ(bits(got), bits(expected)) << "tree " << tree << ", values " << values;
      {
        ResultWriter writer(reused);
        plan.distribute(table, registry, up, down, 0, writer);
      }
      ASSERT_EQ(bits(reused), bits(expected)) << "tree " << tree << ", values " << values;
    }
  }
}

// Walks from several roots at once, their ends among a few potentials,
// each root's results as the plain walk from it gives them; again after a
// change of values, and after the walks are cleared and made anew on
// another registry.
TEST(DistributionWalks, WalkEachRootAsTheRegistryReadsByName) {
  std::mt19937 rng(2027);
  DistributionWalks walks;  // made anew for every tree, its room kept
  for (int tree = 0; tree < 300; ++tree) {
    RandomParts r = random_parts(rng);
    const ComponentTable table(r.parts);
    PseudoRegistry registry = random_registry(rng, table, r.pool);
    const std::size_t ends = 2 + rng() % 4;
    struct Root {
      std::string name;
      std::size_t up;
      std::size_t down;
    };
    // Roots drawn among the records and what is left of the pool.
    std::vector<Root> roots;
    const std::size_t count = 1 + rng() % 5;
    for (std::size_t k = 0; k < count; ++k) {
      const bool record = !registry.empty() && rng() % 4 != 0;
      roots.push_back({record ? registry.at(1 + rng() % registry.size()).name : r.pool[rng() % r.pool.size()],
                       rng() % ends, rng() % ends});
    }
    walks.clear(ends);
    for (const Root& root : roots)
      walks.add_root(table, registry, root.name, resolve_element(table, registry, root.name), root.up,
                     root.down);
    walks.settle();
    ASSERT_EQ(walks.roots(), roots.size());
    for (int values = 0; values < 2; ++values) {
      if (values == 1) change_values(rng, r.parts, table, registry);
      std::vector<double> potential(ends);
      for (double& p : potential) p = static_cast<double>(rng() % 13) / 3.0 - 2.0;
      std::copy(potential.begin(), potential.end(), walks.ends());
      walks.walk(table, registry);
      // Root by root, in an order of their own.
      std::vector<std::size_t> order(roots.size());
      for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
      std::shuffle(order.begin(), order.end(), rng);
      ElementResults expected, got;
      {
        ResultWriter writer(got);
        for (const std::size_t k : order) {
          walk(table, registry, roots[k].name, potential[roots[k].up], potential[roots[k].down], expected);
          walks.put(k, 0, writer);
        }
      }
      ASSERT_EQ(bits(got), bits(expected)) << "tree " << tree << ", values " << values;
    }
  }
}

}  // namespace
}  // namespace amp
