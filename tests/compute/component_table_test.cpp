// Walking results to their components: from where a solve found them
// against the plain look-up by name.

#include "compute/component_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/part_identity.h"

namespace amp::test {
namespace {

using Visits = std::vector<std::pair<std::string, std::size_t>>;  // result name, component position

// The plain walk: every result's components by name, those of `kinds` only.
Visits walk_by_name(const ComponentTable& table, const ElementResults& results, std::uint32_t kinds) {
  Visits visits;
  for (const ElementResult& r : results)
    table.for_each_named(r.name, [&](std::size_t i) {
      if ((kind_bit(table.kind(i)) & kinds) != 0) visits.emplace_back(r.name, i);
    });
  return visits;
}

template <std::uint32_t kinds>
Visits walk_from_found(const ComponentTable& table, const ElementResults& results,
                       const FoundComponents& found) {
  Visits visits;
  table.for_each_result_component<kinds>(results, found, [&](const ElementResult& r, std::size_t i) {
    if ((kind_bit(table.kind(i)) & kinds) != 0) visits.emplace_back(r.name, i);
  });
  return visits;
}

// Random lists whose names repeat, results naming some of them (and a name
// none has), and found lists beside the results that are right, stale
// (another catalog's), unknown, or shorter than the results: the walk from
// them visits, among the kinds it looks for, what the walk by name visits.
TEST(ComponentTable, WalkFromFoundComponentsMatchesWalkByName) {
  constexpr std::uint32_t kLamps = kind_bit(Kind::Lamp) | kind_bit(Kind::TemperatureLamp);
  const std::array<const char*, 4> type_keys{"电灯", "电阻", "开关", "温变电灯"};
  std::mt19937 random(20261213);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  for (int round = 0; round < 300; ++round) {
    OneBased<ComponentRecord> components;
    for (std::size_t k = 0, count = 1 + below(10); k < count; ++k) {
      ComponentRecord c;
      c.type_key = type_keys[below(type_keys.size())];
      c.name = "元件" + std::to_string(below(6));
      identify_part(c);
      components.push_back(c);
    }
    const ComponentTable table(components);
    const std::uint64_t serial = table.catalog().serial();
    ElementResults results;
    FoundComponents found;
    for (std::size_t k = 0, count = below(12); k < count; ++k) {
      const std::string name = "元件" + std::to_string(below(7));
      results.push_back(ElementResult(name, 1.0, 0.0, 0.1));
      const std::size_t first = table.first_named(name);
      switch (below(3)) {
        case 0:
          found.push_back({first, first == 0 ? 0 : serial});
          break;
        case 1:  // another catalog's position, of any component
          found.push_back({1 + below(components.size()), serial + 1});
          break;
        default:
          found.emplace_back();
      }
    }
    found.resize(below(found.size() + 1));
    EXPECT_EQ(walk_from_found<kAnyKind>(table, results, found), walk_by_name(table, results, kAnyKind))
        << "round " << round;
    EXPECT_EQ(walk_from_found<kLamps>(table, results, found), walk_by_name(table, results, kLamps))
        << "round " << round;
  }
}

}  // namespace
}  // namespace amp::test
