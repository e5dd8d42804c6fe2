#include "diagram/wire_junctions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace amp {
namespace {

// The eight neighbours of a pixel, one bit each in a pixel's links.
constexpr int kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

int direction(int dx, int dy) {
  for (int d = 0; d < 8; ++d)
    if (kSteps[d][0] == dx && kSteps[d][1] == dy) return d;
  return -1;
}

}  // namespace

std::vector<WirePoint> painted_pixels(const WireLine& l) {
  std::vector<WirePoint> out;
  const long long dx = static_cast<long long>(l.x2) - l.x1, dy = static_cast<long long>(l.y2) - l.y1;
  const bool along_x = std::llabs(dx) >= std::llabs(dy);
  const long long steps = along_x ? std::llabs(dx) : std::llabs(dy);
  for (long long i = 0; i < steps; ++i) {
    // One pixel a step along the longer axis, the other axis rounded.
    const long long major = (along_x ? dx : dy) > 0 ? i : -i;
    const long long minor =
        std::llround(static_cast<double>(major) * (along_x ? dy : dx) / (along_x ? dx : dy));
    out.push_back(along_x ? WirePoint{static_cast<int>(l.x1 + major), static_cast<int>(l.y1 + minor)}
                          : WirePoint{static_cast<int>(l.x1 + minor), static_cast<int>(l.y1 + major)});
  }
  return out;
}

WireJoins::Key WireJoins::key(int x, int y) {
  return (static_cast<Key>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

int WireJoins::joins_of(const WirePoint& p) const {
  const auto found = links_.find(key(p.x, p.y));
  return found == links_.end() ? 0 : std::popcount(found->second);
}

bool WireJoins::near_end(const WirePoint& p) const {
  for (const auto& step : kSteps)
    if (ends_.contains(key(p.x + step[0], p.y + step[1]))) return true;
  return ends_.contains(key(p.x, p.y));
}

bool WireJoins::near_dot(const WirePoint& p) const {
  for (const auto& step : kSteps)
    if (dots_.contains(key(p.x + step[0], p.y + step[1]))) return true;
  return dots_.contains(key(p.x, p.y));
}

void WireJoins::paint(const std::vector<WirePoint>& pixels, std::vector<WirePoint>& touched) {
  const auto link = [&](const WirePoint& a, const WirePoint& b) {
    const int d = direction(b.x - a.x, b.y - a.y);
    if (d < 0) return;
    links_[key(a.x, a.y)] |= static_cast<std::uint8_t>(1u << d);
    links_[key(b.x, b.y)] |= static_cast<std::uint8_t>(1u << (7 - d));
  };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const WirePoint& p = pixels[i];
    links_.try_emplace(key(p.x, p.y), 0);
    touched.push_back(p);
    if (i > 0) link(pixels[i - 1], p);
    // Side by side with a pixel of any wire, the two are joined.
    for (const WirePoint side :
         {WirePoint{p.x + 1, p.y}, WirePoint{p.x - 1, p.y}, WirePoint{p.x, p.y + 1}, WirePoint{p.x, p.y - 1}})
      if (links_.contains(key(side.x, side.y))) {
        link(p, side);
        touched.push_back(side);
      }
  }
}

WireJoins::Marks WireJoins::add(const WireLine& line) {
  Marks marks;
  const std::vector<WirePoint> pixels = painted_pixels(line);
  if (pixels.empty()) return marks;
  std::vector<WirePoint> touched;
  std::vector<WirePoint> new_ends = {pixels.front(), pixels.back()};
  paint(pixels, touched);
  // Two wires drawn into one corner both leave it out; it is painted once.
  const WirePoint last{line.x2, line.y2};
  if (++left_out_[key(last.x, last.y)] >= 2 && !links_.contains(key(last.x, last.y))) {
    marks.corners.push_back(last);
    paint({last}, touched);
    new_ends.push_back(last);
  }
  for (const WirePoint& end : new_ends) {
    ends_.insert(key(end.x, end.y));
    for (const auto& step : kSteps) touched.push_back({end.x + step[0], end.y + step[1]});
  }
  // The junctions among the pixels whose joins changed, the most joined
  // first, each marked unless a dot already stands on or beside it.
  std::vector<WirePoint> junctions;
  for (const WirePoint& p : touched)
    if (joins_of(p) >= 3 && near_end(p) &&
        std::find(junctions.begin(), junctions.end(), p) == junctions.end())
      junctions.push_back(p);
  std::stable_sort(junctions.begin(), junctions.end(), [&](const WirePoint& a, const WirePoint& b) {
    const int ja = joins_of(a), jb = joins_of(b);
    return ja != jb ? ja > jb : a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  for (const WirePoint& p : junctions) {
    if (near_dot(p)) continue;
    dots_.insert(key(p.x, p.y));
    marks.dots.push_back(p);
  }
  return marks;
}

}  // namespace amp
