#include "platform/image_canvas.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace amp {
namespace {

constexpr Qt::PenStyle kPenStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};

// Larger pictures are never asked for by the drawing code; they are refused.
constexpr int kMaxPictureSide = 8192;

// The chain mask's value where nothing is painted.
constexpr uchar kMaskClear = 255;

QFont qt_font(const CanvasFont& font) {
  QFont result(QString::fromStdString(font.face));
  result.setPointSize(std::max(font.size, 1));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strike_out);
  result.setStyleStrategy(QFont::NoAntialias);
  return result;
}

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

// A picture as it is drawn: scaled to the drawn size, its transparent colour
// made see-through, premultiplied when it is copied (QPainter blends the same
// pixels from either form).
QImage prepared_picture(const Picture& picture, int w, int h, int transparent_colour, bool copied) {
  QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  if (source.width() != w || source.height() != h) source = source.scaled(w, h);
  if (transparent_colour >= 0) {
    const QRgb key = qt_colour(transparent_colour).rgb();
    for (int row = 0; row < h; ++row) {
      auto* line = reinterpret_cast<QRgb*>(source.scanLine(row));
      for (int column = 0; column < w; ++column)
        if ((line[column] | 0xFF000000u) == key) line[column] = 0;
    }
  }
  return copied ? source.convertToFormat(QImage::Format_ARGB32_Premultiplied) : source;
}

void hash_into(std::size_t& seed, long long value) {
  seed ^= std::hash<long long>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t ImageCanvas::ChainKeyHash::operator()(const ChainKey& key) const {
  std::size_t seed = key.xy.size();
  for (const int value : key.xy) hash_into(seed, value);
  hash_into(seed, key.pen_width);
  hash_into(seed, key.pen_type);
  return seed;
}

std::size_t ImageCanvas::TextKeyHash::operator()(const TextKey& key) const {
  std::size_t seed = std::hash<std::string>{}(key.line);
  hash_into(seed, static_cast<long long>(std::hash<std::string>{}(key.font.face)));
  for (const int value : {key.font.size, static_cast<int>(key.font.bold), static_cast<int>(key.font.italic),
                          static_cast<int>(key.font.underline), static_cast<int>(key.font.strike_out)})
    hash_into(seed, value);
  return seed;
}

std::size_t ImageCanvas::PictureKeyHash::operator()(const PictureKey& key) const {
  std::size_t seed = 0;
  for (const long long value :
       {key.picture, static_cast<long long>(key.width), static_cast<long long>(key.height),
        static_cast<long long>(key.transparent_colour), static_cast<long long>(key.copied)})
    hash_into(seed, value);
  return seed;
}

QColor qt_colour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int colour_of(QRgb rgb) { return qRed(rgb) + qGreen(rgb) * 256 + qBlue(rgb) * 65536; }

ImageCanvas::ImageCanvas(int width, int height, int background) { resize(width, height, background); }

void ImageCanvas::resize(int width, int height, int background) {
  image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  mask_ = QImage();
  chains_.clear();
  clear(background);
}

void ImageCanvas::clear(int colour) {
  // The window may still show the last picture through a shared copy of the
  // image; a new image spares copying pixels that are about to be filled.
  if (!image_.isDetached()) image_ = QImage(image_.size(), image_.format());
  image_.fill(qt_colour(colour));
  chains_.next_frame();
  pictures_.next_frame();
  texts_.next_frame();
}

void ImageCanvas::point(int x, int y, int colour) {
  if (image_.rect().contains(x, y)) image_.setPixel(x, y, qt_colour(colour).rgb());
}

int ImageCanvas::pixel(int x, int y) const {
  return image_.rect().contains(x, y) ? colour_of(image_.pixel(x, y)) : -1;
}

void ImageCanvas::prepare(QPainter& painter, const QColor& colour) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const Qt::PenStyle style = kPenStyles[std::clamp(pen_type(), 1, 6) - 1];
  painter.setPen(pen_width() > 0 || pen_type() != kPenInsideFrame
                     ? QPen(colour, std::max(pen_width(), 0), style, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
  painter.setBrush(brush_filled() ? QBrush(qt_colour(brush_colour())) : QBrush(Qt::NoBrush));
}

// The platform's line: the thinnest pen (width 0) paints the first point
// and not the last, so a zero-length line with it paints nothing; a
// zero-length line with a pen wider than one pixel leaves a round dot as wide
// as the pen. Lines of width 1 keep both ends, as the pictures painted to
// match them expect.
void ImageCanvas::paint_line(QImage& target, const QColor& colour, int x1, int y1, int x2, int y2) const {
  if (x1 == x2 && y1 == y2 && pen_width() == 0) return;
  if (x1 == x2 && y1 == y2 && pen_width() > 1) {
    // Every pixel whose centre lies within half the pen's width.
    const int r = pen_width() / 2;
    const double reach = pen_width() * pen_width() / 4.0;
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        const long long x = static_cast<long long>(x1) + dx;
        const long long y = static_cast<long long>(y1) + dy;
        if (dx * dx + dy * dy <= reach && x >= 0 && x < target.width() && y >= 0 && y < target.height())
          target.setPixel(static_cast<int>(x), static_cast<int>(y), colour.rgb());
      }
    }
    return;
  }
  QPainter painter(&target);
  prepare(painter, colour);
  if (pen_width() <= 0) {
    // Stop one step short along the longer axis. The last point lies between
    // the ends, so it fits an int; the differences are taken wider, as the
    // ends may lie anywhere an int reaches.
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    if (std::llabs(dx) >= std::llabs(dy)) {
      const long long last_x = x2 - (dx > 0 ? 1 : -1);
      const long long last_y = y1 + std::llround(static_cast<double>(last_x - x1) * dy / dx);
      painter.drawLine(x1, y1, static_cast<int>(last_x), static_cast<int>(last_y));
    } else {
      const long long last_y = y2 - (dy > 0 ? 1 : -1);
      const long long last_x = x1 + std::llround(static_cast<double>(last_y - y1) * dx / dy);
      painter.drawLine(x1, y1, static_cast<int>(last_x), static_cast<int>(last_y));
    }
    return;
  }
  painter.drawLine(x1, y1, x2, y2);
}

void ImageCanvas::line(int x1, int y1, int x2, int y2) {
  paint_line(image_, qt_colour(pen_colour()), x1, y1, x2, y2);
}

void ImageCanvas::polyline(const int* xy, int point_count) {
  if (point_count < 2) return;
  const ChainKey key{std::vector<int>(xy, xy + 2 * point_count), pen_width(), pen_type()};
  const std::vector<Span>& spans = chains_.get(key, [&] { return chain_spans(xy, point_count); });
  fill_spans(spans, 0, 0, qt_colour(pen_colour()).rgb());
}

// The chain is painted black on the white mask, line by line as line() paints
// it; its pixels are read back as runs and the mask made white again. A pen
// paints within its width of the points, so only that box is read.
std::vector<ImageCanvas::Span> ImageCanvas::chain_spans(const int* xy, int point_count) {
  if (mask_.size() != image_.size()) {
    mask_ = QImage(image_.size(), QImage::Format_Grayscale8);
    mask_.fill(kMaskClear);
  }
  long long left = xy[0], right = xy[0], top = xy[1], bottom = xy[1];
  for (int i = 1; i < point_count; ++i) {
    left = std::min<long long>(left, xy[2 * i]);
    right = std::max<long long>(right, xy[2 * i]);
    top = std::min<long long>(top, xy[2 * i + 1]);
    bottom = std::max<long long>(bottom, xy[2 * i + 1]);
  }
  const long long reach = std::max(pen_width(), 0) + 2LL;
  const int x0 = static_cast<int>(std::clamp<long long>(left - reach, 0, mask_.width()));
  const int x1 = static_cast<int>(std::clamp<long long>(right + reach + 1, 0, mask_.width()));
  const int y0 = static_cast<int>(std::clamp<long long>(top - reach, 0, mask_.height()));
  const int y1 = static_cast<int>(std::clamp<long long>(bottom + reach + 1, 0, mask_.height()));

  for (int i = 1; i < point_count; ++i)
    paint_line(mask_, Qt::black, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
  std::vector<Span> spans;
  for (int y = y0; y < y1; ++y) {
    uchar* row = mask_.scanLine(y);
    for (int x = x0; x < x1;) {
      if (row[x] == kMaskClear) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < x1 && row[x] != kMaskClear) row[x++] = kMaskClear;
      spans.push_back({y, start, x});
    }
  }
  return spans;
}

// Boxes exclude their right and bottom edges, as the coordinates name pixel corners.
void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  prepare(painter, qt_colour(pen_colour()));
  painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
}

void ImageCanvas::arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double start = screen_angle(cx, cy, start_x, start_y);
  double span = screen_angle(cx, cy, end_x, end_y) - start;
  while (span <= 0) span += 360.0;  // the same direction twice is the whole ellipse
  QPainter painter(&image_);
  prepare(painter, qt_colour(pen_colour()));
  painter.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

void ImageCanvas::round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) {
  QPainter painter(&image_);
  prepare(painter, qt_colour(pen_colour()));
  painter.drawRoundedRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized(), corner_width / 2.0,
                          corner_height / 2.0);
}

void ImageCanvas::polygon(const int* xy, int point_count) {
  if (point_count < 2) return;
  QPolygon points;
  for (int i = 0; i < point_count; ++i) points << QPoint(xy[2 * i], xy[2 * i + 1]);
  QPainter painter(&image_);
  prepare(painter, qt_colour(pen_colour()));
  painter.drawPolygon(points);
}

void ImageCanvas::picture(int x, int y, const Picture& picture, int width, int height, int transparent_colour,
                          int raster_op) {
  if (picture.isNull()) return;
  const int w = width > 0 ? width : picture.width();
  const int h = height > 0 ? height : picture.height();
  // A size taken from a record or a file is checked before it allocates.
  if (w > kMaxPictureSide || h > kMaxPictureSide) return;
  const bool copied = raster_op == kRasterCopy;
  const QImage& source = pictures_.get(PictureKey{picture.cacheKey(), w, h, transparent_colour, copied}, [&] {
    return prepared_picture(picture, w, h, transparent_colour, copied);
  });
  if (copied) {
    QPainter painter(&image_);
    painter.drawImage(x, y, source);
    return;
  }
  // The other operations work on whole colour bits; a see-through pixel leaves the canvas alone.
  for (int row = 0; row < h; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    for (int column = 0; column < w; ++column) {
      if (qAlpha(line[column]) == 0 || !image_.rect().contains(x + column, y + row)) continue;
      const QRgb below = image_.pixel(x + column, y + row);
      image_.setPixel(x + column, y + row, 0xFF000000u | combine(raster_op, line[column], below));
    }
  }
}

void ImageCanvas::text(int x, int y, const std::string& text) {
  const bool opaque = text_background() != kTransparentBackground;
  long long line_y = y;
  for (const std::string& line : canvas_text_lines(text)) {
    const KeptText& kept = texts_.get(TextKey{font(), line}, [&] { return kept_text(line); });
    if (opaque) {
      std::vector<Span> box;
      for (int row = 0; row < kept.height; ++row) box.push_back({row, 0, kept.width});
      fill_spans(box, x, line_y, qt_colour(text_background()).rgb());
    }
    if (kept.whole_pixels) {
      fill_spans(kept.spans, x, line_y, qt_colour(text_colour()).rgb());
    } else {
      paint_text_line(image_, qt_colour(text_colour()),
                      QRect(x, static_cast<int>(line_y), kept.width, kept.height), line);
    }
    line_y += kept.height + kTextLineGap;
  }
}

void ImageCanvas::paint_text_line(QImage& target, const QColor& colour, const QRect& box,
                                  const std::string& line) const {
  QPainter painter(&target);
  painter.setFont(qt_font(font()));
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(line));
}

// A glyph may reach past the box (an italic letter, a descender), so the
// mask leaves a margin of a line's height around it; a line whose pixels
// reach the mask's edge is not kept, nor one too long for a picture. Boxes
// start on whole pixels, so a glyph's pixels fall the same wherever the box
// lies.
ImageCanvas::KeptText ImageCanvas::kept_text(const std::string& line) const {
  const QFontMetrics metrics(qt_font(font()), &image_);
  KeptText kept{metrics.horizontalAdvance(QString::fromStdString(line)), metrics.height(), true, {}};
  const int margin = std::max(kept.height, 8);
  if (kept.width > kMaxPictureSide || kept.height > kMaxPictureSide) {
    kept.whole_pixels = false;
    return kept;
  }
  QImage mask(kept.width + 2 * margin, kept.height + 2 * margin, QImage::Format_Grayscale8);
  mask.setDotsPerMeterX(image_.dotsPerMeterX());
  mask.setDotsPerMeterY(image_.dotsPerMeterY());
  mask.fill(kMaskClear);
  paint_text_line(mask, Qt::black, QRect(margin, margin, kept.width, kept.height), line);
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* row = mask.constScanLine(y);
    for (int x = 0; x < mask.width();) {
      if (row[x] == kMaskClear) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < mask.width() && row[x] != kMaskClear; ++x)
        kept.whole_pixels = kept.whole_pixels && row[x] == 0;
      const bool at_edge = y == 0 || y == mask.height() - 1 || start == 0 || x == mask.width();
      kept.whole_pixels = kept.whole_pixels && !at_edge;
      kept.spans.push_back({y - margin, start - margin, x - margin});
    }
  }
  return kept;
}

void ImageCanvas::fill_spans(const std::vector<Span>& spans, long long dx, long long dy, QRgb colour) {
  for (const Span& span : spans) {
    const long long y = span.y + dy;
    if (y < 0 || y >= image_.height()) continue;
    const long long left = std::max<long long>(span.left + dx, 0);
    const long long right = std::min<long long>(span.right + dx, image_.width());
    if (left >= right) continue;
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
    std::fill(row + left, row + right, colour);
  }
}

int ImageCanvas::text_width(const std::string& text) {
  const QFontMetrics metrics(qt_font(font()), &image_);
  return widest_text_line(
      text, [&](const std::string& line) { return metrics.horizontalAdvance(QString::fromStdString(line)); });
}

int ImageCanvas::text_height(const std::string& text) {
  const QFontMetrics metrics(qt_font(font()), &image_);
  return stacked_text_height(text, metrics.height());
}

std::string ImageCanvas::bmp_bytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image_.save(&buffer, "BMP");
  return bytes.toStdString();
}

}  // namespace amp
