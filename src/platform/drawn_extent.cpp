#include "platform/drawn_extent.h"

#include <algorithm>

#include "platform/painter_rules.h"

namespace amp {

QSize drawn_extent(const Picture& picture, int background, int margin) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb plain = qt_colour(background).rgb() & 0xFFFFFFu;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = rgb.width() - 1; x >= right; --x)
      if ((row[x] & 0xFFFFFFu) != plain) {
        right = x + 1;
        bottom = y + 1;
        break;
      }
    for (int x = 0; x < right && bottom != y + 1; ++x)
      if ((row[x] & 0xFFFFFFu) != plain) bottom = y + 1;
  }
  if (right == 0) return {};
  return {std::min(right + margin, rgb.width()), std::min(bottom + margin, rgb.height())};
}

}  // namespace amp
