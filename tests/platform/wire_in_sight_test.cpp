// A wire is painted only where it reaches the canvas, at every zoom and
// scroll: each case is compared, pixel for pixel, with the whole wire
// painted the plain way (every line with the view's transform, the canvas
// clipping it), on redraws that paint it afresh and fill it from what the
// canvas kept.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygon>
#include <string>
#include <vector>

#include "model/board_view.h"
#include "platform/image_canvas.h"
#include "platform/painter_rules.h"

namespace amp {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = rgb_colour(255, 0, 0);

// The whole wire as the canvas painted it before it looked at what is in sight.
QImage painted_whole(const std::vector<int>& xy, int pen_width, const BoardView& view) {
  ImageCanvas settings(1, 1);
  settings.set_pen_width(pen_width);
  settings.set_pen_colour(kRed);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(qt_colour(kWhite));
  QPainter painter(&image);
  const QColor colour = qt_colour(kRed);
  const int points = static_cast<int>(xy.size() / 2);
  if (view.plain()) {
    for (int i = 1; i < points; ++i)
      paint_line(painter, settings, colour, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
    return image;
  }
  painter.translate(-view.scroll_x, -view.scroll_y);
  painter.scale(view.zoom / 100.0, view.zoom / 100.0);
  if (pen_width > 1) {
    prepare_painter(painter, settings, colour);
    QPolygon chain(points);
    for (int i = 0; i < points; ++i) chain.setPoint(i, xy[2 * i], xy[2 * i + 1]);
    painter.drawPolyline(chain);
    return image;
  }
  for (int i = 1; i < points; ++i)
    paint_line(painter, settings, colour, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1],
               ThinPen::PixelStroke);
  return image;
}

struct Wire {
  std::string name;
  std::vector<int> xy;
};

const Wire kWires[] = {
    {"diagonal across, far beyond both corners", {-9000, -6000, 9160, 6120}},
    {"steep diagonal across", {30, -20000, 130, 20000}},
    {"horizontal across", {-50000, 61, 50000, 61}},
    {"vertical across", {79, -50000, 79, 50000}},
    {"one end inside", {40, 50, 30000, 17000}},
    {"both ends inside", {10, 10, 150, 110}},
    {"wholly outside, past a corner", {-4000, 140, 400, -4000}},
    {"wholly outside, just below", {-100, 126, 400, 126}},
    {"wholly outside, far away", {10000, 10000, 20000, 30000}},
    {"in and out and in again", {-3000, 20, 80, 60, 3000, 20, 3000, 100, 80, 70, -3000, 100}},
    {"bends out of sight", {20, 20, 20, -9000, 9000, -9000, 9000, 100, 60, 100}},
    {"zigzag across the edge", {-20, 10, 10, 30, -20, 50, 10, 70, -20, 90, 10, 110}},
};

const BoardView kViews[] = {
    {100, 0, 0}, {200, 0, 0}, {200, 130, 70}, {300, 17000, 9000}, {50, 0, 0}, {150, -40, 25},
};

TEST(WireInSight, PaintsThePixelsOfTheWholeWire) {
  for (const Wire& wire : kWires) {
    for (const BoardView& view : kViews) {
      for (const int width : {0, 1, 2, 3, 5}) {
        const QImage whole = painted_whole(wire.xy, width, view);
        ImageCanvas canvas(kWidth, kHeight);
        canvas.set_view(view);
        // Painted afresh, then kept, then filled from what was kept.
        for (int redraw = 0; redraw < 3; ++redraw) {
          canvas.clear(kWhite);
          canvas.set_pen_width(width);
          canvas.set_pen_colour(kRed);
          canvas.polyline(wire.xy.data(), static_cast<int>(wire.xy.size() / 2));
          ASSERT_EQ(canvas.image().convertToFormat(QImage::Format_RGB32), whole)
              << wire.name << ", zoom " << view.zoom << " scrolled " << view.scroll_x << "," << view.scroll_y
              << ", pen width " << width << ", redraw " << redraw;
        }
      }
    }
  }
}

}  // namespace
}  // namespace amp
