#pragma once
// The canvas the program draws on: a QImage painted with aliased QPainter
// calls, so every pixel is exact and the same on every machine.

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/canvas.h"

namespace amp {

class ImageCanvas final : public CanvasState {
 public:
  ImageCanvas(int width, int height, int background = 0xFFFFFF);

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  // Changes the size; the new canvas is cleared to the background colour.
  void resize(int width, int height, int background = 0xFFFFFF);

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

  // The colour of the pixel (blue*65536 + green*256 + red); -1 outside the canvas.
  int pixel(int x, int y) const;
  const QImage& image() const { return image_; }
  // The canvas as the bytes of a BMP file.
  std::string bmp_bytes() const;

 private:
  // A painter given the canvas's pen and brush, drawing aliased.
  void prepare(QPainter& painter) const;

  QImage image_;
};

// Conversions between the program's colour numbers and Qt's colours.
QColor qt_colour(int colour);
int colour_of(QRgb rgb);

}  // namespace amp
