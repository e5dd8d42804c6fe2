/*
 * Tracks which pixels a growing set of one-pixel-wide wires has painted and picks the places that
 * get a junction dot. Level and upright wires become merged runs per row and column, while
 * slanting ones are filed by the squares they may cross, so a pixel is tested without walking
 * every wire. Adding a wire paints it, fills a corner that two wires left out, records the ends,
 * then counts joins at the affected pixels near an end. Runs, ends and dots stay between calls, so
 * a wire's marks depend on the wires added before it.
 */
#include "diagram/wire_junctions.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace amp {
namespace {

// The eight neighbours of a pixel, one bit each in a pixel's links.
constexpr int kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// Pixels touching by a side are linked whichever wires painted them; touching by a corner links
// just successive pixels of one slanting line.
constexpr WirePoint kSides[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The side of the squares the lines and ends are filed under, as a shift.
constexpr int kSquareShift = 6;

std::uint64_t key(long long x, long long y) {
  // The 32-bit casts keep a negative y from sign-extending over the half that holds x; without
  // them (3, -1) and (4, -1) would share one key.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The shift rounds down for negatives too: x from -64 to -1 falls in square -1, 0 to 63 in square
// 0.
std::uint64_t square_of(const WirePoint& p) { return key(p.x >> kSquareShift, p.y >> kSquareShift); }

// The index is also the neighbour's bit number in a pixel's links; -1 means the pixel itself or
// one more than a step away.
int direction(int dx, int dy) {
  for (int d = 0; d < 8; ++d)
    if (kSteps[d][0] == dx && kSteps[d][1] == dy) return d;
  return -1;
}

std::uint8_t bit_towards(const WirePoint& from, const WirePoint& to) {
  const int d = direction(to.x - from.x, to.y - from.y);
  return d < 0 ? 0 : static_cast<std::uint8_t>(1u << d);
}

// The larger of the two offsets, so a diagonal step counts as 1 and distance 2 covers a 5 by 5
// block.
int distance(const WirePoint& a, const WirePoint& b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// A thin line steps one pixel at a time along its longer axis, the other
// axis rounded.
struct Stepping {
  // The pixel count is the longer extent, so the end point (x2, y2) is left unpainted: (0,0) to
  // (4,2) has 4 pixels, steps 0 to 3. Equal extents step along x.
  explicit Stepping(const WireLine& l)
      : line(l),
        dx(static_cast<long long>(l.x2) - l.x1),
        dy(static_cast<long long>(l.y2) - l.y1),
        along_x(std::llabs(dx) >= std::llabs(dy)),
        pixels(along_x ? std::llabs(dx) : std::llabs(dy)) {}

  // From (0,0) to (4,2) the steps give (0,0), (1,1), (2,1), (3,2), as halves round away from zero;
  // drawn backwards the wire passes (3,1) instead of (3,2). The line needs at least one pixel, or
  // the division is 0 by 0.
  WirePoint at(long long i) const {
    const long long major = (along_x ? dx : dy) > 0 ? i : -i;
    const long long minor =
        std::llround(static_cast<double>(major) * (along_x ? dy : dx) / (along_x ? dx : dy));
    return along_x ? WirePoint{static_cast<int>(line.x1 + major), static_cast<int>(line.y1 + minor)}
                   : WirePoint{static_cast<int>(line.x1 + minor), static_cast<int>(line.y1 + major)};
  }
  // The step whose pixel lies level with `p` along the longer axis.
  long long step_level_with(const WirePoint& p) const {
    // The result may be negative or past the last step when `p` lies beyond the line, so callers
    // check or clamp it.
    const long long major =
        along_x ? static_cast<long long>(p.x) - line.x1 : static_cast<long long>(p.y) - line.y1;
    return (along_x ? dx : dy) > 0 ? major : -major;
  }
  // Each step paints one pixel, so a single comparison tells whether the line passes through `p`.
  std::optional<long long> step_of(const WirePoint& p) const {
    const long long i = step_level_with(p);
    if (i < 0 || i >= pixels || !(at(i) == p)) return std::nullopt;
    return i;
  }

  // Held by reference, so the line must outlive this object.
  const WireLine& line;
  long long dx, dy;
  bool along_x;
  long long pixels;
};

// Calls `visit` with the key of every square within `margin` pixels of a
// pixel the line paints, each once. Both coordinates move one way along a
// line, so each run of pixels lies in the box of its first and last.
template <class Visit>
void for_each_square_near(const WireLine& line, int margin, std::vector<std::uint64_t>& keys, Visit visit) {
  const Stepping s(line);
  keys.clear();
  constexpr long long kRun = 1LL << kSquareShift;
  for (long long first = 0; first < s.pixels; first += kRun) {
    const WirePoint a = s.at(first), b = s.at(std::min(s.pixels, first + kRun) - 1);
    // The box can take in squares the line misses. That just adds candidates, which are tested
    // again by pixel or distance.
    const long long left = (std::min(a.x, b.x) - static_cast<long long>(margin)) >> kSquareShift;
    const long long right = (std::max(a.x, b.x) + static_cast<long long>(margin)) >> kSquareShift;
    const long long top = (std::min(a.y, b.y) - static_cast<long long>(margin)) >> kSquareShift;
    const long long bottom = (std::max(a.y, b.y) + static_cast<long long>(margin)) >> kSquareShift;
    for (long long x = left; x <= right; ++x)
      for (long long y = top; y <= bottom; ++y) keys.push_back(key(x, y));
  }
  // Neighbouring runs can share a square, and a repeat would file the same line there twice.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (const std::uint64_t k : keys) visit(k);
}

// Adds the run first..last to `runs`, merged with the runs it overlaps or
// touches.
void add_run(std::map<int, int>& runs, int first, int last) {
  // The stored runs never overlap or touch, so at most one run starting at or before `first` can
  // reach it. With 0..3 and 8..9 stored, adding 4..7 first absorbs 0..3, then 8..9, leaving 0..9.
  auto next = runs.upper_bound(first);
  if (next != runs.begin()) {
    const auto before = std::prev(next);
    if (static_cast<long long>(before->second) + 1 >= first) {
      first = before->first;
      last = std::max(last, before->second);
      next = runs.erase(before);
    }
  }
  while (next != runs.end() && next->first <= static_cast<long long>(last) + 1) {
    last = std::max(last, next->second);
    next = runs.erase(next);
  }
  runs.emplace(first, last);
}

bool in_runs(const std::map<int, int>& runs, int at) {
  // As runs are disjoint, the last one starting at or before `at` is the one that could hold it.
  const auto next = runs.upper_bound(at);
  return next != runs.begin() && std::prev(next)->second >= at;
}

// The values of `set` from `low` to `high`.
void values_between(const std::set<int>& set, long long low, long long high, std::vector<int>& out) {
  // Clamped because the margin can carry `low` below the int range.
  for (auto it = set.lower_bound(static_cast<int>(std::max<long long>(low, INT_MIN)));
       it != set.end() && *it <= high; ++it)
    out.push_back(*it);
}

}  // namespace

std::vector<WirePoint> painted_pixels(const WireLine& l) {
  const Stepping s(l);
  std::vector<WirePoint> out;
  for (long long i = 0; i < s.pixels; ++i) out.push_back(s.at(i));
  return out;
}

void WireJoins::paint(const WireLine& line) {
  const Stepping s(line);
  if (s.pixels == 0) return;
  const WirePoint first = s.at(0), last = s.at(s.pixels - 1);
  if (s.dy == 0) {
    add_run(rows_[first.y], std::min(first.x, last.x), std::max(first.x, last.x));
  } else if (s.dx == 0) {
    add_run(columns_[first.x], std::min(first.y, last.y), std::max(first.y, last.y));
  } else {
    slanting_.push_back(line);
    std::vector<Key> keys;
    // Filed by index, since growing `slanting_` may move its lines. Margin 0 is enough because a
    // pixel is looked up in its own square.
    for_each_square_near(line, 0, keys,
                         [&](Key square) { squares_[square].lines.push_back(slanting_.size() - 1); });
  }
}

void WireJoins::add_end(const WirePoint& end) {
  // An end shared by several wires is filed once; the row, column and square lists must hold the
  // same ends as `ends_`.
  if (!ends_.insert(key(end.x, end.y)).second) return;
  end_rows_[end.y].insert(end.x);
  end_columns_[end.x].insert(end.y);
  squares_[square_of(end)].ends.push_back(end);
}

bool WireJoins::painted(const WirePoint& p) const {
  if (const auto row = rows_.find(p.y); row != rows_.end() && in_runs(row->second, p.x)) return true;
  if (const auto column = columns_.find(p.x); column != columns_.end() && in_runs(column->second, p.y))
    return true;
  const auto square = squares_.find(square_of(p));
  if (square == squares_.end()) return false;
  return std::any_of(square->second.lines.begin(), square->second.lines.end(),
                     [&](std::size_t line) { return Stepping(slanting_[line]).step_of(p).has_value(); });
}

// A neighbour reached both along a slanting line and by a side sets the same bit, so it counts
// once.
std::uint8_t WireJoins::links_of(const WirePoint& p) const {
  if (!painted(p)) return 0;
  std::uint8_t links = 0;
  // Along a level or upright line the pixels before and after are beside
  // it; a slanting line may join them corner to corner.
  if (const auto square = squares_.find(square_of(p)); square != squares_.end())
    for (const std::size_t line : square->second.lines) {
      const Stepping s(slanting_[line]);
      const std::optional<long long> i = s.step_of(p);
      if (!i) continue;
      if (*i > 0) links |= bit_towards(p, s.at(*i - 1));
      if (*i + 1 < s.pixels) links |= bit_towards(p, s.at(*i + 1));
    }
  for (const WirePoint& side : kSides) {
    const WirePoint beside{p.x + side.x, p.y + side.y};
    if (painted(beside)) links |= bit_towards(p, beside);
  }
  return links;
}

// A lone level wire of several pixels has 1 join at each tip and 2 between; a side branch makes 3,
// a plain crossing 4.
int WireJoins::joins_of(const WirePoint& p) const { return std::popcount(links_of(p)); }

// The steps leave out the pixel itself, hence the separate last lookup.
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

// A changed pixel lies on the wire or one beside it, and an end counts from one pixel further,
// hence the reach of 2. Level and upright wires get exactly the ends in that box; slanting ones
// get whole squares of ends, so the caller must still measure.
std::vector<WirePoint> WireJoins::ends_near(const WireLine& line) const {
  const Stepping s(line);
  std::vector<WirePoint> ends;
  const WirePoint first = s.at(0), last = s.at(s.pixels - 1);
  const long long low_x = std::min(first.x, last.x) - 2LL, high_x = std::max(first.x, last.x) + 2LL;
  const long long low_y = std::min(first.y, last.y) - 2LL, high_y = std::max(first.y, last.y) + 2LL;
  std::vector<int> found;
  if (s.dy == 0) {
    for (long long y = low_y; y <= high_y; ++y)
      if (const auto row = end_rows_.find(static_cast<int>(y)); row != end_rows_.end()) {
        found.clear();
        values_between(row->second, low_x, high_x, found);
        for (const int x : found) ends.push_back({x, static_cast<int>(y)});
      }
  } else if (s.dx == 0) {
    for (long long x = low_x; x <= high_x; ++x)
      if (const auto column = end_columns_.find(static_cast<int>(x)); column != end_columns_.end()) {
        found.clear();
        values_between(column->second, low_y, high_y, found);
        for (const int y : found) ends.push_back({static_cast<int>(x), y});
      }
  } else {
    std::vector<Key> keys;
    for_each_square_near(line, 2, keys, [&](Key square) {
      if (const auto at = squares_.find(square); at != squares_.end())
        ends.insert(ends.end(), at->second.ends.begin(), at->second.ends.end());
    });
  }
  return ends;
}

void WireJoins::pixels_near_ends(const WireLine& line, std::vector<WirePoint>& out) const {
  const Stepping s(line);
  for (const WirePoint& end : ends_near(line)) {
    const long long level = s.step_level_with(end);
    // Pixels more than 2 steps from the end's level are too far along the longer axis alone, so at
    // most five are tried per end.
    for (long long i = std::max(0LL, level - 2); i <= std::min(s.pixels - 1, level + 2); ++i) {
      const WirePoint p = s.at(i);
      if (distance(p, end) > 2) continue;
      out.push_back(p);
      for (const WirePoint& side : kSides) {
        const WirePoint beside{p.x + side.x, p.y + side.y};
        // Painting the wire also gave its side neighbours a new link, whichever wire they belong
        // to.
        if (painted(beside)) out.push_back(beside);
      }
    }
  }
}

WireJoins::Marks WireJoins::add(const WireLine& line) {
  Marks marks;
  const Stepping s(line);
  // A wire of no length paints nothing and must not count towards a left-out corner.
  if (s.pixels == 0) return marks;
  paint(line);
  std::vector<WirePoint> new_ends = {s.at(0), s.at(s.pixels - 1)};
  // The pixels whose joins or nearness to an end changed: the wire's, those
  // beside them, those around its ends.
  std::vector<WirePoint> touched;
  // Two wires drawn into one corner both leave it out; it is painted once.
  const WirePoint last{line.x2, line.y2};
  // Wires (0,0) to (5,0) and (5,5) to (5,0) stop at (4,0) and (5,1); the second brings the count
  // for (5,0) to 2 and the corner is filled. A wire starting there would already have painted it.
  if (++left_out_[key(last.x, last.y)] >= 2 && !painted(last)) {
    marks.corners.push_back(last);
    // The end point is not painted, so this line covers exactly the corner pixel.
    paint({last.x, last.y, last.x + 1, last.y});
    new_ends.push_back(last);
    touched.push_back(last);
    for (const WirePoint& side : kSides)
      if (const WirePoint beside{last.x + side.x, last.y + side.y}; painted(beside))
        touched.push_back(beside);
  }
  for (const WirePoint& end : new_ends) {
    add_end(end);
    // A new end can make an older junction beside it eligible even when that junction's joins did
    // not change. Unpainted pixels drop out later with 0 joins.
    for (const auto& step : kSteps) touched.push_back({end.x + step[0], end.y + step[1]});
  }
  // Must follow the `add_end` calls, since it finds this wire's own ends through the same lists.
  pixels_near_ends(line, touched);
  // The junctions among them, the most joined first, each marked unless a
  // dot already stands on or beside it.
  struct Junction {
    WirePoint at;
    int joins;
  };
  std::vector<Junction> junctions;
  // Without an end within one pixel, wires that merely cross get no dot despite their 4 joins.
  for (const WirePoint& p : touched)
    if (near_end(p))
      if (const int joins = joins_of(p); joins >= 3) junctions.push_back({p, joins});
  // Ties go by x, then y, for a fixed order. A pixel touched twice has the same joins both times,
  // so its copies end up adjacent for `unique`.
  std::sort(junctions.begin(), junctions.end(), [](const Junction& a, const Junction& b) {
    return a.joins != b.joins ? a.joins > b.joins : a.at.x != b.at.x ? a.at.x < b.at.x : a.at.y < b.at.y;
  });
  junctions.erase(std::unique(junctions.begin(), junctions.end(),
                              [](const Junction& a, const Junction& b) { return a.at == b.at; }),
                  junctions.end());
  for (const Junction& j : junctions) {
    // Dots set earlier in this loop count too, so in a cluster of adjacent junctions the most
    // joined one takes the dot and its neighbours are passed over.
    if (near_dot(j.at)) continue;
    dots_.insert(key(j.at.x, j.at.y));
    marks.dots.push_back(j.at);
  }
  return marks;
}

}  // namespace amp
