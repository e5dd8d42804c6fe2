#include "editing/panel_actions.h"

#include <climits>

namespace amp {
namespace {

using K = PanelActionKind;

struct PanelActionRow {
  PanelRow row;
  std::string_view type_key;  // empty: any kind
  int state_min;              // word 4 range
  int state_max;
  std::string_view caption;  // empty: any caption of the row
  bool needs_tick;           // only while the hidden parameters are shown
  PanelAction action;
};

constexpr int kLow = INT_MIN;
constexpr int kHigh = INT_MAX;

// Searched in order; the first row that fits decides.
constexpr PanelActionRow kPanelActions[] = {
    {PanelRow::Voltage, "电源", kLow, 0, "", true, {K::OpenDialog, "修改电源电压"}},
    {PanelRow::Voltage, "电源", 1, 4, "", false, {K::OpenDialog, "修改干电池数"}},
    {PanelRow::Voltage, "电源", 5, kHigh, "", false, {K::OpenDialog, "修改蓄电池数"}},
    {PanelRow::Voltage, "二极管", kLow, kHigh, "", false, {K::OpenDialog, "修改二极管颜色"}},
    {PanelRow::Voltage, "电阻测试", kLow, kHigh, "", false, {K::OpenDialog, "修改金属丝类别"}},
    {PanelRow::Resistance, "电阻箱", kLow, kHigh, "", true, {K::ResistanceBoxWindow, ""}},
    {PanelRow::Resistance, "流计单", kLow, kHigh, "", true, {K::OpenDialog, "修改电流计内阻"}},
    {PanelRow::Resistance, "流表单", kLow, kHigh, "", true, {K::OpenDialog, "修改电流表内阻"}},
    {PanelRow::Resistance, "流表双", kLow, kHigh, "", true, {K::OpenDialog, "修改电流表内阻"}},
    {PanelRow::Resistance, "压表单", kLow, kHigh, "", true, {K::OpenDialog, "修改电压表内阻"}},
    {PanelRow::Resistance, "压表双", kLow, kHigh, "", true, {K::OpenDialog, "修改电压表内阻"}},
    {PanelRow::Resistance, "电源", kLow, kHigh, "", true, {K::OpenDialog, "修改电源内阻"}},
    {PanelRow::Resistance, "温变电灯", kLow, kHigh, "", true, {K::OpenDialog, "修改变阻电灯基础阻值"}},
    {PanelRow::Resistance, "", kLow, kHigh, "", true, {K::OpenDialog, "修改电阻值"}},
    {PanelRow::Contact, "电源", kLow, kHigh, "", false, {K::FlipPolarity, ""}},
    {PanelRow::Contact, "二极管", kLow, kHigh, "", false, {K::FlipPolarity, ""}},
    {PanelRow::Contact, "电灯", kLow, kHigh, "", false, {K::OpenDialog, "修改元件状态"}},
    {PanelRow::Contact, "温变电灯", kLow, kHigh, "", false, {K::OpenDialog, "修改元件状态"}},
    {PanelRow::Contact, "电阻", kLow, kHigh, "", false, {K::OpenDialog, "修改元件状态"}},
    {PanelRow::RatedVoltage, "", kLow, kHigh, "额定电压(V)：", false, {K::OpenDialog, "修改额定电压"}},
    {PanelRow::RatedVoltage, "", kLow, kHigh, "长度（cm)：", false, {K::OpenDialog, "修改金属丝长度"}},
    {PanelRow::RatedCurrent, "", kLow, kHigh, "额定电流(A)：", false, {K::OpenDialog, "修改额定电流"}},
    {PanelRow::RatedCurrent, "", kLow, kHigh, "额定功率(W)：", false, {K::OpenDialog, "修改额定功率"}},
    {PanelRow::RatedCurrent, "", kLow, kHigh, "直径（mm)：", false, {K::OpenDialog, "修改金属丝直径"}},
};

}  // namespace

PanelAction panel_row_action(const ComponentRecord& c, const SettingsPanelView& view, PanelRow row) {
  if (!view.field(row).enabled) return {};
  for (const PanelActionRow& entry : kPanelActions) {
    if (entry.row != row) continue;
    if (!entry.type_key.empty() && entry.type_key != c.type_key) continue;
    if (c.word4 < entry.state_min || c.word4 > entry.state_max) continue;
    if (!entry.caption.empty() && entry.caption != view.caption(row)) continue;
    if (entry.needs_tick && view.icon != PanelIcon::Tick) return {};
    return entry.action;
  }
  return {};
}

}  // namespace amp
