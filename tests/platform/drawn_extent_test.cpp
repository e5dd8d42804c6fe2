// How far a picture is drawn on, and a drawing cut to that: the box of the
// pixels that are not background, and one margin on all four sides of it
// whatever corner of the canvas the drawing sits in.

#include "platform/drawn_extent.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/image_canvas.h"
#include "support/picture_checks.h"

namespace amp {
namespace {

struct BoundsCase {
  const char* name;
  std::vector<QPoint> drawn;  // pixels drawn black on a white 100 x 50 picture
  QRect expected;
};

TEST(DrawnExtent, BoundsHoldEveryDrawnPixel) {
  const BoundsCase cases[] = {
      {"nothing drawn", {}, QRect()},
      {"one pixel", {{10, 5}}, QRect(10, 5, 1, 1)},
      {"the lowest pixel left of the rightmost", {{60, 2}, {3, 20}}, QRect(3, 2, 58, 19)},
      {"the picture's corners", {{0, 0}, {99, 49}}, QRect(0, 0, 100, 50)},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Picture picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint& p : c.drawn) picture.setPixel(p, qRgb(0, 0, 0));
    EXPECT_EQ(drawn_bounds(picture, 0xFFFFFF), c.expected);
  }
}

TEST(DrawnExtent, ReadsTheBackgroundAsAColourNumber) {
  Picture picture(10, 10, QImage::Format_ARGB32);
  picture.fill(qRgb(0, 0, 255));  // blue: 255 * 65536
  picture.setPixel(4, 6, qRgb(255, 255, 255));
  EXPECT_EQ(drawn_bounds(picture, 255 * 65536), QRect(4, 6, 1, 1));
}

TEST(DrawnExtent, TheCutDrawingHasOneMarginOnEverySide) {
  const int kGrey = 0xC0C0C0;
  // The corners of a box drawn towards the bottom right of a large canvas, and one that
  // starts closer to the edge than the margin.
  for (const QRect& drawn : {QRect(130, 170, 41, 21), QRect(5, 3, 10, 10)}) {
    SCOPED_TRACE(drawn.x());
    const CanvasDrawing whole{400, 300, [drawn, kGrey](Canvas& canvas) {
                                canvas.clear(kGrey);
                                canvas.point(drawn.left(), drawn.top(), 0);
                                canvas.point(drawn.right(), drawn.bottom(), 0);
                              }};
    const CanvasDrawing part = drawn_part(whole, kGrey, 20);
    ASSERT_EQ(QSize(part.width, part.height), drawn.size() + QSize(40, 40));
    ImageCanvas canvas(part.width, part.height);
    part.draw(canvas);
    EXPECT_EQ(test_support::blank_border(canvas.image(), kGrey), (std::vector<int>{20, 20, 20, 20}));
  }

  // What a drawing draws beyond its own size is left out, as its window leaves it out.
  const CanvasDrawing crossing{400, 300, [kGrey](Canvas& canvas) {
                                 canvas.clear(kGrey);
                                 canvas.set_pen_width(1);
                                 canvas.line(-30, 8, 9, 8);
                               }};
  const CanvasDrawing cut = drawn_part(crossing, kGrey, 20);
  ASSERT_EQ(QSize(cut.width, cut.height), QSize(10 + 40, 1 + 40));
  ImageCanvas canvas(cut.width, cut.height);
  cut.draw(canvas);
  EXPECT_EQ(test_support::blank_border(canvas.image(), kGrey), (std::vector<int>{20, 20, 20, 20}));

  // Nothing drawn leaves the margins alone; no drawing stays none.
  const CanvasDrawing blank =
      drawn_part({100, 100, [](Canvas& canvas) { canvas.clear(0xFFFFFF); }}, 0xFFFFFF, 20);
  EXPECT_EQ(QSize(blank.width, blank.height), QSize(40, 40));
  EXPECT_TRUE(drawn_part({}, 0xFFFFFF, 20).empty());
}

}  // namespace
}  // namespace amp
