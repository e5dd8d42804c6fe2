/*
 * Checks which dots and corners are reported as wires are added one at a time. A small table fixes
 * the expected marks for named layouts, and a slower pixel-by-pixel reference then has to agree on
 * random drawings and on a long ladder. Both implementations are fed through the same helper,
 * which turns their marks into strings tagged with the line that completed them. Order therefore
 * matters: the same lines in another order may give their marks at other indexes.
 */
#include "diagram/wire_junctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace amp {
namespace {

// Lines drawn with the thin pen (their last point left out), one after the
// other, and the marks each completes: "k: dot x,y" or "k: corner x,y" after
// line k.
struct JoinCase {
  std::string description;
  std::vector<WireLine> lines;
  // Compared in exact order, with k counted from zero; within one line, corners come before dots.
  std::vector<std::string> marks;
};

// Joins needs a default constructor and an add() returning WireJoins::Marks, so that the reference
// can stand in for the tested class.
template <class Joins = WireJoins>
std::vector<std::string> marks_of(const std::vector<WireLine>& lines) {
  // One object lives through the whole drawing, because a mark depends on the lines added earlier.
  Joins joins;
  std::vector<std::string> out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const WireJoins::Marks marks = joins.add(lines[k]);
    for (const WirePoint& c : marks.corners)
      out.push_back(std::to_string(k) + ": corner " + std::to_string(c.x) + "," + std::to_string(c.y));
    for (const WirePoint& d : marks.dots)
      out.push_back(std::to_string(k) + ": dot " + std::to_string(d.x) + "," + std::to_string(d.y));
  }
  return out;
}

TEST(WireJoins, DotsAndCornersAsTheWiresThatMakeThemAreDrawn) {
  const JoinCase cases[] = {
      {"a lead ending on a bar", {{20, 0, 20, 40}, {0, 20, 20, 20}}, {"1: dot 20,20"}},
      {"the bar drawn after the lead", {{0, 20, 20, 20}, {20, 0, 20, 40}}, {"1: dot 20,20"}},
      {"a lead painting the bar's pixel too", {{20, 0, 20, 40}, {0, 20, 21, 20}}, {"1: dot 20,20"}},
      {"a lead a pixel short of the bar", {{20, 0, 20, 40}, {0, 20, 19, 20}}, {}},
      {"two leads ending on a bar from either side, one dot",
       {{20, 0, 20, 40}, {0, 20, 20, 20}, {40, 20, 20, 20}},
       {"1: dot 20,20"}},
      {"a wire crossing a bar", {{20, 0, 20, 40}, {0, 20, 41, 20}}, {}},
      {"a crossing that a third wire ending there makes a junction",
       {{20, 0, 20, 40}, {0, 20, 41, 20}, {20, 20, 30, 30}},
       {"2: dot 20,20"}},
      {"a corner painted by one wire", {{20, 0, 20, 21}, {0, 20, 20, 20}}, {}},
      {"a corner both wires leave out", {{20, 0, 20, 20}, {0, 20, 20, 20}}, {"1: corner 20,20"}},
      {"a corner a third wire leaves from",
       {{20, 0, 20, 20}, {0, 20, 20, 20}, {20, 20, 20, 40}},
       {"1: corner 20,20", "2: dot 20,20"}},
      {"a straight run of two lines", {{0, 5, 10, 5}, {10, 5, 30, 5}}, {}},
      {"two T's on one bar",
       {{20, 0, 20, 40}, {0, 10, 20, 10}, {21, 30, 40, 30}},
       {"1: dot 20,10", "2: dot 20,30"}},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(marks_of(c.lines), c.marks) << c.description;
}

// The plain form, pixel by pixel: every pixel a line paints is kept with
// the directions it is wired to, and after each line every pixel it
// touched is looked at.
class PixelJoins {
 public:
  WireJoins::Marks add(const WireLine& line) {
    WireJoins::Marks marks;
    const std::vector<WirePoint> pixels = plain_pixels(line);
    // A line of no length stops here, so it is not counted as leaving out its point either.
    if (pixels.empty()) return marks;
    std::vector<WirePoint> touched;
    std::vector<WirePoint> new_ends = {pixels.front(), pixels.back()};
    paint(pixels, touched);
    const WirePoint last{line.x2, line.y2};
    // Counting comes after painting. With {20,0,20,20} then {0,20,20,20}, the count at 20,20
    // reaches 2 while no line has painted it, so it becomes a corner. Once painted it is in links_
    // and cannot be reported as a corner again.
    if (++left_out_[key(last)] >= 2 && !links_.contains(key(last))) {
      marks.corners.push_back(last);
      paint({last}, touched);
      new_ends.push_back(last);
    }
    for (const WirePoint& end : new_ends) {
      ends_.insert(key(end));
      // An end can turn an existing crossing beside it into a junction, so its neighbours are
      // examined even if this line painted none of them.
      for (const WirePoint& step : kAround) touched.push_back({end.x + step.x, end.y + step.y});
    }
    std::vector<WirePoint> junctions;
    // A junction needs three wired directions and a wire end on it or next to it. A plain crossing
    // has four directions but no end nearby, so it gets no dot. Touched pixels may repeat, hence
    // the search before adding.
    for (const WirePoint& p : touched)
      if (joins_of(p) >= 3 && near(ends_, p) &&
          std::find(junctions.begin(), junctions.end(), p) == junctions.end())
        junctions.push_back(p);
    // The order decides which of several adjacent candidates gets the dot: most directions first,
    // then smaller x, then smaller y.
    std::stable_sort(junctions.begin(), junctions.end(), [&](const WirePoint& a, const WirePoint& b) {
      const int ja = joins_of(a), jb = joins_of(b);
      return ja != jb ? ja > jb : a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    for (const WirePoint& p : junctions) {
      // One dot serves its whole neighbourhood, also for later lines: a second lead reaching the
      // same bar pixel from the other side adds none.
      if (near(dots_, p)) continue;
      dots_.insert(key(p));
      marks.dots.push_back(p);
    }
    return marks;
  }

  // A thin line's pixels, written out on its own.
  static std::vector<WirePoint> plain_pixels(const WireLine& l) {
    std::vector<WirePoint> out;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    // Steps along the longer axis. The loop stops before the last point, and equal end points give
    // no steps, so neither division below can be by zero.
    const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)));
    for (int i = 0; i < steps; ++i) {
      if (std::abs(dx) >= std::abs(dy)) {
        const int x = l.x1 + (dx > 0 ? i : -i);
        // Halves round away from zero, measured from the start: {0,0,4,2} gives 0,0 then 1,1 then
        // 2,1 then 3,2.
        out.push_back({x, l.y1 + static_cast<int>(std::llround((x - l.x1) * dy / dx))});
      } else {
        const int y = l.y1 + (dy > 0 ? i : -i);
        out.push_back({l.x1 + static_cast<int>(std::llround((y - l.y1) * dx / dy)), y});
      }
    }
    return out;
  }

 private:
  // Opposite directions sit at indexes d and 7 - d, which paint() relies on to set the return
  // link.
  static constexpr WirePoint kAround[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                           {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  static std::uint64_t key(const WirePoint& p) {
    // Going through 32 bits first keeps a negative y from sign-extending over the half that holds
    // x.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
           static_cast<std::uint32_t>(p.y);
  }
  static bool near(const std::unordered_set<std::uint64_t>& set, const WirePoint& p) {
    return set.contains(key(p)) ||
           std::any_of(std::begin(kAround), std::end(kAround), [&](const WirePoint& s) {
             return set.contains(key({p.x + s.x, p.y + s.y}));
           });
  }
  int joins_of(const WirePoint& p) const {
    const auto found = links_.find(key(p));
    return found == links_.end() ? 0 : std::popcount(found->second);
  }
  void paint(const std::vector<WirePoint>& pixels, std::vector<WirePoint>& touched) {
    const auto link = [&](const WirePoint& a, const WirePoint& b) {
      for (int d = 0; d < 8; ++d)
        if (kAround[d] == WirePoint{b.x - a.x, b.y - a.y}) {
          // Setting bits makes repeats harmless: overlapping wires do not raise the number of
          // directions.
          links_[key(a)] |= static_cast<std::uint8_t>(1u << d);
          links_[key(b)] |= static_cast<std::uint8_t>(1u << (7 - d));
        }
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const WirePoint& p = pixels[i];
      // Records the pixel as painted even with no links, and keeps the links of one painted
      // before.
      links_.try_emplace(key(p), 0);
      touched.push_back(p);
      if (i > 0) link(pixels[i - 1], p);
      // Separate wires join only across a shared side; diagonal links arise only between
      // successive pixels of one line.
      for (const WirePoint side : {WirePoint{p.x + 1, p.y}, WirePoint{p.x - 1, p.y}, WirePoint{p.x, p.y + 1},
                                   WirePoint{p.x, p.y - 1}})
        if (links_.contains(key(side))) {
          link(p, side);
          touched.push_back(side);
        }
    }
  }

  // A key's presence means painted; its bits are the linked directions, numbered as in kAround.
  std::unordered_map<std::uint64_t, std::uint8_t> links_;
  // First and last painted pixels of each line, plus the corners.
  std::unordered_set<std::uint64_t> ends_;
  // How many lines stop at a point without painting it.
  std::unordered_map<std::uint64_t, int> left_out_;
  std::unordered_set<std::uint64_t> dots_;
};

// Random drawings on a small board, their ends on a coarse grid so that
// wires meet, end on one another, cross, run side by side and overlap, some
// of them slanting, some crossing squares' edges and the axes: the marks
// each wire completes are those the pixel-by-pixel form finds.
TEST(WireJoins, MarksMatchThePixelByPixelFormOnRandomDrawings) {
  std::mt19937 random(112);
  for (int drawing = 0; drawing < 300; ++drawing) {
    const int grid = std::uniform_int_distribution<int>(1, 12)(random);
    const int origin = std::uniform_int_distribution<int>(-90, 60)(random);
    std::uniform_int_distribution<int> place(0, 12);
    std::uniform_int_distribution<int> nudge(-1, 1);
    std::vector<WireLine> lines;
    const int count = std::uniform_int_distribution<int>(1, 40)(random);
    for (int k = 0; k < count; ++k) {
      const int x1 = origin + grid * place(random), y1 = origin + grid * place(random);
      int x2 = x1, y2 = y1;
      switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
          x2 = origin + grid * place(random);
          break;
        case 1:
          y2 = origin + grid * place(random);
          break;
        case 2:
          x2 = origin + grid * place(random);
          y2 = origin + grid * place(random);
          break;
        case 3:
          // A nudge of 0 paints nothing, while 1 or -1 paints just the starting pixel.
          x2 = x1 + nudge(random);
          break;  // a point, or a corner's one pixel
        default:
          // Puts the far end up to a pixel off the grid, giving near misses and almost level
          // wires.
          x2 = origin + grid * place(random) + nudge(random);
          y2 = y1 + nudge(random);
      }
      lines.push_back({x1, y1, x2, y2});
      // Compared separately, so a difference in painting shows up apart from one in joining.
      EXPECT_EQ(painted_pixels(lines.back()), PixelJoins::plain_pixels(lines.back()));
    }
    ASSERT_EQ(marks_of(lines), marks_of<PixelJoins>(lines)) << "drawing " << drawing;
  }
}

// A long run of wires (a ladder's rails and rungs, each rail drawn in
// pieces), as wide as a big diagram: the marks are the plain form's.
TEST(WireJoins, MarksMatchThePixelByPixelFormOnALongLadder) {
  std::vector<WireLine> lines;
  for (int rung = 0; rung < 60; ++rung) {
    const int x = 100 + 70 * rung;
    lines.push_back({x - 70, 40, x, 40});
    lines.push_back({x - 70, 300, x, 300});
    lines.push_back({x, 40, x, 150});
    lines.push_back({x, 300, x, 190});
    // The rung stops at y 149, just above this bar, which gives a dot at x,150.
    lines.push_back({x - 5, 150, x + 6, 150});
  }
  const std::vector<std::string> marks = marks_of(lines);
  EXPECT_EQ(marks, marks_of<PixelJoins>(lines));
  // Guards against both forms agreeing on no marks at all.
  EXPECT_FALSE(marks.empty());
}

}  // namespace
}  // namespace amp
