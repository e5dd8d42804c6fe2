/*
 * Appends arrows and typed notes to a board's record lists, turning canvas pixels into positions
 * relative to the caller's origin. Style and colour are copied from the board's sheet at that
 * moment, so a later change of the sheet leaves earlier records as they are.
 */
#include "editing/sheet_items.h"

#include <string_view>

#include "model/file_values.h"

namespace amp {

bool only_spaces(const std::string& text) {
  std::string rest = text;
  for (std::string_view space : {std::string_view(" "), std::string_view("　")}) {
    // The search resumes where it erased, as the next blank may have moved there.
    for (std::size_t at = rest.find(space); at != std::string::npos; at = rest.find(space, at)) {
      rest.erase(at, space.size());
    }
  }
  return rest.empty();
}

void add_arrow(GlobalState& state, Board board, Point from, Point to, Point origin) {
  const Sheet& sheet = state.sheet(board);
  ArrowRecord arrow;
  arrow.type = sheet.arrow_style.type;
  arrow.colour = sheet.colour;
  arrow.head_length = sheet.arrow_style.head_length;
  arrow.shaft_width = sheet.arrow_style.shaft_width;
  // 1LL makes the subtraction 64-bit, so it cannot overflow before the clamp. From (100, 50) to
  // (130, 40) with origin (20, 10) gives start (80, 40) and extent (30, -10).
  arrow.start_x = clamp_file_int(1LL * from.x - origin.x);
  arrow.start_y = clamp_file_int(1LL * from.y - origin.y);
  arrow.dx = clamp_file_int(1LL * to.x - from.x);
  arrow.dy = clamp_file_int(1LL * to.y - from.y);
  state.arrows(board).push_back(arrow);
}

bool commit_annotation(GlobalState& state, Board board, AnnotationBoxControls& controls, Point origin) {
  if (!controls.annotation_box_visible()) return false;
  controls.hide_annotation_box();
  const AnnotationBox box = controls.annotation_box();
  const bool added = !only_spaces(box.text);
  if (added) {
    Sheet& sheet = state.sheet(board);
    AnnotationRecord& a = sheet.typed_annotation;
    a.x = clamp_file_int(1LL * box.left + sheet.caret.x - origin.x);
    a.y = clamp_file_int(1LL * box.top + sheet.caret.y - origin.y);
    a.width = box.width - sheet.box.pad_width + sheet.caret.x;
    a.height = box.height - 8;
    a.text = box.text;
    a.font = box.font;
    a.pad_width = sheet.box.pad_width;
    a.line_height = sheet.box.line_height;
    a.colour = sheet.colour;
    state.annotations(board).push_back(a);
  }
  controls.set_annotation_box_text("");
  return added;
}

}  // namespace amp
