#include "editing/lesson_guard.h"

#include <array>

#include "view/experiment_renderer.h"

namespace amp {
namespace {

struct ChangeRow {
  LessonChange change;
  Lock lock;
  std::string_view message;
};

constexpr std::array<ChangeRow, 5> kChanges{{
    {LessonChange::AddPart, Lock::Parts, "本课堂任务不允许添加元件。"},
    {LessonChange::DeletePart, Lock::Parts, "本课堂任务不允许删除元件。"},
    {LessonChange::Wire, Lock::Wires, "本课堂任务不允许改动导线。"},
    {LessonChange::MovePart, Lock::Moves, "本课堂任务不允许移动元件。"},
    {LessonChange::Parameter, Lock::Parameters, "本课堂任务不允许修改参数。"},
}};

constexpr bool rows_in_change_order() {
  for (std::size_t i = 0; i < kChanges.size(); ++i)
    if (static_cast<std::size_t>(kChanges[i].change) != i) return false;
  return true;
}
static_assert(rows_in_change_order());

}  // namespace

bool lesson_allows(AppContext& context, LessonChange change) {
  const std::optional<Lesson>& lesson = context.state.lesson_progress.lesson;
  const ChangeRow& row = kChanges[static_cast<std::size_t>(change)];
  if (!lesson || !lesson->locks.holds(row.lock)) return true;
  // Kept as the circuit's hint, so that moving over the area shows it until
  // the next computation.
  context.state.hint_text = std::string(row.message);
  show_hint_text(context, context.state.hint_text);
  return false;
}

}  // namespace amp
