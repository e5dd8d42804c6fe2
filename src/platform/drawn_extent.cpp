#include "platform/drawn_extent.h"

#include <algorithm>

#include "platform/image_canvas.h"
#include "platform/shifted_canvas.h"

namespace amp {

namespace {

// The most pixels painted at once to look for what is drawn. The window's
// scroll bars ask at every input, so they look at one such band at most; a
// picture is written once and looks at up to four bands. A box larger than
// what is looked at is taken as the canvas reports it.
constexpr long long kBandPixels = 4096LL * 4096;
constexpr long long kPicturePixelsLookedAt = 4 * kBandPixels;

// drawn_bounds of what the drawing draws, painting at most `most_pixels`.
QRect drawn_within(const std::function<void(Canvas&)>& draw, int background, long long most_pixels) {
  // The canvas keeps the box of every call, in sight or not: a first drawing
  // on one pixel says where to look, a second where the pixels are.
  ImageCanvas calls(1, 1, background);
  draw(calls);
  const QRect searched = calls.drawn_box();
  if (searched.isEmpty()) return {};
  if (searched.width() > kBandPixels ||
      static_cast<long long>(searched.width()) * searched.height() > most_pixels)
    return searched;
  // Looked at in bands across the box, each of at most kBandPixels.
  const int band_height = static_cast<int>(std::max(1LL, kBandPixels / searched.width()));
  QRect found;
  for (int top = searched.top(); top <= searched.bottom(); top += band_height) {
    const QRect band(searched.left(), top, searched.width(), std::min(band_height, searched.bottom() - top + 1));
    ImageCanvas probe(band.width(), band.height(), background);
    ShiftedCanvas shifted(probe, -band.left(), -band.top());
    draw(shifted);
    const QRect in_band = drawn_bounds(probe.image(), background);
    if (!in_band.isEmpty()) found |= in_band.translated(band.topLeft());
  }
  return found;
}

}  // namespace

QRect drawn_bounds(const Picture& picture, int background) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb plain = qt_colour(background).rgb() & 0xFFFFFFu;
  int left = rgb.width(), right = -1, top = -1, bottom = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    int first = 0;
    while (first < rgb.width() && (row[first] & 0xFFFFFFu) == plain) ++first;
    if (first == rgb.width()) continue;
    int last = rgb.width() - 1;
    while ((row[last] & 0xFFFFFFu) == plain) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect drawn_bounds(const std::function<void(Canvas&)>& draw, int background) {
  return drawn_within(draw, background, kBandPixels);
}

CanvasDrawing drawn_part(const std::function<void(Canvas&)>& draw, int background, int margin) {
  if (!draw) return {};
  QRect box = drawn_within(draw, background, kPicturePixelsLookedAt);
  if (box.isEmpty()) box = QRect(0, 0, 0, 0);
  const int dx = margin - box.left();
  const int dy = margin - box.top();
  return {box.width() + 2 * margin, box.height() + 2 * margin, [draw, background, dx, dy](Canvas& canvas) {
            canvas.clear(background);
            ShiftedCanvas shifted(canvas, dx, dy);
            draw(shifted);
          }};
}

}  // namespace amp
