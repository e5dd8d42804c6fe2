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
    const CanvasDrawing part = drawn_part(
        [drawn, kGrey](Canvas& canvas) {
          canvas.clear(kGrey);
          canvas.point(drawn.left(), drawn.top(), 0);
          canvas.point(drawn.right(), drawn.bottom(), 0);
        },
        kGrey, 20);
    ASSERT_EQ(QSize(part.width, part.height), drawn.size() + QSize(40, 40));
    ImageCanvas canvas(part.width, part.height);
    part.draw(canvas);
    EXPECT_EQ(test_support::blank_border(canvas.image(), kGrey), (std::vector<int>{20, 20, 20, 20}));
  }

  // What a drawing draws left of and above its origin is in the picture
  // whole (a label above a part near the top edge), and so is what lies far
  // right of it.
  const CanvasDrawing whole = drawn_part(
      [kGrey](Canvas& canvas) {
        canvas.clear(kGrey);
        canvas.set_pen_width(1);
        canvas.line(-30, 8, 9, 8);
        canvas.point(4, -12, 0);
        canvas.point(3571, 8, 0);
      },
      kGrey, 20);
  ASSERT_EQ(QSize(whole.width, whole.height), QSize(3602 + 40, 21 + 40));
  ImageCanvas canvas(whole.width, whole.height);
  whole.draw(canvas);
  EXPECT_EQ(test_support::blank_border(canvas.image(), kGrey), (std::vector<int>{20, 20, 20, 20}));
  EXPECT_EQ(drawn_bounds([](Canvas& c) { c.point(-700, -900, 0); }, 0xFFFFFF), QRect(-700, -900, 1, 1));
  EXPECT_EQ(drawn_bounds(
                [](Canvas& c) {
                  c.point(5, 5, 0);
                  c.point(3571, 8, 0);
                },
                0xFFFFFF),
            QRect(5, 5, 3567, 4));
  // A picture's box larger than one probe is looked at in bands: a call
  // that paints nothing (a line in the background's colour) is no part of
  // it. The window, which asks at every input, paints one probe at most and
  // takes a larger box as the canvas reports it.
  const auto far_apart = [](Canvas& c) {
    c.set_pen_colour(0xFFFFFF);
    c.line(-200, -300, -100, -300);
    c.point(0, 0, 0);
    c.point(4500, 5800, 0);
  };
  const CanvasDrawing banded = drawn_part(far_apart, 0xFFFFFF, 20);
  EXPECT_EQ(QSize(banded.width, banded.height), QSize(4501 + 40, 5801 + 40));
  EXPECT_TRUE(drawn_bounds(far_apart, 0xFFFFFF).contains(QRect(QPoint(-200, -300), QPoint(4500, 5800))));

  // Nothing drawn leaves the margins alone; no drawing stays none.
  const CanvasDrawing blank = drawn_part([](Canvas& canvas) { canvas.clear(0xFFFFFF); }, 0xFFFFFF, 20);
  EXPECT_EQ(QSize(blank.width, blank.height), QSize(40, 40));
  EXPECT_TRUE(drawn_part({}, 0xFFFFFF, 20).empty());
}

}  // namespace
}  // namespace amp
