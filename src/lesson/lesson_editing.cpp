#include "lesson/lesson_editing.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "model/numbers.h"
#include "model/type_keys.h"

namespace amp {
namespace {

constexpr std::array kMeters{Kind::Ammeter, Kind::TwoRangeAmmeter, Kind::Galvanometer, Kind::Voltmeter,
                             Kind::TwoRangeVoltmeter};
constexpr std::array kLamps{Kind::Lamp, Kind::TemperatureLamp};
constexpr std::array kSwitches{Kind::Switch};
constexpr std::array kMotors{Kind::Motor};
constexpr std::array kBells{Kind::Bell};

// The kinds a check names, by check kind; empty: any part but a binding
// post, which is only a node.
struct CheckParts {
  CheckKind kind;
  std::span<const Kind> kinds;
  std::string_view text;  // the task's text: {part}, {other}, {range}, {count}, {kind}
};

constexpr std::array<CheckParts, kCheckKinds.size()> kCheckParts{{
    {CheckKind::Reading, kMeters, "{part}的读数在{range}之间"},
    {CheckKind::LampLit, kLamps, "使电灯{part}发光"},
    {CheckKind::LampDark, kLamps, "使电灯{part}不亮"},
    {CheckKind::LampBurnt, kLamps, "电灯{part}烧坏"},
    {CheckKind::SwitchClosed, kSwitches, "闭合开关{part}"},
    {CheckKind::SwitchOpen, kSwitches, "断开开关{part}"},
    {CheckKind::MotorTurning, kMotors, "使电动机{part}转动"},
    {CheckKind::MotorClockwise, kMotors, "使电动机{part}顺时针转动"},
    {CheckKind::MotorAnticlockwise, kMotors, "使电动机{part}反时针转动"},
    {CheckKind::BellRinging, kBells, "使电铃{part}响"},
    {CheckKind::InSeries, {}, "{part}与{other}串联"},
    {CheckKind::InParallel, {}, "{part}与{other}并联"},
    {CheckKind::AtLeast, {}, "电路中至少有{count}个{kind}"},
}};

constexpr bool parts_in_check_order() {
  for (std::size_t i = 0; i < kCheckParts.size(); ++i)
    if (static_cast<std::size_t>(kCheckParts[i].kind) != i) return false;
  return true;
}
static_assert(parts_in_check_order());

const CheckParts& parts_row(CheckKind kind) { return kCheckParts[static_cast<std::size_t>(kind)]; }

// The label the pupil sees on the board; the name for a part not there.
std::string label_of(const GlobalState& state, const std::string& name) {
  for (const ComponentRecord& c : state.experiment_components)
    if (c.name == name) return c.label.empty() ? c.name : c.label;
  return name;
}

bool reads_voltage(const GlobalState& state, const std::string& name) {
  for (const ComponentRecord& c : state.experiment_components)
    if (c.name == name)
      return kind_of(c.type_key) == Kind::Voltmeter || kind_of(c.type_key) == Kind::TwoRangeVoltmeter;
  return false;
}

void replace_all(std::string& text, std::string_view field, const std::string& value) {
  for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
    text.replace(at, field.size(), value);
}

}  // namespace

std::vector<PartChoice> parts_for_check(const GlobalState& state, CheckKind kind) {
  const std::span<const Kind> kinds = parts_row(kind).kinds;
  std::vector<PartChoice> parts;
  if (check_kind_row(kind).fields == CheckFields::KindCount) return parts;
  for (const ComponentRecord& c : state.experiment_components) {
    const Kind part_kind = kind_of(c.type_key);
    const bool fits = kinds.empty() ? part_kind != Kind::BindingPost && part_kind != Kind::None
                                    : std::ranges::find(kinds, part_kind) != kinds.end();
    if (!fits) continue;
    const std::string label = c.label.empty() ? c.name : c.label;
    parts.push_back({c.name, label == c.name ? label : label + "（" + c.name + "）"});
  }
  return parts;
}

std::string default_task_text(const GlobalState& state, const LessonCheck& check) {
  std::string text(parts_row(check.kind).text);
  replace_all(text, "{part}", label_of(state, check.part));
  replace_all(text, "{other}", label_of(state, check.other));
  const std::string unit = reads_voltage(state, check.part) ? "V" : "A";
  replace_all(text, "{range}", format_real(check.low) + unit + "～" + format_real(check.high) + unit);
  replace_all(text, "{count}", format_int(check.count));
  const TypeKeyRow* kind = find_type_key(check.type_key);
  replace_all(text, "{kind}", kind != nullptr ? std::string(kind->name_prefix) : check.type_key);
  return text;
}

}  // namespace amp
