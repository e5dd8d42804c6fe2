/*
 * Turns findings about a lesson into sentences for the teacher. lesson_save_warnings() gathers
 * them in a fixed order: all tasks already met, tasks naming absent parts, then what
 * lesson_reach_warnings() makes of the result of tasks_reach(). The functions that build a
 * sentence take a list of tasks already picked out and do no checking of their own.
 */
#include "lesson/lesson_warnings.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_reach.h"
#include "model/ui_text.h"

namespace amp {

std::vector<std::string> tasks_missing_parts(const GlobalState& state, const std::vector<LessonTask>& tasks) {
  std::vector<std::string> texts;
  for (const LessonTask& task : tasks) {
    const std::vector<std::string> named = parts_named(task.check);
    // An empty name does not count as missing. A task is added once however many of its parts are
    // gone: one naming two absent parts gives one text.
    if (std::ranges::any_of(named, [&](const std::string& name) {
          return !name.empty() && find_part(state, name) == nullptr;
        }))
      texts.push_back(task.text);
  }
  return texts;
}

namespace {

// The tasks' texts, quoted, one after another.
std::string quoted_tasks(const std::vector<std::string>& task_texts) {
  std::vector<std::string> quoted;
  for (const std::string& text : task_texts) quoted.push_back(with_args(ui_text("Lesson", "“%1”"), {text}));
  return joined_texts(quoted, ui_text("Lesson", "、"));
}

}  // namespace

// An empty list would leave the sentence ending at its colon, so callers test for that first.
std::string missing_parts_text(const std::vector<std::string>& task_texts) {
  return with_args(ui_text("Lesson", "这些任务所说的元件不在实验中：%1"), {quoted_tasks(task_texts)});
}

std::string tasks_out_of_reach_text(const std::vector<std::string>& task_texts) {
  return with_args(ui_text("Lesson", "学生在本课堂任务的限制下无法完成这些任务：%1"),
                   {quoted_tasks(task_texts)});
}

std::string tasks_never_together_text(const std::vector<std::string>& task_texts) {
  return with_args(ui_text("Lesson", "学生无法同时完成这些任务：%1"), {quoted_tasks(task_texts)});
}

namespace {

// Why a task was left unchecked, in the teacher's words, by reason.
std::string undecided_why_text(ReachUndecided why) {
  // Without a default case, a compiler's switch warning can point out a reason added to
  // ReachUndecided but given no words here.
  switch (why) {
    case ReachUndecided::TooManyBoards:
      return ui_text("Lesson", "可试的设置太多");
    case ReachUndecided::ParametersFree:
      return ui_text("Lesson", "参数可以修改");
    case ReachUndecided::LampBurnsAlongValue:
      return ui_text("Lesson", "调节时有电灯烧坏");
    case ReachUndecided::AlongValue:
      return ui_text("Lesson", "无法沿可调的阻值逐档查找");
    case ReachUndecided::Together:
      return ui_text("Lesson", "能否与其他任务同时完成");
  }
  // Reached only by a value outside the cases above; its task would be listed with empty brackets.
  return {};
}

}  // namespace

std::string tasks_undecided_text(const std::vector<UndecidedTask>& tasks) {
  std::vector<std::string> named;
  for (const UndecidedTask& task : tasks)
    named.push_back(with_args(ui_text("Lesson", "“%1”（%2）"), {task.task, undecided_why_text(task.why)}));
  return with_args(ui_text("Lesson", "未能检查：%1"), {joined_texts(named, ui_text("Lesson", "、"))});
}

ReachWarnings lesson_reach_warnings(const GlobalState& state, const LessonLocks& locks,
                                    const std::vector<LessonTask>& tasks) {
  ReachWarnings said;
  // One call serves all three lists, so the sentences agree with each other.
  const TasksReach reach = tasks_reach(state, locks, tasks);
  if (!reach.out_of_reach.empty()) said.warnings.push_back(tasks_out_of_reach_text(reach.out_of_reach));
  if (!reach.never_together.empty()) said.warnings.push_back(tasks_never_together_text(reach.never_together));
  // Kept apart from the warnings, and left empty when every task was decided, which
  // lesson_save_warnings() tests for.
  if (!reach.undecided.empty()) said.undecided = tasks_undecided_text(reach.undecided);
  return said;
}

std::vector<std::string> lesson_save_warnings(const GlobalState& state, const LessonLocks& locks,
                                              const std::vector<LessonTask>& tasks) {
  std::vector<std::string> warnings;
  const std::vector<bool> met = tasks_met(state, tasks);
  // all_of is true of an empty list, so without the first test a lesson with no tasks would be
  // called already done.
  if (!met.empty() && std::ranges::all_of(met, [](bool m) { return m; }))
    warnings.push_back(ui_text("Lesson", "实验现在就已完成全部任务，学生无事可做。"));
  if (const std::vector<std::string> missing = tasks_missing_parts(state, tasks); !missing.empty())
    warnings.push_back(missing_parts_text(missing));
  // A local copy, so its strings can be moved out; the undecided sentence goes last, as one more
  // warning.
  ReachWarnings reach = lesson_reach_warnings(state, locks, tasks);
  for (std::string& warning : reach.warnings) warnings.push_back(std::move(warning));
  if (!reach.undecided.empty()) warnings.push_back(std::move(reach.undecided));
  return warnings;
}

}  // namespace amp
