/*
 * Checks the exact drawing steps planned for a reduced net list, together with the picture size.
 * With an element beside the source, that element comes first, bus lines run down from both its
 * ends, the source's row lies below, and free circuits follow with their numbers. One width unit
 * is 96 across and one height unit 56 down. Steps are compared in order, so a changed drawing
 * order fails just as a wrong coordinate does.
 */
#include "diagram/diagram_layout.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

using Kind = LayoutStep::Kind;

// The two zeros fill the second point, which a node leaves unused; its size goes in the two
// doubles.
LayoutStep node(std::string text, int x, int y, double w, double h, int style) {
  return {Kind::Node, std::move(text), x, y, 0, 0, w, h, style};
}
LayoutStep line(int x1, int y1, int x2, int y2) { return {Kind::Line, {}, x1, y1, x2, y2}; }

const PseudoRegistry kSourceOnly{{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0.0, 1.0, 1.0}};

TEST(DiagramLayout, OneLampBesideTheSource) {
  const NetList reduced{{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}};
  const DiagramLayout layout = plan_diagram_layout(reduced, kSourceOnly, {}, 0);
  EXPECT_EQ(layout.width, 348);   // floor(96 + 60) raised to the least width
  EXPECT_EQ(layout.height, 200);  // floor(2 * 56 + 80) = 192 raised
  // The lamp is stretched to 348 - 2 * 30 = 288. The source's row starts 20 below the lamp's, at
  // 30 + 56 + 20 = 106, and the buses join the rows' middles, 30 + 28 = 58 and 106 + 28 = 134.
  EXPECT_EQ(layout.steps,
            (std::vector<LayoutStep>{node("电灯1∧", 30, 30, 288, 56, 0), line(30, 58, 30, 134),
                                     line(318, 58, 318, 134), node("拟电源1∧", 30, 106, 288, 56, 0)}));
  // From the other side the root is the text beside "拟电源1∨".
  const DiagramLayout right = plan_diagram_layout(reduced, kSourceOnly, {}, 1);
  EXPECT_EQ(right.steps.front().text, "电灯1∨");
  EXPECT_EQ(right.steps.back().text, "拟电源1∨");
}

TEST(DiagramLayout, UnitsOfTheRootSizeThePicture) {
  PseudoRegistry registry = kSourceOnly;
  registry.push_back({"拟组件2", "-", {"a∧", "b∧"}, {}, 0.0, 4.0, 3.0});
  // The source's ∨ node comes first here, yet side 0 must still find the root beside "拟电源1∧".
  const DiagramLayout layout =
      plan_diagram_layout({{"拟组件2∨", "拟电源1∨"}, {"拟电源1∧", "拟组件2∧"}}, registry, {}, 0);
  EXPECT_EQ(layout.width, 444);   // 4 * 96 + 60
  EXPECT_EQ(layout.height, 304);  // 4 * 56 + 80
  EXPECT_EQ(layout.steps.at(0), node("拟组件2∧", 30, 30, 384, 168, 0));
  // The right bus starts at the root's middle, 30 + 168 / 2 = 114. The source starts at 30 + 168 +
  // 20 = 218, so its middle is 246.
  EXPECT_EQ(layout.steps.at(2), line(414, 114, 414, 246));
}

TEST(DiagramLayout, FreeCircuitsAreListedBelowWithNumbers) {
  const NetList reduced{{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}};
  // Widths within 1e-7: the first decides the widest.
  const OneBased<FreeCircuit> free_list{{"电阻1∧", 1.0, 1.0}, {"拟组件3∧", 1.00000001, 2.0}};
  const DiagramLayout layout = plan_diagram_layout(reduced, kSourceOnly, free_list, 0);
  EXPECT_EQ(layout.width, 348);
  EXPECT_EQ(layout.height, 5 * 56 + 30 + 80);  // the height grows by 3 * 56 + 2 * 15
  const std::vector<LayoutStep> tail(layout.steps.begin() + 4, layout.steps.end());
  // The second circuit starts at 171 + 56 + 15 = 242. Each number stands 6 above its circuit's
  // middle: 171 + 28 - 6 = 193 and 242 + 56 - 6 = 292.
  EXPECT_EQ(tail, (std::vector<LayoutStep>{
                      {Kind::Text, "相关编号游离电路：", 30, 151},
                      {Kind::Text, "1", 30, 193},
                      {Kind::Ellipse, {}, 36, 197, 41, 202},
                      node("电阻1∧", 40, 171, 96, 56, 0),
                      {Kind::Text, "2", 30, 292},
                      {Kind::Ellipse, {}, 36, 296, 41, 301},
                      node("拟组件3∧", 40, 242, 96.00000096, 112, 0),
                  }));
}

TEST(DiagramLayout, SourceAloneOrShorted) {
  // Unwired: the row alone with black markers, no bus.
  const DiagramLayout alone = plan_diagram_layout({}, kSourceOnly, {}, 0);
  EXPECT_EQ(alone.width, 348);
  EXPECT_EQ(alone.height, 200);
  EXPECT_EQ(alone.steps, (std::vector<LayoutStep>{node("拟电源1∧", 30, 30, 288, 56, 1)}));

  // Shorted by a wire: the row closed into a loop below it.
  const DiagramLayout shorted = plan_diagram_layout({{"拟电源1∧", "拟电源1∨"}}, kSourceOnly, {}, 1);
  EXPECT_EQ(shorted.steps,
            (std::vector<LayoutStep>{node("拟电源1∨", 30, 30, 288, 56, 0), line(30, 58, 30, 78),
                                     line(318, 58, 318, 78), line(30, 78, 318, 78)}));

  // A free circuit under the source alone starts at 115.
  const DiagramLayout with_free = plan_diagram_layout({}, kSourceOnly, {{"电阻1∧", 2.0, 1.0}}, 0);
  EXPECT_EQ(with_free.width, 348);
  EXPECT_EQ(with_free.height, 200);  // 2 * 56 + 15 + 60 raised
  EXPECT_EQ(with_free.steps.at(1), (LayoutStep{Kind::Text, "相关编号游离电路：", 30, 95}));
  // A free circuit keeps its own width, 2 * 96 = 192, where the source's row is stretched to 288.
  EXPECT_EQ(with_free.steps.at(4), node("电阻1∧", 40, 115, 192, 56, 0));
}

}  // namespace
}  // namespace amp
