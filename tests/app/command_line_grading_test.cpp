// Grading a class's files from the command line: the arguments, the table on
// standard output and the exit status, in this process and once as a user
// runs the program.

#include "app/command_line_grading.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

#include "app/file_commands.h"
#include "lesson/pupil_files.h"
#include "platform/lesson_file.h"
#include "support/damaged_files.h"
#include "support/fake_services.h"
#include "support/unread_fifo.h"

namespace amp::test {
namespace {

// Starts the refusal of a file that can't be opened, with the path after it. For a pupil's file
// the whole text lands in that file's table row; for the lesson it is the message box.
constexpr const char* kCannotOpen = "无法打开文件（文件不存在、无法读取或已损坏）：";

// One command line and the exact outcome expected of it. The table and the message are compared
// whole, so an empty table means that not even the header was printed. The description becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct GradeCase {
  const char* description;
  std::vector<std::string> arguments;
  std::string table;  // standard output
  int exit_code;
  std::string message;  // the last message box, "" for none
};

// The three tasks over an experiment that reads only in part.
std::string lesson_read_in_part() {
  // The experiment is damaged before the lesson is turned into bytes, so the lesson file around it
  // is sound and the refusal comes from the experiment inside. The length 1 is given because "\0"
  // taken as a C string would be empty and insert nothing.
  Lesson lesson = three_task_lesson();
  lesson.experiment = test_support::inserted_after_first_record(lesson.experiment, std::string_view("\0", 1));
  return lesson_file_bytes(lesson);
}

// The three tasks and one naming a lamp the experiment lacks.
std::string lesson_naming_a_missing_part() {
  Lesson lesson = three_task_lesson();
  // The title says L9 and the check names 电灯9. The refusal expected in the table of cases quotes
  // the title, which is what a teacher sees.
  lesson.tasks.push_back({"电灯L9发光", {CheckKind::LampLit, "电灯9", "", 0, 0, "", 0}});
  return lesson_file_bytes(lesson);
}

// The three tasks and both lamps lit, the key of the second lamp one bit
// from its name on disk.
std::string lesson_with_a_flipped_key() {
  Lesson lesson = three_task_lesson();
  lesson.experiment = pupil_file(false, 2);
  // The last list holds the further lamp, which is saved under the "more-parts" key that is
  // damaged below. Were the key merely skipped, the task would check 电灯1 alone and a pupil with
  // one lamp lit could pass.
  lesson.tasks.push_back({"电灯L1和L2都发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0, {"电灯2"}}});
  std::string bytes = lesson_file_bytes(lesson);
  // Offset 9 is the last letter of the key: 's' is 0x73, and 0x73 ^ 0x02 is 0x71, 'q'. The key
  // must occur in the bytes under this spelling, since the result of find is used unchecked.
  bytes[bytes.find("more-parts") + 9] ^= 0x02;  // "more-partq"
  return bytes;
}

// The three tasks, the count of lamps one bit from what was saved: another
// count the editor would take, which the digest tells from the lesson written.
std::string lesson_with_a_flipped_count() {
  std::string bytes = lesson_file_bytes(three_task_lesson());
  // Offset 9 passes the quoted key, the colon and one space to reach the digit: '2' is 0x32, and
  // 0x32 ^ 0x01 is 0x33, '3'. The search text must match the spacing the lesson is written with.
  // The result is still a plausible number, so the refusal expected is the one about the digest,
  // not the one about an incomplete file.
  bytes[bytes.find("\"count\": 2") + 9] ^= 0x01;  // 3
  return bytes;
}

class Grading : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grading, PrintsTheTableAndTellsByItsExitStatus) {
  test_support::FakeServices services;
  // Every case sees the same files and picks among them by its arguments. The gone.aie and
  // gone.ail that some cases name are left out on purpose. The huge file is one byte past the
  // limit, the smallest size that must be refused. The last file would earn full marks, so a 0xFF
  // name wrongly turned into text would show up as a marked row instead of a refusal.
  services.files = {{"/class/lesson.ail", lesson_file_bytes(three_task_lesson())},
                    {"/class/all.aie", pupil_file(true, 2)},
                    {"/class/some.aie", pupil_file(true, 1)},
                    {"/class/none.aie", pupil_file(false, 1)},
                    {"/class/damaged.aie", "not an experiment"},
                    {"/class/not-a-lesson.ail", pupil_file(true, 1)},
                    {"/class/part-read.ail", lesson_read_in_part()},
                    {"/class/missing-part.ail", lesson_naming_a_missing_part()},
                    {"/class/flipped.ail", lesson_with_a_flipped_key()},
                    {"/class/recounted.ail", lesson_with_a_flipped_count()},
                    {"/class/huge.aie", std::string(kMaxCircuitFileSize + 1, 'x')},
                    // What a name holding the byte 0xFF would read once turned into text.
                    {"/class/all\xEF\xBF\xBD.aie", pupil_file(true, 2)}};
  AppState state;
  std::ostringstream out;
  const GradeCase& c = GetParam();
  EXPECT_EQ(run_command_line_grading(parse_grade_arguments(c.arguments), state, services, out), c.exit_code);
  EXPECT_EQ(out.str(), c.table);
  // A pupil's file that fails is reported in its own row and raises no message box, though the
  // exit status is 1. A faulty lesson or command line does the reverse: a message and an empty
  // table.
  EXPECT_EQ(services.message_boxes.empty() ? "" : services.message_boxes.back().text, c.message);
}

// A std::string, so that + can join it to the literals in the cases below. A marked row is the
// path, a 1 or 0 for each of the three tasks, and their sum, as in "/class/some.aie,1,1,0,2". A
// failed row keeps the same five fields: the path, the reason in the first task's place, then
// three empty ones.
const std::string kHeader(kThreeTaskHeader);

// Rows are expected in the order of the arguments, and one bad file doesn't stop the others from
// being marked. These cases call the grading parser directly, which is why --lang is an unknown
// option here although the launched program accepts it before --grade.
INSTANTIATE_TEST_SUITE_P(
    Class, Grading,
    ::testing::Values(
        GradeCase{"all_some_none",
                  {"--grade", "/class/lesson.ail", "/class/all.aie", "/class/some.aie", "/class/none.aie"},
                  kHeader + "/class/all.aie,1,1,1,3\n/class/some.aie,1,1,0,2\n/class/none.aie,0,0,0,0\n",
                  0,
                  ""},
        // Nothing is marked by a lesson whose experiment reads only in part.
        GradeCase{"a_lesson_read_in_part",
                  {"--grade", "/class/part-read.ail", "/class/all.aie"},
                  "",
                  1,
                  "文件已损坏，只读出了其中一部分：/class/part-read.ail"},
        // Nor by one whose task names a part its experiment lacks: it could never be met.
        GradeCase{"a_task_naming_a_missing_part",
                  {"--grade", "/class/missing-part.ail", "/class/all.aie"},
                  "",
                  1,
                  "这些任务所说的元件不在实验中：“电灯L9发光”"},
        // Nor by one damaged on disk: no task loses a part of what it checks.
        GradeCase{"a_lesson_damaged_on_disk",
                  {"--grade", "/class/flipped.ail", "/class/some.aie"},
                  "",
                  1,
                  "无法打开课堂任务文件：/class/flipped.ail\n课堂任务文件已损坏或不完整。"},
        GradeCase{
            "a_lesson_whose_count_was_changed_on_disk",
            {"--grade", "/class/recounted.ail", "/class/some.aie"},
            "",
            1,
            "无法打开课堂任务文件：/class/recounted.ail\n课堂任务文件已损坏：内容与保存时记下的校验值不符。"},
        GradeCase{"one_unreadable_and_one_missing",
                  {"--grade", "/class/lesson.ail", "/class/all.aie", "/class/damaged.aie", "/class/gone.aie"},
                  kHeader + "/class/all.aie,1,1,1,3\n/class/damaged.aie," + kCannotOpen +
                      "/class/damaged.aie,,,\n/class/gone.aie," + kCannotOpen + "/class/gone.aie,,,\n",
                  1,
                  ""},
        GradeCase{"a_lesson_among_the_pupils_files",
                  {"--grade", "/class/lesson.ail", "/class/all.aie", "/class/lesson.ail"},
                  kHeader + "/class/all.aie,1,1,1,3\n/class/lesson.ail,这是课堂任务文件，不是实验文件,,,\n",
                  1,
                  ""},
        GradeCase{"no_experiment",
                  {"--grade", "/class/lesson.ail"},
                  "",
                  1,
                  "缺少课堂任务文件或实验文件。\n用法：ampelune --grade 课堂任务文件.ail 实验文件.aie…"},
        GradeCase{"an_unknown_option",
                  {"--grade", "/class/lesson.ail", "--all", "/class/all.aie"},
                  "",
                  1,
                  "未知的选项：--all\n用法：ampelune --grade 课堂任务文件.ail 实验文件.aie…"},
        GradeCase{"a_lesson_that_is_none",
                  {"--grade", "/class/not-a-lesson.ail", "/class/all.aie"},
                  "",
                  1,
                  "无法打开课堂任务文件：/class/not-a-lesson.ail\n这不是课堂任务文件。"},
        GradeCase{"the_option_after_the_lesson",
                  {"/class/lesson.ail", "--grade", "/class/all.aie"},
                  kHeader + "/class/all.aie,1,1,1,3\n",
                  0,
                  ""},
        GradeCase{"an_unknown_option_before_the_option",
                  {"--lang", "en", "--grade", "/class/lesson.ail", "/class/all.aie"},
                  "",
                  1,
                  "未知的选项：--lang\n用法：ampelune --grade 课堂任务文件.ail 实验文件.aie…"},
        GradeCase{"a_file_past_the_size_limit",
                  {"--grade", "/class/lesson.ail", "/class/huge.aie"},
                  kHeader + "/class/huge.aie,文件太大（超过16MB），无法打开：/class/huge.aie,,,\n",
                  1,
                  ""},
        GradeCase{"a_name_that_is_not_text",
                  {"--grade", "/class/lesson.ail", "/class/all.aie", "/class/all\xFF.aie"},
                  kHeader + "/class/all.aie,1,1,1,3\n/class/all\\xFF.aie,文件名中有无法识别的字符：/class/"
                            "all\\xFF.aie,,,\n",
                  1,
                  ""},
        GradeCase{"a_lesson_name_that_is_not_text",
                  {"--grade", "/class/lesson\xFF.ail", "/class/all.aie"},
                  "",
                  1,
                  "文件名中有无法识别的字符：/class/lesson\\xFF.ail"},
        GradeCase{"a_missing_lesson",
                  {"--grade", "/class/gone.ail", "/class/all.aie"},
                  "",
                  1,
                  std::string(kCannotOpen) + "/class/gone.ail"}),
    [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.description); });

TEST(GradingProgram, WritesTheTableOnStandardOutput) {
  QTemporaryDir dir;
  // Returns the full path of the file written. The QFile is closed when the lambda ends, so the
  // bytes are on disk before the program starts.
  const auto write = [&dir](const char* name, const std::string& bytes) {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.fileName();
  };
  const QString lesson = write("lesson.ail", lesson_file_bytes(three_task_lesson()));
  const QString all = write("全对.aie", pupil_file(true, 2));
  const QString damaged = write("damaged.aie", "xx");
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With neither a Qt platform nor an X display named, the run also shows that grading doesn't
  // depend on them.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  // Keeps the settings of whoever runs the tests out of the program's run.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(AMPELUNE_PROGRAM), {QStringLiteral("--grade"), lesson, all, damaged});
  // An assertion, because the exit status and output mean nothing while the program is still
  // running.
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 1);
  // The unreadable file makes the exit status 1, yet the row of the good one must still be
  // printed. The Chinese file name has to come through the arguments and standard output
  // unchanged.
  EXPECT_EQ(process.readAllStandardOutput().toStdString(), kHeader + all.toStdString() + ",1,1,1,3\n" +
                                                               damaged.toStdString() + "," + kCannotOpen +
                                                               damaged.toStdString() + ",,,\n");
}

// A named pipe, as the lesson or as a pupil's file, is refused unopened with
// the reason: opened, it would hold the program until something wrote to it.
TEST(GradingProgram, RefusesANamedPipeUnopened) {
  QTemporaryDir dir;
  const QString lesson = dir.filePath(QStringLiteral("lesson.ail"));
  QFile file(lesson);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(lesson_file_bytes(three_task_lesson())));
  // Unlike in the test above, this QFile lives to the end of the test, so it has to be closed here
  // or the program could read a lesson still partly in the buffer.
  file.close();
  const test_support::UnreadFifo pupil(dir.filePath(QStringLiteral("pipe.aie")).toStdString());
  const test_support::UnreadFifo lesson_pipe(dir.filePath(QStringLiteral("pipe.ail")).toStdString());
  // Without the pipes the program would refuse the paths as missing files, and the test would
  // prove nothing about pipes.
  ASSERT_TRUE(pupil.made() && lesson_pipe.made());
  // Runs the program on one lesson and one pupil's file and returns its standard output and
  // standard error, in that order. Both uses below must fail, so the exit status is checked here.
  // The checks are EXPECT because a gtest ASSERT can't be used in a function that returns a value.
  const auto grade = [&dir](const std::string& lesson_path, const std::string& pupil_path) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral(AMPELUNE_PROGRAM),
        {QStringLiteral("--grade"), QString::fromStdString(lesson_path), QString::fromStdString(pupil_path)});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    return std::pair{process.readAllStandardOutput().toStdString(),
                     process.readAllStandardError().toStdString()};
  };
  // With a sound lesson the header is printed and the pipe's refusal fills its row.
  EXPECT_EQ(grade(lesson.toStdString(), pupil.path()).first,
            kHeader + pupil.path() + ",不是普通文件（命名管道），无法打开：" + pupil.path() + ",,,\n");
  // Both files are pipes here, and the lesson is the one reported: it is refused before any table
  // is begun, so standard output stays empty and the reason goes to standard error.
  const auto [table, error] = grade(lesson_pipe.path(), pupil.path());
  EXPECT_EQ(table, "");
  EXPECT_NE(error.find("不是普通文件（命名管道），无法打开：" + lesson_pipe.path()), std::string::npos)
      << error;
  // Asked after both runs, so that an opening in either of them is noticed.
  EXPECT_FALSE(pupil.opened() || lesson_pipe.opened());
}

}  // namespace
}  // namespace amp::test
