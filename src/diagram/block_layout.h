#pragma once
// The general block's drawing plan: a layered drawing between the source's
// two ends in which every net is a bus bar (a vertical line) and every
// member a branch between two bars, its cell on a row between them. A
// network that can be drawn without crossings is: an st-ordering of the nets
// from the source's "∧" end to its "∨" end gives the bars' columns, and a
// planar embedding of the network closed by the source gives the rows (a
// visibility drawing). Any other network gets one row per member, and a
// wire that crosses another hops over it. Only the network's shape and the
// members' sizes decide the plan, never a value.

#include <cstddef>
#include <vector>

#include "compute/netlist.h"
#include "diagram/general_block.h"

namespace amp {

// One member drawn in its cell, in px from the block's top-left corner.
struct BlockCell {
  std::size_t member = 0;  // position in GeneralBlock::members, from 0
  bool from_down = false;  // its "∨" ("●") end is at the left
  int x = 0, y = 0, width = 0, height = 0;
  bool lead_down = false;  // its third lead leaves the cell's bottom, not its top
  bool operator==(const BlockCell&) const = default;
};

// A horizontal or vertical wire (x1 <= x2, y1 <= y2), in px from the
// block's top-left corner. A horizontal wire hops over the vertical wires it
// crosses, at the x in `hops`.
struct BlockLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<int> hops;
  bool operator==(const BlockLine&) const = default;
};

struct BlockPlan {
  int width = 0, height = 0;  // px: whole half columns and quarter rows of the cell grid
  bool planar = false;        // the rows come from a planar embedding
  std::vector<BlockCell> cells;
  std::vector<BlockLine> lines;
  bool operator==(const BlockPlan&) const = default;
  double width_units() const;
  double height_units() const;
};

// The plan of a block whose members are sized by the registry (a real
// part is one unit square), at least `min_width_units` wide (the widest free
// circuit, so that the picture's width is the block's and the source's ends
// meet its outer bars). Three-terminal members lead to their third net
// from a band of their own above their row, or below it where the
// embedding puts the lead below the member.
BlockPlan plan_general_block(const GeneralBlock& block, const PseudoRegistry& registry,
                             double min_width_units = 0.0);

// The same plan turned left to right, for a block drawn from its "∨" end.
BlockPlan mirrored_block_plan(const BlockPlan& plan);

}  // namespace amp
