// How far a picture is drawn on: the rightmost and lowest pixels that are not
// background, wherever they lie in their rows, with the margin kept inside
// the picture.

#include "platform/drawn_extent.h"

#include <gtest/gtest.h>

#include <vector>

namespace amp {
namespace {

struct ExtentCase {
  const char* name;
  std::vector<QPoint> drawn;  // pixels drawn black on a white 100 x 50 picture
  QSize expected;             // with a margin of 20
};

TEST(DrawnExtent, ReachesPastTheLastDrawnPixelsByTheMargin) {
  const ExtentCase cases[] = {
      {"nothing drawn", {}, QSize()},
      {"one pixel", {{10, 5}}, QSize(31, 26)},
      {"the lowest pixel left of the rightmost", {{60, 2}, {3, 20}}, QSize(81, 41)},
      {"the margin stops at the edges", {{95, 45}}, QSize(100, 50)},
      {"the last pixel of the picture", {{99, 49}}, QSize(100, 50)},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Picture picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint& p : c.drawn) picture.setPixel(p, qRgb(0, 0, 0));
    EXPECT_EQ(drawn_extent(picture, 0xFFFFFF, 20), c.expected);
  }
}

TEST(DrawnExtent, ReadsTheBackgroundAsAColourNumber) {
  Picture picture(10, 10, QImage::Format_ARGB32);
  picture.fill(qRgb(0, 0, 255));  // blue: 255 * 65536
  picture.setPixel(4, 6, qRgb(255, 255, 255));
  EXPECT_EQ(drawn_extent(picture, 255 * 65536, 0), QSize(5, 7));
}

}  // namespace
}  // namespace amp
