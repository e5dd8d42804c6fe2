/*
 * Measures and draws annotation texts of several lines and prepares the font settings of the
 * annotation page. Measuring and drawing both split the text with annotation_lines, so they agree
 * on where lines break. init_annotation_font also measures an empty text to give the sheet's box
 * its pad width and line height. The two set-up functions do nothing while there is no experiment
 * surface.
 */
#include "view/annotation_editing.h"

#include <QFontDatabase>

#include "model/numbers.h"
#include "model/text.h"
#include "platform/app_context.h"
#include "platform/experiment_surface.h"

namespace amp {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

CanvasFont canvas_font(const FontRecord& font) {
  return {font.face, font.size, font.bold != 0, font.italic != 0, font.underline != 0, font.strike_out != 0};
}

std::vector<std::string> annotation_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + kLineBreak.size();
  }
  // "a", CR LF, CR LF, "b" gives "a", "" and "b"; "a", CR LF gives "a" alone, which is why
  // measure_annotation_box counts a final break itself.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

AnnotationMeasure measure_annotation_box(const std::string& text, Canvas& canvas, const FontRecord& font) {
  canvas.set_font(canvas_font(font));
  AnnotationMeasure measure;
  measure.pad_width = canvas.text_width("aaa");
  measure.line_height = canvas.text_height("f");
  if (text.empty()) {
    measure.width = measure.pad_width;
    measure.height = measure.line_height + 8;
    return measure;
  }
  const std::vector<std::string> lines = annotation_lines(text);
  std::size_t line_count = lines.empty() ? 1 : lines.size();
  if (text.ends_with(kLineBreak)) ++line_count;
  // Worked out as a double so that a huge text saturates instead of overflowing; three lines of 16
  // px give 3 * 16 + 8 = 56.
  measure.height = saturate_to_int(static_cast<double>(line_count) * measure.line_height + 8);
  // Bytes in the file encoding decide the longest line, not pixels; a text of
  // line breaks only has no line to measure and is as wide as the pad.
  const std::string* longest = nullptr;
  for (const std::string& line : lines) {
    if (longest == nullptr || gbk_size(line) > gbk_size(*longest)) longest = &line;
  }
  measure.width = (longest == nullptr ? 0 : canvas.text_width(*longest)) + measure.pad_width;
  return measure;
}

void draw_annotation_text(Canvas& canvas, const AnnotationRecord& annotation) {
  canvas.set_font(canvas_font(annotation.font));
  canvas.set_text_colour(annotation.colour);
  int y = annotation.y;
  for (const std::string& line : annotation_lines(annotation.text)) {
    canvas.text(annotation.x, y, line);
    // The step is the height stored in the record, not one measured here, so it has to be kept in
    // step with the record's font.
    y += annotation.line_height;
  }
}

void list_font_families(AppContext& context) {
  ExperimentSurface* surface = context.widgets.experiment_surface;
  if (surface == nullptr) return;
  for (const QString& family : QFontDatabase::families()) {
    surface->add_font_family(family.toStdString());
  }
}

void init_annotation_font(AppContext& context) {
  AppState& state = context.state;
  ExperimentSurface* surface = context.widgets.experiment_surface;
  if (surface == nullptr) return;
  const std::string face = surface->hint_box_font_face();
  surface->set_annotation_box_face(face);
  // The default font's size is left as it stands; the face and the style flags are set.
  FontRecord& font = state.default_annotation_font;
  font.face = face;
  font.bold = 0;
  font.italic = 0;
  font.strike_out = 0;
  font.underline = 0;
  const std::vector<std::string> families = surface->font_families();
  for (std::size_t i = 0; i < families.size(); ++i) {
    // The list's selection counts from 1 while the vector counts from 0, hence i + 1.
    if (families[i] == face) surface->select_font_family(static_cast<int>(i + 1));
  }
  const FontRecord box_font = surface->annotation_box().font;
  surface->set_font_captions(face, format_int(box_font.size));
  // An empty text still yields the pad width and line height; the width and height of the box are
  // not used here. The back canvas keeps the box's font afterwards.
  const AnnotationMeasure measure = measure_annotation_box("", surface->back_canvas(), box_font);
  state.experiment_sheet.box.pad_width = measure.pad_width;
  state.experiment_sheet.box.line_height = measure.line_height;
}

}  // namespace amp
