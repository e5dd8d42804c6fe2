/*
 * Draws a built diagram on a recording canvas, then turns the recorded calls back into joins
 * between terminals and compares these with the prepared node list. Black lines and hops become
 * pieces, the drawn leaves become points at the ends of their leads, and one union-find holds
 * both. Wires join the points by touch or by the painted reading, and free circuits are hung on
 * their nodes before pairs of points are compared. Disagreements are gathered as sentences, so one
 * fault does not hide the next.
 */
#include "support/diagram_checker.h"

#include <cmath>
#include <map>
#include <numeric>

#include "diagram/free_circuits.h"
#include "model/terminals.h"
#include "model/text.h"
#include "support/painted_wires.h"

namespace amp::test_support {
namespace {

struct Segment {
  double x1, y1, x2, y2;
};

// Projects the point on the segment and clamps t, so that a point past an end is measured to that
// end: for (0, 0) to (10, 0) and the point (12, 0), t goes from 1.2 to 1 and the distance is 2. A
// zero-length segment, such as a dot, would divide by zero, so its t stays 0.
double distance_to(const Segment& s, double px, double py) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0.0 ? 0.0 : ((px - s.x1) * dx + (py - s.y1) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(s.x1 + t * dx - px, s.y1 + t * dy - py);
}

// Two pieces touch when an end of one lies on the other or on a pixel next
// to it, diagonally too (a thin line leaves out its last point, and
// coordinates are truncated).
constexpr double kTouch = 1.5;
// Takes in a wire end two pixels from the centre along a row or column, but not one two pixels off
// both ways, which is 2.83 away.
constexpr double kDotReach = 2.6;  // a 5-pixel dot

// Union-find over indices: a group is known by its root, and find shortens the path as it climbs.
// Each index must be its own parent before the first find or join.
struct Joins {
  std::vector<std::size_t> parent;
  std::size_t find(std::size_t i) { return parent[i] == i ? i : parent[i] = find(parent[i]); }
  void join(std::size_t a, std::size_t b) { parent[find(a)] = find(b); }
};

}  // namespace

DrawnDiagram draw_for_check(const DiagramBuild& build, const OneBased<ThreeTerminalCase>& cases,
                            int power_direction) {
  DrawnDiagram drawn;
  drawn.layout = plan_diagram_layout(build.reduced, build.registry, build.free_list, power_direction);
  drawn.markers = build.markers;
  // The build is const and drawing empties the list it is given, so drawing gets this copy.
  NetList markers = build.markers;
  // The canvas takes its size from the layout, so planning has to come first.
  RecordingCanvas canvas(drawn.layout.width, drawn.layout.height);
  static const OneBased<Picture> no_pictures;
  DiagramRenderContext context{canvas,          build.registry,
                               markers,         {build.components, cases, no_pictures, Board::Experiment, 0},
                               power_direction, &drawn.leaves};
  context.block = &build.block;
  context.block_plan = &build.block_plan;
  draw_diagram(context, drawn.layout);
  drawn.calls = canvas.calls();
  return drawn;
}

std::vector<std::string> check_drawn_diagram(const DiagramBuild& build, const DrawnDiagram& drawn,
                                             WireReading reading) {
  std::vector<std::string> faults;
  // The wires: black lines, and dots drawn with the wide pen.
  std::vector<Segment> pieces;
  std::vector<bool> is_dot;
  int pen_width = 1;
  int pen_colour = 0;
  for (const CanvasCall& call : drawn.calls) {
    // Width and colour hold until set again, so the calls must be read in the order they were
    // recorded.
    if (call.op == "set_pen_width") pen_width = call.args[0];
    if (call.op == "set_pen_colour") pen_colour = call.args[0];
    if (call.op == "arc" && pen_colour == 0) {
      // A wire hopping over another: the hop joins its two halves, and only them.
      pieces.push_back(
          {double(call.args[4]), double(call.args[5]), double(call.args[6]), double(call.args[7])});
      is_dot.push_back(false);
      continue;
    }
    if (call.op != "line" || pen_colour != 0) continue;
    const Segment s{double(call.args[0]), double(call.args[1]), double(call.args[2]), double(call.args[3])};
    const bool dot = s.x1 == s.x2 && s.y1 == s.y2;
    if (dot && pen_width <= 1) continue;  // a thin zero-length line leaves nothing
    pieces.push_back(s);
    is_dot.push_back(dot);
  }
  // The terminals: where each leaf's leads end.
  struct Point {
    std::string terminal;
    double x, y;
    PictureLead lead;  // where the symbol's picture meets the lead
  };
  std::vector<Point> points;
  std::map<std::string, int> drawn_parts;
  for (const DrawnLeaf& leaf : drawn.leaves) {
    const std::string name = component_of_terminal(leaf.terminal);
    const std::string mark = last_char(leaf.terminal);
    // Counted before the leads are checked, so a leaf passed over below is not also reported as
    // drawn 0 times.
    ++drawn_parts[name];
    std::string left, right;
    if (leaf.third_lead) {
      if (leaf.side != "左" && leaf.side != "右") {
        faults.push_back(name + " drawn with three leads but no side");
        continue;
      }
      left = name + (leaf.side == "左" ? "○" : "●");
      right = name + (leaf.side == "左" ? "●" : "○");
      // For cy 100, lead_direction 0 puts the third lead's end at y 90 with the picture a step of
      // +1 away; otherwise it is at y 110 with a step of -1.
      const int up = leaf.lead_direction == 0 ? 1 : -1;
      points.push_back(
          {name + "◎", double(leaf.cx), double(leaf.cy - 10 * up), {leaf.cx, leaf.cy - 10 * up, 0, up}});
    } else if (mark == "∧" || mark == "∨") {
      left = leaf.terminal;
      right = other_terminal(leaf.terminal);
    } else {
      faults.push_back(leaf.terminal + " drawn as a two-ended part");
      continue;
    }
    // For cx 100 the touching reading looks for wires at x 85 and 115, while the painted one takes
    // pixels 83 and 84 on the left, 116 and 115 on the right, outermost first.
    points.push_back({left, double(leaf.cx - 15), double(leaf.cy), {leaf.cx - 17, leaf.cy, 1, 0}});
    points.push_back({right, double(leaf.cx + 15), double(leaf.cy), {leaf.cx + 16, leaf.cy, -1, 0}});
  }
  Joins joins;
  // An index below pieces.size() is a wire piece, and pieces.size() + p is points[p]. Both
  // readings keep to this numbering, so the comparison need not know which one ran.
  joins.parent.resize(pieces.size() + points.size());
  std::iota(joins.parent.begin(), joins.parent.end(), 0);
  if (reading == WireReading::Painted) {
    // Kept in the order of points, so that net_of_lead[a] belongs to points[a].
    std::vector<PictureLead> leads;
    for (const Point& point : points) leads.push_back(point.lead);
    const PaintedWires painted = read_painted_wires(drawn.calls, leads);
    faults.insert(faults.end(), painted.faults.begin(), painted.faults.end());
    for (std::size_t a = 0; a < points.size(); ++a)
      for (std::size_t b = a + 1; b < points.size(); ++b)
        if (painted.net_of_lead[a] == painted.net_of_lead[b])
          joins.join(pieces.size() + a, pieces.size() + b);
  } else {
    // Ends are tried both ways, because at a T only the stem has an end near the bar. Lines that
    // merely cross stay apart: (0, 0) to (10, 0) and (5, -5) to (5, 5) have no end nearer than 5.
    // A dot on the crossing joins them, since it lies on both.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const Segment &a = pieces[i], &b = pieces[j];
        const double reach = (is_dot[i] || is_dot[j]) ? kDotReach : kTouch;
        if (distance_to(b, a.x1, a.y1) <= reach || distance_to(b, a.x2, a.y2) <= reach ||
            distance_to(a, b.x1, b.y1) <= reach || distance_to(a, b.x2, b.y2) <= reach)
          joins.join(i, j);
      }
    for (std::size_t p = 0; p < points.size(); ++p)
      for (std::size_t i = 0; i < pieces.size(); ++i)
        if (distance_to(pieces[i], points[p].x, points[p].y) <= kTouch) joins.join(pieces.size() + p, i);
  }
  // A free circuit hangs, as its marker says, on the node of its traced terminal.
  const auto net_of = [&](const std::string& terminal) -> int {
    // Nodes count from 1 and the first one listing the terminal is taken; -1 means that no node
    // does.
    for (std::size_t n = 1; n <= build.prepared.size(); ++n)
      if (list_contains_text(build.prepared.at(n), terminal)) return static_cast<int>(n);
    return -1;
  };
  for (const FreeCircuit& circuit : build.free_list) {
    // A terminal that resolves to nothing gets net -1, which keeps the search below from running.
    const std::string real = resolve_pseudo_terminal(circuit.terminal, build.registry);
    const int net = real.empty() ? -1 : net_of(real);
    std::size_t hang = points.size();
    for (std::size_t p = 0; p < points.size(); ++p)
      if (points[p].terminal == real) hang = p;
    // The first point of that node drawn before the free circuit is where it hangs.
    for (std::size_t q = 0; net > 0 && q < hang; ++q)
      if (net_of(points[q].terminal) == net) {
        // Whatever the wires had tied to either point comes along with this join.
        joins.join(pieces.size() + q, pieces.size() + hang);
        break;
      }
  }
  for (std::size_t a = 0; a < points.size(); ++a)
    for (std::size_t b = a + 1; b < points.size(); ++b) {
      const int net_a = net_of(points[a].terminal), net_b = net_of(points[b].terminal);
      // Two terminals in no node both have -1; without the test for a net above 0 they would pass
      // as joined.
      const bool joined_in_circuit = net_a > 0 && net_a == net_b;
      const bool joined_in_drawing = joins.find(pieces.size() + a) == joins.find(pieces.size() + b);
      if (joined_in_circuit != joined_in_drawing)
        faults.push_back(points[a].terminal + " and " + points[b].terminal +
                         (joined_in_drawing ? " joined in the drawing, apart in the circuit"
                                            : " apart in the drawing, joined in the circuit"));
    }
  // Looking up a part without a leaf gives 0, so a missing part is reported as drawn 0 times.
  TextList kept;
  components_in_nets(build.prepared, kept);
  for (const std::string& part : kept)
    if (drawn_parts[part] != 1)
      faults.push_back(part + " drawn " + std::to_string(drawn_parts[part]) + " times");
  return faults;
}

}  // namespace amp::test_support
