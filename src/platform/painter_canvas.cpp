#include "platform/painter_canvas.h"

#include <QImage>

#include "platform/painter_rules.h"
#include "platform/vector_form.h"

namespace amp {

PainterCanvas::PainterCanvas(QPaintDevice& device, int width, int height)
    : device_(device), width_(width), height_(height), painter_(&device) {
  // A PDF keeps pictures as drawn, not as JPEG.
  painter_.setRenderHint(QPainter::LosslessImageRendering);
}

void PainterCanvas::clear(int colour) { painter_.fillRect(QRect(0, 0, width_, height_), qt_colour(colour)); }

void PainterCanvas::point(int x, int y, int colour) {
  painter_.fillRect(QRect(x, y, 1, 1), qt_colour(colour));
}

void PainterCanvas::line(int x1, int y1, int x2, int y2) {
  if (!on_image() && x1 == x2 && y1 == y2 && pen_width() > 1) {
    paint_round_dot(painter_, *this, qt_colour(pen_colour()), x1, y1);
    return;
  }
  paint_line(painter_, *this, qt_colour(pen_colour()), x1, y1, x2, y2, thin_pen());
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2) {
  paint_ellipse(painter_, *this, x1, y1, x2, y2, thin_pen());
}

void PainterCanvas::arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) {
  paint_arc(painter_, *this, x1, y1, x2, y2, start_x, start_y, end_x, end_y, thin_pen());
}

void PainterCanvas::round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) {
  paint_round_rectangle(painter_, *this, x1, y1, x2, y2, corner_width, corner_height);
}

void PainterCanvas::polygon(const int* xy, int point_count) {
  paint_polygon(painter_, *this, xy, point_count);
}

void PainterCanvas::picture(int x, int y, const Picture& picture, int width, int height,
                            int transparent_colour, int raster_op) {
  const std::optional<QSize> size = drawn_picture_size(picture, width, height);
  if (!size) return;
  if (!on_image()) {
    if (const std::optional<QPicture> form = vector_form(picture)) {
      // Its strokes, scaled to the drawn size; the background stays see-through.
      painter_.save();
      painter_.translate(x, y);
      painter_.scale(static_cast<double>(size->width()) / picture.width(),
                     static_cast<double>(size->height()) / picture.height());
      // An image's aliased pen paints the pixel right of and below each
      // point, so the strokes run through the centres of those pixels, on
      // the line of the wires that meet them.
      painter_.translate(0.5, 0.5);
      painter_.drawPicture(0, 0, *form);
      painter_.restore();
      return;
    }
  }
  const bool combined = raster_op != kRasterCopy && on_image();
  // A vector device keeps every pixel of the picture and scales it to the
  // drawn size itself, so that paper shows it as sharp as it is.
  const QImage source =
      prepared_picture(picture, on_image() ? *size : picture.size(), transparent_colour, !combined);
  if (!combined) {
    painter_.drawImage(QRect(QPoint(x, y), *size), source);
    return;
  }
  // The pixels are combined with the painter stopped, then it paints on.
  painter_.end();
  combine_picture(static_cast<QImage&>(device_), x, y, source, raster_op);
  painter_.begin(&device_);
}

void PainterCanvas::text(int x, int y, const std::string& text) {
  int line_y = y;
  for (const std::string& line : canvas_text_lines(text)) {
    const QRect box(QPoint(x, line_y), text_line_size(font(), device_, line));
    if (text_background() != kTransparentBackground) painter_.fillRect(box, qt_colour(text_background()));
    paint_text_line(painter_, font(), qt_colour(text_colour()), box, line);
    line_y += box.height() + kTextLineGap;
  }
}

int PainterCanvas::text_width(const std::string& text) { return text_width_on(font(), device_, text); }

int PainterCanvas::text_height(const std::string& text) { return text_height_on(font(), device_, text); }

}  // namespace amp
