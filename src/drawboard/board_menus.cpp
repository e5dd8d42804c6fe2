/*
 * Maps tool-bar numbers and menu rows to BoardCommand values, and carries such a command out in
 * run_board_command, mostly by calling the matching method of DrawboardCommands. Work in progress
 * is finished before the switch looks at the command, so the called methods find complete records.
 * The display commands go to choose_drawing_display instead, which stores the setting and redraws.
 * The functions in between prepare the drawing fields of AppState for a new board and empty them
 * again; discard_drawing builds on empty_drawing.
 */
#include "drawboard/board_menus.h"

#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_controls.h"
#include "editing/settings_panel.h"
#include "model/ui_text.h"
#include "platform/action_names.h"
#include "platform/app_context.h"

namespace amp {

namespace {

// Pairs a button number with its command. The numbers are matched by value, not by position, so
// gaps are allowed: 4, 8 and 11 have no row.
struct ToolbarRow {
  int button;
  BoardCommand command;
};
constexpr std::array<ToolbarRow, 11> kToolbar{{
    {1, BoardCommand::new_drawing},
    {2, BoardCommand::open_drawing},
    {3, BoardCommand::save_drawing},
    {5, BoardCommand::save_picture},
    {6, BoardCommand::show_diagram},
    {7, BoardCommand::raise_main_window},
    {9, BoardCommand::open_help},
    {10, BoardCommand::close_window},
    {12, BoardCommand::undo},
    {13, BoardCommand::redo},
    {14, BoardCommand::print},
}};

// What the symbol panel says under every symbol's own description.
constexpr std::string_view kDrawboardHelpText = AMP_TEXT(
    "Help",
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）");

}  // namespace

using M = BoardMenu;

// Each row names the menu or sub-menu that holds it, so rows of one menu need not be adjacent: the
// closing item belongs to File but stands after the sub-menu rows, which keeps it last there.
// Undo, redo and raising the main window have no row here; they are reached by tool-bar button.
const std::array<BoardMenuItem, 16> kBoardMenuItems{{
    {M::File, action_names::kNewDrawing, AMP_TEXT("Menu", "开始新的手绘"), BoardCommand::new_drawing},
    {M::File, action_names::kOpenDrawing, AMP_TEXT("Menu", "打开手绘文件"), BoardCommand::open_drawing},
    {M::File, action_names::kSaveDrawing, AMP_TEXT("Menu", "保存手绘文件"), BoardCommand::save_drawing},
    {M::File, action_names::kSaveAs, AMP_TEXT("Menu", "另存为…"), BoardCommand::save_drawing_as},
    {M::File, "save_drawing_picture", AMP_TEXT("Menu", "保存当前手绘图"), BoardCommand::save_picture},
    {M::File, "drawing_diagram", AMP_TEXT("Menu", "生成简化电路图"), BoardCommand::show_diagram},
    {M::File, action_names::kPrint, AMP_TEXT("Menu", "打印"), BoardCommand::print},
    {M::MeterDrawing, "names_in_circle", AMP_TEXT("Menu", "元件名写在圆圈内"), BoardCommand::names_in_circle},
    {M::MeterDrawing, "names_outside_circle", AMP_TEXT("Menu", "元件名写在圆圈外"),
     BoardCommand::names_outside_circle},
    {M::Poles, "show_poles", AMP_TEXT("Menu", "显示正负极"), BoardCommand::show_poles},
    {M::Poles, "hide_poles", AMP_TEXT("Menu", "隐藏正负极"), BoardCommand::hide_poles},
    {M::Names, "show_names", AMP_TEXT("Menu", "显示元件名"), BoardCommand::show_names},
    {M::Names, "hide_names", AMP_TEXT("Menu", "隐藏元件名"), BoardCommand::hide_names},
    {M::Habits, "restore_defaults", AMP_TEXT("Menu", "一键恢复默认值"), BoardCommand::restore_defaults},
    {M::File, action_names::kCloseDrawboard, AMP_TEXT("Menu", "退出"), BoardCommand::close_window},
    {M::Help, action_names::kHelp, AMP_TEXT("Menu", "使用帮助"), BoardCommand::open_help},
}};

// Resets the palette offset together with its page label, because layout_drawing_tool_buttons
// derives the offset from that label. The settings are read before mark_drawing_saved runs, so the
// drawing is marked with its starting values in place.
void init_drawboard_state(AppContext& context) {
  AppState& state = context.state;
  state.grid_visible = 1;
  state.drawing_tool_page_offset = 0;
  state.drawing_page_label_second = 0;
  state.grid_margin = 20;
  state.grid_cell_width = 30;
  state.grid_cell_height = 30;
  state.drawing_sheet.colour = 0;
  state.drawing_wire_in_progress.points.clear();
  state.drawing_wire_active = 0;
  // The panel may be absent; then the help text is simply not set.
  if (SettingsPanel* panel = context.widgets.settings_panel)
    panel->drawboard_help_text = ui_text("Help", kDrawboardHelpText);
  read_drawboard_settings(state, context.services);
  mark_drawing_saved(state);
}

// Gestures go first: dragged_arrow, dragged_annotation and pressed_symbol are positions in the
// records that the next statement empties.
void empty_drawing(AppState& state) {
  cancel_drawboard_gestures(state);
  state.drawing_records() = {};
}

// Goes further than empty_drawing: the saved state and the file path are forgotten too, so nothing
// ties a later drawing to the old file.
void discard_drawing(AppState& state) {
  empty_drawing(state);
  state.drawing_tool_page_offset = 0;
  state.drawing_saved = {};
  state.drawing_file_path.clear();
}

// Button 5 yields save_picture; button 4 matches no row and yields none, for which
// run_board_command does nothing beyond finishing the edits.
BoardCommand drawboard_toolbar_command(int button) {
  for (const ToolbarRow& row : kToolbar) {
    if (row.button == button) return row.command;
  }
  return BoardCommand::none;
}

// The edits are finished for every command, even none. Only close_window returns true; the closing
// itself is left to the caller.
bool run_board_command(AppContext& context, DrawboardCommands& commands, BoardCommand command) {
  finish_drawboard_edits(context);
  switch (command) {
    case BoardCommand::new_drawing:
      // The current drawing is replaced only if settle_unsaved_drawing returns true; otherwise the
      // command ends here and the drawing stays.
      if (settle_unsaved_drawing(context, commands)) commands.new_drawing();
      break;
    case BoardCommand::open_drawing:
      if (settle_unsaved_drawing(context, commands)) commands.open_drawing();
      break;
    case BoardCommand::save_drawing:
      commands.save_drawing();
      break;
    case BoardCommand::save_drawing_as:
      commands.save_drawing_as();
      break;
    case BoardCommand::save_picture:
      commands.save_drawing_picture();
      break;
    case BoardCommand::show_diagram:
      commands.show_diagram_from_drawing();
      break;
    case BoardCommand::raise_main_window:
      commands.raise_main_window();
      break;
    case BoardCommand::open_help:
      commands.open_help();
      break;
    case BoardCommand::close_window:
      return true;
    case BoardCommand::undo:
      commands.undo_edit();
      break;
    case BoardCommand::redo:
      commands.redo_edit();
      break;
    case BoardCommand::print:
      commands.print_drawing();
      break;
    case BoardCommand::names_in_circle:
    // Both items of a pair set one value, and the comparison supplies it: names_in_circle passes
    // 1, names_outside_circle passes 0.
    case BoardCommand::names_outside_circle:
      choose_drawing_display(context, DrawingDisplay::names_in_circle,
                             command == BoardCommand::names_in_circle);
      break;
    case BoardCommand::show_poles:
    case BoardCommand::hide_poles:
      choose_drawing_display(context, DrawingDisplay::poles_visible, command == BoardCommand::show_poles);
      break;
    case BoardCommand::show_names:
    case BoardCommand::hide_names:
      choose_drawing_display(context, DrawingDisplay::names_visible, command == BoardCommand::show_names);
      break;
    case BoardCommand::restore_defaults:
      // The default of all three settings is on, matching the "Z" that read_drawboard_settings
      // passes with each name. The arrow style is not touched.
      for (DrawingDisplay d :
           {DrawingDisplay::names_in_circle, DrawingDisplay::poles_visible, DrawingDisplay::names_visible})
        choose_drawing_display(context, d, 1);
      break;
    case BoardCommand::none:
      break;
  }
  return false;
}

}  // namespace amp
