/*
 * Applies the font choices of the annotation page and switches the dashed grid. Each font choice
 * copies the font the box has now, changes one property and hands the whole record to change_font,
 * so the other properties carry over from one choice to the next.
 */
#include "drawboard/board_annotation_page.h"

#include "drawboard/board_hints.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_controls.h"
#include "editing/annotation_box_fit.h"
#include "model/numbers.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The box takes the font and the page shows its face and size.
void change_font(AppState& state, DrawboardControls& controls, const FontRecord& font) {
  controls.set_font_captions(font.face, format_int(font.size));
  change_annotation_font(state, Board::Drawing, controls, font);
}

}  // namespace

void choose_drawing_font_face(AppContext& context, const std::string& face) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) return;
  FontRecord font = context.drawboard->annotation_box().font;
  font.face = face;
  change_font(state, *context.drawboard, font);
}

void choose_drawing_font_size(AppContext& context, const std::string& size_text) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) return;
  FontRecord font = context.drawboard->annotation_box().font;
  font.size = font_size_of(size_text);
  change_font(state, *context.drawboard, font);
}

void toggle_drawing_font_flag(AppContext& context, FontFlag flag) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) return;
  const FontRecord font = toggled_font_flag(context.drawboard->annotation_box().font, flag);
  // The switch's mark is set here because change_font refreshes only the face and size captions.
  context.drawboard->show_font_flag(flag, font_flag_on(font, flag));
  change_font(state, *context.drawboard, font);
}

void fit_drawing_annotation_box(AppContext& context) {
  AppState& state = context.state;
  Services& services = context.services;
  if (context.drawboard != nullptr)
    fit_annotation_box_to_text(state, services, Board::Drawing, *context.drawboard);
}

void toggle_drawing_grid(AppContext& context) {
  AppState& state = context.state;
  // The flag belongs to the state, so it turns over even with no window open; only the mark needs
  // the window. Any value but 1 counts as hidden and becomes 1.
  state.grid_visible = state.grid_visible == 1 ? 0 : 1;
  if (context.drawboard != nullptr) context.drawboard->show_grid_mark(state.grid_visible == 1);
  render_drawboard(context);
}

void show_grid_mark_hint(AppContext& context) {
  if (context.drawboard == nullptr) return;
  context.drawboard->set_hint(std::string(board_hints::kGridMark));
}

}  // namespace amp
