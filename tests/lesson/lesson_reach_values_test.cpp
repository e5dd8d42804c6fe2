// The search along the values the hand sets, on readings made up as sums of
// the values' steps: where it finds a reading, where it proves there is
// none, and where it cannot tell.

#include "lesson/lesson_reach_values.h"

#include <gtest/gtest.h>

#include <functional>

namespace amp {
namespace {

// The side of `reading` at a point against each range [low, high]; a
// reading of nothing (below zero here) shows no side.
SidesAt sides_of(std::function<int(const std::vector<int>&)> reading,
                 std::vector<std::pair<int, int>> ranges) {
  return [=](const std::vector<int>& point) -> std::optional<std::vector<Side>> {
    const int value = reading(point);
    std::vector<Side> sides;
    for (const auto& [low, high] : ranges)
      sides.push_back(value < 0      ? Side::None
                      : value < low  ? Side::Below
                      : value > high ? Side::Above
                                     : Side::Met);
    return sides;
  };
}

TEST(LessonReachValues, FindsTheReadingOrProvesThereIsNone) {
  const auto x = [](const std::vector<int>& p) { return p[0]; };
  const auto down = [](const std::vector<int>& p) { return 100 - p[0]; };
  const auto tens = [](const std::vector<int>& p) { return 10 * p[0] + p[1]; };
  const auto fours = [](const std::vector<int>& p) { return 10 * p[0] + 4 * p[1]; };
  const auto none_low = [](const std::vector<int>& p) { return p[0] - 50; };
  const auto none = [](const std::vector<int>&) { return -1; };
  const struct {
    const char* name;
    std::vector<int> tops;
    std::function<int(const std::vector<int>&)> reading;
    std::pair<int, int> range;
    std::optional<bool> met;
  } cases[] = {
      {"one value, a step met", {100}, x, {30, 30}, true},
      {"one value falling, met between its ends", {100}, down, {40, 45}, true},
      {"one value, the range past its end", {100}, x, {101, 200}, false},
      {"two values, one point met", {9, 9}, tens, {57, 57}, true},
      {"two values, every corner below", {9, 9}, tens, {100, 200}, false},
      // At x = 0 the reading steps over 6 (4 to 8) within y's search: some
      // other x might meet it, so nothing is said.
      {"two values, a gap within the other's search", {9, 2}, fours, {6, 6}, std::nullopt},
      {"no reading at one end", {100}, none_low, {10, 20}, std::nullopt},
      // Below at one end, above at the other, and no reading halfway: the
      // order the halving goes by is broken there.
      {"no reading halfway",
       {100},
       [](const std::vector<int>& p) { return p[0] == 50 ? -1 : p[0]; },
       {49, 51},
       std::nullopt},
      {"no reading at either end", {100}, none, {10, 20}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(met_between(c.tops, sides_of(c.reading, {c.range})), c.met) << c.name;
}

TEST(LessonReachValues, TheStretchesEndsStandForEveryStep) {
  const auto x = [](const std::vector<int>& p) { return p[0]; };
  EXPECT_EQ(steps_standing_for_all(100, 2, sides_of(x, {{10, 20}, {30, 40}})),
            (std::vector<int>{0, 10, 21, 30, 41}));
  // A range between two steps is met on none of them.
  const auto tenths = [](const std::vector<int>& p) { return 10 * p[0]; };
  EXPECT_EQ(steps_standing_for_all(10, 1, sides_of(tenths, {{51, 59}})), (std::vector<int>{0}));
}

}  // namespace
}  // namespace amp
