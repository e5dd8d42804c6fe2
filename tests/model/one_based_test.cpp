/*
 * Checks that OneBased counts positions from 1 in access, erasing and inserting, and that at()
 * aborts outside that range.
 */
#include "model/one_based.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

TEST(OneBased, IndexesFromOne) {
  OneBased<int> a{10, 20, 30};
  EXPECT_EQ(a.at(1), 10);
  EXPECT_EQ(a[3], 30);
  a.erase(2);
  EXPECT_EQ(a, (OneBased<int>{10, 30}));
  a.insert(1, 5);
  // The list holds three items here, so index 4, one past the last, appends.
  a.insert(4, 40);
  EXPECT_EQ(a, (OneBased<int>{5, 10, 30, 40}));
  EXPECT_TRUE(a.contains_index(4));
  EXPECT_FALSE(a.contains_index(0));
  EXPECT_FALSE(a.contains_index(5));
}

TEST(OneBasedDeathTest, OutOfRangeStopsTheProgram) {
  OneBased<int> a{1};
  EXPECT_DEATH(a.at(0), "outside 1..1");
  EXPECT_DEATH(a.at(2), "outside 1..1");
}

}  // namespace
}  // namespace amp
