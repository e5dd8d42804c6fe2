#include "view/arrows.h"

#include <cmath>
#include <cstdlib>

#include "model/numbers.h"
#include "model/records.h"
#include "platform/canvas.h"

namespace amp {
namespace {

// Half-angles of the heads, held as single-precision reals.
constexpr float kFilledHeadHalfAngle = 0.349066f;
constexpr float kOpenHeadHalfAngle = 0.523599f;

int round_int(double v) { return saturate_to_int(round_rule(v)); }

struct Head {
  Point tip;
  Point wing1;
  Point wing2;
};

// The tip and the two wing points of the head: the direction back toward
// the start, turned by -w and +w, times the head length.
Head arrow_head(int head_length, double w, int x, int y, int dx, int dy) {
  const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  double ux = 0.0;
  double uy = 0.0;
  if (std::fabs(length) > kTolerance) {
    ux = -dx / length;
    uy = -dy / length;
  }
  const double a = arc_sine(uy);
  const double b = arc_cosine(ux);
  const bool ux_not_negative = ux >= -kTolerance;
  const bool uy_not_negative = uy >= -kTolerance;
  const double s1 = std::sin(ux_not_negative ? a - w : a + w);
  const double s2 = std::sin(ux_not_negative ? a + w : a - w);
  const double c1 = std::cos(uy_not_negative ? b - w : b + w);
  const double c2 = std::cos(uy_not_negative ? b + w : b - w);
  Head head;
  head.tip = {x + dx, y + dy};
  head.wing1 = {head.tip.x + round_int(head_length * c1), head.tip.y + round_int(head_length * s1)};
  head.wing2 = {head.tip.x + round_int(head_length * c2), head.tip.y + round_int(head_length * s2)};
  return head;
}

bool strictly_between(int low_end, int value, int high_end) {
  return (high_end > value && value > low_end) || (high_end < value && value < low_end);
}

// Half the shaft's width along one axis of the head's base, split into the
// whole pixels on one side (a) and the extra pixel on the other (b).
struct ShaftOffset {
  int a;
  int b;
};

ShaftOffset shaft_offset(double ratio, int extent) {
  const auto offset = static_cast<float>(round_rule(ratio * extent / 2.0, 1));
  const double whole = floor_rule(offset);
  return {saturate_to_int(whole), round_int(offset - whole)};
}

void draw_wide_shaft(Canvas& canvas, const Head& head, Point m, int shaft_width, int x, int y) {
  const int hx = std::abs(head.wing1.x - head.wing2.x);
  const int hy = std::abs(head.wing1.y - head.wing2.y);
  const double base = floor_rule(std::sqrt(static_cast<double>(hx) * hx + static_cast<double>(hy) * hy));
  if (base < 1.0) return;  // a head of about one pixel has no base to measure the shaft by
  const double ratio = shaft_width / base;
  const ShaftOffset ox = shaft_offset(ratio, hx);
  const ShaftOffset oy = shaft_offset(ratio, hy);
  const bool falling = m.x == x ? m.y > y : static_cast<double>(m.y - y) / (m.x - x) >= -kTolerance;
  const int sy = falling ? 1 : -1;  // which way the y offsets go for the first corner
  const int corners[] = {x + ox.a,          y - sy * oy.a,
                         x - ox.a - ox.b,   y + sy * (oy.a + oy.b),
                         m.x - ox.a - ox.b, m.y + sy * (oy.a + oy.b),
                         m.x + ox.a,        m.y - sy * oy.a};
  canvas.set_pen_width(1);
  canvas.polygon(corners, 4);
}

}  // namespace

double arc_sine(double v) {
  if (std::fabs(v + 1.0) <= kTolerance) return -1.57079632675;
  if (std::fabs(v - 1.0) <= kTolerance) return 1.57079632675;
  return std::atan(v / std::sqrt(-v * v + 1.0));
}

double arc_cosine(double v) {
  if (std::fabs(v + 1.0) <= kTolerance) return 3.1415926535;
  if (std::fabs(v - 1.0) <= kTolerance) return 0.0;
  return std::atan(-v / std::sqrt(-v * v + 1.0)) + 2.0 * std::atan(1.0);
}

void draw_arrow(Canvas& canvas, int type, int colour, int head_length, int shaft_width, int x, int y, int dx,
                int dy) {
  const double w = type == 0 ? kFilledHeadHalfAngle : type == 1 ? kOpenHeadHalfAngle : 0.0;
  const Head head = arrow_head(head_length, w, x, y, dx, dy);
  canvas.set_pen_colour(colour);
  canvas.set_brush(colour);
  if (type == 0) {
    const Point m{saturate_to_int((head.wing1.x + head.wing2.x) / 2.0),
                  saturate_to_int((head.wing1.y + head.wing2.y) / 2.0)};
    if (strictly_between(x, m.x, head.tip.x) || strictly_between(y, m.y, head.tip.y)) {
      if (shaft_width < 4) {
        canvas.set_pen_width(shaft_width);
        canvas.line(x, y, m.x, m.y);
      } else {
        draw_wide_shaft(canvas, head, m, shaft_width, x, y);
      }
    }
    canvas.set_pen_width(1);
    const int triangle[] = {head.tip.x, head.tip.y, head.wing1.x, head.wing1.y, head.wing2.x, head.wing2.y};
    canvas.polygon(triangle, 3);
  } else if (type == 1) {
    canvas.set_pen_width(shaft_width);
    canvas.line(x, y, head.tip.x, head.tip.y);
    canvas.line(head.tip.x, head.tip.y, head.wing1.x, head.wing1.y);
    canvas.line(head.tip.x, head.tip.y, head.wing2.x, head.wing2.y);
  }
}

}  // namespace amp
