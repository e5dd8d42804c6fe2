#pragma once
// Headless boards for the application's tests: the experiment area with its
// mouse gestures, and the hand-drawing board with its grid clicks.

#include <string>
#include <utility>

#include "drawboard/board_controls_double.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "editing/editing_fixture.h"
#include "editing/experiment_tools.h"

namespace amp::test_support {

// The experiment area, headless, with its mouse gestures.
struct Area : EditingTest {
  void TestBody() override {}
  using EditingTest::add;
  using EditingTest::click;
  using EditingTest::component;
  using EditingTest::context;
  using EditingTest::double_click;
  using EditingTest::drag;
  using EditingTest::inside;
  using EditingTest::move;
  using EditingTest::place;
  using EditingTest::right_click;
  using EditingTest::services;
  using EditingTest::state;
  using EditingTest::windows;
  using EditingTest::wire;

  Area() { state.current_tool = BoardTool{Tool::Select}; }
  // A source placed at (200, 100): "∧" at (90, 100); a switch at (200, 300): "∧" at (146, 322).
  static constexpr Point kSourceUp{90, 100}, kSwitchUp{146, 322};
  void source_and_switch() {
    place("电源", 200, 100);
    place("开关", 200, 300);
    state.current_tool = BoardTool{Tool::Select};
  }
  // With the wire tool: a press on the source's "∧" and a move away.
  void start_wire_at_source() {
    source_and_switch();
    state.current_tool = BoardTool{Tool::Wire};
    click(kSourceUp.x, kSourceUp.y);
    move(400, 450);
  }
  bool only_wire_is(std::string_view end_a, std::string_view end_b) const {
    return state.experiment_wires.size() == 1 && state.experiment_wires.at(1).end_a == end_a &&
           state.experiment_wires.at(1).end_b == end_b;
  }
  std::size_t part(const char* key) { return add(key, 300, 300); }
  void double_click_on(std::size_t i) { double_click(inside(i).x, inside(i).y); }
  void right_click_on(std::size_t i) { right_click(inside(i).x, inside(i).y); }
  // Whether a right click on a new part of the kind opens the window.
  static bool right_click_opens(const char* key, Instrument window) {
    Area a;
    a.right_click_on(a.part(key));
    return a.windows.is_open(window);
  }
  // Word 4 (the state) of a new part of the kind before and after the gesture on it.
  std::pair<int, int> word4_around(const char* key, void (Area::*gesture)(std::size_t)) {
    const std::size_t i = part(key);
    const int before = component(i).word4;
    (this->*gesture)(i);
    return {before, component(i).word4};
  }
};

// The hand-drawing board, headless; grid point (0, 0) at pixel (40, 41), cells 30 px.
struct DrawingBoard {
  DrawingBoard() {
    context.drawboard = &controls;
    context.widgets.settings_panel = &panel;
    init_drawboard_state(context);
    render_drawboard(context);
  }
  ~DrawingBoard() {
    context.drawboard = nullptr;
    context.widgets.settings_panel = nullptr;
  }
  static int px(int column) { return 40 + 30 * column; }
  static int py(int row) { return 41 + 30 * row; }
  void tool(BoardTool t) { choose_drawboard_tool(context, t); }
  void press(int column, int row) { handle_drawboard_press(context, px(column), py(row)); }
  // A source at (2, 2) ("∨" at grid point (4, 3)) and a switch at (6, 2) ("∧" at (6, 3)).
  void source_and_switch() {
    tool(placing(Kind::PowerSource));
    press(3, 3);
    tool(placing(Kind::Switch));
    press(7, 3);
  }
  // With the wire tool: from the source's "∨", two corners below, to the switch's "∧".
  void wire_source_to_switch() {
    tool({Tool::Wire});
    for (const auto& [column, row] : {std::pair{4, 3}, {4, 5}, {6, 5}, {6, 3}}) press(column, row);
  }

  AppState state;
  FakeServices services;
  NullWindowControls window;
  AppContext context{state, services, window};
  test::BoardControlsDouble controls;
  test::BoardPanelDouble panel{context};
};

}  // namespace amp::test_support
