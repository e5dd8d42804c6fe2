#pragma once
// Which item of the experiment area's tool box makes each kind. The pupil
// knows a part by the item that put it down: the tool box's "电流表" places a
// two-range ammeter that can be switched to the single-range one, and both
// are still the pupil's "电流表". Wherever a pupil is asked about a kind (a
// lesson's count of parts, the names the lesson editor offers), a kind goes by
// its item and is named by the item's caption.

#include <array>
#include <string_view>

#include "model/board_tool.h"
#include "model/type_keys.h"

namespace amp {

struct ToolBoxKindRow {
  Kind kind;
  Kind item;  // the kind the tool box's placing item puts down
};

inline constexpr std::array<ToolBoxKindRow, kKindCount> kToolBoxKinds{{
    {Kind::PowerSource, Kind::PowerSource},
    {Kind::Switch, Kind::Switch},
    {Kind::Lamp, Kind::Lamp},
    {Kind::Resistor, Kind::Resistor},
    {Kind::Rheostat, Kind::Rheostat},
    {Kind::Motor, Kind::Motor},
    {Kind::TwoRangeAmmeter, Kind::TwoRangeAmmeter},
    {Kind::Ammeter, Kind::TwoRangeAmmeter},  // the two-range ammeter switched to one range
    {Kind::TwoRangeVoltmeter, Kind::TwoRangeVoltmeter},
    {Kind::Voltmeter, Kind::TwoRangeVoltmeter},  // the two-range voltmeter switched to one range
    {Kind::Galvanometer, Kind::Galvanometer},
    {Kind::ResistanceBox, Kind::ResistanceBox},
    {Kind::Multimeter, Kind::Multimeter},
    {Kind::DoubleThrowSwitch, Kind::DoubleThrowSwitch},
    {Kind::Bell, Kind::Bell},
    {Kind::Diode, Kind::Diode},
    {Kind::BindingPost, Kind::BindingPost},
    {Kind::TemperatureLamp, Kind::TemperatureLamp},
    {Kind::TestBench, Kind::TestBench},
    {Kind::Flask, Kind::Flask},
}};
static_assert(rows_in_kind_order(kToolBoxKinds));

// Every item is one the tool box offers.
constexpr bool items_in_tool_box() {
  for (const ToolBoxKindRow& row : kToolBoxKinds)
    if (experiment_tool_row(placing(row.item)).tool != placing(row.item)) return false;
  return true;
}
static_assert(items_in_tool_box());

// The kind the tool box's item that makes `kind` puts down; Kind::None for None.
constexpr Kind tool_box_item(Kind kind) {
  return kind == Kind::None ? Kind::None : kToolBoxKinds[kind_index(kind)].item;
}

// The caption of the tool box's item that makes `kind` (not Kind::None).
constexpr std::string_view tool_box_name(Kind kind) {
  return experiment_tool_row(placing(tool_box_item(kind))).shown;
}

}  // namespace amp
