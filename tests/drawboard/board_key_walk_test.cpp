// Random walks of arrow keys on four worksheet drawings, through the board's
// own key handling: whatever the keys do, the circuit the records say stays
// the one the drawing started with, and the records keep agreeing with the
// picture (tests/drawboard/drawing_faults.h, written apart from the move).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_tools.h"
#include "drawboard_fixture.h"
#include "drawing_faults.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

// Hand drawings of worksheets, as the board saved them.
constexpr const char* kDrawings[] = {
    "walk_potentiometer.aip",  // a potentiometer divider
    "walk_parallel.aip",  // a lamp and a bell in parallel, an ammeter in each branch, a voltmeter across the
                          // source
    "walk_bridge.aip",    // a bridge with a galvanometer
    "walk_switches.aip",  // two switches and a double-throw switch
};

struct Drawing : test::BoardBench {
  explicit Drawing(const std::string& name) {
    const std::optional<CircuitTextReport> read =
        load_circuit_file_bytes(state, Board::Drawing, test_support::read_fixture(name), kDefaultFileKey);
    EXPECT_TRUE(read && !read_in_part(*read)) << name;
    mark_drawing_saved(state);
    render_drawboard(context);
  }
  std::string text() const { return build_circuit_text(state, Board::Drawing); }
  void key(std::size_t symbol, int key) {
    state.selected_symbol = static_cast<int>(symbol);
    run_board_key(context, commands, *board_key_row(key, Qt::NoModifier));
  }
};

// Two symbols' squares overlapping, in words; "" when none do.
std::string overlap(const GlobalState& state) {
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i)
    for (std::size_t j = i + 1; j <= state.drawing_components.size(); ++j) {
      const ComponentRecord &a = state.drawing_components.at(i), &b = state.drawing_components.at(j);
      if (std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2) return a.name + " on " + b.name;
    }
  return "";
}

constexpr int kArrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

TEST(BoardKeyWalk, NoWalkOfArrowKeysChangesTheCircuit) {
  constexpr int kWalks = 120, kSteps = 50;  // per drawing
  std::mt19937 random(20261218);
  int walks = 0, broken_walks = 0, moves = 0, broken_moves = 0;
  std::string first;
  for (const char* name : kDrawings) {
    Drawing start(name);
    ASSERT_EQ(test::drawing_faults(start.state), std::vector<std::string>{}) << name;
    const auto joints = test::drawing_joints(start.state);
    ASSERT_FALSE(joints.empty()) << name;
    const std::size_t symbols = start.state.drawing_components.size();
    for (int walk = 0; walk < kWalks; ++walk) {
      Drawing b(name);
      ++walks;
      bool broken = false;
      std::string keys;
      auto was_joined = joints;
      bool was_sound = true;
      std::size_t focused = 1 + random() % symbols;
      // A move breaks the drawing when it changes the circuit or brings a
      // fault to a sound drawing; the walk goes on from what it left.
      for (int step = 0; step < kSteps; ++step) {
        // Mostly the same symbol again, as a user moves one; now and then a save.
        if (random() % 4 == 0) focused = 1 + random() % symbols;
        if (random() % 8 == 0) b.commands.save_drawing();
        const int arrow = kArrows[random() % 4];
        const std::string before = b.text();
        b.controls.hint.clear();
        b.key(focused, arrow);
        ++moves;
        keys +=
            b.state.drawing_components.at(focused).name + "/" + std::to_string(arrow - Qt::Key_Left) + " ";
        std::vector<std::string> faults = test::drawing_faults(b.state);
        if (const std::string on = overlap(b.state); !on.empty()) faults.push_back(on);
        if (!b.controls.hint.empty() && b.text() != before)
          faults.push_back("refused, yet changed: " + b.controls.hint);
        const auto joined = test::drawing_joints(b.state);
        const bool sound = faults.empty();
        if (joined != was_joined) faults.push_back("the circuit changed");
        if ((was_sound && !sound) || joined != was_joined) {
          ++broken_moves;
          if (!broken && first.empty())
            first = std::string(name) + ": " + keys +
                    "(0 left, 1 right, 2 up, 3 down): " + ::testing::PrintToString(faults);
          broken = true;
        }
        was_joined = joined;
        was_sound = sound;
      }
      broken_walks += broken ? 1 : 0;
    }
  }
  EXPECT_EQ(broken_walks, 0) << broken_walks << " of " << walks << " walks broke the drawing, "
                             << broken_moves << " of " << moves << " moves; the first: " << first;
  EXPECT_GE(moves, 4 * kWalks * kSteps);
}

// Steps there and as many back give the bytes they started from, whatever
// was saved between: the wires run, bend and are numbered as they were.
TEST(BoardKeyWalk, StepsThereAndBackGiveTheBytesTheyStartedFrom) {
  constexpr std::pair<int, int> kThereAndBack[] = {{Qt::Key_Left, Qt::Key_Right},
                                                   {Qt::Key_Right, Qt::Key_Left},
                                                   {Qt::Key_Up, Qt::Key_Down},
                                                   {Qt::Key_Down, Qt::Key_Up}};
  for (const char* name : kDrawings)
    for (const int steps : {1, 3}) {
      Drawing b(name);
      const std::string start = b.text();
      const DrawingRecords opened = b.state.drawing_records();
      for (std::size_t i = 1; i <= b.state.drawing_components.size(); ++i)
        for (const auto& [there, back] : kThereAndBack) {
          SCOPED_TRACE(std::string(name) + " " + b.state.drawing_components.at(i).name + " " +
                       std::to_string(steps) + " x " + std::to_string(there - Qt::Key_Left));
          int taken = 0;
          for (b.controls.hint.clear(); taken < steps && b.controls.hint.empty(); ++taken) b.key(i, there);
          if (!b.controls.hint.empty()) --taken;
          b.commands.save_drawing();
          for (int k = 0; k < taken; ++k) b.key(i, back);
          EXPECT_EQ(b.text(), start);
          b.state.drawing_records() = opened;
        }
    }
}

}  // namespace
}  // namespace amp
