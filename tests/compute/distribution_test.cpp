// The kept walk of a distribution, and the walk made once without keeping
// it, give, bit for bit, what walking the registry down by its members'
// names gives, on random trees of series, parallel and bridge groups, again
// after the values change.

#include "compute/distribution.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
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
          double up, double down, std::optional<double> through, ElementResults& out) {
  const ElementResistance found = element_resistance(components, registry, element);
  if (found.element.record == 0) {
    out.emplace_back(element, up, down, through ? *through : divide_or_infinite(up - down, found.resistance),
                     0);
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
    if (terminal.ends_with("∧")) walk(components, registry, name, ends[j][0], ends[j][1], std::nullopt, out);
    if (terminal.ends_with("∨")) walk(components, registry, name, ends[j][1], ends[j][0], std::nullopt, out);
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

TEST(DistributionPlan, WalksAsTheRegistryReadsByName) {
  std::mt19937 rng(1213);
  ElementResults reused;  // written over by every plan, its names those of the last
  for (int tree = 0; tree < 400; ++tree) {
    OneBased<ComponentRecord> parts{part("变阻器1", "变阻器", static_cast<int>(rng() % 101), 40)};
    std::vector<std::string> pool{"变阻器1左", "变阻器1右"};
    const int resistors = 1 + static_cast<int>(rng() % 30);
    for (int k = 1; k <= resistors; ++k) {
      parts.push_back(part("电阻" + std::to_string(k), "电阻", 0, random_ohms(rng)));
      pool.push_back("电阻" + std::to_string(k));
    }
    const ComponentTable table(parts);
    PseudoRegistry registry = random_registry(rng, table, pool);
    // The plan's element: the last record, or at times a real element with
    // the current through it given.
    const bool real = registry.empty() || rng() % 8 == 0;
    const std::string element = real ? pool[rng() % pool.size()] : registry.at(registry.size()).name;
    const std::optional<double> through = real && rng() % 2 == 0 ? std::optional(0.25) : std::nullopt;
    DistributionPlan plan(table, registry, element);
    for (int values = 0; values < 2; ++values) {
      if (values == 1) {
        for (ComponentRecord& c : parts) c.resistance = random_ohms(rng);
        parts.at(1).word4 = static_cast<int>(rng() % 101);
        ResistanceReplay(registry).replay(registry, table);
      }
      const double up = static_cast<double>(rng() % 13) - 3.0;
      const double down = static_cast<double>(rng() % 5) / 3.0;
      ElementResults expected;
      walk(table, registry, element, up, down, through, expected);
      ElementResults got;
      FoundComponents found;
      {
        ResultWriter writer(got, found);
        plan.distribute(table, registry, up, down, 0, writer, through);
      }
      ASSERT_EQ(bits(got), bits(expected)) << "tree " << tree << ", values " << values;
      {
        ResultWriter writer(reused);
        plan.distribute(table, registry, up, down, 0, writer, through);
      }
      ASSERT_EQ(bits(reused), bits(expected)) << "tree " << tree << ", values " << values;
    }
  }
}

}  // namespace
}  // namespace amp
