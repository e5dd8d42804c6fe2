#include "platform/painter_rules.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/ui_language.h"

namespace amp {
namespace {

constexpr Qt::PenStyle kPenStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};

// Angle in degrees (anticlockwise on screen, 0 = east) of a point seen from the centre.
double screen_angle(double cx, double cy, int x, int y) {
  return std::atan2(cy - y, x - cx) * 180.0 / 3.14159265358979323846;
}

// One raster operation on the colour bits of two pixels.
QRgb combine(int raster_op, QRgb source, QRgb destination) {
  switch (raster_op) {
    case kRasterInvertedCopy:
      return ~source;
    case kRasterXor:
      return source ^ destination;
    case kRasterOr:
      return source | destination;
    case kRasterAnd:
      return source & destination;
    default:
      return source;
  }
}

QRect box_of(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
}

// Whether the thin pen draws a curve as a stroke a pixel wide, which it then
// prepares on the painter: the stroke runs half a pixel right of and below
// the box's edges, through the centres of the pixels an image's aliased thin
// pen paints.
bool thin_curve_stroke(QPainter& painter, const Canvas& settings, ThinPen thin) {
  if (thin == ThinPen::Pixels || settings.pen_width() > 0 || painter.pen().style() == Qt::NoPen) return false;
  QPen stroke = painter.pen();
  stroke.setWidth(1);
  painter.setPen(stroke);
  return true;
}

const QPointF kPixelCentre(0.5, 0.5);

}  // namespace

QColor qt_colour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int colour_of(QRgb rgb) { return qRed(rgb) + qGreen(rgb) * 256 + qBlue(rgb) * 65536; }

QFont qt_font(const CanvasFont& font) {
  QFont result = ui_font(QString::fromStdString(font.face));
  result.setPointSize(std::max(font.size, 1));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strike_out);
  result.setStyleStrategy(QFont::NoAntialias);
  return result;
}

void prepare_painter(QPainter& painter, const Canvas& settings, const QColor& colour) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const Qt::PenStyle style = kPenStyles[std::clamp(settings.pen_type(), 1, 6) - 1];
  painter.setPen(settings.pen_width() > 0 || settings.pen_type() != kPenInsideFrame
                     ? QPen(colour, std::max(settings.pen_width(), 0), style, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
  painter.setBrush(settings.brush_filled() ? QBrush(qt_colour(settings.brush_colour()))
                                           : QBrush(Qt::NoBrush));
}

// The platform's line: the thinnest pen (width 0) paints the first point
// and not the last, so a zero-length line with it paints nothing; a
// zero-length line with a pen wider than one pixel leaves a round dot as wide
// as the pen. Lines of width 1 keep both ends, as the pictures painted to
// match them expect.
void paint_line(QPainter& painter, const Canvas& settings, const QColor& colour, int x1, int y1, int x2,
                int y2, ThinPen thin) {
  const int width = settings.pen_width();
  if (x1 == x2 && y1 == y2 && width == 0) return;
  if (x1 == x2 && y1 == y2 && width > 1) {
    // Every pixel whose centre lies within half the pen's width, one row at a time.
    const int r = width / 2;
    const double reach = width * width / 4.0;
    for (int dy = -r; dy <= r; ++dy) {
      int dx = -r;
      while (dx <= r && dx * dx + dy * dy > reach) ++dx;
      if (dx > r) continue;
      const long long left = static_cast<long long>(x1) + dx;
      const long long row = static_cast<long long>(y1) + dy;
      if (row < INT_MIN || row > INT_MAX || left < INT_MIN || left > INT_MAX - 2LL * r) continue;
      painter.fillRect(QRect(static_cast<int>(left), static_cast<int>(row), -2 * dx + 1, 1), colour);
    }
    return;
  }
  prepare_painter(painter, settings, colour);
  if (width <= 0) {
    // Stop one step short along the longer axis. The last point lies between
    // the ends, so it fits an int; the differences are taken wider, as the
    // ends may lie anywhere an int reaches.
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    long long last_x = 0, last_y = 0;
    if (std::llabs(dx) >= std::llabs(dy)) {
      last_x = x2 - (dx > 0 ? 1 : -1);
      last_y = y1 + std::llround(static_cast<double>(last_x - x1) * dy / dx);
    } else {
      last_y = y2 - (dy > 0 ? 1 : -1);
      last_x = x1 + std::llround(static_cast<double>(last_y - y1) * dx / dy);
    }
    if (thin == ThinPen::Pixels) {
      painter.drawLine(x1, y1, static_cast<int>(last_x), static_cast<int>(last_y));
      return;
    }
    // Pixel centres joined by a pen a pixel wide whose square caps reach the
    // outer edges of the first and last pixels.
    QPen stroke = painter.pen();
    stroke.setWidth(1);
    stroke.setCapStyle(Qt::SquareCap);
    painter.setPen(stroke);
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5),
                     QPointF(static_cast<double>(last_x) + 0.5, static_cast<double>(last_y) + 0.5));
    return;
  }
  // On paper and in vector files a dotted or dashed line keeps its gaps,
  // which round caps as long as the dots would close.
  if (thin == ThinPen::PixelStroke && painter.pen().style() != Qt::SolidLine) {
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
  }
  painter.drawLine(x1, y1, x2, y2);
}

void paint_round_dot(QPainter& painter, const Canvas& settings, const QColor& colour, int x, int y) {
  const double radius = settings.pen_width() / 2.0;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(x, y) + kPixelCentre, radius, radius);
}

void paint_ellipse(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2, ThinPen thin) {
  prepare_painter(painter, settings, qt_colour(settings.pen_colour()));
  const QRect box = box_of(x1, y1, x2, y2);
  if (thin_curve_stroke(painter, settings, thin))
    painter.drawEllipse(QRectF(box).translated(kPixelCentre));
  else
    painter.drawEllipse(box);
}

void paint_arc(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2, int start_x,
               int start_y, int end_x, int end_y, ThinPen thin) {
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double start = screen_angle(cx, cy, start_x, start_y);
  double span = screen_angle(cx, cy, end_x, end_y) - start;
  while (span <= 0) span += 360.0;  // the same direction twice is the whole ellipse
  prepare_painter(painter, settings, qt_colour(settings.pen_colour()));
  const QRect box = box_of(x1, y1, x2, y2);
  const int from = static_cast<int>(std::lround(start * 16)),
            length = static_cast<int>(std::lround(span * 16));
  if (thin_curve_stroke(painter, settings, thin))
    painter.drawArc(QRectF(box).translated(kPixelCentre), from, length);
  else
    painter.drawArc(box, from, length);
}

void paint_round_rectangle(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2,
                           int corner_width, int corner_height) {
  prepare_painter(painter, settings, qt_colour(settings.pen_colour()));
  painter.drawRoundedRect(box_of(x1, y1, x2, y2), corner_width / 2.0, corner_height / 2.0);
}

void paint_polygon(QPainter& painter, const Canvas& settings, const int* xy, int point_count) {
  if (point_count < 2) return;
  QPolygon points;
  for (int i = 0; i < point_count; ++i) points << QPoint(xy[2 * i], xy[2 * i + 1]);
  prepare_painter(painter, settings, qt_colour(settings.pen_colour()));
  painter.drawPolygon(points);
}

std::optional<QSize> drawn_picture_size(const Picture& picture, int width, int height) {
  if (picture.isNull()) return std::nullopt;
  const int w = width > 0 ? width : picture.width();
  const int h = height > 0 ? height : picture.height();
  if (w > kMaxPictureSide || h > kMaxPictureSide) return std::nullopt;
  return QSize(w, h);
}

QImage prepared_picture(const Picture& picture, QSize size, int transparent_colour, bool copied) {
  QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  if (source.size() != size) source = source.scaled(size);
  if (transparent_colour >= 0) {
    const QRgb key = qt_colour(transparent_colour).rgb();
    for (int row = 0; row < source.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(source.scanLine(row));
      for (int column = 0; column < source.width(); ++column)
        if ((line[column] | 0xFF000000u) == key) line[column] = 0;
    }
  }
  return copied ? source.convertToFormat(QImage::Format_ARGB32_Premultiplied) : source;
}

void combine_picture(QImage& target, int x, int y, const QImage& source, int raster_op) {
  for (int row = 0; row < source.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    for (int column = 0; column < source.width(); ++column) {
      if (qAlpha(line[column]) == 0 || !target.rect().contains(x + column, y + row)) continue;
      const QRgb below = target.pixel(x + column, y + row);
      target.setPixel(x + column, y + row, 0xFF000000u | combine(raster_op, line[column], below));
    }
  }
}

void paint_text_line(QPainter& painter, const CanvasFont& font, const QColor& colour, const QRect& box,
                     const std::string& line) {
  painter.setFont(qt_font(font));
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(line));
}

QSize text_line_size(const CanvasFont& font, const QPaintDevice& device, const std::string& line) {
  const QFontMetrics metrics(qt_font(font), &device);
  return QSize(metrics.horizontalAdvance(QString::fromStdString(line)), metrics.height());
}

int text_width_on(const CanvasFont& font, const QPaintDevice& device, const std::string& text) {
  const QFontMetrics metrics(qt_font(font), &device);
  return widest_text_line(
      text, [&](const std::string& line) { return metrics.horizontalAdvance(QString::fromStdString(line)); });
}

int text_height_on(const CanvasFont& font, const QPaintDevice& device, const std::string& text) {
  const QFontMetrics metrics(qt_font(font), &device);
  return stacked_text_height(text, metrics.height());
}

}  // namespace amp
