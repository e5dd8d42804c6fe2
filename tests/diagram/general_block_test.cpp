// The general block: what the passes leave with more than two nodes is one
// record, and its plan, read back, joins the members' ends as the nets do.

#include "diagram/general_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "diagram/block_layout.h"
#include "diagram/diagram_builder.h"
#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::part;
using test_support::wire;

struct End {
  std::size_t net;
  int x, y;
};

// Where the plan puts every member's ends and the source's, each with the
// net it belongs to.
// A plan turned left to right has the source's "∧" end at the right.
std::vector<End> ends_of(const GeneralBlock& block, const BlockPlan& plan, bool mirrored) {
  const int plus_x = mirrored ? plan.width : 0;
  std::vector<End> ends{{block.plus, plus_x, plan.height}, {block.minus, plan.width - plus_x, plan.height}};
  for (const BlockCell& cell : plan.cells) {
    const BlockMember& member = block.members[cell.member];
    const int middle = cell.y + cell.height / 2;
    ends.push_back({cell.from_down ? member.down : member.up, cell.x, middle});
    ends.push_back({cell.from_down ? member.up : member.down, cell.x + cell.width, middle});
    if (member.third != 0)
      ends.push_back({member.third, cell.x + cell.width / 2, cell.lead_down ? cell.y + cell.height : cell.y});
  }
  return ends;
}

bool on_line(const BlockLine& line, int x, int y) {
  return x >= line.x1 && x <= line.x2 && y >= line.y1 && y <= line.y2;
}

// Reads the plan back: wires that touch (an end of one on the other; a hop
// is no touch) and the ends that lie on them are joined. Returns the faults:
// two ends joined that the nets keep apart, or the other way round.
std::vector<std::string> read_back_faults(const GeneralBlock& block, const BlockPlan& plan,
                                          bool mirrored = false) {
  const std::vector<End> ends = ends_of(block, plan, mirrored);
  const std::size_t lines = plan.lines.size();
  std::vector<std::size_t> parent(lines + ends.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto find = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  const auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };
  for (std::size_t i = 0; i < lines; ++i)
    for (std::size_t j = 0; j < lines; ++j) {
      const BlockLine &a = plan.lines[i], &b = plan.lines[j];
      if (i != j && (on_line(b, a.x1, a.y1) || on_line(b, a.x2, a.y2))) join(i, j);
    }
  for (std::size_t e = 0; e < ends.size(); ++e) {
    for (std::size_t i = 0; i < lines; ++i)
      if (on_line(plan.lines[i], ends[e].x, ends[e].y)) join(lines + e, i);
    for (std::size_t f = 0; f < e; ++f)
      if (ends[f].x == ends[e].x && ends[f].y == ends[e].y) join(lines + e, lines + f);
  }
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < ends.size(); ++e)
    for (std::size_t f = 0; f < e; ++f) {
      const bool joined = find(lines + e) == find(lines + f);
      if (joined != (ends[e].net == ends[f].net))
        faults.push_back("ends at (" + std::to_string(ends[f].x) + "," + std::to_string(ends[f].y) +
                         ") and (" + std::to_string(ends[e].x) + "," + std::to_string(ends[e].y) + ") " +
                         (joined ? "joined" : "apart"));
    }
  return faults;
}

// Two cells that share inner points, and wires that run into a cell.
std::vector<std::string> overlap_faults(const BlockPlan& plan) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < plan.cells.size(); ++i) {
    const BlockCell& a = plan.cells[i];
    for (std::size_t j = 0; j < i; ++j) {
      const BlockCell& b = plan.cells[j];
      if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
        faults.push_back("cells " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
    }
    // A wire reaches one pixel into a cell, where it meets the member's lead.
    for (const BlockLine& line : plan.lines)
      if (line.x1 < a.x + a.width - 1 && line.x2 > a.x + 1 && line.y1 < a.y + a.height - 1 &&
          line.y2 > a.y + 1)
        faults.push_back("a wire runs into cell " + std::to_string(i));
  }
  return faults;
}

std::size_t hops(const BlockPlan& plan) {
  std::size_t count = 0;
  for (const BlockLine& line : plan.lines) count += line.hops.size();
  return count;
}

// A block given as nets: {up, down, third} per member, the source on nets 1 and 2.
GeneralBlock block_of(std::size_t nets, const std::vector<std::array<std::size_t, 3>>& members) {
  GeneralBlock block;
  block.net_count = nets;
  block.plus = 1;
  block.minus = 2;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& [up, down, third] = members[i];
    const std::string name = (third ? "变阻器" : "电阻") + std::to_string(i + 1);
    block.members.push_back({name, up, down, third, third != 0});
  }
  return block;
}

// An n-rung ladder of two rails from the source's "∧" end to its "∨" end:
// rail nodes 3 .. n + 2 above, n + 3 .. 2n + 2 below.
GeneralBlock ladder(std::size_t rungs) {
  std::vector<std::array<std::size_t, 3>> members;
  for (std::size_t rail = 0; rail < 2; ++rail) {
    const std::size_t first = 3 + rail * rungs;
    members.push_back({1, first, 0});
    for (std::size_t i = 0; i + 1 < rungs; ++i) members.push_back({first + i, first + i + 1, 0});
    members.push_back({first + rungs - 1, 2, 0});
  }
  for (std::size_t i = 0; i < rungs; ++i) members.push_back({3 + i, 3 + rungs + i, 0});
  return block_of(2 * rungs + 2, members);
}

struct WorkedBlock {
  const char* description;
  GeneralBlock block;
  bool planar;
};

std::vector<WorkedBlock> worked_blocks() {
  return {
      {"2-rung ladder", ladder(2), true},
      {"10-rung ladder", ladder(10), true},
      // Hub 3, rim 1, 2, 4, 5 with the source in place of the rim's 1-2.
      {"wheel", block_of(5, {{3, 1, 0}, {3, 2, 0}, {3, 4, 0}, {3, 5, 0}, {2, 4, 0}, {4, 5, 0}, {5, 1, 0}}),
       true},
      // u = 1, 3, 4 and v = 2, 5, 6, the source on u1-v2.
      {"K3,3",
       block_of(6, {{1, 5, 0}, {1, 6, 0}, {3, 2, 0}, {3, 5, 0}, {3, 6, 0}, {4, 2, 0}, {4, 5, 0}, {4, 6, 0}}),
       false},
      // A rheostat across the ladder's first rung, its slider on the second.
      {"three-terminal member",
       block_of(6, {{1, 3, 0}, {3, 4, 0}, {4, 2, 0}, {1, 5, 0}, {5, 6, 0}, {6, 2, 0}, {3, 5, 4}, {4, 6, 0}}),
       true},
      // A bridge whose cross is a rheostat, its slider on a member to the source's "∨" end: the
      // slider's net hangs on that member alone but for the lead.
      {"rheostat across a bridge",
       block_of(5, {{1, 3, 0}, {3, 2, 0}, {1, 4, 0}, {4, 2, 0}, {3, 4, 5}, {5, 2, 0}}), true},
  };
}

TEST(GeneralBlockPlan, WorkedBlocksReadBackAsTheirNets) {
  for (const WorkedBlock& worked : worked_blocks()) {
    SCOPED_TRACE(worked.description);
    const PseudoRegistry registry;
    const BlockPlan plan = plan_general_block(worked.block, registry);
    EXPECT_EQ(plan.planar, worked.planar);
    EXPECT_EQ(read_back_faults(worked.block, plan), std::vector<std::string>{});
    EXPECT_EQ(overlap_faults(plan), std::vector<std::string>{});
    EXPECT_EQ(read_back_faults(worked.block, mirrored_block_plan(plan), true), std::vector<std::string>{});
    // A planar block is drawn without a hop, its third leads too.
    if (worked.planar)
      EXPECT_EQ(hops(plan), 0u);
    else
      EXPECT_GT(hops(plan), 0u);
    EXPECT_EQ(plan.width % 48, 0);  // whole half columns and quarter rows
    EXPECT_EQ(plan.height % 14, 0);
    EXPECT_GE(plan.width, 288);
  }
}

// A ladder reads as a ladder: its rungs on one row between the two rails,
// three rows whatever its length.
TEST(GeneralBlockPlan, ALadderIsTwoRailsWithTheRungsBetween) {
  for (std::size_t rungs : {2u, 10u, 100u}) {
    const GeneralBlock block = ladder(rungs);
    const BlockPlan plan = plan_general_block(block, PseudoRegistry{});
    std::set<int> rows, rung_rows;
    for (const BlockCell& cell : plan.cells) {
      rows.insert(cell.y);
      if (cell.member >= 2 * (rungs + 1)) rung_rows.insert(cell.y);
    }
    EXPECT_EQ(rows.size(), 3u) << rungs;
    ASSERT_EQ(rung_rows.size(), 1u) << rungs;
    EXPECT_EQ(*rung_rows.begin(), *std::next(rows.begin())) << rungs;
    EXPECT_EQ(hops(plan), 0u);
  }
}

// The checker finds a bar moved off its wires.
TEST(GeneralBlockPlan, ReadBackCatchesAMovedBar) {
  const GeneralBlock block = ladder(2);
  BlockPlan plan = plan_general_block(block, PseudoRegistry{});
  for (BlockLine& line : plan.lines)
    if (line.x1 == line.x2 && line.x1 > 0 && line.x1 < plan.width) {
      line.x1 += 10;
      line.x2 += 10;
      break;
    }
  EXPECT_FALSE(read_back_faults(block, plan).empty());
}

// Random networks of up to 16 members on up to 9 nets, some with a third
// lead: every plan reads back as its nets and no two cells overlap.
TEST(GeneralBlockPlan, RandomNetworksReadBackAsTheirNets) {
  std::mt19937 random(51);
  const auto pick = [&](std::size_t lo, std::size_t hi) {
    return std::uniform_int_distribution<std::size_t>(lo, hi)(random);
  };
  std::size_t planar = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::size_t nets = pick(3, 9);
    const std::size_t count = pick(nets - 1, 16);
    std::vector<std::array<std::size_t, 3>> members;
    for (std::size_t i = 0; i < count; ++i) {
      // The first members join every net to one before it.
      const std::size_t a = i + 2 <= nets ? i + 2 : pick(1, nets);
      std::size_t b = i + 2 <= nets ? pick(1, i + 1) : pick(1, nets);
      if (a == b) b = a % nets + 1;
      std::size_t third = pick(0, 5) == 0 ? pick(1, nets) : 0;
      if (third == a || third == b) third = 0;
      members.push_back({a, b, third});
    }
    const GeneralBlock block = block_of(nets, members);
    const BlockPlan plan = plan_general_block(block, PseudoRegistry{});
    planar += plan.planar;
    ASSERT_EQ(read_back_faults(block, plan), std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(overlap_faults(plan), std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(plan, plan_general_block(block, PseudoRegistry{}));
  }
  EXPECT_GT(planar, 500u);
}

struct BlockBuilder : ::testing::Test {
  GlobalState state;
  test_support::FakeServices services;
  DiagramBuild build;
};

// The ladder the rules cannot reduce becomes the block, the last record,
// and the source's two nodes hold its ends.
TEST_F(BlockBuilder, WhatThePassesLeaveBecomesTheBlock) {
  state.experiment_components = {part("电源1", "电源")};
  for (int i = 1; i <= 8; ++i)
    state.experiment_components.push_back(part("电阻" + std::to_string(i), "电阻"));
  state.experiment_wires = {wire("电源1∧", "电阻1∧"), wire("电阻1∨", "电阻2∧"), wire("电阻2∨", "电阻3∧"),
                            wire("电阻3∨", "电源1∨"), wire("电源1∧", "电阻4∧"), wire("电阻4∨", "电阻5∧"),
                            wire("电阻5∨", "电阻6∧"), wire("电阻6∨", "电源1∨"), wire("电阻1∨", "电阻7∧"),
                            wire("电阻7∨", "电阻4∨"), wire("电阻2∨", "电阻8∧"), wire("电阻8∨", "电阻5∨")};
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  const PseudoComponentRecord& block = build.registry.at(build.registry.size());
  EXPECT_EQ(block.operator_code, kGeneralBlockCode);
  EXPECT_EQ(build.reduced, (NetList{{"拟电源1∧", block.name + "∧"}, {block.name + "∨", "拟电源1∨"}}));
  EXPECT_EQ(build.block.members.size(), 8u);
  EXPECT_EQ(build.block.net_count, 6u);
  EXPECT_EQ(block.members.size(), 8u);
  EXPECT_DOUBLE_EQ(block.width_units, build.block_plan.width_units());
  EXPECT_DOUBLE_EQ(block.height_units, build.block_plan.height_units());
  EXPECT_TRUE(build.block_plan.planar);
  EXPECT_EQ(read_back_faults(build.block, build.block_plan), std::vector<std::string>{});

  // The same ladder on the hand-drawing board, its nodes as junctions, takes the same path.
  state.drawing_components = state.experiment_components;
  for (const TextList& node : std::vector<TextList>{{"电源1∧", "电阻1∧", "电阻4∧"},
                                                    {"电阻1∨", "电阻2∧", "电阻7∧"},
                                                    {"电阻2∨", "电阻3∧", "电阻8∧"},
                                                    {"电阻3∨", "电源1∨", "电阻6∨"},
                                                    {"电阻4∨", "电阻5∧", "电阻7∨"},
                                                    {"电阻5∨", "电阻6∧", "电阻8∨"}}) {
    JunctionNodeRecord junction;
    junction.terminals = node;
    state.drawing_junction_nodes.push_back(junction);
  }
  DiagramBuild drawn;
  ASSERT_EQ(build_diagram_tree(state, services, Board::Drawing, drawn), 0);
  EXPECT_EQ(drawn.block, build.block);
}

}  // namespace
}  // namespace amp
