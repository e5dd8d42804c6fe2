/*
 * Binds the general unsaved-changes handling to the drawing board and its save command.
 */
#include "drawboard/drawboard_commands.h"

#include "drawboard/board_press.h"
#include "model/board_edits.h"
#include "platform/app_state.h"

namespace amp {

bool settle_unsaved_drawing(AppContext& context, DrawboardCommands& commands, Settling settling) {
  // Must come first, so that a half-drawn wire or typed annotation counts as a change.
  finish_drawboard_edits(context);
  return settle_unsaved_changes(
      context.state, context.services, Board::Drawing, [&commands] { return commands.save_drawing(); },
      settling);
}

void mark_drawing_saved(AppState& state) { mark_saved(state, Board::Drawing); }

}  // namespace amp
