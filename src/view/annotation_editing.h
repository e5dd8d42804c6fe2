#pragma once
// Text annotations of the experiment area: the font families of the
// annotation page, the default annotation font, the measure of an annotation
// box and the drawing of one annotation.

#include <string>
#include <vector>

#include "model/records.h"
#include "platform/canvas.h"

namespace amp {

struct AppContext;

// The canvas font of a font record.
CanvasFont canvas_font(const FontRecord& font);

// The text's lines, split at CR LF: empty lines between breaks count, the
// empty piece after a final break does not.
std::vector<std::string> annotation_lines(const std::string& text);

struct AnnotationMeasure {
  int width = 0;
  int height = 0;
  int pad_width = 0;    // width of "aaa"
  int line_height = 0;  // height of "f"
};

// The box that just fits the text in the font: as wide as its line with the
// most bytes (the first of equals) plus the pad width, as high as its lines
// plus 8 px, a final line break adding an empty line. The canvas's font
// becomes `font`.
AnnotationMeasure measure_annotation_box(const std::string& text, Canvas& canvas, const FontRecord& font);

// Draws the annotation's lines, one line height apart, in its font and colour.
void draw_annotation_text(Canvas& canvas, const AnnotationRecord& annotation);

// Fills the annotation panel's font-name list with the screen's font families.
void list_font_families(AppContext& context);
// Sets up the default annotation font and the annotation page's captions.
void init_annotation_font(AppContext& context);

}  // namespace amp
