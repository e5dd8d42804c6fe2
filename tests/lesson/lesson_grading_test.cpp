// Marking a class's saved experiments against a lesson: the table the
// command line prints.

#include "lesson/lesson_grading.h"

#include <gtest/gtest.h>

#include "pupil_files.h"
#include "support/damaged_files.h"
#include "support/fixture_files.h"

namespace amp::test {
namespace {

constexpr std::string_view kKey = kDefaultFileKey;

// An experiment holding a note and nothing else.
std::string no_parts_file() {
  Experiment e;
  AnnotationRecord note;
  note.text = "我的实验";
  e.state.experiment_annotations.push_back(note);
  return circuit_file_bytes(e.state, Board::Experiment, kDefaultFileKey);
}

TEST(Grading, MarksEachFileAndCountsTheTasksMet) {
  const Lesson lesson = three_task_lesson();
  struct Pupil {
    std::string name;
    std::string bytes;
  };
  const std::vector<Pupil> pupils{
      {"all.aie", pupil_file(true, 2)},   {"some.aie", pupil_file(true, 1)},
      {"none.aie", pupil_file(false, 1)}, {"damaged.aie", std::string("not an experiment")},
      {"empty.aie", std::string()},       {"no-parts.aie", no_parts_file()}};
  std::vector<GradedFile> files;
  for (const Pupil& pupil : pupils)
    files.push_back(grade_experiment_file(lesson, pupil.name, pupil.bytes, kKey, Settings{}));
  EXPECT_EQ(grading_table(lesson, files),
            std::string(kThreeTaskHeader) +
                "all.aie,1,1,1,3\n"
                "some.aie,1,1,0,2\n"
                "none.aie,0,0,0,0\n"
                "damaged.aie,无法打开文件（文件不存在、无法读取或已损坏）：damaged.aie,,,\n"
                "empty.aie,实验文件中没有元件：empty.aie,,,\n"
                "no-parts.aie,实验文件中没有元件：no-parts.aie,,,\n");
}

// Ten bytes overwritten anywhere in a pupil's file: it cannot be read at all,
// or it reads only in part and its row says so, or every record reads (the
// damage fell on a value). No file loses parts or wires unsaid.
TEST(Grading, ADamagedFileIsNeverMarkedAsIfWhole) {
  const Lesson lesson = three_task_lesson();
  const std::string whole = pupil_file(true, 2);
  const std::string cannot_open = cannot_open_file_message("a.aie");
  int read_in_part = 0;
  for (std::size_t at = 8; at + 10 < whole.size(); at += 7) {
    SCOPED_TRACE(at);
    std::string damaged = whole;
    for (std::size_t i = 0; i < 10; ++i) damaged[at + i] = static_cast<char>(0x5A + 13 * i);
    const GradedFile graded = grade_experiment_file(lesson, "a.aie", damaged, kKey, Settings{});
    if (graded.error == cannot_open) continue;
    if (graded.error == partly_read_message("a.aie")) {
      EXPECT_TRUE(graded.marks.empty());
      ++read_in_part;
      continue;
    }
    EXPECT_EQ(graded.error, "");
    const std::optional<GlobalState> read = computed_experiment(damaged, kKey, Settings{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->experiment_components.size(), 4u);
    EXPECT_EQ(read->experiment_wires.size(), 5u);
  }
  EXPECT_GT(read_in_part, 0);
  // A zero byte after the first record ends the text there, cutting off the
  // rest of the circuit.
  const std::string cut_short = test_support::inserted_after_first_record(whole, std::string_view("\0", 1));
  const std::vector<GradedFile> files{
      grade_experiment_file(lesson, "a.aie", whole.substr(0, 96) + std::string(10, 'Z') + whole.substr(106),
                            kKey, {}),
      grade_experiment_file(lesson, "b.aie", cut_short, kKey, {})};
  EXPECT_EQ(grading_table(lesson, files), std::string(kThreeTaskHeader) +
                                              "a.aie,文件已损坏，只读出了其中一部分：a.aie,,,\n"
                                              "b.aie,文件已损坏，只读出了其中一部分：b.aie,,,\n");
  // Damage that leaves every byte a GBK character: zeros to the end from
  // inside a record, a number field that only starts with a number, a record
  // that lost fields.
  for (const char* name :
       {"cases/zero-run-in-record.aie", "cases/flipped-number.aie", "cases/short-record.aie"}) {
    const GradedFile graded = grade_experiment_file(lesson, name, test_support::read_fixture(name), kKey, {});
    EXPECT_EQ(graded.error, partly_read_message(name));
  }
}

TEST(Grading, ALessonWithoutTasksGivesTheCountAlone) {
  const Lesson lesson;
  const std::vector<GradedFile> files{grade_experiment_file(lesson, "a.aie", pupil_file(true, 1), kKey, {})};
  EXPECT_EQ(grading_table(lesson, files), "\xEF\xBB\xBF文件,完成数\na.aie,0\n");
}

}  // namespace
}  // namespace amp::test
