#pragma once
// A canvas seen through another, moved: every place drawn on it lands
// (dx, dy) further on the canvas beneath, and everything else (the pens,
// fonts, measures, clearing) is the canvas beneath's own. It lets a drawing
// be cut out of a larger one without the drawing code knowing.

#include <vector>

#include "platform/canvas.h"

namespace amp {

class ShiftedCanvas final : public Canvas {
 public:
  // Draws on `target`, which must outlive it.
  ShiftedCanvas(Canvas& target, int dx, int dy) : target_(target), dx_(dx), dy_(dy) {}

  int width() const override { return target_.width(); }
  int height() const override { return target_.height(); }

  void clear(int colour) override { target_.clear(colour); }
  void point(int x, int y, int colour) override;
  void line(int x1, int y1, int x2, int y2) override;
  void polyline(const int* xy, int point_count) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) override;
  void round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) override;
  void polygon(const int* xy, int point_count) override;
  void picture(int x, int y, const Picture& picture, int width = 0, int height = 0,
               int transparent_colour = kNoTransparentColour, int raster_op = kRasterCopy) override;
  void text(int x, int y, const std::string& text) override;
  int text_width(const std::string& text) override { return target_.text_width(text); }
  int text_height(const std::string& text) override { return target_.text_height(text); }

  void set_pen_type(int pen_type) override { target_.set_pen_type(pen_type); }
  void set_pen_width(int width) override { target_.set_pen_width(width); }
  void set_pen_colour(int colour) override { target_.set_pen_colour(colour); }
  void set_brush(int colour, bool filled = true) override { target_.set_brush(colour, filled); }
  void set_text_colour(int colour) override { target_.set_text_colour(colour); }
  void set_text_background(int colour) override { target_.set_text_background(colour); }
  void set_font(const CanvasFont& font) override { target_.set_font(font); }
  void set_font_size(int size) override { target_.set_font_size(size); }
  void set_font_bold(bool bold) override { target_.set_font_bold(bold); }

  int pen_type() const override { return target_.pen_type(); }
  int pen_width() const override { return target_.pen_width(); }
  int pen_colour() const override { return target_.pen_colour(); }
  int brush_colour() const override { return target_.brush_colour(); }
  bool brush_filled() const override { return target_.brush_filled(); }
  int text_colour() const override { return target_.text_colour(); }
  int text_background() const override { return target_.text_background(); }
  const CanvasFont& font() const override { return target_.font(); }

 private:
  int sx(int x) const;
  int sy(int y) const;
  // The points (x, y pairs) moved.
  std::vector<int> shifted(const int* xy, int point_count) const;

  Canvas& target_;
  int dx_;
  int dy_;
};

}  // namespace amp
