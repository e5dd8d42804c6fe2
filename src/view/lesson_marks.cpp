/*
 * Marks the open lesson's tasks against the experiment and words the result for the task panel,
 * the screen reader and a closing message. Each marking keeps a copy of the experiment's records,
 * and later calls compare the current records with it to decide whether to mark again. A lesson
 * draft takes precedence over an open lesson in the panel, and its saved state lapses by a similar
 * comparison with the records it was saved over.
 */
#include "view/lesson_marks.h"

#include <algorithm>
#include <utility>

#include "lesson/lesson_checks.h"
#include "model/board_edits.h"
#include "model/ui_text.h"

namespace amp {

namespace {

std::vector<TaskLine> marked_task_lines(const LessonProgress& progress) {
  std::vector<TaskLine> lines;
  if (!progress.lesson) return lines;
  const std::vector<LessonTask>& tasks = progress.lesson->tasks;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // A task without an entry in marks counts as unmet, so the lines can be built before the first
    // marking.
    const bool met = i < progress.marks.size() && progress.marks[i];
    lines.push_back({(met ? "✓ " : "✗ ") + tasks[i].text, met ? TaskMark::Met : TaskMark::Unmet,
                     with_args(met ? ui_text("Lesson", "%1：已完成") : ui_text("Lesson", "%1：未完成"),
                               {tasks[i].text})});
  }
  return lines;
}

std::vector<std::string> locks_held(const LessonLocks& locks) {
  std::vector<std::string> titles;
  for (const LockTitle& row : kLockTitles)
    if (locks.holds(row.lock)) titles.push_back(ui_text("Lesson", row.title));
  return titles;
}

}  // namespace

std::vector<std::string> lesson_task_lines(const LessonProgress& progress) {
  std::vector<std::string> lines;
  for (TaskLine& task : marked_task_lines(progress)) lines.push_back(std::move(task.line));
  return lines;
}

std::optional<LessonPanelText> lesson_panel_text(const AppState& state) {
  // The draft is tested first, so an open lesson's marks and locks stay out of the panel while a
  // draft exists.
  if (const std::optional<Lesson>& draft = state.lesson_draft) {
    LessonPanelText text{draft->title, {}, {}, ui_text("Lesson", kUnsavedDraftText)};
    if (!state.lesson_draft_replaced.empty())
      text.locks.push_back(
          with_args(ui_text("Lesson", "草稿取代了课堂任务“%1”：它的锁定不再有效，任务不再打勾。"),
                    {state.lesson_draft_replaced}));
    for (const LessonTask& task : draft->tasks)
      text.tasks.push_back({"• " + task.text, TaskMark::Draft, task.text});
    if (!state.lesson_draft_saved_to.empty())
      text.status = with_args(ui_text("Lesson", "草稿：已保存为 %1"), {state.lesson_draft_saved_to});
    return text;
  }
  const LessonProgress& progress = state.lesson_progress;
  if (!progress.lesson) return std::nullopt;
  return LessonPanelText{
      progress.lesson->title, locks_held(progress.lesson->locks), marked_task_lines(progress),
      all_lesson_tasks_met(progress) ? ui_text("Lesson", kAllTasksMetText) : std::string()};
}

bool all_lesson_tasks_met(const LessonProgress& progress) {
  // all_of is true for an empty range, so without the first test a lesson with no tasks, or one
  // not yet marked, would count as completed.
  return !progress.marks.empty() && std::ranges::all_of(progress.marks, [](bool met) { return met; });
}

void mark_lesson_tasks(AppContext& context) {
  LessonProgress& progress = context.state.lesson_progress;
  if (!progress.lesson) return;
  // Swaps in the new marks and keeps the old ones for comparison. Before the first marking the old
  // list is empty, so the size test below fails and nothing is announced; it also keeps the
  // indexing of both lists in range. Going from {true, false} to {true, true} announces the second
  // task alone.
  const std::vector<bool> were =
      std::exchange(progress.marks, tasks_met(context.state, progress.lesson->tasks));
  // A task met or no longer met by this change is told with the change; the
  // first marking tells none.
  if (AreaReader* reader = context.widgets.area_reader;
      reader != nullptr && were.size() == progress.marks.size())
    for (std::size_t i = 0; i < were.size(); ++i)
      if (progress.marks[i] != were[i])
        reader->end_next_confirmation(with_args(
            progress.marks[i] ? ui_text("Lesson", "任务完成：%1") : ui_text("Lesson", "任务未完成：%1"),
            {progress.lesson->tasks[i].text}));
  // The copy is taken even when no mark changed; otherwise mark_changed_lesson_tasks would find
  // the same difference again after every gesture.
  progress.marked = context.state.experiment_records();
  context.controls.show_lesson_tasks();
}

void tell_lesson_tasks_met(AppContext& context) {
  LessonProgress& progress = context.state.lesson_progress;
  if (!all_lesson_tasks_met(progress) || progress.all_met_told) return;
  // Set before the box opens, so a call made while it is showing returns early. The flag is not
  // cleared here when a task becomes unmet again, so completing it a second time shows no box.
  progress.all_met_told = true;
  context.services.message_box(ui_text("Lesson", kAllTasksMetText), MessageTitle::Lesson, MessageButtons::Ok,
                               MessageIcon::Information);
}

void unsave_changed_lesson_draft(AppContext& context) {
  AppState& state = context.state;
  if (!state.lesson_draft || state.lesson_draft_saved_to.empty() ||
      same_edit_text(state.experiment_records(), state.lesson_draft_saved_over))
    return;
  // An empty destination is what makes the panel show the unsaved text, and it also makes further
  // calls return at the test above until the draft is saved again.
  state.lesson_draft_saved_to.clear();
  context.controls.show_lesson_tasks();
}

void mark_changed_lesson_tasks(AppContext& context) {
  const LessonProgress& progress = context.state.lesson_progress;
  // The lesson is tested first, so the records are neither gathered nor compared when none is
  // open.
  if (progress.lesson && !same_edit_text(context.state.experiment_records(), progress.marked))
    mark_lesson_tasks(context);
}

}  // namespace amp
