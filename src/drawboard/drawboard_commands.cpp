#include "drawboard/drawboard_commands.h"

#include "drawboard/board_press.h"
#include "model/circuit_text.h"
#include "model/services.h"
#include "platform/app_state.h"

namespace amp {

bool drawing_has_unsaved_changes(const AppState& state) {
  return build_circuit_text(state, Board::Drawing) != state.drawing_saved_text;
}

bool settle_unsaved_drawing(AppContext& context, DrawboardCommands& commands) {
  AppState& state = context.state;
  Services& services = context.services;
  finish_drawboard_edits(context);
  if (!drawing_has_unsaved_changes(state)) return true;
  switch (services.message_box("当前手绘图已修改，是否保存？", "提示", MessageButtons::YesNoCancel,
                               MessageIcon::Question)) {
    case MessageAnswer::Yes:
      return commands.save_drawing() == 1;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void mark_drawing_saved(AppState& state) {
  state.drawing_saved_text = build_circuit_text(state, Board::Drawing);
}

}  // namespace amp
