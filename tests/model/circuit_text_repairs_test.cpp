// What the reader does with records that no writer produces: a file is
// outside input, so nothing in it may index out of range or overflow later.

#include <gtest/gtest.h>

#include "model/circuit_text.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;

// A component record from its name, type key and the fields after the key
// (fourteen of them make sixteen, plus label and picture).
std::string component(std::string_view name, std::string_view key, std::string_view rest) {
  return std::string(name) + "■" + std::string(key) + "■" + std::string(rest) + "‖";
}
const std::string kPlain = "0■0■1■2■0■5■0■0■0■假■0■0■0■0■X■11■";

struct Load {
  GlobalState state;
  FakeServices services;
  CircuitTextReport report;
  Load(const std::string& text, int mode) {
    report = parse_circuit_text(state, text, mode == 1 ? Board::Experiment : Board::Drawing);
  }
};

TEST(CircuitTextRepairs, RecordsThatCannotBeReadAreSkipped) {
  struct Case {
    const char* why;
    std::string record;
    int mode;
  };
  const Case cases[] = {
      {"wire of three fields", "电阻1∧⊙电阻2∨⊙1|2┇⊙‖", 1},
      {"point without a bar", "电阻1∧⊙⊙1|2┇34┇⊙0⊙0⊙‖", 1},
      {"empty point between separators", "⊙⊙1|2┇┇⊙0⊙‖", 2},
      {"wire without ends or points", "⊙⊙⊙0⊙0⊙‖", 1},
      {"ends of separators, points of no number", "┇┇||⊙⊙|┇x|y┇⊙⊙⊙⊙‖", 2},
      {"pseudo-component's end and no point", "拟组件3∧⊙⊙⊙0⊙‖", 1},
      {"node of four fields", "1┇2▲假▲▲▲‖", 2},
      {"node point without its bar", "12▲假▲▲▲▲‖", 2},
      {"annotation of thirteen fields", "1★2★3★4★5★6★宋体★9★假★假★假★假★0★‖", 1},
      {"arrow of six fields", "1●2●3●4●5●6●‖", 1},
      {"no separator at all", "hello‖", 1},
      {"empty record", "‖", 1},
      {"name of a pseudo source", component("拟电源1", "电源", kPlain), 1},
      {"name of a pseudo-component", component("拟组件4", "电阻", kPlain), 2},
      {"empty name", component("", "电阻", kPlain), 1},
      {"unknown type key", component("电阻9", "电容", kPlain), 1},
      {"kind the hand drawing has not", component("电热烧瓶1", "电热烧瓶", kPlain), 2},
      {"multimeter on the hand drawing", component("多用表1", "多用表", kPlain), 2},
      // Bytes no writer writes: the record is damaged.
      {"number field that only starts with a number",
       component("电阻2", "电阻", "0■0■1悛!$■2■0■5■0■0■0■假■0■0■0■0■X■11■"), 1},
      {"number field of a flipped bit", component("电阻2", "电阻", "0■0■1■2■0■5■0■0■0■假■0■0■0■0■X■1q■"), 2},
      {"empty number field", component("电阻2", "电阻", "0■■1■2■0■5■0■0■0■假■0■0■0■0■X■11■"), 1},
      {"17 fields where the file writes 18", component("电阻2", "电阻", "0■0■1■2■0■5■0■0■0■假■0■0■0■0■X11■"),
       1},
      {"16 fields where the file writes 18", component("电阻2", "电阻", "0■0■1■2■0■5■0■0■0■假■0■0■0■0■"), 2},
      {"15 fields where the file writes 18", component("电阻2", "电阻", "0■0■1■2■0■5■0■0■0■假■0■0■0■"), 1},
      {"control character in a label", component("电阻2", "电阻", "0■0■1■2■0■5■0■0■0■假■0■0■0■0■R\x01■11■"),
       1},
      {"control character in a name",
       component("电阻\x1f"
                 "2",
                 "电阻", kPlain),
       1},
      {"point that is not a number beside one that is", "⊙⊙x|y┇5|6┇⊙0⊙‖", 1},
      {"wire colour cut into", "电阻1∧⊙⊙1|2┇⊙25x⊙0⊙‖", 1},
      {"wire end with a control character", "电阻1\x02∧⊙⊙1|2┇⊙255⊙0⊙‖", 2},
      {"node wire number of no number", "1┇2▲假▲7x┇▲▲电阻1∧┇▲‖", 2},
      {"node point of no number", "1┇2e▲假▲7┇▲▲电阻1∧┇▲‖", 2},
      {"annotation size of no number", "1★2★3★4★5★6★宋体★9!★假★假★假★假★0★text★‖", 1},
      {"annotation text with a control character",
       "1★2★3★4★5★6★宋体★9★假★假★假★假★0★a\x07"
       "b★‖",
       2},
      {"arrow of a garbled number", "1●2●3●4●5●6●7?●‖", 1},
  };
  for (const Case& c : cases) {
    // Each bad record stands between two good ones, which both stay.
    const std::string text = component("电阻1", "电阻", kPlain) + c.record + "1●2●3●4●5●6●7●‖";
    Load load(text, c.mode);
    EXPECT_EQ(load.report.skipped_records, 1) << c.why;
    EXPECT_FALSE(load.report.old_version) << c.why;
    const GlobalState& s = load.state;
    const bool experiment = c.mode == 1;
    EXPECT_EQ((experiment ? s.experiment_components : s.drawing_components).size(), 1u) << c.why;
    EXPECT_EQ((experiment ? s.experiment_arrows : s.drawing_arrows).size(), 1u) << c.why;
    EXPECT_TRUE((experiment ? s.experiment_wires : s.drawing_wires).empty()) << c.why;
    EXPECT_TRUE(s.drawing_junction_nodes.empty()) << c.why;
    EXPECT_TRUE((experiment ? s.experiment_annotations : s.drawing_annotations).empty()) << c.why;
  }
}

// A wire needs no more than one named end (a probe wire has no points) or
// one point (a loose wire).
TEST(CircuitTextRepairs, AWireWithANamedEndOrAPointIsKept) {
  const std::string parts = component("多用表1", "多用表", kPlain) + component("电阻1", "电阻", kPlain);
  for (const char* record : {"多用表1∧⊙电阻1∧⊙⊙0⊙‖", "⊙电阻1∨⊙⊙0⊙‖", "⊙⊙0|0┇⊙0⊙‖", "⊙⊙  -5|1e-005┇⊙0⊙‖"}) {
    Load load(parts + record, 1);
    EXPECT_EQ(load.state.experiment_wires.size(), 1u) << record;
    EXPECT_EQ(load.report.skipped_records, 0) << record;
  }
}

TEST(CircuitTextRepairs, NamesAreIdentitiesAndOneOnlyKindsStaySingle) {
  Load load(component("电阻1", "电阻", kPlain) + component("电阻1", "电阻", kPlain) +
                component("电源1", "电源", kPlain) + component("电源2", "电源", kPlain) +
                component("二极管1", "二极管", kPlain) + component("二极管2", "二极管", kPlain),
            1);
  EXPECT_EQ(load.report.skipped_records, 3);
  ASSERT_EQ(load.state.experiment_components.size(), 3u);
  EXPECT_EQ(load.state.experiment_counters.at(1), 1);  // the refused 电源2 counts nothing
  // Texts lose what the writer would replace before names are compared, so
  // these two are the same name.
  Load same(component("电阻⊙1", "电阻", kPlain) + component("电阻◎1", "电阻", kPlain), 1);
  ASSERT_EQ(same.state.experiment_components.size(), 1u);
  EXPECT_EQ(same.state.experiment_components.at(1).name, "电阻?1");
  // The hand drawing may hold several sources.
  Load drawing(component("电源1", "电源", kPlain) + component("电源2", "电源", kPlain), 2);
  EXPECT_EQ(drawing.state.drawing_components.size(), 2u);
}

TEST(CircuitTextRepairs, WordsOutOfRangeAreRepaired) {
  struct Case {
    std::string record;
    int mode;
    int word4, word5, word19;
    double word8;
  };
  const auto rec = [](const char* key, const char* w4, const char* w5, const char* w8, const char* w19) {
    return component(std::string(key) == "多用表" ? "多用表1" : "件1", key,
                     std::string(w4) + "■" + w5 + "■0■0■" + w8 + "■0■0■0■0■假■0■0■0■0■X■" + w19 + "■");
  };
  const Case cases[] = {
      // power source kind, switch and lever states, lamp, resistor and slider
      {rec("电源", "9", "0", "6", "26"), 1, 4, 0, 26, 6},
      {rec("开关", "2", "0", "0", "3"), 1, 0, 0, 3, 0},
      {rec("双掷", "-1", "0", "0", "33"), 1, 0, 0, 33, 0},
      {rec("电灯", "6", "0", "0", "5"), 1, 0, 0, 5, 0},
      {rec("电灯", "-1", "0", "0", "5"), 1, -1, 0, 5, 0},  // shorted is valid
      {rec("电阻", "3", "0", "0", "11"), 1, 0, 0, 11, 0},
      {rec("变阻器", "101", "0", "0", "12"), 1, 50, 0, 12, 0},
      // motor frames, meter screws and posts, multimeter selector
      {rec("电动机", "0", "0", "0", "99"), 1, 0, 0, 14, 0},
      {rec("电动机", "0", "0", "0", "16"), 1, 0, 0, 16, 0},
      {rec("流表双", "3", "11", "230.8", "21"), 1, 0, 1, 21, 230.8},
      {rec("压表双", "2", "10", "230.8", "22"), 1, 2, 10, 22, 230.8},
      {rec("多用表", "21", "0", "225", "0"), 1, 1, 1, 0, 225},
      {rec("多用表", "0", "-3", "225", "0"), 1, 1, 1, 0, 225},
      // diode colour and polarity, test-wire metal
      {rec("二极管", "0", "5", "3", "38"), 1, 0, 1, 38, 0},
      {rec("二极管", "0", "1", "2", "38"), 1, 0, 1, 38, 2},
      {rec("电阻测试", "106", "428", "7", "63"), 1, 106, 428, 63, 1},
      // orientation codes of the hand drawing
      {rec("双掷", "0", "0", "0", "0"), 2, 0, 0, 9, 0},
      {rec("电阻", "0", "0", "0", "65"), 2, 0, 0, 25, 0},
      {rec("电阻", "0", "0", "0", "64"), 2, 0, 0, 25, 0},  // a code of another family
      {rec("开关", "1", "0", "0", "10"), 2, 0, 0, 5, 0},
      {rec("开关", "1", "0", "0", "8"), 2, 1, 0, 8, 0},
      {rec("变阻器", "50", "0", "0", "52"), 2, 50, 0, 52, 0},  // one coil end hidden
      {rec("变阻器", "50", "0", "0", "33"), 2, 50, 0, 29, 0},
      // numbers that are not finite or too large
      {rec("电源", "1e20", "-1e20", "1e999", "2147483648"), 1, 4, -30000, 30000, 0},
      {rec("电源", "4", "0", "-1e300", "26"), 1, 4, 0, 26, -1e15},
  };
  for (const Case& c : cases) {
    Load load(c.record, c.mode);
    const auto& components = c.mode == 1 ? load.state.experiment_components : load.state.drawing_components;
    ASSERT_EQ(components.size(), 1u) << c.record;
    const ComponentRecord& r = components.at(1);
    EXPECT_EQ(r.word4, c.word4) << c.record;
    EXPECT_EQ(r.word5, c.word5) << c.record;
    EXPECT_EQ(r.word19, c.word19) << c.record;
    EXPECT_EQ(r.word8, c.word8) << c.record;
  }
}

TEST(CircuitTextRepairs, JunctionNodesNameOnlyWiresTheDrawingHas) {
  // Wire 4 exists; a node also names wires 9 and 12, which do not.
  Load load("⊙⊙1|1┇3|1┇⊙0⊙4⊙‖3┇1▲假▲4┇9▲12▲开关1∧┇‖5┇5▲真▲9▲▲电阻1∧┇‖", 2);
  const GlobalState& s = load.state;
  ASSERT_EQ(s.drawing_junction_nodes.size(), 1u);
  const JunctionNodeRecord& node = s.drawing_junction_nodes.at(1);
  EXPECT_EQ(node.starting_wires, (OneBased<int>{4}));
  EXPECT_TRUE(node.ending_wires.empty());
  EXPECT_EQ(node.dot, 0);
  // The next wire drawn takes a number no file reference can mean.
  EXPECT_EQ(s.drawing_wire_max_number, 12);
}

TEST(CircuitTextRepairs, WireEndsNumbersAndCountersStayInBounds) {
  Load load(component("电阻1", "电阻", kPlain) + "⊙电阻1∨⊙99999|-99999┇⊙255⊙99999999⊙‖", 2);
  ASSERT_EQ(load.state.drawing_wires.size(), 1u);
  const WireRecord& wire = load.state.drawing_wires.at(1);
  EXPECT_EQ(wire.end_b, "电阻1∨");
  EXPECT_EQ(wire.points.at(1), (Point{30000, -30000}));
  EXPECT_EQ(wire.number, 30000);
  EXPECT_EQ(load.state.drawing_wire_max_number, 30000);

  // A serial beyond the bound, and a counter the hand drawing does not have.
  Load counters(component("电阻99999999999", "电阻", kPlain) + component("温变电灯2", "电灯", kPlain), 2);
  EXPECT_EQ(counters.state.drawing_components.size(), 2u);
  EXPECT_EQ(counters.state.drawing_counters.at(4), 1'000'000);
  EXPECT_EQ(counters.state.drawing_counters.at(3), 0);
}

}  // namespace
}  // namespace amp
