// Painters of the probes, the fire, the turning arrows, the zeroing marker,
// the colour bar, the palette's page arrows and the two cursors.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "assets/instrument_art.h"

namespace amp {

QImage paint_probe(int black, int, QSize size) {
  // Drawn diagonally: the red probe's tip at the bottom-left corner, the
  // black one's at the bottom-right; the lead enters 4 px in from the far corner.
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  art::smooth(p);
  if (black) p.setTransform(QTransform(-1, 0, 0, 1, size.width() - 1, 0));
  const QColor colour = black ? QColor(25, 25, 25) : QColor(215, 25, 25);
  const QPointF tip(0.5, size.height() - 0.5);
  const QPointF guard(20, size.height() - 20.0);
  const QPointF end(size.width() - 6.0, 6);
  p.setPen(QPen(QColor(170, 170, 175), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(tip, guard);
  p.setPen(QPen(colour, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(guard + QPointF(4, -4), end);
  p.setPen(QPen(colour.darker(150), 15, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(guard + QPointF(2, -2), guard + QPointF(5, -5));
  p.setPen(QPen(colour.lighter(170), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(guard + QPointF(10, -12), end + QPointF(-4, 0));
  return image;
}

QImage paint_fire(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const double w = size.width();
  const double h = size.height();
  auto flame = [&](double scale, QColor outer, QColor inner) {
    QPainterPath path(QPointF(w / 2, h * (1 - scale)));
    path.cubicTo(QPointF(w * (0.5 + 0.45 * scale), h * (1 - 0.6 * scale)),
                 QPointF(w * (0.5 + 0.5 * scale), h), QPointF(w / 2, h - 1));
    path.cubicTo(QPointF(w * (0.5 - 0.5 * scale), h),
                 QPointF(w * (0.5 - 0.55 * scale), h * (1 - 0.5 * scale)),
                 QPointF(w * 0.3, h * (1 - 0.75 * scale)));
    path.quadTo(QPointF(w * 0.42, h * (1 - 0.6 * scale)), QPointF(w / 2, h * (1 - scale)));
    QLinearGradient fill(QPointF(0, h * (1 - scale)), QPointF(0, h));
    fill.setColorAt(0, outer);
    fill.setColorAt(1, inner);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
  };
  flame(0.98, QColor(230, 30, 0), QColor(255, 120, 0));
  flame(0.7, QColor(255, 140, 0), QColor(255, 220, 40));
  flame(0.4, QColor(255, 240, 120), QColor(255, 255, 220));
  return image;
}

QImage paint_screw_turn_arrow(int clockwise, int, QSize size) {
  // Around a screw centred at (43.5, 38.5); white is see-through.
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  art::smooth(p);
  if (clockwise) p.setTransform(QTransform(-1, 0, 0, 1, 87, 0));
  const QPointF centre(43.5, 38.5);
  const double radius = 32;
  const QColor colour(0, 150, 0);
  p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Left half, from the top round to the bottom (anticlockwise on screen).
  p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100 * 16, 140 * 16);
  const QPointF head = art::polar(centre, radius, 130);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({head + QPointF(-9, -6), head + QPointF(9, -6), head + QPointF(8, 10)}));
  return image;
}

QImage paint_zeroing_marker(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  p.fillRect(QRect(1, 0, size.width() - 2, size.height()), QColor(255, 0, 0));
  p.fillRect(QRect(0, 1, size.width(), size.height() - 2), QColor(255, 0, 0));
  return image;
}

QImage paint_colour_bar(int, int, QSize size) {
  // Left 10 columns: white at the top through grey to black in the lower
  // half. Then the hues from red through magenta, blue, cyan, green and
  // yellow back to red, pale at the top, pure in the middle, dark below.
  QImage image(size, QImage::Format_RGB32);
  const int rows = size.height();
  for (int y = 0; y < rows; ++y) {
    const int grey = std::max(0, 250 - (y * 250 + 8) / 17);
    for (int x = 0; x < 10; ++x) image.setPixel(x, y, qRgb(grey, grey, grey));
    const double middle = rows / 2.0 - 1;
    for (int x = 10; x < size.width(); ++x) {
      const int hue = (360 - (x - 10) * 360 / (size.width() - 10)) % 360;
      const QColor pure = QColor::fromHsv(hue, 255, 255);
      QColor shown;
      if (y <= middle) {
        const double t = 0.15 + 0.85 * y / middle;  // share of the pure colour
        shown =
            QColor::fromRgbF(1 - t + t * pure.redF(), 1 - t + t * pure.greenF(), 1 - t + t * pure.blueF());
      } else {
        const double t = 1 - 0.85 * (y - middle) / (rows - 1 - middle);
        shown = QColor::fromRgbF(t * pure.redF(), t * pure.greenF(), t * pure.blueF());
      }
      image.setPixel(x, y, shown.rgb());
    }
  }
  return image;
}

QImage paint_page_arrow(int up, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height(), QColor(240, 240, 240));
  QPainter p(&image);
  art::smooth(p);
  const double w = size.width();
  const double h = size.height();
  QPolygonF arrow({QPointF(w * 0.2, h * 0.35), QPointF(w * 0.8, h * 0.35), QPointF(w / 2, h * 0.75)});
  if (up) arrow = QTransform(1, 0, 0, -1, 0, h).map(arrow);
  p.setPen(QPen(QColor(20, 60, 140), 1));
  p.setBrush(QColor(40, 100, 200));
  p.drawPolygon(arrow);
  return image;
}

QImage paint_parameter_icon(int hidden, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const double w = size.width();
  const double h = size.height();
  if (hidden) {
    p.setPen(QPen(QColor(160, 120, 0), 1));
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    art::caption(p, QPointF(w / 2, h / 2), QStringLiteral("?"), int(h * 0.8), QColor(90, 60, 0), true);
  } else {
    p.setPen(QPen(QColor(0, 150, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(
        QPolygonF({QPointF(w * 0.12, h * 0.55), QPointF(w * 0.4, h * 0.85), QPointF(w * 0.9, h * 0.15)}));
  }
  return image;
}

QImage paint_cursor(int eraser, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  if (eraser) {
    // A tilted eraser block whose left corner (6, 13) rubs.
    p.setTransform(QTransform().translate(6, 13).rotate(-30));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 170, 180));
    p.drawRect(QRectF(0, -6, 12, 12));
    p.setBrush(QColor(70, 110, 200));
    p.drawRect(QRectF(12, -6, 18, 12));
    return image;
  }
  // A paint brush: its tip at (11, 26), the handle toward the top right.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(160, 100, 40));
  p.drawPolygon(QPolygonF({QPointF(18, 17), QPointF(29, 2), QPointF(31, 4), QPointF(21, 20)}));
  p.setBrush(QColor(190, 190, 195));
  p.drawPolygon(QPolygonF({QPointF(15, 16), QPointF(19, 15), QPointF(22, 19), QPointF(19, 23)}));
  p.setBrush(QColor(230, 40, 40));
  QPainterPath bristles(QPointF(15, 17));
  bristles.cubicTo(QPointF(11, 20), QPointF(11, 24), QPointF(11, 26));
  bristles.cubicTo(QPointF(14, 25), QPointF(18, 24), QPointF(19, 22));
  bristles.closeSubpath();
  p.drawPath(bristles);
  return image;
}

}  // namespace amp
