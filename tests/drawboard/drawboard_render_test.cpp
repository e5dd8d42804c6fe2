#include "drawboard/drawboard_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "assets/drawboard_symbols.h"
#include "drawboard_fixture.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"
#include "platform/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "support/vector_recording.h"
#include "view/annotation_editing.h"

namespace amp {
namespace {

using test::board_symbol;
using test::board_wire;

constexpr int kWhite = rgb_colour(255, 255, 255);
constexpr int kGridDark = rgb_colour(192, 192, 192);
constexpr int kGridLight = rgb_colour(236, 236, 236);
constexpr int kRed = rgb_colour(255, 0, 0);

// Picture n is n px wide, so a recorded picture call tells which code was drawn.
OneBased<Picture> numbered_pictures() {
  OneBased<Picture> pictures(64);
  for (int n = 1; n <= 64; ++n) pictures.at(n) = Picture(n, 1, QImage::Format_RGB32);
  return pictures;
}

ComponentRecord labelled(ComponentRecord symbol, const std::string& label, int ascii) {
  symbol.label = label;
  symbol.label_ascii = ascii;
  return symbol;
}

// A source, a switch and a lamp in a row, joined into a loop by three wires,
// with one junction shown as a dot and one not. The design-size canvas puts
// grid point (0, 0) at pixel (40, 41).
struct BoardRender : ::testing::Test {
  BoardRender() {
    state.drawing_symbol_pictures = numbered_pictures();
    state.drawing_names_visible = 1;
    state.drawing_names_in_circle = 1;
    state.drawing_poles_visible = 1;
    state.drawing_components.push_back(labelled(board_symbol("电源1", 1, 2, 2), "电源", 0));
    state.drawing_components.push_back(labelled(board_symbol("开关1", 5, 6, 2), "S1", 1));
    state.drawing_components.push_back(labelled(board_symbol("电灯1", 21, 10, 2), "L1", 1));
    state.drawing_wires.push_back(board_wire(1, {{4, 3}, {6, 3}}));
    state.drawing_wires.push_back(board_wire(2, {{8, 3}, {10, 3}}));
    WireRecord loop = board_wire(3, {{12, 3}, {12, 6}, {2, 6}, {2, 3}});
    loop.colour = kRed;
    state.drawing_wires.push_back(loop);
    JunctionNodeRecord dot;
    dot.point = {7, 6};
    dot.dot = 1;
    state.drawing_junction_nodes.push_back(dot);
    JunctionNodeRecord hidden;
    hidden.point = {9, 6};
    state.drawing_junction_nodes.push_back(hidden);
  }

  std::vector<CanvasCall> paint() {
    canvas.forget();
    paint_drawboard(state, canvas);
    return canvas.calls();
  }
  // The codes of the pictures drawn, each with its place.
  std::vector<std::vector<int>> pictures() {
    std::vector<std::vector<int>> drawn;
    for (const CanvasCall& c : canvas.calls_of("picture")) drawn.push_back({c.args[6], c.args[0], c.args[1]});
    return drawn;
  }
  std::vector<std::vector<int>> texts(std::vector<std::string>* words = nullptr) {
    std::vector<std::vector<int>> drawn;
    for (const CanvasCall& c : canvas.calls_of("text")) {
      drawn.push_back(c.args);
      if (words) words->push_back(c.text);
    }
    return drawn;
  }
  bool has_line(std::vector<int> args) {
    const auto lines = canvas.calls_of("line");
    return std::any_of(lines.begin(), lines.end(), [&](const CanvasCall& c) { return c.args == args; });
  }

  AppState state;
  RecordingCanvas canvas{621, 502};
};

TEST(BoardGrid, CountsAreEvenAndTheGridIsCentredInsideTheMargin) {
  struct Case {
    int width, height, columns, rows, origin_x, origin_y;
  };
  const Case cases[] = {
      {621, 502, 18, 14, 40, 41},  // the window's design size
      {621, 532, 18, 16, 40, 26},  // 492 / 30 -> 16 rows
      {621, 517, 18, 14, 40, 48},  // 477 / 30 -> 15, odd, so 14
      {30, 30, 0, 0, 15, 15},      // smaller than the margins: no cells
  };
  for (const Case& c : cases) {
    GlobalState state;
    compute_drawboard_grid(state, c.width, c.height);
    EXPECT_EQ(
        (std::vector<int>{state.grid_columns, state.grid_rows, state.grid_origin_x, state.grid_origin_y}),
        (std::vector<int>{c.columns, c.rows, c.origin_x, c.origin_y}))
        << c.width << " x " << c.height;
  }
}

TEST(BoardGrid, ACellSizeOfZeroGivesNoCellsInsteadOfDividingByZero) {
  GlobalState state;
  state.grid_cell_width = 0;
  state.grid_cell_height = 0;
  compute_drawboard_grid(state, 621, 502);
  EXPECT_EQ(state.grid_columns, 0);
  EXPECT_EQ(state.grid_rows, 0);
  EXPECT_EQ(state.grid_origin_x, 20 + 581 / 2);
}

TEST_F(BoardRender, GridLinesAreDottedAndAlternateDarkAndLightFromTheOuterLines) {
  state.drawing_components = {};
  state.drawing_wires = {};
  paint();
  const std::vector<CanvasCall> lines = canvas.calls_of("line");
  ASSERT_EQ(lines.size(), 15u + 19u);
  EXPECT_EQ(lines.front().args, (std::vector<int>{40, 41, 580, 41}));
  EXPECT_EQ(lines[14].args, (std::vector<int>{40, 461, 580, 461}));
  EXPECT_EQ(lines[15].args, (std::vector<int>{40, 41, 40, 461}));
  EXPECT_EQ(lines.back().args, (std::vector<int>{580, 41, 580, 461}));
  std::vector<int> colours;
  for (const CanvasCall& c : canvas.calls_of("set_pen_colour")) colours.push_back(c.args[0]);
  // Black from the start, then one colour per line: rows 0..14, columns 0..18.
  ASSERT_GE(colours.size(), 35u);
  EXPECT_EQ(colours[1], kGridDark);
  EXPECT_EQ(colours[2], kGridLight);
  EXPECT_EQ(colours[15], kGridDark);  // last row line
  EXPECT_EQ(colours[16], kGridDark);  // first column line
  EXPECT_EQ(colours[34], kGridDark);  // last column line
  EXPECT_EQ(canvas.calls_of("set_pen_type").front().args, std::vector<int>{kPenDot});

  state.grid_visible = 0;
  paint();
  EXPECT_TRUE(canvas.calls_of("line").empty());
}

TEST_F(BoardRender, SymbolsLabelsStubsWiresAndDotsLieOnTheGrid) {
  std::vector<std::string> words;
  paint();
  // Pictures 1 px inside their squares at (100, 101), (220, 101), (340, 101).
  EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{{1, 101, 102}, {5, 221, 102}, {21, 341, 102}}));
  // The source has no label; the others beside their square, the digit as a subscript.
  EXPECT_EQ(texts(&words), (std::vector<std::vector<int>>{{261, 102}, {273, 107}, {381, 102}, {393, 107}}));
  EXPECT_EQ(words, (std::vector<std::string>{"S", "1", "L", "1"}));
  // Stubs of the switch at its left and right terminals.
  EXPECT_TRUE(has_line({219, 131, 221, 131}));
  EXPECT_TRUE(has_line({278, 131, 280, 131}));
  EXPECT_FALSE(has_line({250, 100, 250, 102}));  // no top terminal
  // Wires: a horizontal segment reaches 1 px left, a vertical one 1 px up.
  EXPECT_TRUE(has_line({159, 131, 220, 131}));
  EXPECT_TRUE(has_line({400, 130, 400, 221}));  // (12, 3) down to (12, 6)
  EXPECT_TRUE(has_line({400, 221, 99, 221}));   // (12, 6) left to (2, 6)
  EXPECT_TRUE(has_line({100, 221, 100, 130}));  // (2, 6) up to (2, 3)
  // Only the junction shown as a dot, filled black, 6 px across.
  ASSERT_EQ(canvas.calls_of("ellipse").size(), 1u);
  EXPECT_EQ(canvas.calls_of("ellipse")[0].args, (std::vector<int>{247, 218, 253, 224}));
  EXPECT_EQ(canvas.brush_colour(), 0);
  EXPECT_TRUE(canvas.brush_filled());
}

TEST_F(BoardRender, EachWireIsDrawnInItsOwnColour) {
  paint();
  const auto& calls = canvas.calls();
  const auto loop_segment = std::find_if(calls.begin(), calls.end(), [](const CanvasCall& c) {
    return c.op == "line" && c.args == std::vector<int>{400, 130, 400, 221};
  });
  ASSERT_NE(loop_segment, calls.end());
  const auto colour = std::find_if(std::make_reverse_iterator(loop_segment), calls.rend(),
                                   [](const CanvasCall& c) { return c.op == "set_pen_colour"; });
  ASSERT_NE(colour, calls.rend());
  EXPECT_EQ(colour->args[0], kRed);
}

TEST(BoardWireSegment, StraightSegmentsReachOnePixelBeyondTheirUpperOrLeftEnd) {
  struct Case {
    Point a, b;
    std::vector<int> line;
  };
  const Case cases[] = {
      {{3, 2}, {3, 5}, {130, 100, 130, 191}}, {{3, 5}, {3, 2}, {130, 191, 130, 100}},
      {{3, 2}, {6, 2}, {129, 101, 220, 101}}, {{6, 2}, {3, 2}, {220, 101, 129, 101}},
      {{3, 2}, {4, 3}, {130, 101, 160, 131}}, {{3, 2}, {3, 2}, {130, 101, 130, 101}},
  };
  GlobalState state;
  compute_drawboard_grid(state, 621, 502);
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    draw_drawboard_wires(state, canvas, c.a, c.b);
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].args, c.line) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
  }
}

TEST(BoardWireSegment, PointsFarOutsideTheGridDoNotOverflow) {
  GlobalState state;
  compute_drawboard_grid(state, 621, 502);
  RecordingCanvas canvas;
  draw_drawboard_wires(state, canvas, {INT_MIN, 0}, {INT_MAX, 0});
  const std::vector<int> args = canvas.calls()[0].args;
  EXPECT_LT(args[0], -1000000);
  EXPECT_GT(args[2], 1000000);
}

TEST_F(BoardRender, APanMovesTheDrawingButNotTheGrid) {
  state.drawing_pan_x = 5;
  state.drawing_pan_y = -3;
  paint();
  EXPECT_TRUE(has_line({40, 41, 580, 41}));
  EXPECT_EQ(pictures().front(), (std::vector<int>{1, 106, 99}));
  EXPECT_EQ(canvas.calls_of("ellipse")[0].args, (std::vector<int>{252, 215, 258, 221}));
  EXPECT_TRUE(has_line({164, 128, 225, 128}));
}

TEST_F(BoardRender, ADraggedSymbolLeavesItsSquareAndIsDrawnLastAtThePointer) {
  state.symbol_dragging = 1;
  state.selected_symbol = 2;
  state.drawing_drag_x = 500;
  state.drawing_drag_y = 400;
  paint();
  EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{{1, 101, 102}, {21, 341, 102}, {5, 501, 401}}));
  EXPECT_TRUE(has_line({499, 430, 501, 430}));  // its stubs follow it
}

TEST_F(BoardRender, ADraggedIndexOutsideTheArraysDrawsNothingExtra) {
  for (int* flag : {&state.symbol_dragging, &state.annotation_dragging, &state.arrow_dragging}) *flag = 1;
  state.selected_symbol = 9;
  state.dragged_annotation = 9;
  state.dragged_arrow = -1;
  paint();
  EXPECT_EQ(pictures().size(), 3u);
}

// An ammeter (code 39) at (2, 2), its square at (100, 101).
TEST_F(BoardRender, MeterNamesGoInsideTheCircleOrBesideIt) {
  struct Case {
    const char* label;
    int ascii, names_visible, in_circle;
    std::vector<std::vector<int>> pictures;
    std::vector<std::string> words;
    std::vector<std::vector<int>> places;
  };
  const Case cases[] = {
      {"A", 1, 1, 1, {{39, 101, 102}}, {}, {}},               // the picture's own letter
      {"B", 1, 1, 1, {{61, 101, 102}}, {"B"}, {{122, 118}}},  // another letter over a blank circle
      {"A1", 1, 1, 1, {{61, 101, 102}}, {"A", "1"}, {{122, 123}, {132, 127}}},  // inside, with a subscript
      {"电流表", 0, 1, 1, {{39, 101, 102}}, {"电流表"}, {{141, 102}}},          // not ASCII: beside
      {"A", 1, 1, 0, {{39, 101, 102}}, {"A"}, {{141, 102}}},                    // names outside circles
      {"B", 1, 0, 1, {{39, 101, 102}}, {}, {}},                                 // names hidden
      {"", 1, 1, 1, {{39, 101, 102}}, {}, {}},  // empty name: the picture alone
  };
  for (const Case& c : cases) {
    state.drawing_components = {};
    state.drawing_components.push_back(labelled(board_symbol("流表双1", 39, 2, 2), c.label, c.ascii));
    state.drawing_names_visible = c.names_visible;
    state.drawing_names_in_circle = c.in_circle;
    paint();
    std::vector<std::string> words;
    EXPECT_EQ(pictures(), c.pictures) << c.label;
    EXPECT_EQ(texts(&words), c.places) << c.label;
    EXPECT_EQ(words, c.words) << c.label;
  }
  // The single letter is written in its own large face.
  state.drawing_components = {};
  state.drawing_components.push_back(labelled(board_symbol("流表双1", 39, 2, 2), "B", 1));
  paint();
  EXPECT_EQ(canvas.calls_of("set_font").back().text, "华文中宋");
}

// A name written inside a meter's circle, its subscript too, stays clear of
// the ring (radius 14 about the square's middle, 2 px wide): a pixel's gap
// at least between the name and the ring's inner edge, in the real font,
// a wide name in a smaller size.
TEST_F(BoardRender, ANameInsideTheCircleStaysOffItsRing) {
  for (const char* name : {"A1", "V1", "G1", "A2", "M8", "W9", "AB"}) {
    SCOPED_TRACE(name);
    state.drawing_components = {};
    state.drawing_components.push_back(labelled(board_symbol("流表双1", 39, 0, 0), name, 1));
    ImageCanvas drawn(60, 60);
    drawn.set_font(canvas_font(state.default_annotation_font));
    draw_drawboard_labels(state, drawn, 1, 0, 0);
    const QImage image = drawn.image();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == QColor(Qt::white).rgb()) continue;
        ++inked;
        EXPECT_LT(std::hypot(x + 0.5 - 30, y + 0.5 - 30), 12) << x << "," << y;
      }
    EXPECT_GT(inked, 10);
  }
}

// S1's subscript reaches past its square; a lamp put in the next square
// leaves every pixel of the name as it was.
TEST_F(BoardRender, ASymbolBesideANameLeavesItWhole) {
  state.drawing_symbol_pictures = paint_drawboard_symbols();
  state.drawing_wires = {};
  state.drawing_junction_nodes = {};
  state.drawing_components = {};
  state.drawing_components.push_back(labelled(board_symbol("开关1", 5, 2, 2), "S1", 1));
  const auto painted = [&] {
    ImageCanvas drawn(621, 502);
    paint_drawboard(state, drawn);
    return drawn.image();
  };
  const QImage alone = painted();
  ImageCanvas measure(1, 1);
  measure.set_font(canvas_font(state.default_annotation_font));
  const LabelBox name = *drawboard_label_box(state, measure, 1, 100, 101);
  ASSERT_GT(name.right, 100 + 61) << "past the square";
  state.drawing_components.push_back(labelled(board_symbol("电灯1", 21, 4, 2), "L1", 1));
  const QImage beside = painted();
  int inked = 0;
  for (int y = name.top; y < name.bottom; ++y)
    for (int x = name.left; x < name.right; ++x) {
      if (qGray(alone.pixel(x, y)) > 128) continue;
      ++inked;
      EXPECT_EQ(beside.pixel(x, y), alone.pixel(x, y)) << x << "," << y;
    }
  EXPECT_GT(inked, 10);
}

// Printed or saved as vectors, each symbol's lead lies on the line of the
// wire that meets it, across and down, as on screen.
TEST_F(BoardRender, LeadsAndWiresMeetOnOneLineInVectorOutput) {
  state.drawing_symbol_pictures = paint_drawboard_symbols();
  state.drawing_components.push_back(labelled(board_symbol("电灯2", 22, 14, 3), "L2", 1));
  state.drawing_wires.push_back(board_wire(4, {{15, 1}, {15, 3}}));
  test_support::VectorRecordingDevice device(621, 502);
  {
    PainterCanvas vectors(device, 621, 502);
    paint_drawboard(state, vectors);
  }
  EXPECT_EQ(test_support::vector_join_faults(device.recording()), std::vector<std::string>{});
}

TEST_F(BoardRender, HiddenPolesArePaintedOutInWhite) {
  state.drawing_components = {};
  state.drawing_components.push_back(labelled(board_symbol("流计单1", 37, 2, 2), "G", 1));
  state.drawing_poles_visible = 0;
  paint();
  EXPECT_TRUE(has_line({136, 108, 136, 113}));
  EXPECT_TRUE(has_line({134, 151, 139, 151})) << "the minus, level";
  EXPECT_TRUE(has_line({134, 110, 139, 110}));
  EXPECT_TRUE(std::any_of(canvas.calls().begin(), canvas.calls().end(), [](const CanvasCall& c) {
    return c.op == "set_pen_colour" && c.args[0] == kWhite;
  }));
  state.drawing_poles_visible = 1;
  paint();
  EXPECT_FALSE(has_line({136, 108, 136, 113}));
}

TEST_F(BoardRender, AnnotationsAndArrowsAreHeldRelativeToTheGridOrigin) {
  AnnotationRecord note;
  note.x = 10;
  note.y = 20;
  note.line_height = 15;
  note.colour = kRed;
  note.font = default_font();
  note.text = "ab\r\ncd";
  state.drawing_annotations.push_back(note);
  ArrowRecord arrow;
  arrow.type = 1;
  arrow.head_length = 15;
  arrow.shaft_width = 2;
  arrow.start_x = 100;
  arrow.start_y = 50;
  arrow.dx = 30;
  state.drawing_arrows.push_back(arrow);
  state.drawing_arrow_active = 1;
  state.drawing_sheet.arrow_style.type = 1;
  state.drawing_sheet.arrow_style.head_length = 15;
  state.drawing_press_x = 300;
  state.drawing_press_y = 300;
  state.drawing_arrow_end_x = 300;
  state.drawing_arrow_end_y = 350;
  state.drawing_pan_x = 2;
  paint();
  std::vector<std::string> words;
  const auto places = texts(&words);
  EXPECT_EQ(std::vector<std::vector<int>>(places.end() - 2, places.end()),
            (std::vector<std::vector<int>>{{52, 61}, {52, 76}}));
  EXPECT_EQ(words.back(), "cd");
  EXPECT_TRUE(has_line({142, 91, 172, 91}));    // the arrow's shaft, with the pan
  EXPECT_TRUE(has_line({300, 300, 300, 350}));  // the arrow being drawn, without it

  // Dragged: the annotation is written once, at the pointer, after the arrows.
  state.annotation_dragging = 1;
  state.dragged_annotation = 1;
  state.drawing_drag_x = 400;
  state.drawing_drag_y = 30;
  paint();
  words.clear();
  const auto dragged = texts(&words);
  EXPECT_EQ(std::vector<std::vector<int>>(dragged.end() - 2, dragged.end()),
            (std::vector<std::vector<int>>{{400, 30}, {400, 45}}));
  EXPECT_EQ(std::count(words.begin(), words.end(), "ab"), 1);
  EXPECT_EQ(canvas.calls().back().op, "text");
}

}  // namespace
}  // namespace amp
