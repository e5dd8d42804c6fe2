// The arrow keys move a symbol one cell with its wires following its ends,
// and stop, saying why, before another symbol or a wire: no key move takes
// a symbol or a joint away.

#include "drawboard/board_key_move.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_press.h"
#include "drawboard_fixture.h"
#include "model/circuit_text.h"
#include "support/english_chosen.h"

namespace amp {
namespace {

// A source, R1 and R2 in a row (squares at columns 2, 8 and 14 of row 2),
// wired in a loop by keys: E to R1, R1 to R2, and R2 round to E.
struct Loop : test::BoardBench {
  Loop() {
    for (const auto& [kind, column] :
         {std::pair{Kind::PowerSource, 3}, {Kind::Resistor, 9}, {Kind::Resistor, 15}})
      place(kind, column, 3);
    wire(1, 1, 2, 0);
    wire(2, 1, 3, 0);
    wire(3, 1, 1, 0);
    drawboard_select_tool_reset(context);
  }
  // The placing tool's press on the middle grid point of the square.
  void place(Kind kind, int column, int row) {
    choose_drawboard_tool(context, placing(kind));
    handle_drawboard_press(context, 40 + 30 * column, 41 + 30 * row);
  }
  // W's wire from symbol a's end k to symbol b's end m.
  void wire(std::size_t a, std::size_t k, std::size_t b, std::size_t m) {
    const WireChoices choices = board_wire_choices(state, a);
    std::size_t skipped = 0;
    for (const WireChoice& far : choices.others)
      if (far.part == b && skipped++ == m) {
        ASSERT_TRUE(lay_board_wire(context, choices.own.at(k), far));
        return;
      }
    FAIL() << "no end " << m << " of symbol " << b;
  }
  void press(int key, std::size_t focused) {
    state.selected_symbol = static_cast<int>(focused);
    run_board_key(context, commands, *board_key_row(key, Qt::NoModifier));
  }
  std::string text() const { return build_circuit_text(state, Board::Drawing); }
  std::vector<std::vector<std::string>> joints() const { return test::drawing_joints(state); }
  // Every wire runs along the grid lines.
  bool wires_straight() const {
    for (const WireRecord& wire : state.drawing_wires)
      for (std::size_t k = 2; k <= wire.points.size(); ++k)
        if (wire.points.at(k - 1).x != wire.points.at(k).x && wire.points.at(k - 1).y != wire.points.at(k).y)
          return false;
    return true;
  }
};

// The refusal names the symbols by the labels drawn on them, in either language.
TEST(BoardKeyMove, ASymbolStopsBeforeAnotherAndTheJointsStay) {
  Loop board;
  const auto joints = board.joints();
  ASSERT_EQ(joints.size(), 3u);
  for (int k = 0; k < 6; ++k) board.press(Qt::Key_Right, 2);
  ASSERT_EQ(board.state.drawing_components.size(), 3u) << "R2 is still there";
  EXPECT_EQ(board.state.drawing_components.at(3).x, 14);
  EXPECT_EQ(board.state.drawing_components.at(2).x, 12) << "R1 stops where its end meets R2's";
  EXPECT_EQ(board.state.selected_symbol, 2);
  EXPECT_EQ(board.controls.hint, "R1前面是R2，不能再移动。");
  EXPECT_EQ(board.joints(), joints);
  EXPECT_TRUE(board.wires_straight());
  {
    test_support::EnglishChosen english;
    board.press(Qt::Key_Right, 2);
    EXPECT_EQ(board.controls.hint, "R2 is in the way of R1: it moves no further.");
  }
}

// One cell each way and back: the wires bend after the symbol and come back
// straight, the drawing as it was, joint by joint and byte by byte.
TEST(BoardKeyMove, WiresFollowAMoveAndAMoveBackUndoesIt) {
  const std::pair<int, int> keys[] = {
      {Qt::Key_Down, Qt::Key_Up}, {Qt::Key_Left, Qt::Key_Right}, {Qt::Key_Right, Qt::Key_Left}};
  for (const auto& [there, back] : keys) {
    SCOPED_TRACE(there);
    Loop board;
    const std::string before = board.text();
    const auto joints = board.joints();
    const std::size_t wires = board.state.drawing_wires.size();
    board.press(there, 2);
    EXPECT_NE(board.text(), before) << "it moved";
    EXPECT_EQ(board.joints(), joints);
    EXPECT_EQ(board.state.drawing_wires.size(), wires);
    EXPECT_TRUE(board.wires_straight());
    board.press(back, 2);
    EXPECT_EQ(board.text(), before) << board.controls.hint;
  }
}

// Where a T meets the symbol's end, the T stays and a short wire joins the
// end to it; going back takes that wire away again.
TEST(BoardKeyMove, ATAtAnEndStaysJoined) {
  Loop board;
  board.place(Kind::Lamp, 9, 7);
  // The wire tool from the lamp's right end round to R1's right end, from below: a T there.
  lay_board_route(board.context, {{10, 7}, {11, 7}, {11, 5}, {10, 5}, {10, 3}});
  const auto joints = board.joints();
  const std::size_t wires = board.state.drawing_wires.size();
  board.press(Qt::Key_Left, 2);
  EXPECT_EQ(board.joints(), joints);
  EXPECT_EQ(board.state.drawing_wires.size(), wires + 1);
  EXPECT_TRUE(board.wires_straight());
  board.press(Qt::Key_Right, 2);
  EXPECT_EQ(board.joints(), joints);
  EXPECT_EQ(board.state.drawing_wires.size(), wires);
}

// A wire across the way, or the grid's edge, stops the symbol too.
TEST(BoardKeyMove, AWireAcrossTheWayOrTheEdgeStopsIt) {
  Loop board;
  // R2's wire round to the source runs along a row below or above the symbols.
  int row = 3;
  for (const Point p : board.state.drawing_wires.at(3).points)
    if (std::abs(p.y - 3) > std::abs(row - 3)) row = p.y;
  ASSERT_NE(row, 3);
  const bool down = row > 3;
  for (int k = 0; k < 8; ++k) board.press(down ? Qt::Key_Down : Qt::Key_Up, 2);
  EXPECT_EQ(board.controls.hint, "R1前面有导线，不能再移动。");
  EXPECT_EQ(board.state.drawing_wires.size(), 3u);
  EXPECT_TRUE(board.wires_straight());
  const ComponentRecord& moved = board.state.drawing_components.at(2);
  EXPECT_EQ(moved.y + (down ? 2 : 0), row) << "its square's edge on the wire";

  test::BoardBench edge;
  choose_drawboard_tool(edge.context, placing(Kind::Resistor));
  handle_drawboard_press(edge.context, 40 + 30 * 3, 41 + 30 * 3);
  drawboard_select_tool_reset(edge.context);
  for (int k = 0; k < 4; ++k) {
    edge.state.selected_symbol = 1;
    run_board_key(edge.context, edge.commands, *board_key_row(Qt::Key_Left, Qt::NoModifier));
  }
  EXPECT_EQ(edge.state.drawing_components.at(1).x, 0);
  EXPECT_EQ(edge.controls.hint, "R1已到绘图区边上。");
}

}  // namespace
}  // namespace amp
