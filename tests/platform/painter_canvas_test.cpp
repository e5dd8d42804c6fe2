// PainterCanvas on an image paints the same pixels as ImageCanvas, call for
// call: the pen rules, shapes, pictures and texts.

#include "platform/painter_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/image_canvas.h"
#include "platform/vector_picture.h"

namespace amp {
namespace {

constexpr int kSide = 90;
// Canvas colours hold red in the low byte and blue in the third, the reverse of a QRgb, so
// qt_colour converts them before they go into a QImage.
constexpr int kRed = 255;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// Blue with one red pixel per column, at row x % 8 to stay inside the 8 rows: columns 0 to 7 run
// down a diagonal, 8 to 11 start again at row 0. The uneven pattern shows up a flipped or shifted
// copy.
Picture two_colour_picture() {
  Picture picture(12, 8, QImage::Format_RGB32);
  picture.fill(qt_colour(kBlue));
  for (int x = 0; x < 12; ++x) picture.setPixel(x, x % 8, qt_colour(kRed).rgb());
  return picture;
}

// draw runs once on each of the two canvases compared, so a scene must make the same calls every
// time.
struct Scene {
  const char* description;
  std::function<void(Canvas&)> draw;
};

// GoogleTest finds this by argument-dependent lookup and names a failing scene by its description.
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.description; }

const Scene kScenes[] = {
    {"thin pen stops short of the last point; zero length paints nothing",
     [](Canvas& c) {
       c.set_pen_width(0);
       c.line(5, 5, 60, 20);
       c.line(70, 70, 10, 40);
       c.line(30, 30, 30, 30);
       c.line(8, 80, 8, 60);
     }},
    {"pens of width 1 keep both ends; wide zero-length lines are round dots",
     [](Canvas& c) {
       c.line(3, 3, 40, 3);
       for (const int width : {2, 3, 5, 8, 11}) {
         c.set_pen_width(width);
         // The dots stand at x = 14, 21, 35, 56 and 77, too far apart to touch. Width 11 stays set
         // for the red line below.
         c.line(width * 7, 50, width * 7, 50);
       }
       c.set_pen_colour(kRed);
       c.line(10, 80, 80, 60);
       c.point(1, 1, kGreen);
       // Left of and below the 90 by 90 image: both canvases must cope with a point outside it.
       c.point(-3, 200, kGreen);
     }},
    {"dashed pens, hollow and filled shapes",
     [](Canvas& c) {
       c.set_pen_type(kPenDash);
       c.line(0, 10, 89, 10);
       c.set_pen_type(kPenDashDotDot);
       c.line(0, 14, 89, 40);
       c.set_pen_type(kPenSolid);
       c.set_brush(kGreen);
       c.ellipse(10, 20, 50, 45);
       c.set_brush(0, false);
       c.round_rectangle(40, 40, 85, 85, 10, 6);
       c.set_pen_width(3);
       c.arc(5, 50, 45, 88, 45, 60, 5, 60);
       // Flat x, y pairs: six numbers make the 3 points that polygon is told to draw.
       const int triangle[] = {60, 5, 88, 30, 55, 35};
       c.set_brush(kBlue);
       c.polygon(triangle, 3);
     }},
    {"an invisible frame pen fills without an outline",
     [](Canvas& c) {
       c.set_pen_type(kPenInsideFrame);
       c.set_pen_width(0);
       c.set_brush(kRed);
       c.ellipse(10, 10, 70, 60);
     }},
    {"pictures: copied, scaled, with a transparent colour, or-ed",
     [](Canvas& c) {
       // Or-ing into white would leave white whatever the picture holds; on this grey the raster
       // operations show.
       c.clear(rgb_colour(200, 210, 220));
       c.picture(2, 2, two_colour_picture());
       c.picture(20, 2, two_colour_picture(), 30, 20);
       c.picture(2, 40, two_colour_picture(), 0, 0, kBlue);
       c.picture(40, 40, two_colour_picture(), 24, 16, kBlue, kRasterOr);
       c.picture(60, 70, two_colour_picture(), 0, 0, kNoTransparentColour, kRasterXor);
     }},
    {"texts of several lines on a transparent and an opaque background",
     [](Canvas& c) {
       c.text(3, 3, "Ab电\r\nx");
       c.set_text_colour(kRed);
       c.set_text_background(kGreen);
       c.set_font({"宋体", 12, true, true, true, false});
       c.text(10, 40, "R1 电阻\n2");
     }},
};

class PainterCanvasPixels : public ::testing::TestWithParam<Scene> {};

TEST_P(PainterCanvasPixels, MatchImageCanvas) {
  ImageCanvas reference(kSide, kSide);
  GetParam().draw(reference);
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block destroys the canvas before the image is compared, so no painter is still at
    // work on it.
    PainterCanvas canvas(image, kSide, kSide);
    ASSERT_TRUE(canvas.active());
    GetParam().draw(canvas);
    // Measured after the scene has drawn, so the font it left set is the one compared.
    EXPECT_EQ(canvas.text_width("Ab电\nxyz"), reference.text_width("Ab电\nxyz"));
    EXPECT_EQ(canvas.text_height("Ab电\nxyz"), reference.text_height("Ab电\nxyz"));
  }
  // Two blank images would also be equal, so the reference must differ from an untouched canvas.
  EXPECT_NE(reference.image(), ImageCanvas(kSide, kSide).image()) << "the scene draws something";
  EXPECT_EQ(image, reference.image());
}

INSTANTIATE_TEST_SUITE_P(Scenes, PainterCanvasPixels, ::testing::ValuesIn(kScenes));

// The drawing code lays texts out by their measures, so a vector file must
// measure them as the screen does, or labels and boxes would move apart.
TEST(VectorFiles, MeasureTextsAsTheImageCanvasDoes) {
  const std::vector<CanvasFont> fonts{{}, {"Arial", 11}, {"宋体", 14, true, true, false, false}};
  const auto measures = [&fonts](Canvas& canvas) {
    std::vector<int> sizes;
    for (const CanvasFont& font : fonts) {
      canvas.set_font(font);
      for (const char* text : {"R1", "电流表 A", "0.6A\nx"}) {
        sizes.push_back(canvas.text_width(text));
        sizes.push_back(canvas.text_height(text));
      }
    }
    return sizes;
  };
  ImageCanvas screen(50, 50);
  const std::vector<int> expected = measures(screen);
  for (const auto writer : {svg_bytes, pdf_bytes}) {
    std::vector<int> measured;
    // The drawing callback fills measured while the writer runs. Had it not been called, the empty
    // list would differ from the 18 numbers expected (3 fonts, 3 texts, width and height).
    ASSERT_TRUE(writer({50, 50, [&](Canvas& canvas) { measured = measures(canvas); }}));
    EXPECT_EQ(measured, expected);
  }
}

}  // namespace
}  // namespace amp
