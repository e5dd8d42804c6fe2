#include "platform/image_canvas.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace amp {
namespace {

// The chain mask's value where nothing is painted.
constexpr uchar kMaskClear = 255;

void hash_into(std::size_t& seed, long long value) {
  seed ^= std::hash<long long>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Whether the segment from a to b (x, y pairs) meets the box: its own box
// does, and the box's corners do not all lie on one side of its line. The
// sides are taken in doubles, whose rounding can only keep a segment that
// misses the box (a product of ints is exact until it passes 2^53).
bool segment_meets(const int* a, const int* b, const ImageCanvas::BoardBox& box) {
  if (std::max(a[0], b[0]) < box.left || std::min(a[0], b[0]) > box.right || std::max(a[1], b[1]) < box.top ||
      std::min(a[1], b[1]) > box.bottom)
    return false;
  const double dx = static_cast<double>(b[0]) - a[0], dy = static_cast<double>(b[1]) - a[1];
  int below = 0, above = 0;
  for (const long long x : {box.left, box.right})
    for (const long long y : {box.top, box.bottom}) {
      const double ox = static_cast<double>(x) - a[0], oy = static_cast<double>(y) - a[1];
      const double side = dx * oy - dy * ox;
      const double rounding = 0x1p-50 * (std::fabs(dx * oy) + std::fabs(dy * ox));
      below += side < -rounding;
      above += side > rounding;
    }
  return below < 4 && above < 4;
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

ImageCanvas::ImageCanvas(int width, int height, int background) { resize(width, height, background); }

void ImageCanvas::resize(int width, int height, int background) {
  size_ = QSize(std::max(width, 1), std::max(height, 1));
  probe_ = QImage(1, 1, QImage::Format_RGB32);
  image_ = QImage();
  mask_ = QImage();
  chains_.clear();
  clear(background);
}

QRect ImageCanvas::window_box(const QRect& board_box) const {
  const Point from = view_.to_window({board_box.left(), board_box.top()});
  const Point to =
      view_.to_window({board_box.left() + board_box.width(), board_box.top() + board_box.height()});
  return QRect(from.x, from.y, to.x - from.x, to.y - from.y);
}

void ImageCanvas::paint_viewed(const std::function<void(QPainter&)>& paint) {
  QPainter painter(&pixels());
  if (zoomed()) {
    painter.translate(-view_.scroll_x, -view_.scroll_y);
    painter.scale(view_.zoom / 100.0, view_.zoom / 100.0);
  }
  paint(painter);
}

bool ImageCanvas::shown(const QRect& board_box) {
  drawn_box_ |= board_box;
  return !zoomed() || window_box(board_box).intersects(QRect(QPoint(), size_));
}

QRect ImageCanvas::points_box(const int* xy, int point_count) const {
  int left = xy[0], right = xy[0], top = xy[1], bottom = xy[1];
  for (int i = 1; i < point_count; ++i) {
    left = std::min(left, xy[2 * i]);
    right = std::max(right, xy[2 * i]);
    top = std::min(top, xy[2 * i + 1]);
    bottom = std::max(bottom, xy[2 * i + 1]);
  }
  // Points at the ends of the integers keep their box: the reach saturates.
  const double reach = std::max(pen_width(), 1);
  return QRect(QPoint(saturate_to_int(left - reach), saturate_to_int(top - reach)),
               QPoint(saturate_to_int(right + reach), saturate_to_int(bottom + reach)));
}

void ImageCanvas::clear(int colour) {
  drawn_box_ = QRect();
  background_ = colour;
  blank_ = true;
  filled_ = false;
  // A redraw without new wires (an empty board) lets the mask go.
  if (!chains_painted_) mask_ = QImage();
  chains_painted_ = false;
  chains_.next_frame();
  pictures_.next_frame();
  texts_.next_frame();
}

void ImageCanvas::let_go_of_pixels() {
  if (!blank_) return;
  image_ = QImage();
  filled_ = false;
}

void ImageCanvas::fill_blank() const {
  if (!blank_ || filled_) return;
  if (!image_.isDetached()) {
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.setDotsPerMeterX(probe_.dotsPerMeterX());
    image_.setDotsPerMeterY(probe_.dotsPerMeterY());
  }
  image_.fill(qt_colour(background_));
  filled_ = true;
}

QImage& ImageCanvas::pixels() {
  // The window may still show the last picture through a shared copy of the
  // image: it lets go of it when it can, else a new image spares copying
  // pixels that are about to be filled.
  if (blank_ && !filled_ && !image_.isNull() && !image_.isDetached() && release_shown_) release_shown_();
  fill_blank();
  blank_ = false;
  return image_;
}

const QImage& ImageCanvas::image() const {
  fill_blank();
  return image_;
}

void ImageCanvas::forget_kept() {
  mask_ = QImage();
  chains_.clear();
  pictures_.clear();
  texts_.clear();
}

void ImageCanvas::point(int x, int y, int colour) {
  if (!shown(QRect(x, y, 1, 1))) return;
  if (zoomed()) {
    const QRect box = window_box(QRect(x, y, 1, 1)) & QRect(QPoint(), size_);
    if (!box.isEmpty()) QPainter(&pixels()).fillRect(box, qt_colour(colour));
    return;
  }
  if (QRect(QPoint(), size_).contains(x, y)) pixels().setPixel(x, y, qt_colour(colour).rgb());
}

int ImageCanvas::pixel(int x, int y) const {
  if (!QRect(QPoint(), size_).contains(x, y)) return -1;
  return blank_ ? colour_of(qt_colour(background_).rgb()) : colour_of(image_.pixel(x, y));
}

void ImageCanvas::line(int x1, int y1, int x2, int y2) {
  const int ends[] = {x1, y1, x2, y2};
  if (!shown(points_box(ends, 2))) return;
  // Zoomed, the thin pen is a stroke one board pixel wide, as wide as the zoom makes a pixel.
  const ThinPen thin = zoomed() ? ThinPen::PixelStroke : ThinPen::Pixels;
  paint_viewed(
      [&](QPainter& painter) { paint_line(painter, *this, qt_colour(pen_colour()), x1, y1, x2, y2, thin); });
}

ImageCanvas::BoardBox ImageCanvas::sight() const {
  // A pen paints within half its width of its points and a thin one within a
  // pixel; at the smallest zoom a window pixel is two of the board's.
  const long long reach = std::max(pen_width(), 0) + 4LL;
  const Point from = view_.to_board(0, 0);
  const Point to = view_.to_board(size_.width(), size_.height());
  return {from.x - reach, from.y - reach, to.x + reach, to.y + reach};
}

std::vector<char> ImageCanvas::segments_in_sight(const int* xy, int point_count) const {
  const BoardBox box = sight();
  std::vector<char> in_sight(static_cast<std::size_t>(point_count - 1));
  for (int i = 1; i < point_count; ++i) in_sight[i - 1] = segment_meets(xy + 2 * i - 2, xy + 2 * i, box);
  return in_sight;
}

void ImageCanvas::polyline(const int* xy, int point_count) {
  if (point_count < 2 || !shown(points_box(xy, point_count))) return;
  // Only the lines that reach the canvas are painted: a wire that runs far
  // beyond it costs what its part in sight costs.
  const std::vector<char> in_sight = segments_in_sight(xy, point_count);
  if (std::find(in_sight.begin(), in_sight.end(), 1) == in_sight.end()) return;
  if (zoomed()) {
    zoomed_chain(xy, point_count, in_sight);
    return;
  }
  const ChainKey key{std::vector<int>(xy, xy + 2 * point_count), pen_width(), pen_type()};
  const std::vector<Span>& spans = chains_.get(key, [&] { return chain_spans(xy, point_count, in_sight); });
  fill_spans(spans, 0, 0, qt_colour(pen_colour()).rgb());
}

// The lines in sight are painted black on the white mask, one by one as
// line() paints them; their pixels are read back as runs and the mask made
// white again. A pen paints within its reach of the line, so each row is read
// only where a line passes within that reach of it.
std::vector<ImageCanvas::Span> ImageCanvas::chain_spans(const int* xy, int point_count,
                                                        const std::vector<char>& in_sight) {
  chains_painted_ = true;
  if (mask_.size() != size_) {
    mask_ = QImage(size_, QImage::Format_Grayscale8);
    mask_.fill(kMaskClear);
  }
  {
    QPainter painter(&mask_);
    for (int i = 1; i < point_count; ++i)
      if (in_sight[i - 1])
        paint_line(painter, *this, Qt::black, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
  }
  const double reach = std::max(pen_width(), 0) + 2.0;
  std::vector<Span> spans;
  for (int i = 1; i < point_count; ++i) {
    if (!in_sight[i - 1]) continue;
    const double ax = xy[2 * i - 2], ay = xy[2 * i - 1], bx = xy[2 * i], by = xy[2 * i + 1];
    const int y0 = static_cast<int>(std::clamp(std::min(ay, by) - reach, 0.0, double(mask_.height())));
    const int y1 = static_cast<int>(std::clamp(std::max(ay, by) + reach + 1, 0.0, double(mask_.height())));
    for (int y = y0; y < y1; ++y) {
      // The part of the line within the reach of the row, and its columns.
      double from = 0.0, to = 1.0;
      if (ay != by) {
        from = std::clamp((y - reach - ay) / (by - ay), 0.0, 1.0);
        to = std::clamp((y + reach - ay) / (by - ay), 0.0, 1.0);
      }
      const double x_from = ax + from * (bx - ax), x_to = ax + to * (bx - ax);
      const int x0 = static_cast<int>(
          std::clamp(std::floor(std::min(x_from, x_to) - reach - 1), 0.0, double(mask_.width())));
      const int x1 = static_cast<int>(
          std::clamp(std::ceil(std::max(x_from, x_to) + reach + 2), 0.0, double(mask_.width())));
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
  }
  return spans;
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
  const int corners[] = {x1, y1, x2, y2};
  if (!shown(points_box(corners, 2))) return;
  paint_viewed([&](QPainter& painter) { paint_ellipse(painter, *this, x1, y1, x2, y2); });
}

void ImageCanvas::arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) {
  const int corners[] = {x1, y1, x2, y2};
  if (!shown(points_box(corners, 2))) return;
  paint_viewed(
      [&](QPainter& painter) { paint_arc(painter, *this, x1, y1, x2, y2, start_x, start_y, end_x, end_y); });
}

void ImageCanvas::round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) {
  const int corners[] = {x1, y1, x2, y2};
  if (!shown(points_box(corners, 2))) return;
  paint_viewed([&](QPainter& painter) {
    paint_round_rectangle(painter, *this, x1, y1, x2, y2, corner_width, corner_height);
  });
}

void ImageCanvas::polygon(const int* xy, int point_count) {
  if (point_count < 1 || !shown(points_box(xy, point_count))) return;
  paint_viewed([&](QPainter& painter) { paint_polygon(painter, *this, xy, point_count); });
}

void ImageCanvas::picture(int x, int y, const Picture& picture, int width, int height, int transparent_colour,
                          int raster_op) {
  const std::optional<QSize> size = drawn_picture_size(picture, width, height);
  if (!size) return;
  if (!shown(QRect(QPoint(x, y), *size))) return;
  if (zoomed()) {
    zoomed_picture(QRect(QPoint(x, y), *size), picture, *size, transparent_colour, raster_op);
    return;
  }
  const bool copied = raster_op == kRasterCopy;
  const QImage& source =
      pictures_.get(PictureKey{picture.cacheKey(), size->width(), size->height(), transparent_colour, copied},
                    [&] { return prepared_picture(picture, *size, transparent_colour, copied); });
  if (copied) {
    QPainter painter(&pixels());
    painter.drawImage(x, y, source);
  } else {
    combine_picture(pixels(), x, y, source, raster_op);
  }
}

void ImageCanvas::text(int x, int y, const std::string& text) {
  const bool opaque = text_background() != kTransparentBackground;
  long long line_y = y;
  for (const std::string& line : canvas_text_lines(text)) {
    if (zoomed()) {
      const QSize box = text_line_size(font(), probe_, line);
      zoomed_text_line(x, static_cast<int>(line_y), box, line);
      line_y += box.height() + kTextLineGap;
      continue;
    }
    const KeptText& kept = texts_.get(TextKey{font(), line}, [&] { return kept_text(line); });
    if (opaque) {
      std::vector<Span> box;
      for (int row = 0; row < kept.height; ++row) box.push_back({row, 0, kept.width});
      fill_spans(box, x, line_y, qt_colour(text_background()).rgb());
    }
    drawn_box_ |= QRect(x, static_cast<int>(line_y), kept.width, kept.height);
    if (kept.whole_pixels) {
      fill_spans(kept.spans, x, line_y, qt_colour(text_colour()).rgb());
    } else {
      QPainter painter(&pixels());
      paint_text_line(painter, font(), qt_colour(text_colour()),
                      QRect(x, static_cast<int>(line_y), kept.width, kept.height), line);
    }
    line_y += kept.height + kTextLineGap;
  }
}

// Zoomed, a picture is scaled smoothly from its pixels to the window pixels
// it covers; a raster operation other than copying combines exact colours,
// so its picture is scaled pixel for pixel.
void ImageCanvas::zoomed_picture(const QRect& box, const Picture& picture, QSize size, int transparent_colour,
                                 int raster_op) {
  // The scaled size does not depend on where the picture lies, so a picture
  // dragged about is scaled once.
  const Point at = view_.to_window({box.left(), box.top()});
  const QRect target(at.x, at.y, static_cast<int>(view_.zoomed(box.width())),
                     static_cast<int>(view_.zoomed(box.height())));
  if (target.isEmpty()) return;
  const bool copied = raster_op == kRasterCopy;
  const QImage& source = pictures_.get(
      PictureKey{picture.cacheKey(), target.width(), target.height(), transparent_colour, copied}, [&] {
        return prepared_picture(picture, size, transparent_colour, copied)
            .scaled(target.size(), Qt::IgnoreAspectRatio,
                    copied ? Qt::SmoothTransformation : Qt::FastTransformation);
      });
  if (copied) {
    QPainter(&pixels()).drawImage(target.topLeft(), source);
  } else {
    combine_picture(pixels(), target.left(), target.top(), source, raster_op);
  }
}

// Zoomed, a chain is painted with one painter: a pen wider than a pixel as
// one stroke with round joins, which covers what its round-capped lines
// cover; the thin pen line by line, each stopping short of its end.
// Only the runs of lines in sight are painted; a run ends out of sight, so
// the cap that ends it there in place of a join changes no pixel shown.
void ImageCanvas::zoomed_chain(const int* xy, int point_count, const std::vector<char>& in_sight) {
  paint_viewed([&](QPainter& painter) {
    const QColor colour = qt_colour(pen_colour());
    if (pen_width() > 1) {
      prepare_painter(painter, *this, colour);
      for (int first = 0; first + 1 < point_count;) {
        if (!in_sight[first]) {
          ++first;
          continue;
        }
        int last = first + 1;
        while (last + 1 < point_count && in_sight[last]) ++last;
        QPolygon run(last - first + 1);
        for (int i = first; i <= last; ++i) run.setPoint(i - first, xy[2 * i], xy[2 * i + 1]);
        painter.drawPolyline(run);
        first = last;
      }
      return;
    }
    for (int i = 1; i < point_count; ++i)
      if (in_sight[i - 1])
        paint_line(painter, *this, colour, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1],
                   ThinPen::PixelStroke);
  });
}

// Zoomed, a line of text is painted with the font at the zoomed scale.
void ImageCanvas::zoomed_text_line(int x, int y, const QSize& box, const std::string& line) {
  const QRect board_box(QPoint(x, y), box);
  if (!shown(board_box)) return;
  const QRect target = window_box(board_box);
  if (text_background() != kTransparentBackground)
    QPainter(&pixels()).fillRect(target, qt_colour(text_background()));
  paint_viewed([&](QPainter& painter) {
    paint_text_line(painter, font(), qt_colour(text_colour()), board_box, line);
  });
}

// A glyph may reach past the box (an italic letter, a descender), so the
// mask leaves a margin of a line's height around it; a line whose pixels
// reach the mask's edge is not kept, nor one too long for a picture. Boxes
// start on whole pixels, so a glyph's pixels fall the same wherever the box
// lies.
ImageCanvas::KeptText ImageCanvas::kept_text(const std::string& line) const {
  const QSize box = text_line_size(font(), probe_, line);
  KeptText kept{box.width(), box.height(), true, {}};
  const int margin = std::max(kept.height, 8);
  if (kept.width > kMaxPictureSide || kept.height > kMaxPictureSide) {
    kept.whole_pixels = false;
    return kept;
  }
  QImage mask(kept.width + 2 * margin, kept.height + 2 * margin, QImage::Format_Grayscale8);
  mask.setDotsPerMeterX(probe_.dotsPerMeterX());
  mask.setDotsPerMeterY(probe_.dotsPerMeterY());
  mask.fill(kMaskClear);
  {
    QPainter painter(&mask);
    paint_text_line(painter, font(), Qt::black, QRect(margin, margin, kept.width, kept.height), line);
  }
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
  QImage& target = pixels();
  for (const Span& span : spans) {
    const long long y = span.y + dy;
    if (y < 0 || y >= target.height()) continue;
    const long long left = std::max<long long>(span.left + dx, 0);
    const long long right = std::min<long long>(span.right + dx, target.width());
    if (left >= right) continue;
    auto* row = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(y)));
    std::fill(row + left, row + right, colour);
  }
}

int ImageCanvas::text_width(const std::string& text) { return text_width_on(font(), probe_, text); }

int ImageCanvas::text_height(const std::string& text) { return text_height_on(font(), probe_, text); }

std::string ImageCanvas::bmp_bytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image().save(&buffer, "BMP");
  return bytes.toStdString();
}

}  // namespace amp
