// A key move's wires are checked as a new wire is: the part of a wire that
// follows a symbol never runs along another wire, over another symbol's end
// or onto a wire it does not join. Where neither of its ways is clear the
// move is refused, saying why; a move there and back gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_press.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "drawboard_fixture.h"
#include "drawing_faults.h"
#include "model/board_edits.h"
#include "model/circuit_text.h"
#include "model/shown_names.h"
#include "support/english_chosen.h"

namespace amp {
namespace {

using S = TerminalSide;

// A board drawn as a pupil draws by keys: symbols placed, wires laid by W.
struct KeyDrawing : test::BoardBench {
  // The symbol whose square's top-left grid point is (x, y).
  void place(Kind kind, int x, int y) {
    choose_drawboard_tool(context, placing(kind));
    handle_drawboard_press(context, 40 + 30 * (x + 1), 41 + 30 * (y + 1));
    drawboard_select_tool_reset(context);
  }
  std::size_t symbol(const std::string& label) const {
    for (std::size_t i = 1; i <= state.drawing_components.size(); ++i)
      if (shown_part_title(state.drawing_components.at(i)) == label) return i;
    ADD_FAILURE() << "no " << label;
    return 1;
  }
  Point end(const std::string& label, S side) const {
    const ComponentRecord& s = state.drawing_components.at(symbol(label));
    return terminal_point(s.x, s.y, side);
  }
  // W from a's end to b's end, or (b "") onto the wire through grid point p: a T.
  void wire(const std::string& a, S from, const std::string& b, S to, Point p = {}) {
    const WireChoices choices = board_wire_choices(state, symbol(a));
    for (const WireChoice& own : choices.own)
      if (own.hit.anchor == end(a, from))
        for (const WireChoice& far : choices.others) {
          const bool wanted = b.empty()
                                  ? far.part == 0 && find_drawing_wire_at_point(state, far.hit.anchor).wire ==
                                                         find_drawing_wire_at_point(state, p).wire
                                  : far.part == symbol(b) && far.hit.anchor == end(b, to);
          if (wanted) {
            ASSERT_TRUE(lay_board_wire(context, own, far));
            return;
          }
        }
    FAIL() << "no way from " << a << " to " << b;
  }
  void tee(const std::string& a, S from, Point p) { wire(a, from, "", from, p); }
  void key(const std::string& label, int k) {
    state.selected_symbol = static_cast<int>(symbol(label));
    run_board_key(context, commands, *board_key_row(k, Qt::NoModifier));
  }
};

// A battery, a switch, a rheostat and a lamp in series; then an ammeter with
// a lamp in one branch, and a lamp with a voltmeter across it in the other.
void draw_worksheet(KeyDrawing& b) {
  b.place(Kind::PowerSource, 1, 1);
  b.place(Kind::Switch, 5, 1);
  b.place(Kind::Rheostat, 9, 1);
  b.place(Kind::Lamp, 13, 1);
  b.place(Kind::TwoRangeAmmeter, 13, 5);
  b.place(Kind::Lamp, 9, 5);
  b.place(Kind::Lamp, 11, 9);
  b.place(Kind::TwoRangeVoltmeter, 11, 12);
  b.wire("电源", S::right, "S1", S::left);
  b.wire("S1", S::right, "R1", S::left);
  b.wire("R1", S::right, "L1", S::left);
  b.wire("L1", S::right, "A1", S::right);
  b.wire("A1", S::left, "L2", S::right);
  b.wire("L2", S::left, "电源", S::left);
  b.tee("L3", S::right, {16, 4});
  b.tee("L3", S::left, {1, 6});
  b.tee("V1", S::right, {13, 10});
  b.tee("V1", S::left, {11, 10});
}

// A Wheatstone bridge: four arms round a square, the galvanometer upright
// between their middles, the cell below; every three-way joint a T.
void draw_bridge(KeyDrawing& b) {
  b.place(Kind::Resistor, 2, 2);
  b.place(Kind::Resistor, 10, 2);
  b.place(Kind::Resistor, 2, 8);
  b.place(Kind::Resistor, 10, 8);
  b.place(Kind::Galvanometer, 6, 5);
  b.key("G1", Qt::Key_R);
  b.place(Kind::PowerSource, 6, 12);
  b.wire("R1", S::right, "R2", S::left);
  b.tee("G1", S::top, {5, 3});
  b.wire("R3", S::right, "R4", S::left);
  b.tee("G1", S::bottom, {5, 9});
  b.wire("R1", S::left, "R3", S::left);
  b.wire("R2", S::right, "R4", S::right);
  b.tee("电源", S::left, {1, 5});
  b.tee("电源", S::right, {13, 5});
}

struct MoveRow {
  const char* what;
  void (*draw)(KeyDrawing&);
  const char* symbol;  // the label drawn on it
  std::vector<int> keys;
  int refused = -1;  // the key that is refused, -1 none
  // The wires that differ after the keys, by number, as they run; none: the drawing as it was.
  std::vector<std::pair<int, std::vector<Point>>> wires = {};
};

constexpr int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;

// clang-format off
const MoveRow kMoves[] = {
    {"voltmeter there and back", draw_worksheet, "V1", {L, R}},
    // Its left wire would bend back along L3's wire: the second step is
    // refused, and two steps right end one past where it was.
    {"voltmeter twice left, twice right", draw_worksheet, "V1", {L, L, R, R}, 1,
     {{11, {{14, 13}, {14, 10}}}, {13, {{12, 13}, {10, 13}, {10, 10}}}}},
    // Bending back to the voltmeter's T's would lie along its wires: a
    // short piece joins each end to where its wire was.
    {"L3 down", draw_worksheet, "L3", {D}, -1,
     {{7, {{13, 11}, {13, 10}, {14, 10}}}, {9, {{11, 11}, {11, 10}, {10, 10}}}}},
    {"L3 down and up", draw_worksheet, "L3", {D, U}},
    // Its right wire would bend back along the lower branch's wire: a short piece joins it.
    {"ammeter down", draw_worksheet, "A1", {D}, -1,
     {{5, {{13, 7}, {11, 7}, {11, 6}}}, {8, {{16, 6}, {15, 6}, {15, 7}}}}},
    {"ammeter down and up", draw_worksheet, "A1", {D, U}},
    // Bending back would lie along the galvanometer's and the left side's wires.
    {"bridge R3 up", draw_bridge, "R3", {U}, -1,
     {{4, {{4, 8}, {4, 9}, {7, 9}}}, {10, {{1, 9}, {2, 9}, {2, 8}}}}},
    {"bridge R4 up and down", draw_bridge, "R4", {U, D}},
};
// clang-format on

std::vector<std::pair<int, std::vector<Point>>> changed_wires(const OneBased<WireRecord>& before,
                                                              const OneBased<WireRecord>& after) {
  std::vector<std::pair<int, std::vector<Point>>> changed;
  for (const WireRecord& wire : after) {
    std::vector<Point> points(wire.points.begin(), wire.points.end());
    bool same = false;
    for (const WireRecord& old : before)
      same = same || (old.number == wire.number && old.points == wire.points);
    if (!same) changed.push_back({wire.number, points});
  }
  std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return changed;
}

TEST(BoardKeyMoveWires, FollowedWiresLieClearOfOtherWiresAndEnds) {
  for (const MoveRow& row : kMoves) {
    SCOPED_TRACE(row.what);
    KeyDrawing b;
    row.draw(b);
    ASSERT_EQ(test::drawing_faults(b.state), std::vector<std::string>{}) << "the drawing as W laid it";
    ASSERT_EQ(b.commands.save_drawing(), 1);
    const std::string saved = build_circuit_text(b.state, Board::Drawing);
    const OneBased<WireRecord> wires = b.state.drawing_wires;
    for (std::size_t k = 0; k < row.keys.size(); ++k) {
      SCOPED_TRACE(k);
      const std::string before = build_circuit_text(b.state, Board::Drawing);
      b.controls.hint.clear();
      b.key(row.symbol, row.keys[k]);
      EXPECT_EQ(test::drawing_faults(b.state), std::vector<std::string>{});
      if (static_cast<int>(k) == row.refused) {
        EXPECT_EQ(b.controls.hint, std::string(row.symbol) + "的导线会沿着别的导线或压住端点，不能再移动。");
        EXPECT_EQ(build_circuit_text(b.state, Board::Drawing), before) << "left as it was";
      } else {
        EXPECT_EQ(b.controls.hint, "");
      }
    }
    EXPECT_EQ(changed_wires(wires, b.state.drawing_wires), row.wires);
    if (row.wires.empty()) {
      EXPECT_EQ(build_circuit_text(b.state, Board::Drawing), saved);
      EXPECT_FALSE(has_unsaved_changes(b.state, Board::Drawing)) << "no \"*\" in the title";
    }
  }
}

// Every symbol of both drawings, one step each way: a step taken leaves no
// fault, and a step back gives the saved bytes again.
TEST(BoardKeyMoveWires, EveryStepThereAndBackComesBack) {
  for (void (*draw)(KeyDrawing&) : {draw_worksheet, draw_bridge}) {
    KeyDrawing b;
    draw(b);
    ASSERT_EQ(b.commands.save_drawing(), 1);
    const std::string saved = build_circuit_text(b.state, Board::Drawing);
    for (std::size_t i = 1; i <= b.state.drawing_components.size(); ++i) {
      const std::string label = shown_part_title(b.state.drawing_components.at(i));
      for (const auto& [there, back] : {std::pair{L, R}, {R, L}, {U, D}, {D, U}}) {
        SCOPED_TRACE(label + " " + std::to_string(there));
        b.controls.hint.clear();
        b.key(label, there);
        EXPECT_EQ(test::drawing_faults(b.state), std::vector<std::string>{});
        if (!b.controls.hint.empty()) {
          EXPECT_EQ(build_circuit_text(b.state, Board::Drawing), saved) << b.controls.hint;
          continue;
        }
        b.key(label, back);
        EXPECT_EQ(b.controls.hint, "");
        EXPECT_EQ(build_circuit_text(b.state, Board::Drawing), saved);
        EXPECT_FALSE(has_unsaved_changes(b.state, Board::Drawing));
      }
    }
  }
}

TEST(BoardKeyMoveWires, TheRefusalIsSaidInEnglishToo) {
  KeyDrawing b;
  draw_worksheet(b);
  const std::size_t v1 = b.symbol("V1");
  test_support::EnglishChosen english;
  for (int k = 0; k < 2; ++k) {
    b.state.selected_symbol = static_cast<int>(v1);
    run_board_key(b.context, b.commands, *board_key_row(Qt::Key_Left, Qt::NoModifier));
  }
  EXPECT_EQ(b.controls.hint,
            "A wire of V1 would run along another wire or over an end: it moves no further.");
}

// The checker finds each fault in a drawing made to have it, and none in a clean T.
TEST(BoardKeyMoveWires, TheCheckerCatchesEachFault) {
  struct Case {
    const char* what;
    std::vector<WireRecord> wires;
    JunctionNodeRecord node;
    const char* fault;  // "" none
  };
  const auto node = [](Point p, std::vector<int> starting, std::vector<int> ending, std::string terminal) {
    JunctionNodeRecord n;
    n.point = p;
    for (int w : starting) n.starting_wires.push_back(w);
    for (int w : ending) n.ending_wires.push_back(w);
    if (!terminal.empty()) n.terminals.push_back(terminal);
    n.dot = n.starting_wires.size() + n.ending_wires.size() + n.terminals.size() >= 3 ? 1 : 0;
    return n;
  };
  const Case cases[] = {
      {"a T with its dot",
       {test::board_wire(1, {{0, 4}, {2, 4}}), test::board_wire(2, {{2, 4}, {4, 4}}),
        test::board_wire(3, {{2, 4}, {2, 6}})},
       node({2, 4}, {2, 3}, {1}, ""),
       ""},
      {"a wire along a wire",
       {test::board_wire(1, {{0, 4}, {2, 4}}), test::board_wire(2, {{2, 4}, {4, 4}}),
        test::board_wire(3, {{2, 4}, {1, 4}, {1, 6}})},
       node({2, 4}, {2, 3}, {1}, ""),
       "wire 3 along wire 1 at (2,4)-(1,4)"},
      {"a T without its joint",
       {test::board_wire(1, {{0, 4}, {4, 4}}), test::board_wire(3, {{2, 4}, {2, 6}})},
       {},
       "wire 3 ends inside wire 1 at (2,4)"},
      {"a dot on a straight wire",
       {test::board_wire(1, {{0, 4}, {2, 4}}), test::board_wire(2, {{2, 4}, {4, 4}}),
        test::board_wire(3, {{2, 4}, {3, 4}})},
       node({2, 4}, {2, 3}, {1}, ""),
       "dot at (2,4) where 2 lines meet"},
      {"a record away from its wire's end",
       {test::board_wire(1, {{0, 4}, {2, 4}}), test::board_wire(2, {{2, 4}, {4, 4}}),
        test::board_wire(3, {{2, 4}, {2, 6}})},
       node({2, 4}, {2, 1}, {1}, ""),
       "record at (2,4) holds wire 1, which ends elsewhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlobalState state;
    for (const WireRecord& wire : c.wires) state.drawing_wires.push_back(wire);
    if (!c.node.starting_wires.empty()) state.drawing_junction_nodes.push_back(c.node);
    const std::vector<std::string> faults = test::drawing_faults(state);
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(faults, std::vector<std::string>{});
    } else {
      EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
          << ::testing::PrintToString(faults);
    }
  }
}

// The checker's records clauses: two records at a point, and records that
// join other ends than the picture (a wire between two symbols' ends with a
// record at one end only).
TEST(BoardKeyMoveWires, TheCheckerCatchesRecordsThatPartFromThePicture) {
  GlobalState state;
  state.drawing_components.push_back(test::board_symbol("电阻1", 25, 2, 2));
  state.drawing_components.push_back(test::board_symbol("电阻2", 25, 6, 2));
  state.drawing_wires.push_back(test::board_wire(1, {{4, 3}, {6, 3}}));
  JunctionNodeRecord start;
  start.point = {4, 3};
  start.starting_wires.push_back(1);
  start.terminals.push_back("电阻1∨");
  state.drawing_junction_nodes.push_back(start);
  const auto has = [&](const std::string& fault) {
    const std::vector<std::string> faults = test::drawing_faults(state);
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
  };
  EXPECT_TRUE(has("the records join other ends than the picture shows"));
  JunctionNodeRecord end;
  end.point = {6, 3};
  end.ending_wires.push_back(1);
  end.terminals.push_back("电阻2∧");
  state.drawing_junction_nodes.push_back(end);
  EXPECT_EQ(test::drawing_faults(state), std::vector<std::string>{});
  state.drawing_junction_nodes.push_back(end);
  EXPECT_TRUE(has("two records at (6,3)"));
}

}  // namespace
}  // namespace amp
