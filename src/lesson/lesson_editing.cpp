#include "lesson/lesson_editing.h"

#include <algorithm>
#include <array>
#include <cctype>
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
  std::string_view text;        // the task's text: {part}, {other}, {low}, {high}, {count}, {kind}
};

constexpr std::array<CheckParts, kCheckKinds.size()> kCheckParts{{
    {CheckKind::Reading, PartFamily::Meter, AMP_TEXT("Lesson", "电表"),
     AMP_TEXT("Lesson", "{part}的读数在{low}～{high}之间")},
    {CheckKind::LampLit, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "使电灯{part}发光")},
    {CheckKind::LampDark, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "使电灯{part}不亮")},
    {CheckKind::LampBurnt, PartFamily::Lamp, AMP_TEXT("Lesson", "电灯"),
     AMP_TEXT("Lesson", "电灯{part}烧坏")},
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
    {CheckKind::InSeries, {}, AMP_TEXT("Lesson", "元件"), AMP_TEXT("Lesson", "{part}与{other}串联")},
    {CheckKind::InParallel, {}, AMP_TEXT("Lesson", "元件"), AMP_TEXT("Lesson", "{part}与{other}并联")},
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

// A name put in the middle of a sentence: a capital that begins a word of
// small letters ("Battery") becomes small; a name of capitals ("LED") and
// one without Latin letters stay as they are.
std::string mid_sentence(std::string name) {
  if (name.size() > 1 && std::isupper(static_cast<unsigned char>(name[0])) &&
      std::islower(static_cast<unsigned char>(name[1])))
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

// A reading in the unit the meter's dial shows it in.
std::string shown_reading_value(const ReadingUnit& unit, double value) {
  return with_args(ui_text("Lesson", "%1%2"), {format_real(in_unit(value, unit)), std::string(unit.symbol)});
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
  std::string text = ui_text("Lesson", parts_row(check.kind).text);
  replace_all(text, "{part}", part_label(state, check.part));
  replace_all(text, "{other}", part_label(state, check.other));
  const ReadingUnit& unit = reading_unit(state, check.part);
  replace_all(text, "{low}", shown_reading_value(unit, check.low));
  replace_all(text, "{high}", shown_reading_value(unit, check.high));
  replace_all(text, "{count}", format_int(check.count));
  replace_all(text, "{kind}", mid_sentence(counted_kind_name(check.type_key)));
  return text;
}

std::string range_text(const GlobalState& state, const LessonCheck& check) {
  const ReadingUnit& unit = reading_unit(state, check.part);
  return with_args(ui_text("Lesson", "%1～%2"),
                   {shown_reading_value(unit, check.low), shown_reading_value(unit, check.high)});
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

std::string counted_kind_name(std::string_view type_key) {
  const Kind kind = kind_of(current_type_key(type_key));
  return kind == Kind::None ? std::string(type_key) : ui_text("Controls", tool_box_name(kind));
}

std::string check_summary(const GlobalState& state, const LessonCheck& check) {
  const CheckFields fields = check_kind_row(check.kind).fields;
  std::string what = part_labels(state, parts_named(check));
  if (fields == CheckFields::PartRange)
    what = with_args(ui_text("Lesson", "%1，%2"), {what, range_text(state, check)});
  if (fields == CheckFields::KindCount)
    what = with_args(ui_text("Lesson", "%1，%2个"),
                     {counted_kind_name(check.type_key), format_int(check.count)});
  return with_args(ui_text("Lesson", "%1：%2"), {ui_text("Lesson", check_kind_row(check.kind).title), what});
}

}  // namespace amp
