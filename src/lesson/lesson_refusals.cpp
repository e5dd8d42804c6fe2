/*
 * Decides why a lesson cannot be accepted as written, and words the reason for the teacher. Title
 * and tasks are examined in a fixed order and the first fault found ends the search, so one
 * refusal at most comes back; an empty result means nothing was found. A lesson's tasks go through
 * the same check that can be asked of a single task, with the task's number put before its text. A
 * separate note warns of a reading past a wired meter's scale without refusing it. Nothing here
 * changes the state it reads.
 */
#include "lesson/lesson_refusals.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/meter_scales.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// Blanks a title may hold and still be empty: spaces, tabs, line ends, the
// full-width space.
bool blank(std::string_view text) {
  // The full-width space takes several bytes in UTF-8, so it is matched and removed whole before
  // single bytes are looked at. An empty text skips the loop and counts as blank.
  for (std::string_view rest = text; !rest.empty();) {
    if (rest.starts_with("　")) {
      rest.remove_prefix(std::string_view("　").size());
    } else if (std::string_view(" \t\r\n").find(rest.front()) != std::string_view::npos) {
      rest.remove_prefix(1);
    } else {
      return false;
    }
  }
  return true;
}

// A text that is typed on one line and shown so, with a control character
// in it: a line break or a tab pasted in.
bool has_control(std::string_view text) {
  // Without the cast, where char is signed, the bytes of Chinese text would be negative and pass
  // for control characters.
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Why a range of the meter's readings cannot be met: it lies wholly above or
// wholly below what the meter can show at its widest range.
std::optional<Refusal> span_refusal(const GlobalState& state, const LessonCheck& check) {
  const std::optional<ReadingSpan> span = reading_span(state, check.part, check.dial);
  // Overlap is enough: on a span of 0 to 3, a task asking 2 to 5 passes, while 4 to 5 is refused
  // at its low end. The approximate comparisons let a range that just touches the span through.
  if (!span || (!approx_gt(check.low, span->high) && !approx_lt(check.high, span->low))) return std::nullopt;
  // The copy keeps the part and dial, so the span is written out as a range of that same meter.
  LessonCheck shown = check;
  shown.low = span->low;
  shown.high = span->high;
  return Refusal{approx_gt(check.low, span->high) ? LessonField::Low : LessonField::High,
                 with_args(ui_text("Lesson", "%1只能显示%2的读数"),
                           {part_label(state, check.part), range_text(state, shown)})};
}

}  // namespace

std::optional<Refusal> check_refusal(const GlobalState& state, const LessonCheck& check) {
  const CheckFields fields = check_kind_row(check.kind).fields;
  if (fields == CheckFields::KindCount) {
    if (check.count >= 1) return std::nullopt;
    return Refusal{LessonField::Count, ui_text("Lesson", "个数至少为1：至少0个总已满足，学生无事可做")};
  }
  if (check.part.empty())
    return Refusal{LessonField::Part, with_args(ui_text("Lesson", "实验中没有%1"), {parts_name(check.kind)})};
  if (fields == CheckFields::TwoParts && check.other.empty())
    return Refusal{LessonField::Other, ui_text("Lesson", "请选择另一个元件")};
  if (fields == CheckFields::TwoParts && check.other == check.part)
    return Refusal{LessonField::Other, ui_text("Lesson", "两个元件不能是同一个")};
  // Each name is compared with those after it, so for A, B, A the label shown is A's.
  const std::vector<std::string> names = parts_named(check);
  for (auto at = names.begin(); at != names.end(); ++at)
    if (std::find(at + 1, names.end(), *at) != names.end())
      return Refusal{LessonField::MoreParts,
                     with_args(ui_text("Lesson", "%1在任务中出现了两次"), {part_label(state, *at)})};
  const ComponentRecord* named = find_part(state, check.part);
  if (fields == CheckFields::PartRange && named != nullptr && named->kind == Kind::Multimeter &&
      check.dial == MultimeterKind::None)
    return Refusal{LessonField::Part, with_args(ui_text("Lesson", "请先把%1的选择开关转到要读的挡位"),
                                                {part_label(state, check.part)})};
  // Equal bounds pass. This must precede the span test, which takes the bounds as ordered and
  // would otherwise blame the meter for a reversed range.
  if (fields == CheckFields::PartRange && check.low > check.high)
    return Refusal{LessonField::High, ui_text("Lesson", "读数上限不能小于下限")};
  if (fields == CheckFields::PartRange) return span_refusal(state, check);
  return std::nullopt;
}

std::optional<std::string> range_note(const GlobalState& state, const LessonLocks& locks,
                                      const LessonCheck& check) {
  const ComponentRecord* meter = find_part(state, check.part);
  // With the wires free the pupil could move to another post, so the note is given under the wire
  // lock alone.
  if (check_kind_row(check.kind).fields != CheckFields::PartRange || !locks.holds(Lock::Wires) ||
      meter == nullptr || !is_two_range_meter(meter->kind))
    return std::nullopt;
  // Its range is that of the post a drawn wire holds (a probe lifts off at will).
  const std::string post = meter->name + std::string(kMarkUp);
  const bool wired = std::ranges::any_of(state.experiment_wires, [&](const WireRecord& w) {
    return !is_probe_terminal(w.end_a) && !is_probe_terminal(w.end_b) && (w.end_a == post || w.end_b == post);
  });
  const std::optional<double> top = full_scale(state, check.part);
  // With a full scale of 0.6, an upper bound of 0.8 brings the note and one of 0.6 does not.
  if (!wired || !top || !approx_gt(check.high, *top)) return std::nullopt;
  return with_args(
      ui_text("Lesson", "%1接在%2的接线柱上，导线不能改动：读数超过%2时指针超出刻度，不算完成"),
      {part_label(state, check.part), reading_text(state, check.part, MultimeterKind::None, *top)});
}

std::optional<Refusal> lesson_refusal(const GlobalState& state, std::string_view title,
                                      const std::vector<LessonTask>& tasks) {
  // Tested before control characters, so a title of tabs alone is reported as missing.
  if (blank(title)) return Refusal{LessonField::Title, ui_text("Lesson", "请填写课堂任务的标题")};
  if (has_control(title))
    return Refusal{LessonField::Title, ui_text("Lesson", "标题中不能有换行符、制表符等控制字符")};
  // The refusal's own field is replaced by Tasks and its text kept; index 0 is shown as task 1. An
  // empty list passes.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (std::optional<Refusal> refused =
            has_control(tasks[i].text)
                ? Refusal{LessonField::Tasks, ui_text("Lesson", "任务说明中不能有换行符、制表符等控制字符")}
                : check_refusal(state, tasks[i].check))
      return Refusal{LessonField::Tasks,
                     with_args(ui_text("Lesson", "第%1个任务：%2"),
                               {format_int(static_cast<long long>(i) + 1), refused->text})};
  return std::nullopt;
}

}  // namespace amp
