#pragma once
// A canvas that draws nothing and keeps every call with its arguments, so
// that a test of drawing code compares exact coordinates, colours and texts
// without fonts or pixels. Texts measure by a fixed rule (below).

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace amp {

struct CanvasCall {
  std::string op;         // "line", "text", "set_pen_colour", ...
  std::vector<int> args;  // the integer arguments in the order of the call
  std::string text;       // the text of "text"; the face of "set_font"
  bool operator==(const CanvasCall&) const = default;
};

class RecordingCanvas final : public CanvasState {
 public:
  RecordingCanvas(int width = 1000, int height = 800) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }

  void clear(int colour) override;
  void point(int x, int y, int colour) override;
  void line(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) override;
  void round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) override;
  void polygon(const int* xy, int point_count) override;
  // Recorded as (x, y, width, height, transparent colour, raster op, picture
  // width, picture height); the width and height are the drawn size.
  void picture(int x, int y, const Picture& picture, int width = 0, int height = 0,
               int transparent_colour = kNoTransparentColour, int raster_op = kRasterCopy) override;
  // Recorded once per line as "text" (x, y) with the line's own position.
  void text(int x, int y, const std::string& text) override;
  // Measuring rule: a line is as high as the font size plus 3 pixels; an
  // ASCII character is half that wide (rounded down), any other character
  // as wide as that; a text of several lines measures its widest line and
  // all its lines with the 2-pixel gaps. Measuring is not recorded.
  int text_width(const std::string& text) override;
  int text_height(const std::string& text) override;

  void set_pen_type(int pen_type) override;
  void set_pen_width(int width) override;
  void set_pen_colour(int colour) override;
  void set_brush(int colour, bool filled = true) override;
  void set_text_colour(int colour) override;
  void set_text_background(int colour) override;
  void set_font(const CanvasFont& font) override;
  void set_font_size(int size) override;
  void set_font_bold(bool bold) override;

  const std::vector<CanvasCall>& calls() const { return calls_; }
  // The recorded calls of one operation, in order.
  std::vector<CanvasCall> calls_of(const std::string& op) const;
  void forget() { calls_.clear(); }

 private:
  void record(std::string op, std::vector<int> args, std::string text = {});
  int line_height() const;

  int width_;
  int height_;
  std::vector<CanvasCall> calls_;
};

}  // namespace amp
