/*
 * Reads the bytes as a lesson and, when that succeeds, puts the lesson through two checks. It is
 * written and read again until both the lesson and its bytes are shown to repeat, then experiments
 * are graded against it and the results laid out as a table. The first check that does not hold
 * ends the run with false.
 */
#include "lesson_file_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lesson/lesson_grading.h"
#include "model/circuit_file.h"
#include "platform/lesson_file.h"
#include "support/fixture_files.h"

namespace amp::fuzz {
namespace {

// Read once: the experiments every lesson read is graded against.
const std::vector<std::string>& fixture_experiments() {
  static const std::vector<std::string> experiments = [] {
    std::vector<std::string> bytes;
    for (const char* name : {"experiment_series.aie", "diode_beside_burnt_lamps.aie"})
      bytes.push_back(test_support::read_fixture(name));
    return bytes;
  }();
  return experiments;
}

}  // namespace

bool check_lesson_file_input(std::string_view bytes) {
  const std::variant<Lesson, std::string> read = read_lesson_file(bytes, kDefaultFileKey);
  const Lesson* lesson = std::get_if<Lesson>(&read);
  // Refused input passes as long as the refusal carries a message.
  if (lesson == nullptr) return !std::get<std::string>(read).empty();
  const std::string written = lesson_file_bytes(*lesson);
  const std::variant<Lesson, std::string> again = read_lesson_file(written, kDefaultFileKey);
  const Lesson* reread = std::get_if<Lesson>(&again);
  // The bytes are compared as well as the lessons, since equal lessons alone would not show that
  // writing is repeatable.
  if (reread == nullptr || *reread != *lesson || lesson_file_bytes(*reread) != written) return false;
  std::vector<GradedFile> files;
  std::vector<std::string> experiments = fixture_experiments();
  experiments.push_back(lesson->experiment);
  for (const std::string& experiment : experiments) {
    files.push_back(grade_experiment_file(*lesson, "学生.aie", experiment, kDefaultFileKey, Settings{}));
    // A file graded with an error is exempt from the count of marks.
    if (files.back().error.empty() && files.back().marks.size() != lesson->tasks.size()) return false;
  }
  const std::string table = grading_table(*lesson, files);
  // At least one line end per file and one more: the two fixtures and the lesson's own experiment
  // need four.
  return static_cast<std::size_t>(std::ranges::count(table, '\n')) >= files.size() + 1;
}

}  // namespace amp::fuzz
