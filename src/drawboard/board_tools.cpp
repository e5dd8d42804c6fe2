/*
 * Switches the board between tools and redraws it. One constant table gives each tool its side
 * page, pointers and hint; choosing or resetting a tool stores it in the state first, then updates
 * the radios, palette and panel from it. Changing to most tools also commits an annotation still
 * being typed, which repaints the board if it changed anything. The controls pointer is null while
 * the window is closed, so the functions here check it before touching a widget, while changes to
 * the state still go ahead.
 */
#include "drawboard/board_tools.h"

#include <array>

#include "drawboard/board_hints.h"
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

// What each tool shows.
struct ToolPanelRow {
  Tool tool;
  // When set, showing the panel first commits the annotation being typed.
  bool commits_annotation;
  int page;
  PointerShape canvas_pointer;
  // Belongs to the side page in `page`; bar_pointer is set on this bar alone.
  std::string_view colour_bar;
  PointerShape bar_pointer;
  std::string_view hint;
};

// Page and colour bar go together: 0 symbol, 1 annotation, 2 arrow. Annotation alone does not
// commit, so choosing that tool again leaves the text being typed in its box.
constexpr auto kToolPanels = std::to_array<ToolPanelRow>({
    {Tool::Arrow, true, 2, PointerShape::Arrow, kDrawingArrowColourBar, PointerShape::Arrow, ""},
    {Tool::Annotation, false, 1, PointerShape::TextCursor, kDrawingAnnotationColourBar, PointerShape::Arrow,
     ""},
    {Tool::Select, true, 0, PointerShape::Hand, kSymbolColourBar, PointerShape::Brush, board_hints::kSelect},
    {Tool::Wire, true, 0, PointerShape::Arrow, kSymbolColourBar, PointerShape::Arrow, board_hints::kWire},
    {Tool::Delete, true, 0, PointerShape::Eraser, kSymbolColourBar, PointerShape::Brush,
     board_hints::kDelete},
    {Tool::Place, true, 0, PointerShape::Arrow, kSymbolColourBar, PointerShape::Brush, board_hints::kPlace},
});

// The brush has no panel of its own: it is chosen from a colour bar.
const ToolPanelRow* tool_panel_row(BoardTool tool) {
  // Only the tool itself is compared, so Place has one row whatever symbol is to be placed.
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
  // The copy comes after both paint steps, so the visible canvas never shows the board without its
  // ring.
  controls->show_back_canvas();
  if (AreaReader* reader = context.widgets.board_reader) reader->area_redrawn();
}

void drawboard_select_tool_reset(AppContext& context) {
  AppState& state = context.state;
  // Set before the palette is shown, because its check marks are read from this field.
  state.drawing_tool = {};
  if (context.drawboard != nullptr) context.drawboard->set_tool_radios(true, false, false);
  commit_drawboard_annotation(context);
  show_drawboard_tool_panel(context, {});
  if (context.drawboard != nullptr) context.drawboard->show_palette();
}

void show_drawboard_tool_panel(AppContext& context, BoardTool tool) {
  AppState& state = context.state;
  const ToolPanelRow* row = tool_panel_row(tool);
  // A tool without a row leaves the page, pointers, hint and typed annotation as they are.
  if (row == nullptr) return;
  if (row->commits_annotation) commit_drawboard_annotation(context);
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  controls->show_tab_page(row->page);
  controls->set_canvas_pointer(row->canvas_pointer);
  controls->set_colour_bar_pointer(row->colour_bar, row->bar_pointer);
  // An empty hint is set too, which removes the previous tool's text.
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
    // With any other tool, such as Place or Arrow, all three radios go off.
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
  // The grid origin goes along as the board's offset; a repaint follows only when the commit
  // reports a change.
  if (commit_annotation(state, Board::Drawing, *controls, {state.grid_origin_x, state.grid_origin_y})) {
    render_drawboard(context);
  }
}

void edit_symbol_name(AppContext& context, DrawboardCommands& commands) {
  AppState& state = context.state;
  // This check must come before the cast below, which would turn a negative index into a huge one.
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const ComponentRecord& symbol =
      state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol));
  // A name the drawing never shows is not asked for.
  if (!code_shows_label(symbol.word19)) {
    if (context.drawboard != nullptr)
      context.drawboard->set_hint(ui_text("Help", board_hints::kUnlabelledSymbol));
    return;
  }
  // The dialog is modal and works from these two fields, so both are set before it opens.
  state.parameter_dialog_kind = DialogKind::SymbolLabel;
  state.parameter_dialog_start = symbol.label;
  commands.open_parameter_dialog();
}

void reset_drawboard_panels(AppContext& context) {
  clear_symbol_panel(context);
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  // Emptied without a commit: text still being typed is discarded.
  controls->set_annotation_box_text("");
  controls->hide_annotation_box();
  controls->show_tab_page(0);
}

void cancel_drawboard_gestures(AppState& state) {
  // Changes state only; the caller repaints if the board is on show.
  state.drawing_gestures() = {};
  state.drawing_wire_in_progress.points.clear();
}

}  // namespace amp
