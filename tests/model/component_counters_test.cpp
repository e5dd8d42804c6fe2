/*
 * Tests how a part's name leads to its counter and serial through counter_of_name, and how
 * raise_counter uses that to bring a board's counters up to the names in use. Fixed names cover
 * the odd cases, a pass over kTypeKeys covers the kinds in the table, and the last test works on
 * the counters of a GlobalState.
 */
#include "model/component_counters.h"

#include <gtest/gtest.h>

#include "model/global_state.h"
#include "model/type_keys.h"

namespace amp {
namespace {

TEST(ComponentCounters, NamesGiveTheirCounterAndSerial) {
  struct Case {
    const char* name;
    int counter;
    int serial;
  };
  // Several names begin alike: 电阻测试2, 电阻箱4 and 电阻5 must reach counters 17, 10 and 4, so the longer
  // beginnings have to win. What follows the name must be a number, or the serial is 0, and a
  // number too large is cut to kMaxSerial.
  const Case cases[] = {
      {"电源1", 1, 1},       {"开关12", 2, 12},  {"电灯3", 3, 3},       {"电阻测试2", 17, 2},
      {"电阻箱4", 10, 4},    {"电阻5", 4, 5},    {"变阻器6", 5, 6},     {"电动机7", 6, 7},
      {"理想电流表2", 7, 2}, {"电流表5", 7, 5},  {"理想电压表8", 8, 8}, {"电压表3", 8, 3},
      {"理想电流计9", 9, 9}, {"电流计4", 9, 4},  {"多用表1", 11, 1},    {"双掷开关3", 12, 3},
      {"电铃2", 13, 2},      {"二极管1", 14, 1}, {"接线柱6", 15, 6},    {"温变电灯1", 16, 1},
      {"电热烧瓶2", 18, 2},  {"双掷3", 12, 0},   {"电阻x", 4, 0},       {"电阻99999999999", 4, kMaxSerial},
  };
  for (const Case& c : cases) {
    const auto found = counter_of_name(c.name);
    // ASSERT, not EXPECT, because the next lines dereference the result.
    ASSERT_TRUE(found.has_value()) << c.name;
    EXPECT_EQ(found->counter_index, c.counter) << c.name;
    EXPECT_EQ(found->serial, c.serial) << c.name;
  }
  EXPECT_FALSE(counter_of_name("拟组件3").has_value());
  EXPECT_FALSE(counter_of_name("").has_value());
}

// A kind added without its name test would leave its counter at 0, and the
// next part placed would take a name already in use.
TEST(ComponentCounters, EveryKindsNamesRaiseItsOwnCounter) {
  for (const TypeKeyRow& row : kTypeKeys) {
    const std::string name = std::string(row.name_prefix) + "3";
    const auto found = counter_of_name(name);
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_EQ(found->counter_index, row.counter_index) << name;
    // A serial of 3 shows that the whole prefix was recognised; 双掷3, which lacks part of its
    // prefix, gives 0 above.
    EXPECT_EQ(found->serial, 3) << name;
  }
}

TEST(ComponentCounters, RaiseKeepsTheLargestAndIgnoresMissingCounters) {
  GlobalState state;
  raise_counter(state.experiment_counters, "电流表5");
  // The smaller serial comes second on purpose: a plain assignment would set the counter back to
  // 2.
  raise_counter(state.experiment_counters, "理想电流表2");
  EXPECT_EQ(state.experiment_counters.at(7), 5);
  raise_counter(state.experiment_counters, "电阻测试2");
  EXPECT_EQ(state.experiment_counters.at(17), 2);
  EXPECT_EQ(state.experiment_counters.at(4), 0);
  // The hand drawing has no counter 16 to 18: nothing changes, nothing breaks.
  const OneBased<int> before = state.drawing_counters;
  raise_counter(state.drawing_counters, "电热烧瓶9");
  EXPECT_EQ(state.drawing_counters, before);
}

}  // namespace
}  // namespace amp
