// Circuits built on the experiment board, reduced, drawn and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diagram/render/diagram_templates.h"
#include "model/circuit_file.h"
#include "model/component_factory.h"
#include "model/terminals.h"
#include "support/diagram_checker.h"
#include "support/english_chosen.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/wire_pixels.h"

namespace amp {
namespace {

using test_support::check_drawn_diagram;
using test_support::draw_for_check;

struct Bench : ::testing::Test {
  GlobalState state;
  test_support::FakeServices services;
  test_support::FixedRandom random;
  std::map<std::string, int> serials;
  DiagramBuild build;

  // Places a part of the kind; returns its name.
  std::string add(const std::string& key, int word4 = -1) {
    ComponentRecord record =
        create_component_record(state, random, key, Board::Experiment, ++serials[key], 0, 0);
    if (word4 >= 0) record.word4 = word4;
    state.experiment_components.push_back(record);
    return record.name;
  }
  void wire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.number = static_cast<int>(state.experiment_wires.size()) + 1;
    w.end_a = a;
    w.end_b = b;
    state.experiment_wires.push_back(w);
  }
  // Builds and checks the drawing from both sides, as painted.
  void expect_drawn_faithfully() {
    ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
    for (int direction : {0, 1}) {
      const auto drawn = draw_for_check(build, state.three_terminal_cases, direction);
      EXPECT_EQ(check_drawn_diagram(build, drawn, test_support::WireReading::Painted),
                std::vector<std::string>{})
          << "power direction " << direction;
    }
  }
  std::string root_code() const {
    for (const Net& net : build.reduced)
      for (const std::string& text : net)
        if (text.starts_with("拟组件"))
          for (const PseudoComponentRecord& r : build.registry)
            if (text.starts_with(r.name) && text.size() == r.name.size() + 3) return r.operator_code;
    return {};
  }
};

TEST_F(Bench, SourceSwitchAndLampInALoop) {
  const std::string s = add("电源"), k = add("开关", 1), l = add("电灯");
  wire(s + "∧", k + "∧");
  wire(k + "∨", l + "∧");
  wire(l + "∨", s + "∨");
  expect_drawn_faithfully();
  EXPECT_EQ(build.registry.at(1).members.at(1), "开关1∨");  // the switch joins the source's row
}

TEST_F(Bench, LampsInSeriesInParallelAndABridge) {
  const std::string s = add("电源"), a = add("电灯"), b = add("电灯"), c = add("电灯");
  wire(s + "∧", a + "∧");
  wire(a + "∨", b + "∧");
  wire(a + "∨", c + "∧");
  wire(b + "∨", s + "∨");
  wire(c + "∨", s + "∨");
  expect_drawn_faithfully();
  EXPECT_EQ(root_code(), "-");

  state = {};
  serials.clear();
  const std::string s2 = add("电源");
  std::vector<std::string> r;
  for (int i = 0; i < 5; ++i) r.push_back(add("电阻"));
  wire(s2 + "∧", r[0] + "∧");
  wire(s2 + "∧", r[3] + "∧");
  wire(r[0] + "∨", r[1] + "∧");
  wire(r[3] + "∨", r[4] + "∧");
  wire(r[0] + "∨", r[2] + "∧");
  wire(r[2] + "∨", r[3] + "∨");
  wire(r[1] + "∨", s2 + "∨");
  wire(r[4] + "∨", s2 + "∨");
  expect_drawn_faithfully();
  EXPECT_EQ(root_code(), "#");
}

TEST_F(Bench, FreeSubCircuitsAreListedAndMarked) {
  const std::string s = add("电源"), a = add("电灯"), b = add("电灯"), c = add("电阻"), d = add("电阻"),
                    e = add("电阻"), f = add("电阻");
  wire(s + "∧", a + "∧");
  wire(a + "∨", s + "∨");
  wire(a + "∧", b + "∧");  // hangs by one end
  wire(a + "∨", c + "∧");  // a chain of two hanging on the other side
  wire(c + "∨", d + "∧");
  wire(a + "∨", e + "∧");  // a self-looped pair folded with the chain
  wire(e + "∨", f + "∧");
  wire(f + "∨", f + "∧");
  expect_drawn_faithfully();
  EXPECT_GE(build.free_list.size(), 2u);
  const auto drawn = draw_for_check(build, state.three_terminal_cases, 0);
  int headings = 0;
  for (const CanvasCall& call : drawn.calls)
    headings += call.op == "text" && call.text == "相关编号游离电路：";
  EXPECT_EQ(headings, 1);
}

// With English chosen the diagram writes no Chinese: the free circuits'
// heading and the parts' given names come through the lookup.
TEST_F(Bench, InEnglishTheDiagramWritesNoChinese) {
  const test_support::EnglishChosen english;
  const std::string s = add("电源"), a = add("电灯"), b = add("电灯"), m = add("电流表"), c = add("电阻");
  wire(s + "∧", m + "∧");
  wire(m + "∨", a + "∧");
  wire(a + "∨", s + "∨");
  wire(a + "∧", b + "∧");  // hangs by one end: a free circuit
  wire(a + "∨", c + "∧");
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  const auto drawn = draw_for_check(build, state.three_terminal_cases, 0);
  std::vector<std::string> texts, with_chinese;
  for (const CanvasCall& call : drawn.calls) {
    if (call.op != "text") continue;
    texts.push_back(call.text);
    if (test_support::has_chinese(call.text)) with_chinese.push_back(call.text);
  }
  EXPECT_EQ(with_chinese, std::vector<std::string>{});
  EXPECT_NE(std::ranges::find(texts, "Free circuits, by number:"), texts.end());
}

TEST_F(Bench, RheostatsWithDanglingArms) {
  // A resistor hanging on the slider ("$"), then on one end ("!").
  for (const char* arm_post : {"左∨", "左∧"}) {
    state = {};
    serials.clear();
    const std::string s = add("电源"), r = add("变阻器"), x = add("电阻");
    const std::string feed = std::string(arm_post) == "左∨" ? "左∧" : "左∨";
    wire(s + "∧", r + feed);
    wire(r + "右∨", s + "∨");
    wire(r + arm_post, x + "∧");
    expect_drawn_faithfully();
    EXPECT_EQ(root_code(), std::string(arm_post) == "左∨" ? "$" : "!") << arm_post;
  }
}

// The places where a wire steps sideways between two wires that turn the
// same way (up, across, down): a hump that one straight wire would save. A
// corner is where exactly two lines end and no other line touches.
std::vector<std::string> humps(const std::vector<CanvasCall>& calls) {
  struct Line {
    int x1, y1, x2, y2;
  };
  std::vector<Line> lines;
  for (const CanvasCall& call : calls)
    if (call.op == "line") lines.push_back({call.args[0], call.args[1], call.args[2], call.args[3]});
  const auto touching = [&](int x, int y) {
    std::vector<const Line*> found;
    for (const Line& l : lines)
      if (std::min(l.x1, l.x2) <= x && x <= std::max(l.x1, l.x2) && std::min(l.y1, l.y2) <= y &&
          y <= std::max(l.y1, l.y2))
        found.push_back(&l);
    return found;
  };
  // The direction (-1 up, 1 down) of the one vertical that turns at (x, y), or 0.
  const auto turn = [&](int x, int y, const Line& across) {
    const auto found = touching(x, y);
    if (found.size() != 2) return 0;
    const Line& other = *found[found[0] == &across ? 1 : 0];
    const bool ends_here = (other.x1 == x && other.y1 == y) || (other.x2 == x && other.y2 == y);
    if (other.x1 != other.x2 || !ends_here) return 0;
    return (other.y1 == y ? other.y2 : other.y1) > y ? 1 : -1;
  };
  std::vector<std::string> found;
  for (const Line& l : lines) {
    if (l.y1 != l.y2 || l.x1 == l.x2) continue;
    const int a = turn(l.x1, l.y1, l), b = turn(l.x2, l.y2, l);
    if (a != 0 && a == b)
      found.push_back("(" + std::to_string(l.x1) + ", " + std::to_string(l.y1) + ") to (" +
                      std::to_string(l.x2) + ", " + std::to_string(l.y2) + ")");
  }
  return found;
}

TEST_F(Bench, RheostatAsAPotentiometerDrawsEveryPart) {
  const std::string s = add("电源"), r = add("变阻器"), l = add("电灯");
  wire(s + "∧", r + "左∧");
  wire(r + "右∨", s + "∨");
  wire(r + "右∧", l + "∧");
  wire(l + "∨", s + "∨");
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  const std::string code = root_code();
  EXPECT_EQ(code, "ε");
  ASSERT_NE(diagram_template(code), nullptr);
  // Read back, the drawing joins the rheostat's three terminals and the lamp
  // as the circuit does, and the loop runs straight into the rheostat's row.
  for (int direction : {0, 1}) {
    const auto drawn = draw_for_check(build, state.three_terminal_cases, direction);
    EXPECT_EQ(check_drawn_diagram(build, drawn, test_support::WireReading::Painted),
              std::vector<std::string>{});
    EXPECT_EQ(humps(drawn.calls), std::vector<std::string>{}) << "direction " << direction;
  }
}

// The classroom circuits of rheostats, double-throw switches and a diode:
// each reduces and is drawn as it is wired, from both sides.
struct BenchCircuit {
  const char* description;
  std::vector<std::pair<const char*, int>> parts;          // type key, word 4 (-1: as made)
  std::vector<std::pair<std::string, std::string>> wires;  // "index:mark" (0-based)
};

const BenchCircuit kClassroomCircuits[] = {
    {"rheostat used as a potentiometer",
     {{"电源", -1}, {"开关", 1}, {"变阻器", -1}, {"电灯", -1}},
     {{"0:∧", "1:∧"}, {"1:∨", "2:左∧"}, {"2:右∨", "0:∨"}, {"2:右∧", "3:∧"}, {"3:∨", "2:右∨"}}},
    {"double-throw switch choosing between two lamps",
     {{"电源", -1}, {"双掷", 1}, {"电灯", -1}, {"电灯", -1}},
     {{"0:∧", "1:左∨"}, {"1:左∧", "2:∧"}, {"1:右∨", "3:∧"}, {"2:∨", "0:∨"}, {"3:∨", "0:∨"}}},
    {"diode beside a lamp",
     {{"电源", -1}, {"开关", 1}, {"二极管", -1}, {"电灯", -1}},
     {{"0:∧", "1:∧"}, {"1:∨", "2:∧"}, {"2:∨", "3:∧"}, {"3:∨", "0:∨"}}},
    {"rheostat in series with a lamp and a bell",
     {{"电源", -1}, {"变阻器", -1}, {"电灯", -1}, {"电铃", -1}},
     {{"0:∧", "1:左∧"}, {"1:右∧", "2:∧"}, {"2:∨", "3:∧"}, {"3:∨", "0:∨"}}},
    {"two rheostats in series with a lamp",
     {{"电源", -1}, {"变阻器", -1}, {"变阻器", -1}, {"电灯", -1}},
     {{"0:∧", "1:左∧"}, {"1:右∧", "2:左∧"}, {"2:右∧", "3:∧"}, {"3:∨", "0:∨"}}},
    {"staircase light of two double-throw switches",
     {{"电源", -1}, {"双掷", 1}, {"双掷", 1}, {"电灯", -1}},
     {{"0:∧", "1:左∨"}, {"1:左∧", "2:左∧"}, {"1:右∨", "2:右∨"}, {"2:左∨", "3:∧"}, {"3:∨", "0:∨"}}},
    {"rheostat feeding a potentiometer",
     {{"电源", -1}, {"变阻器", -1}, {"变阻器", -1}, {"电灯", -1}},
     {{"0:∧", "1:左∧"}, {"1:右∧", "2:左∧"}, {"2:右∨", "0:∨"}, {"2:右∧", "3:∧"}, {"3:∨", "2:右∨"}}},
};

TEST_F(Bench, ClassroomCircuitsOfThreeTerminalPartsAreDrawnAsWired) {
  for (const BenchCircuit& circuit : kClassroomCircuits) {
    SCOPED_TRACE(circuit.description);
    state = {};
    serials.clear();
    std::vector<std::string> names;
    for (const auto& [key, word4] : circuit.parts) names.push_back(add(key, word4));
    const auto terminal = [&](const std::string& end) {
      const std::size_t colon = end.find(':');
      return names.at(std::stoul(end.substr(0, colon))) + end.substr(colon + 1);
    };
    for (const auto& [a, b] : circuit.wires) wire(terminal(a), terminal(b));
    expect_drawn_faithfully();
  }
}

// Potentiometers from bug reports, drawn from both sides: every wire meets
// its neighbour pixel by pixel, a leaf's leads meeting its symbol's.
TEST(DiagramPixels, PotentiometersDrawnFromEitherSideHaveNoHoles) {
  for (const char* file :
       {"cases/gap-mirrored-potentiometer.aie", "cases/gap-mirrored-potentiometer-2.aie"}) {
    GlobalState state;
    test_support::FakeServices services;
    ASSERT_TRUE(
        load_circuit_file_bytes(state, Board::Experiment, test_support::read_fixture(file), kDefaultFileKey));
    DiagramBuild build;
    ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0) << file;
    for (int direction : {0, 1}) {
      const auto drawn = draw_for_check(build, state.three_terminal_cases, direction);
      test_support::PixelDrawing pixels = test_support::pixel_drawing_of(drawn.calls);
      for (const DrawnLeaf& leaf : drawn.leaves) {
        pixels.joins.push_back({leaf.cx - 17, leaf.cy});
        pixels.joins.push_back({leaf.cx + 16, leaf.cy});
        if (leaf.third_lead)
          pixels.joins.push_back({leaf.cx, leaf.cy + (leaf.lead_direction == 0 ? -10 : 10)});
      }
      EXPECT_EQ(test_support::loose_wire_ends(pixels), std::vector<std::string>{})
          << file << ", power direction " << direction;
    }
  }
}

// A ladder of 5000 resistors (one along, one down to the source's "∨" end,
// and again) nests its records 5000 deep: it is built and drawn whole, each
// part and the source once, as deep as it nests without a call for each
// level.
TEST_F(Bench, ALadderOf5001PartsIsDrawnWhole) {
  const std::string source = add("电源");
  std::string at = source + "∧";
  for (int k = 0; k < 2500; ++k) {
    const std::string along = add("电阻"), rung = add("电阻");
    wire(at, along + "∧");
    wire(along + "∨", rung + "∧");
    wire(rung + "∨", source + "∨");
    at = along + "∨";
  }
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  const test_support::DrawnDiagram drawn = draw_for_check(build, state.three_terminal_cases, 0);
  std::set<std::string> parts;
  for (const DrawnLeaf& leaf : drawn.leaves) parts.insert(component_of_terminal(leaf.terminal));
  EXPECT_EQ(drawn.leaves.size(), 5001u);
  EXPECT_EQ(parts.size(), 5001u);
}

TEST_F(Bench, RefusedCircuitsSayWhy) {
  add("电灯");
  EXPECT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 1);
  const std::string s = add("电源"), l = "电灯1", post = add("接线柱");
  wire(s + "∧", l + "∧");
  wire(l + "∨", post + "∧");
  EXPECT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 1);
  ASSERT_EQ(services.message_boxes.size(), 2u);
  EXPECT_EQ(services.message_boxes[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
  EXPECT_EQ(services.message_boxes[1].text, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
}

// The checker itself: a rewrite that joins the wrong terminals and a
// template that leaves a wire out are both caught.
TEST_F(Bench, CheckerCatchesAWrongRewriteAndAMisdrawnTemplate) {
  const std::string s = add("电源"), a = add("电灯"), b = add("电灯");
  wire(s + "∧", a + "∧");
  wire(s + "∧", b + "∧");
  wire(a + "∨", s + "∨");
  wire(b + "∨", s + "∨");
  expect_drawn_faithfully();
  ASSERT_EQ(root_code(), "|");

  DiagramBuild wrong = build;
  for (PseudoComponentRecord& record : wrong.registry)
    if (record.operator_code == "|") record.operator_code = "-";  // parallel rewritten as series
  EXPECT_FALSE(check_drawn_diagram(wrong, draw_for_check(wrong, state.three_terminal_cases, 0)).empty());

  DiagramBuild flipped = build;
  for (PseudoComponentRecord& record : flipped.registry)
    if (record.operator_code == "|") record.members.at(2) = other_terminal(record.members.at(2));
  EXPECT_FALSE(check_drawn_diagram(flipped, draw_for_check(flipped, state.three_terminal_cases, 0)).empty());

  // The parallel template's left bus drawn 5 px off: its members' left ends float.
  auto drawn = draw_for_check(build, state.three_terminal_cases, 0);
  bool moved = false;
  for (CanvasCall& call : drawn.calls)
    if (!moved && call.op == "line" && call.args[0] == call.args[2] && call.args[1] != call.args[3] &&
        call.args[0] > 30 && call.args[0] < 100) {
      call.args[0] += 5;
      call.args[2] += 5;
      moved = true;
    }
  ASSERT_TRUE(moved);
  EXPECT_FALSE(check_drawn_diagram(build, drawn).empty());
}

}  // namespace
}  // namespace amp
