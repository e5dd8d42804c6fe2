#include "editing/panel_actions.h"

#include <climits>

#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

using K = PanelActionKind;

struct PanelActionRow {
  PanelRow row;
  Kind kind;      // Kind::None: any kind
  int state_min;  // word 4 range
  int state_max;
  bool needs_tick;           // only while the hidden parameters are shown
  PanelAction action;
};

constexpr int kLow = INT_MIN;
constexpr int kHigh = INT_MAX;

// Searched in order; the first row that fits decides.
constexpr PanelActionRow kPanelActions[] = {
    {PanelRow::Voltage, Kind::PowerSource, kLow, 0, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电源电压")}},
    {PanelRow::Voltage, Kind::PowerSource, 1, 4, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改干电池数")}},
    {PanelRow::Voltage, Kind::PowerSource, 5, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改蓄电池数")}},
    {PanelRow::Voltage, Kind::Diode, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改二极管颜色")}},
    {PanelRow::Voltage, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改金属丝类别")}},
    {PanelRow::Resistance, Kind::ResistanceBox, kLow, kHigh, true, {K::ResistanceBoxWindow, ""}},
    {PanelRow::Resistance, Kind::Galvanometer, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电流计内阻")}},
    {PanelRow::Resistance, Kind::Ammeter, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电流表内阻")}},
    {PanelRow::Resistance, Kind::TwoRangeAmmeter, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电流表内阻")}},
    {PanelRow::Resistance, Kind::Voltmeter, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电压表内阻")}},
    {PanelRow::Resistance, Kind::TwoRangeVoltmeter, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电压表内阻")}},
    {PanelRow::Resistance, Kind::PowerSource, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电源内阻")}},
    {PanelRow::Resistance,
     Kind::TemperatureLamp,
     kLow,
     kHigh,
     true,
     {K::OpenDialog, AMP_TEXT("Dialog", "修改变阻电灯基础阻值")}},
    {PanelRow::Resistance, Kind::None, kLow, kHigh, true, {K::OpenDialog, AMP_TEXT("Dialog", "修改电阻值")}},
    {PanelRow::Contact, Kind::PowerSource, kLow, kHigh, false, {K::FlipPolarity, ""}},
    {PanelRow::Contact, Kind::Diode, kLow, kHigh, false, {K::FlipPolarity, ""}},
    {PanelRow::Contact, Kind::Lamp, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改元件状态")}},
    {PanelRow::Contact, Kind::TemperatureLamp, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改元件状态")}},
    {PanelRow::Contact, Kind::Resistor, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改元件状态")}},
    // The test bench's and the motor's rows are captioned by what they hold.
    {PanelRow::RatedVoltage, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改金属丝长度")}},
    {PanelRow::RatedVoltage, Kind::None, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改额定电压")}},
    {PanelRow::RatedCurrent, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改金属丝直径")}},
    {PanelRow::RatedCurrent, Kind::Motor, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改额定功率")}},
    {PanelRow::RatedCurrent, Kind::None, kLow, kHigh, false, {K::OpenDialog, AMP_TEXT("Dialog", "修改额定电流")}},
};
// The kinds that every row serves with the rows for any kind (or none).
static_assert(rows_name_every_kind(kPanelActions,
                                   {Kind::Switch, Kind::Rheostat, Kind::Multimeter, Kind::DoubleThrowSwitch,
                                    Kind::Bell, Kind::BindingPost, Kind::Flask}));

}  // namespace

PanelAction panel_row_action(const ComponentRecord& c, const SettingsPanelView& view, PanelRow row) {
  if (!view.field(row).enabled) return {};
  const Kind kind = kind_of(c.type_key);
  for (const PanelActionRow& entry : kPanelActions) {
    if (entry.row != row) continue;
    if (entry.kind != Kind::None && entry.kind != kind) continue;
    if (c.word4 < entry.state_min || c.word4 > entry.state_max) continue;
    if (entry.needs_tick && view.icon != PanelIcon::Tick) return {};
    return entry.action;
  }
  return {};
}

}  // namespace amp
