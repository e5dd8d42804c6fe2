// Pixels laid by hand over the picture look as a painter lays them.

#include "view/pixel_blend.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

namespace amp {
namespace {

// Rows of every length up to nine, so that runs of four and what is left
// over are both laid: premultiplied pixels from transparent through the
// dot's rim to opaque over a row of opaque colours.
TEST(PixelBlend, RowsLaidOverMatchThePaintersSourceOver) {
  const std::vector<QRgb> tops = {0x00000000U,
                                  qPremultiply(qRgba(80, 60, 0, 8)),
                                  qPremultiply(qRgba(255, 224, 0, 149)),
                                  qPremultiply(qRgba(80, 60, 0, 147)),
                                  qPremultiply(qRgba(255, 224, 0, 254)),
                                  0xFFFFE000U,
                                  qPremultiply(qRgba(1, 2, 3, 1)),
                                  qPremultiply(qRgba(200, 100, 50, 75)),
                                  qPremultiply(qRgba(255, 255, 255, 128))};
  const std::vector<QRgb> unders = {0xFFFFFFFFU, 0xFF000000U, 0xFF0000FFU, 0xFF808080U, 0xFF12C3A4U,
                                    0xFFFF0000U, 0xFF7F7F7FU, 0xFF00FF00U, 0xFFFEFEFEU};
  for (int count = 1; count <= static_cast<int>(tops.size()); ++count)
    for (std::size_t shift = 0; shift < unders.size(); ++shift) {
      QImage top(count, 1, QImage::Format_ARGB32_Premultiplied);
      QImage painted(count, 1, QImage::Format_RGB32);
      for (int x = 0; x < count; ++x) {
        top.setPixel(x, 0, tops[static_cast<std::size_t>(x)]);
        painted.setPixel(x, 0, unders[(static_cast<std::size_t>(x) + shift) % unders.size()]);
      }
      QImage laid = painted.copy();
      QPainter(&painted).drawImage(0, 0, top);
      lay_row_over(reinterpret_cast<QRgb*>(laid.scanLine(0)),
                   reinterpret_cast<const QRgb*>(top.constScanLine(0)), count);
      for (int x = 0; x < count; ++x)
        EXPECT_EQ(laid.pixel(x, 0), painted.pixel(x, 0))
            << count << " pixels, at " << x << ", shifted " << shift;
    }
}

}  // namespace
}  // namespace amp
