#include "diagram/wire_junctions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace amp {
namespace {

using Key = std::pair<int, int>;

}  // namespace

bool WireJunction::near(const WirePoint& p) const {
  return std::any_of(pixels.begin(), pixels.end(), [&](const WirePoint& q) {
    return std::abs(q.x - p.x) <= 1 && std::abs(q.y - p.y) <= 1;
  });
}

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

std::vector<WireJunction> wire_junctions(const std::vector<WireLine>& lines) {
  // Every painted pixel with the pixels it is wired to.
  std::map<Key, std::set<Key>> links;
  std::set<Key> ends;  // the first and last pixel of every line
  for (const WireLine& line : lines) {
    const std::vector<WirePoint> pixels = painted_pixels(line);
    if (!pixels.empty()) {
      ends.insert({pixels.front().x, pixels.front().y});
      ends.insert({pixels.back().x, pixels.back().y});
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      std::set<Key>& own = links[{pixels[i].x, pixels[i].y}];
      if (i > 0) {
        own.insert({pixels[i - 1].x, pixels[i - 1].y});
        links[{pixels[i - 1].x, pixels[i - 1].y}].insert({pixels[i].x, pixels[i].y});
      }
    }
  }
  for (auto& [pixel, wired] : links)
    for (const Key& side : {Key(pixel.first + 1, pixel.second), Key(pixel.first, pixel.second + 1)})
      if (const auto next = links.find(side); next != links.end()) {
        wired.insert(side);
        next->second.insert(pixel);
      }
  // The junction pixels, gathered into places (pixels next to each other,
  // diagonally too), each place's most wired pixel first.
  std::vector<WireJunction> junctions;
  std::set<Key> placed;
  for (const auto& [start, wired] : links) {
    if (wired.size() < 3 || placed.contains(start)) continue;
    WireJunction junction;
    std::vector<Key> stack = {start};
    placed.insert(start);
    while (!stack.empty()) {
      const Key at = stack.back();
      stack.pop_back();
      junction.pixels.push_back({at.first, at.second});
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const Key next(at.first + dx, at.second + dy);
          const auto found = links.find(next);
          if (found != links.end() && found->second.size() >= 3 && placed.insert(next).second)
            stack.push_back(next);
        }
    }
    std::stable_sort(junction.pixels.begin(), junction.pixels.end(),
                     [&](const WirePoint& a, const WirePoint& b) {
                       return links.at({a.x, a.y}).size() > links.at({b.x, b.y}).size();
                     });
    // Two wires that cross, neither ending there, do not meet.
    if (std::any_of(ends.begin(), ends.end(), [&](const Key& end) {
          return junction.near({end.first, end.second});
        }))
      junctions.push_back(std::move(junction));
  }
  return junctions;
}

std::vector<WirePoint> unpainted_corners(const std::vector<WireLine>& lines) {
  std::set<Key> painted;
  std::map<Key, int> ends;
  for (const WireLine& line : lines) {
    const std::vector<WirePoint> pixels = painted_pixels(line);
    if (pixels.empty()) continue;
    for (const WirePoint& p : pixels) painted.insert({p.x, p.y});
    ++ends[{line.x2, line.y2}];
  }
  std::vector<WirePoint> corners;
  for (const WireLine& line : lines) {
    const Key end(line.x2, line.y2);
    const auto found = ends.find(end);
    if (found == ends.end() || found->second < 2 || painted.contains(end)) continue;
    corners.push_back({line.x2, line.y2});
    found->second = 0;
  }
  return corners;
}

}  // namespace amp
