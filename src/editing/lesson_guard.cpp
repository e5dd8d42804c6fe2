/*
 * Answers whether the open lesson permits a change, either silently or with a message to the
 * pupil. begin_lesson records which parts and how many notes belong to the lesson; the later
 * questions compare against that record, so it has to run once the experiment is on the board.
 * Every refusal goes through lesson_allows, which stores its text in lesson_progress, and
 * clear_lesson_refusal uses that stored text to know whether there is anything to take down.
 */
#include "editing/lesson_guard.h"

#include <algorithm>
#include <array>

#include "model/ui_text.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

// What the pupil reads when the lock that guards a change refuses it.
struct RefusalRow {
  LessonChange change;
  std::string_view message;
};

// Found by change, so the order is free. The size is written out: an eighth row does not compile
// until it is raised, while a missing one would leave a value-initialised row at the end.
constexpr std::array<RefusalRow, 7> kRefusals{{
    {LessonChange::AddPart, AMP_TEXT("Lesson", "本课堂任务不允许添加元件。")},
    {LessonChange::DeletePart, AMP_TEXT("Lesson", "本课堂任务不允许删除元件。")},
    {LessonChange::DeleteNote, AMP_TEXT("Lesson", "本课堂任务不允许删除说明文字。")},
    {LessonChange::Wire, AMP_TEXT("Lesson", "本课堂任务不允许改动导线。")},
    {LessonChange::MovePart, AMP_TEXT("Lesson", "本课堂任务不允许移动元件。")},
    {LessonChange::Parameter, AMP_TEXT("Lesson", "本课堂任务不允许修改参数。")},
    {LessonChange::Short, AMP_TEXT("Lesson", "本课堂任务不允许改动导线。")},
}};

// Every change a lock guards has its message.
constexpr bool every_guarded_change_refused() {
  // Changes without a lock need no message, since lesson_allows lets them through before it looks
  // for one. For the others this check is what allows it to dereference the search result without
  // comparing it with end().
  for (const LessonChangeRow& row : kLessonChanges)
    if (row.lock && std::ranges::find(kRefusals, row.change, &RefusalRow::change) == kRefusals.end())
      return false;
  return true;
}
static_assert(every_guarded_change_refused());

}  // namespace

// Resetting the whole progress first drops the marks, part names and refusal of an earlier lesson,
// so nothing of it mixes with the names inserted below.
void begin_lesson(AppState& state, Lesson lesson) {
  state.lesson_progress = {};
  state.lesson_progress.lesson = std::move(lesson);
  for (const ComponentRecord& c : state.experiment_components)
    state.lesson_progress.lesson_parts.insert(c.name);
  // A count is enough because notes are told apart by number: with 2 notes at the opening, 1 and 2
  // are the lesson's and 3 onwards the pupil's.
  state.lesson_progress.lesson_notes = state.experiment_annotations.size();
}

bool lesson_locks_change(const AppState& state, LessonChange change) {
  const std::optional<Lock> lock = guarding_lock(change);
  return lock && lesson_holds(state, *lock);
}

bool lesson_allows(AppContext& context, LessonChange change) {
  const std::optional<Lock> lock = guarding_lock(change);
  if (!lock || !lesson_holds(context.state, *lock)) return true;
  const RefusalRow& row = *std::ranges::find(kRefusals, change, &RefusalRow::change);
  // Kept apart from the circuit's hint: moving over the area shows it until
  // the next gesture begins, and the circuit's hint comes back then.
  context.state.lesson_progress.refusal = ui_text("Lesson", row.message);
  // The text is stored before it is shown, and stays stored so that clear_lesson_refusal can tell
  // that a refusal is on display.
  show_hint_text(context, context.state.lesson_progress.refusal);
  context.controls.show_at_pointer(context.state.lesson_progress.refusal);
  return false;
}

bool lesson_allows_move(AppContext& context, std::string_view part) {
  const std::set<std::string>& lesson_parts = context.state.lesson_progress.lesson_parts;
  // The order of the two tests matters: lesson_allows shows a message when it refuses, so it may
  // be asked only about a part the lesson opened with.
  return lesson_parts.find(std::string(part)) == lesson_parts.end() ||
         lesson_allows(context, LessonChange::MovePart);
}

bool lesson_allows_probe_lifted(AppContext& context, std::string_view probe) {
  // A wire record without points does not count as a drawn wire here, so it never brings the wires
  // lock in; one with points does when either end is the probe.
  const auto fastened = [&](const WireRecord& w) {
    return !w.points.empty() && (w.end_a == probe || w.end_b == probe);
  };
  return std::ranges::none_of(context.state.experiment_wires, fastened) ||
         lesson_allows(context, LessonChange::Wire);
}

bool lesson_allows_note_deleted(AppContext& context, std::size_t note) {
  // Numbers start at 1, so the comparison is strict: with lesson_notes at 2, note 2 still asks the
  // lock and note 3 goes without asking.
  return note > context.state.lesson_progress.lesson_notes ||
         lesson_allows(context, LessonChange::DeleteNote);
}

void clear_lesson_refusal(AppContext& context) {
  AppState& state = context.state;
  // Without a stored refusal the hint box and the tip are left as they are, so this can be called
  // at the start of any gesture.
  if (state.lesson_progress.refusal.empty()) return;
  state.lesson_progress.refusal.clear();
  context.controls.show_at_pointer({});
  // The hint is worked out anew from the state, after the refusal has been removed from it.
  show_hint_text(context, experiment_hint_box_text(state));
}

}  // namespace amp
