#pragma once
// The board window's life and commands: what its creation sets up, what its
// destruction discards, and what its tool bar and menu items do.

#include <array>
#include <string_view>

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

struct BoardMenuItem {
  std::string_view menu;  // the sub-menu that groups it, "" for the menu itself
  std::string_view item;
  BoardCommand command;
};
// The items of the menu "文件&F", in order, then the one of "帮助&H".
extern const std::array<BoardMenuItem, 15> kBoardMenuItems;

// Runs a command: a wire being drawn is ended and an annotation being typed
// committed first. Replacing or closing the drawing asks about unsaved
// changes first. Returns true when the window is to close.
bool run_board_command(AppContext& context, DrawboardCommands& commands, BoardCommand command);

}  // namespace amp
