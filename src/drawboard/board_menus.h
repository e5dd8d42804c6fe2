#pragma once
// The board window's life and commands: what its creation sets up, what its
// destruction discards, and what its tool bar and menu items do.

#include <array>
#include <string_view>

#include "model/ui_text.h"

namespace amp {

struct AppContext;
struct AppState;
class Services;
class DrawboardCommands;

// The board's state as a new window starts it: grid, colour, settings, the
// power-source tool, an empty wire in progress.
void init_drawboard_state(AppContext& context);
// Empties the hand drawing's records, counters and selection and drops the
// gestures in progress.
void empty_drawing(AppState& state);
// What the window's destruction does: the drawing emptied, the palette on its first page.
void discard_drawing(AppState& state);

// What a tool-bar button or a menu item does.
enum class BoardCommand {
  none,
  new_drawing,
  open_drawing,
  save_drawing,
  save_drawing_as,
  save_picture,
  show_diagram,
  raise_main_window,
  open_help,
  close_window,
  names_in_circle,
  names_outside_circle,
  show_poles,
  hide_poles,
  show_names,
  hide_names,
  restore_defaults,
  undo,
  redo,
  print,
};

// The command of button `button` of "手绘工具条"; none for the others.
BoardCommand drawboard_toolbar_command(int button);

// The menus that hold the board's items: the two menus of its menu bar and
// the file menu's sub-menus.
enum class BoardMenu { File, Habits, MeterDrawing, Poles, Names, Help };
struct BoardMenuRow {
  BoardMenu menu;
  BoardMenu parent;       // the menu it opens from (a menu of the bar: itself)
  std::string_view name;  // its object name
  std::string_view caption;
};
// One row per BoardMenu, in its order.
inline constexpr std::array<BoardMenuRow, 6> kBoardMenus{{
    {BoardMenu::File, BoardMenu::File, "file_menu", AMP_TEXT("Menu", "文件(&F)")},
    {BoardMenu::Habits, BoardMenu::File, "drawing_habits", AMP_TEXT("Menu", "手绘习惯设置")},
    {BoardMenu::MeterDrawing, BoardMenu::Habits, "meter_drawing", AMP_TEXT("Menu", "电表电动机画法")},
    {BoardMenu::Poles, BoardMenu::Habits, "meter_poles", AMP_TEXT("Menu", "电表正负极显隐")},
    {BoardMenu::Names, BoardMenu::Habits, "name_labels", AMP_TEXT("Menu", "元件名标签显隐")},
    {BoardMenu::Help, BoardMenu::Help, "help_menu", AMP_TEXT("Menu", "帮助(&H)")},
}};

constexpr bool board_menus_in_order() {
  for (std::size_t i = 0; i < kBoardMenus.size(); ++i)
    if (static_cast<std::size_t>(kBoardMenus[i].menu) != i) return false;
  return true;
}
static_assert(board_menus_in_order());

struct BoardMenuItem {
  BoardMenu menu;
  std::string_view name;  // its object name (the keyed ones: as the shortcut table knows them)
  std::string_view item;  // its caption
  BoardCommand command;
};
// The items of the menu "文件(&F)", in order, then the one of "帮助(&H)".
extern const std::array<BoardMenuItem, 16> kBoardMenuItems;

// Runs a command: a wire being drawn is ended and an annotation being typed
// committed first. Replacing or closing the drawing asks about unsaved
// changes first. Returns true when the window is to close.
bool run_board_command(AppContext& context, DrawboardCommands& commands, BoardCommand command);

}  // namespace amp
