#include "platform/drawn_extent.h"

#include <climits>

#include "platform/image_canvas.h"
#include "platform/painter_rules.h"
#include "platform/shifted_canvas.h"

namespace amp {

namespace {

// Fills the canvas outside `kept` with the colour: what a drawing draws
// beyond its own size stays hidden, as it does where it is shown.
void cover_outside(Canvas& canvas, const QRect& kept, int colour) {
  const QRect all(0, 0, canvas.width(), canvas.height());
  const QRect strips[] = {QRect(QPoint(0, 0), QPoint(all.right(), kept.top() - 1)),
                          QRect(QPoint(0, kept.bottom() + 1), all.bottomRight()),
                          QRect(QPoint(0, 0), QPoint(kept.left() - 1, all.bottom())),
                          QRect(QPoint(kept.right() + 1, 0), all.bottomRight())};
  canvas.set_pen_type(kPenInsideFrame);
  canvas.set_pen_width(0);
  canvas.set_brush(colour);
  for (const QRect& strip : strips) {
    const QRect part = strip & all;
    if (part.isEmpty()) continue;
    const int corners[] = {part.left(),      part.top(),        part.right() + 1, part.top(),
                           part.right() + 1, part.bottom() + 1, part.left(),      part.bottom() + 1};
    canvas.polygon(corners, 4);
  }
}

// drawn_bounds of what the drawing draws within `limit`.
QRect drawn_within(const std::function<void(Canvas&)>& draw, int background, const QRect& limit) {
  // The canvas keeps the box of every call, in sight or not: a first drawing
  // on one pixel says where to look, a second where the pixels are.
  ImageCanvas calls(1, 1, background);
  draw(calls);
  const QRect searched = calls.drawn_box() & limit;
  if (searched.isEmpty()) return {};
  constexpr long long kMostPixelsLookedAt = 4096LL * 4096;
  if (static_cast<long long>(searched.width()) * searched.height() > kMostPixelsLookedAt) return searched;
  ImageCanvas probe(searched.width(), searched.height(), background);
  ShiftedCanvas shifted(probe, -searched.left(), -searched.top());
  draw(shifted);
  const QRect found = drawn_bounds(probe.image(), background);
  return found.isEmpty() ? QRect() : found.translated(searched.topLeft());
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
  return drawn_within(draw, background,
                      QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)));
}

CanvasDrawing drawn_part(const std::function<void(Canvas&)>& draw, int background, int margin) {
  if (!draw) return {};
  QRect box = drawn_within(draw, background, kPictureBox);
  if (box.isEmpty()) box = QRect(0, 0, 0, 0);
  const int dx = margin - box.left();
  const int dy = margin - box.top();
  const QRect shown = kPictureBox.translated(dx, dy);
  return {box.width() + 2 * margin, box.height() + 2 * margin,
          [draw, background, dx, dy, shown](Canvas& canvas) {
            canvas.clear(background);
            ShiftedCanvas shifted(canvas, dx, dy);
            draw(shifted);
            cover_outside(canvas, shown, background);
          }};
}

}  // namespace amp
