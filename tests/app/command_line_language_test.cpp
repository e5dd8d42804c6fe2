// The command line speaks the language --lang names for the run, else the
// one the setting chooses: its usage, its messages and the grading table's
// header; a word that names no language is refused in every language. Files
// and the lesson's tasks are shown as stored. With no display at all, every
// answer comes before a window system is needed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/command_line_grading.h"
#include "app/export_arguments.h"
#include "app/program_arguments.h"
#include "lesson/pupil_files.h"
#include "platform/lesson_file.h"

namespace amp::test {
namespace {

// Runs the built program as a child process for each row of a table and compares its exit code,
// its standard output and the start of its standard error with the row; a second test feeds
// argument lists to window_arguments_error in process. A row's setting becomes a configuration
// file in a fresh temporary folder, beside a lesson and a pupil's file, and the child finds it
// through its environment, so files and environment must be ready before it starts. "@" stands for
// that folder in a row's arguments and expected output, which keeps the temporary path out of the
// table.
struct LanguageCase {
  const char* description;
  const char* setting;  // the stored language, "" for none
  std::vector<std::string> arguments;
  std::string output;  // standard output
  // Only as many bytes as this holds are compared, so "" accepts whatever standard error says.
  std::string error;   // the start of standard error
  int exit_code;
};

class CommandLineLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The literal is split after the byte-order mark because a hex escape takes every hex digit that
// follows: the F of "File" would join \xBF. Only the first and last columns are English; the task
// names between them stay as stored, and the one with a comma and quotes is quoted with its quotes
// doubled, as CSV needs.
const std::string kEnglishHeader =
    "\xEF\xBB\xBF"
    "File,电灯L1发光,\"闭合开关,看\"\"灯\"\"\",至少两盏灯,Done\n";

TEST_P(CommandLineLanguage, FollowsTheOptionElseTheSetting) {
  const LanguageCase& c = GetParam();
  QTemporaryDir dir;
  const QString folder = dir.path();
  // Returns nothing because ASSERT_TRUE can only be used in a void function. The parent folder is
  // made first, for the configuration file lies one folder down.
  const auto write = [&folder](const QString& name, const std::string& bytes) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when the lambda ends, so the child finds it whole.
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  write(QStringLiteral("lesson.ail"), lesson_file_bytes(three_task_lesson()));
  // The grading rows expect 1 for each of the three tasks from this file and 3 in the last column.
  write(QStringLiteral("all.aie"), pupil_file(true, 2));
  // With "" no file is written at all, so the child runs with no language stored.
  if (*c.setting != '\0')
    write(QStringLiteral("Brantivo/pomrabent.conf"), std::string("[General]\nJMYY=") + c.setting + "\n");
  QStringList arguments;
  for (const std::string& argument : c.arguments)
    arguments << QString::fromStdString(argument).replace(QStringLiteral("@"), folder);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The setting is read from this folder alone; Qt has nothing of its own to say there.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
  // Without this variable Qt prints a warning on standard error, which would come before the text
  // a row expects at its start.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
  // QT_QPA_PLATFORM goes as well: a value such as offscreen, inherited from the test run, would
  // let a window open without a display.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  // The arguments go as a list, with no shell to split or expand them.
  process.start(QStringLiteral(AMPELUNE_PROGRAM), arguments);
  // False after a minute, and also when the program cannot be started; the test stops here, before
  // it reads an exit code that means nothing.
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), c.exit_code);
  const std::string output = process.readAllStandardOutput().toStdString();
  // Replaced in the bytes: a QString would drop the table's byte-order mark.
  std::string shown = output;
  const std::string folder_bytes = folder.toStdString();
  // The search goes on one byte further, just past the "@" put in, so "<folder>/all.aie,1,1,1,3"
  // becomes "@/all.aie,1,1,1,3".
  for (std::size_t at = shown.find(folder_bytes); at != std::string::npos;
       at = shown.find(folder_bytes, at + 1))
    shown.replace(at, folder_bytes.size(), "@");
  EXPECT_EQ(shown, c.output);
  const std::string error = process.readAllStandardError().toStdString();
  // Output shorter than expected gives a shorter string and fails; the whole of standard error is
  // then printed.
  EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
}

// Each description becomes the end of a test's name, so it must be unique and hold only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, CommandLineLanguage,
    ::testing::Values(
        LanguageCase{
            "chinese_usage", "", {"--colour"}, "", "未知的选项：--colour\n用法：ampelune [实验文件.aie|", 1},
        LanguageCase{"english_usage_by_the_setting",
                     "en",
                     {"--colour"},
                     "",
                     "Unknown option: --colour\nUsage: ampelune [experiment.aie|drawing.aip|lesson.ail]\n",
                     1},
        LanguageCase{"chinese_usage_by_the_option_over_the_setting",
                     "en",
                     {"--lang", "zh", "--colour"},
                     "",
                     "未知的选项：--colour\n用法：",
                     1},
        LanguageCase{"the_usage_asked_for",
                     "",
                     {"--help"},
                     "用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]\n" +
                         std::string(kExportUsage) + "\n" + std::string(kGradeUsage) + "\n" +
                         "以上各用法都可加上 --lang zh|en，选择本次运行的界面语言（中文或英文）\n",
                     "",
                     0},
        LanguageCase{"an_option_with_one_dash", "", {"-bogus"}, "", "未知的选项：-bogus\n用法：", 1},
        LanguageCase{
            "an_unknown_language_in_both_languages",
            "",
            {"--lang", "english"},
            "",
            "未知的界面语言：english（可用：zh、en）\nUnknown language: english (available: zh, en)\n",
            1},
        LanguageCase{"an_unknown_language_in_both_languages_whatever_the_setting",
                     "en",
                     {"--lang", "fr", "--grade", "@/lesson.ail", "@/all.aie"},
                     "",
                     "未知的界面语言：fr（可用：zh、en）\nUnknown language: fr (available: zh, en)\n",
                     1},
        LanguageCase{"a_chinese_table",
                     "",
                     {"--grade", "@/lesson.ail", "@/all.aie"},
                     std::string(kThreeTaskHeader) + "@/all.aie,1,1,1,3\n",
                     "",
                     0},
        LanguageCase{"an_english_table_by_the_setting",
                     "en",
                     {"--grade", "@/lesson.ail", "@/all.aie"},
                     kEnglishHeader + "@/all.aie,1,1,1,3\n",
                     "",
                     0},
        LanguageCase{"an_english_table_by_the_option",
                     "",
                     {"--lang", "en", "--grade", "@/lesson.ail", "@/all.aie"},
                     kEnglishHeader + "@/all.aie,1,1,1,3\n",
                     "",
                     0},
        LanguageCase{"an_english_message_of_grading",
                     "en",
                     {"--grade", "@/lesson.ail"},
                     "",
                     "A lesson file or an experiment file is missing.\nUsage: ampelune --grade lesson.ail "
                     "experiment.aie…\n",
                     1},
        LanguageCase{"an_english_message_of_export",
                     "en",
                     {"--export-picture", "@/all.aie", "@/all.xyz"},
                     "",
                     "Unsupported picture format: ",
                     1},
        LanguageCase{"a_chinese_message_of_export",
                     "",
                     {"--export-picture", "@/all.aie", "@/all.xyz"},
                     "",
                     "不支持的图片格式：",
                     1}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.description); });

// The toolkit's own options (with their values) open the window; any other
// option, with one dash or two, is refused.
TEST(WindowArguments, RefuseOnlyOptionsNoneKnows) {
  // Whether an option takes a value decides what is checked next: -platform takes "-x" as its
  // value, so that passes, while -reverse takes none, so the "-h2" after it is refused.
  const struct {
    std::vector<std::string> arguments;
    // The argument as typed, dashes included, since the message repeats it.
    std::string refused;  // "" when the window opens
  } cases[] = {
      {{"circuit.aie"}, ""},
      {{"-style", "fusion", "circuit.aie"}, ""},
      {{"--style=fusion", "-reverse", "-display", ":1"}, ""},
      {{"-platform", "-x"}, ""},  // the platform's name, however odd
      {{"-bogus"}, "-bogus"},
      {{"circuit.aie", "--colour"}, "--colour"},
      {{"-reverse", "-h2"}, "-h2"},
  };
  for (const auto& c : cases) {
    const std::string error = window_arguments_error(c.arguments);
    if (c.refused.empty()) {
      EXPECT_EQ(error, "") << c.arguments.front();
    } else {
      // Only the start is compared, up to the usage label, so the usage lines can change without
      // touching these cases.
      EXPECT_TRUE(error.starts_with("未知的选项：" + c.refused + "\n用法：")) << error;
    }
  }
}

}  // namespace
}  // namespace amp::test
