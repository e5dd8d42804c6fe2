/*
 * Checks how split_label_at_digit cuts a label in two at its first digit and which position it
 * reports, with one table of labels run through it.
 */
#include "view/labels.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

struct SplitCase {
  const char* label;
  int found;
  const char* head;
  const char* tail;
  // One-based byte position of the digit, with two bytes to a Chinese character: 多用表1 gives 3 * 2
  // + 1 = 7.
  int position;
};

TEST(SplitLabelAtDigit, SplitsBeforeTheFirstDigitCountingFileBytes) {
  const SplitCase cases[] = {
      {"R1", 1, "R", "1", 2},     {"HA12", 1, "HA", "12", 3}, {"多用表1", 1, "多用表", "1", 7},
      {"A1B2", 1, "A", "1B2", 2}, {"7", 1, "", "7", 1},       {"电源", 0, "old", "old", -1},
      {"", 0, "old", "old", -1},
  };
  for (const SplitCase& c : cases) {
    // Without a digit these starting values must survive.
    std::string head = "old";
    std::string tail = "old";
    int position = -1;
    EXPECT_EQ(split_label_at_digit(c.label, head, tail, position), c.found) << c.label;
    EXPECT_EQ(head, c.head) << c.label;
    EXPECT_EQ(tail, c.tail) << c.label;
    EXPECT_EQ(position, c.position) << c.label;
  }
}

}  // namespace
}  // namespace amp
