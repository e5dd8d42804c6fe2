#pragma once
// The hand-drawing board window "电路图手绘板" as the main window's commands use it.

namespace amp {

struct AppState;

// Opens the board window without making it modal (or brings it up when open).
void show_drawboard_window(AppState& state);
// Closes the board window; nothing happens when it is not open.
void close_drawboard_window(AppState& state);
// Redraws the whole board from the drawing arrays.
void render_drawboard(AppState& state);
// Returns the board to its select tool; gives the number of its palette buttons.
int drawboard_select_tool_reset(AppState& state);
// Turns an annotation still being typed on the board into a record.
void commit_drawboard_annotation(AppState& state);
// Empties the board's panel fields and annotation box and shows the first tab page.
void reset_drawboard_panels(AppState& state);
// Cancels the gestures pending on the board.
void cancel_drawboard_gestures(AppState& state);

}  // namespace amp
