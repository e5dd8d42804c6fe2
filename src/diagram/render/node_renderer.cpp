#include "diagram/render/node_renderer.h"

#include <array>

#include "compute/reduction.h"
#include "diagram/diagram_registry.h"
#include "diagram/render/block_renderer.h"
#include "diagram/render/diagram_templates.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

constexpr int kGrey = 0xC0C0C0;

int floor_px(double value) { return saturate_to_int(floor_rule(value)); }

bool has_third_lead(const OneBased<ThreeTerminalCase>& cases, const std::string& name) {
  for (const ThreeTerminalCase& c : cases)
    if (c.part_name == name) return c.case_number == 0;
  return false;
}

struct Leaf {
  std::string name, end;
  int cx, cy;
  double width, height;
  bool third_lead;
  int marker_style, lead_direction;
  std::string side;
};

void write_number(Canvas& canvas, std::size_t number, int x, int y) {
  canvas.text(x, y, format_int(static_cast<long long>(number)));
}

void grey(Canvas& canvas) {
  canvas.set_pen_width(0);
  canvas.set_pen_colour(kGrey);
  canvas.set_text_colour(kGrey);
}
void black(Canvas& canvas) {
  canvas.set_pen_colour(0);
  canvas.set_text_colour(0);
}

// A marker on a lead: a tick, a small circle and the number, above (up) or below.
void lead_marker(Canvas& canvas, std::size_t number, int px, int cy, bool up) {
  grey(canvas);
  if (up) {
    draw_diagram_vline(canvas, px, cy, cy - 10);
    canvas.ellipse(px - 2, cy - 13, px + 3, cy - 8);
  } else {
    draw_diagram_vline(canvas, px, cy, cy + 10);
    canvas.ellipse(px - 2, cy + 13, px + 3, cy + 8);
  }
  write_number(canvas, number, px + 4, up ? cy - 16 : cy + 2);
  black(canvas);
}

// Draws the marker of entry `number` when it holds `t` and the leaf's
// style, lead direction or side let it draw; true when it drew.
bool draw_marker(Canvas& canvas, const Leaf& leaf, std::size_t number, const std::string& t) {
  if (!leaf.third_lead) {
    for (std::string_view mark : {std::string_view("∧"), std::string_view("∨")}) {
      if (t != leaf.name + std::string(mark)) continue;
      const bool at_left = leaf.end == mark;
      if (leaf.marker_style == 0) {
        const int px = floor_px(leaf.cx + (at_left ? -3.0 : 3.0) * (leaf.width / 8));
        grey(canvas);
        draw_diagram_vline(canvas, px, leaf.cy, leaf.cy - 10);
        canvas.ellipse(px - 2, leaf.cy - 13, px + 3, leaf.cy - 8);
        write_number(canvas, number, px - 2, leaf.cy - 25);
        black(canvas);
        return true;
      }
      if (leaf.marker_style == 1) {
        black(canvas);
        canvas.set_pen_width(0);
        const int px = floor_px(leaf.cx + (at_left ? -1.0 : 1.0) * (leaf.width / 2));
        canvas.ellipse(px - 2, leaf.cy - 2, px + 3, leaf.cy + 3);
        write_number(canvas, number, px - 2, leaf.cy - 14);
        return true;
      }
      return false;
    }
    return false;
  }
  if (t == leaf.name + "◎") {
    if (leaf.lead_direction != 0 && leaf.lead_direction != 1) return false;
    const int y3 = floor_px(leaf.cy + (leaf.lead_direction == 0 ? -1.0 : 1.0) * (leaf.height / 3));
    grey(canvas);
    draw_diagram_hline(canvas, leaf.cx, leaf.cx + 10, y3);
    canvas.ellipse(leaf.cx + 8, y3 - 2, leaf.cx + 13, y3 + 3);
    write_number(canvas, number, leaf.cx + 15, y3);
    black(canvas);
    return true;
  }
  const bool open = t == leaf.name + "○";
  if (!open && t != leaf.name + "●") return false;
  if (leaf.side != "左" && leaf.side != "右") return false;
  // "○" left and below for "左", right and above for "右"; "●" opposite.
  const bool left_below = (leaf.side == "左") == open;
  const int px = floor_px(leaf.cx + (left_below ? -3.0 : 3.0) * (leaf.width / 8));
  lead_marker(canvas, number, px, leaf.cy, !left_below);
  return true;
}

void draw_markers(DiagramRenderContext& context, const Leaf& leaf) {
  for (std::size_t i = 1; i <= context.markers.size(); ++i) {
    const Net entry = context.markers.at(i);
    for (const std::string& t : entry)
      if (draw_marker(context.canvas, leaf, i, t)) {
        context.markers.at(i) = {};
        break;
      }
  }
}

void draw_leaf(DiagramRenderContext& context, const std::string& terminal, int x, int y, double width,
               double height, int marker_style, int lead_direction, const std::string& side, double right) {
  Canvas& canvas = context.canvas;
  Leaf leaf{component_of_terminal(terminal),
            last_char(terminal),
            member_lead_x(x, width),
            floor_px(y + height / 2),
            width,
            height,
            has_third_lead(context.symbols.cases, component_of_terminal(terminal)),
            marker_style,
            lead_direction,
            side};
  canvas.set_pen_colour(0);
  canvas.set_pen_width(0);
  draw_diagram_wire(context, x, leaf.cy, leaf.cx - 15, leaf.cy);
  // The right lead reaches the wire at the cell's exact end, which its
  // truncated left may have moved a pixel or two further right.
  draw_diagram_wire(context, leaf.cx + 15, leaf.cy,
                    std::max(saturate_to_int(x + width + 1), saturate_to_int(floor_rule(right))), leaf.cy);
  if (leaf.third_lead) {
    if (lead_direction == 0)
      draw_diagram_wire(context, leaf.cx, y, leaf.cx, leaf.cy - 10);
    else
      draw_diagram_wire(context, leaf.cx, saturate_to_int(y + height), leaf.cx, leaf.cy + 10);
  }
  draw_diagram_component(canvas, terminal, leaf.cx, leaf.cy, lead_direction, side, context.symbols);
  if (context.leaves)
    context.leaves->push_back({terminal, side, leaf.cx, leaf.cy, leaf.third_lead, lead_direction});
  draw_markers(context, leaf);
}

// A record whose member or side count does not fit its code draws nothing.
bool counts_fit(const PseudoComponentRecord& entry) {
  const OperatorCode* code = find_operator_code(entry.operator_code);
  if (!code) return false;
  const std::size_t members = entry.members.size();
  return code->members == 0 ? members >= 1 : members == static_cast<std::size_t>(code->members);
}

// A member's cell, as a template passes it: a node to draw in turn.
struct NodeCell {
  std::string terminal;
  int x = 0, y = 0;
  double width = 0.0, height = 0.0;
  int lead_direction = 0;
  std::string side;
  double right = 0.0;
};

// The lines and members of one run of a template, kept in the order it
// gives them, to be drawn in that order.
class KeptSteps final : public TemplateTarget {
 public:
  struct Step {
    bool is_member = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line
    NodeCell cell;                       // a member
  };

  void line(int x1, int y1, int x2, int y2) override { steps.push_back({false, x1, y1, x2, y2, {}}); }
  void member(std::size_t, const std::string& terminal, int x, int y, double width, double height,
              int lead_direction, const std::string& side, double right) override {
    steps.push_back({true, 0, 0, 0, 0, {terminal, x, y, width, height, lead_direction, side, right}});
  }

  std::vector<Step> steps;
};

// Starts drawing a node: a leaf or a general block is drawn whole; a record
// drawn by its template gives the steps of its run, to be carried out by
// the caller, whose members are `depth` - 1 deep. Nothing is drawn for a
// record that cannot be drawn whole.
std::vector<KeptSteps::Step> start_node(DiagramRenderContext& context, const NodeCell& cell, int marker_style,
                                        std::size_t depth) {
  const std::string name = component_of_terminal(cell.terminal);
  const std::size_t position = registry_position(context.registry, name);
  if (position == 0) {
    draw_leaf(context, cell.terminal, cell.x, cell.y, cell.width, cell.height, marker_style,
              cell.lead_direction, cell.side, cell.right);
    return {};
  }
  const PseudoComponentRecord& entry = context.registry.at(position);
  // Every member was made before its entry: deeper than the registry is a loop.
  if (depth == 0 || !counts_fit(entry)) return {};
  if (entry.operator_code == kGeneralBlockCode) {
    draw_general_block(context, cell.terminal, cell.x, cell.y, marker_style);
    return {};
  }
  TemplateHalves halves = TemplateHalves::Written;
  const TemplateProgram* program = diagram_template(entry.operator_code, &halves);
  if (!program) return {};
  TemplateNode node;
  node.x = cell.x;
  node.y = cell.y;
  node.width = cell.width;
  node.height = cell.height;
  node.right = cell.right;
  node.wu = entry.width_units;
  node.hu = entry.height_units;
  node.end_mark = last_char(cell.terminal);
  node.lead_direction = cell.lead_direction;
  node.side = cell.side;
  node.power_direction = context.power_direction;
  node.halves = halves;
  for (const std::string& member : entry.members) {
    node.members.push_back(member);
    const std::string element = component_of_terminal(member);
    node.member_widths.push_back(pseudo_component_width(element, context.registry));
    node.member_heights.push_back(pseudo_component_height(element, context.registry));
  }
  for (const std::string& s : entry.sides) node.sides.push_back(s);
  KeptSteps kept;
  // A run that reads a member or side the record lacks draws nothing.
  if (!run_template(*program, node, kept)) return {};
  context.canvas.set_pen_width(0);
  return std::move(kept.steps);
}

// Draws a node and, member by member, everything inside it, in the order
// the templates give: a stack of the runs begun and not yet carried out,
// as deep as the records nest, in place of a call for each level.
void draw_node(DiagramRenderContext& context, const NodeCell& cell, int marker_style, std::size_t depth) {
  struct Run {
    std::vector<KeptSteps::Step> steps;
    std::size_t next = 0;
    std::size_t member_depth = 0;
  };
  std::vector<Run> runs;
  const auto start = [&](const NodeCell& node, std::size_t node_depth) {
    std::vector<KeptSteps::Step> steps = start_node(context, node, marker_style, node_depth);
    if (!steps.empty()) runs.push_back({std::move(steps), 0, node_depth - 1});
  };
  start(cell, depth);
  while (!runs.empty()) {
    Run& run = runs.back();
    if (run.next == run.steps.size()) {
      runs.pop_back();
      continue;
    }
    const KeptSteps::Step& step = run.steps[run.next++];
    if (step.is_member) {
      const NodeCell member = step.cell;
      start(member, run.member_depth);
    } else {
      draw_diagram_wire(context, step.x1, step.y1, step.x2, step.y2);
    }
  }
}

}  // namespace

void draw_diagram_hline(Canvas& canvas, int x1, int x2, int y) { canvas.line(x1, y, x2, y); }
void draw_diagram_vline(Canvas& canvas, int x, int y1, int y2) { canvas.line(x, y1, x, y2); }
void draw_diagram_dot(Canvas& canvas, int x, int y) { canvas.line(x, y, x, y); }

std::string opposite_side_text(const std::string& side) {
  if (side == "左") return "右";
  if (side == "右") return "左";
  return {};
}

namespace {

// Follows the wires of one drawing while it lasts, unless the context
// already follows those of a drawing it is part of.
class FollowedWires {
 public:
  explicit FollowedWires(DiagramRenderContext& context) : context_(context), outer_(context.wires) {
    if (!outer_) context_.wires = &own_;
  }
  ~FollowedWires() { context_.wires = outer_; }
  FollowedWires(const FollowedWires&) = delete;
  FollowedWires& operator=(const FollowedWires&) = delete;

 private:
  DiagramRenderContext& context_;
  WireJoins* outer_;
  WireJoins own_;
};

}  // namespace

void draw_diagram_wire(DiagramRenderContext& context, int x1, int y1, int x2, int y2) {
  Canvas& canvas = context.canvas;
  canvas.line(x1, y1, x2, y2);
  if (!context.wires) return;
  const WireJoins::Marks marks = context.wires->add({x1, y1, x2, y2});
  for (const WirePoint& corner : marks.corners) canvas.line(corner.x, corner.y, corner.x + 1, corner.y);
  if (marks.dots.empty()) return;
  canvas.set_pen_width(5);
  for (const WirePoint& dot : marks.dots) draw_diagram_dot(canvas, dot.x, dot.y);
  canvas.set_pen_width(0);
}

void draw_diagram_node(DiagramRenderContext& context, const std::string& terminal, int x, int y, double width,
                       double height, int marker_style, int lead_direction, const std::string& side) {
  const FollowedWires wires(context);
  draw_node(context, {terminal, x, y, width, height, lead_direction, side, x + width}, marker_style,
            context.registry.size() + 1);
}

namespace {

void draw_steps(DiagramRenderContext& context, const DiagramLayout& layout) {
  Canvas& canvas = context.canvas;
  canvas.clear(rgb_colour(255, 255, 255));
  canvas.set_pen_colour(0);
  canvas.set_text_colour(0);
  canvas.set_text_background(kTransparentBackground);
  for (const LayoutStep& step : layout.steps) {
    switch (step.kind) {
      case LayoutStep::Kind::Node:
        draw_diagram_node(context, step.text, step.x, step.y, step.w, step.h, step.marker_style, 0, "");
        break;
      case LayoutStep::Kind::Line:
        canvas.set_pen_width(0);
        draw_diagram_wire(context, step.x, step.y, step.x2, step.y2);
        break;
      case LayoutStep::Kind::Text:
        canvas.set_text_colour(0);
        canvas.text(step.x, step.y, step.text);
        break;
      case LayoutStep::Kind::Ellipse:
        canvas.set_pen_width(0);
        canvas.ellipse(step.x, step.y, step.x2, step.y2);
        break;
    }
  }
}

}  // namespace

void draw_diagram(DiagramRenderContext& context, const DiagramLayout& layout) {
  const FollowedWires wires(context);
  draw_steps(context, layout);
}

}  // namespace amp
