/*
 * Builds circuit texts with build_circuit_text and reads them with parse_circuit_text, comparing
 * the two with literal records and with each other. The fixture puts factory-made parts into its
 * own GlobalState, and a test either writes that state and reads the text into a fresh one, or
 * parses hand-written records straight into it. The reader adds to the state it is given, so a
 * test that parses unrelated texts must reset the state or use another one. Containers and
 * counters are numbered from 1, so at(1) is the first record written or read.
 */
#include "model/circuit_text.h"

#include <gtest/gtest.h>

#include "model/component_factory.h"
#include "model/text.h"
#include "model/type_keys.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;
using test_support::FixedRandom;

// Copies the pieces into strings, so that they compare with a vector of strings and no longer
// depend on `text`. The braces pick the iterator-range constructor, which may make a string from a
// string_view where an implicit conversion is not allowed.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  const auto pieces = split_text(text, separator);
  return {pieces.begin(), pieces.end()};
}

TEST(CircuitTextSplit, PiecesBetweenSeparators) {
  using V = std::vector<std::string>;
  // A separator ends a piece: the one at the end adds no empty piece after it, while two in a row
  // give an empty piece between them.
  EXPECT_EQ(split("a■■b■", "■"), (V{"a", "", "b"}));
  EXPECT_EQ(split("a■b", "■"), (V{"a", "b"}));
  EXPECT_EQ(split("", "■"), V{});
  EXPECT_EQ(split("abc", "‖"), V{"abc"});
  // A lone separator ends one empty piece, whereas the empty text above has no piece at all.
  EXPECT_EQ(split("■", "■"), V{""});
}

struct Fixture : ::testing::Test {
  GlobalState state;
  FakeServices services;
  FixedRandom random;

  // Makes a part the way the program numbers them: the kind's counter goes up first and its new
  // value is the serial, so the first 电阻 is 电阻1. The key must be in the type table, as the
  // lookup's result is used unchecked. Mode 1 is the experiment, any other the hand drawing, which
  // has no counters 16 to 18 and so cannot take 温变电灯, 电阻测试 or 电热烧瓶 here. The result refers to the
  // stored record, so that a test can change it before writing.
  ComponentRecord& place(const char* key, int x, int y, int mode = 1) {
    auto& components = mode == 1 ? state.experiment_components : state.drawing_components;
    auto& counters = mode == 1 ? state.experiment_counters : state.drawing_counters;
    const int index = find_type_key(key)->counter_index;
    const int serial = ++counters.at(static_cast<std::size_t>(index));
    components.push_back(create_component_record(
        state, random, key, mode == 1 ? Board::Experiment : Board::Drawing, serial, x, y));
    return components.back();
  }
  // Reads into the fixture's state without clearing it: a second call puts its parts after those
  // of the first.
  CircuitTextReport parse(std::string_view text, int mode = 1) {
    return parse_circuit_text(state, text, mode == 1 ? Board::Experiment : Board::Drawing);
  }
};

using CircuitText = Fixture;

TEST_F(CircuitText, WritesComponentRecords) {
  place("电阻", 200, 150);
  // The eighteen fields are name, type key, word4, word5, x, y, then word8 to word16 at two words
  // a field, the hidden flag, four more numbers, label and picture. Here the 5 in the eighth field
  // is the resistance and 11 the picture.
  EXPECT_EQ(build_circuit_text(state, Board::Experiment),
            "电阻1■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■R1■11■‖");
  state.experiment_components.clear();
  place("电源", 10, 20);
  EXPECT_EQ(build_circuit_text(state, Board::Experiment),
            "电源1■电源■4■0■10■20■6■0■0■0■0■假■0■0■0■0■电源■26■‖");
}

TEST_F(CircuitText, WritesAndReadsWires) {
  WireRecord wire;
  wire.end_a = "电阻1∧";
  wire.end_b = "电灯1∨";
  wire.points = {{100, 200}, {150, 210}, {200, 200}};
  wire.colour = 255;
  state.experiment_wires.push_back(wire);
  const std::string text = build_circuit_text(state, Board::Experiment);
  // Each point ends with ┇, the last one too, and the two fields after the points are the colour
  // and the wire's number, here the default 0.
  EXPECT_EQ(text, "电阻1∧⊙电灯1∨⊙100|200┇150|210┇200|200┇⊙255⊙0⊙‖");

  // The parts a wire ends at come before it.
  const std::string parts =
      "电阻1■电阻■0■0■0■0■0■5■0■0■0■假■0■0■0■0■R1■11■‖电灯1■电灯■0■0■0■0■0■5■0■6■0■假■0■0■0■0■L1■5■‖"
      "多用表1■多用表■1■1■0■0■225■90■0■0■0■假■0■0■0■0■多用表■0■‖";
  GlobalState& written = state;
  GlobalState read;
  EXPECT_EQ(parse_circuit_text(read, parts + text, Board::Experiment).skipped_records, 0);
  // Only the wires are compared: `written` holds no components, while the text read had to bring
  // the parts its wires end at.
  EXPECT_EQ(read.experiment_wires, written.experiment_wires);
  // The old separator reads the same; a record of four fields gets number 0.
  GlobalState old;
  parse_circuit_text(old, parts + "电阻1∧◎电灯1∨◎100|200┇150|210┇200|200┇◎255◎‖", Board::Experiment);
  EXPECT_EQ(old.experiment_wires, written.experiment_wires);
  GlobalState probe;
  // A probe wire has a named end on both sides and no points, so its empty third field must not
  // count as damage.
  parse_circuit_text(probe, parts + "多用表1∧⊙电阻1∧⊙⊙0⊙‖", Board::Experiment);
  ASSERT_EQ(probe.experiment_wires.size(), 1u);
  EXPECT_TRUE(probe.experiment_wires.at(1).points.empty());
}

TEST_F(CircuitText, BoardsRoundTrip) {
  place("电源", 10, 20);
  // A value this small shows whether the writer keeps real numbers exactly; rounding to a few
  // decimals would give 0.
  place("电阻", 200, 150).resistance = 1e-5;
  place("变阻器", 300, 100).word4 = 37;
  // With manual zeroing on, a new meter draws its needle's rest angle, so the flag and the 3 must
  // be set before the 流表双 is placed.
  state.manual_zeroing = 1;
  random.push(3);
  place("流表双", 50, 60);
  place("多用表", 500, 10);
  // The label changes after the factory has set label_ascii for the old one. The record placed
  // here therefore still says ASCII, and the 0 expected after reading shows that the reader works
  // the flag out from the text it reads.
  place("电阻测试", 5, 400).label = "Rα";
  WireRecord wire;
  wire.end_a = "电源1∧";
  wire.points = {{1, 2}, {-3, 4}};
  wire.colour = 65280;
  state.experiment_wires.push_back(wire);
  AnnotationRecord note;
  note.x = 5;
  note.font = default_font();
  note.font.bold = 1;
  note.text = "第一行\r\n第二行";
  state.experiment_annotations.push_back(note);
  note.text = "";  // an empty text still gives fourteen fields
  state.experiment_annotations.push_back(note);
  state.experiment_arrows.push_back(ArrowRecord{1, 255, 15, 3, 10, 20, -30, 40});

  const std::string text = build_circuit_text(state, Board::Experiment);
  GlobalState read;
  // Set beforehand to match the state that was written, since an unzeroed meter would otherwise
  // make the reader switch it on.
  read.manual_zeroing = 1;
  const CircuitTextReport report = parse_circuit_text(read, text, Board::Experiment);
  EXPECT_EQ(report.skipped_records, 0);
  // Writing the read state again must give the same text, which covers every saved field at once.
  // What the file does not hold has to be checked by itself, as below.
  EXPECT_EQ(build_circuit_text(read, Board::Experiment), text);
  EXPECT_EQ(read.experiment_components.size(), 6u);
  EXPECT_EQ(read.experiment_components.at(2).resistance, 1e-5);
  EXPECT_EQ(read.experiment_annotations.at(1).text, "第一行\r\n第二行");
  EXPECT_EQ(read.experiment_annotations.at(2).text, "");
  EXPECT_EQ(read.experiment_arrows.at(1).type, 0);  // the arrow type is not saved
  // The 多用表 was the fifth of the six parts placed, and the index counts from 1.
  EXPECT_EQ(read.multimeter_index, 5);
  EXPECT_EQ(read.experiment_components.at(6).label_ascii, 0);
  EXPECT_EQ(read.experiment_counters, state.experiment_counters);
  EXPECT_TRUE(services.message_boxes.empty());
}

TEST_F(CircuitText, HandDrawingRoundTripsWithJunctionNodes) {
  place("电源", 3, 4, 2);
  place("双掷", 8, 4, 2);
  WireRecord wire;
  wire.number = 7;
  wire.end_a = "电源1∧";
  wire.points = {{3, 4}, {8, 4}};
  state.drawing_wires.push_back(wire);
  wire.number = 9;
  // Without a named end the second wire is loose and is kept for its points alone.
  wire.end_a.clear();
  wire.points = {{8, 4}, {8, 6}};
  state.drawing_wires.push_back(wire);
  JunctionNodeRecord node;
  node.point = {8, 4};
  node.dot = 1;
  node.starting_wires = {7, 9};
  node.terminals = {"双掷开关1左∧"};
  state.drawing_junction_nodes.push_back(node);
  const std::string text = build_circuit_text(state, Board::Drawing);
  // The node's fields are its point, its dot, the wires starting there, the wires ending there and
  // the terminals. Both wires start here, so the fourth field is empty.
  EXPECT_NE(text.find("8┇4▲真▲7┇9┇▲▲双掷开关1左∧┇▲‖"), std::string::npos) << text;

  GlobalState read;
  parse_circuit_text(read, text, Board::Drawing);
  EXPECT_EQ(build_circuit_text(read, Board::Drawing), text);
  EXPECT_EQ(read.drawing_junction_nodes, state.drawing_junction_nodes);
  // The larger of the wire numbers 7 and 9. If it stayed at 0, new wires could take numbers that
  // the node's lists already use.
  EXPECT_EQ(read.drawing_wire_max_number, 9);
  EXPECT_EQ(read.drawing_components.at(2).word19, 9);
  EXPECT_EQ(read.drawing_counters.at(12), 1);
  // The experiment has no junction nodes: such a record is skipped there.
  GlobalState experiment;
  EXPECT_EQ(parse_circuit_text(experiment, "8┇4▲真▲▲▲▲‖", Board::Experiment).skipped_records, 1);
}

TEST_F(CircuitText, CountersFollowTheNamesRead) {
  parse(
      "理想电流表2■流表双■1■1■0■0■230.8■0■3■0■0■假■0■0■0■0■A2■21■‖"
      "电流表5■流表单■0■1■0■0■230.8■0■3■0■0■假■0■0■0■0■A5■19■‖"
      "双掷开关3■双掷■0■0■0■0■0■0■0■0■0■假■0■0■0■0■S3■33■‖"
      "电阻测试2■电阻测试■106■428■0■0■1■63■0.1■50■0■真■0■0■0■0■R9■63■‖");
  EXPECT_EQ(state.experiment_components.size(), 4u);
  // Ideal and general ammeters share counter 7, so serials 2 and 5 leave it at 5, the larger.
  EXPECT_EQ(state.experiment_counters.at(7), 5);
  EXPECT_EQ(state.experiment_counters.at(12), 3);
  EXPECT_EQ(state.experiment_counters.at(17), 2);
  // 电阻测试2 begins with the resistor's name 电阻 but belongs to counter 17, so the resistor's own
  // counter must stay untouched.
  EXPECT_EQ(state.experiment_counters.at(4), 0);
}

// The file's component records tell the version that wrote it: 16 fields
// before labels, 17 before pictures, 18 since; before version 3.7 fewer.
// A record shorter than its file's others is damage, not an old version.
TEST_F(CircuitText, OnlyTheFilesVersionSaysOldVersion) {
  const std::string r16 = "电阻1■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■‖";
  const std::string r15 = "电阻2■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖";
  const std::string r18 = "电阻3■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■R3■11■‖";
  const std::string arrow = "1●2●3●4●5●6●7●‖";
  struct Case {
    const char* what;
    std::string text;
    bool old_version;
    int skipped;
    std::size_t components;
  };
  // With one record each of 16, 15 and 18 fields, the file counts as one of 18 and the two shorter
  // records are skipped. A lone 15-field record would mean an old version, but not beside the mark
  // for bytes outside GBK or a last record without its ‖; there both it and the other piece count
  // as skipped.
  const Case cases[] = {
      {"a file of 16 fields", r16 + "电阻4■电阻■0■0■0■0■0■5■0■0■0■假■0■0■0■0■‖" + arrow, false, 0, 2},
      {"a file of 15 fields", arrow + r15 + r15, true, 0, 0},
      {"short records among long ones", r16 + r15 + r18, false, 2, 1},
      {"short records in a text of bytes no GBK holds", r15 + std::string(kNotGbkMark) + "‖", false, 2, 0},
      {"short records in a text cut inside a record", r15 + "电阻", false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Records left from the case before would be added to this one's and spoil the component
    // count.
    state = GlobalState();
    const CircuitTextReport report = parse(c.text);
    EXPECT_EQ(report.old_version, c.old_version);
    // An old version is reported, not counted as damage: reading stops at its first component
    // record, so nothing is skipped.
    EXPECT_EQ(report.skipped_records, c.skipped);
    EXPECT_EQ(state.experiment_components.size(), c.components);
  }
  // Reading stops at an old version's first component record.
  state = GlobalState();
  parse(arrow + r15 + arrow);
  EXPECT_EQ(state.experiment_arrows.size(), 1u);
  // Sixteen fields: the label is the name and the picture 0.
  state = GlobalState();
  EXPECT_EQ(parse(r16).skipped_records, 0);
  EXPECT_EQ(state.experiment_components.at(1).label, "电阻1");
  EXPECT_EQ(state.experiment_components.at(1).word19, 0);
}

TEST_F(CircuitText, ReaderRepairsOfOldAndComputedWords) {
  place("电热烧瓶", 0, 0).word16 = 60.0;
  state.experiment_components.back().word4 = 1;
  const std::string text = build_circuit_text(state, Board::Experiment);
  // The flask's changed words do not reach the file: word16 goes out as 20 instead of 60, and
  // word4 as 0 instead of 1.
  EXPECT_EQ(text, "电热烧瓶1■电热烧瓶■0■0■0■0■0■5■0■0■20■假■0■0■0■0■R1■66■‖");

  state = GlobalState();
  parse(text);
  EXPECT_EQ(state.experiment_components.at(1).word4, 0);
  EXPECT_EQ(state.experiment_components.at(1).word16, 20.0);

  state = GlobalState();
  parse("电动机1■电动机■0■0■0■0■0■18■0■6■2■假■0■0■0■0■‖");
  // The 16-field resistor above gets picture 0, but a motor gets 14, the one the factory gives a
  // new motor on the experiment.
  EXPECT_EQ(state.experiment_components.at(1).word19, 14);  // a motor read without a picture
  state = GlobalState();
  parse(
      "理想电压表1■双压表■1■0■0■0■0■0■0■15■0■假■0■0■0■0■V1■22■‖"
      "温变电灯1■温变电灯■0■0■0■0■0■10■0■6■10■假■0■0■0■0■L1■57■‖");
  const auto& components = state.experiment_components;
  // The key 双压表 is read as 压表双. The record's word5 of 0 becomes 1 and its word8 of 0 becomes the
  // zeroed rest angle 230.8, which is why manual zeroing stays off.
  EXPECT_EQ(components.at(1).type_key, "压表双");
  EXPECT_EQ(components.at(1).word5, 1);
  EXPECT_EQ(components.at(1).word8, 230.8);
  EXPECT_EQ(state.temperature_lamp_present, 1);
  EXPECT_EQ(state.manual_zeroing, 0);
}

TEST_F(CircuitText, UnzeroedMeterSwitchesToManualZeroing) {
  const CircuitTextReport zeroed = parse("理想电流表1■流表双■1■1■0■0■0■0■3■0■0■假■0■0■0■0■A1■21■‖");
  // An angle of 0 is replaced by 230.8 and so does not count as unzeroed; the 232.6 read next is
  // kept and turns manual zeroing on.
  EXPECT_EQ(state.experiment_components.at(1).word8, 230.8);
  EXPECT_FALSE(zeroed.manual_zeroing_switched);
  EXPECT_EQ(state.manual_zeroing, 0);

  const CircuitTextReport unzeroed = parse("理想电流表2■流表双■1■1■0■0■232.6■0■3■0■0■假■0■0■0■0■A2■21■‖");
  EXPECT_EQ(state.experiment_components.at(2).word8, 232.6);
  EXPECT_TRUE(unzeroed.manual_zeroing_switched);
  EXPECT_EQ(state.manual_zeroing, 1);
  // The hand drawing keeps what it reads and switches nothing.
  GlobalState drawing;
  parse_circuit_text(drawing, "理想电流表2■流表双■1■0■0■0■232.6■0■3■0■0■假■0■0■0■0■A2■39■‖", Board::Drawing);
  EXPECT_EQ(drawing.manual_zeroing, 0);
  EXPECT_EQ(drawing.drawing_components.at(1).word5, 0);
}

TEST_F(CircuitText, WriterReplacesSeparatorsInTexts) {
  ComponentRecord& lamp = place("电灯", 1, 2);
  lamp.label = "L‖1■|┇\x1b";
  AnnotationRecord note;
  note.font = default_font();
  note.font.face = "宋体⊙";
  const char text[] = "■ ◎ ▲ ★ ● a\0b";
  // The explicit length keeps the NUL between a and b, where a plain C string would end, and
  // leaves out only the closing one.
  note.text = std::string(text, sizeof text - 1);
  state.experiment_annotations.push_back(note);
  note.text = "后\r\n\t续";  // a note's line breaks and tabs stay
  state.experiment_annotations.push_back(note);
  state.experiment_arrows.push_back(ArrowRecord{});
  place("电阻", 3, 4);

  GlobalState read;
  const CircuitTextReport report =
      parse_circuit_text(read, build_circuit_text(state, Board::Experiment), Board::Experiment);
  EXPECT_FALSE(report.old_version);
  // Nothing after the annotation was lost.
  ASSERT_EQ(read.experiment_components.size(), 2u);
  ASSERT_EQ(read.experiment_annotations.size(), 2u);
  EXPECT_EQ(read.experiment_arrows.size(), 1u);
  // Each separator becomes a single ?, however many bytes it has, and so does the escape
  // character: ‖ gives the first ?, then ■, |, ┇ and \x1b the last four.
  EXPECT_EQ(read.experiment_components.at(1).label, "L?1????");
  EXPECT_EQ(read.experiment_annotations.at(2).text, "后\r\n\t续");
  EXPECT_EQ(report.skipped_records, 0);
  EXPECT_EQ(read.experiment_annotations.at(1).font.face, "宋体?");
  EXPECT_EQ(read.experiment_annotations.at(1).text, "? ? ? ? ? a?b");
  // The terminal mark ∧ separates nothing and must pass unchanged, or a wire's end would no longer
  // match its terminal.
  EXPECT_EQ(file_safe_text("电阻1∧"), "电阻1∧");
}

}  // namespace
}  // namespace amp
