/*
 * Checks the calls a diagram node leaves on a recording canvas, and the pixels the line primitives
 * paint on an image canvas. The fixture owns the registry, marker nets, parts and canvas and hands
 * them to the renderer through one context; draw_diagram_node then goes from a node through its
 * members down to the leaves, whose places land in a list beside the canvas calls. The tests
 * compare exact coordinates, often in cells of 96 px per width unit and 56 px per height unit, and
 * clear the calls or the leaves when the next drawing needs a fresh record.
 */
#include "diagram/render/node_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"

namespace amp {
namespace {

CanvasCall line(int x1, int y1, int x2, int y2) { return {"line", {x1, y1, x2, y2}, ""}; }

struct RenderFixture : ::testing::Test {
  RecordingCanvas canvas;
  PseudoRegistry registry{{"拟电源1", "*", {"开关1∨", "电源1∧", ""}, {}, 0.0, 2.0, 1.0}};
  NetList markers;
  OneBased<ComponentRecord> components;
  OneBased<ThreeTerminalCase> cases;
  OneBased<Picture> pictures;
  std::vector<DrawnLeaf> leaves;
  // The context works on the fixture's own objects, so a test may assign cases or markers after
  // building it and the next drawing sees the change. The last field makes the renderer append its
  // leaves to the fixture's list.
  DiagramRenderContext context() {
    return {canvas, registry, markers, {components, cases, pictures, Board::Experiment, 0}, 0, &leaves};
  }
  std::vector<CanvasCall> lines() const { return canvas.calls_of("line"); }
  std::vector<std::string> leaf_places() const {
    std::vector<std::string> out;
    for (const DrawnLeaf& leaf : leaves)
      out.push_back(leaf.terminal + " " + std::to_string(leaf.cx) + "," + std::to_string(leaf.cy));
    return out;
  }
};

TEST(DiagramPrimitives, LinesKeepTheirOrderAndADotIsAZeroLengthLine) {
  RecordingCanvas canvas;
  draw_diagram_hline(canvas, 50, 10, 7);
  draw_diagram_vline(canvas, 3, 9, 1);
  draw_diagram_dot(canvas, 4, 5);
  EXPECT_EQ(canvas.calls(),
            (std::vector<CanvasCall>{line(50, 7, 10, 7), line(3, 9, 3, 1), line(4, 5, 4, 5)}));
  EXPECT_EQ(opposite_side_text("左"), "右");
  EXPECT_EQ(opposite_side_text("右"), "左");
  for (const char* other : {"左右", " 左", ""}) EXPECT_EQ(opposite_side_text(other), "");
}

TEST(DiagramPrimitives, PenRulesOnThePaintedCanvas) {
  ImageCanvas canvas(40, 20);
  const int white = 0xFFFFFF;
  canvas.set_pen_colour(0);
  canvas.set_pen_width(0);
  draw_diagram_hline(canvas, 2, 10, 5);  // the thin pen paints the first point, not the last
  EXPECT_NE(canvas.pixel(2, 5), white);
  EXPECT_NE(canvas.pixel(9, 5), white);
  EXPECT_EQ(canvas.pixel(10, 5), white);
  draw_diagram_dot(canvas, 20, 10);  // nothing with a thin pen
  EXPECT_EQ(canvas.pixel(20, 10), white);
  canvas.set_pen_width(5);
  draw_diagram_dot(canvas, 30, 10);  // a round dot 5 px across
  for (auto [x, y] : {std::pair{30, 10}, {28, 10}, {32, 10}, {30, 8}, {30, 12}})
    EXPECT_NE(canvas.pixel(x, y), white) << x << "," << y;
  EXPECT_EQ(canvas.pixel(28, 8), white);
  EXPECT_EQ(canvas.pixel(33, 10), white);
}

TEST_F(RenderFixture, LeafLeadsAndThirdLead) {
  DiagramRenderContext c = context();
  draw_diagram_node(c, "电阻1∧", 30, 30, 96, 56, 0, 0, "");
  // The centre is 30 + 96 / 2 = 78 by 30 + 56 / 2 = 58, and the symbol takes 15 px to either side,
  // 63 to 93. The right lead runs to 127 because a thin line leaves out its last point: the last
  // pixel painted is 126, the cell's right edge.
  EXPECT_EQ(lines(), (std::vector<CanvasCall>{line(30, 58, 63, 58), line(93, 58, 127, 58)}));
  EXPECT_EQ(leaf_places(), (std::vector<std::string>{"电阻1∧ 78,58"}));

  cases = {{"变阻器1", 0, 0, 0}, {"变阻器2", 1, 0, 0}};
  // A lead of 7 is outside the usual 0 and 1 and is drawn downwards like 1. The third lead runs
  // from the cell's edge to 10 px from the centre row: 30 to 48, or 86 to 68.
  for (int lead : {0, 1, 7}) {
    canvas.forget();
    draw_diagram_node(c, "变阻器1○", 30, 30, 96, 56, 0, lead, "左");
    EXPECT_EQ(lines().at(2), lead == 0 ? line(78, 30, 78, 48) : line(78, 86, 78, 68)) << lead;
  }
  canvas.forget();
  // With 1 as the first number of its case the part keeps only its two side leads.
  draw_diagram_node(c, "变阻器2∧", 30, 30, 96, 56, 0, 0, "");
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(RenderFixture, SeriesMembersFromEitherEnd) {
  // Widths 1, 2 and 1 in a cell of four units; a series record holds two members.
  registry.push_back({"拟组件2", "-", {"拟组件4∧", "C∧"}, {}, 0.0, 4.0, 1.0});
  registry.push_back({"拟组件3", "-", {"B∧", "D∧"}, {}, 0.0, 2.0, 1.0});
  registry.push_back({"拟组件4", "-", {"A∧", "拟组件3∧"}, {}, 0.0, 3.0, 1.0});
  DiagramRenderContext c = context();
  // 384 px over 4 units give 96 px a unit. The nested records are laid out in place, 拟组件4 taking
  // three units and 拟组件3 two of those, so the leaf centres fall at 48, 144, 240 and 336. The ∨ end
  // reverses the order at each level and flips the leaves' marks.
  draw_diagram_node(c, "拟组件2∧", 0, 0, 384, 56, 0, 0, "");
  EXPECT_EQ(leaf_places(), (std::vector<std::string>{"A∧ 48,28", "B∧ 144,28", "D∧ 240,28", "C∧ 336,28"}));
  leaves.clear();
  draw_diagram_node(c, "拟组件2∨", 0, 0, 384, 56, 0, 0, "");
  EXPECT_EQ(leaf_places(), (std::vector<std::string>{"C∨ 48,28", "D∨ 144,28", "B∨ 240,28", "A∨ 336,28"}));
}

TEST_F(RenderFixture, ParallelBusesAndDots) {
  registry.push_back({"拟组件2", "|", {"A∧", "拟组件3∧"}, {}, 0.0, 1.5, 3.0});
  registry.push_back({"拟组件3", "-", {"B∧", "C∧"}, {}, 0.0, 2.0, 2.0});  // 2 high
  DiagramRenderContext c = context();
  // The stubs take a quarter unit, 24 px, on either side. A's row is 56 px high with its centre at
  // 28 and the series row 112 px high with its centre at 56 + 56 = 112, so the buses span 28 to
  // 112 and meet the stubs at 168 / 2 = 84.
  draw_diagram_node(c, "拟组件2∧", 0, 0, 144, 168, 0, 0, "");
  // Each bus's dot right after the bus, where it meets its stub.
  const auto all = canvas.calls();
  const std::vector<CanvasCall> tail(all.end() - 10, all.end());
  const CanvasCall wide{"set_pen_width", {5}, ""}, thin{"set_pen_width", {0}, ""};
  EXPECT_EQ(tail, (std::vector<CanvasCall>{line(0, 84, 24, 84), line(120, 84, 145, 84), line(24, 28, 24, 112),
                                           wide, line(24, 84, 24, 84), thin, line(120, 28, 120, 112), wide,
                                           line(120, 84, 120, 84), thin}));
  EXPECT_EQ(leaf_places().front(), "A∧ 72,28");
}

TEST_F(RenderFixture, PseudoSourceSlotsFromEitherSide) {
  registry.at(1).members = {"开关1∨", "", "开关2∧"};
  DiagramRenderContext c = context();
  // The empty slot takes no room: the two remaining members share 192 px, 96 each.
  draw_diagram_node(c, "拟电源1∧", 0, 0, 192, 56, 0, 0, "");
  EXPECT_EQ(leaf_places(), (std::vector<std::string>{"开关1∨ 48,28", "开关2∧ 144,28"}));
  leaves.clear();
  c.power_direction = 1;
  draw_diagram_node(c, "拟电源1∨", 0, 0, 192, 56, 0, 0, "");
  EXPECT_EQ(leaf_places(), (std::vector<std::string>{"开关2∨ 48,28", "开关1∧ 144,28"}));
  leaves.clear();
  c.power_direction = 2;
  draw_diagram_node(c, "拟电源1∧", 0, 0, 192, 56, 0, 0, "");
  EXPECT_TRUE(leaves.empty());
}

TEST_F(RenderFixture, RecordsThatDoNotFitTheirCodeDrawNothing) {
  registry.push_back({"拟组件2", "#", {"A∧", "B∧"}, {}, 0.0, 3.0, 2.0});        // a bridge of two
  registry.push_back({"拟组件3", "$", {"P○", "A∧"}, {}, 0.0, 2.75, 2.0});       // no side
  registry.push_back({"拟组件4", "α", {"P○"}, {"左"}, 0.0, 2.5, 1.0});          // a member short
  registry.push_back({"拟组件5", "-", {"拟组件5∧", "A∧"}, {}, 0.0, 2.0, 1.0});  // itself as a member
  DiagramRenderContext c = context();
  for (const char* node : {"拟组件2∧", "拟组件3∧", "拟组件4∧"}) {
    canvas.forget();
    draw_diagram_node(c, node, 0, 0, 300, 100, 0, 0, "");
    EXPECT_TRUE(canvas.calls_of("line").empty()) << node;
  }
  draw_diagram_node(c, "拟组件5∧", 0, 0, 192, 56, 0, 0, "");  // ends
  // A record that names itself must not recurse without end. The bound is the registry's five
  // records plus one, so at most six leaves.
  EXPECT_LE(leaves.size(), registry.size() + 1);
}

// A marker net is found by the leaf's terminal, labelled with the net's one-based number (here 2)
// and emptied once drawn. That is why markers is filled again before each further drawing.
TEST_F(RenderFixture, FreeCircuitMarkers) {
  markers = {{}, {"电阻1∧"}};
  DiagramRenderContext c = context();
  draw_diagram_node(c, "电阻1∧", 30, 30, 96, 56, 0, 0, "");
  const auto grey_tick = std::vector<CanvasCall>{
      {"set_pen_colour", {0xC0C0C0}, ""}, {"set_text_colour", {0xC0C0C0}, ""}, line(42, 58, 42, 48)};
  const auto calls = canvas.calls();
  EXPECT_NE(std::search(calls.begin(), calls.end(), grey_tick.begin(), grey_tick.end()), calls.end());
  EXPECT_TRUE(markers.at(2).empty());
  EXPECT_EQ(canvas.calls_of("ellipse").at(0).args, (std::vector<int>{40, 45, 45, 50}));
  EXPECT_EQ(canvas.calls_of("text").back(), (CanvasCall{"text", {40, 33}, "2"}));

  // Drawn from its other end, on the right lead; in the black style, on the lead's end.
  markers = {{"电阻1∧"}};
  canvas.forget();
  draw_diagram_node(c, "电阻1∨", 30, 30, 96, 56, 0, 0, "");
  EXPECT_EQ(canvas.calls_of("ellipse").at(0).args, (std::vector<int>{112, 45, 117, 50}));
  markers = {{"电阻1∧"}};
  canvas.forget();
  draw_diagram_node(c, "电阻1∧", 30, 30, 96, 56, 1, 0, "");
  EXPECT_EQ(canvas.calls_of("ellipse").at(0).args, (std::vector<int>{28, 56, 33, 61}));
  EXPECT_EQ(canvas.calls_of("text").back(), (CanvasCall{"text", {28, 44}, "1"}));
  markers = {{"电阻1∧"}};
  canvas.forget();
  // With 5 as the style argument the net is not used up.
  draw_diagram_node(c, "电阻1∧", 30, 30, 96, 56, 5, 0, "");
  EXPECT_FALSE(markers.at(1).empty());
}

}  // namespace
}  // namespace amp
