// The right button on a headless experiment area: leaving a wire or a tool,
// and what a release does to the part under the pointer.

#include <gtest/gtest.h>

#include "editing/editing_fixture.h"

namespace amp::test_support {
namespace {

class RightButton : public EditingTest {
 protected:
  void right_click_on(std::size_t i) { right_click(inside(i).x, inside(i).y); }
  int left_of(Instrument window) { return windows.at(window).left; }
  Point place_of(Instrument window) { return {windows.at(window).left, windows.at(window).top}; }
};

TEST_F(RightButton, PressDropsTheWireThenLeavesTheWireToolAndItsReleaseDoesNothing) {
  const std::size_t meter = add("流表双", 600, 300);
  add("电源", 90, 83);
  state.current_tool = BoardTool{Tool::Wire};
  click(90, 100);  // the source's "∧": a wire starts
  ASSERT_EQ(state.wire_in_progress, 1);
  right_click_on(meter);
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_TRUE(state.wire_points_in_progress.empty());
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Wire});
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));
  EXPECT_EQ(state.right_press_consumed, 0);
  right_click_on(meter);  // no wire now: back to the select tool, still nothing opens
  EXPECT_EQ(state.current_tool, BoardTool{});
  EXPECT_TRUE(area.select_checked);
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));
  right_click_on(meter);  // the select tool: the meter's window opens
  EXPECT_TRUE(windows.is_open(Instrument::Meter1));
}

TEST_F(RightButton, ComponentToolReturnsToSelectWithoutOpeningAnything) {
  const std::size_t meter = add("流表单", 600, 300);
  state.current_tool = placing(Kind::PowerSource);
  right_click_on(meter);
  EXPECT_EQ(state.current_tool, BoardTool{});
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));
  EXPECT_EQ(state.selected_component, 0);
}

TEST_F(RightButton, PartsWithoutARowAreLeftAlone) {
  for (const char* tool : {"开关", "变阻器", "二极管", "接线柱", "电阻测试", "电源", "电铃", "电动机"}) {
    const std::size_t i = add(tool, 300, 300);
    state.selected_component = 0;
    const ComponentRecord before = component(i);
    right_click_on(i);
    EXPECT_EQ(state.selected_component, 0) << tool;
    EXPECT_EQ(component(i).word4, before.word4) << tool;
    EXPECT_EQ(component(i).word5, before.word5) << tool;
    state.experiment_components.erase(i);
  }
}

TEST_F(RightButton, LampsAndResistorsAreShortedAndMadeNormalAgain) {
  struct Case {
    const char* tool;
    int before;
    int after_one;
    int after_two;
  };
  for (const Case& c :
       {Case{"电灯", 5, -1, 0}, Case{"电灯", 3, -1, 0}, Case{"电阻", 1, -1, 0}, Case{"电阻", 0, -1, 0}}) {
    const std::size_t i = add(c.tool, 300, 300);
    component(i).word4 = c.before;
    right_click_on(i);
    EXPECT_EQ(state.selected_component, static_cast<int>(i)) << c.tool;
    EXPECT_EQ(component(i).word4, c.after_one) << c.tool << c.before;
    right_click_on(i);
    EXPECT_EQ(component(i).word4, c.after_two) << c.tool << c.before;
    state.experiment_components.erase(i);
  }
}

TEST_F(RightButton, MetersTakeTurnsInTheTwoWindows) {
  const std::size_t a = add("流表单", 200, 300);
  const std::size_t b = add("压表双", 400, 300);
  const std::size_t c = add("流计单", 600, 300);
  const int middle = windows.screen / 2;
  // Below the main tool bar, which stays in sight (撤销, 重做, 打印, the zoom box).
  const int top = windows.tool_bar_bottom;
  right_click_on(a);
  EXPECT_EQ(state.meter_window1_name, component(a).name);
  EXPECT_EQ(place_of(Instrument::Meter1), (Point{middle - 228, top}));  // alone in the middle
  right_click_on(b);
  EXPECT_EQ(state.meter_window2_name, component(b).name);
  EXPECT_EQ(place_of(Instrument::Meter2), (Point{middle - 462, top}));  // the new one on the left of the pair
  EXPECT_EQ(place_of(Instrument::Meter1), (Point{middle + 6, top}));
  right_click_on(c);  // replaces A in window 1
  EXPECT_EQ(state.meter_window1_name, component(c).name);
  EXPECT_EQ(windows.at(Instrument::Meter1).caption, component(c).label);
  EXPECT_EQ(windows.at(Instrument::Meter1).opened, 1);
  right_click_on(a);  // replaces B in window 2
  EXPECT_EQ(state.meter_window2_name, component(a).name);
  EXPECT_EQ(state.last_meter_window, 2);

  // A meter already shown puts its window back on the left of the pair; nothing else changes.
  windows.move(Instrument::Meter1, 0, 300);
  const int draws = windows.at(Instrument::Meter1).draws;
  right_click_on(c);
  EXPECT_EQ(place_of(Instrument::Meter1), (Point{middle - 462, top}));
  EXPECT_EQ(left_of(Instrument::Meter2), middle + 6);
  EXPECT_EQ(windows.at(Instrument::Meter1).draws, draws);
  EXPECT_EQ(state.last_meter_window, 1);

  // Closing window 1 sends the next meter there and centres window 2.
  windows.close(Instrument::Meter1);
  EXPECT_EQ(state.meter_window1_name, "");
  EXPECT_EQ(place_of(Instrument::Meter2), (Point{middle - 228, top}));
  right_click_on(b);
  EXPECT_EQ(state.meter_window1_name, component(b).name);
}

TEST_F(RightButton, OverlappingMetersGoToTheOnePlacedFirst) {
  const std::size_t first = add("流表单", 300, 300);
  add("压表单", 300, 300);
  right_click_on(first);
  EXPECT_EQ(state.meter_window1_name, component(first).name);
  EXPECT_EQ(state.selected_component, static_cast<int>(first));
}

TEST_F(RightButton, ResistanceBoxWindowTogglesAndSitsAtTheCanvasCorner) {
  const std::size_t box = add("电阻箱", 300, 300);
  const std::size_t other = add("电阻箱", 700, 300);
  component(other).resistance = 47.0;
  right_click_on(box);
  ASSERT_TRUE(windows.is_open(Instrument::ResistanceBox));
  EXPECT_EQ(windows.at(Instrument::ResistanceBox).caption, "电阻箱设置面板—" + component(box).label);
  EXPECT_EQ(place_of(Instrument::ResistanceBox),
            (Point{windows.canvas.right - 500, windows.canvas.bottom - 361}));
  right_click_on(other);  // the window switches to the other box
  EXPECT_EQ(state.resistance_box_name, component(other).name);
  EXPECT_EQ(windows.at(Instrument::ResistanceBox).value, 47.0);
  EXPECT_EQ(windows.at(Instrument::ResistanceBox).opened, 1);
  right_click_on(other);  // the box it shows: the window closes
  EXPECT_FALSE(windows.is_open(Instrument::ResistanceBox));
  EXPECT_EQ(state.resistance_box_name, "");

  windows.canvas = {0, 0, 300, 200};  // a narrow screen keeps the window on it
  right_click_on(box);
  EXPECT_EQ(place_of(Instrument::ResistanceBox), (Point{0, 0}));
}

TEST_F(RightButton, MultimeterWindowOpensBesideTheCanvasEdge) {
  const std::size_t multimeter = add("多用表", 300, 300);
  right_click_on(multimeter);
  ASSERT_TRUE(windows.is_open(Instrument::Multimeter));
  EXPECT_EQ(windows.at(Instrument::Multimeter).caption, component(multimeter).label + "设置面板");
  EXPECT_EQ(place_of(Instrument::Multimeter), (Point{windows.canvas.right - 421, windows.window_top}));
  right_click_on(multimeter);  // open: raised, not opened again
  EXPECT_EQ(windows.at(Instrument::Multimeter).opened, 1);
  EXPECT_EQ(windows.at(Instrument::Multimeter).focused, 1);
  windows.canvas = {0, 0, 300, 200};
  windows.window_top = -8;
  right_click_on(multimeter);
  EXPECT_EQ(place_of(Instrument::Multimeter), (Point{0, 0}));
}

TEST_F(RightButton, FlaskShowsAndHidesItsThermometer) {
  const std::size_t flask = add("电热烧瓶", 300, 300);
  right_click_on(flask);
  EXPECT_EQ(component(flask).word5, 1);
  right_click_on(flask);
  EXPECT_EQ(component(flask).word5, 0);
}

}  // namespace
}  // namespace amp::test_support
