// A Wheatstone bridge drawn by the board's keys alone, through their
// handlers: its three-way joints are T's on the wires, each with its dot,
// never wires laid over each other at a symbol's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_key_focus.h"
#include "drawboard/board_keys.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "drawboard_fixture.h"

namespace amp {
namespace {

struct Bridge : test::BoardBench {
  void key(int key, int times = 1, int modifiers = Qt::NoModifier) {
    for (int k = 0; k < times; ++k) run_board_key(context, commands, *board_key_row(key, modifiers));
  }
  void place(Kind kind) { ASSERT_TRUE(place_symbol_by_key(context, kind)); }
  std::size_t focused() const { return static_cast<std::size_t>(state.selected_symbol); }
  // W from the focused symbol's end `end` (0 the first it lists) to symbol j's end `far`.
  void wire_to_end(std::size_t i, std::size_t end, std::size_t j, std::size_t far) {
    state.selected_symbol = static_cast<int>(i);
    const WireChoices choices = board_wire_choices(state, i);
    std::vector<WireChoice> ends;
    for (const WireChoice& c : choices.others)
      if (c.part == j) ends.push_back(c);
    EXPECT_EQ(board_wire_routes(state, choices.own.at(end), ends.at(far)).front().faults(), 0);
    ASSERT_TRUE(lay_board_wire(context, choices.own.at(end), ends.at(far)));
  }
  // W from the focused symbol's end to the wire whose number is given: a T.
  void wire_to_wire(std::size_t i, std::size_t end, int number) {
    state.selected_symbol = static_cast<int>(i);
    const WireChoices choices = board_wire_choices(state, i);
    for (const WireChoice& c : choices.others) {
      const std::size_t w = c.part == 0 ? find_drawing_wire_at_point(state, c.hit.anchor).wire : 0;
      if (w != 0 && state.drawing_wires.at(w).number == number) {
        const std::size_t before = state.drawing_wires.size();
        EXPECT_EQ(board_wire_routes(state, choices.own.at(end), c).front().faults(), 0) << "a clean way";
        ASSERT_TRUE(lay_board_wire(context, choices.own.at(end), c));
        EXPECT_EQ(state.drawing_wires.size(), before + 2) << "the wire, and the one it met split in two";
        return;
      }
    }
    FAIL() << "no wire " << number << " in the chooser";
  }
  int last_wire() const { return state.drawing_wires.at(state.drawing_wires.size()).number; }
};

TEST(BoardKeyBridge, ItsJointsAreTsWithTheirDots) {
  Bridge b;
  // Four arms round a square, the galvanometer upright between their middles, the cell below.
  b.place(Kind::Resistor);
  const std::size_t r1 = b.focused();
  b.place(Kind::Resistor);
  const std::size_t r2 = b.focused();
  b.key(Qt::Key_Right, 4);
  b.place(Kind::Resistor);
  const std::size_t r3 = b.focused();
  b.key(Qt::Key_Down, 6);
  b.key(Qt::Key_Left, 12);
  b.place(Kind::Resistor);
  const std::size_t r4 = b.focused();
  b.key(Qt::Key_Right, 4);
  b.place(Kind::Galvanometer);
  const std::size_t g = b.focused();
  b.key(Qt::Key_R);
  b.key(Qt::Key_Up, 3);
  b.key(Qt::Key_Left, 8);
  b.place(Kind::PowerSource);
  const std::size_t e = b.focused();
  b.key(Qt::Key_Down, 7);
  b.key(Qt::Key_Left, 8);
  const auto at = [&](std::size_t i) {
    return Point{b.state.drawing_components.at(i).x, b.state.drawing_components.at(i).y};
  };
  ASSERT_EQ(at(r1), (Point{2, 2}));
  ASSERT_EQ(at(r2), (Point{10, 2}));
  ASSERT_EQ(at(r3), (Point{2, 8}));
  ASSERT_EQ(at(r4), (Point{10, 8}));
  ASSERT_EQ(at(g), (Point{6, 5}));
  ASSERT_EQ(at(e), (Point{6, 12}));

  b.wire_to_end(r1, 1, r2, 0);          // the top arms in one run
  b.wire_to_wire(g, 0, b.last_wire());  // the galvanometer's top end onto it
  b.wire_to_end(r3, 1, r4, 0);
  b.wire_to_wire(g, 1, b.last_wire());
  b.wire_to_end(r1, 0, r3, 0);  // the left side
  const int left = b.last_wire();
  b.wire_to_end(r2, 1, r4, 1);  // the right side
  const int right = b.last_wire();
  b.wire_to_wire(e, 0, left);
  b.wire_to_wire(e, 1, right);

  using S = TerminalSide;
  const auto end = [&](std::size_t i, S side) {
    return symbol_terminal_names(b.state, i)[static_cast<std::size_t>(side)];
  };
  const auto joint = [&](std::vector<std::pair<std::size_t, S>> ends) {
    std::vector<std::string> texts;
    for (const auto& [i, side] : ends) texts.push_back(end(i, side));
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  std::vector<std::vector<std::string>> bridge = {
      joint({{r1, S::left}, {r3, S::left}, {e, S::left}}),
      joint({{r2, S::right}, {r4, S::right}, {e, S::right}}),
      joint({{r1, S::right}, {r2, S::left}, {g, S::top}}),
      joint({{r3, S::right}, {r4, S::left}, {g, S::bottom}}),
  };
  std::sort(bridge.begin(), bridge.end());
  EXPECT_EQ(test::drawing_joints(b.state), bridge);
  // Each joint's dot is at its T, none on a symbol's end.
  int dots = 0;
  for (const JunctionNodeRecord& node : b.state.drawing_junction_nodes) {
    if (node.dot == 0) continue;
    ++dots;
    EXPECT_TRUE(node.terminals.empty()) << node.point.x << "," << node.point.y;
  }
  EXPECT_EQ(dots, 4);

  // Tab reaches the wires and the dots after the symbols; Delete takes a wire away.
  std::vector<BoardItemKind> kinds;
  b.state.selected_symbol = 0;
  for (std::size_t k = 0; k < board_items_in_reading_order(b.state).size(); ++k) {
    b.key(Qt::Key_Tab);
    kinds.push_back(focused_board_item(b.state)->kind);
  }
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), BoardItemKind::Wire), 12);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), BoardItemKind::Junction), 4);
  EXPECT_EQ(kinds.back(), BoardItemKind::Junction);
  // A dot is told by the three symbols' ends its wires reach.
  for (const BoardItem& item : board_items_in_reading_order(b.state)) {
    if (item.kind != BoardItemKind::Junction) continue;
    const std::string title = board_item_title(b.state, item);
    std::size_t ends = 1;
    for (std::size_t at = title.find("、"); at != std::string::npos; at = title.find("、", at + 1)) ++ends;
    EXPECT_EQ(ends, 3u) << title;
  }
  while (focused_board_item(b.state)->kind != BoardItemKind::Wire)
    b.key(Qt::Key_Backtab, 1, Qt::ShiftModifier);
  const std::size_t wires = b.state.drawing_wires.size();
  b.key(Qt::Key_Delete);
  EXPECT_EQ(b.state.drawing_wires.size(), wires - 1);
  EXPECT_EQ(b.state.drawing_components.size(), 6u);
}

}  // namespace
}  // namespace amp
