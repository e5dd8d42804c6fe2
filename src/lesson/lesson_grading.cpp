/*
 * Marks saved experiment files against a lesson's tasks and lays the results out as a CSV table.
 * Each file's bytes are decoded, parsed onto a new board and computed again under the caller's
 * settings, so the marks rest on that computation and not on states kept in the file. A graded
 * file carries either marks, in task order, or an error text, and the table picks the form of a
 * row by whether that error is empty.
 */
#include "lesson/lesson_grading.h"

#include <algorithm>

#include "lesson/lesson_checks.h"
#include "model/circuit_file.h"
#include "model/ui_text.h"

namespace amp {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Quotes a field only when it holds a comma, a quote or a line break, doubling inner quotes: a"b,c
// becomes "a""b,c".
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A lesson file is JSON naming its format near the start; an experiment
// file is enciphered and never does.
bool is_lesson_file(std::string_view bytes) {
  const std::string quoted = "\"" + std::string(kLessonFormatName) + "\"";
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes[start] == '{' &&
         bytes.find(quoted) != std::string_view::npos;
}

}  // namespace

std::optional<GlobalState> computed_experiment(std::string_view bytes, std::string_view key_text,
                                               const Settings& settings, bool* whole) {
  const std::optional<FileText> file = circuit_text_of_file(bytes, key_text);
  if (!file) return std::nullopt;
  std::optional<GlobalState> state(std::in_place);
  state->settings() = settings;
  const CircuitTextReport report = parse_file_text(*state, *file, Board::Experiment);
  // Text that yields no parts counts as a failure, while an empty text goes on as an empty board,
  // which grading reports with its own message.
  if (!file->empty() && board_is_empty(*state, Board::Experiment)) return std::nullopt;
  // Written only on success, so a caller must look at the result before this flag.
  if (whole != nullptr) *whole = !read_in_part(report);
  compute_unseen(*state);
  return state;
}

GradedFile grade_experiment_file(const Lesson& lesson, const std::string& name, std::string_view bytes,
                                 std::string_view key_text, const Settings& settings) {
  GradedFile graded{name, {}, {}};
  bool whole = true;
  const std::optional<GlobalState> state = computed_experiment(bytes, key_text, settings, &whole);
  // Tested before the marks, so a board read in part gets an error instead of marks for an
  // incomplete circuit.
  if (state && !whole)
    graded.error = partly_read_message(name);
  else if (state && !state->experiment_components.empty())
    graded.marks = tasks_met(*state, lesson.tasks);
  else if (state)
    graded.error = with_args(ui_text("Lesson", kEmptyExperimentMessage), {name});
  else if (is_lesson_file(bytes))
    graded.error = ui_text("Lesson", kLessonNotExperimentMessage);
  else
    graded.error = cannot_open_file_message(name);
  return graded;
}

std::string grading_table(const Lesson& lesson, const std::vector<GradedFile>& files) {
  std::string table = std::string(kUtf8ByteOrderMark) + ui_text("Lesson", "文件");
  // Appended piece by piece: GCC 12 at -O3 takes "," + text for an
  // overlapping copy (a false -Wrestrict).
  for (const LessonTask& task : lesson.tasks) table.append(",").append(csv_field(task.text));
  table += "," + ui_text("Lesson", "完成数") + "\n";
  for (const GradedFile& file : files) {
    table += csv_field(file.name);
    // With 3 tasks the header has 4 commas, and so has this row: one before the error and 3 after
    // it. With no tasks the error falls under the count column.
    if (!file.error.empty()) {
      // In the first task's column, the others left empty: every row as wide as the header.
      table.append(",").append(csv_field(file.error)).append(lesson.tasks.size(), ',').append("\n");
      continue;
    }
    for (const bool met : file.marks) table += met ? ",1" : ",0";
    table.append(",").append(std::to_string(std::ranges::count(file.marks, true))).append("\n");
  }
  return table;
}

}  // namespace amp
