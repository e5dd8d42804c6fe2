/*
 * Keeps an annotation box as large as its text and records the measurements in the board's sheet.
 * A font change and a text change both measure with measure_annotation_box, store the size and
 * then resize the box. The sheet's box_text is the last accepted text, to which a refused entry
 * returns.
 */
#include "editing/annotation_box_fit.h"

#include <cmath>

#include "editing/parameter_dialog_kinds.h"
#include "model/circuit_text.h"
#include "model/numbers.h"
#include "view/annotation_editing.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The font record's member of each switch, in FontFlag's order.
constexpr int FontRecord::*kFontFlagMembers[] = {&FontRecord::bold, &FontRecord::italic,
                                                 &FontRecord::underline};

int FontRecord::*member_of(FontFlag flag) { return kFontFlagMembers[static_cast<std::size_t>(flag)]; }

}  // namespace

FontRecord toggled_font_flag(FontRecord font, FontFlag flag) {
  int& on = font.*member_of(flag);
  // Any non-zero value turns into 0, so a switch ends up as exactly 0 or 1, and font_flag_on
  // compares with 1.
  on = on == 0 ? 1 : 0;
  return font;
}

bool font_flag_on(const FontRecord& font, FontFlag flag) { return font.*member_of(flag) == 1; }

int font_size_of(const std::string& size_text) {
  // The fraction is cut off, so 10.5 becomes 10, and a value beyond the range of int is held at
  // its limit.
  return saturate_to_int(std::trunc(parse_number(size_text)));
}

void change_annotation_font(GlobalState& state, Board board, AnnotationBoxControls& box,
                            const FontRecord& font) {
  Sheet& sheet = state.sheet(board);
  box.set_annotation_box_font(font);
  const AnnotationMeasure measure =
      measure_annotation_box(box.annotation_box().text, box.back_canvas(), font);
  sheet.box.width = measure.width;
  sheet.box.height = measure.height;
  sheet.box.pad_width = measure.pad_width;
  sheet.box.line_height = measure.line_height;
  // The measurements above are stored even for a hidden box; only an open one is resized and gives
  // a new caret offset.
  if (!box.annotation_box_visible()) return;
  box.resize_annotation_box(measure.width, measure.height);
  sheet.caret = box.refocus_annotation_box();
}

bool fit_annotation_box_to_text(GlobalState& state, Services& services, Board board,
                                AnnotationBoxControls& box) {
  Sheet& sheet = state.sheet(board);
  const AnnotationBox shown = box.annotation_box();
  if (!is_storable_text(shown.text)) {
    services.message_box(ui_text("Dialog", kBadEntryMessage), MessageTitle::Hint, MessageButtons::Ok,
                         MessageIcon::Information);
    // Putting the accepted text back fits the box again through its own change.
    box.set_annotation_box_text(sheet.box_text);
    if (box.annotation_box_visible()) box.refocus_annotation_box();
    return false;
  }
  // Reached only by storable text, so a refused entry never replaces the accepted one.
  sheet.box_text = shown.text;
  const AnnotationMeasure measure = measure_annotation_box(shown.text, box.back_canvas(), shown.font);
  sheet.box.width = measure.width;
  sheet.box.height = measure.height;
  box.resize_annotation_box(measure.width, measure.height);
  return true;
}

}  // namespace amp
