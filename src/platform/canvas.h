#pragma once
// What the drawing code asks of a canvas. Colours are blue*65536 + green*256
// + red; pen types and raster operations are numbered; texts are UTF-8. Two
// implementations: ImageCanvas paints a QImage (what the program shows and
// saves), RecordingCanvas keeps every call so tests compare exact arguments.

#include <functional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace amp {

// Text background that lets the canvas show through.
inline constexpr int kTransparentBackground = static_cast<int>(0xFF000000u);
// Picture drawn without a transparent colour.
inline constexpr int kNoTransparentColour = -1;

enum PenType {
  kPenSolid = 1,
  kPenDash = 2,
  kPenDot = 3,
  kPenDashDot = 4,
  kPenDashDotDot = 5,
  kPenInsideFrame = 6
};
enum RasterOp { kRasterCopy = 1, kRasterInvertedCopy = 2, kRasterXor = 3, kRasterOr = 4, kRasterAnd = 5 };

// Colour from its parts (each 0 to 255).
constexpr int rgb_colour(int red, int green, int blue) { return blue * 65536 + green * 256 + red; }

struct CanvasFont {
  std::string face = "宋体";
  int size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  bool operator==(const CanvasFont&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // Fills the whole canvas with the colour.
  virtual void clear(int colour) = 0;
  virtual void point(int x, int y, int colour) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // A line from each point (x, y pairs) to the next, each exactly as `line`
  // draws it; fewer than two points draw nothing. A canvas may draw the chain
  // faster than line by line, never differently.
  virtual void polyline(const int* xy, int point_count);
  // Ellipse inside the box (x1, y1)-(x2, y2), filled with the brush unless the brush is off.
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  // Arc of the ellipse inside the box, anticlockwise on screen from the
  // direction of (start_x, start_y) to that of (end_x, end_y), both seen from the centre.
  virtual void arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) = 0;
  // Rectangle (x1, y1)-(x2, y2) with corners of the given ellipse size, filled with the brush.
  virtual void round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) = 0;
  // Closed polygon through the points (x, y pairs), filled with the brush.
  virtual void polygon(const int* xy, int point_count) = 0;
  // Picture at (x, y); a width or height of 0 keeps the picture's own size.
  // Pixels of `transparent_colour` are skipped; `raster_op` combines the rest
  // with what lies beneath.
  virtual void picture(int x, int y, const Picture& picture, int width = 0, int height = 0,
                       int transparent_colour = kNoTransparentColour, int raster_op = kRasterCopy) = 0;
  // Text with its top-left at (x, y); CR, LF or CR LF continue the text one
  // text height plus 2 pixels lower, at the same x.
  virtual void text(int x, int y, const std::string& text) = 0;
  virtual int text_width(const std::string& text) = 0;
  virtual int text_height(const std::string& text) = 0;

  virtual void set_pen_type(int pen_type) = 0;
  virtual void set_pen_width(int width) = 0;
  virtual void set_pen_colour(int colour) = 0;
  // Brush colour; `filled` false leaves shapes hollow.
  virtual void set_brush(int colour, bool filled = true) = 0;
  virtual void set_text_colour(int colour) = 0;
  virtual void set_text_background(int colour) = 0;
  virtual void set_font(const CanvasFont& font) = 0;
  virtual void set_font_size(int size) = 0;
  virtual void set_font_bold(bool bold) = 0;

  virtual int pen_type() const = 0;
  virtual int pen_width() const = 0;
  virtual int pen_colour() const = 0;
  virtual int brush_colour() const = 0;
  virtual bool brush_filled() const = 0;
  virtual int text_colour() const = 0;
  virtual int text_background() const = 0;
  virtual const CanvasFont& font() const = 0;
};

// The pen, brush, text and font settings every canvas keeps; both
// implementations share their bookkeeping.
class CanvasState : public Canvas {
 public:
  void set_pen_type(int pen_type) override { pen_type_ = pen_type; }
  void set_pen_width(int width) override { pen_width_ = width; }
  void set_pen_colour(int colour) override { pen_colour_ = colour; }
  void set_brush(int colour, bool filled = true) override {
    brush_colour_ = colour;
    brush_filled_ = filled;
  }
  void set_text_colour(int colour) override { text_colour_ = colour; }
  void set_text_background(int colour) override { text_background_ = colour; }
  void set_font(const CanvasFont& font) override { font_ = font; }
  void set_font_size(int size) override { font_.size = size; }
  void set_font_bold(bool bold) override { font_.bold = bold; }

  int pen_type() const override { return pen_type_; }
  int pen_width() const override { return pen_width_; }
  int pen_colour() const override { return pen_colour_; }
  int brush_colour() const override { return brush_colour_; }
  bool brush_filled() const override { return brush_filled_; }
  int text_colour() const override { return text_colour_; }
  int text_background() const override { return text_background_; }
  const CanvasFont& font() const override { return font_; }

 private:
  int pen_type_ = kPenSolid;
  int pen_width_ = 1;
  int pen_colour_ = 0;
  int brush_colour_ = 0xFFFFFF;
  bool brush_filled_ = true;
  int text_colour_ = 0;
  int text_background_ = kTransparentBackground;
  CanvasFont font_;
};

// Splits a text at CR LF, CR or LF into its lines.
std::vector<std::string> canvas_text_lines(const std::string& text);
// Each line of a text starts this many pixels below the end of the one above.
inline constexpr int kTextLineGap = 2;
// The widest of a text's lines, each measured by `line_width`.
int widest_text_line(const std::string& text, const std::function<int(const std::string&)>& line_width);
// The height of a text's lines, each `line_height` high, with the gaps between.
int stacked_text_height(const std::string& text, int line_height);

}  // namespace amp
