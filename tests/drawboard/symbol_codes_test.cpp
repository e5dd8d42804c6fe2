/*
 * Checks the table of orientation codes behind the drawing board's symbols: how a code changes
 * when its symbol is turned or mirrored, and which terminals it then has. The first tests call the
 * four operations and the contact class on bare integers, sweeping the range or comparing single
 * rows. The later ones put symbols into a GlobalState, whose lists count from 1, and read terminal
 * names back by side or by grid point. A symbol's code is held in word19, so changing that field
 * alone is enough to change its terminals.
 */
#include "drawboard/symbol_codes.h"

#include <gtest/gtest.h>

#include <climits>

#include "drawboard_fixture.h"

namespace amp {
namespace {

using test::board_symbol;

// Codes 1 to 58 have terminals; 59 to 64 are the blank circles, which turn like the others but
// have none.
constexpr int kSymbolCodes = 58;
constexpr int kAllCodes = 64;

// Left out of the undo test because a turn shows both ends: 51 becomes 31, and which end was
// hidden is lost.
bool is_rheostat_with_hidden_end(int code) { return code >= 51 && code <= 58; }

TEST(OrientationCodes, TurnsAndMirrorsUndoThemselvesOnEveryFullCode) {
  for (int code = 1; code <= kAllCodes; ++code) {
    if (is_rheostat_with_hidden_end(code)) continue;
    SCOPED_TRACE(code);
    EXPECT_EQ(code_after_clockwise_turn(code_after_counterclockwise_turn(code)), code);
    EXPECT_EQ(code_after_counterclockwise_turn(code_after_clockwise_turn(code)), code);
    int turned = code;
    // Four quarter turns make a full one. The closed switch has only two positions and goes 6, 8,
    // 6, 8, 6.
    for (int k = 0; k < 4; ++k) turned = code_after_counterclockwise_turn(turned);
    EXPECT_EQ(turned, code);
    EXPECT_EQ(code_after_left_right_flip(code_after_left_right_flip(code)), code);
    EXPECT_EQ(code_after_up_down_flip(code_after_up_down_flip(code)), code);
  }
}

TEST(OrientationCodes, EveryOperationStaysInsideTheCodesFamilyRange) {
  for (int code = 1; code <= kAllCodes; ++code) {
    // The hidden-end codes are included here: they cannot be turned back, but must still stay in
    // range.
    for (int next : {code_after_counterclockwise_turn(code), code_after_clockwise_turn(code),
                     code_after_left_right_flip(code), code_after_up_down_flip(code)}) {
      EXPECT_GE(next, 1) << code;
      EXPECT_LE(next, kAllCodes) << code;
      // Comparing the two conditions also catches a symbol code that turns into a circle.
      EXPECT_EQ(code >= 59, next >= 59) << code;  // blank circles map among themselves
    }
  }
}

TEST(OrientationCodes, CodesOutsideTheTableTurnIntoZeroAndHaveNoState) {
  // 0 and 65 lie just outside the table, and the int limits catch arithmetic done on a code before
  // its range is checked.
  for (int code : {0, -1, 65, 1000, INT_MIN, INT_MAX}) {
    EXPECT_EQ(code_after_counterclockwise_turn(code), 0);
    EXPECT_EQ(code_after_clockwise_turn(code), 0);
    EXPECT_EQ(code_after_left_right_flip(code), 0);
    EXPECT_EQ(code_after_up_down_flip(code), 0);
    EXPECT_EQ(orientation_code_class(code), 0);
  }
}

// The operation is a plain function pointer, so one table can mix turns and flips.
struct OperationCase {
  const char* what;
  int (*operation)(int);
  int code, expected;
};

TEST(OrientationCodes, TableCases) {
  const OperationCase cases[] = {
      {"closed switch turns to vertical closed", code_after_counterclockwise_turn, 6, 8},
      {"closed switch turns to vertical closed", code_after_clockwise_turn, 6, 8},
      {"open switch turns the same both ways", code_after_clockwise_turn, 5, 7},
      {"blade on left end, ccw: blade stays on that end", code_after_counterclockwise_turn, 10, 17},
      {"blade on left end, cw", code_after_clockwise_turn, 10, 19},
      {"hidden end, turned: both ends shown", code_after_counterclockwise_turn, 51, 31},
      {"hidden end, mirror keeping base: both ends shown", code_after_left_right_flip, 51, 29},
      {"hidden end, mirror changing base keeps it hidden", code_after_up_down_flip, 51, 53},
      {"hidden end, left-right on a vertical base", code_after_left_right_flip, 55, 57},
      {"source mirrored left-right swaps poles", code_after_left_right_flip, 1, 2},
      {"meter circles", code_after_counterclockwise_turn, 61, 64},
  };
  for (const OperationCase& c : cases) EXPECT_EQ(c.operation(c.code), c.expected) << c.what;
}

TEST(OrientationCodes, ContactClassOfEveryCode) {
  for (int code = 1; code <= kAllCodes; ++code) {
    // The two lists share no code, so the order of the loops does not matter. A turn can change
    // the class of a double-throw switch: 10 turned counterclockwise is 17, going from class 1 to
    // 3, while clockwise it is 19 and stays in class 1.
    int expected = 0;
    for (int closed : {6, 8, 10, 13, 16, 19}) expected = code == closed ? 1 : expected;
    for (int right_end : {11, 14, 17, 20}) expected = code == right_end ? 3 : expected;
    EXPECT_EQ(orientation_code_class(code), expected) << code;
  }
  // A turned closed switch stays closed.
  EXPECT_EQ(orientation_code_class(code_after_clockwise_turn(6)), 1);
}

// The four names stand in the order left, right, top, bottom, with an empty string for a side
// without a terminal. A circle (62) and a symbol without a code (0) have none at all.
TEST(SymbolTerminals, NamesBySideForEachKindOfCode) {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("电源1", 2, 0, 0));
  state.drawing_components.push_back(board_symbol("双掷开关1", 18, 0, 0));
  state.drawing_components.push_back(board_symbol("变阻器1", 51, 0, 0));
  state.drawing_components.push_back(board_symbol("电灯1", 62, 0, 0));
  state.drawing_components.push_back(board_symbol("电灯2", 0, 0, 0));
  EXPECT_EQ(symbol_terminal_names(state, 1), (SymbolTerminals{"电源1∨", "电源1∧", "", ""}));
  EXPECT_EQ(symbol_terminal_names(state, 2),
            (SymbolTerminals{"", "双掷开关1右∧", "双掷开关1左∧", "双掷开关1右∨"}));
  EXPECT_EQ(symbol_terminal_names(state, 3), (SymbolTerminals{"变阻器1左∧", "", "变阻器1右∧", ""}));
  EXPECT_EQ(symbol_terminal_names(state, 4), SymbolTerminals{});
  EXPECT_EQ(symbol_terminal_names(state, 5), SymbolTerminals{});
}

TEST(SymbolTerminals, NonPolarSymbolsKeepPlusOnTheLeftOrTopAfterEveryOperation) {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("S", 0, 0, 0));
  ComponentRecord& symbol = state.drawing_components.at(1);
  // Unlike the source, whose poles change sides when 1 is mirrored into 2, these symbols are
  // renamed so that "∧" stays on the left or top.
  for (int first : {5, 21, 23, 25, 27, 33}) {
    for (auto operation : {code_after_counterclockwise_turn, code_after_clockwise_turn,
                           code_after_left_right_flip, code_after_up_down_flip}) {
      symbol.word19 = operation(first);
      const SymbolTerminals names = symbol_terminal_names(state, 1);
      EXPECT_TRUE(names[0] == "S∧" || names[2] == "S∧") << first << " -> " << symbol.word19;
    }
  }
}

// A symbol's x and y are its upper left corner, and its terminals lie in the middle of the sides:
// for (4, 6) these are left (4, 7), top (5, 6) and right (6, 7). Where two symbols share a point,
// the earlier in the list wins.
TEST(TerminalAtGridPoint, FindsTheFirstSymbolsTerminalOnThePoint) {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("变阻器1", 51, 4, 6));  // right end hidden
  state.drawing_components.push_back(board_symbol("电阻1", 25, 6, 6));  // its left point is 变阻器1's right
  state.drawing_components.push_back(board_symbol("电阻2", 25, 6, 6));
  EXPECT_EQ(terminal_at_grid_point(state, {6, 7}), "电阻1∧");  // hidden end: the next symbol is found
  EXPECT_EQ(terminal_at_grid_point(state, {5, 6}), "变阻器1右∧");
  EXPECT_EQ(terminal_at_grid_point(state, {4, 7}), "变阻器1左∧");
  EXPECT_EQ(terminal_at_grid_point(state, {5, 7}), "");  // centre
  EXPECT_EQ(terminal_at_grid_point(state, {4, 6}), "");  // corner
  EXPECT_EQ(terminal_at_grid_point(state, {8, 7}), "电阻1∨");
}

TEST(TerminalAtGridPoint, SymbolsAtTheEdgeOfTheIntRangeDoNotOverflow) {
  GlobalState state;
  // The left point is y + 1 = INT_MAX, still an int, but the right one would need x + 2, which
  // overflows.
  state.drawing_components.push_back(board_symbol("电阻1", 25, INT_MAX, INT_MAX - 1));
  EXPECT_EQ(terminal_at_grid_point(state, {INT_MAX, INT_MAX}), "电阻1∧");
}

TEST(SymbolTerminals, EverySymbolCodeHasTwoOrThreeTerminals) {
  GlobalState state;
  state.drawing_components.push_back(board_symbol("S", 0, 0, 0));
  for (int code = 1; code <= kSymbolCodes; ++code) {
    state.drawing_components.at(1).word19 = code;
    int count = 0;
    // Counts the sides that have a name: two for the rheostat 51, three for the double-throw
    // switch 18.
    for (const std::string& name : symbol_terminal_names(state, 1)) count += name.empty() ? 0 : 1;
    EXPECT_GE(count, 2) << code;
    EXPECT_LE(count, 3) << code;
  }
}

}  // namespace
}  // namespace amp
