/*
 * Answers questions about orientation codes from one constant table: which sides carry a terminal,
 * the contact state, and the code that follows a turn or a mirror. Lookups go through code_row, so
 * a code outside the table is handled in one place. A side's mark has two uses: its presence says
 * that there is a terminal, and its text, put after the symbol's name, is the terminal's text. The
 * operations only map a number to a number; the caller stores the result in the symbol. The
 * searches read drawing_components at each call and keep nothing between calls.
 */
#include "drawboard/symbol_codes.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace amp {

namespace {

// One orientation code: the mark at each side ("" none), the contact state and
// the code after a counter-clockwise turn, a clockwise turn, a left-right and
// a top-bottom mirror. Row n describes code n.
struct CodeRow {
  // Indexed by the numeric value of TerminalSide, so the order here, that of the enum and that of
  // kSideOffsets must agree.
  std::array<std::string_view, kTerminalSideCount> marks;  // left, right, top, bottom
  // Says which named end the blade touches, not which side. A turn may therefore change it: code
  // 10 has the blade on 左∧ at the left (state 1); a counter-clockwise turn brings that side to the
  // bottom, which row 17 names 右∨, so its state is 3. Clockwise gives code 19, where the blade is
  // at the top, still 左∧, and the state stays 1.
  int state;
  // These are codes counting from 1, not array indexes. An operation need not be undone by its
  // opposite: code 51 has one end hidden and turns counter-clockwise into 31, which has all three
  // terminals, and 31 turned clockwise gives 29, not 51. Codes 51 to 54 keep an end hidden only
  // under the top-bottom mirror, codes 55 to 58 only under the left-right one.
  int counterclockwise, clockwise, left_right, up_down;
};

// The marks below become part of terminal texts, as in "S1左∧" for a symbol named S1. Junction
// nodes are searched by such texts, so a changed mark would no longer match a text recorded with
// the old one.
constexpr std::string_view kNo;
constexpr std::string_view kPlus = "∧";
constexpr std::string_view kMinus = "∨";
constexpr std::string_view kLeftPlus = "左∧";
constexpr std::string_view kRightPlus = "右∧";
constexpr std::string_view kRightMinus = "右∨";

// A row's position is its code, and the last four columns refer to other rows by that position.
// Inserting, removing or reordering rows would shift the meaning of codes already stored in
// symbols and break those references; new rows belong at the end.
constexpr auto kCodes = std::to_array<CodeRow>({
    // 电源
    {{kPlus, kMinus, kNo, kNo}, 0, 4, 3, 2, 1},
    {{kMinus, kPlus, kNo, kNo}, 0, 3, 4, 1, 2},
    {{kNo, kNo, kPlus, kMinus}, 0, 1, 2, 3, 4},
    {{kNo, kNo, kMinus, kPlus}, 0, 2, 1, 4, 3},
    // 开关
    {{kPlus, kMinus, kNo, kNo}, 0, 7, 7, 5, 5},
    {{kPlus, kMinus, kNo, kNo}, 1, 8, 8, 6, 6},
    {{kNo, kNo, kPlus, kMinus}, 0, 5, 5, 7, 7},
    {{kNo, kNo, kPlus, kMinus}, 1, 6, 6, 8, 8},
    // 双掷
    {{kLeftPlus, kRightMinus, kRightPlus, kNo}, 0, 15, 18, 9, 12},
    {{kLeftPlus, kRightMinus, kRightPlus, kNo}, 1, 17, 19, 11, 13},
    {{kLeftPlus, kRightMinus, kRightPlus, kNo}, 3, 16, 20, 10, 14},
    {{kLeftPlus, kRightMinus, kNo, kRightPlus}, 0, 18, 15, 12, 9},
    {{kLeftPlus, kRightMinus, kNo, kRightPlus}, 1, 20, 16, 14, 10},
    {{kLeftPlus, kRightMinus, kNo, kRightPlus}, 3, 19, 17, 13, 11},
    {{kRightPlus, kNo, kLeftPlus, kRightMinus}, 0, 12, 9, 18, 15},
    {{kRightPlus, kNo, kLeftPlus, kRightMinus}, 1, 13, 11, 19, 17},
    {{kRightPlus, kNo, kLeftPlus, kRightMinus}, 3, 14, 10, 20, 16},
    {{kNo, kRightPlus, kLeftPlus, kRightMinus}, 0, 9, 12, 15, 18},
    {{kNo, kRightPlus, kLeftPlus, kRightMinus}, 1, 10, 14, 16, 20},
    {{kNo, kRightPlus, kLeftPlus, kRightMinus}, 3, 11, 13, 17, 19},
    // 电灯, 电铃, 电阻, 电阻箱
    {{kPlus, kMinus, kNo, kNo}, 0, 22, 22, 21, 21},
    {{kNo, kNo, kPlus, kMinus}, 0, 21, 21, 22, 22},
    {{kPlus, kMinus, kNo, kNo}, 0, 24, 24, 23, 23},
    {{kNo, kNo, kPlus, kMinus}, 0, 23, 23, 24, 24},
    {{kPlus, kMinus, kNo, kNo}, 0, 26, 26, 25, 25},
    {{kNo, kNo, kPlus, kMinus}, 0, 25, 25, 26, 26},
    {{kPlus, kMinus, kNo, kNo}, 0, 28, 28, 27, 27},
    {{kNo, kNo, kPlus, kMinus}, 0, 27, 27, 28, 28},
    // 变阻器
    {{kLeftPlus, kRightMinus, kRightPlus, kNo}, 0, 31, 32, 29, 30},
    {{kLeftPlus, kRightMinus, kNo, kRightPlus}, 0, 32, 31, 30, 29},
    {{kRightPlus, kNo, kLeftPlus, kRightMinus}, 0, 30, 29, 32, 31},
    {{kNo, kRightPlus, kLeftPlus, kRightMinus}, 0, 29, 30, 31, 32},
    // 电动机
    {{kPlus, kMinus, kNo, kNo}, 0, 34, 34, 33, 33},
    {{kNo, kNo, kPlus, kMinus}, 0, 33, 33, 34, 34},
    // 流计单
    {{kPlus, kMinus, kNo, kNo}, 0, 38, 37, 36, 35},
    {{kMinus, kPlus, kNo, kNo}, 0, 37, 38, 35, 36},
    {{kNo, kNo, kPlus, kMinus}, 0, 35, 36, 37, 38},
    {{kNo, kNo, kMinus, kPlus}, 0, 36, 35, 38, 37},
    // 流表双
    {{kPlus, kMinus, kNo, kNo}, 0, 42, 41, 40, 39},
    {{kMinus, kPlus, kNo, kNo}, 0, 41, 42, 39, 40},
    {{kNo, kNo, kPlus, kMinus}, 0, 39, 40, 41, 42},
    {{kNo, kNo, kMinus, kPlus}, 0, 40, 39, 42, 41},
    // 压表双
    {{kPlus, kMinus, kNo, kNo}, 0, 46, 45, 44, 43},
    {{kMinus, kPlus, kNo, kNo}, 0, 45, 46, 43, 44},
    {{kNo, kNo, kPlus, kMinus}, 0, 43, 44, 45, 46},
    {{kNo, kNo, kMinus, kPlus}, 0, 44, 43, 46, 45},
    // 二极管
    {{kPlus, kMinus, kNo, kNo}, 0, 50, 49, 48, 47},
    {{kMinus, kPlus, kNo, kNo}, 0, 49, 50, 47, 48},
    {{kNo, kNo, kPlus, kMinus}, 0, 47, 48, 49, 50},
    {{kNo, kNo, kMinus, kPlus}, 0, 48, 47, 50, 49},
    // 变阻器 with one end hidden
    {{kLeftPlus, kNo, kRightPlus, kNo}, 0, 31, 32, 29, 53},
    {{kNo, kRightMinus, kRightPlus, kNo}, 0, 31, 32, 29, 54},
    {{kLeftPlus, kNo, kNo, kRightPlus}, 0, 32, 31, 30, 51},
    {{kNo, kRightMinus, kNo, kRightPlus}, 0, 32, 31, 30, 52},
    {{kRightPlus, kNo, kLeftPlus, kNo}, 0, 30, 29, 57, 31},
    {{kRightPlus, kNo, kNo, kRightMinus}, 0, 30, 29, 58, 31},
    {{kNo, kRightPlus, kLeftPlus, kNo}, 0, 29, 30, 55, 32},
    {{kNo, kRightPlus, kNo, kRightMinus}, 0, 29, 30, 56, 32},
    // Blank circles of the renderer: no symbol, no terminals
    {{kNo, kNo, kNo, kNo}, 0, 60, 60, 59, 59},
    {{kNo, kNo, kNo, kNo}, 0, 59, 59, 60, 60},
    {{kNo, kNo, kNo, kNo}, 0, 64, 63, 62, 61},
    {{kNo, kNo, kNo, kNo}, 0, 63, 64, 61, 62},
    {{kNo, kNo, kNo, kNo}, 0, 61, 62, 63, 64},
    {{kNo, kNo, kNo, kNo}, 0, 62, 61, 64, 63},
});

// Grid offsets of the four sides from the square's top-left point.
constexpr std::array<Point, kTerminalSideCount> kSideOffsets = {{{0, 1}, {2, 1}, {1, 0}, {1, 2}}};

// Lives at namespace scope because code_row returns a reference to it, which must stay valid after
// the call.
constexpr CodeRow kNoCode{{kNo, kNo, kNo, kNo}, 0, 0, 0, 0, 0};

// The row of a code; codes outside the table (from a damaged file, say) read
// as a code without terminals that every operation turns into 0.
const CodeRow& code_row(int code) {
  // The bounds are checked before the subtraction and the cast, so 0 or a negative code never
  // becomes a huge index. Code 64 reads element 63, the last one; code 65 gets kNoCode.
  if (code < 1 || code > static_cast<int>(kCodes.size())) return kNoCode;
  return kCodes[static_cast<std::size_t>(code - 1)];
}

}  // namespace

// Adds the side's offset to the top-left point. A square at (3, 5) has its left terminal at (3,
// 6), right at (5, 6), top at (4, 5) and bottom at (4, 7).
Point terminal_point(int column, int row, TerminalSide side) {
  // Positions come from files: clamp instead of overflowing at the int limits.
  auto add = [](int a, int b) {
    // The 1LL factor makes the sum a long long, so INT_MAX + 2 is formed exactly and then cut back
    // to INT_MAX.
    return static_cast<int>(std::clamp<long long>(1LL * a + b, INT_MIN, INT_MAX));
  };
  const Point offset = kSideOffsets[static_cast<std::size_t>(side)];
  return {add(column, offset.x), add(row, offset.y)};
}

bool code_has_terminal(int code, TerminalSide side) {
  // Codes 59 to 64 are inside the table but have no marks, so they answer false for each side, as
  // codes outside it do.
  return !code_row(code).marks[static_cast<std::size_t>(side)].empty();
}

int orientation_code_class(int code) { return code_row(code).state; }
int code_after_counterclockwise_turn(int code) { return code_row(code).counterclockwise; }
int code_after_clockwise_turn(int code) { return code_row(code).clockwise; }
int code_after_left_right_flip(int code) { return code_row(code).left_right; }
int code_after_up_down_flip(int code) { return code_row(code).up_down; }

SymbolTerminals symbol_terminal_names(const GlobalState& state, std::size_t i) {
  const ComponentRecord& symbol = state.drawing_components.at(i);
  // word19 holds the symbol's orientation code; the texts therefore follow the symbol's present
  // position and change once it is turned.
  const CodeRow& row = code_row(symbol.word19);
  SymbolTerminals names;
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    if (!row.marks[side].empty()) names[side] = symbol.name + std::string(row.marks[side]);
  }
  return names;
}

// Computes the terminal points of each symbol in turn and stops at the first match, so where two
// symbols touch, the one earlier in the list wins. For a symbol S1 at (3, 5) with code 5, the
// point (3, 6) gives "S1∧".
std::string terminal_at_grid_point(const GlobalState& state, Point point) {
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const ComponentRecord& symbol = state.drawing_components.at(i);
    const CodeRow& row = code_row(symbol.word19);
    for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
      // A side without a terminal must be skipped before the points are compared, or its empty
      // midpoint would answer with the bare name.
      if (row.marks[side].empty()) continue;
      if (terminal_point(symbol.x, symbol.y, static_cast<TerminalSide>(side)) == point) {
        return symbol.name + std::string(row.marks[side]);
      }
    }
  }
  return "";
}

}  // namespace amp
