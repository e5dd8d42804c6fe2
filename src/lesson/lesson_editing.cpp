#include "lesson/lesson_editing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "lesson/lesson_checks.h"
#include "lesson/reading_units.h"
#include "model/numbers.h"
#include "model/part_families.h"
#include "model/shown_names.h"
#include "model/tool_box_kinds.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The family of the parts a check names, by check kind; none: any part but
// a binding post, which is only a node.
struct CheckParts {
  CheckKind kind;
  std::optional<PartFamily> family;
  std::string_view kinds_name;  // what the family's parts are together
  // The task's text: {part}, {other}, {low}, {high}, {count}, {kind}; a
  // language that names a part by its kind and label takes {part kind} and
  // {other kind} too ("lamp" of "lamp L1"), which are empty where the label
  // names the kind already.
  std::string_view text;
};

constexpr std::array<CheckParts, kCheckKinds.size()> kCheckParts{{
    {CheckKind::Reading, PartFamily::Meter, AMP_TEXT("Lesson", "电表"),
     //: {part kind} and {part} name the meter by its kind and label ("voltmeter V1").
     AMP_TEXT("Lesson", "{part}的读数在{low}～{high}之间")},
    {CheckKind::LampLit, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "使电灯{part}发光")},
    {CheckKind::LampDark, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "使电灯{part}不亮")},
    {CheckKind::LampBurnt, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "使电灯{part}烧坏")},
    {CheckKind::SwitchClosed, PartFamily::Switch, AMP_TEXT("Lesson", "开关"),
     AMP_TEXT("Lesson", "闭合开关{part}")},
    {CheckKind::SwitchOpen, PartFamily::Switch, AMP_TEXT("Lesson", "开关"),
     AMP_TEXT("Lesson", "断开开关{part}")},
    {CheckKind::MotorTurning, PartFamily::Motor, AMP_TEXT("Lesson", "电动机"),
     AMP_TEXT("Lesson", "使电动机{part}转动")},
    {CheckKind::MotorClockwise, PartFamily::Motor, AMP_TEXT("Lesson", "电动机"),
     AMP_TEXT("Lesson", "使电动机{part}顺时针转动")},
    {CheckKind::MotorAnticlockwise, PartFamily::Motor, AMP_TEXT("Lesson", "电动机"),
     AMP_TEXT("Lesson", "使电动机{part}反时针转动")},
    {CheckKind::BellRinging, PartFamily::Bell, AMP_TEXT("Lesson", "电铃"),
     AMP_TEXT("Lesson", "使电铃{part}响")},
    {CheckKind::InSeries,
     {},
     AMP_TEXT("Lesson", "元件"),
     //: {part kind} {part} and {other kind} {other} name two parts by kind and label ("lamp L1").
     AMP_TEXT("Lesson", "{part}与{other}串联")},
    {CheckKind::InParallel,
     {},
     AMP_TEXT("Lesson", "元件"),
     //: {part kind} {part} and {other kind} {other} name two parts by kind and label ("lamp L1").
     AMP_TEXT("Lesson", "{part}与{other}并联")},
    {CheckKind::AtLeast, {}, "", AMP_TEXT("Lesson", "电路中至少有{count}个{kind}")},
}};

constexpr bool parts_in_check_order() {
  for (std::size_t i = 0; i < kCheckParts.size(); ++i)
    if (static_cast<std::size_t>(kCheckParts[i].kind) != i) return false;
  return true;
}
static_assert(parts_in_check_order());

const CheckParts& parts_row(CheckKind kind) { return kCheckParts[static_cast<std::size_t>(kind)]; }

// Puts `value` in place of `field`; an empty value takes a space beside
// the field along, so that no word stands apart by two spaces or after one.
void replace_all(std::string& text, std::string_view field, const std::string& value) {
  for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
    std::size_t from = at;
    std::size_t size = field.size();
    if (value.empty() && at + size < text.size() && text[at + size] == ' ')
      ++size;
    else if (value.empty() && at > 0 && text[at - 1] == ' ')
      --from, ++size;
    text.replace(from, size, value);
    at = from;
  }
}

// What a number of parts of one kind goes by in the middle of a sentence:
// the caption of the tool box's item that makes them, told apart by whether
// the number is one (a language may name one part and many differently).
struct CountedName {
  Kind item;
  std::string_view one;
  std::string_view many;
};

constexpr std::array<CountedName, 18> kCountedNames{{
    {Kind::PowerSource, AMP_TEXT("Count of one", "电源"), AMP_TEXT("Count of many", "电源")},
    {Kind::Switch, AMP_TEXT("Count of one", "开关"), AMP_TEXT("Count of many", "开关")},
    {Kind::DoubleThrowSwitch, AMP_TEXT("Count of one", "双掷开关"), AMP_TEXT("Count of many", "双掷开关")},
    {Kind::Lamp, AMP_TEXT("Count of one", "电灯"), AMP_TEXT("Count of many", "电灯")},
    {Kind::Bell, AMP_TEXT("Count of one", "电铃"), AMP_TEXT("Count of many", "电铃")},
    {Kind::Resistor, AMP_TEXT("Count of one", "电阻"), AMP_TEXT("Count of many", "电阻")},
    {Kind::ResistanceBox, AMP_TEXT("Count of one", "电阻箱"), AMP_TEXT("Count of many", "电阻箱")},
    {Kind::Rheostat, AMP_TEXT("Count of one", "变阻器"), AMP_TEXT("Count of many", "变阻器")},
    {Kind::Motor, AMP_TEXT("Count of one", "电动机"), AMP_TEXT("Count of many", "电动机")},
    {Kind::Galvanometer, AMP_TEXT("Count of one", "电流计"), AMP_TEXT("Count of many", "电流计")},
    {Kind::TwoRangeAmmeter, AMP_TEXT("Count of one", "电流表"), AMP_TEXT("Count of many", "电流表")},
    {Kind::TwoRangeVoltmeter, AMP_TEXT("Count of one", "电压表"), AMP_TEXT("Count of many", "电压表")},
    {Kind::Multimeter, AMP_TEXT("Count of one", "多用表"), AMP_TEXT("Count of many", "多用表")},
    {Kind::Diode, AMP_TEXT("Count of one", "二极管"), AMP_TEXT("Count of many", "二极管")},
    {Kind::BindingPost, AMP_TEXT("Count of one", "接线柱"), AMP_TEXT("Count of many", "接线柱")},
    {Kind::TemperatureLamp, AMP_TEXT("Count of one", "温变电灯"), AMP_TEXT("Count of many", "温变电灯")},
    {Kind::TestBench, AMP_TEXT("Count of one", "电阻测试"), AMP_TEXT("Count of many", "电阻测试")},
    {Kind::Flask, AMP_TEXT("Count of one", "电热烧瓶"), AMP_TEXT("Count of many", "电热烧瓶")},
}};

// Each item the tool box places has its row, whose texts are the item's caption.
constexpr bool counted_names_are_captions() {
  std::size_t placing_tools = 0;
  for (const ExperimentToolRow& tool : kExperimentTools) {
    if (tool.tool.tool != Tool::Place) continue;
    ++placing_tools;
    const auto row = std::ranges::find(kCountedNames, tool.tool.kind, &CountedName::item);
    if (row == kCountedNames.end() || row->one != tool.shown || row->many != tool.shown) return false;
  }
  return placing_tools == kCountedNames.size();
}
static_assert(counted_names_are_captions());

// `count` parts of the kind of `type_key`, named in the middle of a sentence.
std::string counted_kinds_name(std::string_view type_key, int count) {
  const Kind item = kind_of(counted_type_key(type_key));
  const auto row = std::ranges::find(kCountedNames, item, &CountedName::item);
  if (row == kCountedNames.end()) return std::string(type_key);
  return count == 1 ? ui_text("Count of one", row->one) : ui_text("Count of many", row->many);
}

// The kind of the part named so, to stand before its label in the middle of
// a sentence ("lamp" of "lamp L1"); empty for a part not there or one whose
// label names its kind already.
std::string part_kind_name(const GlobalState& state, std::string_view name) {
  const ComponentRecord* part = find_part(state, name);
  if (part == nullptr || title_names_kind(*part)) return {};
  return counted_kinds_name(type_key_of(part->kind), 1);
}

}  // namespace

std::string parts_name(CheckKind kind) { return ui_text("Lesson", parts_row(kind).kinds_name); }

std::vector<std::string> parts_named(const LessonCheck& check) {
  const CheckFields fields = check_kind_row(check.kind).fields;
  if (fields == CheckFields::KindCount) return {};
  std::vector<std::string> names{check.part};
  if (fields == CheckFields::TwoParts) names.push_back(check.other);
  names.insert(names.end(), check.more_parts.begin(), check.more_parts.end());
  return names;
}

std::string part_label(const GlobalState& state, std::string_view name) {
  const ComponentRecord* part = find_part(state, name);
  if (part == nullptr) return std::string(name);
  return shown_part_title(*part);
}

std::string part_labels(const GlobalState& state, const std::vector<std::string>& names) {
  std::vector<std::string> labels;
  for (const std::string& name : names) labels.push_back(part_label(state, name));
  return joined_texts(labels, ui_text("Lesson", "、"));
}

std::vector<PartChoice> parts_for_check(const GlobalState& state, CheckKind kind) {
  const std::optional<PartFamily> family = parts_row(kind).family;
  std::vector<PartChoice> parts;
  if (check_kind_row(kind).fields == CheckFields::KindCount) return parts;
  std::vector<const ComponentRecord*> fitting;
  for (const ComponentRecord& c : state.experiment_components) {
    const Kind part_kind = c.kind;
    const bool fits = family ? part_family(part_kind) == *family
                             : part_kind != Kind::BindingPost && part_kind != Kind::None;
    if (fits) fitting.push_back(&c);
  }
  // By the label the board shows; two parts of one label by their names too.
  for (const ComponentRecord* c : fitting) {
    const std::string label = shown_part_title(*c);
    const bool shared = std::ranges::count_if(fitting, [&](const ComponentRecord* other) {
                          return shown_part_title(*other) == label;
                        }) > 1;
    parts.push_back({c->name, shared ? shown_label_and_name(*c) : label});
  }
  return parts;
}

std::string default_task_text(const GlobalState& state, const LessonCheck& check) {
  // A check that names no part yet has no sentence to offer.
  if (check_kind_row(check.kind).fields != CheckFields::KindCount && check.part.empty()) return {};
  std::string text = ui_text("Lesson", parts_row(check.kind).text);
  replace_all(text, "{part}", part_label(state, check.part));
  replace_all(text, "{other}", part_label(state, check.other));
  replace_all(text, "{part kind}", part_kind_name(state, check.part));
  replace_all(text, "{other kind}", part_kind_name(state, check.other));
  replace_all(text, "{low}", reading_text(state, check.part, check.dial, check.low));
  replace_all(text, "{high}", reading_text(state, check.part, check.dial, check.high));
  replace_all(text, "{count}", format_int(check.count));
  replace_all(text, "{kind}", counted_kinds_name(check.type_key, check.count));
  return text;
}

std::string reading_text(const GlobalState& state, std::string_view part, MultimeterKind dial, double value) {
  // In the unit the meter's dial shows it in; the resistance scale's end as "∞".
  const ReadingUnit& unit = reading_unit(state, part, dial);
  const std::string figure = std::isinf(value) ? "∞" : format_real(in_unit(value, unit));
  return with_args(ui_text("Lesson", "%1%2"), {figure, std::string(unit.symbol)});
}

std::string range_text(const GlobalState& state, const LessonCheck& check) {
  return with_args(ui_text("Lesson", "%1～%2"), {reading_text(state, check.part, check.dial, check.low),
                                                 reading_text(state, check.part, check.dial, check.high)});
}

std::vector<KindChoice> kinds_to_count() {
  std::vector<KindChoice> kinds;
  for (const ExperimentToolRow& row : kExperimentTools)
    if (row.tool.tool == Tool::Place)
      kinds.push_back(
          {std::string(type_key_of(row.tool.kind)), ui_text("Controls", tool_box_name(row.tool.kind))});
  return kinds;
}

std::string counted_type_key(std::string_view type_key) {
  const Kind kind = kind_of(current_type_key(type_key));
  return kind == Kind::None ? std::string(type_key) : std::string(type_key_of(tool_box_item(kind)));
}

std::string check_summary(const GlobalState& state, const LessonCheck& check) {
  const CheckFields fields = check_kind_row(check.kind).fields;
  std::string what = part_labels(state, parts_named(check));
  if (fields == CheckFields::PartRange)
    what = with_args(ui_text("Lesson", "%1，%2"), {what, range_text(state, check)});
  if (fields == CheckFields::KindCount)
    what = with_args(ui_text("Lesson", "%1，%2个"),
                     {counted_kinds_name(check.type_key, check.count), format_int(check.count)});
  return with_args(ui_text("Lesson", "%1：%2"), {ui_text("Lesson", check_kind_row(check.kind).title), what});
}

}  // namespace amp
