#include "view/current_dots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compute/nets.h"
#include "compute/wire_currents.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "view/meter_drawing.h"

namespace amp {
namespace {

// The terminals of the experiment's nets, numbered as wire_currents takes
// them, with the end of a drawn wire at each where one is fastened.
class Terminals {
 public:
  std::size_t number(const std::string& text) {
    const auto [at, added] = numbers_.try_emplace(text, texts_.size());
    if (added) {
      texts_.push_back(&at->first);
      anchors_.emplace_back();
    }
    return at->second;
  }
  std::optional<std::size_t> find(const std::string& text) const {
    const auto at = numbers_.find(text);
    return at == numbers_.end() ? std::nullopt : std::optional(at->second);
  }
  void anchor(std::size_t terminal, Point point) {
    if (!anchors_[terminal]) anchors_[terminal] = point;
  }
  const std::optional<Point>& anchor_of(std::size_t terminal) const { return anchors_[terminal]; }
  std::size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, std::size_t> numbers_;
  std::vector<const std::string*> texts_;
  std::vector<std::optional<Point>> anchors_;
};

double distance(Point a, Point b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); }

// A path through `points` carrying `amperes` from its first point to its
// last; nothing below the smallest current shown or without length.
void add_path(std::vector<CurrentPath>& paths, std::vector<Point> points, double amperes) {
  if (!(std::fabs(amperes) >= kSmallestShownCurrent) || points.size() < 2) return;
  if (amperes < 0) std::reverse(points.begin(), points.end());
  CurrentPath path;
  path.along.reserve(points.size());
  double length = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) length += distance(points[i - 1], points[i]);
    path.along.push_back(length);
  }
  if (length <= 0.0) return;
  path.points = std::move(points);
  path.amperes = std::fabs(amperes);
  paths.push_back(std::move(path));
}

// An extreme current (a short circuit's is infinite) still solves.
constexpr double kLargestCurrent = 1e6;

// A row of dry cells (source states 1 to 4) has "1.5V" and "+" printed
// across its middle, where a line from post to post would run: the dots
// pass below the print instead, along the cells' lower edge, leaving and
// rejoining the line this far inside the posts.
constexpr int kCellsLowerEdge = 25;  // below the picture's top
constexpr int kCellsInset = 8;

// The points a part's current runs along from its anchor `a` to `b`.
std::vector<Point> through_part(const ComponentRecord* part, Point a, Point b) {
  if (part == nullptr || kind_of(part->type_key) != Kind::PowerSource || part->word4 < 1 || part->word4 > 4)
    return {a, b};
  const int y = part->y + kCellsLowerEdge;
  const int inset = b.x >= a.x ? kCellsInset : -kCellsInset;
  return {a, {a.x + inset, y}, {b.x - inset, y}, b};
}

// The multimeter's current runs in at the red probe's tip, up its lead to
// the body, and out down the black lead to the black probe's tip.
constexpr std::array<std::string_view, 2> kProbeTerminals{kProbe1Terminal, kProbe2Terminal};
std::vector<Point> into_meter(const ProbeLead& red) {
  std::vector<Point> points{red.tip};
  points.insert(points.end(), red.points.rbegin(), red.points.rend());
  return points;
}
std::vector<Point> out_of_meter(const ProbeLead& black) {
  std::vector<Point> points = black.points;
  points.push_back(black.tip);
  return points;
}

}  // namespace

double dot_speed(double amperes, double largest) {
  const double share = std::fabs(amperes) / largest;
  if (!(share > 0.0)) return kSlowestDots;
  return std::clamp(kLargestCurrentDots * share, kSlowestDots, kLargestCurrentDots);
}

std::vector<CurrentPath> current_paths(const AppState& state, const ElementResults& results) {
  // The zero-resistance links of the parts (closed switches, ideal
  // ammeters, sliders, shorted lamps) are the nets the parts make alone.
  NetList no_nets;
  NetList links;
  build_nets({}, state.experiment_components, 0, no_nets, links);

  Terminals terminals;
  std::vector<WireEnds> ends;
  std::vector<const WireRecord*> drawn;  // beside `ends`: the wire, or none for a link
  for (const WireRecord& wire : state.experiment_wires) {
    if (wire.end_a.empty() || wire.end_b.empty()) continue;
    const std::size_t a = terminals.number(wire.end_a);
    const std::size_t b = terminals.number(wire.end_b);
    if (!wire.points.empty()) {
      terminals.anchor(a, wire.points.at(1));
      terminals.anchor(b, wire.points.back());
    }
    ends.push_back({a, b});
    drawn.push_back(&wire);
  }
  // The multimeter's probes with their leads, red then black. A probe put
  // on a terminal joins it by a wire that is not drawn: both lie at the
  // probe's tip.
  std::vector<ProbeLead> probes;
  if (state.experiment_components.contains_index(state.multimeter_index) &&
      kind_of(state.experiment_components[state.multimeter_index].type_key) == Kind::Multimeter)
    probes = {probe_lead(state, 1), probe_lead(state, 2)};
  for (const WireRecord& wire : state.experiment_wires) {
    if (probes.empty() || !wire.points.empty() || wire.end_a.empty() || wire.end_b.empty()) continue;
    for (std::size_t probe = 0; probe < 2; ++probe)
      if (wire.end_a == kProbeTerminals[probe] || wire.end_b == kProbeTerminals[probe]) {
        terminals.anchor(terminals.number(wire.end_a), probes[probe].tip);
        terminals.anchor(terminals.number(wire.end_b), probes[probe].tip);
      }
  }
  for (const Net& link : links)
    for (std::size_t i = 2; i <= link.size(); ++i) {
      ends.push_back({terminals.number(link.at(1)), terminals.number(link.at(i))});
      drawn.push_back(nullptr);
    }

  // What each part drives into the wires at its ends: its current leaves
  // it at "∨" and enters it at "∧".
  std::vector<double> injected(terminals.size(), 0.0);
  std::vector<std::pair<const ElementResult*, double>> parts;
  std::vector<std::string_view> seen;
  for (const ElementResult& result : results) {
    if (result.ohmmeter != 0 || std::find(seen.begin(), seen.end(), result.name) != seen.end()) continue;
    seen.push_back(result.name);
    const double current = std::clamp(result.current, -kLargestCurrent, kLargestCurrent);
    if (!std::isfinite(current)) continue;
    const auto up = terminals.find(result.name + std::string(kMarkUp));
    const auto down = terminals.find(result.name + std::string(kMarkDown));
    if (up) injected[*up] -= current;
    if (down) injected[*down] += current;
    parts.emplace_back(&result, current);
  }
  const std::vector<double> currents = wire_currents(ends, injected);

  std::vector<CurrentPath> paths;
  const auto part_path = [&](std::size_t from, std::size_t to, double amperes,
                             const ComponentRecord* part = nullptr) {
    const std::optional<Point>& a = terminals.anchor_of(from);
    const std::optional<Point>& b = terminals.anchor_of(to);
    if (a && b) add_path(paths, through_part(part, *a, *b), amperes);
  };
  // The meter's current, from its "∧" probe to its "∨" one.
  const auto meter_paths = [&](double amperes) {
    if (probes.empty()) return;
    add_path(paths, into_meter(probes[0]), amperes);
    add_path(paths, out_of_meter(probes[1]), amperes);
  };
  const auto probe_terminal = [&](std::size_t t) {
    return terminals.find(std::string(kProbe1Terminal)) == t;
  };
  for (std::size_t w = 0; w < ends.size(); ++w) {
    if (drawn[w] == nullptr) {
      // An ideal ammeter's link: the multimeter on a current range.
      const bool up = probe_terminal(ends[w].a);
      if (up || probe_terminal(ends[w].b))
        meter_paths(up ? currents[w] : -currents[w]);
      else
        part_path(ends[w].a, ends[w].b, currents[w]);
      continue;
    }
    const OneBased<Point>& points = drawn[w]->points;
    add_path(paths, std::vector<Point>(points.begin(), points.end()), currents[w]);
  }
  const ComponentRecord* source = nullptr;
  for (const ComponentRecord& c : state.experiment_components)
    if (c.name == kSourceName) source = &c;
  for (const auto& [result, current] : parts) {
    if (result->name == kMultimeterName) {
      meter_paths(current);
      continue;
    }
    const auto up = terminals.find(result->name + std::string(kMarkUp));
    const auto down = terminals.find(result->name + std::string(kMarkDown));
    if (up && down) part_path(*up, *down, current, result->name == kSourceName ? source : nullptr);
  }
  double largest = 0.0;
  for (const CurrentPath& path : paths) largest = std::max(largest, path.amperes);
  for (CurrentPath& path : paths)
    path.speed = state.short_circuit ? kShortCircuitDots : dot_speed(path.amperes, largest);
  return paths;
}

void place_dots(std::span<const CurrentPath> paths, int animation, double seconds, std::vector<Point>& dots,
                const DotSight& sight) {
  const auto wrap = [](double x) {
    const double w = std::fmod(x, kDotSpacing);
    return w < 0 ? w + kDotSpacing : w;
  };
  const auto seen = [&](const Point& p) {
    return p.x >= sight.from.x && p.x <= sight.to.x && p.y >= sight.from.y && p.y <= sight.to.y;
  };
  for (const CurrentPath& path : paths) {
    Point low = path.points.front(), high = low;
    for (const Point& p : path.points) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    if (high.x < sight.from.x || low.x > sight.to.x || high.y < sight.from.y || low.y > sight.to.y) continue;
    const double length = path.along.back();
    // Forwards the dots stand at phase + k × spacing from the first point;
    // the electrons' at the same distances from the last.
    const double phase = wrap(path.speed * seconds);
    const double first = animation == kCurrentAnimationElectrons ? wrap(length - phase) : phase;
    std::size_t segment = 1;
    for (double at = first; at < length; at += kDotSpacing) {
      while (segment + 1 < path.along.size() && path.along[segment] < at) ++segment;
      const Point a = path.points[segment - 1];
      const Point b = path.points[segment];
      const double span = path.along[segment] - path.along[segment - 1];
      const double t = span > 0 ? (at - path.along[segment - 1]) / span : 0.0;
      const Point dot{saturate_to_int(std::round(a.x + t * (b.x - a.x))),
                      saturate_to_int(std::round(a.y + t * (b.y - a.y)))};
      if (seen(dot)) dots.push_back(dot);
    }
  }
}

}  // namespace amp
