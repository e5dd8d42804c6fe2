#pragma once
// A lesson: a teacher's experiment, what pupils may not change in it, and
// the tasks that tick themselves off as a pupil works. The lesson file
// (platform/lesson_file.h) holds one; the program checks its tasks after
// every computation and the grading marks saved experiments against them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/lesson_locks.h"
#include "model/multimeter_dial.h"
#include "model/ui_text.h"

namespace amp {

// The format's name a lesson file (platform/lesson_file.h) opens with.
inline constexpr std::string_view kLessonFormatName = "ampelune-lesson";

// What a task asks of the computed circuit.
enum class CheckKind {
  Reading,             // a meter's reading between `low` and `high` (amperes or volts; the
                       // multimeter's in the quantity of `dial`, ohms too)
  LampLit,             // a lamp glows
  LampDark,            // a lamp is not lit (and not burnt)
  LampBurnt,           // a lamp has burnt out
  SwitchClosed,        // a switch is closed (a double-throw switch on either side)
  SwitchOpen,          // a switch is open (a double-throw switch's blade in neither clip)
  MotorTurning,        // a motor turns
  MotorClockwise,      // a motor turns clockwise (the current enters by its "∧")
  MotorAnticlockwise,  // a motor turns anticlockwise (the current enters by its "∨")
  BellRinging,         // a bell rings
  InSeries,            // two parts in series as wired
  InParallel,          // two parts in parallel as wired
  AtLeast,             // at least `count` parts of the kind `type_key` in the source's circuit,
                       // counted as the tool box's item that makes them
};

// What a check needs besides its kind: the parts it names, the range or the count.
enum class CheckFields { Part, PartRange, TwoParts, KindCount };

struct CheckKindRow {
  CheckKind kind;
  std::string_view key;    // the check's name in the lesson file
  std::string_view title;  // the editor's list entry
  CheckFields fields;
};

inline constexpr std::array<CheckKindRow, 13> kCheckKinds{{
    {CheckKind::Reading, "reading", AMP_TEXT("Lesson", "电表读数在范围内"), CheckFields::PartRange},
    {CheckKind::LampLit, "lamp-lit", AMP_TEXT("Lesson", "电灯发光"), CheckFields::Part},
    {CheckKind::LampDark, "lamp-dark", AMP_TEXT("Lesson", "电灯不亮"), CheckFields::Part},
    {CheckKind::LampBurnt, "lamp-burnt", AMP_TEXT("Lesson", "电灯烧坏"), CheckFields::Part},
    {CheckKind::SwitchClosed, "switch-closed", AMP_TEXT("Lesson", "开关闭合"), CheckFields::Part},
    {CheckKind::SwitchOpen, "switch-open", AMP_TEXT("Lesson", "开关断开"), CheckFields::Part},
    {CheckKind::MotorTurning, "motor-turning", AMP_TEXT("Lesson", "电动机转动"), CheckFields::Part},
    {CheckKind::MotorClockwise, "motor-clockwise", AMP_TEXT("Lesson", "电动机顺时针转动"), CheckFields::Part},
    {CheckKind::MotorAnticlockwise, "motor-anticlockwise", AMP_TEXT("Lesson", "电动机反时针转动"),
     CheckFields::Part},
    {CheckKind::BellRinging, "bell-ringing", AMP_TEXT("Lesson", "电铃响"), CheckFields::Part},
    {CheckKind::InSeries, "series", AMP_TEXT("Lesson", "两个元件串联"), CheckFields::TwoParts},
    {CheckKind::InParallel, "parallel", AMP_TEXT("Lesson", "两个元件并联"), CheckFields::TwoParts},
    {CheckKind::AtLeast, "at-least", AMP_TEXT("Lesson", "某种元件的个数不少于"), CheckFields::KindCount},
}};

constexpr bool rows_in_check_order() {
  for (std::size_t i = 0; i < kCheckKinds.size(); ++i)
    if (static_cast<std::size_t>(kCheckKinds[i].kind) != i) return false;
  return true;
}
static_assert(rows_in_check_order());

constexpr const CheckKindRow& check_kind_row(CheckKind kind) {
  return kCheckKinds[static_cast<std::size_t>(kind)];
}
// The row of a check's name in the lesson file; nullptr for an unknown name.
const CheckKindRow* find_check_kind(std::string_view key);

struct LessonCheck {
  CheckKind kind = CheckKind::LampLit;
  std::string part;   // a component's name (word 0)
  std::string other;  // the second part of InSeries and InParallel
  double low = 0.0;   // Reading
  double high = 0.0;
  std::string type_key;  // AtLeast
  int count = 0;
  // Further parts the check holds for as well ("两灯都发光": both lamps lit).
  std::vector<std::string> more_parts = {};
  // Reading the multimeter: what the range it is read on measures; None for a needle meter.
  MultimeterKind dial = MultimeterKind::None;
  bool operator==(const LessonCheck&) const = default;
};

// What a multimeter's reading task reads, by its name in the lesson file.
struct DialKey {
  MultimeterKind dial;
  std::string_view key;
};
inline constexpr std::array<DialKey, 3> kDialKeys{{
    {MultimeterKind::Resistance, "resistance"},
    {MultimeterKind::Voltage, "voltage"},
    {MultimeterKind::Current, "current"},
}};

struct LessonTask {
  std::string text;  // what the pupil reads
  LessonCheck check;
  bool operator==(const LessonTask&) const = default;
};

struct Lesson {
  std::string title;
  std::string experiment;  // the bytes of an experiment file
  LessonLocks locks;
  std::vector<LessonTask> tasks;
  bool operator==(const Lesson&) const = default;
};

}  // namespace amp
