// What the reader does with records that no writer produces: a file is
// outside input, so nothing in it may index out of range or overflow later.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "model/part_values.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;
using test_support::FixedRandom;

// A component record from its name, type key and the fields after the key
// (fourteen of them make sixteen, plus label and picture).
std::string component(std::string_view name, std::string_view key, std::string_view rest) {
  return std::string(name) + "■" + std::string(key) + "■" + std::string(rest) + "‖";
}
// Values that every kind holds: state 1, EMF 2 V (a diode's colour 2), 5 Ω,
// range 1, 6 V rated, 1 W.
const std::string kPlain = "1■0■1■2■2■5■1■6■1■假■0■0■0■0■X■11■";
// A multimeter's: its needle's rest and ohm-adjust knob within their turns.
const std::string kPlainMultimeter = "1■1■1■2■225■90■0■0■0■假■0■0■0■0■X■0■";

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
       component("电阻2", "电阻", "1■0■1悛!$■2■2■5■1■6■1■假■0■0■0■0■X■11■"), 1},
      {"number field of a flipped bit", component("电阻2", "电阻", "1■0■1■2■2■5■1■6■1■假■0■0■0■0■X■1q■"), 2},
      {"empty number field", component("电阻2", "电阻", "1■■1■2■2■5■1■6■1■假■0■0■0■0■X■11■"), 1},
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
    // The good record is the one kept: where the bad one holds as many
    // fields as some version writes, the two counts tie, and the larger wins.
    EXPECT_EQ((experiment ? s.experiment_components : s.drawing_components).at(1).name, "电阻1") << c.why;
    EXPECT_EQ((experiment ? s.experiment_arrows : s.drawing_arrows).size(), 1u) << c.why;
    EXPECT_TRUE((experiment ? s.experiment_wires : s.drawing_wires).empty()) << c.why;
    EXPECT_TRUE(s.drawing_junction_nodes.empty()) << c.why;
    EXPECT_TRUE((experiment ? s.experiment_annotations : s.drawing_annotations).empty()) << c.why;
  }
}

// A wire needs no more than one named end (a probe wire has no points) or
// one point (a loose wire).
TEST(CircuitTextRepairs, AWireWithANamedEndOrAPointIsKept) {
  const std::string parts =
      component("多用表1", "多用表", kPlainMultimeter) + component("电阻1", "电阻", kPlain);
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

// A word out of its range is damage, but for values old writers wrote (a
// motor saved without a picture, a meter's screw frame), which are
// repaired, and a symbol's orientation code on the hand drawing.
TEST(CircuitTextRepairs, WordsOutOfRangeAreDamageOrRepaired) {
  struct Case {
    std::string record;
    int mode;
    bool damaged;
    int word4 = 0, word5 = 0, word19 = 0;  // as read whole
    double word8 = 0.0;
  };
  const auto rec = [](const char* key, const char* w4, const char* w5, const char* w8, const char* w19) {
    return component(std::string(key) == "多用表" ? "多用表1" : "件1", key,
                     std::string(w4) + "■" + w5 + "■0■0■" + w8 + "■90■3■15■1■假■0■0■0■0■X■" + w19 + "■");
  };
  const Case cases[] = {
      // power source kind, switch and lever states, lamp, resistor and slider
      {rec("电源", "9", "0", "6", "26"), 1, true},
      {rec("开关", "2", "0", "0", "3"), 1, true},
      {rec("双掷", "-1", "0", "0", "33"), 1, true},
      {rec("电灯", "6", "0", "0", "5"), 1, true},
      {rec("电灯", "-1", "0", "0", "5"), 1, false, -1, 0, 5, 0},  // shorted is valid
      {rec("电阻", "3", "0", "0", "11"), 1, true},
      {rec("变阻器", "101", "0", "0", "12"), 1, true},
      // motor frames, meter screws and posts, multimeter selector
      {rec("电动机", "0", "0", "0", "99"), 1, false, 0, 0, 14, 0},
      {rec("电动机", "0", "0", "0", "16"), 1, false, 0, 0, 16, 0},
      {rec("流表双", "1", "11", "230.8", "21"), 1, false, 1, 1, 21, 230.8},
      {rec("流表双", "3", "1", "230.8", "21"), 1, true},
      {rec("压表双", "2", "10", "230.8", "22"), 1, false, 2, 10, 22, 230.8},
      {rec("多用表", "20", "0", "225", "0"), 1, false, 20, 1, 0, 225},
      {rec("多用表", "21", "1", "225", "0"), 1, true},
      {rec("多用表", "0", "1", "225", "0"), 1, true},
      // diode colour and polarity, test-wire metal
      {rec("二极管", "0", "5", "2", "38"), 1, true},
      {rec("二极管", "0", "1", "2", "38"), 1, false, 0, 1, 38, 2},
      {rec("电阻测试", "106", "428", "7", "63"), 1, true},
      // orientation codes of the hand drawing
      {rec("双掷", "0", "0", "0", "0"), 2, false, 0, 0, 9, 0},
      {rec("电阻", "0", "0", "0", "65"), 2, false, 0, 0, 25, 0},
      {rec("电阻", "0", "0", "0", "64"), 2, false, 0, 0, 25, 0},  // a code of another family
      {rec("开关", "1", "0", "0", "10"), 2, false, 0, 0, 5, 0},
      {rec("开关", "1", "0", "0", "8"), 2, false, 1, 0, 8, 0},
      {rec("变阻器", "50", "0", "0", "52"), 2, false, 50, 0, 52, 0},  // one coil end hidden
      {rec("变阻器", "50", "0", "0", "33"), 2, false, 50, 0, 29, 0},
      // numbers that are not finite or too large
      {rec("电源", "1e20", "-1e20", "1e999", "2147483648"), 1, true},
      {rec("电源", "4", "0", "-1e300", "26"), 1, true},
  };
  for (const Case& c : cases) {
    Load load(c.record, c.mode);
    const auto& components = c.mode == 1 ? load.state.experiment_components : load.state.drawing_components;
    EXPECT_EQ(load.report.skipped_records, c.damaged ? 1 : 0) << c.record;
    ASSERT_EQ(components.size(), c.damaged ? 0u : 1u) << c.record;
    if (c.damaged) continue;
    const ComponentRecord& r = components.at(1);
    EXPECT_EQ(r.word4, c.word4) << c.record;
    EXPECT_EQ(r.word5, c.word5) << c.record;
    EXPECT_EQ(r.word19, c.word19) << c.record;
    EXPECT_EQ(r.word8, c.word8) << c.record;
  }
}

// A new part of the kind of `key` on the experiment, with the range a
// general meter takes from the ideal one it is made from.
ComponentRecord new_part(std::string_view key) {
  FixedRandom random;
  int temperature_lamp = 0;
  ComponentRecord part =
      create_component_record(key, {}, Board::Experiment, 1, 40, 40, 0, random, temperature_lamp);
  if (part.kind == Kind::Ammeter) part.word12 = 1.0;
  if (part.kind == Kind::Voltmeter) part.word14 = 10.0;
  return part;
}

// Whether the experiment's text of `part` reads whole with `value` in the
// field of `word` (as a file may hold what its writer never writes).
bool reads_whole(const ComponentRecord& part, Word word, double value) {
  GlobalState written;
  written.experiment_components.push_back(part);
  const std::string text = build_circuit_text(written, Board::Experiment);
  std::vector<std::string_view> fields = split_text(text, kComponentSeparator);
  // Words 4 to 7 one field each, 8 to 16 two words a field.
  const int w = static_cast<int>(word);
  const std::size_t field = static_cast<std::size_t>(w <= 7 ? w - 2 : 6 + (w - 8) / 2);
  const std::string number = format_real(value);
  fields[field] = number;
  std::string changed;
  for (const std::string_view f : fields) changed.append(f).append(kComponentSeparator);
  changed.replace(changed.size() - kComponentSeparator.size(), kComponentSeparator.size(), "");
  GlobalState read;
  const CircuitTextReport report = parse_circuit_text(read, changed, Board::Experiment);
  return report.skipped_records == 0 && read.experiment_components.size() == 1;
}

// On the experiment a value no part of its kind holds is damage: what the
// parameter dialog refuses, and where nothing is typed what no writer
// writes. Each word that the computation or the view reads, one row per
// row of the values' table, with a value it holds and one it does not.
TEST(CircuitTextRepairs, ValuesNoPartHoldsAreDamage) {
  struct Case {
    const char* key;
    Word word;
    double held;
    double not_held;
  };
  const Case cases[] = {
      {"电源", Word::w8, 1.5, 0},       {"电源", Word::w10, 0, -1},          {"电灯", Word::w10, 10, 0},
      {"电灯", Word::w14, 6, -6},       {"温变电灯", Word::w10, 12, -12},    {"温变电灯", Word::w14, 6, 0},
      {"温变电灯", Word::w16, 10, 0},   {"电铃", Word::w10, 5, 0},           {"电铃", Word::w14, 3, -3},
      {"电阻", Word::w10, 1e-8, -5},    {"变阻器", Word::w10, 50, -50},      {"电阻箱", Word::w10, 0, -1},
      {"电动机", Word::w10, 18, -18},   {"电动机", Word::w14, 6, 0},         {"电动机", Word::w16, 2, 0},
      {"流计单", Word::w8, 224.8, 240}, {"流计单", Word::w10, 0, -1},        {"流计单", Word::w12, 0.003, 0},
      {"流表单", Word::w10, 0, -1},     {"流表单", Word::w12, 3, 0},         {"流表双", Word::w8, 236.8, 224},
      {"流表双", Word::w10, 0, -0.5},   {"流表双", Word::w12, 0.6, 2},       {"流表双", Word::w12, 3, 0},
      {"压表单", Word::w10, 0, -1},     {"压表单", Word::w14, 15, 0},        {"压表双", Word::w8, 230.8, 237},
      {"压表双", Word::w10, 0, -1},     {"压表双", Word::w14, 3, 5},         {"压表双", Word::w14, 15, 1e15},
      {"多用表", Word::w8, 219, 218.5}, {"多用表", Word::w10, 96, 97},       {"接线柱", Word::w10, 0, 5},
      {"电阻测试", Word::w4, 13, 12},   {"电阻测试", Word::w5, 525, 526},    {"电阻测试", Word::w10, 0, -1},
      {"电阻测试", Word::w12, 6, 6.5},  {"电阻测试", Word::w14, 82.4, 82.5}, {"电热烧瓶", Word::w10, 5, -5},
      {"电热烧瓶", Word::w16, 20, 21},
  };
  for (const Case& c : cases) {
    const ComponentRecord part = new_part(c.key);
    for (const double value : {c.held, c.not_held})
      EXPECT_EQ(reads_whole(part, c.word, value), value == c.held)
          << c.key << " word " << static_cast<int>(c.word) << " " << value;
  }
  // Every row of the table has its case.
  for (const ValueRange& range : kValueRanges)
    EXPECT_TRUE(std::any_of(
        std::begin(cases), std::end(cases),
        [&](const Case& c) { return new_part(c.key).kind == range.kind && c.word == range.word; }))
        << kind_index(range.kind) << " word " << static_cast<int>(range.word);
}

TEST(CircuitTextRepairs, JunctionNodesNameOnlyWiresTheDrawingHas) {
  // Wire 4 exists; a node also names wires 9 and 12, which do not.
  Load load(component("开关1", "开关", kPlain) + component("电阻1", "电阻", kPlain) +
                "⊙⊙1|1┇3|1┇⊙0⊙4⊙‖3┇1▲假▲4┇9▲12▲开关1∧┇▲‖5┇5▲真▲9▲▲电阻1∧┇▲‖",
            2);
  EXPECT_EQ(load.report.skipped_records, 0);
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
  // Numbers beyond the bounds are none a writer writes: the wire is damaged.
  Load load(component("电阻1", "电阻", kPlain) + "⊙电阻1∨⊙99999|-99999┇⊙255⊙99999999⊙‖", 2);
  EXPECT_TRUE(load.state.drawing_wires.empty());
  EXPECT_EQ(load.report.skipped_records, 1);
  EXPECT_EQ(load.state.drawing_wire_max_number, 0);

  // A serial beyond the bound, and a counter the hand drawing does not have.
  Load counters(component("电阻99999999999", "电阻", kPlain) + component("温变电灯2", "电灯", kPlain), 2);
  EXPECT_EQ(counters.state.drawing_components.size(), 2u);
  EXPECT_EQ(counters.state.drawing_counters.at(4), 1'000'000);
  EXPECT_EQ(counters.state.drawing_counters.at(3), 0);
}

}  // namespace
}  // namespace amp
