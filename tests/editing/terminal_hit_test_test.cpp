/*
 * Checks which terminal of a component a press point belongs to, and which anchor point and meter
 * post come with it. `part` builds a component with its corner at a fixed place, each `HitCase`
 * gives a press relative to that corner, and one parameterised test feeds the pair to
 * `terminal_at`. The rows sit mostly on the edges of regions and where two regions meet, since
 * that is where a changed bound shows. A last test goes through a list of components with
 * `first_terminal_at` and checks that the lower index wins.
 */
#include "editing/terminal_hit_test.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/part_identity.h"

namespace amp {
namespace {

// The corner is away from the origin and its coordinates differ, so mixing up relative and
// absolute points, or x and y, would fail the rows.
constexpr int X = 200;
constexpr int Y = 300;

// The name and type key must be set before `identify_part`, which works on the record as it
// stands. The state words are written after it, so they hold the row's values whatever that call
// fills in.
ComponentRecord part(const std::string& key, int state = 0, int word5 = 0) {
  ComponentRecord c;
  c.name = key + "1";
  c.type_key = key;
  identify_part(c);
  c.word4 = state;
  c.word5 = word5;
  c.x = X;
  c.y = Y;
  return c;
}

// For a source, `word4` picks the kind and number of cells and `word5` the polarity; the test
// bench takes its two clip positions from them. Rows with a null mark expect a miss, and their
// anchor is not looked at.
struct HitCase {
  const char* what;
  ComponentRecord component;
  int dx, dy;        // press point relative to the corner
  const char* mark;  // nullptr: no terminal
  int ax, ay;        // anchor relative to the corner
  int post = kPostNone;
};

// Test names and failures show the case's description, not its bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class TerminalRows : public ::testing::TestWithParam<HitCase> {};

TEST_P(TerminalRows, NamesTheTerminalAndItsAnchor) {
  const HitCase& c = GetParam();
  const auto hit = terminal_at(c.component, X + c.dx, Y + c.dy);
  if (c.mark == nullptr) {
    // The message is evaluated only when the expectation fails, that is when `hit` holds a value,
    // so the dereference never meets an empty optional.
    EXPECT_FALSE(hit.has_value()) << hit->terminal;
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->terminal, c.component.name + c.mark);
  // The anchor is the terminal's fixed point, not the press: pressing the lamp at (22, 116) still
  // gives (22, 96).
  EXPECT_EQ(hit->anchor, (Point{X + c.ax, Y + c.ay}));
  EXPECT_EQ(hit->post, c.post);
}

// A region typically reaches 20 pixels from its anchor, edge included: the lamp's lower post at y
// = 96 takes 116 and not 117. Where two regions overlap, a cut decides: the flask's anchors at 40
// and 80 share x = 60, which goes to "∧". Dry cells move the right post by 72 each, so three cells
// put it at 216 and nothing is left at 144. On the dual ammeter 74 + 20 = 94 and 121 - 20 = 101,
// so 95 lies between the posts and misses.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TerminalRows,
    ::testing::Values(
        HitCase{"lamp up, bottom edge", part("电灯"), 22, 116, "∧", 22, 96},
        HitCase{"lamp below its region", part("电灯"), 22, 117, nullptr, 0, 0},
        HitCase{"lamp down", part("电灯"), 128, 96, "∨", 128, 96},
        HitCase{"temperature lamp shares the lamp's posts", part("温变电灯"), 108, 76, "∨", 128, 96},
        HitCase{"flask overlap goes to up", part("电热烧瓶"), 60, 225, "∧", 40, 225},
        HitCase{"flask down", part("电热烧瓶"), 61, 225, "∨", 80, 225},
        HitCase{"battery left post", part("电源", 0, 0), 37, -15, "∧", 21, 5},
        HitCase{"battery right post", part("电源", 0, 0), 38, 25, "∨", 54, 5},
        HitCase{"battery polarity swaps marks", part("电源", 0, 1), 1, 0, "∨", 21, 5},
        HitCase{"one dry cell right post", part("电源", 1, 0), 92, 37, "∨", 72, 17},
        HitCase{"three dry cells, polarity 1, left", part("电源", 3, 1), 0, 17, "∨", 0, 17},
        HitCase{"three dry cells, polarity 1, right", part("电源", 3, 1), 216, 17, "∧", 216, 17},
        HitCase{"three dry cells: the two-cell post is gone", part("电源", 3, 1), 144, 17, nullptr, 0, 0},
        HitCase{"four dry cells right post", part("电源", 4, 0), 268, -3, "∨", 288, 17},
        HitCase{"one storage cell, polarity 0", part("电源", 5, 0), 18, 28, "∨", 38, 48},
        HitCase{"one storage cell, polarity 1", part("电源", 5, 1), 136, 83, "∨", 116, 63},
        HitCase{"two storage cells T1 diagonal", part("电源", 6, 0), 120, 40, "∧", 116, 60},
        HitCase{"two storage cells T2 beside it", part("电源", 6, 0), 121, 40, "∨", 138, 47},
        HitCase{"two storage cells T3", part("电源", 6, 1), 157, 79, "∧", 137, 49},
        HitCase{"two storage cells T4 corner", part("电源", 6, 1), 98, 21, "∨", 116, 64},
        HitCase{"three storage cells, polarity 1", part("电源", 7, 1), 65, 3, "∧", 85, 23},
        HitCase{"storage source at polarity 2", part("电源", 7, 2), 115, 60, nullptr, 0, 0},
        HitCase{"power source in state 8", part("电源", 8, 0), 0, 17, nullptr, 0, 0},
        HitCase{"diode polarity 0 cut at 50/51", part("二极管", 0, 0), 51, 143, "∨", 58, 143},
        HitCase{"diode polarity 1 cut at 51/52", part("二极管", 0, 1), 52, 158, "∧", 60, 158},
        HitCase{"conducting diode keeps its posts", part("二极管", 1, 0), 42, 158, "∧", 42, 158},
        HitCase{"diode at polarity 2 has none", part("二极管", 0, 2), 42, 158, nullptr, 0, 0},
        HitCase{"switch", part("开关"), 149, 42, "∨", 129, 62},
        HitCase{"double throw common pole", part("双掷"), 94, 67, "左∨", 94, 67},
        HitCase{"double throw right", part("双掷"), 162, 82, "右∨", 182, 62},
        HitCase{"bell cut at 75/76", part("电铃"), 76, 85, "∨", 89, 105},
        HitCase{"resistor", part("电阻"), 6, 2, "∧", 26, 22},
        HitCase{"resistance box", part("电阻箱"), 174, 68, "∨", 154, 48},
        HitCase{"rheostat coil end", part("变阻器"), 48, 56, "左∧", 48, 56},
        HitCase{"rheostat slider post left", part("变阻器"), -11, -8, "左∨", 9, 12},
        HitCase{"rheostat slider post right", part("变阻器"), 200, 12, "右∧", 200, 12},
        HitCase{"rheostat coil other end", part("变阻器"), 160, 76, "右∨", 160, 56},
        HitCase{"motor", part("电动机"), 124, 123, "∧", 104, 103},
        HitCase{"galvanometer", part("流计单"), 9, 119, "∨", 29, 139},
        HitCase{"single voltmeter", part("压表单"), 121, 139, "∧", 121, 139},
        HitCase{"dual ammeter minus", part("流表双"), 29, 139, "∨", 29, 139, kPostMinus},
        HitCase{"dual ammeter low post", part("流表双"), 74, 139, "∧", 74, 139, kPostLow},
        HitCase{"dual ammeter high post", part("流表双"), 101, 139, "∧", 121, 139, kPostHigh},
        HitCase{"dual ammeter between posts", part("流表双"), 95, 139, nullptr, 0, 0},
        HitCase{"dual voltmeter", part("压表双"), 94, 159, "∧", 74, 139, kPostLow},
        HitCase{"binding post", part("接线柱"), 69, 43, "∧", 49, 23},
        HitCase{"test bench left clip", part("电阻测试", 106, 300), 103, -3, "∧", 123, 17},
        HitCase{"test bench right clip", part("电阻测试", 106, 300), 346, 37, "∨", 326, 17},
        HitCase{"test bench close clips: overlap is up", part("电阻测试", 106, 137), 143, 0, "∧", 123, 17},
        HitCase{"multimeter has no terminal", part("多用表"), 0, 0, nullptr, 0, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return "row" + std::to_string(info.index); });

TEST(FirstTerminalAt, LowerIndexWinsWhereRegionsOverlap) {
  OneBased<ComponentRecord> parts{part("电灯"), part("电阻")};
  parts.at(2).name = "电阻1";
  // The resistor's "∧" square (6..46, 2..42) overlaps nothing of the lamp; move it onto the lamp's.
  parts.at(2).x = X - 4;
  // The resistor's anchor (26, 22) shifted by (-4, +74) lands on (22, 96), exactly the lamp's "∧"
  // anchor, so the press below is in the middle of both regions and only the order of the list can
  // decide.
  parts.at(2).y = Y + 74;
  const auto hit = first_terminal_at(parts, X + 22, Y + 96);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->index, 1u);
  EXPECT_EQ(hit->hit.terminal, "电灯1∧");
  EXPECT_FALSE(first_terminal_at(parts, X + 500, Y + 500).has_value());
}

}  // namespace
}  // namespace amp
