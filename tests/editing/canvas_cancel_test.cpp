// A gesture of the experiment area left pending when the mouse moves over the
// controls around the canvas: cancelling it leaves nothing that a later move
// or release without a button could carry on.

#include "editing/canvas_cancel.h"

#include <gtest/gtest.h>

#include <functional>

#include "editing/editing_fixture.h"
#include "model/circuit_text.h"
#include "view/view_fixture.h"

namespace amp::test_support {
namespace {

// Source (four dry cells) corner (90, 83): "∧" at (90, 100), "∨" at (378, 100).
// Lamp corner (423, 243): "∧" at (445, 339), "∨" at (551, 339).
constexpr Point kSourceUp{90, 100}, kSourceDown{378, 100};
constexpr Point kLampUp{445, 339};

// Every part of the area's state that a gesture keeps between its events.
std::vector<std::string> pending(const GlobalState& s) {
  // Flags, states and indices are all read as int, and whatever is not 0 counts as pending. The
  // points of a dragged wire count only while a bend point is held, so a list left over without a
  // drag is not reported.
  const std::pair<const char*, int> flags[] = {
      {"left_button_down", s.left_button_down},
      {"wire_in_progress", s.wire_in_progress},
      {"arrow_in_progress", s.arrow_in_progress},
      {"probe_state", s.probe_state},
      {"component_drag", s.component_drag},
      {"wire_end_drag", s.wire_end_drag},
      {"bend_point_drag", s.bend_point_drag},
      {"bend_point_moved", s.bend_point_moved},
      {"rheostat_slider_drag", s.rheostat_slider_drag},
      {"left_clip_drag", s.left_clip_drag},
      {"right_clip_drag", s.right_clip_drag},
      {"grab_first_move_pending", s.grab_first_move_pending},
      {"dragged_arrow_index", s.dragged_arrow_index},
      {"dragged_annotation_index", s.dragged_annotation_index},
      {"wire points", static_cast<int>(s.wire_points_in_progress.size())},
      {"bend points", s.bend_point_drag > 0 ? static_cast<int>(s.dragged_wire_points.size()) : 0},
  };
  std::vector<std::string> names;
  for (const auto& [name, value] : flags)
    if (value != 0) names.emplace_back(name);
  // The name is added once for each list that is not empty, so it may appear several times; the
  // tests only ask whether the result is empty.
  for (const auto& list : s.probe_wire_lists)
    if (!list.empty()) names.emplace_back("attached wires");
  return names;
}

class CanvasCancel : public EditingTest {
 protected:
  CanvasCancel() { context.widgets.experiment_surface = &surface; }
  // The source becomes component 1, the lamp 2 and the wire between their "∧" terminals wire 1, so
  // a part placed by a case is component(3). The tool is reset last, so that a press takes hold of
  // what lies under it.
  void SetUp() override {
    place("电源", 200, 100);
    place("电灯", 500, 300);
    wire(kSourceUp, kLampUp, {{90, 339}});
    state.current_tool = BoardTool{};
  }
  // Comparing the whole board as circuit text shows an added arrow or a shifted part without a
  // check for each kind of record.
  std::string experiment_text() const { return build_circuit_text(state, Board::Experiment); }

  FakeSurface surface;
};

TEST_F(CanvasCancel, EveryGestureEndsAndNothingFollowsTheMouseBack) {
  struct Case {
    // Each start function stops halfway through its gesture. The wire being drawn and the probe
    // begin with a click and follow the mouse with the button up; the other gestures hold the
    // button down.
    const char* gesture;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"wire being drawn",
       [this] {
         state.current_tool = BoardTool{Tool::Wire};
         click(kSourceDown.x, kSourceDown.y);
         move(450, 150);
       }},
      {"component dragged",
       [this] {
         // On the lamp's body, 77 px right of and 17 px below its corner, well above its terminals
         // at y 339.
         press(500, 260);
         move(540, 280);
       }},
      {"arrow being drawn",
       [this] {
         // The move gives the arrow a length of (60, 20), so a release that carried on would have
         // something to add.
         state.current_tool = BoardTool{Tool::Arrow};
         press(300, 430);
         move(360, 450);
       }},
      {"arrow dragged",
       [this] {
         ArrowRecord a;
         a.head_length = 15;
         a.shaft_width = 3;
         a.start_x = 300;
         a.start_y = 450;
         a.dx = 100;
         state.experiment_arrows.push_back(a);
         // Halfway along the shaft, which starts at x 300 and is 100 long.
         press(350, 450);
         move(360, 470);
       }},
      {"annotation dragged",
       [this] {
         AnnotationRecord a = annotation_in_default_font();
         a.x = 600;
         a.y = 450;
         a.width = 60;
         a.height = 12;
         a.line_height = 12;
         a.text = "note";
         state.experiment_annotations.push_back(a);
         press(610, 455);
         move(650, 470);
       }},
      {"wire end dragged",
       [this] {
         // The click on a middle point picks the wire first; the press 5 px off the lamp's
         // terminal then takes hold of its end.
         const Point mid = wire_at(1).points.at(wire_at(1).points.size() / 2);
         click(mid.x, mid.y);
         press(kLampUp.x + 5, kLampUp.y + 5);
         move(kLampUp.x + 60, kLampUp.y + 60);
       }},
      {"rheostat slider dragged",
       [this] {
         place("变阻器", 300, 650);  // corner (196, 613)
         state.current_tool = BoardTool{};
         press(301, 633);
         move(321, 633);
       }},
      {"test bench clip dragged",
       [this] {
         place("电阻测试", 700, 650);
         state.current_tool = BoardTool{};
         const ComponentRecord& bench = component(3);
         // word4 is the clip's distance from the bench's left edge, so the press lands 10 px into
         // the clip wherever it starts.
         press(bench.x + bench.word4 + 10, bench.y + 10);
         move(bench.x + bench.word4 + 30, bench.y + 10);
       }},
      {"probe carried",
       [this] {
         place("多用表", 750, 100);
         state.current_tool = BoardTool{};
         const ComponentRecord& m = component(3);
         click(m.red_probe_x + 20, m.red_probe_y - 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    // All cases run on one fixture object, so the board and the gesture state are emptied and
    // built again by hand. Otherwise parts of an earlier case would remain and component(3) would
    // be the wrong one.
    state.experiment_records() = {};
    state.experiment_gestures() = {};
    SetUp();
    c.start();
    // Without this a start that missed its target would leave nothing to cancel, and the case
    // would pass without testing anything.
    ASSERT_FALSE(pending(state).empty());
    cancel_pending_canvas_operation(context);
    EXPECT_EQ(pending(state), std::vector<std::string>{});
    // Back over the canvas without a button: a move and a release change nothing, no arrow is added.
    const std::string before = experiment_text();
    // The text was taken after the cancel, so only what the mouse does afterwards is judged; the
    // cancel itself may keep a change, as it does for a moved bend point.
    move(500, 500);
    release(500, 500);
    EXPECT_EQ(experiment_text(), before);
  }
}

TEST_F(CanvasCancel, DroppedWireFreesItsTerminalKeepsTheToolAndRedrawsOnce) {
  state.current_tool = BoardTool{Tool::Wire};
  click(kSourceDown.x, kSourceDown.y);
  move(450, 150);
  move(480, 200);
  // Taken after the moves, so that redraws of the wire being drawn are not counted.
  const int shows = surface.shows;
  cancel_pending_canvas_operation(context);
  EXPECT_EQ(surface.shows, shows + 1);
  EXPECT_EQ(state.wire_start_terminal, "");
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Wire});
  cancel_pending_canvas_operation(context);  // nothing pending: no redraw
  EXPECT_EQ(surface.shows, shows + 1);
  wire(kSourceDown, kLampUp, {{378, 339}});  // its start terminal takes a wire again
  EXPECT_EQ(state.experiment_wires.size(), 2u);
}

TEST_F(CanvasCancel, MovedBendPointStaysAndTheWireIsForgotten) {
  // Lists count from 1, so size / 2 is a valid index only from two points on.
  const Point mid = wire_at(1).points.at(wire_at(1).points.size() / 2);
  click(mid.x, mid.y);
  ASSERT_NE(state.dragged_wire_id, 0);
  press(mid.x, mid.y);
  ASSERT_GT(state.bend_point_drag, 0);
  move(mid.x + 30, mid.y + 30);
  // Copied before the cancel: the bent shape has to survive, and only the hold on the wire is
  // given up.
  const OneBased<Point> bent = wire_at(1).points;
  cancel_pending_canvas_operation(context);
  EXPECT_EQ(state.dragged_wire_id, 0);
  EXPECT_EQ(wire_at(1).points, bent);
}

}  // namespace
}  // namespace amp::test_support
