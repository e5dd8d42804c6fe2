#pragma once
// Serial numbers found in component names. Opening a file raises each
// counter of the board to the highest serial among the loaded names, so that
// the next component placed gets a fresh name.

#include <array>
#include <optional>
#include <string_view>

#include "model/one_based.h"

namespace amp {

// Serials are bounded so that a counter can always be incremented.
inline constexpr int kMaxSerial = 1'000'000;

enum class NameMatch { BeginsWith, Contains };

// One test on a name: which counter it belongs to and where its serial starts
// (right after the matched text, or after the first `serial_after` when set).
struct NameTest {
  NameMatch match;
  std::string_view text;
  int counter_index;
  std::string_view serial_after;
};

// Tried in this order; the first that holds decides. A meter may be ideal or
// not ("理想电流表2", "电流表5"), so meters are found by what the name contains.
inline constexpr std::array<NameTest, 18> kNameTests{{
    {NameMatch::BeginsWith, "电源", 1, ""},
    {NameMatch::BeginsWith, "开关", 2, ""},
    {NameMatch::BeginsWith, "电灯", 3, ""},
    {NameMatch::BeginsWith, "电阻测试", 17, ""},
    {NameMatch::BeginsWith, "电阻箱", 10, ""},
    {NameMatch::BeginsWith, "电阻", 4, ""},
    {NameMatch::BeginsWith, "变阻器", 5, ""},
    {NameMatch::BeginsWith, "电动机", 6, ""},
    {NameMatch::Contains, "电流表", 7, "表"},
    {NameMatch::Contains, "电压表", 8, "表"},
    {NameMatch::Contains, "电流计", 9, "计"},
    {NameMatch::BeginsWith, "多用表", 11, ""},
    {NameMatch::BeginsWith, "双掷", 12, "关"},
    {NameMatch::BeginsWith, "电铃", 13, ""},
    {NameMatch::BeginsWith, "二极管", 14, ""},
    {NameMatch::BeginsWith, "接线柱", 15, ""},
    {NameMatch::BeginsWith, "温变电灯", 16, ""},
    {NameMatch::BeginsWith, "电热烧瓶", 18, ""},
}};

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
