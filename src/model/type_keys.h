#pragma once
// The kinds of component, told apart by their type key: each kind's name
// prefix, label rule, counter and whether a board may hold more than one.

#include <array>
#include <string_view>

namespace amp {

enum class LabelRule {
  FixedText,  // the label is `label_text` itself ("电源")
  Letter,     // `label_text` followed by the next free number (R1, R2, ...)
  Name,       // a copy of the component's name
  Kept,       // a converted meter keeps the label it had
};

struct TypeKeyRow {
  std::string_view key;
  std::string_view name_prefix;
  LabelRule label_rule;
  std::string_view label_text;  // the fixed text or the letter, by `label_rule`
  int counter_index;            // index into the board's counters
  bool one_only;                // the experiment holds at most one
  bool on_drawing_board;        // the hand-drawing board offers the kind
};

inline constexpr std::array<TypeKeyRow, 20> kTypeKeys{{
    {"电源", "电源", LabelRule::FixedText, "电源", 1, true, true},
    {"开关", "开关", LabelRule::Letter, "S", 2, false, true},
    {"电灯", "电灯", LabelRule::Letter, "L", 3, false, true},
    {"电阻", "电阻", LabelRule::Letter, "R", 4, false, true},
    {"变阻器", "变阻器", LabelRule::Letter, "R", 5, false, true},
    {"电动机", "电动机", LabelRule::Letter, "M", 6, false, true},
    {"流表双", "理想电流表", LabelRule::Letter, "A", 7, false, true},
    {"流表单", "电流表", LabelRule::Kept, "", 7, false, false},
    {"压表双", "理想电压表", LabelRule::Letter, "V", 8, false, true},
    {"压表单", "电压表", LabelRule::Kept, "", 8, false, false},
    {"流计单", "理想电流计", LabelRule::Letter, "G", 9, false, true},
    {"电阻箱", "电阻箱", LabelRule::Letter, "R", 10, false, true},
    {"多用表", "多用表", LabelRule::Name, "", 11, true, false},
    {"双掷", "双掷开关", LabelRule::Letter, "S", 12, false, true},
    {"电铃", "电铃", LabelRule::Letter, "HA", 13, false, true},
    {"二极管", "二极管", LabelRule::Letter, "D", 14, true, true},
    {"接线柱", "接线柱", LabelRule::Name, "", 15, false, false},
    {"温变电灯", "温变电灯", LabelRule::Letter, "L", 16, true, false},
    {"电阻测试", "电阻测试", LabelRule::Letter, "R", 17, false, false},
    {"电热烧瓶", "电热烧瓶", LabelRule::Letter, "R", 18, false, false},
}};

// The row of a type key; nullptr for a text that is no type key.
const TypeKeyRow* find_type_key(std::string_view key);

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
