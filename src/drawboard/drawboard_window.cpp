#include "drawboard/drawboard_window.h"

#include "platform/app_state.h"

namespace amp {

void show_drawboard_window(AppState&) {}
void close_drawboard_window(AppState&) {}
void render_drawboard(AppState&) {}
int drawboard_select_tool_reset(AppState&) { return 0; }
void commit_drawboard_annotation(AppState&) {}
void reset_drawboard_panels(AppState&) {}
void cancel_drawboard_gestures(AppState&) {}

}  // namespace amp
