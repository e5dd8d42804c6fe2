#include "assets/probe_leads.h"

#include <array>
#include <cmath>

namespace amp {
namespace {

struct LeadShape {
  int point_count;
  std::array<int, 10> start;  // the first five points, as they leave the socket
  // A cubic curve from the fifth point through two control points to the end.
  double control1_x, control1_y, control2_x, control2_y;
  int end_x, end_y;
};

constexpr LeadShape kRedLead{kRedLeadPointCount, {0, 0, 0, -1, 1, -1, 2, -1, 3, -1}, 52, -6, 52, 82, -23, 86};
constexpr LeadShape kBlackLead{
    kBlackLeadPointCount, {0, 0, -1, -1, -1, -1, -2, -1, -3, -1}, -82, -4, -80, 80, -40, 83};

// The start points, then the curve sampled evenly, ending exactly at its end.
// Consecutive samples lie well under 3 px apart for these shapes.
std::vector<int> lead_offsets(const LeadShape& shape) {
  std::vector<int> offsets(shape.start.begin(), shape.start.end());
  const double x0 = shape.start[8];
  const double y0 = shape.start[9];
  const int samples = shape.point_count - 5;
  for (int k = 1; k <= samples; ++k) {
    const double t = static_cast<double>(k) / samples;
    const double u = 1 - t;
    const double x = u * u * u * x0 + 3 * u * u * t * shape.control1_x + 3 * u * t * t * shape.control2_x +
                     t * t * t * shape.end_x;
    const double y = u * u * u * y0 + 3 * u * u * t * shape.control1_y + 3 * u * t * t * shape.control2_y +
                     t * t * t * shape.end_y;
    offsets.push_back(static_cast<int>(std::lround(x)));
    offsets.push_back(static_cast<int>(std::lround(y)));
  }
  return offsets;
}

}  // namespace

std::vector<int> red_lead_offsets_at_rest() { return lead_offsets(kRedLead); }
std::vector<int> black_lead_offsets_at_rest() { return lead_offsets(kBlackLead); }

}  // namespace amp
