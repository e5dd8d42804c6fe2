// The lessons that come with the program: each reads, names parts its
// experiment holds, is not yet done as the pupil finds it, and is done by the
// example it was made from.

#include "lesson/example_lessons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "compute/loads.h"
#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_grading.h"
#include "model/circuit_file.h"
#include "platform/lesson_file.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

// The check over the one lamp named.
LessonCheck on_lamp(LessonCheck check, std::string lamp) {
  check.part = std::move(lamp);
  check.more_parts.clear();
  return check;
}

std::string example_bytes(std::string_view file_name) {
  return test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + std::string(file_name));
}

TEST(ExampleLessons, AreUndoneAsShippedAndDoneByTheirExample) {
  for (const ExampleLesson& row : kExampleLessons) {
    const auto read = read_lesson_file(example_bytes(row.file_name), kDefaultFileKey);
    ASSERT_TRUE(std::holds_alternative<Lesson>(read)) << row.file_name << ": " << std::get<std::string>(read);
    const Lesson& lesson = std::get<Lesson>(read);
    Lesson expected = example_lesson(row);
    expected.experiment = lesson.experiment;
    EXPECT_EQ(lesson, expected) << row.file_name;
    ASSERT_FALSE(lesson.tasks.empty());

    const std::optional<GlobalState> shipped = computed_experiment(lesson.experiment, kDefaultFileKey, {});
    ASSERT_TRUE(shipped) << row.file_name;
    for (const LessonTask& task : lesson.tasks) {
      if (check_kind_row(task.check.kind).fields == CheckFields::KindCount) continue;
      const std::vector<PartChoice> offered = parts_for_check(*shipped, task.check.kind);
      std::vector<std::string> named = task.check.more_parts;
      named.push_back(task.check.part);
      for (const std::string& part : named)
        EXPECT_TRUE(std::ranges::any_of(offered, [&](const PartChoice& p) { return p.name == part; }))
            << row.file_name << ": " << task.text << ": " << part;
    }
    const GradedFile as_shipped =
        grade_experiment_file(lesson, "shipped", lesson.experiment, kDefaultFileKey, Settings{});
    EXPECT_LT(std::ranges::count(as_shipped.marks, true), static_cast<long>(lesson.tasks.size()))
        << row.file_name;
    const GradedFile solved = grade_experiment_file(
        lesson, "example", example_bytes(kExampleExperiments.at(row.example).file_name), kDefaultFileKey, {});
    EXPECT_EQ(solved.marks, std::vector<bool>(lesson.tasks.size(), true)) << row.file_name;
  }
}

// Lesson 2's solution with L1 shorted (a gesture it allows): L2 still glows,
// L1 does not, so "两灯都发光" is not met.
TEST(ExampleLessons, ATaskOverBothLampsChecksEach) {
  const ExampleLesson& row = kExampleLessons.at(1);
  const Lesson lesson = example_lesson(row);
  const auto both = std::ranges::find(lesson.tasks, std::string("两灯都发光"), &LessonTask::text);
  ASSERT_NE(both, lesson.tasks.end());
  std::optional<GlobalState> solved =
      computed_experiment(example_bytes(kExampleExperiments.at(row.example).file_name), kDefaultFileKey, {});
  ASSERT_TRUE(solved);
  EXPECT_TRUE(check_met(*solved, both->check));
  for (ComponentRecord& part : solved->experiment_components)
    if (part.name == "电灯1") part.word4 = kLampShorted;
  const std::optional<GlobalState> shorted = computed_experiment(
      circuit_file_bytes(*solved, Board::Experiment, kDefaultFileKey), kDefaultFileKey, {});
  ASSERT_TRUE(shorted);
  EXPECT_TRUE(check_met(*shorted, on_lamp(both->check, "电灯2")));
  EXPECT_FALSE(check_met(*shorted, both->check));
}

}  // namespace
}  // namespace amp
