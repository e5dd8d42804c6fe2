/*
 * Checks the geometry of hand-drawn wires on small point lists with results worked out by hand.
 * Drawn points are thinned to knots, control points are solved for a smooth curve through the
 * knots, and the curve is sampled into whole pixels. The other tests cover removing points near a
 * position and bending a wire when an end or an inner point is dragged. Exact pixels are compared,
 * so the way fractions are dropped is part of what is fixed here.
 */
#include "editing/wire_shape.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

OneBased<Point> pts(std::initializer_list<Point> p) { return OneBased<Point>(p); }

TEST(Smoothing, TwoKnotsUseThirdPointControls) {
  const BezierControls c = bezier_control_points(pts({{0, 0}, {10, 0}}));
  ASSERT_EQ(c.first.size(), 1u);
  // A third and two thirds of 10 are 3.33 and 6.67, held as 3 and 6. The midpoint sample is then
  // 4.625, stored as 4.
  EXPECT_EQ(c.first[0], (Point{3, 0}));
  EXPECT_EQ(c.second[0], (Point{6, 0}));
  EXPECT_EQ(sample_bezier_path(pts({{0, 0}, {10, 0}}), 5.0), pts({{0, 0}, {4, 0}, {10, 0}}));
}

TEST(Smoothing, ThreeKnotsWorkedExample) {
  const OneBased<Point> knots = pts({{0, 0}, {60, 80}, {160, 80}});
  // The right-hand sides come from the knots: 0 + 2 * 60 = 120 and (8 * 60 + 160) / 2 = 320.
  // Solving 2a + b = 120 and a + 3.5b = 320 gives 16.667 and 86.667.
  const std::vector<double> fx = solve_first_control_points({120, 320});
  const std::vector<double> fy = solve_first_control_points({160, 360});
  EXPECT_NEAR(fx[0], 16.667, 1e-3);
  EXPECT_NEAR(fx[1], 86.667, 1e-3);
  EXPECT_NEAR(fy[0], 33.333, 1e-3);
  EXPECT_NEAR(fy[1], 93.333, 1e-3);

  const BezierControls c = bezier_control_points(knots);
  EXPECT_EQ(c.first, (std::vector<Point>{{16, 33}, {86, 93}}));
  EXPECT_EQ(c.second, (std::vector<Point>{{33, 66}, {123, 86}}));

  const OneBased<Point> path = sample_bezier_path(knots, 5.0);
  // Both chords are 100 long, so a spacing of 5 gives 20 steps each, plus the starting point.
  ASSERT_EQ(path.size(), 41u);
  EXPECT_EQ(path.at(1), (Point{0, 0}));
  EXPECT_EQ(path.at(2), (Point{2, 4}));
  EXPECT_EQ(path.at(3), (Point{4, 9}));
  EXPECT_EQ(path.at(4), (Point{7, 14}));
  EXPECT_EQ(path.at(39), (Point{148, 81}));
  EXPECT_EQ(path.at(40), (Point{154, 80}));
  EXPECT_EQ(path.at(41), (Point{160, 80}));
}

TEST(Smoothing, StraightKnotsSampleByTruncation) {
  const OneBased<Point> path = sample_bezier_path(pts({{0, 0}, {50, 0}, {100, 0}}), 5.0);
  ASSERT_GE(path.size(), 5u);
  // The controls 16.67 and 33.33 are cut to 16 and 33, so the first sample is 4.83 and is cut to
  // 4, not 5.
  EXPECT_EQ(path.at(2), (Point{4, 0}));
  EXPECT_EQ(path.at(3), (Point{9, 0}));
  EXPECT_EQ(path.at(4), (Point{14, 0}));
  EXPECT_EQ(path.at(5), (Point{19, 0}));
  EXPECT_EQ(path.back(), (Point{100, 0}));
}

// The distance is taken from the last knot kept, not from the previous point: (50, 0) is only 20
// from the skipped (30, 0).
TEST(Smoothing, ThinningKeepsKnotsMoreThan40Apart) {
  // (30,0) is within 40 of (0,0); (50,0) is not; the last point is always a knot.
  EXPECT_EQ(thin_and_smooth_points(pts({{0, 0}, {30, 0}, {50, 0}, {100, 0}})),
            sample_bezier_path(pts({{0, 0}, {50, 0}, {100, 0}}), 5.0));
  // A point exactly 40 px away is skipped.
  EXPECT_EQ(thin_and_smooth_points(pts({{0, 0}, {40, 0}, {45, 0}})),
            sample_bezier_path(pts({{0, 0}, {45, 0}}), 5.0));
}

TEST(Smoothing, DegenerateInputs) {
  EXPECT_EQ(thin_and_smooth_points(pts({{7, 8}})), pts({{7, 8}}));
  EXPECT_TRUE(thin_and_smooth_points(OneBased<Point>{}).empty());
  EXPECT_TRUE(sample_bezier_path(pts({{0, 0}, {10, 0}}), 0.09).empty());
  EXPECT_FALSE(sample_bezier_path(pts({{0, 0}, {10, 0}}), 0.1).empty());
}

TEST(DropPointsNear, BoundsAreInclusive) {
  // The region is a square: the corner (70, -30) goes although it is about 42 away.
  OneBased<Point> p = pts({{100, 0}, {130, 0}, {131, 0}, {70, -30}, {69, 0}});
  drop_points_near(p, 100, 0, 30);
  EXPECT_EQ(p, pts({{131, 0}, {69, 0}}));
}

TEST(BendPoints, DraggedEndFollowsFullyOtherStays) {
  const OneBased<Point> p = pts({{0, 0}, {10, 0}, {20, 0}});
  // The middle point moves by half, (5, -2.5), and its y comes out as -3, not cut toward zero.
  EXPECT_EQ(bend_points(p, DraggedEnd::First, 10, -5), pts({{10, -5}, {15, -3}, {20, 0}}));
  EXPECT_EQ(bend_points(p, DraggedEnd::Last, 10, -5), pts({{0, 0}, {15, -3}, {30, -5}}));
  // One point: the factor would be 0/0; the point follows the pointer.
  EXPECT_EQ(bend_points(pts({{4, 4}}), DraggedEnd::First, 3, 2), pts({{7, 6}}));
  EXPECT_EQ(bend_points(pts({{4, 4}}), DraggedEnd::Last, 3, 2), pts({{7, 6}}));
}

TEST(BendPoints, BendPointAndItsSuccessorFollowEndsStay) {
  const OneBased<Point> p = pts({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
  // Before the bend point the shift grows evenly, 0, 4, 8; its successor takes the full 8.
  EXPECT_EQ(bend_points_at(p, 3, 0, 8), pts({{0, 0}, {10, 4}, {20, 8}, {30, 8}, {40, 0}}));
  // Next to the last point: the last point keeps its place.
  EXPECT_EQ(bend_points_at(p, 4, 0, 9), pts({{0, 0}, {10, 3}, {20, 6}, {30, 9}, {40, 0}}));
}

}  // namespace
}  // namespace amp
