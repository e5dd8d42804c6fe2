#pragma once
// The captions of the two boards' windows: the written caption ("Ampelune
// V5.6", "电路图手绘板"), the name of the board's file (or example) after it, and the mark
// of unsaved changes that desktops show beside a document's name.

#include <string>

#include "platform/app_context.h"

class QWidget;

namespace amp {

struct WindowCaption {
  // The written caption, then " - " and the file's name when the board has a
  // file; "[*]" ends it, where the window puts "*" while `modified` holds.
  std::string title;
  bool modified = false;  // the board has unsaved changes
  bool operator==(const WindowCaption&) const = default;
};

// The caption of the window that shows `board`.
WindowCaption board_window_caption(const AppState& state, Board board);

// Shows the caption of `board` on the window that shows it.
void show_board_window_caption(QWidget* window, Board board, const AppState& state);

}  // namespace amp
