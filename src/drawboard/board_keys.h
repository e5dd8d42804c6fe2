#pragma once
// The hand-drawing board by keyboard, as the experiment area: Tab and
// Shift+Tab take the focus (the board's selected symbol) round the symbols
// in reading order, the arrow keys drag the focused symbol one cell with
// the select tool's own press, moves and release, Delete is the delete
// tool's removal, "?" shows the keys. The ring round the focused symbol is
// the screen's alone.

#include <QObject>
#include <span>

#include "editing/key_help.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

class Canvas;

// The board's keys as the help lists them.
std::span<const KeyHelpRow> board_key_help();

// The ring round the focused symbol while the board's canvas has the focus.
void draw_board_focus_ring(const AppState& state, Canvas& canvas);

class BoardKeyHook final : public QObject {
  Q_OBJECT
 public:
  BoardKeyHook(QWidget* canvas, AppContext& context);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* canvas_;
  AppContext& context_;
};

}  // namespace amp
