#include "drawboard/board_annotation_page.h"

#include "drawboard/board_tools.h"
#include "drawboard/drawboard_controls.h"
#include "editing/annotation_box_fit.h"
#include "model/numbers.h"

namespace amp {
namespace {

// The box takes the font and the page shows its face and size.
void change_font(AppState& state, DrawboardControls& controls, const FontRecord& font) {
  controls.set_font_captions(font.face, format_int(font.size));
  change_annotation_font(state, Board::Drawing, controls, font);
}

}  // namespace

void choose_drawing_font_face(AppState& state, const std::string& face) {
  if (state.drawboard == nullptr) return;
  FontRecord font = state.drawboard->annotation_box().font;
  font.face = face;
  change_font(state, *state.drawboard, font);
}

void choose_drawing_font_size(AppState& state, const std::string& size_text) {
  if (state.drawboard == nullptr) return;
  FontRecord font = state.drawboard->annotation_box().font;
  font.size = font_size_of(size_text);
  change_font(state, *state.drawboard, font);
}

void toggle_drawing_font_flag(AppState& state, FontFlag flag) {
  if (state.drawboard == nullptr) return;
  const FontRecord font = toggled_font_flag(state.drawboard->annotation_box().font, flag);
  state.drawboard->show_font_flag(flag, font_flag_on(font, flag));
  change_font(state, *state.drawboard, font);
}

void fit_drawing_annotation_box(AppState& state, Services& services) {
  if (state.drawboard != nullptr)
    fit_annotation_box_to_text(state, services, Board::Drawing, *state.drawboard);
}

void toggle_drawing_grid(AppState& state) {
  state.grid_visible = state.grid_visible == 1 ? 0 : 1;
  if (state.drawboard != nullptr) state.drawboard->show_grid_mark(state.grid_visible == 1);
  render_drawboard(state);
}

}  // namespace amp
