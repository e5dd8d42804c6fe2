#include "drawboard/board_tools.h"

#include <array>

#include "drawboard/board_keys.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/drawboard_render.h"
#include "editing/settings_panel.h"
#include "editing/sheet_items.h"
#include "model/dialog_kind.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

namespace {

constexpr std::string_view kSelectHint =
     AMP_TEXT("Help","选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。右击绘图区可快速切换"
    "到选择工具。");
constexpr std::string_view kWireHint =
     AMP_TEXT("Help","绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，"
    "不单击连接点视为跨过，右击鼠标结束画线。\r\n"
    "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前点击右下角彩条可预设导线颜色。");
constexpr std::string_view kDeleteHint =
     AMP_TEXT("Help","删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。");
constexpr std::string_view kPlaceHint =
     AMP_TEXT("Help","放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转"
    "、旋转元件。\r\n"
    "停止放置：右击绘图区可停止放置，并切换到选择工具。");

constexpr std::string_view kUnlabelledSymbolHint =
    AMP_TEXT("Help", "电池符号旁不写名称，所以不能修改它的名称。");

// What each tool shows.
struct ToolPanelRow {
  Tool tool;
  bool commits_annotation;
  int page;
  PointerShape canvas_pointer;
  std::string_view colour_bar;
  PointerShape bar_pointer;
  std::string_view hint;
};

constexpr auto kToolPanels = std::to_array<ToolPanelRow>({
    {Tool::Arrow, true, 2, PointerShape::Arrow, kDrawingArrowColourBar, PointerShape::Arrow, ""},
    {Tool::Annotation, false, 1, PointerShape::TextCursor, kDrawingAnnotationColourBar, PointerShape::Arrow,
     ""},
    {Tool::Select, true, 0, PointerShape::Hand, kSymbolColourBar, PointerShape::Brush, kSelectHint},
    {Tool::Wire, true, 0, PointerShape::Arrow, kSymbolColourBar, PointerShape::Arrow, kWireHint},
    {Tool::Delete, true, 0, PointerShape::Eraser, kSymbolColourBar, PointerShape::Brush, kDeleteHint},
    {Tool::Place, true, 0, PointerShape::Arrow, kSymbolColourBar, PointerShape::Brush, kPlaceHint},
});

// The brush has no panel of its own: it is chosen from a colour bar.
const ToolPanelRow* tool_panel_row(BoardTool tool) {
  for (const ToolPanelRow& row : kToolPanels) {
    if (row.tool == tool.tool) return &row;
  }
  return nullptr;
}

}  // namespace

std::string drawboard_tool_hint(BoardTool tool) {
  const ToolPanelRow* row = tool_panel_row(tool);
  return row != nullptr ? std::string(row->hint) : std::string();
}

void render_drawboard(AppContext& context) {
  AppState& state = context.state;
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  paint_drawboard(state, controls->back_canvas());
  // The focus ring is the screen's alone: pictures and prints paint the board without it.
  draw_board_focus_ring(state, controls->back_canvas());
  controls->show_back_canvas();
}

void drawboard_select_tool_reset(AppContext& context) {
  AppState& state = context.state;
  state.drawing_tool = {};
  if (context.drawboard != nullptr) context.drawboard->set_tool_radios(true, false, false);
  commit_drawboard_annotation(context);
  show_drawboard_tool_panel(context, {});
  if (context.drawboard != nullptr) context.drawboard->show_palette();
}

void show_drawboard_tool_panel(AppContext& context, BoardTool tool) {
  AppState& state = context.state;
  const ToolPanelRow* row = tool_panel_row(tool);
  if (row == nullptr) return;
  if (row->commits_annotation) commit_drawboard_annotation(context);
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  controls->show_tab_page(row->page);
  controls->set_canvas_pointer(row->canvas_pointer);
  controls->set_colour_bar_pointer(row->colour_bar, row->bar_pointer);
  controls->set_hint(std::string(row->hint));
  if (tool.tool == Tool::Arrow) {
    controls->show_arrow_preview(state.drawing_sheet.arrow_style.type, state.drawing_sheet.colour,
                                 state.drawing_sheet.arrow_style.head_length,
                                 state.drawing_sheet.arrow_style.shaft_width, false);
  }
}

void choose_drawboard_tool(AppContext& context, BoardTool tool) {
  AppState& state = context.state;
  state.drawing_tool = tool;
  if (context.drawboard != nullptr) {
    context.drawboard->set_tool_radios(tool.tool == Tool::Select, tool.tool == Tool::Delete,
                                       tool.tool == Tool::Wire);
    context.drawboard->show_palette();
  }
  show_drawboard_tool_panel(context, tool);
}

void commit_drawboard_annotation(AppContext& context) {
  AppState& state = context.state;
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  if (commit_annotation(state, Board::Drawing, *controls, {state.grid_origin_x, state.grid_origin_y})) {
    render_drawboard(context);
  }
}

void edit_symbol_name(AppContext& context, DrawboardCommands& commands) {
  AppState& state = context.state;
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const ComponentRecord& symbol =
      state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol));
  // A name the drawing never shows is not asked for.
  if (!code_shows_label(symbol.word19)) {
    if (context.drawboard != nullptr) context.drawboard->set_hint(ui_text("Help", kUnlabelledSymbolHint));
    return;
  }
  state.parameter_dialog_kind = DialogKind::SymbolLabel;
  state.parameter_dialog_start = symbol.label;
  commands.open_parameter_dialog();
}

void reset_drawboard_panels(AppContext& context) {
  clear_symbol_panel(context);
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  controls->set_annotation_box_text("");
  controls->hide_annotation_box();
  controls->show_tab_page(0);
}

void cancel_drawboard_gestures(AppState& state) {
  state.drawing_gestures() = {};
  state.drawing_wire_in_progress.points.clear();
}

}  // namespace amp
