#pragma once
// The open lesson's tasks marked after every change of the board: the task
// panel shows each with ✓ or ✗, and the first time all are met the pupil is
// told.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kAllTasksMetText = AMP_TEXT("Lesson", "本课堂任务的全部任务都已完成！");
inline constexpr std::string_view kUnsavedDraftText = AMP_TEXT("Lesson", "草稿：尚未保存");

// The task panel's lines: each task's text after "✓ " when met, "✗ " when not.
std::vector<std::string> lesson_task_lines(const LessonProgress& progress);

// How a task line is marked, which its colour follows.
enum class TaskMark { Draft, Met, Unmet };
struct TaskLine {
  std::string line;
  TaskMark mark = TaskMark::Draft;
  std::string spoken;  // the task read out with whether it is met, not its mark
  bool operator==(const TaskLine&) const = default;
};

// What the task panel shows: the title, the titles of the locks that hold
// (as kLockTitles words them), the task lines and a closing line.
struct LessonPanelText {
  std::string title;
  std::vector<std::string> locks;  // the lines under the title: the locks that hold, or what a draft replaced
  std::vector<TaskLine> tasks;
  std::string status;
  bool operator==(const LessonPanelText&) const = default;
};

// The lesson being made, once its editor was accepted, marked as a draft
// until it is saved (its tasks after "• ": nothing marks them yet; no locks
// hold over a draft, and one that took an open lesson's place says so);
// otherwise the open lesson with its marks and, when all are met, the
// closing line; nothing without either.
std::optional<LessonPanelText> lesson_panel_text(const AppState& state);

// True when the lesson has tasks and the last marking found all met.
bool all_lesson_tasks_met(const LessonProgress& progress);

// Marks the tasks on the experiment as last computed and shows them; without
// an open lesson it does nothing.
void mark_lesson_tasks(AppContext& context);

// Once all the tasks are met, says so in a message box, once a lesson: after
// the input that met them was confirmed, so that its states and ticks are
// heard before the box.
void tell_lesson_tasks_met(AppContext& context);

// The same when the experiment changed since the tasks were last marked (its
// edit text differs): run once a gesture is over, whichever gesture it was.
void mark_changed_lesson_tasks(AppContext& context);

// A lesson being made that was saved and whose experiment changed since is
// unsaved again (its file holds the board as it was): the panel says so and
// every way out asks about it. Run once a gesture is over, as above.
void unsave_changed_lesson_draft(AppContext& context);

}  // namespace amp
