#pragma once
// The simplified-diagram window "简化电路图": the diagram drawn off-screen at
// its own size and shown in a scrolling view, the power-direction combo box,
// "打印", "刷 新" and "保 存". The window only forwards events to the handlers of
// diagram_commands.h.

#include "platform/app_context.h"

namespace amp {

// The entry points (the main tool bar with source 1, the hand-drawing board
// with source 2): opens the window, whose creation builds the diagram, or
// restores and raises the open window and rebuilds it from `source`.
// Ignored while a build waits in one of its message boxes.
void show_diagram_window(AppContext& context, Board source);

// The board was replaced (a file opened, an example, a new experiment or
// drawing): a window showing its diagram closes, since that circuit is gone
// and 保存 or 打印 would give it out. A diagram of the other board stays.
void close_diagram_of(Board board);

// A gesture is over: an open window whose board's circuit changed shows it
// again (follow_board_edits).
void follow_edits_in_diagram();

// Deletes the open window, if any, at once: the context it draws from is
// going away with the main window.
void delete_diagram_window();

}  // namespace amp
