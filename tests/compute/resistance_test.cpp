#include "compute/resistance.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::part;
using testing::texts;

TEST(ElementResistance, RheostatHalvesComponentsAndRegistry) {
  OneBased<ComponentRecord> parts{part("电阻1", "电阻", 0, 12), part("变阻器1", "变阻器", 50, 50),
                                  part("变阻器2", "变阻器", 0, 50), part("拟组件1", "电阻", 0, 99)};
  PseudoRegistry registry;
  registry.push_back({"拟组件1", "-", {}, {}, 7.5, 0, 0});
  struct Case {
    const char* name;
    ElementRef found;
    double ohms;
  };
  const Case cases[] = {
      {"变阻器1左", {0, 2, "左"}, 25}, {"变阻器1右", {0, 2, "右"}, 25}, {"变阻器2左", {0, 3, "左"}, 0},
      {"变阻器2右", {0, 3, "右"}, 50}, {"电阻1", {0, 1, ""}, 12},       {"拟组件1", {1, 0, ""}, 7.5},
      {"电阻9", {0, 0, ""}, 0},        {"变阻器1", {0, 2, ""}, 50},     {"拟组件2", {0, 0, "", true}, 0},
  };
  const ComponentTable table(parts);
  for (const Case& c : cases) {
    const ElementResistance got = element_resistance(table, registry, c.name);
    EXPECT_EQ(got.element, c.found) << c.name;
    EXPECT_DOUBLE_EQ(got.resistance, c.ohms) << c.name;
  }
}

// Names of records found by the number in them agree with the plain search
// of the registry, whatever the records are called: numbers in and out of
// range, leading zeros, full-width digits, records renamed or named twice,
// the pseudo source's prefix.
TEST(ResolveElement, RecordsAsThePlainSearchFindsThem) {
  OneBased<ComponentRecord> parts{part("电阻1", "电阻", 0, 1), part("变阻器1", "变阻器", 30, 9)};
  const ComponentTable table(parts);
  const std::vector<std::string> prefixes{"拟组件", "拟电源", "电阻"};
  const std::vector<std::string> numbers{"1", "2", "3", "7", "01", "０２", "", "x", "2x", "99999999999"};
  std::mt19937 rng(35);
  const auto random_name = [&] {
    const std::string& prefix = prefixes[rng() % prefixes.size()];
    return rng() % 9 == 0 ? std::string("变阻器1左") : prefix + numbers[rng() % numbers.size()];
  };
  const auto plain = [&](const PseudoRegistry& registry, const std::string& name) -> ElementRef {
    if (const std::size_t position = registry_position(registry, name); position > 0)
      return {position, 0, {}};
    const ComponentTable::ElementMatch match = table.component_of_element(name);
    return {0, match.position, match.half, has_pseudo_prefix(name)};
  };
  for (int round = 0; round < 300; ++round) {
    PseudoRegistry registry;
    const std::size_t records = rng() % 5;
    for (std::size_t k = 1; k <= records; ++k)
      registry.push_back(
          {rng() % 3 == 0 ? random_name() : "拟组件" + std::to_string(k), "-", {}, {}, 0, 0, 0});
    for (int probe = 0; probe < 10; ++probe) {
      const std::string name = random_name();
      EXPECT_EQ(resolve_element(table, registry, name), plain(registry, name)) << name;
    }
  }
}

TEST(ElementResistance, RheostatLeftHalfToTheLastDigit) {
  // resistance × position / 100, multiplied first: 100 × 0.28 would give
  // 28.000000000000004 and 10 × 0.46 4.6000000000000005.
  OneBased<ComponentRecord> parts{part("变阻器1", "变阻器", 28, 100), part("变阻器2", "变阻器", 46, 10)};
  const PseudoRegistry registry;
  const ComponentTable table(parts);
  for (const auto& [name, ohms] : {std::pair{"变阻器1左", 28.0}, std::pair{"变阻器2左", 4.6}})
    EXPECT_EQ(element_resistance(table, registry, name).resistance, ohms) << name;
}

TEST(GroupResistance, SeriesParallelAndSkippedShorts) {
  OneBased<ComponentRecord> parts{part("A", "电阻", 0, 10), part("B", "电阻", 0, 40),
                                  part("Z", "电阻", 0, 0)};
  const ComponentTable table(parts);
  const PseudoRegistry registry;
  const auto group = [&](std::initializer_list<std::string> members, std::string_view operator_code) {
    return group_resistance(testing::member_elements_of_texts(table, registry, texts(members)), operator_code,
                            table, registry);
  };
  EXPECT_DOUBLE_EQ(group({"A∧", "B∨"}, "|"), 8.0);
  EXPECT_DOUBLE_EQ(group({"A∧", "Z∧"}, "-"), 10.0);
  EXPECT_DOUBLE_EQ(group({"A∧", "Z∧"}, "|"), 10.0);
  EXPECT_EQ(group({"Z∧", "Q∨"}, "|"), 0.0);
  EXPECT_EQ(group({"A∧"}, "*"), -1.0);
  EXPECT_NEAR(group({"A∧", "A∧", "A∧", "A∧", "A∧"}, "#"), 10.0, 1e-12);
}

// A group resolved with what the steps know of its members (components,
// the records their names number, right or wrong) denotes what looking
// every name up denotes, and has the resistance group_resistance gives
// that, bit for bit: pairs, bridges, groups of one and of more than eight.
TEST(ResolveGroup, KnownMembersAsThePlainLookUp) {
  OneBased<ComponentRecord> parts{part("电阻1", "电阻", 0, 12), part("变阻器1", "变阻器", 30, 9),
                                  part("电阻2", "电阻", 0, 1e-8), part("电阻3", "电阻", 0, 0.7)};
  const ComponentTable table(parts);
  PseudoRegistry registry;
  for (const char* name : {"拟组件1", "拟组件2", "拟组件7", "拟组件4"})
    registry.push_back({name, "-", {}, {}, 3.0 + static_cast<double>(registry.size()), 0, 0});
  const std::vector<std::string> names{"电阻1",   "变阻器1左", "变阻器1右", "电阻2",   "电阻3",  "电阻9",
                                       "拟组件1", "拟组件2",   "拟组件3",   "拟组件4", "拟组件7"};
  std::mt19937 rng(8);
  for (int round = 0; round < 400; ++round) {
    const std::size_t count = 1 + rng() % 10;
    std::vector<std::string_view> members;
    std::vector<ElementRef> known;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& name = names[rng() % names.size()];
      members.push_back(name);
      ElementRef hint;
      if (!name.starts_with(kPseudoComponentPrefix)) {
        const ComponentTable::ElementMatch match = table.component_of_element(name);
        hint = {0, match.position, match.half, false};
      } else if (rng() % 4 != 0) {
        hint.record = std::stoul(name.substr(kPseudoComponentPrefix.size()));
      } else {
        hint.record = 1 + rng() % 4;  // a number the name does not hold
      }
      known.push_back(hint);
    }
    const std::string_view op = count == 5 && rng() % 2 == 0 ? "#" : rng() % 2 == 0 ? "-" : "|";
    const std::vector<ElementRef> plain = member_elements(table, registry, members);
    MemberElements elements;
    const double ohms = resolve_group(table, registry, members,
                                      rng() % 5 == 0 ? std::span<const ElementRef>{} : known, op, elements);
    EXPECT_EQ(std::vector<ElementRef>(elements.begin(), elements.end()), plain);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ohms),
              std::bit_cast<std::uint64_t>(group_resistance(plain, op, table, registry)));
  }
}

// The replay gives each record what a group of its members gives, in record
// order, with the new values of components (halves of a rheostat too) and
// of the records before it; a member that is a later record (never made so)
// still reads that record's resistance as it stood.
TEST(ResistanceReplay, RecordsInOrderFromTheirMembers) {
  OneBased<ComponentRecord> parts{part("A", "电阻", 0, 10), part("R", "变阻器", 25, 40)};
  const ComponentTable table(parts);
  PseudoRegistry registry;
  const auto record = [&](std::string op, std::initializer_list<std::string> members,
                          std::vector<ElementRef> elements) {
    registry.push_back({"拟组件" + std::to_string(registry.size() + 1),
                        op,
                        texts(members),
                        {},
                        1.0,
                        0,
                        0,
                        MemberElements(elements)});
  };
  const auto elements = [&](std::initializer_list<std::string> members) {
    return testing::member_elements_of_texts(table, registry, texts(members));
  };
  record("|", {"A∧", "R左∧"}, elements({"A∧", "R左∧"}));
  record("-", {"拟组件1∧", "R右∨", "拟组件3∧"}, {});
  record("-", {"A∧"}, elements({"A∧"}));
  registry.at(2).member_elements =
      MemberElements(elements({"拟组件1∧", "R右∨", "拟组件3∧"}));  // 3 reads as it stood
  ResistanceReplay replay(registry);

  parts.at(1).resistance = 30;
  parts.at(2).word4 = 50;
  replay.replay(registry, table);
  EXPECT_DOUBLE_EQ(registry.at(1).resistance, 1.0 / (1.0 / 30 + 1.0 / 20));
  EXPECT_DOUBLE_EQ(registry.at(2).resistance, 12.0 + 20 + 1.0);
  EXPECT_DOUBLE_EQ(registry.at(3).resistance, 30.0);
}

}  // namespace
}  // namespace amp
