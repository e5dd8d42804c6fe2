#include "drawboard/board_window_logic.h"

#include <algorithm>

#include "drawboard/board_annotation_page.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_controls.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

void open_drawboard(AppContext& context, const std::string& font_face) {
  AppState& state = context.state;
  init_drawboard_state(context);
  choose_drawing_font_face(context, font_face);
  if (context.drawboard != nullptr) {
    context.drawboard->show_arrow_values(state.drawing_sheet.arrow_style.head_length,
                                         state.drawing_sheet.arrow_style.shaft_width);
    context.drawboard->show_display_settings();
  }
  // The board starts with the power-source tool and its panel.
  choose_drawboard_tool(context, placing(Kind::PowerSource));
}

WindowBox drawboard_opening_box(WindowBox screen, MainWindowMarks marks, FrameMargins frame, int width,
                                int height) {
  WindowBox area = area_below(screen, marks.tool_bar_bottom, frame, kDrawboardMinimumHeight);
  area.width = right_end_before(area, marks.settings_left, frame, width) - area.x;
  // Where the room is larger than the board, the board grows into it, in
  // proportion, short of its edges (the main window's bars may still settle
  // by a few pixels as the board opens, and a frame may differ from the one
  // expected), leaving a quarter of its width to the main window's area,
  // which stays in reach of a click.
  constexpr int kSlack = 16;
  const long long room_width = (area.width - kSlack) * 3 / 4, room_height = area.height - kSlack;
  if (room_width > width && room_height > height) {
    const long long w = width, h = height;
    if (room_height * w <= room_width * h) {
      width = static_cast<int>(w * room_height / h);
      height = static_cast<int>(room_height);
    } else {
      height = static_cast<int>(h * room_width / w);
      width = static_cast<int>(room_width);
    }
  }
  const int left = screen.x + screen.width / 2 - kDrawboardWindowWidth / 2 + 50;
  WindowBox box = fit_window_box({left, area.y, width, height}, area);
  box.width = width;  // on a screen narrower than the board, it reaches past the right edge
  return box;
}

void press_drawboard_tool_control(AppContext& context, BoardTool tool) {
  finish_drawboard_edits(context);
  choose_drawboard_tool(context, tool);
}

void press_drawboard_palette_button(AppContext& context, int tag) {
  finish_drawboard_edits(context);
  choose_drawing_tool(context, tag);
}

void handle_drawboard_mouse(AppContext& context, MouseAction action, MouseButton button, int x, int y) {
  switch (action) {
    case MouseAction::Press:
      if (button == MouseButton::Left) handle_drawboard_press(context, x, y);
      if (button == MouseButton::Right) handle_drawboard_right_press(context);
      break;
    case MouseAction::DoubleClick:
      // A quick second right press arrives as a double click: it is a press all the same.
      if (button == MouseButton::Left) handle_drawboard_double_click(context, x, y);
      if (button == MouseButton::Right) handle_drawboard_right_press(context);
      break;
    case MouseAction::Release:
      if (button == MouseButton::Left) handle_drawboard_release(context, x, y);
      break;
    case MouseAction::Move:
      handle_drawboard_move(context, x, y);
      break;
  }
}

std::optional<DrawboardLayout> drawboard_layout(const AppState& state, int width, int height,
                                                const std::function<int(int width)>& hint_height) {
  if (state.drawboard_minimized) return std::nullopt;
  const int extra = state.side_panel_extra;
  const int hint_width = width - 15;
  const int hint_tall = hint_height(hint_width);
  const int hint_top = height - 8 - hint_tall;
  const int canvas_height = std::max(1, hint_top - 6 - 4);
  const int tab_height = hint_top - 12;
  return DrawboardLayout{{84, 4, std::max(1, width - 229 - extra), canvas_height},
                         {width - 140 - extra, 0, 135 + extra, tab_height},
                         tab_height - 30,
                         tab_height - 34,
                         {4, hint_top, hint_width, hint_tall},
                         canvas_height - 20};
}

void relayout_drawboard(AppContext& context, int palette_height) {
  layout_drawing_tool_buttons(context, palette_height);
  render_drawboard(context);
}

PaletteView drawboard_palette_view(const AppState& state) {
  // The template button stays when no other fits.
  const auto count = static_cast<std::size_t>(std::max(1, state.drawing_tool_button_count));
  const auto offset = static_cast<std::size_t>(state.drawing_tool_page_offset);
  PaletteView view{{},
                   state.drawing_page_label_visible == 1,
                   state.drawing_page_label_second == 1 ? "▲" : "▼",
                   static_cast<int>(count) * kPaletteButtonHeight + 36};
  for (std::size_t n = 1; n <= count; ++n) {
    const PaletteTool& tool = kDrawingTools[n - 1 + offset];
    view.buttons.push_back({tool.caption, n + offset, tool.tool == state.drawing_tool});
  }
  return view;
}

std::array<MenuCheck, 6> drawing_display_checks(const AppState& state) {
  return {{
      {BoardCommand::names_in_circle, state.drawing_names_in_circle == 1},
      {BoardCommand::names_outside_circle, state.drawing_names_in_circle == 0},
      {BoardCommand::show_poles, state.drawing_poles_visible == 1},
      {BoardCommand::hide_poles, state.drawing_poles_visible == 0},
      {BoardCommand::show_names, state.drawing_names_visible == 1},
      {BoardCommand::hide_names, state.drawing_names_visible == 0},
  }};
}

std::string_view drawing_arrow_type_caption(int type) {
  return type == 0 ? AMP_TEXT("Controls", "实心") : AMP_TEXT("Controls", "空心");
}

}  // namespace amp
