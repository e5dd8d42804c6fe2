#include "editing/annotation_panel.h"

#include <cmath>
#include <cstdlib>

#include "editing/annotation_commit.h"
#include "editing/parameter_dialog_kinds.h"
#include "model/circuit_text.h"
#include "model/numbers.h"
#include "platform/experiment_surface.h"
#include "view/annotation_editing.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"

namespace amp {
namespace {

ExperimentSurface& surface_of(AppContext& context) {
  // The panel's handlers only run once the main window has installed its widgets.
  if (context.state.experiment_surface == nullptr) std::abort();
  return *context.state.experiment_surface;
}

SidePanelControls& side_panels_of(AppContext& context) {
  if (context.state.side_panels == nullptr) std::abort();
  return *context.state.side_panels;
}

struct FontFlagRow {
  FontFlag flag;
  int FontRecord::*member;
};
constexpr FontFlagRow kFontFlags[] = {
    {FontFlag::Bold, &FontRecord::bold},
    {FontFlag::Italic, &FontRecord::italic},
    {FontFlag::Underline, &FontRecord::underline},
};

// The box takes the font; pad width, line height and the box's size are
// measured in it, and an open box is fitted and focused again with its caret
// offset noted for the commit.
void replace_annotation_box(AppContext& context, const FontRecord& font) {
  AppState& state = context.state;
  ExperimentSurface& surface = surface_of(context);
  surface.set_annotation_box_font(font);
  surface.set_font_captions(font.face, format_int(font.size));
  const AnnotationMeasure measure =
      measure_annotation_box(surface.annotation_box().text, surface.back_canvas(), font);
  state.experiment_sheet.box.width = measure.width;
  state.experiment_sheet.box.height = measure.height;
  state.experiment_sheet.box.pad_width = measure.pad_width;
  state.experiment_sheet.box.line_height = measure.line_height;
  if (!surface.annotation_box_visible()) return;
  surface.resize_annotation_box(measure.width, measure.height);
  state.experiment_sheet.caret = surface.refocus_annotation_box();
}

}  // namespace

void apply_annotation_font_name(AppContext& context, const std::string& face) {
  FontRecord font = surface_of(context).annotation_box().font;
  font.face = face;
  replace_annotation_box(context, font);
}

void apply_annotation_font_size(AppContext& context, const std::string& size_text) {
  FontRecord font = surface_of(context).annotation_box().font;
  font.size = saturate_to_int(std::trunc(parse_number(size_text)));
  replace_annotation_box(context, font);
}

void toggle_annotation_font_flag(AppContext& context, FontFlag flag) {
  FontRecord font = surface_of(context).annotation_box().font;
  for (const FontFlagRow& row : kFontFlags) {
    if (row.flag != flag) continue;
    font.*row.member = font.*row.member == 0 ? 1 : 0;
    side_panels_of(context).show_font_flag(flag, font.*row.member == 1);
  }
  replace_annotation_box(context, font);
}

void fit_annotation_box_to_text(AppContext& context) {
  AppState& state = context.state;
  ExperimentSurface& surface = surface_of(context);
  const AnnotationBox box = surface.annotation_box();
  if (!is_storable_text(box.text)) {
    context.services.message_box(std::string(kBadEntryMessage), "提示", MessageButtons::Ok,
                                 MessageIcon::Information);
    // Putting the accepted text back fits the box again through its own change.
    surface.set_annotation_box_text(state.annotation_box_text);
    if (surface.annotation_box_visible()) surface.refocus_annotation_box();
    return;
  }
  state.annotation_box_text = box.text;
  const AnnotationMeasure measure = measure_annotation_box(box.text, surface.back_canvas(), box.font);
  state.experiment_sheet.box.width = measure.width;
  state.experiment_sheet.box.height = measure.height;
  surface.resize_annotation_box(measure.width, measure.height);
}

void toggle_circuit_hints(AppContext& context) {
  AppState& state = context.state;
  SidePanelControls& panels = side_panels_of(context);
  panels.park_focus();
  commit_annotation_and_redraw(state);
  if (state.hints_hidden == 0) {
    state.hints_hidden = 1;
    panels.show_hint_mark(true);
    show_hint_text(state, compose_hint_text(1, state.hint_box_written));
    return;
  }
  const std::string& text = state.experiment_wires.empty() ? state.help_text : state.hint_text;
  state.hints_hidden = 0;
  panels.show_hint_mark(false);
  show_hint_text(state, text);
}

}  // namespace amp
