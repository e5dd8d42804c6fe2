/*
 * Handles the mouse on a colour bar: a press makes the pixel under it the current colour, and a
 * move shows a hint that suits the current tool. The colour is kept in experiment_sheet.colour,
 * where the brush reads it when it paints. Both handlers go by state.current_tool, which a press
 * may itself change to the brush.
 */
#include "editing/colour_bars.h"

#include <string_view>

#include "editing/arrow_panel.h"
#include "editing/experiment_tools.h"
#include "model/ui_text.h"
#include "platform/canvas.h"
#include "platform/side_panel_controls.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

// The tools that take a picked colour for what they draw next; with any other
// tool a pick takes up the brush.
constexpr Tool kColouringTools[] = {Tool::Wire, Tool::Annotation, Tool::Arrow};

struct UsageRow {
  Tool tool;
  std::string_view text;
};
constexpr UsageRow kUsageTexts[] = {
    {Tool::Wire, AMP_TEXT("Help", "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。")},
    {Tool::Annotation, AMP_TEXT("Help", "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。")},
    {Tool::Arrow, AMP_TEXT("Help", "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。")},
};
constexpr std::string_view kBrushUsage =
    AMP_TEXT("Help",
             "颜料刷子用法：导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，"
             "再用刷子点击现有的导线、注释、箭头可更改其颜色。\r\n"
             "取消颜料刷子：在实验区右击鼠标可切换到选择工具。");

bool is_colouring_tool(Tool tool) {
  for (Tool colouring : kColouringTools)
    if (tool == colouring) return true;
  return false;
}

}  // namespace

void pick_colour_from_bar(AppContext& context, int x, int y) {
  AppState& state = context.state;
  const Picture& bar = state.colour_bar_bitmap;
  if (!bar.valid(x, y)) return;  // the bar's border lies outside its picture
  const QRgb rgb = bar.pixel(x, y);
  state.experiment_sheet.colour = rgb_colour(qRed(rgb), qGreen(rgb), qBlue(rgb));
  if (context.widgets.side_panels != nullptr)
    context.widgets.side_panels->show_current_colour(state.experiment_sheet.colour);
  // With the wire, annotation or arrow tool the pick changes only the colour and the tool stays
  // current.
  if (!is_colouring_tool(state.current_tool.tool)) {
    state.current_tool = {Tool::Brush};
    experiment_area(context).set_canvas_pointer(PointerShape::Brush);
    check_tool_control(context, false, false, false, 0);
  }
  show_arrow_settings_preview(context);
}

void show_colour_bar_usage(AppContext& context) {
  std::string_view text = kBrushUsage;
  // A tool without a row keeps the brush text. The rows must name the same tools as
  // kColouringTools, or the hint would no longer match what a press does.
  for (const UsageRow& row : kUsageTexts)
    if (row.tool == context.state.current_tool.tool) text = row.text;
  show_hint_text(context, ui_text("Help", text));
}

}  // namespace amp
