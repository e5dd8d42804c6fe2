/*
 * Brackets one user input with an edit transaction: opening it begins an edit on the board
 * concerned, and settling it closes edits, then brings captions and the undo and redo actions of
 * the top-level windows up to date. The key_move_burst flag in the shared state decides which
 * edits settling closes.
 */
#include "app/input_settling.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "app/edit_commands.h"
#include "app/window_captions.h"
#include "drawboard/drawboard_window.h"
#include "platform/action_names.h"

namespace amp {
namespace {

void show_step(QAction* action, const EditStep& step) {
  action->setEnabled(step.enabled);
  action->setToolTip(QString::fromStdString(step.tip));
}

}  // namespace

Board board_of_window(const AppContext& context, const QWidget* window) {
  return window == drawboard_window(context) ? Board::Drawing : Board::Experiment;
}

void open_input(AppState& state, Board board, bool moves_area_item) {
  // An arrow-key move leaves the flag as it was, so a run already under way goes on.
  if (!moves_area_item) state.key_move_burst = false;
  begin_edit(state, board);
}

void settle_input(AppContext& context, QWidget* main_window) {
  if (context.state.key_move_burst) {
    end_edit(context.state, Board::Drawing);  // the experiment's step goes on with the next arrow key
    if (AreaReader* reader = context.widgets.area_reader) reader->input_settled("", true);
  } else {
    settle_edits(context);
  }
  // Comes after the edits are closed, because closing them can add the undo entry that the steps
  // shown below depend on.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Board board = board_of_window(context, window);
    if (window == main_window || board == Board::Drawing)
      show_board_window_caption(window, board, context.state);
    // findChild gives null for a window without such an action, which is then passed over.
    if (auto* undo = window->findChild<QAction*>(QString::fromLatin1(action_names::kUndo)))
      show_step(undo, undo_step(context.state, board));
    if (auto* redo = window->findChild<QAction*>(QString::fromLatin1(action_names::kRedo)))
      show_step(redo, redo_step(context.state, board));
  }
}

void take_input(AppContext& context, QWidget* main_window, Board board, const std::function<void()>& handle) {
  open_input(context.state, board, false);
  handle();
  settle_input(context, main_window);
}

}  // namespace amp
