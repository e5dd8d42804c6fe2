#include "view/current_dots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/terminals.h"
#include "model/type_keys.h"
#include "view/meter_drawing.h"
#include "view/meter_kinds.h"

namespace amp {
namespace {

// Where each terminal lies on the board: the end of the first drawn wire
// fastened to it, or the tip of a probe put on it.
class Anchors {
 public:
  void anchor(const std::string& terminal, Point point) { points_.try_emplace(terminal, point); }
  std::optional<Point> of(const std::string& terminal) const {
    const auto at = points_.find(terminal);
    return at == points_.end() ? std::nullopt : std::optional(at->second);
  }

 private:
  std::unordered_map<std::string, Point> points_;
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

// A row of dry cells (source states 1 to 4) has "1.5V" and "+" printed
// across its middle, where a line from post to post would run: the dots
// pass below the print instead, along the cells' lower edge, leaving and
// rejoining the line this far inside the posts.
constexpr int kCellsLowerEdge = 25;  // below the picture's top
constexpr int kCellsInset = 8;

// The rheostat's conductors make a little tree: each post of the bar runs
// along the bar to where the slider rides on it, each post of the coil
// down its strap and along the coil to where the slider's spring touches
// it, and the spring joins the two. Each leg carries its post's current,
// the spring the coil's. Points from the picture's top-left corner; x of
// the slider's points is from the slider's place (word 4).
constexpr int kBarY = 12;
constexpr int kCoilY = 44;
constexpr int kSliderX = 55;
struct RheostatLeg {
  std::string_view mark;
  Point post;
  Point bend;  // where a coil's strap meets the coil; the post for a bar's leg
  bool on_coil;
};
constexpr std::array<RheostatLeg, 4> kRheostatLegs{{
    {"左∨", {9, kBarY}, {9, kBarY}, false},
    {"右∧", {200, kBarY}, {200, kBarY}, false},
    {"左∧", {48, 56}, {40, kCoilY}, true},
    {"右∨", {160, 56}, {170, kCoilY}, true},
}};

// The current into a rheostat at each of its posts, in kRheostatLegs' order.
struct RheostatCurrents {
  const ComponentRecord* rheostat;
  std::array<double, kRheostatLegs.size()> in{};
};

// The rheostat's legs and spring, each with its current, its posts where
// `anchors` has them (the ends of their wires) or else on the picture.
void add_rheostat_paths(std::vector<CurrentPath>& paths, const RheostatCurrents& currents,
                        const Anchors& anchors) {
  const ComponentRecord& r = *currents.rheostat;
  const Point bar{r.x + r.word4 + kSliderX, r.y + kBarY};
  const Point coil{bar.x, r.y + kCoilY};
  double spring = 0.0;
  for (std::size_t leg = 0; leg < kRheostatLegs.size(); ++leg) {
    const RheostatLeg& row = kRheostatLegs[leg];
    const Point post =
        anchors.of(r.name + std::string(row.mark)).value_or(Point{r.x + row.post.x, r.y + row.post.y});
    const Point bend{r.x + row.bend.x, r.y + row.bend.y};
    if (row.on_coil) {
      add_path(paths, {post, bend, coil}, currents.in[leg]);
      spring += currents.in[leg];
    } else {
      add_path(paths, {post, bar}, currents.in[leg]);
    }
  }
  add_path(paths, {coil, bar}, spring);
}

// The points a part's current runs along from its anchor `a` to `b`: a
// straight line, but below the print on a row of dry cells, and round the
// low-range post of a dual-range meter wired on its other two posts.
std::vector<Point> through_part(const ComponentRecord* part, Point a, Point b) {
  if (part == nullptr) return {a, b};
  if (part->kind == Kind::PowerSource) {
    const int y = part->y + kCellsLowerEdge;
    const int inset = b.x >= a.x ? kCellsInset : -kCellsInset;
    return {a, {a.x + inset, y}, {b.x - inset, y}, b};
  }
  const std::array<Point, 4> way = high_range_way(*part);
  const int low_post = (way[0].x + way[3].x) / 2;
  if (std::min(a.x, b.x) >= low_post || std::max(a.x, b.x) <= low_post) return {a, b};
  return {a, {a.x, way[1].y}, {b.x, way[2].y}, b};
}

// The parts whose current takes a way of its own, by their terminals: a
// row of dry cells, a dual-range meter (its resistance an element or, ideal, a link).
std::unordered_map<std::string, const ComponentRecord*> parts_with_ways(const AppState& state) {
  std::unordered_map<std::string, const ComponentRecord*> parts;
  for (const ComponentRecord& c : state.experiment_components) {
    const MeterKind* meter = find_meter_kind(c.kind);
    if ((c.kind == Kind::PowerSource && c.word4 >= 1 && c.word4 <= 4) ||
        (meter != nullptr && meter->dual_range)) {
      parts.try_emplace(c.name + std::string(kMarkUp), &c);
      parts.try_emplace(c.name + std::string(kMarkDown), &c);
    }
  }
  return parts;
}

// Each rheostat's posts by their terminals: the rheostat's place in the
// list and the post's in kRheostatLegs.
struct RheostatPost {
  std::size_t rheostat, leg;
};
std::unordered_map<std::string, RheostatPost> rheostat_posts(const AppState& state,
                                                             std::vector<RheostatCurrents>& rheostats) {
  std::unordered_map<std::string, RheostatPost> posts;
  for (const ComponentRecord& c : state.experiment_components) {
    if (c.kind != Kind::Rheostat) continue;
    for (std::size_t leg = 0; leg < kRheostatLegs.size(); ++leg)
      posts.try_emplace(c.name + std::string(kRheostatLegs[leg].mark), RheostatPost{rheostats.size(), leg});
    rheostats.push_back({&c});
  }
  return posts;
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

// The multimeter's probes with their leads, red then black; none without
// the multimeter.
std::vector<ProbeLead> probe_leads(const AppState& state) {
  if (!state.experiment_components.contains_index(state.multimeter_index) ||
      state.experiment_components[state.multimeter_index].kind != Kind::Multimeter)
    return {};
  return {probe_lead(state, 1), probe_lead(state, 2)};
}

// Each terminal's anchor: the ends of the drawn wires, and the tip of a
// probe put on a terminal, which joins it by a wire that is not drawn.
Anchors wire_anchors(const AppState& state, std::span<const ProbeLead> probes) {
  Anchors anchors;
  for (const WireRecord& wire : state.experiment_wires)
    if (!wire.points.empty() && !wire.end_a.empty() && !wire.end_b.empty()) {
      anchors.anchor(wire.end_a, wire.points.at(1));
      anchors.anchor(wire.end_b, wire.points.back());
    }
  for (const WireRecord& wire : state.experiment_wires) {
    if (probes.empty() || !wire.points.empty() || wire.end_a.empty() || wire.end_b.empty()) continue;
    for (std::size_t probe = 0; probe < 2; ++probe)
      if (wire.end_a == kProbeTerminals[probe] || wire.end_b == kProbeTerminals[probe]) {
        anchors.anchor(wire.end_a, probes[probe].tip);
        anchors.anchor(wire.end_b, probes[probe].tip);
      }
  }
  return anchors;
}

// The paths of a computation's flows, one flow at a time: a wire's along
// its points, a part's from anchor to anchor (or its own way), the
// meter's through its probes; a rheostat's flows add up at its posts and
// make its paths at the end.
class PathMaker {
 public:
  explicit PathMaker(const AppState& state)
      : state_(state),
        probes_(probe_leads(state)),
        anchors_(wire_anchors(state, probes_)),
        ways_(parts_with_ways(state)),
        posts_(rheostat_posts(state, rheostats_)) {}

  void add(const CurrentFlow& flow) {
    switch (flow.along) {
      case FlowAlong::Wire:
        wire_path(flow);
        break;
      case FlowAlong::Link:
        // An ideal ammeter's link: the multimeter on a current range.
        if (flow.from == kProbe1Terminal)
          meter_paths(flow.amperes);
        else if (flow.to == kProbe1Terminal)
          meter_paths(-flow.amperes);
        else
          part_path(flow);
        break;
      case FlowAlong::Part:
        part_path(flow);
        break;
      case FlowAlong::Probes:
        meter_paths(flow.amperes);
        break;
    }
  }

  // The paths with the rheostats' added, each with its dots' speed.
  std::vector<CurrentPath> finish() {
    for (const RheostatCurrents& rheostat : rheostats_) add_rheostat_paths(paths_, rheostat, anchors_);
    for (CurrentPath& path : paths_)
      path.speed = state_.short_circuit ? kShortCircuitDots : dot_speed(path.amperes);
    return std::move(paths_);
  }

 private:
  void wire_path(const CurrentFlow& flow) {
    // A wire deleted since (the next computation comes at the gesture's end) carries none.
    if (flow.wire > state_.experiment_wires.size()) return;
    const WireRecord& wire = state_.experiment_wires[flow.wire];
    if (wire.end_a == flow.from && wire.end_b == flow.to)
      add_path(paths_, std::vector<Point>(wire.points.begin(), wire.points.end()), flow.amperes);
  }

  // A rheostat's own flows (its halves, its slider's links) add up at its
  // posts; any other part's run from its anchor to its other one.
  void part_path(const CurrentFlow& flow) {
    const auto from = posts_.find(flow.from);
    const auto to = posts_.find(flow.to);
    if (from != posts_.end() && to != posts_.end() && from->second.rheostat == to->second.rheostat) {
      RheostatCurrents& rheostat = rheostats_[from->second.rheostat];
      rheostat.in[from->second.leg] += flow.amperes;
      rheostat.in[to->second.leg] -= flow.amperes;
      return;
    }
    const std::optional<Point> a = anchors_.of(flow.from);
    const std::optional<Point> b = anchors_.of(flow.to);
    const auto up = ways_.find(flow.from);
    const auto down = ways_.find(flow.to);
    const ComponentRecord* part =
        up != ways_.end() && down != ways_.end() && up->second == down->second ? up->second : nullptr;
    if (a && b) add_path(paths_, through_part(part, *a, *b), flow.amperes);
  }

  // The meter's current, from its "∧" probe to its "∨" one.
  void meter_paths(double amperes) {
    if (probes_.empty()) return;
    add_path(paths_, into_meter(probes_[0]), amperes);
    add_path(paths_, out_of_meter(probes_[1]), amperes);
  }

  const AppState& state_;
  std::vector<ProbeLead> probes_;
  Anchors anchors_;
  std::unordered_map<std::string, const ComponentRecord*> ways_;
  std::vector<RheostatCurrents> rheostats_;
  std::unordered_map<std::string, RheostatPost> posts_;
  std::vector<CurrentPath> paths_;
};

// The whole number nearest to `value`, halves away from zero as std::round
// has them, for a value within a pixel of a window's sight: a conversion
// instead of std::round's call and the saturation it would need, once for
// each of the tens of thousands of dots a frame may place.
long long nearest(double value) {
  return static_cast<long long>(value + std::copysign(0.49999999999999994, value));
}

}  // namespace

double dot_speed(double amperes) {
  const double speed = kDotsPerAmpere * std::fabs(amperes);
  if (!(speed > 0.0)) return kSlowestDots;
  return std::clamp(speed, kSlowestDots, kFastestDots);
}

std::vector<CurrentPath> current_paths(const AppState& state, std::span<const CurrentFlow> flows) {
  PathMaker maker(state);
  for (const CurrentFlow& flow : flows) maker.add(flow);
  return maker.finish();
}

int dot_spacing(int zoom) { return kDotSpacing * std::max(zoom, kDefaultZoom) / kDefaultZoom; }

int dot_phase(double moved, int zoom) {
  const double spacing = dot_spacing(zoom);
  const double phase = std::fmod(moved, spacing);
  return static_cast<int>(phase < 0 ? phase + spacing : phase);
}

void DotPace::set_frames(double seconds, int frame_milliseconds) {
  if (frame_milliseconds == milliseconds_) return;
  const auto spent =
      std::find_if(spent_.begin(), spent_.end(), [&](const auto& s) { return s.first == milliseconds_; });
  if (spent == spent_.end())
    spent_.emplace_back(milliseconds_, seconds - since_);
  else
    spent->second += seconds - since_;
  since_ = seconds;
  milliseconds_ = frame_milliseconds;
}

double DotPace::run(double speed, double seconds) const {
  // At most kMostDotStep in each frame's milliseconds.
  const auto paced = [speed](int milliseconds) {
    return std::min(speed, kMostDotStep * 1000.0 / milliseconds);
  };
  double run = 0.0;
  for (const auto& [milliseconds, spent] : spent_) run += paced(milliseconds) * spent;
  return run + paced(milliseconds_) * (seconds - since_);
}

void place_path_dots(const CurrentPath& path, double moved, int animation, std::vector<Point>& dots,
                     const DotSight& sight) {
  const BoardView& view = sight.view;
  const double scale = view.zoom / 100.0;
  const double spacing = dot_spacing(view.zoom);
  const auto wrap = [spacing](double x) {
    const double w = std::fmod(x, spacing);
    return w < 0 ? w + spacing : w;
  };
  // Window pixels, fractions kept, of a board point a fraction of the way along.
  const auto window_x = [&](double x) { return x * scale - view.scroll_x; };
  const auto window_y = [&](double y) { return y * scale - view.scroll_y; };
  const auto seen = [&](long long x, long long y) {
    return x >= sight.from.x && x <= sight.to.x && y >= sight.from.y && y <= sight.to.y;
  };
  Point low = path.points.front(), high = low;
  for (const Point& p : path.points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  if (window_x(high.x) < sight.from.x || window_x(low.x) > sight.to.x || window_y(high.y) < sight.from.y ||
      window_y(low.y) > sight.to.y)
    return;
  // Distances along the path in window pixels.
  const double length = path.along.back() * scale;
  // Forwards the dots stand at phase + k × spacing from the first point,
  // the electrons' at the same distances from the last, the phase
  // moved on by whole window pixels, so that the dots of a slow current
  // stand still between its steps and the window has nothing to repaint.
  const double phase = dot_phase(moved, view.zoom);
  const double first = animation == kCurrentAnimationElectrons ? wrap(length - phase) : phase;
  std::size_t segment = 1;
  for (double at = first; at < length; at += spacing) {
    const double on_board = at / scale;
    while (segment + 1 < path.along.size() && path.along[segment] < on_board) ++segment;
    const Point a = path.points[segment - 1];
    const Point b = path.points[segment];
    const double span = path.along[segment] - path.along[segment - 1];
    const double t = span > 0 ? (on_board - path.along[segment - 1]) / span : 0.0;
    const double x = window_x(a.x + t * (b.x - a.x));
    const double y = window_y(a.y + t * (b.y - a.y));
    // A dot well beyond the sight needs no rounding to tell.
    if (x < sight.from.x - 1.0 || x > sight.to.x + 1.0 || y < sight.from.y - 1.0 || y > sight.to.y + 1.0)
      continue;
    const long long column = nearest(x), row = nearest(y);
    if (seen(column, row)) dots.push_back({static_cast<int>(column), static_cast<int>(row)});
  }
}

void place_dots(std::span<const CurrentPath> paths, int animation, double seconds, std::vector<Point>& dots,
                const DotSight& sight) {
  for (const CurrentPath& path : paths)
    place_path_dots(path, std::floor(path.speed * seconds), animation, dots, sight);
}

}  // namespace amp
