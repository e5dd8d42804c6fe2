// A key move never changes which ends the drawing joins: it stops, naming
// the symbols, before it would join two ends; a neighbour's end touching
// the symbol's stays joined as the symbol steps away, an end never
// lands unjoined on another wire's bend, and a wire never folds back over
// itself onto an end where the records would hold two joints at one point.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_press.h"
#include "drawboard/board_wires.h"
#include "drawboard_fixture.h"
#include "drawing_faults.h"
#include "model/circuit_text.h"

namespace amp {
namespace {

struct Sketch : test::BoardBench {
  // The symbol whose square's top-left grid point is (x, y).
  void place(Kind kind, int x, int y) {
    choose_drawboard_tool(context, placing(kind));
    handle_drawboard_press(context, 40 + 30 * (x + 1), 41 + 30 * (y + 1));
    drawboard_select_tool_reset(context);
  }
  // The wire tool's presses, then its right press where the wire ends free.
  void wire(std::vector<Point> points) {
    choose_drawboard_tool(context, {Tool::Wire});
    for (const Point p : points) handle_drawboard_press(context, 40 + 30 * p.x, 41 + 30 * p.y);
    if (state.drawing_wire_active == 1) handle_drawboard_right_press(context);
    drawboard_select_tool_reset(context);
  }
  void key(std::size_t symbol, int key) {
    state.selected_symbol = static_cast<int>(symbol);
    run_board_key(context, commands, *board_key_row(key, Qt::NoModifier));
  }
};

struct Case {
  const char* what;
  void (*draw)(Sketch&);
  std::size_t symbol;
  int key;
  const char* hint;  // "" where the symbol moves
};

const Case kCases[] = {
    {"an end brought against another symbol's end it is not joined to",
     [](Sketch& b) {
       b.place(Kind::Resistor, 2, 2);
       b.place(Kind::Resistor, 5, 2);
     },
     1, Qt::Key_Right, "R1这样移动会改变它和R2的连接，不能移动。"},
    {"a neighbour's end touching, stepped away from",
     [](Sketch& b) {
       b.place(Kind::Resistor, 2, 2);
       b.place(Kind::Resistor, 4, 2);
     },
     1, Qt::Key_Left, ""},
    {"an end coming onto another wire's bend",
     [](Sketch& b) {
       b.place(Kind::Bell, 14, 3);
       b.wire({{14, 4}, {8, 4}, {8, 0}});
       b.place(Kind::Lamp, 6, 4);
       b.wire({{8, 5}, {8, 8}});
     },
     2, Qt::Key_Up, "L1前面有导线，不能再移动。"},
    {"an end coming onto the far end of its own wire, over the top",
     [](Sketch& b) {
       b.place(Kind::Resistor, 2, 2);
       b.place(Kind::Resistor, 5, 2);
       b.wire({{4, 3}, {4, 0}, {5, 0}, {5, 3}});
     },
     1, Qt::Key_Right, "R1的导线会沿着别的导线或压住端点，不能再移动。"},
};

TEST(BoardKeyMoveJoints, AMoveKeepsTheJointsTheRecordsHold) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Sketch b;
    c.draw(b);
    ASSERT_EQ(test::drawing_faults(b.state), std::vector<std::string>{});
    const auto joints = test::drawing_joints(b.state);
    const std::string before = build_circuit_text(b.state, Board::Drawing);
    b.controls.hint.clear();
    b.key(c.symbol, c.key);
    EXPECT_EQ(b.controls.hint, c.hint);
    EXPECT_EQ(test::drawing_joints(b.state), joints);
    EXPECT_EQ(test::drawing_faults(b.state), std::vector<std::string>{});
    if (*c.hint != '\0') {
      EXPECT_EQ(build_circuit_text(b.state, Board::Drawing), before) << "left as it was";
    }
  }
}

}  // namespace
}  // namespace amp
