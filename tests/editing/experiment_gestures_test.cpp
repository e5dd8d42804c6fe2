// Mouse gestures on a headless experiment area, through the canvas handlers
// and the real computation.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editing/attached_wires.h"
#include "editing/editing_fixture.h"
#include "editing/experiment_tools.h"
#include "editing/wire_choices.h"
#include "editing/wire_tool.h"
#include "view/component_drawing.h"
#include "view/wire_ids.h"

namespace amp::test_support {
namespace {

// Source (four dry cells) corner (90, 83): "∧" at (90, 100), "∨" at (378, 100).
// Switch corner (123, 260): "∧" at (146, 322), "∨" at (252, 322).
// Lamp corner (423, 243): "∧" at (445, 339), "∨" at (551, 339).
constexpr Point kSourceUp{90, 100}, kSourceDown{378, 100};
constexpr Point kSwitchUp{146, 322}, kSwitchDown{252, 322};
constexpr Point kLampUp{445, 339}, kLampDown{551, 339};

class SwitchedLamp : public EditingTest {
 protected:
  void SetUp() override {
    place("电源", 200, 100);
    place("开关", 200, 300);
    place("电灯", 500, 300);
    wire(kSourceUp, kSwitchUp, {{90, 200}});
    wire(kSwitchDown, kLampUp, {{350, 400}});
    wire(kLampDown, kSourceDown, {{700, 339}, {700, 60}, {378, 60}});
    state.current_tool = BoardTool{};
  }
  const ComponentRecord& lamp() const { return component(3); }
};

TEST_F(SwitchedLamp, PlacesNamedPartsAtTheirOffsets) {
  ASSERT_EQ(state.experiment_components.size(), 3u);
  EXPECT_EQ(component(1).name, "电源1");
  EXPECT_EQ((Point{component(1).x, component(1).y}), (Point{90, 83}));
  EXPECT_EQ(component(2).name, "开关1");
  EXPECT_EQ((Point{lamp().x, lamp().y}), (Point{423, 243}));
  place("开关", 600, 600);
  EXPECT_EQ(component(4).name, "开关2");
}

TEST_F(SwitchedLamp, SecondPowerSourceIsRefused) {
  place("电源", 700, 600);
  EXPECT_EQ(state.experiment_components.size(), 3u);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text,
            "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。");
  EXPECT_EQ(services.message_boxes[0].title, "提示：");
  EXPECT_EQ(state.current_tool, BoardTool{});
}

TEST_F(SwitchedLamp, WiresJoinTerminalToTerminalAsSmoothCurves) {
  ASSERT_EQ(state.experiment_wires.size(), 3u);
  EXPECT_EQ(wire_at(1).end_a, "电源1∧");
  EXPECT_EQ(wire_at(1).end_b, "开关1∧");
  EXPECT_EQ(wire_at(1).points.front(), kSourceUp);
  EXPECT_EQ(wire_at(1).points.back(), kSwitchUp);
  EXPECT_GT(wire_at(1).points.size(), 10u);  // sampled every 5 px
  EXPECT_EQ(wire_at(3).end_a, "电灯1∨");
  EXPECT_EQ(wire_at(3).end_b, "电源1∨");
  EXPECT_EQ(state.wire_in_progress, 0);
}

TEST_F(SwitchedLamp, DuplicateOrSelfWiresAreDropped) {
  wire(kSwitchUp, kSourceUp, {{120, 200}});  // the same connection, reversed
  wire(kLampUp, kLampUp, {{480, 420}});      // back to its own start terminal
  EXPECT_EQ(state.experiment_wires.size(), 3u);
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_TRUE(state.wire_points_in_progress.empty());
}

TEST_F(SwitchedLamp, LampLightsOnceTheSwitchIsClosed) {
  EXPECT_EQ(component(2).word4, 0);
  EXPECT_EQ(lamp().word4, 0);  // dark
  double_click(200, 280);
  EXPECT_EQ(component(2).word4, 1);
  EXPECT_EQ(lamp().word4, 3);  // bright: 6 V on a lamp rated 6 V
  EXPECT_EQ(state.circuit_message, CircuitMessage::Closed);
  double_click(200, 280);
  EXPECT_EQ(component(2).word4, 0);
  EXPECT_EQ(lamp().word4, 0);
}

TEST_F(SwitchedLamp, DraggedLampTakesItsWireEndsAlong) {
  press(500, 260);
  EXPECT_EQ(state.component_drag, 1);
  move(550, 280);
  move(600, 300);
  EXPECT_EQ((Point{lamp().x, lamp().y}), (Point{523, 283}));
  // Each wire's end on the lamp follows fully; its far end stays.
  EXPECT_EQ(wire_at(2).points.back(), (Point{545, 379}));
  EXPECT_EQ(wire_at(2).points.front(), kSwitchDown);
  EXPECT_EQ(wire_at(3).points.front(), (Point{651, 379}));
  EXPECT_EQ(wire_at(3).points.back(), kSourceDown);
  release(600, 300);
  EXPECT_EQ(state.component_drag, 0);
  EXPECT_TRUE(state.probe_wire_lists[kEndAOnPart].empty());
  EXPECT_EQ(wire_at(2).end_b, "电灯1∧");
}

// A part dragged up past the board's top edge stops with its label (above
// the source) whole on the board; its wires' ends stay on its terminals.
TEST_F(SwitchedLamp, APartDraggedToTheTopEdgeKeepsItsLabelOnTheBoard) {
  const ComponentRecord& source = component(1);
  press(150, 95);
  move(150, 40);
  move(160, -30);
  const std::optional<Point> label = label_point(state, source);
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->y, 0);
  EXPECT_EQ(source.x, 100);
  EXPECT_EQ(wire_at(1).points.front(), (Point{source.x, source.y + 17}));
  EXPECT_EQ(wire_at(3).points.back(), (Point{source.x + 288, source.y + 17}));
  release(160, -30);
  EXPECT_EQ(label_point(state, source)->y, 0);
}

// Past the left edge likewise: the part stops with its left end (its label
// starts right of it) on the board. Beyond it, the pointer held by the
// screen's edge could not fetch it back.
TEST_F(SwitchedLamp, APartDraggedPastTheLeftEdgeStopsThere) {
  const ComponentRecord& source = component(1);
  const int y = source.y;
  press(150, 95);
  move(40, 95);
  move(-200, 95);
  EXPECT_EQ(source.x, 0);
  EXPECT_EQ(source.y, y);
  EXPECT_EQ(wire_at(1).points.front(), (Point{source.x, source.y + 17}));
  EXPECT_EQ(wire_at(3).points.back(), (Point{source.x + 288, source.y + 17}));
  release(-200, 95);
  EXPECT_EQ(source.x, 0);
}

TEST_F(SwitchedLamp, DragSurvivesWiresRemovedUnderIt) {
  press(500, 260);
  // A computation in the middle of the drag removes a wire ahead of the dragged ones.
  state.experiment_wires.erase(1);
  move(600, 300);
  ASSERT_EQ(state.experiment_wires.size(), 2u);
  EXPECT_EQ(wire_at(1).end_b, "电灯1∧");
  EXPECT_EQ(wire_at(1).points.back(), (Point{545, 379}));
  EXPECT_EQ(wire_at(2).points.front(), (Point{651, 379}));
  // The attached wire itself removed: its entry is skipped, the other still follows.
  state.experiment_wires.erase(1);
  move(610, 300);
  ASSERT_EQ(state.experiment_wires.size(), 1u);
  EXPECT_EQ(wire_at(1).points.front(), (Point{661, 379}));
  release(610, 300);
}

TEST_F(SwitchedLamp, WireEndGrabbedAndDroppedElsewhereStaysFreeOrGoesBack) {
  // First press near a wire only remembers it; the second, near its end, detaches that end.
  const Point mid = wire_at(2).points.at(wire_at(2).points.size() / 2);
  click(mid.x, mid.y);
  EXPECT_EQ(wire_index_of(state, state.dragged_wire_id), 2u);
  press(kLampUp.x + 5, kLampUp.y + 5);
  EXPECT_EQ(state.wire_end_drag, 1);
  EXPECT_EQ(wire_at(2).end_b, "");
  move(kLampUp.x + 100, kLampUp.y + 100);
  move(kLampUp.x, kLampUp.y);
  release(kLampUp.x, kLampUp.y);
  EXPECT_EQ(wire_at(2).end_b, "电灯1∧");
  EXPECT_EQ(wire_at(2).points.back(), kLampUp);
  EXPECT_EQ(state.dragged_wire_id, 0);
}

TEST_F(EditingTest, PaletteButtonChoosesItsEntryAndTakesTheCheckMark) {
  for (std::size_t i = 1; i <= state.catalogue_names.size(); ++i)
    state.catalogue_names.at(i) = placing(Kind::Resistor);
  state.catalogue_names.at(4) = {Tool::Arrow};
  for (int tag = 1; tag <= 3; ++tag) state.catalogue_buttons.push_back({tag, tag == 1});
  state.palette_offset = 1;
  state.experiment_sheet.arrow_style.type = 1;
  state.experiment_sheet.colour = 255;
  state.experiment_sheet.arrow_style.head_length = 20;
  state.experiment_sheet.arrow_style.shaft_width = 4;
  choose_tool_group(context, 3);
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Arrow});
  EXPECT_FALSE(state.catalogue_buttons.at(1).selected);
  EXPECT_TRUE(state.catalogue_buttons.at(3).selected);
  EXPECT_EQ(area.arrow_previews, (std::vector<std::vector<int>>{{1, 255, 20, 4}}));
  choose_tool_group(context, 2);
  EXPECT_EQ(state.current_tool, placing(Kind::Resistor));
  EXPECT_TRUE(state.catalogue_buttons.at(2).selected);
  EXPECT_FALSE(state.catalogue_buttons.at(3).selected);
  EXPECT_FALSE(area.select_checked);  // the radios and the palette share one check mark
  EXPECT_EQ(area.arrow_previews.size(), 1u);
  choose_select_tool(context);
  EXPECT_TRUE(area.select_checked);
  EXPECT_FALSE(state.catalogue_buttons.at(2).selected);
}

TEST_F(EditingTest, MoveTakesTheHoverOffOpenMeterWindowScrewsOnly) {
  windows.open(Instrument::Meter1);
  state.meter_window1_screw_hover = 2;
  state.meter_window2_screw_hover = 1;  // a closed window keeps its word
  move(10, 10);
  EXPECT_EQ(state.meter_window1_screw_hover, 0);
  EXPECT_EQ(state.meter_window2_screw_hover, 1);
}

TEST_F(EditingTest, RheostatSliderDragChangesTheReading) {
  place_rheostat_circuit();
  state.current_tool = BoardTool{};
  press(301, 433);
  EXPECT_EQ(state.rheostat_slider_drag, 1);
  move(321, 433);
  EXPECT_EQ(component(2).word4, 70);  // one pixel is one per cent
  move(401, 433);
  EXPECT_EQ(component(2).word4, 100);
  const int lamp_at_full_coil = component(3).word4;
  move(201, 433);
  EXPECT_EQ(component(2).word4, 0);
  EXPECT_NE(component(3).word4, lamp_at_full_coil);  // the lamp's brightness follows the slider
  release(201, 433);
  EXPECT_EQ(state.rheostat_slider_drag, 0);
}

TEST_F(EditingTest, WirePressNearAProbeTipIsRefused) {
  place("多用表", 600, 150);  // corner (530, 24): tips (529, 372) and (607, 372)
  place("电灯", 200, 300);    // "∧" at (145, 339)
  state.current_tool = BoardTool{Tool::Wire};
  click(145, 339);
  ASSERT_EQ(state.wire_in_progress, 1);
  click(529 + 20, 372 + 20);
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_TRUE(state.experiment_wires.empty());
  EXPECT_EQ(state.current_tool, BoardTool{});
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, kProbeWireRefusal);
  EXPECT_EQ(services.message_boxes[0].title, "提示");
  // 21 px away it is an ordinary press on empty space: a free wire.
  state.current_tool = BoardTool{Tool::Wire};
  click(145, 339);
  click(607 - 21, 372 + 21);
  ASSERT_EQ(state.experiment_wires.size(), 1u);
  EXPECT_EQ(wire_at(1).end_b, "");
}

TEST_F(EditingTest, DualRangePostSetsTheRangeAndRefusesTheOtherPost) {
  place("电灯", 200, 300);    // "∧" at (145, 339)
  place("流表双", 574, 290);  // corner (500, 200): posts at (529, 339), (574, 339), (621, 339)
  wire({145, 339}, {574, 339}, {{300, 420}});
  EXPECT_EQ(component(2).word4, 1);
  EXPECT_DOUBLE_EQ(component(2).word12, 0.6);
  wire({621, 339}, {145, 339}, {{400, 450}});  // the high post while the low one is wired
  EXPECT_EQ(state.experiment_wires.size(), 1u);
  EXPECT_EQ(component(2).word4, 1);
}

// The wiring dialog offers no post that could not take the wire: a
// two-range meter's other "∧" post while one is in use.
TEST_F(EditingTest, WiringDialogLeavesOutAPostThatCannotTakeAWire) {
  place("电灯", 200, 300);
  place("流表双", 574, 290);
  const auto posts = [&](const std::vector<WireChoice>& choices) {
    std::vector<int> meter_posts;
    for (const WireChoice& choice : choices)
      if (choice.part == 2) meter_posts.push_back(choice.hit.post);
    std::ranges::sort(meter_posts);
    return meter_posts;
  };
  EXPECT_EQ(posts(wirable_choices(state, 2).own), (std::vector<int>{kPostMinus, kPostLow, kPostHigh}));
  wire({145, 339}, {574, 339}, {{300, 420}});  // the lamp to the low post
  EXPECT_EQ(posts(wirable_choices(state, 2).own), (std::vector<int>{kPostMinus, kPostLow}));
  EXPECT_EQ(posts(wirable_choices(state, 1).others), (std::vector<int>{kPostMinus, kPostLow}));
}

TEST_F(EditingTest, WireEndPushedOutOfAMeterPostLosingAllPointsIsRemoved) {
  place("电阻", 100, 100);
  place("流表双", 574, 290);                    // corner (500, 200)
  state.experiment_components.at(2).word4 = 2;  // the high range post is in use
  WireRecord w;
  w.points = OneBased<Point>{{560, 320}, {570, 330}, {574, 339}};
  w.end_b = "电阻1∧";
  state.experiment_wires.push_back(w);
  state.current_tool = BoardTool{};
  state.dragged_wire_id = wire_id_at(state, 1);
  state.wire_end_drag = 1;
  state.left_button_down = 1;
  release(574, 339);  // on the low range post: refused, every point lies in the post area
  EXPECT_TRUE(state.experiment_wires.empty());
  EXPECT_EQ(state.wire_end_drag, 0);
}

}  // namespace
}  // namespace amp::test_support
