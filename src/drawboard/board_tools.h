#pragma once
// The board's tools: redrawing, the return to the select tool, the side page,
// pointers and hint of each tool, the annotation box's commit, and the press
// on the symbol panel's name. Each works on the open window's controls
// (AppContext::drawboard) and does nothing to them while the window is closed.
// The symbol panel itself is the settings panel's (show_component_panel).

#include <string>

#include "model/board_tool.h"
#include "platform/app_context.h"

namespace amp {

class DrawboardCommands;

// Redraws the whole board on its off-screen canvas and shows it.
void render_drawboard(AppContext& context);
// Select tool: radios, palette and hint as the select tool has them; an
// annotation being typed is committed first.
void drawboard_select_tool_reset(AppContext& context);
// The side page, pointers and hint that belong to a tool.
void show_drawboard_tool_panel(AppContext& context, BoardTool tool);
// Chooses a tool from a radio button or a palette button.
void choose_drawboard_tool(AppContext& context, BoardTool tool);
// Turns an annotation still being typed into a record; the box is emptied.
void commit_drawboard_annotation(AppContext& context);
// A press on the panel's name field: with a symbol selected, the parameter
// dialog renames it.
void edit_symbol_name(AppContext& context, DrawboardCommands& commands);
// Empties the board's annotation box and panel fields and shows the first page.
void reset_drawboard_panels(AppContext& context);
// Drops every gesture in progress on the board: drags, pan, the arrow and the
// wire being drawn.
void cancel_drawboard_gestures(AppState& state);

// The hint texts of the tools (a line break is CR LF).
std::string drawboard_tool_hint(BoardTool tool);

}  // namespace amp
