// The drawing primitives of the experiment area on a recording canvas:
// labels, arrows, wires, the thermometer zoom and annotation boxes.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <limits>

#include "model/component_factory.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"
#include "view/annotation_editing.h"
#include "view/area_items.h"
#include "view/arrows.h"
#include "view/component_drawing.h"
#include "view/labels.h"
#include "view/wire_drawing.h"

namespace amp {
namespace {

using Calls = std::vector<CanvasCall>;

// One label with the flag that picks its board style and the complete list of canvas calls it must
// cause. The calls are compared as a whole, so an extra, missing or reordered font change fails
// just as a misplaced text does.
struct LabelCase {
  const char* label;
  int ascii;
  Calls expected;
};

// The label splits at its first digit and all that follows is the tail, so "A1B2" gives "A" and
// "1B2". The tail's x comes from the head's byte count, a Chinese character counting as two: at
// 7.7 px a byte, "多用表" is 6 bytes, 46.2 rounds to 46, and 2 px more give 148. The tail drops 5 px
// in the ASCII style and 3 px in the other. A label without a digit stops after its head, with no
// change to the tail's font.
TEST(DrawLabelWithSubscript, WritesHeadAndLoweredTail) {
  const LabelCase cases[] = {
      {"R1",
       1,
       {{"set_font_size", {14}, ""},
        {"set_font_bold", {1}, ""},
        {"text", {100, 50}, "R"},
        {"set_font_bold", {0}, ""},
        {"set_font_size", {10}, ""},
        {"text", {112, 55}, "1"}}},
      {"HA12",
       1,
       {{"set_font_size", {14}, ""},
        {"set_font_bold", {1}, ""},
        {"text", {100, 50}, "HA"},
        {"set_font_bold", {0}, ""},
        {"set_font_size", {10}, ""},
        {"text", {122, 55}, "12"}}},
      {"多用表1",
       0,
       {{"set_font_size", {11}, ""},
        {"set_font_bold", {0}, ""},
        {"text", {100, 50}, "多用表"},
        {"set_font_bold", {0}, ""},
        {"set_font_size", {10}, ""},
        {"text", {148, 53}, "1"}}},
      // A head of 5 bytes: 38.5 rounds away from zero to 39.
      {"电源A1",
       0,
       {{"set_font_size", {11}, ""},
        {"set_font_bold", {0}, ""},
        {"text", {100, 50}, "电源A"},
        {"set_font_bold", {0}, ""},
        {"set_font_size", {10}, ""},
        {"text", {141, 53}, "1"}}},
      {"电源", 0, {{"set_font_size", {11}, ""}, {"set_font_bold", {0}, ""}, {"text", {100, 50}, "电源"}}},
      {"A1B2",
       1,
       {{"set_font_size", {14}, ""},
        {"set_font_bold", {1}, ""},
        {"text", {100, 50}, "A"},
        {"set_font_bold", {0}, ""},
        {"set_font_size", {10}, ""},
        {"text", {112, 55}, "1B2"}}},
  };
  for (const LabelCase& c : cases) {
    // A new canvas for each label, since the recorded calls pile up and the comparison takes the
    // whole list.
    RecordingCanvas canvas;
    draw_label_with_subscript(canvas, c.label, board_label_style(c.ascii), 100, 50);
    EXPECT_EQ(canvas.calls(), c.expected) << c.label;
  }
}

// Corners come back as a flat x, y, x, y list in drawing order. The index counts polygons from 0,
// and at() throws when fewer were drawn, so a missing shape fails the test instead of reading past
// the end.
std::vector<int> polygon_points(const RecordingCanvas& canvas, std::size_t n) {
  return canvas.calls_of("polygon").at(n).args;
}

// The box of the pixels where `image` differs from `without` (empty, its
// bottom and right -1, when nowhere).
QRect difference_box(const QImage& image, const QImage& without) {
  // A default QRect is null, and uniting it with the first differing pixel yields just that pixel.
  // Both images must have the same size, because the loops take their bounds from `image` alone.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
  // QRect edges are inclusive: bottom() and right() are the last row and column that hold a
  // difference, which the callers' comparisons count on.
  return box;
}

// The label written at (10, 10) in `face` on a blank canvas.
QImage written_label(const char* face, const LabelStyle& style, const std::string& label) {
  ImageCanvas canvas(160, 80);
  CanvasFont font;
  font.face = face;
  // The face has to be set before drawing: the label code changes size and weight but not the
  // face, so the one chosen here holds for head and tail alike.
  canvas.set_font(font);
  draw_label_with_subscript(canvas, label, style, 10, 10);
  return canvas.image();
}

// Written in the fonts the program names, the tail's digits stand no higher
// than the head's letters in every style: "L1" reads as L sub 1, never as a
// power of L.
TEST(DrawLabelWithSubscript, TheTailsDigitsNeverStandAboveTheHeadsLetters) {
  // Each row pairs a style with the face it is written in, because the result depends on the glyph
  // shapes of that face as well as on the style's offsets.
  const struct {
    const char* where;
    const char* face;
    const LabelStyle& style;
  } styles[] = {{"experiment area and board, ASCII", "宋体", board_label_style(1)},
                {"experiment area and board, other", "宋体", board_label_style(0)},
                {"diagram, ASCII", "Arial", diagram_label_style(1)},
                {"diagram, other", "Arial", diagram_label_style(0)}};
  for (const auto& row : styles) {
    const auto written = [&](const std::string& label) { return written_label(row.face, row.style, label); };
    // Three pictures isolate the ink: head against blank leaves the letter's pixels, and label
    // against head leaves the tail's. This works because the head lands on the same spot in both
    // pictures.
    const QImage blank = written("");
    const QImage head = written("L");
    const QImage label = written("L1");
    const int head_bottom = difference_box(head, blank).bottom();
    const int tail_bottom = difference_box(label, head).bottom();
    // An empty difference box has its bottom at -1, and then the next comparison would pass
    // whatever the tail did. The guard makes a head without ink a failure.
    ASSERT_GE(head_bottom, 0) << row.where;
    // Rows count downwards, so a larger bottom is lower on the canvas. The digit's last row may be
    // level with the letter's last row or below it.
    EXPECT_GE(tail_bottom, head_bottom) << row.where;
  }
}

// Written in the fonts the program names, a column of background parts the
// tail from the head's letters in every style: "R2" never reads as one glyph.
TEST(DrawLabelWithSubscript, TheTailNeverTouchesTheHeadsLetters) {
  const struct {
    const char* face;
    const LabelStyle& style;
    const char* label;
  } rows[] = {{"宋体", board_label_style(1), "R2"},      {"宋体", board_label_style(1), "HA12"},
              {"宋体", board_label_style(1), "W1"},      {"宋体", board_label_style(0), "多用表1"},
              {"Arial", diagram_label_style(1), "R2"},   {"Arial", diagram_label_style(1), "W1"},
              {"Arial", diagram_label_style(0), "电源1"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const auto written = [&](const std::string& label) { return written_label(row.face, row.style, label); };
    std::string head, tail;
    int position = 0;
    // The head is taken from the same kind of split that drawing makes, so the head-only picture
    // matches the first part of the full label. A result of 1 means a digit was found; without a
    // tail the left edge below would measure nothing.
    ASSERT_EQ(split_label_at_digit(row.label, head, tail, position), 1);
    const QImage head_only = written(head);
    const int head_right = difference_box(head_only, written("")).right();
    const int tail_left = difference_box(written(row.label), head_only).left();
    ASSERT_GE(head_right, 0);
    // The 2 leaves one free column between inclusive edges: with head ink ending at column 40, the
    // tail may start at 42, and column 41 stays background.
    EXPECT_GE(tail_left, head_right + 2);
  }
}

// The focus ring goes round a part's label as well as its picture: drawn
// across the letters it would change them ("R1" would read "P1").
TEST(DrawFocusRing, NeverCrossesThePartsLabel) {
  AppState state;
  DefaultRandom random;
  state.labels_visible = 1;
  state.area_focused = true;
  for (const TypeKeyRow& row : kTypeKeys) {
    SCOPED_TRACE(std::string(row.key));
    // Emptying the list puts the new part at index 1 on each pass, which the lookup and the focus
    // below both rely on.
    state.experiment_components = {};
    state.experiment_components.push_back(
        create_component_record(state, random, row.key, Board::Experiment, 1, 700, 600));
    const ComponentRecord& part = state.experiment_components.at(1);
    state.area_focus = focus_of(state, {AreaItemKind::Part, 1});
    // Ring and label go on separate canvases of equal size. On a shared one their pixels would
    // blend, and it could no longer be told whether a label pixel was also hit by the ring.
    ImageCanvas ring(1600, 1400), label(1600, 1400);
    draw_focus_ring(state, ring);
    const std::optional<LabelBox> box = part_label_box(state, label, part);
    // A part for which no label box comes back has no letters to cross, so the loop moves on to
    // the next type.
    if (!box) continue;
    draw_label_with_subscript(label, shown_part_label(part), board_label_style(part.label_ascii), box->left,
                              box->top);
    const QImage blank = ImageCanvas(1600, 1400).image(), written = label.image(), ringed = ring.image();
    int inked = 0, crossed = 0;
    for (int y = 0; y < blank.height(); ++y)
      for (int x = 0; x < blank.width(); ++x) {
        // A pixel counts as label ink when it differs from the blank canvas, which includes faint
        // edge pixels, and it counts as crossed when the ring changed that same position too.
        if (written.pixel(x, y) == blank.pixel(x, y)) continue;
        ++inked;
        if (ringed.pixel(x, y) != blank.pixel(x, y)) ++crossed;
      }
    // Without any ink the count of crossings would be 0 by default, so this keeps the next check
    // meaningful.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(crossed, 0);
  }
}

// The last four numbers are the start point and the extent, so the tip is at (48, 16). The head's
// sides are 15 px long at 20 degrees: 15 cos 20 rounds to 14 and 15 sin 20 to 5, giving corners at
// x = 34 and y = 21 and 11. The shaft stops at x = 34, the head's base, and the pen is left 1 px
// wide although 3 was asked for.
TEST(DrawArrow, FilledHeadOnALineShaft) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 0, 255, 15, 3, 0, 16, 48, 0);
  const Calls lines = canvas.calls_of("line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{0, 16, 34, 16}));
  EXPECT_EQ(polygon_points(canvas, 0), (std::vector<int>{48, 16, 34, 21, 34, 11}));
  EXPECT_EQ(canvas.pen_colour(), 255);
  EXPECT_EQ(canvas.brush_colour(), 255);
  EXPECT_EQ(canvas.pen_width(), 1);
}

// The head is 14 px deep but the arrow is 5 px long: its base would lie at x = 15 - 14 = 1, behind
// the start at 10. The shaft is dropped while the head is still drawn.
TEST(DrawArrow, AHeadLongerThanTheArrowHasNoShaft) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 0, 0, 15, 3, 10, 10, 5, 0);
  EXPECT_TRUE(canvas.calls_of("line").empty());
  EXPECT_EQ(canvas.calls_of("polygon").size(), 1u);
}

// With no extent there is no direction to turn the head by, yet the call must still yield one
// polygon with finite corners.
TEST(DrawArrow, ZeroLengthGivesAFlatHead) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 0, 0, 15, 3, 50, 50, 0, 0);
  EXPECT_TRUE(canvas.calls_of("line").empty());
  // round(15 sin 20 degrees) = 5: the head is the segment (55, 45)-(45, 55) through the tip.
  EXPECT_EQ(polygon_points(canvas, 0), (std::vector<int>{50, 50, 55, 45, 45, 55}));
}

// Corner order follows the direction: the first corner is the tip side reached by turning the
// direction (dx, dy) to (-dy, dx). Pointing down, that is x = 20 - 5 = 15; pointing up, it is 25.
// The base lies 14 px behind the tip, at y = 46 and y = 14.
TEST(DrawArrow, VerticalArrowsHitTheExactArcValues) {
  RecordingCanvas down;
  draw_arrow(down, 0, 0, 15, 3, 20, 0, 0, 60);
  EXPECT_EQ(polygon_points(down, 0), (std::vector<int>{20, 60, 15, 46, 25, 46}));
  EXPECT_EQ(down.calls_of("line").at(0).args, (std::vector<int>{20, 0, 20, 46}));
  RecordingCanvas up;
  draw_arrow(up, 0, 0, 15, 3, 20, 60, 0, -60);
  EXPECT_EQ(polygon_points(up, 0), (std::vector<int>{20, 0, 25, 14, 15, 14}));
}

// A width of 3 still gives a line, while 4 switches the filled arrow to a shaft polygon. That
// polygon comes first and the head second, so the indices below depend on the drawing order.
TEST(DrawArrow, WideShaftIsAPolygonDrawnWithAThinPen) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 0, 0, 15, 4, 0, 16, 48, 0);
  EXPECT_TRUE(canvas.calls_of("line").empty());
  // Base 10 px long, so the 4 px shaft is offset 2 px each way along y.
  EXPECT_EQ(polygon_points(canvas, 0), (std::vector<int>{0, 14, 0, 18, 34, 18, 34, 14}));
  EXPECT_EQ(polygon_points(canvas, 1), (std::vector<int>{48, 16, 34, 21, 34, 11}));
}

// Here the shaft runs all the way to the tip, as no filled head covers its end. The two strokes
// open at 30 degrees: 15 cos 30 rounds to 13 and 15 sin 30 = 7.5 to 8, hence x = 48 - 13 = 35 and
// y = 16 + 8 and 16 - 8.
TEST(DrawArrow, OpenHeadIsThreeStrokes) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 1, 7, 15, 2, 0, 16, 48, 0);
  const Calls lines = canvas.calls_of("line");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{0, 16, 48, 16}));
  EXPECT_EQ(lines[1].args, (std::vector<int>{48, 16, 35, 24}));
  EXPECT_EQ(lines[2].args, (std::vector<int>{48, 16, 35, 8}));
  EXPECT_TRUE(canvas.calls_of("polygon").empty());
  EXPECT_EQ(canvas.pen_width(), 2);
}

TEST(DrawArrow, UnknownTypeDrawsNothing) {
  RecordingCanvas canvas;
  draw_arrow(canvas, 2, 0, 15, 3, 0, 16, 48, 0);
  EXPECT_TRUE(canvas.calls_of("line").empty());
  EXPECT_TRUE(canvas.calls_of("polygon").empty());
}

// n points give n - 1 segments, so a single point draws no line. The same canvas serves both
// calls, and the count of 2 holds because the first call added nothing.
TEST(DrawWirePolyline, JoinsConsecutivePoints) {
  RecordingCanvas canvas;
  draw_wire_polyline(canvas, OneBased<Point>{{1, 2}}, 4, 9);
  EXPECT_TRUE(canvas.calls_of("line").empty());
  draw_wire_polyline(canvas, OneBased<Point>{{1, 2}, {3, 4}, {5, 6}}, 4, 9);
  EXPECT_EQ(canvas.calls_of("line").size(), 2u);
  EXPECT_EQ(canvas.calls_of("line")[1].args, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(canvas.pen_width(), 4);
  EXPECT_EQ(canvas.pen_colour(), 9);
}

// Each section spans ten degrees from 20 upwards, and the column is 26 plus ten per degree into
// the section, cut to a whole number: 29.95 gives 26 + 99.5, so 125.
TEST(ThermometerReading, SectionAndColumnByTemperature) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double temperature;
    int section;
    int column;
  };
  // Section 6 is the last one. 75 gives 26 + 50 = 76, and 82.4 is 12.4 degrees into it, 26 + 124 =
  // 150, which is also the limit for anything hotter. 1e300 must be bounded before it becomes an
  // int, and NaN needs care because every ordered comparison with it is false.
  const Case cases[] = {
      {20.0, 1, 26},
      {29.95, 1, 125},
      {30.0, 2, 26},
      {75.0, 6, 76},
      {82.4, 6, 150},
      {1e300, 6, 150},
      // Below 20 degrees the column is empty, never full.
      {19.0, 0, 0},
      {-40.0, 0, 0},
      {nan, 0, 0},
  };
  for (const Case& c : cases) {
    const ThermometerReading reading = thermometer_reading(c.temperature);
    EXPECT_EQ(reading.section, c.section) << c.temperature;
    EXPECT_EQ(reading.column, c.column) << c.temperature;
  }
}

TEST(DrawThermometer, PanelSectionAndColumnAndRestoredPen) {
  RecordingCanvas canvas;
  // Four distinct values are set beforehand so that the checks at the end can tell whether each
  // one was put back.
  canvas.set_pen_width(3);
  canvas.set_pen_colour(11);
  canvas.set_brush(12);
  canvas.set_text_colour(13);
  // Picture i is i pixels wide, so the recorded source width reveals which picture was drawn: 1
  // for the section, 7 for the column.
  PictureTable pictures(7);
  for (std::size_t i = 1; i <= 7; ++i)
    pictures.set(i, Picture(static_cast<int>(i), 1, QImage::Format_ARGB32));
  ThermometerBox box;
  box.x = 175;  // a flask at x = 100
  box.y = 167;  // its column top at 20 degrees
  box.pen_colour = 0x808080;
  box.brush_colour = 0xFFFFFF;
  draw_thermometer(canvas, pictures, box, 25.0);
  EXPECT_EQ(canvas.calls_of("polygon").at(0).args, (std::vector<int>{175, 167, 205, 167, 205, 137}));
  EXPECT_EQ(canvas.calls_of("round_rectangle").at(0).args, (std::vector<int>{205, 73, 305, 226, 40, 40}));
  const Calls pictures_drawn = canvas.calls_of("picture");
  ASSERT_EQ(pictures_drawn.size(), 2u);
  EXPECT_EQ(pictures_drawn[0].args, (std::vector<int>{222, 74, 65, 150, -1, 1, 1, 1}));
  // At 25 degrees the column is 26 + 50 = 76 px high. It starts at y = 148 and ends at 224, the
  // same bottom as the section picture at 74 + 150, so a warmer reading grows upwards from a fixed
  // foot.
  EXPECT_EQ(pictures_drawn[1].args, (std::vector<int>{247, 148, 15, 76, -1, 1, 7, 1}));
  EXPECT_EQ(canvas.pen_width(), 3);
  EXPECT_EQ(canvas.pen_colour(), 11);
  EXPECT_EQ(canvas.brush_colour(), 12);
  EXPECT_EQ(canvas.text_colour(), 13);

  // At 19 degrees the section is 0, which stands for no picture, so neither the scale nor the
  // column is drawn.
  RecordingCanvas cold;
  draw_thermometer(cold, pictures, box, 19.0);
  EXPECT_TRUE(cold.calls_of("picture").empty());
}

struct MeasureCase {
  const char* text;
  int lines;
  const char* widest;
};

// Lines are split at \r\n, and a break at the end opens one more, empty line; an empty text still
// counts as one. For "x\r\n\r\nyz" the box is 3 * 12 + 8 = 44 high and 2 * 6 + 18 = 30 wide.
TEST(MeasureAnnotationBox, FitsTheLongestLineByBytes) {
  // On the recording canvas a 9-point line is 12 px high; ASCII is 6 px wide, Chinese 12.
  const MeasureCase cases[] = {
      {"", 1, ""},
      {"ab\r\n", 2, "ab"},
      {"x\r\n\r\nyz", 3, "yz"},
      {"宋体\r\nabcd", 2, "宋体"},  // equal bytes: the first line wins though it is wider in pixels
      {"ab\r\n宋体", 2, "宋体"},
      {"\r\n", 2, ""},
  };
  FontRecord font;
  font.face = "宋体";
  font.size = 9;
  for (const MeasureCase& c : cases) {
    RecordingCanvas canvas;
    const AnnotationMeasure m = measure_annotation_box(c.text, canvas, font);
    EXPECT_EQ(m.pad_width, 18);
    EXPECT_EQ(m.line_height, 12);
    EXPECT_EQ(m.height, c.lines * 12 + 8) << c.text;
    // The expected width is measured on the same canvas after the call, so it depends on the
    // annotation's font still being selected there, which the size check below confirms.
    EXPECT_EQ(m.width, canvas.text_width(c.widest) + 18) << c.text;
    EXPECT_EQ(canvas.font().size, 9);
  }
}

// The spacing comes from the record's own line_height, not from the font: 40, 55 and 70 are steps
// of 15. The line breaks are removed from the pieces, and the record's font and colour stay
// selected on the canvas afterwards.
TEST(DrawAnnotationText, OneLineHeightApartInItsFontAndColour) {
  AnnotationRecord a;
  a.x = 30;
  a.y = 40;
  a.line_height = 15;
  a.colour = 255;
  a.font.face = "黑体";
  a.font.size = 12;
  a.font.bold = 1;
  a.text = "one\r\ntwo\r\nthree";
  RecordingCanvas canvas;
  draw_annotation_text(canvas, a);
  const Calls texts = canvas.calls_of("text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].args, (std::vector<int>{30, 40}));
  EXPECT_EQ(texts[1].args, (std::vector<int>{30, 55}));
  EXPECT_EQ(texts[2].args, (std::vector<int>{30, 70}));
  EXPECT_EQ(texts[2].text, "three");
  EXPECT_EQ(canvas.font().face, "黑体");
  EXPECT_TRUE(canvas.font().bold);
  EXPECT_EQ(canvas.text_colour(), 255);
}

}  // namespace
}  // namespace amp
