/*
 * Appends drawing and state calls as entries to one list, which a test reads back whole or by
 * operation name. The setters pass their value to the inherited CanvasState before recording it,
 * and text layout and measuring read the font back from there. Measuring is arithmetic on the font
 * size and the UTF-8 bytes.
 */
#include "platform/recording_canvas.h"

#include <algorithm>

namespace amp {

void RecordingCanvas::record(std::string op, std::vector<int> args, std::string text) {
  calls_.push_back({std::move(op), std::move(args), std::move(text)});
}

// The entries are copies, so the result outlasts forget() and later drawing, unlike the reference
// that calls() gives. An operation never recorded gives an empty list.
std::vector<CanvasCall> RecordingCanvas::calls_of(const std::string& op) const {
  std::vector<CanvasCall> found;
  for (const CanvasCall& call : calls_)
    if (call.op == op) found.push_back(call);
  return found;
}

void RecordingCanvas::clear(int colour) { record("clear", {colour}); }
void RecordingCanvas::point(int x, int y, int colour) { record("point", {x, y, colour}); }
void RecordingCanvas::line(int x1, int y1, int x2, int y2) { record("line", {x1, y1, x2, y2}); }
void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) { record("ellipse", {x1, y1, x2, y2}); }
void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) {
  record("arc", {x1, y1, x2, y2, start_x, start_y, end_x, end_y});
}
void RecordingCanvas::round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) {
  record("round_rectangle", {x1, y1, x2, y2, corner_width, corner_height});
}
void RecordingCanvas::polygon(const int* xy, int point_count) {
  // The array holds x, y pairs, so 3 points become 6 arguments; a negative count is taken as 0,
  // which keeps the range valid and records an empty list.
  record("polygon", std::vector<int>(xy, xy + 2 * std::max(point_count, 0)));
}
void RecordingCanvas::picture(int x, int y, const Picture& picture, int width, int height,
                              int transparent_colour, int raster_op) {
  // Each side falls back to the picture's own size separately: a 40 by 30 picture drawn with width
  // 80 and height 0 is recorded as 80 by 30.
  const int drawn_width = width > 0 ? width : picture.width();
  const int drawn_height = height > 0 ? height : picture.height();
  record("picture",
         {x, y, drawn_width, drawn_height, transparent_colour, raster_op, picture.width(), picture.height()});
}

void RecordingCanvas::text(int x, int y, const std::string& text) {
  // With font size 12 a line is 15 high and the step 17, so two lines drawn at y = 100 are
  // recorded at 100 and 117.
  const int step = line_height() + kTextLineGap;
  int line_y = y;
  for (const std::string& line : canvas_text_lines(text)) {
    record("text", {x, line_y}, line);
    line_y += step;
  }
}

// Reads the font at the time of the call, so a change of font affects only the texts drawn or
// measured after it.
int RecordingCanvas::line_height() const { return font().size + 3; }

int RecordingCanvas::text_width(const std::string& text) {
  return widest_text_line(text, [this](const std::string& line) {
    int width = 0;
    for (std::size_t i = 0; i < line.size();) {
      const auto lead = static_cast<unsigned char>(line[i]);
      // The lead byte alone gives the character's length in bytes; the bytes after it are not
      // checked. A character cut off at the end moves i past the size, which still ends the loop.
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      // At font size 12, "A宋" measures 7 + 15 = 22: the first is one byte below 0x80, the second
      // starts with 0xE5 and takes three bytes.
      width += lead < 0x80 ? line_height() / 2 : line_height();
      i += length;
    }
    return width;
  });
}

int RecordingCanvas::text_height(const std::string& text) { return stacked_text_height(text, line_height()); }

void RecordingCanvas::set_pen_type(int pen_type) {
  CanvasState::set_pen_type(pen_type);
  record("set_pen_type", {pen_type});
}
void RecordingCanvas::set_pen_width(int width) {
  CanvasState::set_pen_width(width);
  record("set_pen_width", {width});
}
void RecordingCanvas::set_pen_colour(int colour) {
  CanvasState::set_pen_colour(colour);
  record("set_pen_colour", {colour});
}
void RecordingCanvas::set_brush(int colour, bool filled) {
  CanvasState::set_brush(colour, filled);
  record("set_brush", {colour, filled ? 1 : 0});
}
void RecordingCanvas::set_text_colour(int colour) {
  CanvasState::set_text_colour(colour);
  record("set_text_colour", {colour});
}
void RecordingCanvas::set_text_background(int colour) {
  CanvasState::set_text_background(colour);
  record("set_text_background", {colour});
}
void RecordingCanvas::set_font(const CanvasFont& font) {
  CanvasState::set_font(font);
  record("set_font", {font.size, font.bold, font.italic, font.underline, font.strike_out}, font.face);
}
void RecordingCanvas::set_font_size(int size) {
  CanvasState::set_font_size(size);
  record("set_font_size", {size});
}
void RecordingCanvas::set_font_bold(bool bold) {
  CanvasState::set_font_bold(bold);
  record("set_font_bold", {bold ? 1 : 0});
}

}  // namespace amp
