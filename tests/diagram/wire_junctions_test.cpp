#include "diagram/wire_junctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amp {
namespace {

// Lines drawn with the thin pen (their last point left out), one after the
// other, and the marks each completes: "k: dot x,y" or "k: corner x,y" after
// line k.
struct JoinCase {
  std::string description;
  std::vector<WireLine> lines;
  std::vector<std::string> marks;
};

std::vector<std::string> marks_of(const std::vector<WireLine>& lines) {
  WireJoins joins;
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

}  // namespace
}  // namespace amp
