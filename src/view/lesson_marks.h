#pragma once
// The open lesson's tasks marked after every change of the board: the task
// panel shows each with ✓ or ✗, and the first time all are met the pupil is
// told.

#include <string>
#include <string_view>
#include <vector>

#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kAllTasksMetText = "本课堂任务的全部任务都已完成！";

// The task panel's lines: each task's text after "✓ " when met, "✗ " when not.
std::vector<std::string> lesson_task_lines(const LessonProgress& progress);

// True when the lesson has tasks and the last marking found all met.
bool all_lesson_tasks_met(const LessonProgress& progress);

// Marks the tasks on the experiment as last computed and shows them; without
// an open lesson it does nothing.
void mark_lesson_tasks(AppContext& context);

// The same when the experiment changed since the tasks were last marked (its
// edit text differs): run once a gesture is over, whichever gesture it was.
void mark_changed_lesson_tasks(AppContext& context);

}  // namespace amp
