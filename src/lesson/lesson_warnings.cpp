#include "lesson/lesson_warnings.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "model/ui_text.h"

namespace amp {

std::vector<std::string> missing_parts(const GlobalState& state, const std::vector<LessonTask>& tasks) {
  std::vector<std::string> missing;
  for (const LessonTask& task : tasks)
    for (const std::string& name : parts_named(task.check))
      if (!name.empty() && find_part(state, name) == nullptr &&
          std::ranges::find(missing, name) == missing.end())
        missing.push_back(name);
  return missing;
}

std::string missing_parts_text(const std::vector<std::string>& names) {
  return with_args(ui_text("Lesson", "课堂任务中的这些元件不在实验中：%1"), {joined_texts(names, ui_text("Lesson", "、"))});
}

std::vector<std::string> lesson_save_warnings(const GlobalState& state,
                                              const std::vector<LessonTask>& tasks) {
  std::vector<std::string> warnings;
  const std::vector<bool> met = tasks_met(state, tasks);
  if (!met.empty() && std::ranges::all_of(met, [](bool m) { return m; }))
    warnings.push_back(ui_text("Lesson", "实验现在就已完成全部任务，学生无事可做。"));
  if (const std::vector<std::string> missing = missing_parts(state, tasks); !missing.empty())
    warnings.push_back(missing_parts_text(missing));
  return warnings;
}

}  // namespace amp
