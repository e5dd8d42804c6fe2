#pragma once
// Parts' names and labels as the user reads them. A name the program gave
// (its kind's name prefix and a serial: "电灯1") is shown in the language of
// the user interface ("Lamp 1"), as is a label the program gave from it or
// its kind's fixed label ("电源"); a name or label the user typed is shown
// as typed. The records, and so the files, keep what they hold.

#include <array>
#include <string>
#include <string_view>

#include "model/records.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

struct KindNameRow {
  Kind kind;
  std::string_view numbered;  // a given name: the prefix with %1 for its serial
};

inline constexpr std::array<KindNameRow, kKindCount> kKindNames{{
    {Kind::PowerSource, AMP_TEXT("Kind", "电源%1")},
    {Kind::Switch, AMP_TEXT("Kind", "开关%1")},
    {Kind::Lamp, AMP_TEXT("Kind", "电灯%1")},
    {Kind::Resistor, AMP_TEXT("Kind", "电阻%1")},
    {Kind::Rheostat, AMP_TEXT("Kind", "变阻器%1")},
    {Kind::Motor, AMP_TEXT("Kind", "电动机%1")},
    {Kind::TwoRangeAmmeter, AMP_TEXT("Kind", "理想电流表%1")},
    {Kind::Ammeter, AMP_TEXT("Kind", "电流表%1")},
    {Kind::TwoRangeVoltmeter, AMP_TEXT("Kind", "理想电压表%1")},
    {Kind::Voltmeter, AMP_TEXT("Kind", "电压表%1")},
    {Kind::Galvanometer, AMP_TEXT("Kind", "理想电流计%1")},
    {Kind::ResistanceBox, AMP_TEXT("Kind", "电阻箱%1")},
    {Kind::Multimeter, AMP_TEXT("Kind", "多用表%1")},
    {Kind::DoubleThrowSwitch, AMP_TEXT("Kind", "双掷开关%1")},
    {Kind::Bell, AMP_TEXT("Kind", "电铃%1")},
    {Kind::Diode, AMP_TEXT("Kind", "二极管%1")},
    {Kind::BindingPost, AMP_TEXT("Kind", "接线柱%1")},
    {Kind::TemperatureLamp, AMP_TEXT("Kind", "温变电灯%1")},
    {Kind::TestBench, AMP_TEXT("Kind", "电阻测试%1")},
    {Kind::Flask, AMP_TEXT("Kind", "电热烧瓶%1")},
}};
static_assert(rows_in_kind_order(kKindNames));

// Each given name is its kind's name prefix followed by the serial.
constexpr bool kind_names_follow_prefixes() {
  for (const KindNameRow& row : kKindNames) {
    const std::string_view prefix = name_prefix_of(row.kind);
    if (!row.numbered.starts_with(prefix) || row.numbered.substr(prefix.size()) != "%1") return false;
  }
  return true;
}
static_assert(kind_names_follow_prefixes());

// The kinds' fixed labels as shown ("电源").
inline constexpr std::string_view kPowerSourceLabel = AMP_TEXT("Kind", "电源");

// The name of a part of `kind` as shown.
std::string shown_part_name(std::string_view name, Kind kind);
// The label of `part` as shown.
std::string shown_part_label(const ComponentRecord& part);
// What the user knows `part` by: its label as shown, its name when it has none.
std::string shown_part_title(const ComponentRecord& part);
// Whether what the user knows `part` by names its kind already: a name the
// program gave ("电灯1") or the source's fixed label.
bool title_names_kind(const ComponentRecord& part);
// The part as a list names it: its label, then its name where the two
// differ ("L1（电灯1）"), both as shown.
std::string shown_label_and_name(const ComponentRecord& part);

}  // namespace amp
