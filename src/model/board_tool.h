#pragma once
// The tool of either board, as component kinds are: what a press on a board
// does is told by one enum, and a placing tool carries the kind it puts
// down. The experiment area's tools come with the texts they are known by.

#include <array>
#include <string_view>

#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

enum class Tool {
  Select,      // no tool chosen
  Wire,        // 导线
  Delete,      // 删除元件及导线
  Brush,       // 染色
  Annotation,  // 注释
  Arrow,       // 箭头
  Place,       // a component of `BoardTool::kind`
};

struct BoardTool {
  Tool tool = Tool::Select;
  Kind kind = Kind::None;  // the kind a placing tool puts down
  bool operator==(const BoardTool&) const = default;
};

constexpr BoardTool placing(Kind kind) { return {Tool::Place, kind}; }

// Every tool of the experiment area: the text it is stored as (a placing
// tool's is its type key; the select tool's is empty) and the text its
// control shows (the palette's icon or the radio's caption), a source text
// of "Controls".
struct ExperimentToolRow {
  BoardTool tool;
  std::string_view stored;
  std::string_view shown;
};
inline constexpr std::array<ExperimentToolRow, 24> kExperimentTools{{
    {{Tool::Select}, "", AMP_TEXT("Controls", "选择")},
    {{Tool::Delete}, "删除元件及导线", AMP_TEXT("Controls", "删除")},
    {{Tool::Wire}, "导线", AMP_TEXT("Controls", "导线")},
    {{Tool::Brush}, "染色", AMP_TEXT("Controls", "染色")},
    {placing(Kind::PowerSource), "电源", AMP_TEXT("Controls", "电源")},
    {placing(Kind::Switch), "开关", AMP_TEXT("Controls", "开关")},
    {placing(Kind::DoubleThrowSwitch), "双掷", AMP_TEXT("Controls", "双掷开关")},
    {placing(Kind::Lamp), "电灯", AMP_TEXT("Controls", "电灯")},
    {placing(Kind::Bell), "电铃", AMP_TEXT("Controls", "电铃")},
    {placing(Kind::Resistor), "电阻", AMP_TEXT("Controls", "电阻")},
    {placing(Kind::ResistanceBox), "电阻箱", AMP_TEXT("Controls", "电阻箱")},
    {placing(Kind::Rheostat), "变阻器", AMP_TEXT("Controls", "变阻器")},
    {placing(Kind::Motor), "电动机", AMP_TEXT("Controls", "电动机")},
    {placing(Kind::Galvanometer), "流计单", AMP_TEXT("Controls", "电流计")},
    {placing(Kind::TwoRangeAmmeter), "流表双", AMP_TEXT("Controls", "电流表")},
    {placing(Kind::TwoRangeVoltmeter), "压表双", AMP_TEXT("Controls", "电压表")},
    {placing(Kind::Multimeter), "多用表", AMP_TEXT("Controls", "多用表")},
    {placing(Kind::Diode), "二极管", AMP_TEXT("Controls", "二极管")},
    {placing(Kind::BindingPost), "接线柱", AMP_TEXT("Controls", "接线柱")},
    {placing(Kind::TemperatureLamp), "温变电灯", AMP_TEXT("Controls", "温变电灯")},
    {placing(Kind::TestBench), "电阻测试", AMP_TEXT("Controls", "电阻测试")},
    {placing(Kind::Flask), "电热烧瓶", AMP_TEXT("Controls", "电热烧瓶")},
    {{Tool::Annotation}, "注释", AMP_TEXT("Controls", "注释")},
    {{Tool::Arrow}, "箭头", AMP_TEXT("Controls", "箭头")},
}};
// A placing tool is stored as the type key of its kind.
constexpr bool placing_tools_stored_as_type_keys() {
  for (const ExperimentToolRow& row : kExperimentTools) {
    if ((row.tool.tool == Tool::Place) != (row.tool.kind != Kind::None)) return false;
    if (row.tool.tool == Tool::Place && row.stored != type_key_of(row.tool.kind)) return false;
  }
  return true;
}
static_assert(placing_tools_stored_as_type_keys());

// The row of a tool the experiment area offers (the select tool's for any other).
constexpr const ExperimentToolRow& experiment_tool_row(BoardTool tool) {
  for (const ExperimentToolRow& row : kExperimentTools)
    if (row.tool == tool) return row;
  return kExperimentTools[0];
}

}  // namespace amp
