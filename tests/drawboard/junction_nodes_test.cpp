/*
 * Checks the records of a drawing's wires and junction nodes after single edits, by comparing them
 * with records written out by hand. A node gathers the wires that start at a point, the wires that
 * end there and the texts of symbol ends, and its dot follows from how many members it has. The
 * first cases try the small steps: adding and replacing members, finding a wire at a point,
 * splitting it and numbering the new piece. The later ones attach or detach a whole symbol, with
 * the drawing built first through Board, since attaching works on the wires and symbols already
 * there.
 */
#include "drawboard/junction_nodes.h"

#include <gtest/gtest.h>

#include <climits>

#include "drawboard_fixture.h"

namespace amp {
namespace {

using test::board_symbol;
using test::board_wire;

// The dot is passed in and not worked out from the lists, so an expected record states it
// independently of the code under test.
JunctionNodeRecord node_at(Point point, OneBased<int> starting, OneBased<int> ending,
                           OneBased<std::string> terminals, int dot) {
  JunctionNodeRecord node;
  node.point = point;
  node.starting_wires = std::move(starting);
  node.ending_wires = std::move(ending);
  node.terminals = std::move(terminals);
  node.dot = dot;
  return node;
}

// Gives a braced list a type inside EXPECT_EQ. Bare braces would not do there, as the macro splits
// its arguments at their commas.
OneBased<Point> points_of(std::initializer_list<Point> points) { return OneBased<Point>(points); }

// Every invariant that the node operations keep after a prune.
void expect_nodes_consistent(const GlobalState& state) {
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    const std::size_t members = node.starting_wires.size() + node.ending_wires.size() + node.terminals.size();
    // A node with one member joins nothing, so a prune must have dropped it.
    EXPECT_GE(members, 2u);
    // The dot is derived from the member count: a wire's end and one terminal make two and give 0,
    // while a wire's start, another's end and a terminal make three and give 1.
    EXPECT_EQ(node.dot, members >= 3 ? 1 : 0);
  }
}

// A board with a resistor (code 25) or its vertical form (26) at (2, 2):
// left (2, 3), right (4, 3), top (3, 2), bottom (3, 4), centre (3, 3).
struct Board {
  GlobalState state;
  // Keeps the counter at the highest number used, in whatever order wires are added, so that a
  // piece split off later gets an unused number: wires 3 and 7 leave 7, and the next piece becomes
  // 8.
  Board& wire(int number, std::initializer_list<Point> points) {
    state.drawing_wires.push_back(board_wire(number, points));
    state.drawing_wire_max_number = std::max(state.drawing_wire_max_number, number);
    return *this;
  }
  // Only places the record. Its terminals are joined to nothing until attach_last runs.
  Board& symbol(const std::string& name, int code, int column, int row) {
    state.drawing_components.push_back(board_symbol(name, code, column, row));
    return *this;
  }
  // The list counts from one, so its size is the index of the symbol added last. Add at least one
  // symbol first, and the wires and neighbours it should meet.
  Board& attach_last() {
    attach_symbol_terminals(state, state.drawing_components.size());
    expect_nodes_consistent(state);
    return *this;
  }
};

TEST(AddJunctionNode, CreatesOnceAndAddsEachMemberOnce) {
  GlobalState state;
  // After the point come two starting wires, two ending wires and two terminal texts; 0 and an
  // empty text add nothing.
  add_junction_node(state, {1, 1}, 4, 0, 0, 0, "电阻1∧", "");
  ASSERT_EQ(state.drawing_junction_nodes.size(), 1u);
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({1, 1}, {4}, {}, {"电阻1∧"}, 0));
  // The point has a node already, so this call merges into it: 4 and the text are present and stay
  // single, 5 joins the ending wires and -1 is ignored like 0. Two members become three, which
  // turns the dot on.
  add_junction_node(state, {1, 1}, 4, 0, 5, -1, "电阻1∧", "");
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({1, 1}, {4}, {5}, {"电阻1∧"}, 1));
  // A member passed twice to a new node is counted once: no dot.
  add_junction_node(state, {2, 2}, 7, 7, 0, 0, "a∧", "");
  EXPECT_EQ(state.drawing_junction_nodes.at(2), node_at({2, 2}, {7}, {}, {"a∧"}, 0));
}

TEST(JunctionNodesReplaceRef, ReplacesRemovesAndPrunes) {
  GlobalState state;
  state.drawing_junction_nodes.push_back(node_at({0, 0}, {1, 2}, {3}, {"a∧"}, 1));
  state.drawing_junction_nodes.push_back(node_at({5, 0}, {9}, {1}, {}, 0));
  junction_nodes_replace_ref(state, 1, 8, 0, 0, "", "");  // starting 1 becomes 8, ending 1 untouched
  EXPECT_EQ(state.drawing_junction_nodes.at(1).starting_wires, (OneBased<int>{8, 2}));
  EXPECT_EQ(state.drawing_junction_nodes.at(2).ending_wires, (OneBased<int>{1}));
  // A new value of 0 or an empty text removes the member. The first node goes from four members to
  // three and keeps its dot; the second is left with wire 9 alone and is pruned.
  junction_nodes_replace_ref(state, 0, 0, 1, 0, "a∧", "");
  ASSERT_EQ(state.drawing_junction_nodes.size(), 1u);  // the second node kept one member
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({0, 0}, {8, 2}, {3}, {}, 1));
  // Wires 8 and 3 remain, so the node survives but loses its dot.
  junction_nodes_replace_ref(state, 2, 0, 0, 0, "", "");
  EXPECT_EQ(state.drawing_junction_nodes.at(1).dot, 0);
  EXPECT_EQ(int_array_contains(state.drawing_junction_nodes.at(1).starting_wires, 8), 1);
  EXPECT_EQ(int_array_contains(state.drawing_junction_nodes.at(1).starting_wires, 2), 0);
}

TEST(FindDrawingWireAtPoint, VerticesInsideStraightSegmentsAndTheEarlierWire) {
  GlobalState state;
  state.drawing_wires.push_back(board_wire(1, {{0, 0}, {4, 0}, {4, 4}, {6, 6}}));
  state.drawing_wires.push_back(board_wire(2, {{6, 6}, {6, 9}}));
  // A hit gives the wire, a point index and whether the point is a vertex. Inside a segment the
  // index is that of the segment's far end, so (2, 0), between points 1 and 2, gives 2 as the
  // corner does.
  EXPECT_EQ(find_drawing_wire_at_point(state, {4, 0}), (DrawingWireHit{1, 2, 1}));  // corner
  EXPECT_EQ(find_drawing_wire_at_point(state, {2, 0}), (DrawingWireHit{1, 2, 0}));
  EXPECT_EQ(find_drawing_wire_at_point(state, {4, 3}), (DrawingWireHit{1, 3, 0}));
  EXPECT_EQ(find_drawing_wire_at_point(state, {5, 5}), DrawingWireHit{});  // slanted: vertices only
  // The point is the last vertex of wire 1 and the first of wire 2; the wire listed first is
  // reported.
  EXPECT_EQ(find_drawing_wire_at_point(state, {6, 6}), (DrawingWireHit{1, 4, 1}));
  EXPECT_EQ(find_drawing_wire_at_point(state, {6, 7}), (DrawingWireHit{2, 2, 0}));
  EXPECT_EQ(find_drawing_wire_at_point(state, {7, 0}), DrawingWireHit{});
}

TEST(PointLists, SplitSharesThePointAndSegmentsMatchEitherWay) {
  const OneBased<Point> points = points_of({{0, 0}, {1, 0}, {2, 0}});
  const auto [first, second] = split_point_list(points, 2);
  EXPECT_EQ(first, points_of({{0, 0}, {1, 0}}));
  EXPECT_EQ(second, points_of({{1, 0}, {2, 0}}));
  EXPECT_EQ(wire_matches_segment(first, {1, 0}, {0, 0}), 1);
  EXPECT_EQ(wire_matches_segment(first, {0, 0}, {1, 0}), 1);
  // Having the right ends is not enough: the wire must consist of exactly two points, so both a
  // three-point wire and a single point fail.
  EXPECT_EQ(wire_matches_segment(points, {0, 0}, {2, 0}), 0);
  EXPECT_EQ(wire_matches_segment(points_of({{0, 0}}), {0, 0}, {0, 0}), 0);
}

TEST(AttachTerminalToDrawingWire, SplittingPassesTheOldEndsNodesToTheNewPiece) {
  Board board;
  board.wire(3, {{0, 0}, {6, 0}}).wire(7, {{6, 0}, {6, 5}});
  GlobalState& state = board.state;
  add_junction_node(state, {6, 0}, 7, 0, 3, 0, "", "");
  // The hit is looked up in the drawing as it stands at the call, because a split changes the wire
  // list: wire 7 moves from second place to third here.
  attach_terminal_to_drawing_wire(state, 0, 0, "k∧", {2, 0}, find_drawing_wire_at_point(state, {2, 0}));
  ASSERT_EQ(state.drawing_wires.size(), 3u);
  EXPECT_EQ(state.drawing_wires.at(1).points, points_of({{0, 0}, {2, 0}}));
  EXPECT_EQ(state.drawing_wires.at(2).number, 8);  // inserted right after the split wire
  EXPECT_EQ(state.drawing_wires.at(2).points, points_of({{2, 0}, {6, 0}}));
  EXPECT_EQ(state.drawing_wires.at(3).number, 7);
  // Wire 3 now stops at (2, 0), so its place among the wires ending at (6, 0) passes to piece 8.
  // Without that the node would name a wire that no longer reaches it.
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({6, 0}, {7}, {8}, {}, 0));
  EXPECT_EQ(state.drawing_junction_nodes.at(2), node_at({2, 0}, {8}, {3}, {"k∧"}, 1));
  // Splitting the last wire appends the new piece at the end.
  attach_terminal_to_drawing_wire(state, 0, 0, "", {6, 2}, find_drawing_wire_at_point(state, {6, 2}));
  EXPECT_EQ(state.drawing_wires.at(4).number, 9);
  EXPECT_EQ(state.drawing_wires.at(4).points, points_of({{6, 2}, {6, 5}}));
}

TEST(TakeDrawingWireNumber, StaysUniqueWhenTheCounterIsSpent) {
  GlobalState state;
  state.drawing_wires.push_back(board_wire(1, {}));
  state.drawing_wires.push_back(board_wire(INT_MAX, {}));
  state.drawing_wire_max_number = INT_MAX;
  // One more than INT_MAX would overflow, so a free number is searched for instead; 1 is taken,
  // which gives 2. With the counter at 4 the next is 5, although 2 to 4 are unused.
  EXPECT_EQ(take_drawing_wire_number(state), 2);
  state.drawing_wire_max_number = 4;
  EXPECT_EQ(take_drawing_wire_number(state), 5);
}

TEST(AttachSymbolTerminals, HorizontalSymbolOnAStraightWireCutsOutItsMiddle) {
  Board board;
  board.wire(1, {{0, 3}, {6, 3}}).symbol("电阻1", 25, 2, 2).attach_last();
  const GlobalState& state = board.state;
  ASSERT_EQ(state.drawing_wires.size(), 2u);
  // The wire is cut at both terminals, (2, 3) and (4, 3), and the piece between them is dropped;
  // left in place, it would join the symbol's two ends to each other.
  EXPECT_EQ(state.drawing_wires.at(1).points, points_of({{0, 3}, {2, 3}}));
  EXPECT_EQ(state.drawing_wires.at(2).points, points_of({{4, 3}, {6, 3}}));
  // Read from the drawing because the number depends on the order of the cuts, which this case
  // leaves open.
  const int outer_right = state.drawing_wires.at(2).number;
  ASSERT_EQ(state.drawing_junction_nodes.size(), 2u);
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({2, 3}, {}, {1}, {"电阻1∧"}, 0));
  EXPECT_EQ(state.drawing_junction_nodes.at(2), node_at({4, 3}, {outer_right}, {}, {"电阻1∨"}, 0));
}

TEST(AttachSymbolTerminals, VerticalSymbolAcrossAWireLeavesTwoFreePieces) {
  Board board;
  board.wire(1, {{0, 3}, {6, 3}}).symbol("电阻1", 26, 2, 2).attach_last();
  ASSERT_EQ(board.state.drawing_wires.size(), 2u);
  // The terminals (3, 2) and (3, 4) are off the wire, yet it crosses the square through the centre
  // and loses the part from column 2 to 4. The cut ends have no terminal to join, so no node
  // remains.
  EXPECT_EQ(board.state.drawing_wires.at(1).points, points_of({{0, 3}, {2, 3}}));
  EXPECT_EQ(board.state.drawing_wires.at(2).points, points_of({{4, 3}, {6, 3}}));
  EXPECT_TRUE(board.state.drawing_junction_nodes.empty());
}

TEST(AttachSymbolTerminals, WiresInsideTheSquareGoWithTheirNodes) {
  Board board;
  board
      .wire(1, {{10, 10}, {3, 3}, {0, 9}})         // through the centre
      .wire(2, {{2, 3}, {3, 2}})                   // left to top
      .wire(3, {{8, 8}})                           // a single point
      .wire(4, {{4, 3}, {5, 3}, {5, 6}, {4, 6}});  // starts on the right terminal
  // These nodes lie away from the symbol. Once wires 1 and 3 are removed each holds only its text,
  // so both must be pruned.
  add_junction_node(board.state, {10, 10}, 1, 0, 0, 0, "x∧", "");
  add_junction_node(board.state, {8, 8}, 3, 0, 0, 0, "y∧", "");
  board.symbol("电阻1", 25, 2, 2).attach_last();
  const GlobalState& state = board.state;
  ASSERT_EQ(state.drawing_wires.size(), 1u);
  EXPECT_EQ(state.drawing_wires.at(1).number, 4);
  ASSERT_EQ(state.drawing_junction_nodes.size(), 1u);  // where wire 4 starts on the right terminal
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({4, 3}, {4}, {}, {"电阻1∨"}, 0));
}

struct TerminalMeetsWireCase {
  const char* what;
  // An initializer_list does not own its points; they live as long as the cases array, so a case
  // must not be copied out to outlive it.
  std::initializer_list<Point> wire;
  JunctionNodeRecord node;
  OneBased<Point> first_wire;  // wire 1 afterwards
  std::size_t wires_after;
};

TEST(AttachSymbolTerminals, WireMeetingTheLeftTerminal) {
  const TerminalMeetsWireCase cases[] = {
      {"vertical wire through it",
       {{2, 0}, {2, 6}},
       node_at({2, 3}, {2}, {1}, {"电阻1∧"}, 1),
       points_of({{2, 0}, {2, 3}}),
       2},
      {"corner on it: split without a new point",
       {{0, 3}, {2, 3}, {2, 6}},
       node_at({2, 3}, {2}, {1}, {"电阻1∧"}, 1),
       points_of({{0, 3}, {2, 3}}),
       2},
      {"ending on it",
       {{0, 3}, {2, 3}},
       node_at({2, 3}, {}, {1}, {"电阻1∧"}, 0),
       points_of({{0, 3}, {2, 3}}),
       1},
      {"starting on it",
       {{2, 3}, {0, 3}},
       node_at({2, 3}, {1}, {}, {"电阻1∧"}, 0),
       points_of({{2, 3}, {0, 3}}),
       1},
  };
  for (const TerminalMeetsWireCase& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    board.wire(1, c.wire).symbol("电阻1", 25, 2, 2).attach_last();
    // Guards the at(1) below. A failed ASSERT leaves the whole test, so the remaining cases do not
    // run.
    ASSERT_EQ(board.state.drawing_junction_nodes.size(), 1u);
    EXPECT_EQ(board.state.drawing_junction_nodes.at(1), c.node);
    ASSERT_EQ(board.state.drawing_wires.size(), c.wires_after);
    EXPECT_EQ(board.state.drawing_wires.at(1).points, c.first_wire);
  }
}

TEST(AttachSymbolTerminals, NeighbouringTerminalsMeetWithoutAWire) {
  struct Case {
    const char* what;
    int code, column, row;  // of the other symbol; the attached one is 电阻2 (25) at (2, 2)
    OneBased<std::string> texts;
    Point point;
  };
  const Case cases[] = {
      {"side by side", 25, 0, 2, {"电阻1∨", "电阻2∧"}, {2, 3}},
      {"to the right", 25, 4, 2, {"电阻2∨", "电阻1∧"}, {4, 3}},
      {"diagonal, its top on our left", 26, 1, 3, {"电阻1∧", "电阻2∧"}, {2, 3}},
      {"diagonal, horizontal: no top terminal", 25, 1, 3, {}, {}},
      {"same square", 25, 2, 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    board.symbol("电阻1", c.code, c.column, c.row).symbol("电阻2", 25, 2, 2).attach_last();
    // No texts means that no node is expected, and the case's point is then unused.
    if (c.texts.empty()) {
      EXPECT_TRUE(board.state.drawing_junction_nodes.empty());
      continue;
    }
    ASSERT_EQ(board.state.drawing_junction_nodes.size(), 1u);
    EXPECT_EQ(board.state.drawing_junction_nodes.at(1), node_at(c.point, {}, {}, c.texts, 0));
  }
}

TEST(DetachSymbolTerminals, RemovesEachMarkOfTheKindAndPrunes) {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("双掷开关1", 9, 2, 2));
  state.drawing_components.push_back(board_symbol("电阻1", 25, 6, 2));
  state.drawing_junction_nodes.push_back(node_at({2, 3}, {}, {}, {"双掷开关1左∧", "x∧"}, 0));
  state.drawing_junction_nodes.push_back(node_at({4, 3}, {1}, {}, {"双掷开关1右∨"}, 0));
  state.drawing_junction_nodes.push_back(node_at({3, 2}, {}, {}, {"双掷开关1右∧", "y∧", "z∧"}, 1));
  state.drawing_junction_nodes.push_back(node_at({6, 3}, {}, {}, {"电阻1∧", "电阻1左∧", "q∧"}, 1));
  detach_symbol_terminals(state, 1);
  ASSERT_EQ(state.drawing_junction_nodes.size(), 2u);
  // The first two nodes fall to one member and are pruned. This one, third before, keeps y∧ and z∧
  // and loses its dot.
  EXPECT_EQ(state.drawing_junction_nodes.at(1), node_at({3, 2}, {}, {}, {"y∧", "z∧"}, 0));
  detach_symbol_terminals(state, 2);  // a two-terminal name: only "∧" and "∨"
  EXPECT_EQ(state.drawing_junction_nodes.at(2), node_at({6, 3}, {}, {}, {"电阻1左∧", "q∧"}, 0));
}

}  // namespace
}  // namespace amp
