#pragma once
// The hand-drawing board window "电路图手绘板": its canvas and off-screen
// canvas, tool box with the paged palette, side tab pages, two tool bars,
// hint box and menus. It only turns events into calls of the board's
// handlers and mirrors the state into its widgets.

#include <memory>

#include "platform/app_context.h"

class QWidget;

namespace amp {

class DrawboardCommands;

// Opens the board window without making it modal, or brings it up when open.
// The window keeps `commands` for its lifetime.
void show_drawboard_window(AppContext& context, std::unique_ptr<DrawboardCommands> commands);
// The open board window (the owner of the dialogs it opens); null when closed.
QWidget* drawboard_window(const AppContext& context);
// Closes the board window, first asking about unsaved changes. True when the
// board is closed now (or was not open); false when the user kept it open.
bool close_drawboard_window(AppContext& context);
// Restores the board window when minimised and brings it to the front.
void raise_drawboard_window(AppContext& context);

}  // namespace amp
