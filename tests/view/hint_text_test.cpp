/*
 * Hand-built meter records are turned into sentences and compared word for word, and such
 * sentences are then followed through grouping, joining and hiding to the text of the hint box. A
 * record's kind must be derived from its type key before the matching meter kind is looked up, and
 * that kind together with reading, range and wiring decides the sentence. The circuit's message
 * travels separately as a code, which later decides whether the text is hidden. The interface
 * language is shared by the whole process: the last test switches it to English and has to switch
 * it back, since the other tests expect Chinese.
 */
#include "view/hint_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/numbers.h"
#include "model/part_identity.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// Builds a meter record with the same range in word12 and word14, so a sentence does not depend on
// which of the two is read.
ComponentRecord meter(std::string type_key, double current, double voltage, double range,
                      int in_circuit = 1) {
  ComponentRecord record;
  record.type_key = std::move(type_key);
  // Must follow the assignment of type_key, because the record's kind is worked out from it and
  // callers look up the meter kind by that.
  identify_part(record);
  record.label = "M1";
  record.current = current;
  record.voltage = voltage;
  record.word12 = range;
  record.word14 = range;
  record.in_circuit = in_circuit;
  return record;
}

// The single reading is stored as both current and voltage, so one row format serves ammeters and
// voltmeters.
struct MeterCase {
  const char* type_key;
  double reading;
  double range;
  const char* sentence;
};

// What a screen reader says after a meter's name: a clause without its own
// closing mark; no current (or voltage) for a meter wired at both ends outside
// the circuit; over its low range, a dual-range meter's larger range.
TEST(MeterSentence, TheSpokenSentenceSaysWhatToDo) {
  // The range decides the advice: 4.5 on the 3 V range names the 15 V terminal, while 16 on the 15
  // V range has no larger one to name. A meter on one range, such as 12 of 10, gets the plain
  // out-of-range words.
  struct SpokenCase {
    const char* type_key;
    double reading, range;
    int in_circuit;
    MeterEnds ends;
    const char* said;
  };
  const SpokenCase cases[] = {
      {"流表单", 0.0, 3.0, 0, MeterEnds::BothWired, "没有电流通过"},
      {"流计单", 0.0, 0.003, 0, MeterEnds::BothWired, "没有电流通过"},
      {"压表双", 0.0, 3.0, 0, MeterEnds::BothWired, "两端没有电压"},
      {"流表单", 0.0, 3.0, 0, MeterEnds::NotBothWired, "某端空接或者与无效电路连接"},
      {"压表双", 4.5, 3.0, 1, MeterEnds::BothWired, "两端电压超出了3V量程，请改接15V接线柱"},
      {"压表双", 16.0, 15.0, 1, MeterEnds::BothWired, "两端电压超出了测量范围"},
      {"流表双", 1.2, 0.6, 1, MeterEnds::BothWired, "实际电流超出了0.6A量程，请改接3A接线柱"},
      {"流表双", 3.5, 3.0, 1, MeterEnds::BothWired, "实际电流超出了测量范围"},
      {"压表单", 12.0, 10.0, 1, MeterEnds::BothWired, "两端电压超出了测量范围"},
      {"流表双", -0.1, 0.6, 1, MeterEnds::BothWired, "的电流方向与默认方向相反，无法测出电流值"},
      {"压表双", 2.5, 3.0, 1, MeterEnds::BothWired, "两端实际电压为2.5伏特"},
  };
  for (const SpokenCase& c : cases) {
    const ComponentRecord record = meter(c.type_key, c.reading, c.reading, c.range, c.in_circuit);
    EXPECT_EQ(spoken_meter_sentence(record, *find_meter_kind(record.kind), true, c.ends), c.said)
        << c.type_key << " " << c.reading << " of " << c.range;
  }
}

// Conditions compete, so their order matters. A reversed reading on 流表双 or 压表双 gives the direction
// sentence, whereas 流计单 reads both ways: -0.002 of 0.003 is reported as a value and -0.004 as out
// of range, in words slightly different from the positive side.
TEST(MeterSentence, PicksTheFirstConditionThatHolds) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The range 0.6 - 5e-8 is exceeded by 5e-8 and still reads as 0.6, so rounding in the solver
  // does not trip the limit. kInfiniteValue is out of range even against 1e12. NaN compares false
  // with any range, so a plain greater-than test would let it through to be printed. Exponents
  // have three digits, as in 1e-005.
  const MeterCase cases[] = {
      {"流计单", -0.002, 0.003, "实际电流为-0.002安培"},
      {"流计单", -0.004, 0.003, "实际电流超出测量范围！"},
      {"流计单", 0.004, 0.003, "实际电流超出了测量范围！"},
      {"流计单", -kInfiniteValue, 1e12, "实际电流超出测量范围！"},
      {"流计单", kInfiniteValue, 1e12, "实际电流超出了测量范围！"},
      {"流表单", 0.5, 3.0, "实际电流为0.5安培"},
      {"流表双", 0.6, 0.6 - 5e-8, "实际电流为0.6安培"},  // over by no more than the tolerance
      {"流表双", -0.1, 3.0, "的电流方向与默认方向相反，无法测出电流值！"},
      {"流表单", 3.1, 3.0, "实际电流超出了测量范围！"},
      {"流表单", kInfiniteValue, 1e12, "实际电流超出了测量范围！"},
      {"流表单", 1e-5, 3.0, "实际电流为1e-005安培"},
      {"压表单", 1.5, 3.0, "两端实际电压为1.5伏特"},
      {"压表双", -0.5, 3.0, "负极电势大于正极电势，无法测出电压值！"},
      {"压表双", 15.5, 15.0, "两端电压超出了测量范围！"},
      // Readings that are no numbers never reach the hint box as "nan" or "inf".
      {"流表单", nan, 3.0, "实际电流超出了测量范围！"},
      {"压表单", nan, 3.0, "两端电压超出了测量范围！"},
      {"流表单", inf, 3.0, "实际电流超出了测量范围！"},
      {"流计单", -inf, 3.0, "实际电流超出测量范围！"},
  };
  for (const MeterCase& c : cases) {
    const MeterKind& kind = *find_meter_kind(kind_of(c.type_key));
    const ComponentRecord record = meter(c.type_key, c.reading, c.reading, c.range);
    EXPECT_EQ(meter_sentence(record, kind, true), c.sentence) << c.type_key << " " << c.reading;
  }
}

// A figures value of 0 leaves the number at its full length, and 4 rounds to four significant
// figures. Leading zeros do not count: 0.017391 becomes 0.01739, and the exponent form keeps its
// exponent, 2.776e-017.
TEST(MeterSentence, FourFiguresRound) {
  struct FiguresCase {
    const char* type_key;
    double reading;
    int figures;
    const char* sentence;
  };
  const FiguresCase cases[] = {
      {"流计单", 2.775557561563e-17, 0, "实际电流为2.775557561563e-017安培"},
      {"流计单", 2.775557561563e-17, 4, "实际电流为2.776e-017安培"},
      {"流表单", 0.01739130434783, 0, "实际电流为0.01739130434783安培"},
      {"流表单", 0.01739130434783, 4, "实际电流为0.01739安培"},
      {"压表单", 2.666666666667, 4, "两端实际电压为2.667伏特"},
  };
  for (const FiguresCase& c : cases) {
    const MeterKind& kind = *find_meter_kind(kind_of(c.type_key));
    const ComponentRecord record = meter(c.type_key, c.reading, c.reading, 3.0);
    const ReadingStyle style{c.figures};
    EXPECT_EQ(meter_sentence(record, kind, true, style), c.sentence) << c.type_key << " " << c.reading;
  }

  const ReadingStyle four{4};
  // One record carries current, voltage and resistance together, and just the selector in word4
  // changes between checks, which shows that it picks the field to report. Rounding adds no
  // trailing zeros: 1e-20 stays 1e-020 rather than 1.000e-020.
  ComponentRecord multimeter;
  multimeter.in_circuit = 1;
  multimeter.current = 0.01739130434783;
  multimeter.voltage = 2.666666666667;
  multimeter.word4 = 20;
  EXPECT_EQ(multimeter_sentence(multimeter, true, four), "实际电流为0.01739安培");
  multimeter.word4 = 15;
  EXPECT_EQ(multimeter_sentence(multimeter, true, four), "两端实际电压为2.667伏特");
  multimeter.word4 = 4;
  multimeter.multimeter_reading = 1234.5678;
  EXPECT_EQ(multimeter_sentence(multimeter, true, four), "两表笔之间元件的实际电阻为1235欧姆");
  multimeter.multimeter_reading = 1e-20;
  EXPECT_EQ(multimeter_sentence(multimeter, true, four), "两表笔之间元件的实际电阻为1e-020欧姆");
}

// The record holds 2 V on a 3 V range, a reading that would normally be reported. Being outside
// the circuit takes precedence over it, and the wired flag then decides between a notice and
// silence.
TEST(MeterSentence, OutsideTheCircuitOnlyAWiredMeterSpeaks) {
  const MeterKind& kind = *find_meter_kind(Kind::TwoRangeVoltmeter);
  const ComponentRecord record = meter("压表双", 0.0, 2.0, 3.0, 0);
  EXPECT_EQ(meter_sentence(record, kind, true), "某端空接或者与无效电路连接。");
  EXPECT_EQ(meter_sentence(record, kind, false), "");
}

// A row fills in the quantity its selector measures. The selector goes into word4 and the
// resistance into multimeter_reading.
struct MultimeterCase {
  int selector;
  int in_circuit;
  bool wired;
  double current, voltage, resistance;
  const char* sentence;
};

// The selector fixes both the quantity and its limit: 3 V is reported at 15 but is too much at 16,
// and 0.002 A is too much at 17. A reversed current or voltage has its own sentence. Position 4
// reports resistance, so outside the circuit it speaks of an open end without mentioning an
// invalid circuit, and position 9 stays silent in or out of the circuit.
TEST(MultimeterSentence, FollowsTheSelector) {
  const MultimeterCase cases[] = {
      {15, 1, true, 0, 3.0, 0, "两端实际电压为3伏特"},
      {16, 1, true, 0, 3.0, 0, "两端电压超出了当前档位测量范围！"},
      {16, 1, true, 0, -1.0, 0, "负极电势大于正极电势，无法测出电压值！"},
      {20, 1, true, 0.5, 0, 0, "实际电流为0.5安培"},
      {17, 1, true, 0.002, 0, 0, "实际电流超出了当前档位测量范围！"},
      {18, 1, true, -0.002, 0, 0, "的电流方向与默认方向相反，无法测出电流值！"},
      {19, 1, true, kInfiniteValue, 0, 0, "实际电流超出了当前档位测量范围！"},
      {4, 1, true, 0, 0, kInfiniteValue, "两表笔之间元件的实际电阻为无穷大"},
      {4, 1, true, 0, 0, 10.0, "两表笔之间元件的实际电阻为10欧姆"},
      {4, 0, true, 0, 0, 0, "某端空接。"},
      {13, 0, true, 0, 0, 0, "某端空接或者与无效电路连接。"},
      {18, 0, false, 0, 0, 0, ""},
      {9, 1, true, 1, 1, 1, ""},
      {9, 0, true, 1, 1, 1, ""},
      {0, 1, true, 1, 1, 1, ""},  // a selector outside 1..20 measures nothing
  };
  for (const MultimeterCase& c : cases) {
    ComponentRecord record;
    record.word4 = c.selector;
    record.in_circuit = c.in_circuit;
    record.current = c.current;
    record.voltage = c.voltage;
    record.multimeter_reading = c.resistance;
    EXPECT_EQ(multimeter_sentence(record, c.wired), c.sentence) << c.selector;
  }
}

// Groups come out as voltmeters, galvanometers, ammeters and then the multimeter, although the
// ammeter is added first here. The empty ammeter entry leaves no trace, not even extra spaces.
TEST(HintText, JoinsGroupsInFixedOrderAndAddsThePrefix) {
  MeterTexts texts;
  add_meter_text(texts, MeterGroup::Ammeter, hint_entry("A1实际电流为0.5安培"));
  add_meter_text(texts, MeterGroup::Galvanometer, hint_entry("G1实际电流为0安培"));
  add_meter_text(texts, MeterGroup::Voltmeter, hint_entry("V1两端实际电压为1伏特"));
  add_meter_text(texts, MeterGroup::Ammeter, hint_entry(""));
  texts.multimeter_text = hint_entry("多用表1某端空接。");
  EXPECT_EQ(assemble_hint_text(CircuitMessage::Closed, texts),
            "提示：电路畅通。   V1两端实际电压为1伏特   G1实际电流为0安培   A1实际电流为0.5安培   "
            "多用表1某端空接。");

  // The record's label is M1, yet the text says V1: the name comes from the argument handed to
  // meter_sentence.
  MeterTexts unwired;
  const ComponentRecord unwired_meter = meter("压表双", 0.0, 2.0, 3.0, 0);
  add_meter_text(
      unwired, MeterGroup::Voltmeter,
      hint_entry(meter_sentence(unwired_meter, *find_meter_kind(Kind::TwoRangeVoltmeter), true, {}, "V1")));
  EXPECT_EQ(assemble_hint_text(CircuitMessage::None, unwired), "提示：   V1某端空接或者与无效电路连接。");
  // With neither a message nor readings the result is empty, not a lone prefix, so the box has
  // nothing to show.
  EXPECT_EQ(assemble_hint_text(CircuitMessage::None, MeterTexts{}), "");
  // A short circuit is announced as an error, so it brings its own opening word in place of the
  // usual hint prefix.
  EXPECT_EQ(assemble_hint_text(CircuitMessage::Shorted, MeterTexts{}), "错误：电源正负极短接！");

  // A circuit solved by nodal analysis: its note follows the readings on a line of its own.
  EXPECT_EQ(assemble_hint_text(CircuitMessage::Closed, texts, 1),
            "提示：电路畅通。   V1两端实际电压为1伏特   G1实际电流为0安培   A1实际电流为0.5安培   "
            "多用表1某端空接。\r\n（本电路含复杂结构，已用节点电压法求解。）");
}

// The message's code decides, whatever the hint's words: readings that
// happen to speak of a circuit stay, a state told in any words is hidden.
TEST(HintText, HiddenHintsReplaceOnlyTheCircuitsState) {
  const std::string notice(kHiddenHintsNotice);
  struct Case {
    int hidden;
    CircuitMessage message;
    const char* hint;
    std::string shown;
  };
  // Shorted, OpenSource and Closed are replaced entirely, readings included: the 0.5 A in the
  // first row disappears with the message. None and TooComplex pass unchanged even when hiding is
  // on, and an empty hint stays empty instead of turning into the notice.
  const Case cases[] = {
      {1, CircuitMessage::Shorted, "错误：电源正负极短接！   A1实际电流为0.5安培", notice},
      {1, CircuitMessage::OpenSource, "提示：电源没有形成回路。", notice},
      {1, CircuitMessage::Closed, "Hint: the circuit is complete.", notice},
      {1, CircuitMessage::None, "提示：   V1两端实际电压为1伏特", "提示：   V1两端实际电压为1伏特"},
      {1, CircuitMessage::None, "提示：   回路畅通，表笔短接", "提示：   回路畅通，表笔短接"},
      {1, CircuitMessage::TooComplex, "提示：电路结构超出", "提示：电路结构超出"},
      {0, CircuitMessage::Closed, "提示：电路畅通。", "提示：电路畅通。"},
      {1, CircuitMessage::Closed, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(compose_hint_text(c.hidden, c.message, c.hint), c.shown) << c.hint;
}

// The help text wins while the wire list is empty, even though a circuit message is at hand. One
// default wire is enough to switch over, and from then on the hidden flag chooses between hint and
// notice.
TEST(HintText, TheBoxShowsHelpUntilTheFirstWire) {
  OneBased<WireRecord> wires;
  const CircuitMessage closed = CircuitMessage::Closed;
  EXPECT_EQ(hint_box_text(0, closed, "提示：电路畅通。", "help", wires), "help");
  wires.push_back(WireRecord{});
  EXPECT_EQ(hint_box_text(0, closed, "提示：电路畅通。", "help", wires), "提示：电路畅通。");
  EXPECT_EQ(hint_box_text(1, closed, "提示：电路畅通。", "help", wires), std::string(kHiddenHintsNotice));
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// In English the sentences name the meter where the translation puts it, the
// circuit's message is translated, and hidden hints still hide it.
TEST(HintText, EnglishSentencesAreWholeAndHiddenHintsStillHideTheCircuit) {
  // Changes the language for the whole process. An ASSERT stops the test at once, which is right
  // here because the English strings below would all fail without it.
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  // Labelled M1 by the helper, while the sentence is asked for with the name A1. In English the
  // name is part of the translated sentence, and not a word put in front of it afterwards.
  const ComponentRecord ammeter = meter("流表双", 0.5, 0.0, 3.0);
  EXPECT_EQ(meter_sentence(ammeter, *find_meter_kind(Kind::TwoRangeAmmeter), true, {}, "A1"),
            "A1: current 0.5 A.");
  MeterTexts texts;
  add_meter_text(texts, MeterGroup::Ammeter, hint_entry("A1: current 0.5 A."));
  const std::string closed = assemble_hint_text(CircuitMessage::Closed, texts);
  EXPECT_EQ(closed, "Hint: the circuit is complete.   A1: current 0.5 A.");
  // Four spaces: one ends the English prefix and three separate the entry. The Chinese prefix has
  // no space of its own and shows three.
  EXPECT_EQ(assemble_hint_text(CircuitMessage::None, texts), "Hint:    A1: current 0.5 A.");
  // The English message is hidden by its code just like the Chinese one, without any matching of
  // words.
  EXPECT_EQ(compose_hint_text(1, CircuitMessage::Closed, closed),
            "Circuit hints are hidden; double-click the hint box to show them again.");
  EXPECT_EQ(compose_hint_text(1, CircuitMessage::None, "Hint:    A1: current 0.5 A."),
            "Hint:    A1: current 0.5 A.");
  // Returns to Chinese for the tests that share this process. The checks above are EXPECTs, which
  // carry on after a failure, so a wrong sentence does not keep this line from being reached.
  ASSERT_TRUE(install_ui_language(ui_language_stored("")));
  // The circuit's message is translated when the text is assembled, but a stored reading is
  // finished text, so the English entry stays as it was under the Chinese prefix.
  EXPECT_EQ(assemble_hint_text(CircuitMessage::Closed, texts), "提示：电路畅通。   A1: current 0.5 A.");
}

}  // namespace
}  // namespace amp
