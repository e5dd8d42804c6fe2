// Diagrams read back from what the renderer paints (every wire as its
// pixels, joined only where they touch, hops never joining, a dot at every
// place where three or more wires meet and nowhere else) and compared with
// the nets of their circuits: random circuits of every kind of part, and
// the circuits in which a wire once stopped short of its join or a T was
// left without its dot.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "compute/random_experiment.h"
#include "diagram/diagram_builder.h"
#include "model/circuit_file.h"
#include "support/diagram_checker.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/painted_wires.h"

namespace amp {
namespace {

using test_support::check_drawn_diagram;
using test_support::draw_for_check;

// The faults of the diagram drawn from either side, each side's prefixed.
std::vector<std::string> faults_of(GlobalState& state) {
  test_support::FakeServices services;
  DiagramBuild build;
  if (build_diagram_tree(state, services, Board::Experiment, build) != 0) return {};
  std::vector<std::string> faults;
  for (int direction : {0, 1})
    for (const std::string& fault :
         check_drawn_diagram(build, draw_for_check(build, state.three_terminal_cases, direction),
                             test_support::WireReading::Painted))
      faults.push_back("direction " + std::to_string(direction) + ": " + fault);
  return faults;
}

class DiagramGapCase : public ::testing::TestWithParam<const char*> {};

TEST_P(DiagramGapCase, ReadsBackAsItsCircuit) {
  GlobalState state;
  ASSERT_TRUE(load_circuit_file_bytes(
      state, Board::Experiment, test_support::read_fixture(std::string("cases/diagram-gaps/") + GetParam()),
      kDefaultFileKey));
  EXPECT_EQ(faults_of(state), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, DiagramGapCase,
    ::testing::Values("t-without-dot-700009.aie", "wire-short-700046.aie", "wire-short-700077.aie",
                      "wire-short-700102.aie", "wire-short-700121.aie", "wire-short-700192.aie",
                      "wire-short-700208.aie", "wire-short-700230.aie", "wire-short-700282.aie",
                      "wire-short-700286.aie", "wire-short-700293.aie", "wire-short-700352.aie",
                      "wire-short-700378.aie", "wire-short-710007.aie", "wire-short-710114.aie"),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param).substr(0, std::string(info.param).size() - 4))
        name += c == '-' ? '_' : c;
      return name;
    });

// A few hundred random circuits of every kind of part: every diagram the
// builder draws reads back as its circuit.
TEST(DiagramReadback, RandomCircuitsReadBackAsTheirCircuits) {
  std::mt19937 engine(7400);
  const test::RandomPick pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(engine);
  };
  test::RandomShape shape;
  shape.max_parts = 8;
  shape.max_wires = 18;
  int unfaithful = 0;
  for (int round = 0; round < 300; ++round) {
    test::Experiment experiment = test::random_experiment(pick, shape);
    const std::vector<std::string> faults = faults_of(experiment.state);
    if (faults.empty()) continue;
    ++unfaithful;
    ADD_FAILURE() << "circuit " << round << ": " << faults.front() << " (" << faults.size() << " faults)";
  }
  EXPECT_EQ(unfaithful, 0);
}

// The reader on a lead (from a picture at its left end) and a bar (from a
// picture above it): joined or apart, and the faults of its dots.
struct ReaderCase {
  const char* description;
  std::vector<std::vector<int>> lines;  // thin lines
  std::vector<std::vector<int>> dots;
  bool hop;  // a half circle from (16, 20) over the bar to (24, 20)
  bool joined;
  std::size_t faults;
};

TEST(DiagramReadback, ReaderJoinsOnlyWiresThatTouch) {
  const ReaderCase cases[] = {
      {"a T with its dot", {{20, 0, 20, 40}, {0, 20, 20, 20}}, {{20, 20}}, false, true, 0},
      {"a lead a pixel short of the bar", {{20, 0, 20, 40}, {0, 20, 19, 20}}, {{20, 20}}, false, false, 1},
      {"a T without its dot", {{20, 0, 20, 40}, {0, 20, 20, 20}}, {}, false, true, 1},
      {"a corner that neither wire paints", {{20, 0, 20, 20}, {0, 20, 20, 20}}, {}, false, false, 0},
      {"a corner with a dot", {{20, 0, 20, 21}, {0, 20, 20, 20}}, {{20, 20}}, false, true, 1},
      {"a lead hopping over the bar",
       {{20, 0, 20, 40}, {0, 20, 16, 20}, {24, 20, 30, 20}},
       {},
       true,
       false,
       0},
  };
  for (const ReaderCase& c : cases) {
    std::vector<CanvasCall> calls = {{"set_pen_width", {0}, ""}};
    for (const std::vector<int>& line : c.lines) calls.push_back({"line", line, ""});
    if (c.hop) calls.push_back({"arc", {16, 16, 25, 25, 24, 20, 16, 20}, ""});
    calls.push_back({"set_pen_width", {5}, ""});
    for (const std::vector<int>& dot : c.dots)
      calls.push_back({"line", {dot[0], dot[1], dot[0], dot[1]}, ""});
    const test_support::PaintedWires painted =
        test_support::read_painted_wires(calls, {{-1, 20, -1, 0}, {20, -1, 0, -1}});
    EXPECT_EQ(painted.net_of_lead[0] == painted.net_of_lead[1], c.joined) << c.description;
    EXPECT_EQ(painted.faults.size(), c.faults) << c.description;
  }
}

}  // namespace
}  // namespace amp
