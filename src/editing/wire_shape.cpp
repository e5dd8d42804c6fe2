/*
 * Turns a raw pointer trail into a smooth curve and bends existing points when part of a wire is
 * dragged. Smoothing runs in a fixed order: the trail is thinned to knots, a linear system gives
 * the control points of a Bezier segment between each two knots, and the segments are sampled into
 * integer points. The functions share no state. Knots and points are counted from 1, while the
 * control points and the solver's vectors are counted from 0, so watch the offsets between them.
 */
#include "editing/wire_shape.h"

#include <cmath>

#include "model/numbers.h"

namespace amp {

namespace {

constexpr double kSampleStep = 5.0;
// Compared with a squared distance, which spares a square root for each trail point.
constexpr double kKnotSpacingSquared = 1600.0;  // knots lie more than 40 px apart

int trunc_int(double v) { return saturate_to_int(std::trunc(v)); }

// The knots of a trail: its first point, every point more than 40 px from the
// latest knot, and its last point.
OneBased<Point> thin_points(const OneBased<Point>& input) {
  // Distance is measured from the latest knot kept, not from the previous point. Points at x = 0,
  // 30, 50, 60 on a level line give knots 0, 50, 60: 30 is too near 0, and 60 stays only because
  // it is last. Keeping both ends makes the curve start and stop exactly where the trail does.
  OneBased<Point> knots;
  for (std::size_t i = 1; i <= input.size(); ++i) {
    const Point p = input.at(i);
    if (i == 1 || i == input.size()) {
      knots.push_back(p);
      continue;
    }
    // Widened before subtracting, so that far apart coordinates cannot overflow an int.
    const double dx = static_cast<double>(p.x) - knots.back().x;
    const double dy = static_cast<double>(p.y) - knots.back().y;
    if (approx_gt(dx * dx + dy * dy, kKnotSpacingSquared)) knots.push_back(p);
  }
  return knots;
}

// One coordinate of the curve at parameter t of a segment.
int bezier_coordinate(double t, int p0, int c1, int c2, int p1) {
  // The cubic Bernstein form: t = 0 gives p0 and t = 1 gives p1, while c1 and c2 only pull the
  // curve towards them.
  const double u = 1.0 - t;
  const double sum = u * u * u * p0 + 3.0 * t * u * u * c1 + 3.0 * u * t * t * c2 + t * t * t * p1;
  return trunc_int(sum);
}

// The offset of a point that moves by `num / den` of (dx, dy); a zero
// denominator moves it by `when_zero` of the offset.
Point shifted(Point p, int dx, int dy, double num, double den, double when_zero) {
  const double fx = den == 0.0 ? dx * when_zero : dx * num / den;
  const double fy = den == 0.0 ? dy * when_zero : dy * num / den;
  return Point{saturate_to_int(p.x + floor_rule(fx)), saturate_to_int(p.y + floor_rule(fy))};
}

}  // namespace

double point_distance(Point a, Point b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return std::pow(dx * dx + dy * dy, 0.5);
}

OneBased<Point> thin_and_smooth_points(const OneBased<Point>& input) {
  return sample_bezier_path(thin_points(input), kSampleStep);
}

OneBased<Point> sample_bezier_path(const OneBased<Point>& knots, double step) {
  OneBased<Point> out;
  // The tolerance lets a step of 0.1 through despite rounding. The check also keeps zero out of
  // the division below, and an empty list away from back().
  if (step - 0.1 < -kTolerance || knots.empty()) return out;
  const BezierControls controls = bezier_control_points(knots);
  for (std::size_t i = 1; i < knots.size(); ++i) {
    const Point p0 = knots.at(i);
    const Point p1 = knots.at(i + 1);
    const Point c1 = controls.first[i - 1];
    const Point c2 = controls.second[i - 1];
    out.push_back(p0);
    // The chord, not the curve, sets the number of pieces. A chord of 43 px at step 5 gives m = 8
    // and seven inner points, at t = 1/8 to 7/8; with m below 2 there are none. The segment's end
    // is left to the next segment or to the push after the loop, so no knot is written twice.
    const int m = trunc_int(point_distance(p0, p1) / step);
    for (int j = 2; j <= m; ++j) {
      const double t = static_cast<double>(j - 1) / m;
      out.push_back(
          Point{bezier_coordinate(t, p0.x, c1.x, c2.x, p1.x), bezier_coordinate(t, p0.y, c1.y, c2.y, p1.y)});
    }
  }
  out.push_back(knots.back());
  return out;
}

BezierControls bezier_control_points(const OneBased<Point>& knots) {
  BezierControls controls;
  if (knots.size() < 2) return controls;
  const std::size_t n = knots.size() - 1;  // segments
  auto knot = [&](std::size_t k) { return knots.at(k + 1); };
  // One segment is a straight line with controls at its thirds: knots at x = 0 and 30 give 10 and
  // 20. It needs its own branch because the first and last equations below would fall on the same
  // row.
  if (n == 1) {
    const Point c1{trunc_int((2.0 * knot(0).x + knot(1).x) / 3.0),
                   trunc_int((2.0 * knot(0).y + knot(1).y) / 3.0)};
    controls.first.push_back(c1);
    controls.second.push_back(Point{2 * c1.x - knot(0).x, 2 * c1.y - knot(0).y});
    return controls;
  }
  // Inner rows make slope and curvature agree where two segments meet; the end rows set the
  // curvature there to zero. The last row is halved to match the solver's 3.5. Knots at x = 0, 60,
  // 120 give the right sides 120 and 300.
  auto first_controls = [&](auto coordinate) {
    std::vector<double> rhs(n);
    rhs[0] = coordinate(knot(0)) + 2.0 * coordinate(knot(1));
    for (std::size_t k = 1; k + 1 < n; ++k)
      rhs[k] = 4.0 * coordinate(knot(k)) + 2.0 * coordinate(knot(k + 1));
    rhs[n - 1] = (8.0 * coordinate(knot(n - 1)) + coordinate(knot(n))) / 2.0;
    return solve_first_control_points(rhs);
  };
  const std::vector<double> fx = first_controls([](Point p) { return static_cast<double>(p.x); });
  const std::vector<double> fy = first_controls([](Point p) { return static_cast<double>(p.y); });
  for (std::size_t k = 0; k < n; ++k) {
    controls.first.push_back(Point{trunc_int(fx[k]), trunc_int(fy[k])});
    // The second control mirrors the next segment's first control through their shared knot, which
    // keeps the joint smooth. The last segment has no successor and takes the midpoint between its
    // first control and the end knot.
    if (k + 1 < n) {
      controls.second.push_back(
          Point{trunc_int(2.0 * knot(k + 1).x - fx[k + 1]), trunc_int(2.0 * knot(k + 1).y - fy[k + 1])});
    } else {
      controls.second.push_back(
          Point{trunc_int((knot(n).x + fx[k]) / 2.0), trunc_int((knot(n).y + fy[k]) / 2.0)});
    }
  }
  return controls;
}

std::vector<double> solve_first_control_points(const std::vector<double>& rhs) {
  const std::size_t n = rhs.size();
  std::vector<double> x(n);
  if (n == 0) return x;
  std::vector<double> tmp(n);
  // Forward elimination with b as the pivot; it starts at 2 and stays at 3 or more afterwards, so
  // no division by zero can occur. For 120 and 300 this pass gives 60 and 80, and the backward
  // pass turns 60 into 60 - 0.5 * 80 = 20.
  double b = 2.0;
  x[0] = rhs[0] / b;
  for (std::size_t i = 1; i < n; ++i) {
    tmp[i] = 1.0 / b;
    b = (i < n - 1 ? 4.0 : 3.5) - tmp[i];
    x[i] = (rhs[i] - x[i - 1]) / b;
  }
  for (std::size_t i = 1; i < n; ++i) x[n - 1 - i] -= tmp[n - i] * x[n - i];
  return x;
}

void drop_points_near(OneBased<Point>& points, int cx, int cy, int h) {
  OneBased<Point> kept;
  for (const Point& p : points) {
    const bool near =
        approx_ge(p.x, static_cast<double>(cx) - h) && approx_le(p.x, static_cast<double>(cx) + h) &&
        approx_ge(p.y, static_cast<double>(cy) - h) && approx_le(p.y, static_cast<double>(cy) + h);
    if (!near) kept.push_back(p);
  }
  points = std::move(kept);
}

OneBased<Point> bend_points(const OneBased<Point>& points, DraggedEnd end, int dx, int dy) {
  OneBased<Point> out;
  const double n = static_cast<double>(points.size());
  for (std::size_t i = 1; i <= points.size(); ++i) {
    // With five points and the first end dragged, the shares are 1, 3/4, 1/2, 1/4 and 0; dragging
    // the last end reverses them.
    const double num = end == DraggedEnd::First ? n - static_cast<double>(i) : static_cast<double>(i) - 1.0;
    out.push_back(shifted(points.at(i), dx, dy, num, n - 1.0, 1.0));
  }
  return out;
}

OneBased<Point> bend_points_at(const OneBased<Point>& points, std::size_t k, int dx, int dy) {
  OneBased<Point> out;
  const double n = static_cast<double>(points.size());
  const double kk = static_cast<double>(k);
  for (std::size_t i = 1; i <= points.size(); ++i) {
    const double ii = static_cast<double>(i);
    // With seven points and k = 3 the shares are 0, 1/2, 1, then 1, 2/3, 1/3, 0. If k is 1 or the
    // last but one, one side holds only an end point and its divisor is zero; the 0.0 then keeps
    // that end in place.
    const Point p = i <= k ? shifted(points.at(i), dx, dy, ii - 1.0, kk - 1.0, 0.0)
                           : shifted(points.at(i), dx, dy, n - ii, n - kk - 1.0, 0.0);
    out.push_back(p);
  }
  return out;
}

}  // namespace amp
