#include "platform/ui_language.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "lesson/lesson_grading.h"

namespace amp {
namespace {

// English comes from the translation embedded in the program, the core's
// texts with it, and Qt's own buttons speak English; Chinese brings back the
// texts as written and Qt's Chinese.
TEST(UiLanguage, EnglishTranslatesEveryLayerAndChineseGivesTheTextsAsWritten) {
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  EXPECT_EQ(qui("Menu", "文件(&F)"), QStringLiteral("&File"));
  EXPECT_EQ(ui_text("Command line", "未知的选项：%1"), "Unknown option: %1");
  {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  }
  ASSERT_TRUE(install_ui_language(ui_language_stored("")));
  EXPECT_EQ(qui("Menu", "文件(&F)"), QStringLiteral("文件(&F)"));
  EXPECT_EQ(ui_text("Command line", "未知的选项：%1"), "未知的选项：%1");
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
}

// What the program says it speaks is what its texts are in: a translation
// that cannot be installed leaves Chinese, texts and all.
TEST(UiLanguage, TheInstalledLanguageIsTheOneTheTextsAreIn) {
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  EXPECT_EQ(installed_ui_language().option, "en");
  const UiLanguage missing{"xx", "xx", "ampelune_xx"};
  EXPECT_FALSE(install_ui_language(missing));
  EXPECT_EQ(installed_ui_language().option, "zh");
  EXPECT_EQ(ui_text("Command line", "未知的选项：%1"), "未知的选项：%1");
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  remove_ui_language();
  EXPECT_EQ(installed_ui_language().option, "zh");
  ASSERT_TRUE(install_ui_language(ui_language_stored("")));
}

TEST(UiLanguage, TheSettingAndTheCommandLineNameTheSameLanguages) {
  EXPECT_EQ(&ui_language_stored("en"), ui_language_option("en"));
  EXPECT_EQ(&ui_language_stored(""), ui_language_option("zh"));
  EXPECT_EQ(&ui_language_stored("fr"), ui_language_option("zh"));  // an unknown setting: Chinese
  EXPECT_EQ(ui_language_option("fr"), nullptr);
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// The grading table's header is the teacher's: in the language of the run;
// the tasks' texts are the lesson's own.
TEST(UiLanguage, TheGradingTablesHeaderFollowsTheLanguage) {
  Lesson lesson;
  LessonTask task;
  task.text = "闭合开关S1";
  task.check.kind = CheckKind::SwitchClosed;
  task.check.part = "开关1";
  lesson.tasks.push_back(task);
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  EXPECT_EQ(grading_table(lesson, {}), "\xEF\xBB\xBF" "File,闭合开关S1,Done\n");
  ASSERT_TRUE(install_ui_language(ui_language_stored("")));
  EXPECT_EQ(grading_table(lesson, {}), "\xEF\xBB\xBF文件,闭合开关S1,完成数\n");
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// The Chinese faces the program writes in show English in a Latin
// sans-serif and keep the written face for a file; Chinese shows every face
// as written, and a face the user chose is never replaced.
TEST(UiLanguage, EnglishShowsTheProgramsChineseFacesInALatinSansSerif) {
  ASSERT_TRUE(install_ui_language(*ui_language_option("en")));
  for (const char* face : {"宋体", "华文中宋"}) {
    const QFont font = ui_font(QString::fromUtf8(face), 9);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans")) << face;
    EXPECT_EQ(font.styleHint(), QFont::SansSerif) << face;
    EXPECT_EQ(written_face(font), QString::fromUtf8(face));
    EXPECT_EQ(font.pointSize(), 9);
  }
  EXPECT_EQ(ui_font(QStringLiteral("Noto Mono")).family(), QStringLiteral("Noto Mono"));
  ASSERT_TRUE(install_ui_language(ui_language_stored("")));
  const QFont chinese = ui_font(QStringLiteral("宋体"), 9);
  EXPECT_EQ(chinese, QFont(QStringLiteral("宋体"), 9));
  EXPECT_EQ(written_face(chinese), QStringLiteral("宋体"));
}

}  // namespace
}  // namespace amp
