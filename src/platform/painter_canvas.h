#pragma once
// A canvas over any QPainter device: an image, an SVG or PDF generator, a
// printer. It paints by the same rules as ImageCanvas (painter_rules.h), so
// on an image the two give the same pixels; on a vector device lines, shapes
// and text stay vectors, a picture that carries its painting (vector_form.h)
// is drawn from it and other pictures are embedded images. A raster operation
// other than copying needs the pixels beneath: on an image it combines them,
// elsewhere the picture is copied.

#include <QPaintDevice>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/painter_rules.h"

namespace amp {

class PainterCanvas final : public CanvasState {
 public:
  // Paints on the device, which must outlive the canvas, until the canvas is
  // destroyed (a generator writes its file then). The canvas covers
  // (0, 0)-(width, height) in the device's units.
  PainterCanvas(QPaintDevice& device, int width, int height);
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  // False when the device refused the painter (nothing is painted then).
  bool active() const { return painter_.isActive(); }

  void clear(int colour) override;
  void point(int x, int y, int colour) override;
  void line(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) override;
  void round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) override;
  void polygon(const int* xy, int point_count) override;
  void picture(int x, int y, const Picture& picture, int width = 0, int height = 0,
               int transparent_colour = kNoTransparentColour, int raster_op = kRasterCopy) override;
  void text(int x, int y, const std::string& text) override;
  int text_width(const std::string& text) override;
  int text_height(const std::string& text) override;

 private:
  // Whether the device holds pixels, which then follow the image's rules.
  bool on_image() const { return device_.devType() == QInternal::Image; }
  // On an image the thin pen paints pixels; elsewhere a stroke a pixel wide.
  ThinPen thin_pen() const { return on_image() ? ThinPen::Pixels : ThinPen::PixelStroke; }

  QPaintDevice& device_;
  int width_;
  int height_;
  QPainter painter_;
};

}  // namespace amp
