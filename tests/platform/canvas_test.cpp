/*
 * Tests two canvases that take the same drawing calls: ImageCanvas is judged by the pixels it ends
 * with, RecordingCanvas by the list of calls it kept. Every test builds its own canvases, so no
 * pen, font or pixel carries over. Colour numbers hold blue in the high byte and red in the low
 * one, the reverse of Qt's, so checks on pixel() compare colour numbers and checks on
 * image().pixel() compare qRgb values. Where pixels depend on the font, a second canvas drawn line
 * by line supplies the expected image.
 */
#include <gtest/gtest.h>

#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"

namespace amp {
namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 255;
constexpr int kBlue = 0xFF0000;

Picture solid_picture(int width, int height, int colour) {
  Picture picture(width, height, QImage::Format_RGB32);
  picture.fill(qt_colour(colour));
  return picture;
}

TEST(CanvasTest, ColoursAreBlueGreenRedNumbers) {
  ImageCanvas canvas(4, 4);
  canvas.point(1, 1, kRed);
  canvas.point(2, 2, rgb_colour(10, 20, 30));
  EXPECT_EQ(canvas.image().pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(2, 2), 30 * 65536 + 20 * 256 + 10);
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);
  // Columns run from 0 to 3, so 4 is the first outside; -1 cannot be taken for a colour, since
  // those run from 0 to 0xFFFFFF.
  EXPECT_EQ(canvas.pixel(4, 0), -1);
}

TEST(CanvasTest, RecorderWritesEachLineOfATextOneLineHeightPlusTwoLower) {
  RecordingCanvas canvas;
  canvas.set_font_size(9);  // lines 12 px high on the recorder
  // A \r\n pair is one break, a lone \r or \n is one too, and the closing \n opens a fifth, empty
  // line that is still recorded. Tops step by 12 + 2 = 14, from 20 to 76.
  canvas.text(10, 20, "甲\r\nb\rc\nd\n");
  const std::vector<CanvasCall> expected{{"text", {10, 20}, "甲"},
                                         {"text", {10, 34}, "b"},
                                         {"text", {10, 48}, "c"},
                                         {"text", {10, 62}, "d"},
                                         {"text", {10, 76}, ""}};
  EXPECT_EQ(canvas.calls_of("text"), expected);
  EXPECT_EQ(canvas.text_height("a\r\nb"), 12 + 2 + 12);
  EXPECT_EQ(canvas.text_width("ab\n电"), 12);
}

TEST(CanvasTest, ImageCanvasTextLinesFollowTheSameRule) {
  ImageCanvas joined(120, 80);
  ImageCanvas separate(120, 80);
  joined.text(5, 5, "Ab\r\n电c\rx");
  // Measured, not written down, because the height depends on the fonts installed. With height h,
  // three lines and two gaps are 3h + 4 = 3 * (h + 2) - 2.
  const int step = separate.text_height("A") + 2;
  EXPECT_EQ(joined.text_height("Ab\r\n电c\rx"), 3 * step - 2);
  separate.text(5, 5, "Ab");
  separate.text(5, 5 + step, "电c");
  separate.text(5, 5 + 2 * step, "x");
  EXPECT_EQ(joined.image(), separate.image());
  EXPECT_NE(joined.image(), ImageCanvas(120, 80).image()) << "something was written";
}

TEST(CanvasTest, TextBackgroundIsTransparentUnlessAColourIsSet) {
  ImageCanvas canvas(60, 30, kBlue);
  // Spaces leave no ink, so a change at (2, 2) can come from the background alone.
  canvas.text(0, 0, "  ");
  EXPECT_EQ(canvas.pixel(2, 2), kBlue);
  canvas.set_text_background(kWhite);
  canvas.text(0, 0, "  ");
  EXPECT_EQ(canvas.pixel(2, 2), kWhite);
}

TEST(CanvasTest, FontSizeAndBoldAreSetAlone) {
  RecordingCanvas canvas;
  canvas.set_font({"黑体", 12, false, true, false, false});
  canvas.set_font_size(15);
  canvas.set_font_bold(true);
  EXPECT_EQ(canvas.font(), (CanvasFont{"黑体", 15, true, true, false, false}));
  EXPECT_EQ(canvas.calls().back(), (CanvasCall{"set_font_bold", {1}, ""}));
}

// The arc runs anticlockwise on screen from the start point's direction to the end point's.
TEST(CanvasTest, ArcRunsAnticlockwiseFromStartToEnd) {
  struct Case {
    int start_x, start_y, end_x, end_y;
    bool upper_right, lower_right, upper_left;
  };
  const Case cases[] = {
      {100, 50, 50, 0, true, false, false},  // east to north: a quarter, upper right
      {50, 0, 100, 50, false, true, true},   // north to east: three quarters
      {0, 50, 100, 50, false, true, false},  // west to east: the lower half
  };
  for (const Case& c : cases) {
    ImageCanvas canvas(101, 101);
    canvas.set_pen_colour(0);
    canvas.arc(0, 0, 101, 101, c.start_x, c.start_y, c.end_x, c.end_y);
    // A circle of radius 50 about (50, 50) crosses the diagonals 50 * 0.707 = 35 px out on each
    // axis, hence the probes at 15 and 85. Looking 3 px each way allows for rounding and pen
    // width.
    auto drawn_near = [&](int x, int y) {
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (canvas.pixel(x + dx, y + dy) == 0) return true;
      return false;
    };
    EXPECT_EQ(drawn_near(85, 15), c.upper_right) << c.start_x << "," << c.start_y;
    EXPECT_EQ(drawn_near(85, 85), c.lower_right) << c.start_x << "," << c.start_y;
    EXPECT_EQ(drawn_near(15, 15), c.upper_left) << c.start_x << "," << c.start_y;
  }
  RecordingCanvas recorder;
  recorder.arc(1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(recorder.calls().back(), (CanvasCall{"arc", {1, 2, 3, 4, 5, 6, 7, 8}, ""}));
}

TEST(CanvasTest, PictureSkipsItsTransparentColourAndScales) {
  Picture picture = solid_picture(2, 1, kWhite);
  picture.setPixel(1, 0, qRgb(255, 0, 0));
  ImageCanvas canvas(10, 10, kBlue);
  // Each source pixel becomes a 2 x 2 block: columns 0 and 1 are white and skipped, columns 2 and
  // 3 are red.
  canvas.picture(0, 0, picture, 4, 2, kWhite);
  EXPECT_EQ(canvas.pixel(0, 0), kBlue) << "white is see-through";
  EXPECT_EQ(canvas.pixel(1, 1), kBlue);
  EXPECT_EQ(canvas.pixel(2, 0), kRed) << "scaled to 4 x 2";
  EXPECT_EQ(canvas.pixel(3, 1), kRed);
  EXPECT_EQ(canvas.pixel(4, 0), kBlue);
  canvas.picture(5, 5, picture);
  EXPECT_EQ(canvas.pixel(5, 5), kWhite) << "without a transparent colour every pixel is drawn";

  RecordingCanvas recorder;
  recorder.picture(3, 4, picture, 0, 0, kWhite, kRasterXor);
  EXPECT_EQ(recorder.calls().back(), (CanvasCall{"picture", {3, 4, 2, 1, kWhite, kRasterXor, 2, 1}, ""}));
}

TEST(CanvasTest, RasterOperationsCombineColourBits) {
  struct Case {
    int op;
    int expected;
  };
  // The operations work bit by bit: for red, F0 xor 3C is CC, or gives FC, and gives 30, and the
  // inverted copy is C3 whatever lies below. F0 against 3C holds all four pairings of bits, so no
  // two operations agree.
  const int below = rgb_colour(0xF0, 0x0F, 0x55);
  const int source = rgb_colour(0x3C, 0x3C, 0xFF);
  const Case cases[] = {
      {kRasterCopy, source},
      {kRasterInvertedCopy, rgb_colour(0xC3, 0xC3, 0x00)},
      {kRasterXor, rgb_colour(0xCC, 0x33, 0xAA)},
      {kRasterOr, rgb_colour(0xFC, 0x3F, 0xFF)},
      {kRasterAnd, rgb_colour(0x30, 0x0C, 0x55)},
  };
  for (const Case& c : cases) {
    ImageCanvas canvas(3, 3, below);
    canvas.picture(1, 1, solid_picture(1, 1, source), 0, 0, kNoTransparentColour, c.op);
    EXPECT_EQ(canvas.pixel(1, 1), c.expected) << "raster operation " << c.op;
    EXPECT_EQ(canvas.pixel(0, 0), below);
  }
  // Exclusive or twice restores the canvas; its transparent pixels leave it alone.
  ImageCanvas canvas(3, 3, below);
  Picture picture = solid_picture(2, 1, source);
  // Drawn with exclusive or, white would invert every bit below it, so an unchanged pixel shows it
  // was skipped.
  picture.setPixel(1, 0, qRgb(255, 255, 255));
  canvas.picture(0, 0, picture, 0, 0, kWhite, kRasterXor);
  EXPECT_EQ(canvas.pixel(1, 0), below);
  canvas.picture(0, 0, picture, 0, 0, kWhite, kRasterXor);
  EXPECT_EQ(canvas.image(), ImageCanvas(3, 3, below).image());
}

TEST(CanvasTest, PictureTableLookupOutsideTheTableGivesNothingToDraw) {
  OneBased<Picture> table(3, solid_picture(2, 2, kRed));
  EXPECT_FALSE(picture_at(table, 3).isNull());
  EXPECT_TRUE(picture_at(table, 0).isNull());
  EXPECT_TRUE(picture_at(table, 4).isNull());
  EXPECT_TRUE(picture_at(table, -7).isNull());
  ImageCanvas canvas(3, 3);
  canvas.picture(0, 0, picture_at(table, 99));
  // Four bytes for each of 2^40 pixels would be 4 TiB, so this size must be turned down before a
  // scaled copy is made.
  canvas.picture(0, 0, solid_picture(2, 2, kRed), 1 << 20, 1 << 20);
  EXPECT_EQ(canvas.image(), ImageCanvas(3, 3).image()) << "no picture, or an absurd size, draws nothing";
}

TEST(CanvasTest, BmpBytesHoldTheCanvas) {
  ImageCanvas canvas(7, 5, kBlue);
  // Red in the last corner over blue shows rows stored upside down or colour bytes swapped.
  canvas.point(6, 4, kRed);
  const std::string bytes = canvas.bmp_bytes();
  ASSERT_EQ(bytes.substr(0, 2), "BM");
  const QImage back = QImage::fromData(QByteArray::fromStdString(bytes), "BMP");
  ASSERT_EQ(back.size(), QSize(7, 5));
  EXPECT_EQ(back.pixel(6, 4), qRgb(255, 0, 0));
  EXPECT_EQ(back.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(CanvasTest, ShapesUseThePenAndBrush) {
  ImageCanvas canvas(40, 40);
  canvas.set_pen_colour(kBlue);
  canvas.set_pen_width(1);
  canvas.set_brush(kRed);
  canvas.round_rectangle(0, 0, 40, 40, 10, 10);
  EXPECT_EQ(canvas.pixel(20, 0), kBlue);
  EXPECT_EQ(canvas.pixel(20, 20), kRed);
  EXPECT_EQ(canvas.pixel(0, 0), kWhite) << "the corner is rounded off";
  canvas.set_brush(0, false);
  const int triangle[] = {0, 0, 30, 0, 0, 30};
  canvas.polygon(triangle, 3);
  EXPECT_EQ(canvas.pixel(5, 5), kRed) << "a hollow shape keeps what lies inside";
  EXPECT_EQ(canvas.pixel(15, 0), kBlue);
}

}  // namespace
}  // namespace amp
