#include "view/hint_text.h"

#include <array>
#include <cmath>
#include <span>

#include "model/circuit_messages.h"
#include "model/numbers.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// Which condition selects a sentence. A reading that is not a number never
// shows as one: the tests that speak of exceeding the range or of an infinite
// value also take NaN.
enum class ReadingTest {
  Always,
  Negative,            // v < 0
  BelowNegativeRange,  // v + range < 0, or v is minus the infinite value
  Exceeds,             // v > range
  ExceedsOrInfinite,   // v > range, or v is the infinite value
  Infinite,            // v is the infinite value
};

// A sentence about a meter in two forms: the hint box's, which names the
// meter by %1 and writes its value at %2, and the one said of a meter already
// named (a screen reader reads its name first), its value at %1.
struct MeterWords {
  std::string_view named;
  std::string_view unnamed;
};

// In the program's own Chinese the two forms read alike: the named one is
// "%1" followed by the unnamed one, whose value is at %1 where the named
// one's is at %2.
constexpr bool read_alike(const MeterWords& words) {
  const std::string_view named = words.named, unnamed = words.unnamed;
  if (!named.starts_with("%1") || named.size() != unnamed.size() + 2) return false;
  for (std::size_t i = 0; i < unnamed.size(); ++i) {
    const bool value_mark = unnamed[i] == '1' && i > 0 && unnamed[i - 1] == '%';
    if (named[i + 2] != (value_mark ? '2' : unnamed[i])) return false;
  }
  return true;
}

struct SentenceRule {
  ReadingTest test;
  MeterWords words;
};

bool not_a_number_or_infinite(double v) { return std::isnan(v) || std::isinf(v); }

bool holds(ReadingTest test, double v, double range) {
  switch (test) {
    case ReadingTest::Always:
      return true;
    case ReadingTest::Negative:
      return v < -kTolerance;
    case ReadingTest::BelowNegativeRange:
      return approx_eq(v, -kInfiniteValue) || v + range < -kTolerance;
    case ReadingTest::Exceeds:
      return approx_gt(v, range) || std::isnan(v);
    case ReadingTest::ExceedsOrInfinite:
      return approx_gt(v, range) || approx_eq(v, kInfiniteValue) || std::isnan(v);
    case ReadingTest::Infinite:
      return approx_eq(v, kInfiniteValue) || not_a_number_or_infinite(v);
  }
  return false;
}

constexpr std::array<SentenceRule, 3> kGalvanometerRules{{
    {ReadingTest::BelowNegativeRange,
     {AMP_TEXT("Hint", "%1实际电流超出测量范围！"), AMP_TEXT("Reading", "实际电流超出测量范围！")}},
    {ReadingTest::ExceedsOrInfinite,
     {AMP_TEXT("Hint", "%1实际电流超出了测量范围！"), AMP_TEXT("Reading", "实际电流超出了测量范围！")}},
    {ReadingTest::Always, {AMP_TEXT("Hint", "%1实际电流为%2安培"), AMP_TEXT("Reading", "实际电流为%1安培")}},
}};
constexpr std::array<SentenceRule, 3> kAmmeterRules{{
    {ReadingTest::Negative,
     {AMP_TEXT("Hint", "%1的电流方向与默认方向相反，无法测出电流值！"),
      AMP_TEXT("Reading", "的电流方向与默认方向相反，无法测出电流值！")}},
    {ReadingTest::ExceedsOrInfinite,
     {AMP_TEXT("Hint", "%1实际电流超出了测量范围！"), AMP_TEXT("Reading", "实际电流超出了测量范围！")}},
    {ReadingTest::Always, {AMP_TEXT("Hint", "%1实际电流为%2安培"), AMP_TEXT("Reading", "实际电流为%1安培")}},
}};
constexpr std::array<SentenceRule, 3> kVoltmeterRules{{
    {ReadingTest::Negative,
     {AMP_TEXT("Hint", "%1负极电势大于正极电势，无法测出电压值！"),
      AMP_TEXT("Reading", "负极电势大于正极电势，无法测出电压值！")}},
    {ReadingTest::Exceeds,
     {AMP_TEXT("Hint", "%1两端电压超出了测量范围！"), AMP_TEXT("Reading", "两端电压超出了测量范围！")}},
    {ReadingTest::Always,
     {AMP_TEXT("Hint", "%1两端实际电压为%2伏特"), AMP_TEXT("Reading", "两端实际电压为%1伏特")}},
}};
constexpr std::array<SentenceRule, 3> kMultimeterVoltageRules{{
    {ReadingTest::Negative,
     {AMP_TEXT("Hint", "%1负极电势大于正极电势，无法测出电压值！"),
      AMP_TEXT("Reading", "负极电势大于正极电势，无法测出电压值！")}},
    {ReadingTest::Exceeds,
     {AMP_TEXT("Hint", "%1两端电压超出了当前档位测量范围！"),
      AMP_TEXT("Reading", "两端电压超出了当前档位测量范围！")}},
    {ReadingTest::Always,
     {AMP_TEXT("Hint", "%1两端实际电压为%2伏特"), AMP_TEXT("Reading", "两端实际电压为%1伏特")}},
}};
constexpr std::array<SentenceRule, 3> kMultimeterCurrentRules{{
    {ReadingTest::Negative,
     {AMP_TEXT("Hint", "%1的电流方向与默认方向相反，无法测出电流值！"),
      AMP_TEXT("Reading", "的电流方向与默认方向相反，无法测出电流值！")}},
    {ReadingTest::ExceedsOrInfinite,
     {AMP_TEXT("Hint", "%1实际电流超出了当前档位测量范围！"),
      AMP_TEXT("Reading", "实际电流超出了当前档位测量范围！")}},
    {ReadingTest::Always, {AMP_TEXT("Hint", "%1实际电流为%2安培"), AMP_TEXT("Reading", "实际电流为%1安培")}},
}};
constexpr std::array<SentenceRule, 2> kMultimeterResistanceRules{{
    {ReadingTest::Infinite,
     {AMP_TEXT("Hint", "%1两表笔之间元件的实际电阻为无穷大"),
      AMP_TEXT("Reading", "两表笔之间元件的实际电阻为无穷大")}},
    {ReadingTest::Always,
     {AMP_TEXT("Hint", "%1两表笔之间元件的实际电阻为%2欧姆"),
      AMP_TEXT("Reading", "两表笔之间元件的实际电阻为%1欧姆")}},
}};

template <std::size_t N>
constexpr bool all_read_alike(const std::array<SentenceRule, N>& rules) {
  for (const SentenceRule& rule : rules)
    if (!read_alike(rule.words)) return false;
  return true;
}
static_assert(all_read_alike(kGalvanometerRules) && all_read_alike(kAmmeterRules) &&
              all_read_alike(kVoltmeterRules) && all_read_alike(kMultimeterVoltageRules) &&
              all_read_alike(kMultimeterCurrentRules) && all_read_alike(kMultimeterResistanceRules));

// The sentence of the meter labelled `label`; with no label, as said of a
// meter already named.
std::string said(const MeterWords& words, const std::string& label, const std::string& value = "") {
  if (label.empty()) return with_args(ui_text("Reading", words.unnamed), {value});
  return with_args(ui_text("Hint", words.named), {label, value});
}

const SentenceRule* first_rule(std::span<const SentenceRule> rules, double value, double range) {
  for (const SentenceRule& rule : rules)
    if (holds(rule.test, value, range)) return &rule;
  return nullptr;
}

// The sentence of the first rule that holds for the meter labelled `label`; its
// value is written in `style`'s figures.
std::string first_sentence(std::span<const SentenceRule> rules, double value, double range,
                           const ReadingStyle& style, const std::string& label) {
  const SentenceRule* rule = first_rule(rules, value, range);
  return rule == nullptr ? "" : said(rule->words, label, format_reading(value, style.figures));
}

// What is said of a meter that some wire ends on outside the circuit.
constexpr MeterWords kUnwiredMeter{AMP_TEXT("Hint", "%1某端空接或者与无效电路连接。"),
                                   AMP_TEXT("Reading", "某端空接或者与无效电路连接。")};
constexpr MeterWords kUnwiredOhmmeter{AMP_TEXT("Hint", "%1某端空接。"), AMP_TEXT("Reading", "某端空接。")};
static_assert(read_alike(kUnwiredMeter) && read_alike(kUnwiredOhmmeter));

// What is said of a meter wired at both ends outside the circuit, by what it measures.
constexpr std::string_view kNoCurrent = AMP_TEXT("Reading", "没有电流通过");
constexpr std::string_view kNoVoltage = AMP_TEXT("Reading", "两端没有电压");

// What is said of a dual-range meter whose reading is over the range of the
// post it is wired at, while its larger range is not in use.
struct LargerRange {
  Kind kind;
  double range;
  std::string_view words;
};
constexpr LargerRange kLargerRanges[] = {
    {Kind::TwoRangeAmmeter, 3.0, AMP_TEXT("Reading", "实际电流超出了0.6A量程，请改接3A接线柱")},
    {Kind::TwoRangeVoltmeter, 15.0, AMP_TEXT("Reading", "两端电压超出了3V量程，请改接15V接线柱")},
};
static_assert(rows_name_kinds_that(kLargerRanges, [](Kind kind) {
  for (const MeterKind& meter : kMeterKinds)
    if (meter.kind == kind) return meter.dual_range;
  return false;
}));

std::span<const SentenceRule> meter_rules(MeterGroup group) {
  switch (group) {
    case MeterGroup::Galvanometer:
      return kGalvanometerRules;
    case MeterGroup::Ammeter:
      return kAmmeterRules;
    case MeterGroup::Voltmeter:
      return kVoltmeterRules;
  }
  return {};
}

}  // namespace

std::string meter_sentence(const ComponentRecord& meter, const MeterKind& kind, bool wired,
                           const ReadingStyle& style, const std::string& label) {
  if (meter.in_circuit != 1) return wired ? said(kUnwiredMeter, label) : "";
  return first_sentence(meter_rules(kind.group), meter_reading(meter, kind), meter_range(meter, kind), style,
                        label);
}

std::string spoken_meter_sentence(const ComponentRecord& meter, const MeterKind& kind, bool wired,
                                  MeterEnds ends, const ReadingStyle& style) {
  if (meter.in_circuit != 1 && ends == MeterEnds::BothWired)
    return ui_text("Reading", kind.reads_voltage ? kNoVoltage : kNoCurrent);
  const double reading = meter_reading(meter, kind), range = meter_range(meter, kind);
  const SentenceRule* rule =
      meter.in_circuit == 1 ? first_rule(meter_rules(kind.group), reading, range) : nullptr;
  const bool over =
      rule != nullptr && (rule->test == ReadingTest::Exceeds || rule->test == ReadingTest::ExceedsOrInfinite);
  for (const LargerRange& row : kLargerRanges)
    if (over && row.kind == kind.kind && approx_gt(row.range, range)) return ui_text("Reading", row.words);
  return without_sentence_end(meter_sentence(meter, kind, wired, style));
}

std::string multimeter_sentence(const ComponentRecord& multimeter, bool wired, const ReadingStyle& style,
                                const std::string& label) {
  const SelectorPosition position = multimeter_selector(multimeter.word4);
  if (position.kind == MultimeterKind::None) return "";
  if (multimeter.in_circuit != 1) {
    if (!wired) return "";
    return said(position.kind == MultimeterKind::Resistance ? kUnwiredOhmmeter : kUnwiredMeter, label);
  }
  switch (position.kind) {
    case MultimeterKind::Voltage:
      return first_sentence(kMultimeterVoltageRules, multimeter.voltage, position.value, style, label);
    case MultimeterKind::Current:
      return first_sentence(kMultimeterCurrentRules, multimeter.current, position.value, style, label);
    case MultimeterKind::Resistance:  // a resistance is never negligible: it is rounded only
      return first_sentence(kMultimeterResistanceRules, multimeter.multimeter_reading, 0.0, style, label);
    case MultimeterKind::None:
      break;
  }
  return "";
}

std::string hint_entry(const std::string& sentence) { return sentence.empty() ? "" : "   " + sentence; }

void add_meter_text(MeterTexts& texts, MeterGroup group, const std::string& entry) {
  switch (group) {
    case MeterGroup::Voltmeter:
      texts.voltmeter_texts += entry;
      break;
    case MeterGroup::Galvanometer:
      texts.galvanometer_texts += entry;
      break;
    case MeterGroup::Ammeter:
      texts.ammeter_texts += entry;
      break;
  }
}

std::string assemble_hint_text(CircuitMessage circuit_message, const MeterTexts& texts,
                               int nodal_analysis_used) {
  const std::string readings =
      texts.voltmeter_texts + texts.galvanometer_texts + texts.ammeter_texts + texts.multimeter_text;
  std::string text = readings;
  // Every message of the circuit is a note or an error already; readings alone become a note.
  if (circuit_message != CircuitMessage::None)
    text = ui_text("Hint", circuit_message_text(circuit_message)) + readings;
  else if (!text.empty())
    text = with_args(ui_text("Hint", "提示：%1"), {text});
  if (nodal_analysis_used == 1) text += "\r\n" + ui_text("Hint", kNodalAnalysisNote);
  return text;
}

std::string compose_hint_text(int hidden, CircuitMessage circuit_message, const std::string& hint_text) {
  const bool hides = hidden == 1 && !hint_text.empty() && circuit_message_row(circuit_message).tells_state;
  return hides ? ui_text("Hint", kHiddenHintsNotice) : hint_text;
}

std::string hint_box_text(int hints_hidden, CircuitMessage circuit_message, const std::string& hint_text,
                          const std::string& help_text, const OneBased<WireRecord>& wires) {
  return wires.size() > 0 ? compose_hint_text(hints_hidden, circuit_message, hint_text) : help_text;
}

}  // namespace amp
