#include "app/command_line_grading.h"

#include <algorithm>

#include "app/file_commands.h"
#include "app/settings_menus.h"
#include "lesson/lesson_grading.h"
#include "lesson/lesson_warnings.h"
#include "model/circuit_file.h"
#include "model/text.h"
#include "platform/lesson_file.h"
#include "platform/no_window_controls.h"

namespace amp {
bool is_grade_command_line(const std::vector<std::string>& arguments) {
  return std::ranges::find(arguments, kGradeOption) != arguments.end();
}

GradeRequest parse_grade_arguments(const std::vector<std::string>& arguments) {
  GradeRequest request;
  const auto command = std::ranges::find(arguments, kGradeOption);
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    if (at == command) continue;
    if (at->starts_with("--")) {
      request.error = with_args(ui_text("Command line", "未知的选项：%1"), {*at}) + "\n" +
                      ui_text("Command line", kGradeUsage);
      return request;
    }
    if (request.lesson.empty())
      request.lesson = *at;
    else
      request.files.push_back(*at);
  }
  if (request.files.empty())
    request.error =
        ui_text("Command line", "缺少课堂任务文件或实验文件。") + "\n" + ui_text("Command line", kGradeUsage);
  return request;
}

int run_command_line_grading(const GradeRequest& request, AppState& state, Services& services,
                             std::ostream& out) {
  if (!request.error.empty()) {
    services.message_box(request.error, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
    return 1;
  }
  if (const std::optional<std::string> why = unusable_path(request.lesson)) {
    services.message_box(*why, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
    return 1;
  }
  const std::optional<Lesson> lesson = open_lesson_file(services, request.lesson);
  if (!lesson) return 1;
  // The experiments are computed with the display settings the program has.
  NoWindowControls window;
  AppContext context{state, services, window};
  read_experiment_settings(context);
  const std::string key = file_key_text(services);
  // A lesson whose experiment reads only in part is no lesson to mark by,
  // nor one with a task naming a part its experiment lacks.
  bool whole = true;
  if (const std::optional<GlobalState> experiment =
          computed_experiment(lesson->experiment, key, state.settings(), &whole)) {
    const std::vector<std::string> missing = tasks_missing_parts(*experiment, lesson->tasks);
    if (!whole || !missing.empty()) {
      services.message_box(whole ? missing_parts_text(missing) : partly_read_message(request.lesson),
                           MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
      return 1;
    }
  }
  std::vector<GradedFile> files;
  for (const std::string& path : request.files) {
    // A name that cannot be used is not read (it would read another file)
    // and is shown escaped, so that the table stays UTF-8.
    if (std::optional<std::string> why = unusable_path(path)) {
      files.push_back({escaped_bytes(path), {}, std::move(*why)});
      continue;
    }
    const FileRead read = services.read_file(path, kMaxCircuitFileSize);
    if (read)
      files.push_back(grade_experiment_file(*lesson, path, read.bytes, key, state.settings()));
    else
      files.push_back({path, {}, read.failure});
  }
  out << grading_table(*lesson, files) << std::flush;
  return std::ranges::any_of(files, [](const GradedFile& file) { return !file.error.empty(); }) ? 1 : 0;
}

}  // namespace amp
