#pragma once
// The shape of a hand-drawn wire: the pointer's trail is thinned to knots more
// than 40 px apart, a smooth cubic Bezier spline is laid through the knots and
// sampled every 5 px of chord. Dragging a wire end or bend point bends the
// press-time points in proportion and re-shapes them the same way.

#include <vector>

#include "model/one_based.h"
#include "model/records.h"

namespace amp {

double point_distance(Point a, Point b);

// The smoothed, sampled path through the thinned input.
OneBased<Point> thin_and_smooth_points(const OneBased<Point>& input);

// The spline through the knots sampled every `step` px of chord; empty when
// there are no knots or the step is below 0.1.
OneBased<Point> sample_bezier_path(const OneBased<Point>& knots, double step);

// First and second control points of each segment between consecutive knots.
struct BezierControls {
  std::vector<Point> first;
  std::vector<Point> second;
};
BezierControls bezier_control_points(const OneBased<Point>& knots);

// One coordinate of the first control points: the tridiagonal system of a
// smooth spline with free ends.
std::vector<double> solve_first_control_points(const std::vector<double>& rhs);

// Removes every point within h px of (cx, cy) in both axes, bounds included.
void drop_points_near(OneBased<Point>& points, int cx, int cy, int h);

// Which end of a wire is dragged, for `bend_points`.
enum class DraggedEnd { First, Last };

// The press-time points shifted so that the dragged end moves by the whole
// offset, the other end stays and the points between follow in proportion to
// their place. A single point follows fully.
OneBased<Point> bend_points(const OneBased<Point>& points, DraggedEnd end, int dx, int dy);

// The press-time points shifted so that point k (and the point after it) move
// by the whole offset, the first and last points stay and the points between
// fall off linearly towards the ends.
OneBased<Point> bend_points_at(const OneBased<Point>& points, std::size_t k, int dx, int dy);

}  // namespace amp
