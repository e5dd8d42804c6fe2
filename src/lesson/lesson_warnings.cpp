#include "lesson/lesson_warnings.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "model/ui_text.h"

namespace amp {

std::vector<std::string> tasks_missing_parts(const GlobalState& state, const std::vector<LessonTask>& tasks) {
  std::vector<std::string> texts;
  for (const LessonTask& task : tasks) {
    const std::vector<std::string> named = parts_named(task.check);
    if (std::ranges::any_of(named, [&](const std::string& name) {
          return !name.empty() && find_part(state, name) == nullptr;
        }))
      texts.push_back(task.text);
  }
  return texts;
}

std::string missing_parts_text(const std::vector<std::string>& task_texts) {
  std::vector<std::string> quoted;
  for (const std::string& text : task_texts) quoted.push_back(with_args(ui_text("Lesson", "“%1”"), {text}));
  return with_args(ui_text("Lesson", "这些任务所说的元件不在实验中：%1"),
                   {joined_texts(quoted, ui_text("Lesson", "、"))});
}

std::vector<std::string> lesson_save_warnings(const GlobalState& state,
                                              const std::vector<LessonTask>& tasks) {
  std::vector<std::string> warnings;
  const std::vector<bool> met = tasks_met(state, tasks);
  if (!met.empty() && std::ranges::all_of(met, [](bool m) { return m; }))
    warnings.push_back(ui_text("Lesson", "实验现在就已完成全部任务，学生无事可做。"));
  if (const std::vector<std::string> missing = tasks_missing_parts(state, tasks); !missing.empty())
    warnings.push_back(missing_parts_text(missing));
  return warnings;
}

}  // namespace amp
