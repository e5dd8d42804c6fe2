/*
 * Checks the drawing board's point lookups: which arrow or annotation lies under a canvas point,
 * and where a name first stands in a component list. Each lookup answers with a position counted
 * from 1, or 0 for no match. Records hold coordinates relative to the grid origin, while the
 * points tried are canvas points, so the origin is added before comparing. The arrow search is
 * also held against a plain sample-by-sample reference on random input.
 */
#include "drawboard/board_hit_tests.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "drawboard_fixture.h"
#include "model/arrow_hit.h"

namespace amp {
namespace {

// dx and dy are the extent from the start, not the end point.
ArrowRecord arrow(int start_x, int start_y, int dx, int dy) {
  ArrowRecord a;
  a.start_x = start_x;
  a.start_y = start_y;
  a.dx = dx;
  a.dy = dy;
  return a;
}

AnnotationRecord box(int x, int y, int width, int height) {
  AnnotationRecord a;
  a.x = x;
  a.y = y;
  a.width = width;
  a.height = height;
  return a;
}

// The two origin values differ, so swapping x and y shows up in the border cases.
GlobalState board_with_origin() {
  GlobalState state;
  state.grid_origin_x = 40;
  state.grid_origin_y = 41;
  return state;
}

TEST(HitTestDrawingArrow, SamplesAlongTheShaftRelativeToTheGridOrigin) {
  struct Case {
    const char* what;
    ArrowRecord arrow;
    int x, y;
    // 1 is the lone arrow's position. At length 70 there are 70 / 7 - 1 = 9 samples; the fifth, 70
    // * 5 / 9 = 38.9, is cut to 38.
    int expected;
  };
  // Canvas points: the origin (40, 41) is added to every arrow's start.
  const Case cases[] = {
      {"short arrow: near its start", arrow(0, 0, 13, 0), 40 + 6, 41 + 8, 1},
      {"short arrow: only its ends count", arrow(0, 0, 13, 0), 40 + 6, 41 + 9, 0},
      {"short arrow: within 10 of its end", arrow(0, 0, 13, 0), 40 + 13, 41 + 10, 1},
      {"70 px: near the sample at 38", arrow(0, 0, 70, 0), 40 + 38, 41 + 9, 1},
      {"70 px: too far off the shaft", arrow(0, 0, 70, 0), 40 + 38, 41 + 11, 0},
      {"70 px: exactly 10 from a sample", arrow(0, 0, 70, 0), 40 + 31, 41 + 10, 1},
      {"the grid origin is added", arrow(0, 0, 70, 0), 31, 10, 0},
  };
  for (const Case& c : cases) {
    GlobalState state = board_with_origin();
    state.drawing_arrows.push_back(c.arrow);
    EXPECT_EQ(hit_test_drawing_arrow(state, c.x, c.y), c.expected) << c.what;
  }
}

TEST(HitTestDrawingArrow, FirstArrowWinsAndHugeFileValuesStayFinite) {
  GlobalState state = board_with_origin();
  // Start plus origin already exceeds int here, so the sums need a wider type.
  state.drawing_arrows.push_back(arrow(INT_MAX, INT_MAX, INT_MAX, 0));
  state.drawing_arrows.push_back(arrow(0, 0, 20, 0));
  state.drawing_arrows.push_back(arrow(0, 0, 0, 20));
  // Both short arrows start at this point; the lower position is returned.
  EXPECT_EQ(hit_test_drawing_arrow(state, 40, 41), 2);
  EXPECT_EQ(hit_test_drawing_arrow(state, 40, 41 + 20), 3);
  EXPECT_EQ(hit_test_drawing_arrow(state, 500, 500), 0);
}

// Every sample of the arrow, tried one by one: what the faster search must agree with.
bool arrow_hit_by_every_sample(const ArrowRecord& a, int x, int y) {
  const int length = static_cast<int>(std::sqrt(1.0 * a.dx * a.dx + 1.0 * a.dy * a.dy));
  // Below length 14 this is 0: the loop is skipped, with its division by n, and only the two ends
  // count.
  const int n = std::max(length / 7 - 1, 0);
  auto near = [&](double px, double py) {
    // Samples are cut toward zero, so -7.8 becomes -7; rounding down would differ for negative
    // extents.
    const double ex = x - std::trunc(px), ey = y - std::trunc(py);
    return ex * ex + ey * ey <= 100;
  };
  bool hit = near(a.start_x, a.start_y) || near(a.start_x + a.dx, a.start_y + a.dy);
  for (int j = 1; j <= n; ++j)
    hit = hit || near(a.start_x + 1.0 * a.dx * j / n, a.start_y + 1.0 * a.dy * j / n);
  return hit;
}

TEST(ArrowPassesNear, AgreesWithTryingEverySample) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> extent(-300, 300), place(-320, 320);
  int hits = 0;
  for (int k = 0; k < 20000; ++k) {
    const ArrowRecord a = arrow(0, 0, extent(random), extent(random));
    // Points stay within 160 across and 16 down of the arrow's middle, which gives both hits and
    // misses.
    const int x = place(random) / 2 + a.dx / 2, y = place(random) / 20 + a.dy / 2;
    const bool expected = arrow_hit_by_every_sample(a, x, y);
    hits += expected ? 1 : 0;
    ASSERT_EQ(arrow_passes_near(a, 0, 0, x, y), expected) << a.dx << " " << a.dy << " at " << x << " " << y;
  }
  EXPECT_GT(hits, 1000);  // the points are not all misses
}

TEST(HitTestDrawingAnnotation, StrictlyInsideAndTopmostFirst) {
  GlobalState state = board_with_origin();
  state.drawing_annotations.push_back(box(0, 0, 100, 50));    // canvas 40..140 x 41..91
  state.drawing_annotations.push_back(box(50, 20, 100, 50));  // canvas 90..190 x 61..111
  // Its right and bottom edges overflow int, and as the last box it is topmost, yet it must not
  // match.
  state.drawing_annotations.push_back(box(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
  EXPECT_EQ(hit_test_drawing_annotation(state, 60, 60), 1);
  EXPECT_EQ(hit_test_drawing_annotation(state, 100, 70), 2);  // both hold it: the later wins
  EXPECT_EQ(hit_test_drawing_annotation(state, 40, 60), 0);   // on the left border
  EXPECT_EQ(hit_test_drawing_annotation(state, 60, 91), 0);   // on the bottom border
  EXPECT_EQ(hit_test_drawing_annotation(state, 20, 20), 0);
}

// Whole names are compared: a shared beginning is no match, and of two equal names the earlier
// position is returned.
TEST(PositionNamed, FirstEqualNameOrZero) {
  OneBased<ComponentRecord> components;
  components.push_back(test::board_symbol("电阻1", 25, 0, 0));
  components.push_back(test::board_symbol("电阻12", 25, 0, 0));
  components.push_back(test::board_symbol("电阻12", 25, 2, 0));
  EXPECT_EQ(position_named(components, "电阻12"), 2u);
  EXPECT_EQ(position_named(components, "电阻1"), 1u);
  EXPECT_EQ(position_named(components, "电阻"), 0u);
  EXPECT_EQ(position_named({}, "电阻1"), 0u);
}

}  // namespace
}  // namespace amp
