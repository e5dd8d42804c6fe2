// The general block drawn: the worked circuits that no rule reduces whole,
// read back from the drawing, pixel by pixel and call by call, and random
// circuits of up to 16 parts, every one of which gets a faithful diagram.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "diagram/diagram_builder.h"
#include "diagram/general_block.h"
#include "render/block_circuits.h"
#include "support/diagram_checker.h"
#include "support/fake_services.h"
#include "support/wire_pixels.h"

namespace amp {
namespace {

using test_support::BlockBranch;
using test_support::BlockCircuit;
using test_support::check_drawn_diagram;
using test_support::draw_for_check;

// Wire ends that meet nothing, a leaf's leads meeting its symbol's ends.
std::vector<std::string> loose_ends(const test_support::DrawnDiagram& drawn) {
  test_support::PixelDrawing pixels = test_support::pixel_drawing_of(drawn.calls);
  for (const DrawnLeaf& leaf : drawn.leaves) {
    pixels.joins.push_back({leaf.cx - 17, leaf.cy});
    pixels.joins.push_back({leaf.cx + 16, leaf.cy});
    if (leaf.third_lead) pixels.joins.push_back({leaf.cx, leaf.cy + (leaf.lead_direction == 0 ? -10 : 10)});
  }
  return test_support::loose_wire_ends(pixels);
}

std::size_t hops(const test_support::DrawnDiagram& drawn) {
  std::size_t count = 0;
  for (const CanvasCall& call : drawn.calls) count += call.op == "arc";
  return count;
}

// Every call of the drawing, coordinates and texts, folded into one number.
std::uint64_t fingerprint(const test_support::DrawnDiagram& drawn) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto fold = [&](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  for (const CanvasCall& call : drawn.calls) {
    for (char c : call.op + call.text) fold(static_cast<unsigned char>(c));
    for (int arg : call.args) fold(static_cast<std::uint64_t>(static_cast<std::uint32_t>(arg)));
  }
  return hash;
}

bool made_a_block(const DiagramBuild& build) {
  return build.registry.size() > 0 &&
         build.registry.at(build.registry.size()).operator_code == kGeneralBlockCode;
}

// The drawing of the worked circuits as they were checked by eye
// (--export-diagram of each circuit saved as a file), kept call by call.
struct Kept {
  const char* name;
  std::uint64_t fingerprint;
};
constexpr Kept kKept[] = {
    {"ladder-2", 7662551795885968014ull},     {"ladder-3", 13318420968846228171ull},
    {"ladder-10", 7200946852548115635ull},    {"bridge-meters", 1071606078827104134ull},
    {"two-bridges", 12850978825578907357ull}, {"wheel", 6364398969769765457ull},
    {"k33", 14481820103556581909ull},         {"rheostat-rung", 13224678631286099764ull},
};

TEST(GeneralBlockDrawing, WorkedCircuitsAreDrawnAsWired) {
  for (const BlockCircuit& circuit : test_support::block_circuits()) {
    SCOPED_TRACE(circuit.name);
    GlobalState state = test_support::experiment_of(circuit);
    test_support::FakeServices services;
    DiagramBuild build;
    ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
    ASSERT_TRUE(made_a_block(build));
    EXPECT_EQ(build.block_plan.planar, circuit.planar);
    for (int direction : {0, 1}) {
      const auto drawn = draw_for_check(build, state.three_terminal_cases, direction);
      EXPECT_EQ(check_drawn_diagram(build, drawn, test_support::WireReading::Painted),
                std::vector<std::string>{})
          << "direction " << direction;
      EXPECT_EQ(loose_ends(drawn), std::vector<std::string>{}) << "direction " << direction;
      // A planar circuit is drawn without a hop, its rheostats' sliders too.
      if (circuit.planar)
        EXPECT_EQ(hops(drawn), 0u) << "direction " << direction;
      else
        EXPECT_GT(hops(drawn), 0u);
    }
    const auto drawn = draw_for_check(build, state.three_terminal_cases, 0);
    for (const Kept& kept : kKept) {
      if (circuit.name != kept.name) continue;
      EXPECT_EQ(fingerprint(drawn), kept.fingerprint);
    }
  }
}

// Resistances never move anything: the ladder with other values is drawn call for call the same.
TEST(GeneralBlockDrawing, ValuesChangeNothingInTheDrawing) {
  GlobalState state = test_support::experiment_of(test_support::rail_ladder(3));
  test_support::FakeServices services;
  DiagramBuild before, after;
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, before), 0);
  double value = 1.0;
  for (ComponentRecord& part : state.experiment_components) part.resistance = value *= 7.3;
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, after), 0);
  ASSERT_TRUE(made_a_block(after));
  EXPECT_EQ(draw_for_check(before, state.three_terminal_cases, 0).calls,
            draw_for_check(after, state.three_terminal_cases, 0).calls);
}

// True when the parts join the source's two ends (nodes 0 and 1).
bool joins_the_source(const BlockCircuit& circuit) {
  std::vector<int> parent(16);
  std::iota(parent.begin(), parent.end(), 0);
  const auto find = [&](int i) {
    while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)];
    return i;
  };
  for (const BlockBranch& branch : circuit.branches) {
    parent[static_cast<std::size_t>(find(branch.up))] = find(branch.down);
    if (branch.third >= 0) parent[static_cast<std::size_t>(find(branch.third))] = find(branch.down);
  }
  return find(0) == find(1);
}

// A few thousand random circuits of up to 16 parts on up to 8 nodes: each
// that reaches between the source's ends gets a diagram, and every block
// drawn reads back as the circuit.
TEST(GeneralBlockDrawing, RandomCircuitsAllGetAFaithfulDiagram) {
  std::mt19937 random(5151);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const char* const kinds[] = {"电阻", "电阻", "电阻", "电灯", "流表双", "压表双", "变阻器"};
  int blocks = 0;
  for (int round = 0; round < 2000; ++round) {
    BlockCircuit circuit{"random " + std::to_string(round), {}, true};
    const int nodes = pick(2, 8);
    const int parts = pick(2, 16);
    for (int i = 0; i < parts; ++i) {
      BlockBranch branch{kinds[pick(0, 6)], pick(0, nodes - 1), pick(0, nodes - 1)};
      if (branch.up == branch.down) branch.down = (branch.up + 1) % nodes;
      if (branch.key == std::string("变阻器")) {
        branch.third = pick(0, nodes - 1);
        if (branch.third == branch.up || branch.third == branch.down) {
          branch.key = "电阻";
          branch.third = -1;
        }
      }
      circuit.branches.push_back(branch);
    }
    SCOPED_TRACE(circuit.name);
    GlobalState state = test_support::experiment_of(circuit);
    test_support::FakeServices services;
    DiagramBuild build;
    if (build_diagram_tree(state, services, Board::Experiment, build) != 0) {
      // Only a circuit with nothing between the source's ends is refused.
      ASSERT_EQ(services.message_boxes.size(), 1u);
      EXPECT_FALSE(joins_the_source(circuit));
      continue;
    }
    if (!made_a_block(build)) continue;
    ++blocks;
    const auto drawn = draw_for_check(build, state.three_terminal_cases, round % 2);
    ASSERT_EQ(check_drawn_diagram(build, drawn), std::vector<std::string>{});
  }
  EXPECT_GT(blocks, 100);
}

}  // namespace
}  // namespace amp
