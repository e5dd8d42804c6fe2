#pragma once
// The hand-drawing board's commands as the application carries them out:
// its file commands, picture, diagram, help, the way back to the main window
// and the dialog that renames a symbol.

#include <memory>

#include "drawboard/drawboard_commands.h"
#include "platform/app_context.h"

namespace amp {

std::unique_ptr<DrawboardCommands> make_board_commands(AppContext& context);
// Opens the board window (or brings it up) from the main window.
void open_drawboard(AppContext& context);

}  // namespace amp
