#pragma once
// The hand-drawing board by keyboard, as the experiment area: Tab and
// Shift+Tab take the focus (the board's selected symbol) round the symbols
// in reading order, the arrow keys drag the focused symbol one cell with
// the select tool's own press, moves and release, Delete is the delete
// tool's removal, "?" shows the keys. The ring round the focused symbol is
// the screen's alone.

#include <span>

#include "editing/canvas_key_filter.h"
#include "editing/key_help.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

class Canvas;

// The board's keys as the help lists them.
std::span<const KeyHelpRow> board_key_help();

// The ring round the focused symbol while the board's canvas has the focus.
void draw_board_focus_ring(const AppState& state, Canvas& canvas);

class BoardKeyHook final : public CanvasKeyFilter {
 public:
  BoardKeyHook(QWidget* canvas, AppContext& context);

 private:
  bool knows(const QKeyEvent& key) const override;
  bool press(const QKeyEvent& key) override;
  void focus_in(Qt::FocusReason reason) override;
  void focus_out(Qt::FocusReason reason) override;

  AppContext& context_;
};

}  // namespace amp
