#include "drawboard/symbol_turns.h"

#include <gtest/gtest.h>

#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "drawboard_fixture.h"

namespace amp {
namespace {

using test::board_symbol;
using test::board_wire;

// A closed switch at (2, 2) with a wire ending on its left terminal and one
// ending where its top terminal lands after a quarter turn.
GlobalState switch_between_wires() {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("开关1", 6, 2, 2));
  state.drawing_wires.push_back(board_wire(1, {{0, 3}, {2, 3}}));
  state.drawing_wires.push_back(board_wire(2, {{3, 0}, {3, 2}}));
  state.drawing_wire_max_number = 2;
  attach_symbol_terminals(state, 1);
  return state;
}

TEST(TurnSelectedSymbol, MovesTheTerminalsNodesToTheNewSides) {
  GlobalState state = switch_between_wires();
  // The left terminal's node, and wire 2's lone end until the next prune.
  ASSERT_EQ(state.drawing_junction_nodes.size(), 2u);
  state.selected_symbol = 1;
  turn_selected_symbol(state, code_after_counterclockwise_turn);
  const ComponentRecord& symbol = state.drawing_components.at(1);
  EXPECT_EQ(symbol.word19, 8);
  EXPECT_EQ(symbol.word4, 1);  // still closed
  EXPECT_EQ(symbol.x, 2);
  EXPECT_EQ(symbol.y, 2);
  // Detaching pruned both old nodes; attaching made one for wire 1's lone end
  // on the left point, which has no terminal now, and one at the top terminal.
  ASSERT_EQ(state.drawing_junction_nodes.size(), 2u);
  const JunctionNodeRecord& top = state.drawing_junction_nodes.at(2);
  EXPECT_EQ(top.point, (Point{3, 2}));
  EXPECT_EQ(top.ending_wires, OneBased<int>{2});
  EXPECT_EQ(top.terminals, OneBased<std::string>{"开关1∧"});
  EXPECT_TRUE(state.drawing_junction_nodes.at(1).terminals.empty());
  EXPECT_EQ(state.drawing_wires.size(), 2u);
}

TEST(TurnSelectedSymbol, NoOrStaleSelectionChangesNothing) {
  for (int selected : {0, 2, -1}) {
    GlobalState state = switch_between_wires();
    const GlobalState before = state;
    state.selected_symbol = selected;
    turn_selected_symbol(state, code_after_clockwise_turn);
    EXPECT_EQ(state.drawing_components, before.drawing_components);
    EXPECT_EQ(state.drawing_junction_nodes, before.drawing_junction_nodes);
  }
}

}  // namespace
}  // namespace amp
