// What the image canvas keeps from one redraw to the next (the pixels of a
// chain of lines, pictures as drawn) must never change a pixel: each case is
// drawn on a fresh canvas the old way, line by line, and compared whole.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/frame_cache.h"
#include "platform/image_canvas.h"

namespace amp {
namespace {

constexpr int kSide = 120;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = rgb_colour(255, 0, 0);
constexpr int kBlue = rgb_colour(0, 0, 255);

// Something under the chain, so that a pixel left out or painted twice shows.
void draw_background(ImageCanvas& canvas) {
  canvas.clear(kWhite);
  canvas.set_pen_type(kPenSolid);
  canvas.set_pen_width(1);
  canvas.set_pen_colour(rgb_colour(0, 160, 0));
  for (int x = 0; x < kSide; x += 7) canvas.line(x, 0, kSide - x, kSide - 1);
}

struct Pen {
  int width;
  int type;
  int colour;
};

void set_pen(Canvas& canvas, const Pen& pen) {
  canvas.set_pen_width(pen.width);
  canvas.set_pen_type(pen.type);
  canvas.set_pen_colour(pen.colour);
}

// The chain drawn as it was before chains were kept: line by line.
QImage drawn_line_by_line(const std::vector<int>& xy, const Pen& pen) {
  ImageCanvas canvas(kSide, kSide);
  draw_background(canvas);
  set_pen(canvas, pen);
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) canvas.line(xy[i - 2], xy[i - 1], xy[i], xy[i + 1]);
  return canvas.image();
}

int differing_pixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return count;
}

struct Chain {
  std::string name;
  std::vector<int> xy;
};

// A pupil's wire: points about 5 px apart along a bend, as the wire tool samples it.
std::vector<int> sampled_bend() {
  std::vector<int> xy;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    xy.push_back(10 + static_cast<int>(100 * t));
    xy.push_back(20 + static_cast<int>(80 * 4 * t * (1 - t)));
  }
  return xy;
}

std::vector<Chain> chains() {
  std::vector<Chain> result{
      {"one line", {10, 10, 100, 60}},
      {"sampled bend", sampled_bend()},
      {"sharp turns", {20, 20, 90, 22, 25, 30, 95, 40, 20, 41, 60, 100, 61, 20}},
      {"repeated points", {30, 30, 30, 30, 60, 30, 60, 30, 60, 60, 60, 60}},
      {"one point twice", {50, 50, 50, 50}},
      {"across the edges", {-30, 50, 60, -20, 150, 60, 60, 140, -30, 50}},
      {"far outside", {-2000000000, 5, 2000000000, 90, 60, 60}},
      {"a dot at the edge of int", {2147483647, 5, 2147483647, 5, 2147483647, -2147483647 - 1}},
  };
  // Short random steps in every direction: every angle a join can take.
  std::mt19937 random(22);
  std::uniform_int_distribution<int> step(-6, 6);
  for (int n = 0; n < 40; ++n) {
    Chain chain{"random steps " + std::to_string(n), {60, 60}};
    for (int i = 0; i < 30; ++i) {
      chain.xy.push_back(std::clamp(chain.xy[chain.xy.size() - 2] + step(random), 5, kSide - 5));
      chain.xy.push_back(std::clamp(chain.xy[chain.xy.size() - 2] + step(random), 5, kSide - 5));
    }
    result.push_back(chain);
  }
  return result;
}

TEST(KeptDrawingTest, ChainPaintsWhatItsLinesPaintOneByOne) {
  for (const Chain& chain : chains()) {
    for (const int width : {0, 1, 2, 3, 4, 5, 6, 9}) {
      for (const int type : {kPenSolid, kPenDash, kPenInsideFrame}) {
        const int points = static_cast<int>(chain.xy.size() / 2);
        ImageCanvas canvas(kSide, kSide);
        // Redraws in turn: painted on the mask, kept, filled from what was kept.
        for (const int colour : {kRed, kBlue, rgb_colour(200, 100, 0)}) {
          const Pen pen{width, type, colour};
          draw_background(canvas);
          set_pen(canvas, pen);
          canvas.polyline(chain.xy.data(), points);
          ASSERT_EQ(differing_pixels(canvas.image(), drawn_line_by_line(chain.xy, pen)), 0)
              << chain.name << ", width " << width << ", pen type " << type << ", colour " << colour;
        }
      }
    }
  }
}

TEST(KeptDrawingTest, ChangedChainOrPenIsPaintedAfresh) {
  const Pen pen{4, kPenSolid, kRed};
  std::vector<int> xy = sampled_bend();
  ImageCanvas canvas(kSide, kSide);
  for (int redraw = 0; redraw < 2; ++redraw) {  // kept
    draw_background(canvas);
    set_pen(canvas, pen);
    canvas.polyline(xy.data(), static_cast<int>(xy.size() / 2));
  }

  xy[21] += 9;  // a bend point dragged
  draw_background(canvas);
  set_pen(canvas, pen);
  canvas.polyline(xy.data(), static_cast<int>(xy.size() / 2));
  EXPECT_EQ(differing_pixels(canvas.image(), drawn_line_by_line(xy, pen)), 0);

  const Pen wider{6, kPenSolid, kRed};
  draw_background(canvas);
  set_pen(canvas, wider);
  canvas.polyline(xy.data(), static_cast<int>(xy.size() / 2));
  EXPECT_EQ(differing_pixels(canvas.image(), drawn_line_by_line(xy, wider)), 0);
}

TEST(KeptDrawingTest, ChangedPictureIsDrawnAsItIsNow) {
  Picture picture(10, 10, QImage::Format_RGB32);
  picture.fill(qt_colour(kRed));
  ImageCanvas canvas(40, 40);
  canvas.picture(0, 0, picture, 20, 20);
  canvas.picture(0, 0, picture, 20, 20);  // kept
  canvas.clear(kWhite);
  picture.fill(qt_colour(kBlue));
  canvas.picture(0, 0, picture, 20, 20);
  EXPECT_EQ(canvas.pixel(19, 19), kBlue);
  // The same picture at another size and with a transparent colour.
  canvas.clear(kWhite);
  canvas.picture(0, 0, picture, 5, 5, kBlue);
  canvas.picture(10, 10, picture, 5, 5);
  EXPECT_EQ(canvas.pixel(2, 2), kWhite);
  EXPECT_EQ(canvas.pixel(14, 14), kBlue);
  EXPECT_EQ(canvas.pixel(15, 15), kWhite);
}

TEST(KeptDrawingTest, PartlyTransparentPictureBlendsAsBefore) {
  // Every alpha over a background of every shade: the kept picture is
  // premultiplied, the picture was drawn unpremultiplied.
  Picture picture(64, 40, QImage::Format_ARGB32);
  std::mt19937 random(7);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgba(random() % 256, random() % 256, random() % 256, (x * 4 + y) % 256));
  ImageCanvas canvas(kSide, kSide);
  draw_background(canvas);
  QImage expected = canvas.image();
  {
    QPainter painter(&expected);
    painter.drawImage(3, 5, picture.scaled(90, 50));
  }
  canvas.picture(3, 5, picture, 90, 50);
  EXPECT_EQ(differing_pixels(canvas.image(), expected), 0);
}

// A text as it was painted before lines were kept: one painter, each line in
// its box, over its background when that is opaque.
QImage painted_text(const QImage& under, const CanvasFont& font, int x, int y, const std::string& text,
                    int colour, int background) {
  QImage image = under;
  QPainter painter(&image);
  QFont qfont(QString::fromStdString(font.face));
  qfont.setPointSize(font.size);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strike_out);
  qfont.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(qfont);
  painter.setPen(qt_colour(colour));
  const QFontMetrics metrics(painter.font());
  int line_y = y;
  for (const std::string& line : canvas_text_lines(text)) {
    const QString shown = QString::fromStdString(line);
    const QRect box(x, line_y, metrics.horizontalAdvance(shown), metrics.height());
    if (background != kTransparentBackground) painter.fillRect(box, qt_colour(background));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    line_y += metrics.height() + kTextLineGap;
  }
  return image;
}

TEST(KeptDrawingTest, TextPaintsAsItWasPainted) {
  struct Case {
    CanvasFont font;
    int x;
    int y;
    std::string text;
    int background;
  };
  const CanvasFont plain;
  CanvasFont label = plain;
  label.size = 14;
  label.bold = true;
  CanvasFont decorated = plain;
  decorated.face = "DejaVu Serif";
  decorated.size = 12;
  decorated.italic = true;
  decorated.underline = true;
  decorated.strike_out = true;
  std::string long_line;
  for (int i = 0; i < 1000; ++i) long_line += "测";
  const std::vector<Case> cases{
      {plain, 4, 4, "电源", kTransparentBackground},
      {label, 10, 30, "R1 Ω", kTransparentBackground},
      {decorated, 2, 50, "jfy 测量\r\n小灯泡的电功率\nA", kTransparentBackground},
      {plain, 20, 90, "3V\r\n\r\nx", rgb_colour(255, 255, 0)},
      {label, -9, -6, "Pj", kTransparentBackground},
      {decorated, 100, 110, "边上的字", rgb_colour(0, 255, 255)},
      {plain, -11950, 60, long_line, kTransparentBackground},  // too long to keep: painted afresh
  };
  for (const Case& c : cases) {
    ImageCanvas canvas(kSide, kSide);
    for (const int colour : {kRed, kBlue, kRed}) {  // painted, kept, then from what was kept
      draw_background(canvas);
      const QImage expected = painted_text(canvas.image(), c.font, c.x, c.y, c.text, colour, c.background);
      canvas.set_font(c.font);
      canvas.set_text_colour(colour);
      canvas.set_text_background(c.background);
      canvas.text(c.x, c.y, c.text);
      EXPECT_EQ(differing_pixels(canvas.image(), expected), 0)
          << c.text.substr(0, 30) << " in " << c.font.face;
    }
  }
}

TEST(KeptDrawingTest, ClearingLeavesAShownCopyAlone) {
  ImageCanvas canvas(8, 8);
  canvas.clear(kRed);
  const QImage shown = canvas.image();  // what the window shows
  canvas.clear(kBlue);
  EXPECT_EQ(shown.pixel(3, 3), qt_colour(kRed).rgb());
  EXPECT_EQ(canvas.pixel(3, 3), kBlue);
}

TEST(KeptDrawingTest, ForgettingWhatIsKeptChangesNoPixel) {
  const std::vector<int> xy = sampled_bend();
  Picture picture(10, 10, QImage::Format_RGB32);
  picture.fill(qt_colour(kBlue));
  ImageCanvas canvas(kSide, kSide);
  const auto redraw = [&] {
    draw_background(canvas);
    set_pen(canvas, Pen{3, kPenSolid, kRed});
    canvas.polyline(xy.data(), static_cast<int>(xy.size() / 2));
    canvas.picture(60, 60, picture, 20, 20);
    canvas.set_text_colour(kBlue);
    canvas.text(5, 90, "电灯 R1");
    return canvas.image().copy();
  };
  redraw();
  const QImage kept = redraw();  // everything kept now
  canvas.forget_kept();
  EXPECT_EQ(differing_pixels(redraw(), kept), 0);  // painted afresh
  EXPECT_EQ(differing_pixels(redraw(), kept), 0);  // and kept again
}

// A cleared canvas holds no pixels until something is drawn: whatever is
// drawn first lands on its background, just as on a canvas whose pixels were
// already there (read right after the clear) or held the previous redraw.
TEST(BlankCanvasTest, FirstDrawingLandsOnTheBackground) {
  Picture picture(10, 10, QImage::Format_RGB32);
  picture.fill(qt_colour(kBlue));
  const std::vector<int> xy = sampled_bend();
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
  };
  const Case cases[] = {
      {"a point", [](Canvas& c) { c.point(5, 6, kBlue); }},
      {"a line", [](Canvas& c) { c.line(3, 4, 100, 90); }},
      {"a chain", [&](Canvas& c) { c.polyline(xy.data(), static_cast<int>(xy.size() / 2)); }},
      {"an ellipse", [](Canvas& c) { c.ellipse(10, 10, 80, 60); }},
      {"a copied picture", [&](Canvas& c) { c.picture(20, 30, picture, 20, 20); }},
      {"a combined picture",
       [&](Canvas& c) { c.picture(20, 30, picture, 10, 10, kNoTransparentColour, kRasterXor); }},
      {"a text", [](Canvas& c) { c.text(5, 90, "电灯 R1"); }},
      {"a text on its background",
       [](Canvas& c) {
         c.set_text_background(kBlue);
         c.text(5, 90, "R1");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto drawn = [&](const std::function<void(ImageCanvas&)>& before) {
      ImageCanvas canvas(kSide, kSide);
      before(canvas);
      canvas.clear(kRed);
      set_pen(canvas, Pen{1, kPenSolid, 0});
      EXPECT_TRUE(canvas.blank());
      c.draw(canvas);
      EXPECT_FALSE(canvas.blank());
      return canvas.image().copy();
    };
    const QImage fresh = drawn([](ImageCanvas&) {});
    const QImage read_first = drawn([](ImageCanvas& canvas) {
      canvas.clear(kRed);
      canvas.image();
    });
    const QImage over_a_redraw = drawn([](ImageCanvas& canvas) { draw_background(canvas); });
    EXPECT_EQ(differing_pixels(fresh, read_first), 0);
    EXPECT_EQ(differing_pixels(over_a_redraw, read_first), 0);
    QImage red(kSide, kSide, QImage::Format_RGB32);
    red.fill(qt_colour(kRed));
    EXPECT_GT(differing_pixels(fresh, red), 0) << "something was drawn";
    EXPECT_EQ(fresh.pixel(kSide - 1, 0), red.pixel(0, 0)) << "on red";
  }
}

// Read without drawing, a blank canvas is its background through and through,
// and it still is after its pixels are let go.
TEST(BlankCanvasTest, ReadsAsItsBackground) {
  ImageCanvas canvas(30, 20);
  canvas.line(0, 0, 29, 19);
  canvas.clear(kBlue);
  QImage blue(30, 20, QImage::Format_RGB32);
  blue.fill(qt_colour(kBlue));
  EXPECT_EQ(canvas.pixel(0, 0), kBlue);
  EXPECT_EQ(canvas.pixel(30, 0), -1);
  EXPECT_EQ(canvas.image(), blue);
  canvas.let_go_of_pixels();
  EXPECT_EQ(canvas.pixel(29, 19), kBlue);
  EXPECT_EQ(canvas.image(), blue);
  EXPECT_EQ(canvas.width(), 30);
  EXPECT_EQ(canvas.height(), 20);
  canvas.line(0, 0, 29, 0);
  canvas.let_go_of_pixels();  // not blank: keeps the line
  EXPECT_EQ(canvas.pixel(10, 0), 0);
}

TEST(FrameCacheTest, KeepsWhatIsDrawnAgainForAsLongAsItIsDrawn) {
  FrameCache<int, int, std::hash<int>> cache;
  int made = 0;
  const auto get = [&](int key) { return cache.get(key, [&] { return ++made, key * 10; }); };
  EXPECT_EQ(get(1), 10);
  EXPECT_EQ(cache.size(), 0u);  // drawn once: not kept yet
  cache.next_frame();
  EXPECT_EQ(get(1), 10);  // drawn in the next redraw too: kept
  EXPECT_EQ(get(1), 10);
  EXPECT_EQ(made, 2);
  cache.next_frame();
  cache.next_frame();  // a redraw that did not draw it
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(get(1), 10);
  EXPECT_EQ(made, 3);
}

TEST(FrameCacheTest, KeepsNothingDrawnOnlyOnceEvenWithoutRedraws) {
  // A canvas that is never cleared, shown a new copy of a picture each time.
  FrameCache<int, int, std::hash<int>> cache;
  for (int key = 0; key < 3 * static_cast<int>(cache.kMaxEntries); ++key) {
    EXPECT_EQ(cache.get(key, [&] { return key; }), key);
  }
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace amp
