#pragma once
// The hand-drawing board by keyboard, as the experiment area: one table of
// the keys and what they do to the focused symbol (the board's selected
// one), through the code the mouse gestures and the panel run. The ring
// round the focused symbol is the screen's alone.

#include <span>

#include "editing/canvas_key_filter.h"
#include "editing/key_help.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

class Canvas;
class DrawboardCommands;

enum class BoardKeyAction {
  Next,          // the next symbol in reading order; past the last, the first
  Previous,      // the one before
  Move,          // the select tool's drag by (dx, dy) cells
  Delete,        // the delete tool's removal
  Place,         // a symbol chosen from a list, put in a free square nearby
  NextTool,      // the tool after the chosen one (the radios, then the palette)
  PreviousTool,  // the one before
  Wire,          // the chooser of a wire from one of the symbol's ends
  Turn,          // a panel command that turns or mirrors the symbol
  Act,           // the select tool's double click on the symbol's left or upper half
  ActOtherHalf,  // on its right or lower half
  Rename,        // the panel's name field: the parameter dialog
  Help,          // the board's keys in one dialog
};

struct BoardKeyRow {
  int key;        // Qt::Key
  int modifiers;  // Qt::KeyboardModifiers, keypad aside
  BoardKeyAction action;
  int dx = 0, dy = 0;                   // cells
  void (*turn)(AppContext&) = nullptr;  // the panel's turn or mirror command
  KeyHelpRow help = {"", ""};           // "" for a second key of the row above
};

// Every key of the board.
std::span<const BoardKeyRow> board_key_rows();
// The row of a key press; null for a key the board leaves to the window.
const BoardKeyRow* board_key_row(int key, int modifiers);
// The board's keys as the help lists them.
std::span<const KeyHelpRow> board_key_help();

// Carries out a row that needs no window of its own (all but Place, Wire
// and Help). Nothing happens to a focused symbol while none has the focus.
void run_board_key(AppContext& context, DrawboardCommands& commands, const BoardKeyRow& row);

// The ring round the focused symbol while the board's canvas has the focus.
void draw_board_focus_ring(const AppState& state, Canvas& canvas);

class BoardKeyHook final : public CanvasKeyFilter {
 public:
  BoardKeyHook(QWidget* canvas, AppContext& context, DrawboardCommands& commands);

 private:
  bool knows(const QKeyEvent& key) const override;
  bool press(const QKeyEvent& key) override;
  void focus_in(Qt::FocusReason reason) override;
  void focus_out(Qt::FocusReason reason) override;
  void place_from_list();
  void open_wire_chooser();

  AppContext& context_;
  DrawboardCommands& commands_;
};

}  // namespace amp
