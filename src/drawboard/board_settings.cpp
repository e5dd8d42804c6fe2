/*
 * Keeps the board's display settings, arrow style and drawing colour in AppState in step with the
 * stored settings and the side-page controls. A change is written to the state first, and then the
 * controls are refreshed from it; display and arrow changes are also stored, while the colour is
 * not. The arrow spinners share one rule: the shaft may not exceed the limit that arrow_shaft_max
 * gives for the current head length. The palette functions work on a window of kDrawingTools
 * described by a button count and an offset, which layout_drawing_tool_buttons must have set
 * before a page can be flipped sensibly.
 */
#include "drawboard/board_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawboard/board_hints.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_controls.h"
#include "editing/arrow_panel.h"
#include "model/numbers.h"
#include "model/services.h"
#include "model/ui_text.h"
#include "platform/app_state.h"
#include "platform/canvas.h"

namespace amp {

namespace {

// Ties a setting to its storage key and its state field, so that reading and choosing use the same
// pair. The member pointer selects the field in whichever state object it is applied to.
struct DisplayRow {
  DrawingDisplay setting;
  std::string_view name;
  int GlobalState::*value;
};

constexpr std::array<DisplayRow, 3> kDisplayRows{{
    {DrawingDisplay::names_in_circle, "XSDBDJ", &GlobalState::drawing_names_in_circle},
    {DrawingDisplay::poles_visible, "XSZFJ", &GlobalState::drawing_poles_visible},
    {DrawingDisplay::names_visible, "XSSHM", &GlobalState::drawing_names_visible},
}};

// The search result is dereferenced without a check for the end, so every DrawingDisplay value
// must have a row in kDisplayRows. A new value needs its row at the same time.
const DisplayRow& display_row(DrawingDisplay setting) {
  return *std::find_if(kDisplayRows.begin(), kDisplayRows.end(),
                       [setting](const DisplayRow& row) { return row.setting == setting; });
}

// Reads everything from the state, so callers must update the style or colour first. The over flag
// affects the preview only; picking a colour passes true.
void show_arrow_controls(AppContext& context, bool over = false) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) return;
  context.drawboard->show_arrow_values(state.drawing_sheet.arrow_style.head_length,
                                       state.drawing_sheet.arrow_style.shaft_width);
  context.drawboard->show_arrow_preview(state.drawing_sheet.arrow_style.type, state.drawing_sheet.colour,
                                        state.drawing_sheet.arrow_style.head_length,
                                        state.drawing_sheet.arrow_style.shaft_width, over);
}

void show_shaft_limit(AppContext& context) {
  AppState& state = context.state;
  show_arrow_controls(context);
  if (context.drawboard != nullptr) {
    context.drawboard->set_hint(arrow_shaft_limit_hint(state.drawing_sheet.arrow_style.head_length));
  }
}

}  // namespace

// Any non-empty stored text counts as on, not just "Z"; only the empty text means off.
void read_drawboard_settings(AppState& state, Services& services) {
  for (const DisplayRow& row : kDisplayRows)
    state.*row.value = services.setting(std::string(row.name), "Z").empty() ? 0 : 1;
  state.drawing_sheet.arrow_style = read_arrow_style(services, Board::Drawing);
  state.drawing_view = stored_board_view(services, Board::Drawing);
}

// Only the value 1 means on. State and storage are both written before the controls and the
// drawing are refreshed, since the refresh calls receive no value themselves.
void choose_drawing_display(AppContext& context, DrawingDisplay setting, int on) {
  AppState& state = context.state;
  Services& services = context.services;
  commit_drawboard_annotation(context);
  const DisplayRow& row = display_row(setting);
  state.*row.value = on == 1 ? 1 : 0;
  services.set_setting(std::string(row.name), on == 1 ? "Z" : "");
  if (context.drawboard != nullptr) context.drawboard->show_display_settings();
  render_drawboard(context);
}

namespace {

// Stores one value of the board's arrow style under its key.
void store_arrow_value(Services& services, const char* key, int value) {
  services.set_setting(key, std::to_string(value));
}

}  // namespace

void spin_drawing_arrow_type(AppContext& context, int d) {
  ArrowStyle& style = context.state.drawing_sheet.arrow_style;
  style.type = next_arrow_type(style.type, d);
  store_arrow_value(context.services, arrow_style_keys(Board::Drawing).type, style.type);
  show_arrow_controls(context);
}

// The head is clamped first because the shaft limit depends on it. The shaft is only ever reduced
// here: raising the head again does not bring back the earlier width.
void spin_drawing_arrow_head(AppContext& context, int d) {
  ArrowStyle& style = context.state.drawing_sheet.arrow_style;
  const ArrowStyleKeys keys = arrow_style_keys(Board::Drawing);
  style.head_length = std::clamp(style.head_length + d, kArrowHeadMin, kArrowHeadMax);
  store_arrow_value(context.services, keys.head_length, style.head_length);
  if (style.shaft_width > arrow_shaft_max(style.head_length)) {
    // The lowered head caps the shaft: store it too, or the next start reads a width above its cap.
    style.shaft_width = arrow_shaft_max(style.head_length);
    store_arrow_value(context.services, keys.shaft_width, style.shaft_width);
  }
  show_shaft_limit(context);
}

// The width stays between 1 and the head's limit: at width 1 a step of -1 gives 0, which becomes 1
// again.
void spin_drawing_arrow_shaft(AppContext& context, int d) {
  ArrowStyle& style = context.state.drawing_sheet.arrow_style;
  const int w = style.shaft_width + d;
  style.shaft_width = w <= 0 ? 1 : std::min(w, arrow_shaft_max(style.head_length));
  store_arrow_value(context.services, arrow_style_keys(Board::Drawing).shaft_width, style.shaft_width);
  show_shaft_limit(context);
}

void pick_drawboard_colour(AppContext& context, int x, int y) {
  AppState& state = context.state;
  const Picture& bar = state.colour_bar_bitmap;
  if (!bar.valid(x, y)) return;  // a press on the bar's border lies outside its picture
  const QRgb rgb = bar.pixel(x, y);
  state.drawing_sheet.colour = rgb_colour(qRed(rgb), qGreen(rgb), qBlue(rgb));
  const Tool tool = state.drawing_tool.tool;
  DrawboardControls* controls = context.drawboard;
  if (controls != nullptr) controls->show_drawing_colour(state.drawing_sheet.colour);
  // Wire, annotation and arrow go on with the new colour. With any other tool, picking a colour
  // switches to the brush, so the next press colours what it hits.
  if (tool != Tool::Wire && tool != Tool::Annotation && tool != Tool::Arrow) {
    state.drawing_tool = {Tool::Brush};
    if (controls != nullptr) {
      controls->set_canvas_pointer(PointerShape::Brush);
      // None of the three radio buttons stands for the brush, so all are switched off.
      controls->set_tool_radios(false, false, false);
      controls->show_palette();
    }
  }
  show_arrow_controls(context, true);
}

void show_colour_bar_hint(AppContext& context) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) return;
  const Tool tool = state.drawing_tool.tool;
  // The brush hint is the fallback because pick_drawboard_colour turns those remaining tools into
  // the brush.
  std::string_view hint = board_hints::kBrush;
  if (tool == Tool::Arrow) hint = board_hints::kArrowColour;
  if (tool == Tool::Annotation) hint = board_hints::kAnnotationColour;
  if (tool == Tool::Wire) hint = board_hints::kWireColour;
  context.drawboard->set_hint(std::string(hint));
}

void layout_drawing_tool_buttons(AppContext& context, int canvas_height) {
  AppState& state = context.state;
  const int count = static_cast<int>(kDrawingTools.size());
  // The template button always stays, however low the window.
  const int rows = std::clamp((canvas_height - kPaletteTop) / kPaletteButtonHeight, 1, count);
  state.drawing_tool_button_count = rows;
  if (rows < count) {
    state.drawing_page_label_visible = 1;
    // The second page is aligned to the end of the list, so its offset changes with the height.
    // With room for 10 of the 15 tools it is 5, showing tools 6 to 15; tools 6 to 10 then appear
    // on both pages.
    if (state.drawing_page_label_second == 1) state.drawing_tool_page_offset = count - rows;
  } else {
    // Everything fits on one page, so the page state is reset; a leftover offset would push the
    // first tools out of reach.
    state.drawing_page_label_visible = 0;
    state.drawing_page_label_second = 0;
    state.drawing_tool_page_offset = 0;
  }
  if (context.drawboard != nullptr) context.drawboard->show_palette();
}

// The offset and the label flag change together, because the next layout call rebuilds the offset
// from the flag.
void flip_drawing_tool_page(AppContext& context) {
  AppState& state = context.state;
  if (state.drawing_tool_page_offset != 0) {
    state.drawing_tool_page_offset = 0;
    state.drawing_page_label_second = 0;
  } else {
    state.drawing_tool_page_offset = static_cast<int>(kDrawingTools.size()) - state.drawing_tool_button_count;
    state.drawing_page_label_second = 1;
  }
  if (context.drawboard != nullptr) context.drawboard->show_palette();
}

void choose_drawing_tool(AppContext& context, int tag) {
  AppState& state = context.state;
  // A tag counts visible buttons, so the offset is added: tag 3 at offset 5 is tool 8,
  // kDrawingTools[7], the rheostat. Results outside the list are ignored.
  const int n = tag + state.drawing_tool_page_offset;
  if (n < 1 || n > static_cast<int>(kDrawingTools.size())) return;
  choose_drawboard_tool(context, kDrawingTools[static_cast<std::size_t>(n - 1)].tool);
}

}  // namespace amp
