#include "view/lesson_marks.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "model/board_edits.h"

namespace amp {

std::vector<std::string> lesson_task_lines(const LessonProgress& progress) {
  std::vector<std::string> lines;
  if (!progress.lesson) return lines;
  const std::vector<LessonTask>& tasks = progress.lesson->tasks;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const bool met = i < progress.marks.size() && progress.marks[i];
    lines.push_back((met ? "✓ " : "✗ ") + tasks[i].text);
  }
  return lines;
}

bool all_lesson_tasks_met(const LessonProgress& progress) {
  return !progress.marks.empty() && std::ranges::all_of(progress.marks, [](bool met) { return met; });
}

void mark_lesson_tasks(AppContext& context) {
  LessonProgress& progress = context.state.lesson_progress;
  if (!progress.lesson) return;
  progress.marks = tasks_met(context.state, progress.lesson->tasks);
  progress.marked_text = edit_text(context.state, Board::Experiment);
  context.controls.show_lesson_tasks();
  if (!all_lesson_tasks_met(progress) || progress.all_met_told) return;
  progress.all_met_told = true;
  context.services.message_box(std::string(kAllTasksMetText), "课堂任务", MessageButtons::Ok,
                               MessageIcon::Information);
}

void mark_changed_lesson_tasks(AppContext& context) {
  const LessonProgress& progress = context.state.lesson_progress;
  if (progress.lesson && edit_text(context.state, Board::Experiment) != progress.marked_text)
    mark_lesson_tasks(context);
}

}  // namespace amp
