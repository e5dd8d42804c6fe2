/*
 * Turns a block's plan into canvas calls, wires first and then a node for each cell that names a
 * member. Plan coordinates are offsets added to x and y only here, so both orientations share the
 * same drawing code.
 */
#include "diagram/render/block_renderer.h"

#include "model/text.h"

namespace amp {
namespace {

constexpr int kHopRadius = 4;

// A horizontal wire broken at each hop by a half circle over the wire it crosses.
void draw_wire(DiagramRenderContext& context, const BlockLine& line, int x, int y) {
  Canvas& canvas = context.canvas;
  int from = x + line.x1;
  const int row = y + line.y1;
  // Hops count from the block's left edge, not from x1, and must run left to right, since each
  // segment starts where the last hop ended. With x = 0, x1 = 10, x2 = 60 and a hop at 30, the
  // segments are 10 to 26 and 34 to 60.
  for (int hop : line.hops) {
    const int at = x + hop;
    draw_diagram_wire(context, from, row, at - kHopRadius, row);
    canvas.arc(at - kHopRadius, row - kHopRadius, at + kHopRadius + 1, row + kHopRadius + 1, at + kHopRadius,
               row, at - kHopRadius, row);
    from = at + kHopRadius;
  }
  draw_diagram_wire(context, from, row, x + line.x2, y + line.y2);
}

}  // namespace

void draw_general_block(DiagramRenderContext& context, const std::string& terminal, int x, int y,
                        int marker_style) {
  if (!context.block || !context.block_plan) return;
  const GeneralBlock& block = *context.block;
  const BlockPlan plan =
      last_char(terminal) == "∨" ? mirrored_block_plan(*context.block_plan) : *context.block_plan;
  Canvas& canvas = context.canvas;
  canvas.set_pen_colour(0);
  canvas.set_pen_width(0);
  for (const BlockLine& line : plan.lines) draw_wire(context, line, x, y);
  for (const BlockCell& cell : plan.cells) {
    // Members count from 0; a cell past the last is skipped, its wires already drawn.
    if (cell.member >= block.members.size()) continue;
    const BlockMember& member = block.members[cell.member];
    const std::string left_end = member.circles ? (cell.from_down ? "●" : "○") : (cell.from_down ? "∨" : "∧");
    const std::string side = member.third == 0 ? "" : cell.from_down ? "右" : "左";
    draw_diagram_node(context, member.element + left_end, x + cell.x, y + cell.y, cell.width, cell.height,
                      marker_style, cell.lead_down ? 1 : 0, side);
  }
}

}  // namespace amp
