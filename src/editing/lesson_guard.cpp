#include "editing/lesson_guard.h"

#include <array>

#include "model/ui_text.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"

namespace amp {
namespace {

struct ChangeRow {
  LessonChange change;
  Lock lock;
  std::string_view message;
};

constexpr std::array<ChangeRow, 5> kChanges{{
    {LessonChange::AddPart, Lock::Parts, AMP_TEXT("Lesson", "本课堂任务不允许添加元件。")},
    {LessonChange::DeletePart, Lock::Parts, AMP_TEXT("Lesson", "本课堂任务不允许删除元件。")},
    {LessonChange::Wire, Lock::Wires, AMP_TEXT("Lesson", "本课堂任务不允许改动导线。")},
    {LessonChange::MovePart, Lock::Moves, AMP_TEXT("Lesson", "本课堂任务不允许移动元件。")},
    {LessonChange::Parameter, Lock::Parameters, AMP_TEXT("Lesson", "本课堂任务不允许修改参数。")},
}};

constexpr bool rows_in_change_order() {
  for (std::size_t i = 0; i < kChanges.size(); ++i)
    if (static_cast<std::size_t>(kChanges[i].change) != i) return false;
  return true;
}
static_assert(rows_in_change_order());

}  // namespace

void begin_lesson(AppState& state, Lesson lesson) {
  state.lesson_progress = {};
  state.lesson_progress.lesson = std::move(lesson);
  for (const ComponentRecord& c : state.experiment_components)
    state.lesson_progress.lesson_parts.insert(c.name);
}

bool lesson_holds(const AppState& state, Lock lock) {
  const std::optional<Lesson>& lesson = state.lesson_progress.lesson;
  return lesson && lesson->locks.holds(lock);
}

bool lesson_allows(AppContext& context, LessonChange change) {
  const ChangeRow& row = kChanges[static_cast<std::size_t>(change)];
  if (!lesson_holds(context.state, row.lock)) return true;
  // Kept apart from the circuit's hint: moving over the area shows it until
  // the next gesture begins, and the circuit's hint comes back then.
  context.state.lesson_progress.refusal = ui_text("Lesson", row.message);
  show_hint_text(context, context.state.lesson_progress.refusal);
  context.controls.show_at_pointer(context.state.lesson_progress.refusal);
  return false;
}

bool lesson_allows_move(AppContext& context, std::string_view part) {
  const std::set<std::string>& lesson_parts = context.state.lesson_progress.lesson_parts;
  return lesson_parts.find(std::string(part)) == lesson_parts.end() ||
         lesson_allows(context, LessonChange::MovePart);
}

void clear_lesson_refusal(AppContext& context) {
  AppState& state = context.state;
  if (state.lesson_progress.refusal.empty()) return;
  state.lesson_progress.refusal.clear();
  context.controls.show_at_pointer({});
  show_hint_text(context, hint_box_text(state.hints_hidden, state.circuit_message, state.hint_text,
                                        state.help_text, state.experiment_wires));
}

}  // namespace amp
