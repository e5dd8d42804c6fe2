#pragma once
// Marking pupils' saved experiments against a lesson's tasks, as the
// command line does for a whole class: each experiment is read into a fresh
// state, computed as the program computes it after opening, and each task
// marked; the marks of all files make one CSV table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"
#include "model/ui_text.h"

namespace amp {

// A fresh experiment read from a file's bytes and computed, with the display
// settings `settings`; nothing when the bytes do not decipher under `key_text`
// or hold text of which not one record reads. `whole`, when given, tells
// whether every record was read (a damaged file may read in part).
std::optional<GlobalState> computed_experiment(std::string_view bytes, std::string_view key_text,
                                               const Settings& settings, bool* whole = nullptr);

// What a file's row says in place of the marks when it holds no experiment
// to mark: a lesson file given as a pupil's, or an experiment without a part
// (an empty file among them).
inline constexpr std::string_view kLessonNotExperimentMessage =
    AMP_TEXT("Lesson", "这是课堂任务文件，不是实验文件");
inline constexpr std::string_view kEmptyExperimentMessage = AMP_TEXT("Lesson", "实验文件中没有元件：%1");

// One pupil's file as the table shows it: its name as given, and the marks
// of the tasks or why it could not be read.
struct GradedFile {
  std::string name;
  std::vector<bool> marks;
  std::string error;  // empty when the file was read
};

// The marks of one file's bytes. A file that cannot be marked (bytes that do
// not decipher, read only in part, a lesson, or an experiment without parts)
// gets its message instead.
GradedFile grade_experiment_file(const Lesson& lesson, const std::string& name, std::string_view bytes,
                                 std::string_view key_text, const Settings& settings);

// The table, UTF-8 behind a byte-order mark (spreadsheets open a CSV file
// without one in the system's code page), with "\n" after each row: the header
// "文件,<task 1>,…,<task N>,完成数", then per file its name, 1 or 0 per task
// and the number met, or its name and the message in place of the marks (in
// the first task's column, the other columns empty).
// Fields with a comma, a quote or a line break are quoted.
std::string grading_table(const Lesson& lesson, const std::vector<GradedFile>& files);

}  // namespace amp
