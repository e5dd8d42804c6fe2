#pragma once
// The board's tools: redrawing, the return to the select tool, the side page,
// pointers and hint of each tool, the annotation box's commit, and the symbol
// panel. Each works on the open window's controls (AppState::drawboard) and
// does nothing to them while the window is closed.

#include <string>
#include <string_view>

namespace amp {

struct AppState;

// Redraws the whole board on its off-screen canvas and shows it.
void render_drawboard(AppState& state);
// Select tool: radios, palette and hint as the select tool has them; an
// annotation being typed is committed first.
void drawboard_select_tool_reset(AppState& state);
// The side page, pointers and hint that belong to a tool.
void show_drawboard_tool_panel(AppState& state, std::string_view tool);
// Chooses a tool from a radio button or a palette button.
void choose_drawboard_tool(AppState& state, std::string_view tool);
// Turns an annotation still being typed into a record; the box is emptied.
void commit_drawboard_annotation(AppState& state);
// Shows symbol i in the board's panel and makes it the selected symbol.
void show_symbol_panel(AppState& state, int i);
// Empties the board's annotation box and panel fields and shows the first page.
void reset_drawboard_panels(AppState& state);
// Drops every gesture in progress on the board: drags, pan, the arrow and the
// wire being drawn.
void cancel_drawboard_gestures(AppState& state);

// The hint texts of the tools (a line break is CR LF).
std::string drawboard_tool_hint(std::string_view tool);

}  // namespace amp
