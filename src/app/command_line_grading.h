#pragma once
// Marking a class's experiments from the command line, with no window:
//   ampelune --grade LESSON.ail FILE.aie…
// The table (lesson/lesson_grading.h) goes to standard output. Reading the
// arguments needs no toolkit.

#include <ostream>
#include <string>
#include <vector>

#include "model/services.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

inline constexpr std::string_view kGradeOption = "--grade";
inline constexpr std::string_view kGradeUsage =
    AMP_TEXT("Command line", "用法：ampelune --grade 课堂任务文件.ail 实验文件.aie…");

struct GradeRequest {
  std::string lesson;
  std::vector<std::string> files;
  std::string error;  // why the arguments make no grading; empty when they do
};

// Whether the arguments (without the program's name) ask for grading.
bool is_grade_command_line(const std::vector<std::string>& arguments);
GradeRequest parse_grade_arguments(const std::vector<std::string>& arguments);

// Writes the table to `out`. Returns 0 when every file was read, 1 when one
// could not be (its row holds the message) or when the arguments or the
// lesson cannot be used (told through the services' message boxes, and no
// table is written).
int run_command_line_grading(const GradeRequest& request, AppState& state, Services& services,
                             std::ostream& out);

}  // namespace amp
