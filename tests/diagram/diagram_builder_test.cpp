#include "diagram/diagram_builder.h"

#include <gtest/gtest.h>

#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::part;
using test_support::wire;

struct BuilderFixture : ::testing::Test {
  GlobalState state;
  test_support::FakeServices services;
  DiagramBuild build;

  void experiment(OneBased<ComponentRecord> parts, OneBased<WireRecord> wires) {
    state.experiment_components = std::move(parts);
    state.experiment_wires = std::move(wires);
  }
  // The element drawn as the main circuit: the other text of the node of "拟电源1∧".
  const PseudoComponentRecord& root() const {
    for (const Net& net : build.reduced)
      if (net.size() == 2 && net.at(1) == "拟电源1∧") return record_of(net.at(2));
    ADD_FAILURE() << "no root";
    return build.registry.at(1);
  }
  const PseudoComponentRecord& record_of(const std::string& terminal) const {
    for (const PseudoComponentRecord& record : build.registry)
      if (terminal.starts_with(record.name) && terminal.size() == record.name.size() + 3) return record;
    ADD_FAILURE() << "no record for " << terminal;
    return build.registry.at(1);
  }
};

TEST_F(BuilderFixture, WithoutAPowerSourceTheBuildIsRefused) {
  experiment({part("电阻1", "电阻")}, {wire("电阻1∧", "电阻1∨")});
  EXPECT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 1);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示：");
  EXPECT_EQ(services.message_boxes[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
}

TEST_F(BuilderFixture, SeriesParallelCircuitReducesToOneElementBesideTheSource) {
  experiment({part("电源1", "电源"), part("电阻1", "电阻"), part("电阻2", "电阻"), part("电阻3", "电阻"),
              part("电阻4", "电阻")},
             {wire("电源1∧", "电阻1∧"), wire("电阻1∨", "电阻2∧"), wire("电阻1∨", "电阻3∧"),
              wire("电阻2∨", "电源1∨"), wire("电阻3∨", "电源1∨"), wire("电阻4∧", "电阻4∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  EXPECT_EQ(build.registry.at(1).name, "拟电源1");
  EXPECT_EQ(build.registry.at(2).name, "拟组件2");
  EXPECT_EQ(build.reduced.size(), 2u);
  EXPECT_EQ(root().operator_code, "-");
  EXPECT_DOUBLE_EQ(root().width_units, 2.5);  // 1 + the parallel pair's 1 + its 0.5 margin
  EXPECT_DOUBLE_EQ(root().height_units, 2.0);
  EXPECT_TRUE(build.free_list.empty());
  EXPECT_EQ(build.prepared.size(), 3u);  // 电阻4 is wired to nothing of the source's
  EXPECT_EQ(build.components.size(), 5u);
}

TEST_F(BuilderFixture, BridgeBecomesOneElement) {
  experiment({part("电源1", "电源"), part("电阻1", "电阻"), part("电阻2", "电阻"), part("电阻3", "电阻"),
              part("电阻4", "电阻"), part("电阻5", "电阻")},
             {wire("电源1∧", "电阻1∧"), wire("电源1∧", "电阻4∧"), wire("电阻1∨", "电阻2∧"),
              wire("电阻4∨", "电阻5∧"), wire("电阻1∨", "电阻3∧"), wire("电阻3∨", "电阻4∨"),
              wire("电阻2∨", "电源1∨"), wire("电阻5∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(root().operator_code, "#");
  EXPECT_EQ(root().members.size(), 5u);
}

TEST_F(BuilderFixture, RheostatAsPotentiometerKeepsItsThreeTerminals) {
  // Ends across the source, the lamp between the slider and the end ●: the
  // slider's arm returns to that end's node, so the part and the lamp become
  // one element from ○ to ●.
  experiment({part("电源1", "电源"), part("变阻器1", "变阻器"), part("电灯1", "电灯")},
             {wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∨", "电源1∨"), wire("变阻器1右∧", "电灯1∧"),
              wire("电灯1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  ASSERT_EQ(state.three_terminal_cases.size(), 1u);
  EXPECT_EQ(state.three_terminal_cases.at(1), (ThreeTerminalCase{"变阻器1", 0, 0, 0}));
  EXPECT_EQ(root().operator_code, "ε");
  EXPECT_EQ(root().sides, (TextList{"左"}));
  EXPECT_EQ(root().members, (TextList{"变阻器1○", "电灯1∧"}));
  EXPECT_DOUBLE_EQ(root().width_units, 2.5);
  EXPECT_DOUBLE_EQ(root().height_units, 2.0);

  // With the slider tied to one end it is a plain resistor in series.
  services.message_boxes.clear();
  experiment({part("电源1", "电源"), part("变阻器1", "变阻器"), part("电灯1", "电灯")},
             {wire("电源1∧", "变阻器1左∧"), wire("变阻器1左∧", "变阻器1左∨"), wire("变阻器1右∨", "电灯1∧"),
              wire("电灯1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(state.three_terminal_cases.at(1), (ThreeTerminalCase{"变阻器1", 2, 1, 0}));
  EXPECT_EQ(root().operator_code, "-");
}

TEST_F(BuilderFixture, PartsHangingByOneEndAreFreeCircuitsWithMarkers) {
  experiment({part("电源1", "电源"), part("电灯1", "电灯"), part("电灯2", "电灯"), part("电阻1", "电阻"),
              part("电阻2", "电阻")},
             {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨"), wire("电灯1∧", "电灯2∧"),
              wire("电灯1∨", "电阻1∧"), wire("电阻1∨", "电阻2∧")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(build.reduced, (NetList{{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}));
  ASSERT_EQ(build.free_list.size(), 2u);
  ASSERT_EQ(build.markers.size(), 2u);
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::string& terminal = build.free_list.at(i).terminal;
    const bool chain = terminal.starts_with("拟组件");
    EXPECT_EQ(build.markers.at(i),
              chain ? (Net{"电灯1∨", "电源1∨", "电阻1∧"}) : (Net{"电源1∧", "电灯1∧", "电灯2∧"}))
        << terminal;
  }
}

TEST_F(BuilderFixture, HandDrawingKeepsBindingPostsWhereTheExperimentDropsThem) {
  const auto junction = [](OneBased<int> starting, OneBased<int> ending, TextList terminals) {
    JunctionNodeRecord record;
    record.starting_wires = std::move(starting);
    record.ending_wires = std::move(ending);
    record.terminals = std::move(terminals);
    return record;
  };
  state.drawing_components = {part("电源1", "电源"), part("电阻1", "电阻"), part("电阻2", "电阻"),
                              part("接线柱1", "接线柱")};
  state.drawing_wires = {wire("", "", 1)};
  state.drawing_junction_nodes = {junction({1}, {}, {"电源1∧"}), junction({}, {1}, {"电阻1∧"}),
                                  junction({}, {}, {"电阻1∨", "电阻2∧", "接线柱1∧"}),
                                  junction({}, {}, {"电阻2∨", "电源1∨"})};
  ASSERT_EQ(build_diagram_tree(state, services, Board::Drawing, build), 0);
  EXPECT_EQ(root().operator_code, "-");
  ASSERT_EQ(build.free_list.size(), 1u);
  EXPECT_EQ(build.free_list.at(1).terminal, "接线柱1∧");

  // On the experiment two wires on one binding post simply join.
  experiment({part("电源1", "电源"), part("电阻1", "电阻"), part("接线柱1", "接线柱")},
             {wire("电源1∧", "接线柱1∧"), wire("接线柱1∧", "电阻1∧"), wire("电阻1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(build.reduced, (NetList{{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}}));
  EXPECT_TRUE(build.free_list.empty());
}

// Binding posts are dropped and the source is found by the parts' kinds
// and roles: a resistor whose name holds "接线柱" stays in the circuit, and
// nothing is joined to a second source named like the first.
TEST_F(BuilderFixture, PostsAndTheSourceAreKnownByKindAndRole) {
  experiment({part("电源1", "电源"), part("电阻接线柱1", "电阻"), part("电阻2", "电阻")},
             {wire("电源1∧", "电阻接线柱1∧"), wire("电阻接线柱1∨", "电阻2∧"), wire("电阻2∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(build.prepared,
            (NetList{{"电源1∧", "电阻接线柱1∧"}, {"电阻接线柱1∨", "电阻2∧"}, {"电阻2∨", "电源1∨"}}));

  state.experiment_components.at(1).role = PartRole::Ordinary;  // a source in no role joins nothing
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(build.prepared.empty());
}

TEST_F(BuilderFixture, JunctionRepeatingATerminalStillReduces) {
  state.drawing_components = {part("电源1", "电源"), part("电阻1", "电阻")};
  JunctionNodeRecord twice;
  twice.terminals = {"电源1∧", "电阻1∧", "电阻1∧"};
  JunctionNodeRecord back;
  back.terminals = {"电阻1∨", "电源1∨"};
  state.drawing_junction_nodes = {twice, back};
  ASSERT_EQ(build_diagram_tree(state, services, Board::Drawing, build), 0);
  EXPECT_EQ(build.prepared, (NetList{{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}));
  EXPECT_EQ(build.reduced, (NetList{{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}}));
}

TEST_F(BuilderFixture, CircuitThatWouldDrawBlankIsRefused) {
  // The lamp's far end goes to a binding post and no further: two nodes are
  // left, one holding the lamp's end alone, and nothing closes the loop.
  experiment({part("电源1", "电源"), part("电灯1", "电灯"), part("接线柱1", "接线柱")},
             {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "接线柱1∧")});
  EXPECT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 1);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示");
  EXPECT_EQ(services.message_boxes[0].text, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");

  // An unwired source is drawn: its row alone.
  services.message_boxes.clear();
  experiment({part("电源1", "电源")}, {});
  EXPECT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(build.reduced.empty());
}

TEST_F(BuilderFixture, ComponentNamedLikeAPseudoComponentIsToldApart) {
  // A name from a file that the registry would take for entry 9 or 1.
  experiment({part("电源1", "电源"), part("拟组件9", "电阻"), part("拟电源1", "电灯")},
             {wire("电源1∧", "拟组件9∧"), wire("拟组件9∨", "拟电源1∧"), wire("拟电源1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_EQ(root().operator_code, "-");
  EXPECT_EQ(root().members.at(1), "电阻拟组件9∧");
  EXPECT_EQ(build.components.at(2).name, "电阻拟组件9");
  EXPECT_EQ(state.experiment_components.at(2).name, "拟组件9");  // the board is unchanged
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// Circuits with two three-terminal parts reduce to one element beside the
// source, through the pair rules where the parts are joined to each other.
TEST_F(BuilderFixture, TwoThreeTerminalPartsReduce) {
  // Staircase light: the ends of two double-throw switches wired ○ to ○ and
  // ● to ●, the source on one common pole and the lamp on the other.
  experiment(
      {part("电源1", "电源"), part("双掷开关1", "双掷"), part("双掷开关2", "双掷"), part("电灯1", "电灯")},
      {wire("电源1∧", "双掷开关1左∨"), wire("双掷开关1左∧", "双掷开关2左∧"),
       wire("双掷开关1右∨", "双掷开关2右∨"), wire("双掷开关2左∨", "电灯1∧"), wire("电灯1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  EXPECT_EQ(build.reduced.size(), 2u);
  EXPECT_EQ(root().operator_code, "-");
  EXPECT_EQ(record_of(root().members.at(1)).operator_code, "η");

  // Two rheostats wired end to end with their sliders together, a lamp
  // after them: the sliders' joint and the ends' joint make one element.
  services.message_boxes.clear();
  experiment(
      {part("电源1", "电源"), part("变阻器1", "变阻器"), part("变阻器2", "变阻器"), part("电灯1", "电灯")},
      {wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∧", "变阻器2右∧"), wire("变阻器1右∨", "变阻器2左∧"),
       wire("变阻器2右∨", "电灯1∧"), wire("电灯1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  EXPECT_EQ(build.reduced.size(), 2u);
  EXPECT_EQ(root().operator_code, "-");
  EXPECT_EQ(record_of(root().members.at(1)).operator_code, "θ");

  // A rheostat feeding a potentiometer: its slider on the potentiometer's
  // end ○, whose other end returns to the source beside the lamp on its
  // slider, and whose end ● shares the source's node with the first
  // rheostat's ● end.
  services.message_boxes.clear();
  experiment(
      {part("电源1", "电源"), part("变阻器1", "变阻器"), part("变阻器2", "变阻器"), part("电灯1", "电灯")},
      {wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∧", "变阻器2左∧"), wire("变阻器2右∨", "电源1∨"),
       wire("变阻器2右∧", "电灯1∧"), wire("电灯1∨", "电源1∨")});
  ASSERT_EQ(build_diagram_tree(state, services, Board::Experiment, build), 0);
  EXPECT_TRUE(services.message_boxes.empty());
  EXPECT_EQ(build.reduced.size(), 2u);
}

}  // namespace
}  // namespace amp
