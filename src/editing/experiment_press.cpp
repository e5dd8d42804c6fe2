/*
 * Starts a left press on the board. A common opening settles any annotation being edited and
 * records the press point, from which later moves measure their drags. The current tool's own
 * handler then takes the point.
 */
#include "editing/experiment_press.h"

#include "editing/annotation_commit.h"
#include "editing/deleting.h"
#include "editing/experiment_tools.h"
#include "editing/placing.h"
#include "editing/select_press.h"
#include "editing/settings_panel.h"
#include "editing/wire_tool.h"

namespace amp {

namespace {

// Every annotation-tool press opens an empty edit box at the point.
void open_annotation_box(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.experiment_sheet.box.width = state.experiment_sheet.box.pad_width;
  state.experiment_sheet.box.height = state.experiment_sheet.box.line_height + 8;
  context.controls.show_tab_page(1);
  // The box is raised by half a line so that its text line sits about the click: with a line
  // height of 20, a click at y = 100 puts the top at 90.
  state.experiment_sheet.caret = experiment_area(context).open_annotation_box(
      x, static_cast<int>(y - state.experiment_sheet.box.line_height / 2.0), state.experiment_sheet.box.width,
      state.experiment_sheet.box.height, state.experiment_sheet.colour);
}

}  // namespace

void start_experiment_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // This comes before the tool acts, because the annotation tool reuses the one edit box and
  // empties it.
  commit_annotation_and_redraw(context);
  state.press_x = x;
  state.press_y = y;
  // Each press starts with no drag; a tool that wants one sets the flag again, as the arrow tool
  // does below.
  state.left_button_down = false;
}

void handle_experiment_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  start_experiment_press(context, x, y);
  switch (state.current_tool.tool) {
    case Tool::Place:
      place_component(context, state.current_tool.kind, x, y);
      break;
    case Tool::Wire:
      wire_tool_press(context, x, y);
      break;
    case Tool::Annotation:
      open_annotation_box(context, x, y);
      break;
    case Tool::Arrow:
      context.controls.show_tab_page(2);
      state.left_button_down = true;
      break;
    case Tool::Select:
      select_tool_press(context, x, y);
      break;
    case Tool::Delete:
      delete_tool_press(context, x, y);
      break;
    case Tool::Brush:
      brush_press(context, x, y);
      break;
  }
}

}  // namespace amp
