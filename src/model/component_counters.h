#pragma once
// Serial numbers found in component names. Opening a file raises each
// counter of the board to the highest serial among the loaded names, so that
// the next component placed gets a fresh name.

#include <array>
#include <optional>
#include <string_view>

#include "model/one_based.h"
#include "model/type_keys.h"

namespace amp {

// Serials are bounded so that a counter can always be incremented.
inline constexpr int kMaxSerial = 1'000'000;

enum class NameMatch { BeginsWith, Contains };

// One test on a name read from a file: the kind whose counter it raises and
// where its serial starts (right after the matched text, or after the first
// `serial_after` when set).
struct NameTest {
  NameMatch match;
  std::string_view text;
  Kind kind;  // whose counter the serial is
  std::string_view serial_after;
};

// Tried in this order; the first that holds decides. A meter may be ideal or
// not ("理想电流表2", "电流表5"), so meters are found by what the name contains.
inline constexpr std::array<NameTest, 18> kNameTests{{
    {NameMatch::BeginsWith, "电源", Kind::PowerSource, ""},
    {NameMatch::BeginsWith, "开关", Kind::Switch, ""},
    {NameMatch::BeginsWith, "电灯", Kind::Lamp, ""},
    {NameMatch::BeginsWith, "电阻测试", Kind::TestBench, ""},
    {NameMatch::BeginsWith, "电阻箱", Kind::ResistanceBox, ""},
    {NameMatch::BeginsWith, "电阻", Kind::Resistor, ""},
    {NameMatch::BeginsWith, "变阻器", Kind::Rheostat, ""},
    {NameMatch::BeginsWith, "电动机", Kind::Motor, ""},
    {NameMatch::Contains, "电流表", Kind::TwoRangeAmmeter, "表"},
    {NameMatch::Contains, "电压表", Kind::TwoRangeVoltmeter, "表"},
    {NameMatch::Contains, "电流计", Kind::Galvanometer, "计"},
    {NameMatch::BeginsWith, "多用表", Kind::Multimeter, ""},
    {NameMatch::BeginsWith, "双掷", Kind::DoubleThrowSwitch, "关"},
    {NameMatch::BeginsWith, "电铃", Kind::Bell, ""},
    {NameMatch::BeginsWith, "二极管", Kind::Diode, ""},
    {NameMatch::BeginsWith, "接线柱", Kind::BindingPost, ""},
    {NameMatch::BeginsWith, "温变电灯", Kind::TemperatureLamp, ""},
    {NameMatch::BeginsWith, "电热烧瓶", Kind::Flask, ""},
}};

// The place in kNameTests of the test that decides for `name`;
// kNameTests.size() when none holds.
constexpr std::size_t name_test_index(std::string_view name) {
  for (std::size_t i = 0; i < kNameTests.size(); ++i) {
    const NameTest& test = kNameTests[i];
    const bool holds = test.match == NameMatch::BeginsWith ? name.starts_with(test.text)
                                                           : name.find(test.text) != std::string_view::npos;
    if (holds) return i;
  }
  return kNameTests.size();
}

// The test that decides for `name`; nullptr when none holds.
constexpr const NameTest* name_test_for(std::string_view name) {
  const std::size_t i = name_test_index(name);
  return i < kNameTests.size() ? &kNameTests[i] : nullptr;
}

// Every kind's given names raise the kind's own counter. Checked by index:
// GCC's undefined-behaviour sanitizer makes a comparison of a pointer into
// the table with nullptr no constant expression.
constexpr bool name_tests_cover_every_kind() {
  for (const TypeKeyRow& row : kTypeKeys) {
    const std::size_t i = name_test_index(row.name_prefix);
    if (i == kNameTests.size() || kTypeKeys[kind_index(kNameTests[i].kind)].counter_index != row.counter_index)
      return false;
  }
  return true;
}
static_assert(name_tests_cover_every_kind());

struct CounterSerial {
  int counter_index;
  int serial;  // 0..kMaxSerial
};

// The counter and serial a name stands for; nothing for a name no test matches.
std::optional<CounterSerial> counter_of_name(std::string_view name);

// Raises the board's counter for `name` to its serial. A name that matches no
// test, or whose counter the board does not have (the hand drawing has 15),
// changes nothing.
void raise_counter(OneBased<int>& counters, std::string_view name);

}  // namespace amp
