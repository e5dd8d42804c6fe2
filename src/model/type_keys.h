#pragma once
// The kinds of component, told apart by their type key: each kind's name
// prefix, label rule, counter and whether a board may hold more than one.
// A type key is resolved once into a Kind (kind_of); tables of what differs
// by kind hold one row per Kind, in this order, and check it when compiled.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace amp {

enum class Kind {
  PowerSource,        // 电源
  Switch,             // 开关
  Lamp,               // 电灯
  Resistor,           // 电阻
  Rheostat,           // 变阻器
  Motor,              // 电动机
  TwoRangeAmmeter,    // 流表双
  Ammeter,            // 流表单
  TwoRangeVoltmeter,  // 压表双
  Voltmeter,          // 压表单
  Galvanometer,       // 流计单
  ResistanceBox,      // 电阻箱
  Multimeter,         // 多用表
  DoubleThrowSwitch,  // 双掷
  Bell,               // 电铃
  Diode,              // 二极管
  BindingPost,        // 接线柱
  TemperatureLamp,    // 温变电灯
  TestBench,          // 电阻测试
  Flask,              // 电热烧瓶
  None,               // a text that is no type key
};
inline constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::None);

// The row of a per-kind table that belongs to `kind` (not Kind::None).
constexpr std::size_t kind_index(Kind kind) { return static_cast<std::size_t>(kind); }

// True when every row of a per-kind table names the kind of its position.
template <typename Row, std::size_t N>
constexpr bool rows_in_kind_order(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    if (kind_index(rows[i].kind) != i) return false;
  }
  return N == kKindCount;
}

// For a table with several rows to some kinds, or rows for some kinds only:
// true when exactly the kinds for which `needs_row` holds have a row (rows
// of Kind::None, a table's default, count for no kind).
template <typename Rows, typename NeedsRow>
constexpr bool rows_name_kinds_that(const Rows& rows, NeedsRow needs_row) {
  for (std::size_t k = 0; k < kKindCount; ++k) {
    bool has_row = false;
    for (const auto& row : rows) has_row = has_row || kind_index(row.kind) == k;
    if (has_row != needs_row(static_cast<Kind>(k))) return false;
  }
  return true;
}

// True when every kind has a row, save exactly the kinds in `without` (those
// the table passes over or serves by its default row). A kind both listed
// and given a row fails too, so the list stays true.
template <typename Rows>
constexpr bool rows_name_every_kind(const Rows& rows, std::initializer_list<Kind> without = {}) {
  return rows_name_kinds_that(rows, [without](Kind kind) {
    for (Kind listed : without)
      if (listed == kind) return false;
    return true;
  });
}

enum class LabelRule {
  FixedText,  // the label is `label_text` itself ("电源")
  Letter,     // `label_text` followed by the next free number (R1, R2, ...)
  Name,       // a copy of the component's name
  Kept,       // a converted meter keeps the label it had
};

struct TypeKeyRow {
  Kind kind;
  std::string_view key;
  std::string_view name_prefix;
  LabelRule label_rule;
  std::string_view label_text;  // the fixed text or the letter, by `label_rule`
  int counter_index;            // index into the board's counters
  bool one_only;                // the experiment holds at most one
  bool on_drawing_board;        // the hand-drawing board offers the kind
};

inline constexpr std::array<TypeKeyRow, kKindCount> kTypeKeys{{
    {Kind::PowerSource, "电源", "电源", LabelRule::FixedText, "电源", 1, true, true},
    {Kind::Switch, "开关", "开关", LabelRule::Letter, "S", 2, false, true},
    {Kind::Lamp, "电灯", "电灯", LabelRule::Letter, "L", 3, false, true},
    {Kind::Resistor, "电阻", "电阻", LabelRule::Letter, "R", 4, false, true},
    {Kind::Rheostat, "变阻器", "变阻器", LabelRule::Letter, "R", 5, false, true},
    {Kind::Motor, "电动机", "电动机", LabelRule::Letter, "M", 6, false, true},
    {Kind::TwoRangeAmmeter, "流表双", "理想电流表", LabelRule::Letter, "A", 7, false, true},
    {Kind::Ammeter, "流表单", "电流表", LabelRule::Kept, "", 7, false, false},
    {Kind::TwoRangeVoltmeter, "压表双", "理想电压表", LabelRule::Letter, "V", 8, false, true},
    {Kind::Voltmeter, "压表单", "电压表", LabelRule::Kept, "", 8, false, false},
    {Kind::Galvanometer, "流计单", "理想电流计", LabelRule::Letter, "G", 9, false, true},
    {Kind::ResistanceBox, "电阻箱", "电阻箱", LabelRule::Letter, "R", 10, false, true},
    {Kind::Multimeter, "多用表", "多用表", LabelRule::Name, "", 11, true, false},
    {Kind::DoubleThrowSwitch, "双掷", "双掷开关", LabelRule::Letter, "S", 12, false, true},
    {Kind::Bell, "电铃", "电铃", LabelRule::Letter, "HA", 13, false, true},
    {Kind::Diode, "二极管", "二极管", LabelRule::Letter, "D", 14, true, true},
    {Kind::BindingPost, "接线柱", "接线柱", LabelRule::Name, "", 15, false, false},
    {Kind::TemperatureLamp, "温变电灯", "温变电灯", LabelRule::Letter, "L", 16, true, false},
    {Kind::TestBench, "电阻测试", "电阻测试", LabelRule::Letter, "R", 17, false, false},
    {Kind::Flask, "电热烧瓶", "电热烧瓶", LabelRule::Letter, "R", 18, false, false},
}};

static_assert(rows_in_kind_order(kTypeKeys));

// The row of a type key; nullptr for a text that is no type key.
const TypeKeyRow* find_type_key(std::string_view key);
// The kind a type key names; Kind::None for a text that is no type key.
Kind kind_of(std::string_view key);
// The ammeter and voltmeter with two ranges, chosen by the post a wire ends on.
constexpr bool is_two_range_meter(Kind kind) {
  return kind == Kind::TwoRangeAmmeter || kind == Kind::TwoRangeVoltmeter;
}
// The type key of a kind (not Kind::None).
constexpr std::string_view type_key_of(Kind kind) { return kTypeKeys[kind_index(kind)].key; }
// How the names of a kind's parts begin (not Kind::None): where the
// computation reads only texts, a text so beginning names a part of it.
constexpr std::string_view name_prefix_of(Kind kind) { return kTypeKeys[kind_index(kind)].name_prefix; }

// Type keys written by earlier versions of the file format, with their
// present form.
struct OldTypeKey {
  std::string_view old_key;
  std::string_view key;
};

inline constexpr std::array<OldTypeKey, 5> kOldTypeKeys{{
    {"单流计", "流计单"},
    {"单流表", "流表单"},
    {"双流表", "流表双"},
    {"单压表", "压表单"},
    {"双压表", "压表双"},
}};

// The present form of a type key read from a file (any other text unchanged).
std::string_view current_type_key(std::string_view key);

}  // namespace amp
