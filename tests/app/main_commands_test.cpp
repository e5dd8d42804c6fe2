#include "app/main_commands.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "app/help_page.h"
#include "app/picture_export.h"
#include "app/settings_menus.h"
#include "assets/help_document.h"
#include "lesson/lesson.h"
#include "platform/ui_language.h"
#include "recording_controls.h"
#include "support/chinese_text.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;
using test_support::RecordingControls;

struct CommandFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  RecordingControls controls;
  AppContext context{state, services, controls};
  const std::string help_path = "/cache/" + std::string(help_document(*ui_language_option("zh")).file_name);
};

// The file written is the file the dialog chose (and asked about replacing),
// in the format its extension names; other names name no format.
TEST(PictureFiles, FormatFollowsTheExtension) {
  struct Case {
    const char* chosen;
    const char* format;  // "" for none
  };
  for (const Case& c : {Case{"/p/a.BMP", "BMP"}, Case{"/p/a.jpg", "JPG"}, Case{"/p/a.JPEG", "JPG"},
                        Case{"/p/a.png", "PNG"}, Case{"/p/a.gif", ""}, Case{"/p/a", ""}, Case{"/p.d/a", ""},
                        Case{"/p/a.Svg", "SVG"}, Case{"/p/a.pdf", "PDF"}}) {
    const std::optional<PictureFile> file = known_picture_file(c.chosen);
    EXPECT_EQ(file ? file->format : "", c.format) << c.chosen;
    EXPECT_EQ(file ? file->path : c.chosen, c.chosen);
  }
}

TEST_F(CommandFixture, SavedPictureHasTheFormatOfItsNameAndCanBeOpened) {
  controls.canvas = Picture(40, 30, QImage::Format_RGB32);
  controls.canvas.fill(Qt::red);
  struct Case {
    const char* chosen;
    const char* written;
    const char* format;
  };
  for (const Case& c : {Case{"/p/a.png", "/p/a.png", "png"}, Case{"/p/b.bmp", "/p/b.bmp", "bmp"},
                        Case{"/p/c.jpg", "/p/c.jpg", "jpeg"}}) {
    services.dialog_answers.push_back(c.chosen);
    services.answers.push_back(MessageAnswer::Yes);
    save_canvas_picture(context, PictureSource::ExperimentArea);
    const QByteArray bytes = QByteArray::fromStdString(services.files.at(c.written));
    QBuffer buffer;
    buffer.setData(bytes);
    EXPECT_EQ(QImageReader(&buffer).format(), c.format) << c.chosen;
    EXPECT_EQ(services.shell_opened.back(), c.written);
  }
  EXPECT_EQ(services.file_dialogs[0].title, "保存当前实物图：");
  EXPECT_EQ(services.file_dialogs[0].default_extension, "bmp") << "as the filter writes it";
  const test_support::MessageBoxCall& question = services.message_boxes[0];
  EXPECT_EQ(question.text, "成功保存实物图，是否查看？");
  EXPECT_EQ(question.title_id, MessageTitle::Program);
  EXPECT_EQ(question.buttons, MessageButtons::YesNoDefaultNo);
  EXPECT_EQ(question.icon, MessageIcon::Question);
}

// The diagram window's "保 存" writes the format its name says, read from
// the file's first bytes, and refuses a name of a format it does not write.
TEST_F(CommandFixture, SavedDiagramHasTheFormatItsNameSays) {
  controls.canvas = Picture(40, 30, QImage::Format_RGB32);
  controls.canvas.fill(Qt::white);
  struct Case {
    const char* chosen;
    const char* starts;  // the format's signature
  };
  for (const Case& c : {Case{"/p/d.png", "\x89PNG"}, Case{"/p/d.jpg", "\xFF\xD8\xFF"}, Case{"/p/d.bmp", "BM"},
                        Case{"/p/d.svg", "<?xml"}, Case{"/p/d.pdf", "%PDF"}}) {
    services.dialog_answers.push_back(c.chosen);
    services.answers.push_back(MessageAnswer::No);
    save_canvas_picture(context, PictureSource::Diagram);
    ASSERT_TRUE(services.files.contains(c.chosen)) << c.chosen;
    EXPECT_TRUE(services.files.at(c.chosen).starts_with(c.starts)) << c.chosen;
  }
  const std::size_t boxes = services.message_boxes.size();
  services.dialog_answers.push_back("/p/d.gif");
  save_canvas_picture(context, PictureSource::Diagram);
  EXPECT_FALSE(services.files.contains("/p/d.gif"));
  ASSERT_EQ(services.message_boxes.size(), boxes + 1) << "no question about opening it";
  EXPECT_EQ(services.message_boxes.back().text, "不支持的图片格式：/p/d.gif");
}

TEST_F(CommandFixture, PictureQuestionNoOpensNothingAndFailuresAreReported) {
  controls.canvas = Picture(10, 10, QImage::Format_RGB32);
  services.dialog_answers.push_back("/p/d.bmp");
  save_canvas_picture(context, PictureSource::Diagram);
  EXPECT_EQ(services.file_dialogs[0].title, "保存电路图图片：");
  EXPECT_EQ(services.message_boxes.back().text, "成功保存电路图片，是否查看？");
  EXPECT_TRUE(services.shell_opened.empty());

  // A failed write says why, as the circuit files do, and offers another name.
  services.fail_writes = true;
  services.dialog_answers.push_back("/p/e.bmp");
  save_canvas_picture(context, PictureSource::HandDrawing);
  const test_support::MessageBoxCall failure = services.message_boxes.back();
  EXPECT_EQ(failure.text, std::string("无法保存图片文件：/p/e.bmp\r\n") + FakeServices::kWriteFailure +
                              "\r\n要另存为其他文件吗？");
  EXPECT_EQ(failure.title, "提示");
  EXPECT_EQ(failure.buttons, MessageButtons::YesNo);
  EXPECT_EQ(services.file_dialogs.size(), 2u) << "No: no other name";
  EXPECT_TRUE(services.shell_opened.empty());
  services.on_message_box = [this](const test_support::MessageBoxCall& box) {
    services.fail_writes = false;  // the other place has room
    return box.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::No;
  };
  services.fail_writes = true;
  services.dialog_answers.push_back("/p/e.bmp");
  services.dialog_answers.push_back("/q/e.bmp");
  save_canvas_picture(context, PictureSource::HandDrawing);
  EXPECT_EQ(services.file_dialogs.size(), 4u);
  EXPECT_TRUE(services.files.contains("/q/e.bmp"));
  EXPECT_EQ(services.message_boxes.back().text, "成功保存手绘图，是否查看？");
  services.on_message_box = nullptr;

  // A window that does not exist gives no picture: nothing is written.
  controls.canvas = Picture();
  services.dialog_answers.push_back("/p/f.bmp");
  save_canvas_picture(context, PictureSource::Diagram);
  EXPECT_EQ(services.files.count("/p/f.bmp"), 0u);
  EXPECT_EQ(services.message_boxes.back().text, "无法保存图片文件：/p/f.bmp\r\n无法生成图片");
}

TEST_F(CommandFixture, HelpDocumentIsWrittenOnlyWhenMissingOrDifferent) {
  open_help_file(context);
  EXPECT_EQ(services.files.at(help_path), help_page(*ui_language_option("zh")));
  EXPECT_EQ(services.shell_opened, std::vector<std::string>{help_path});
  // Nothing goes beside the program: an installed program's folder is not writable.
  EXPECT_EQ(services.files.size(), 1u);

  struct CountingWrites : FakeServices {
    FileWrite write_file(const std::string& path, const std::string& bytes) override {
      ++writes;
      return FakeServices::write_file(path, bytes);
    }
    int writes = 0;
  } counting;
  counting.files[help_path] = help_page(*ui_language_option("zh"));
  AppContext counting_context{state, counting, controls};
  open_help_file(counting_context);
  EXPECT_EQ(counting.writes, 0);
  counting.files[help_path][10] ^= 1;
  open_help_file(counting_context);
  EXPECT_EQ(counting.writes, 1);
  EXPECT_EQ(counting.files.at(help_path), help_page(*ui_language_option("zh")));
  EXPECT_EQ(counting.shell_opened.size(), 2u);
}

std::size_t count_of(std::string_view text, std::string_view tag) {
  std::size_t count = 0;
  for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) ++count;
  return count;
}

// Each language opens its own page, a translation of the Chinese one: the
// same sections, items, table rows and commands, and no Chinese in another
// language's page.
TEST_F(CommandFixture, TheHelpOpenedIsThePageOfTheLanguageSpoken) {
  const std::string chinese = help_page(*ui_language_option("zh"));
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    services.shell_opened.clear();
    open_help_file(context);
    const HelpDocument& help = help_document(language);
    const std::string path = "/cache/" + std::string(help.file_name);
    const std::string page = help_page(language);
    EXPECT_EQ(services.shell_opened, std::vector<std::string>{path});
    EXPECT_EQ(services.files.at(path), page);
    EXPECT_NE(page.find("<html lang=\"" + std::string(language.option)), std::string_view::npos);
    for (const std::string_view tag : {"<h2>", "<li>", "<tr>", "<code>"})
      EXPECT_EQ(count_of(page, tag), count_of(chinese, tag)) << tag;
    if (language.option != "zh") {
      EXPECT_EQ(test_support::line_with_chinese(page), "");
      EXPECT_NE(help.file_name, help_document(*ui_language_option("zh")).file_name);
    }
  }
  EXPECT_EQ(services.files.size(), std::size(kUiLanguages));
  install_ui_language(*ui_language_option("zh"));
}

// The lesson section says what each check of the editor's list tests, by
// the title the list gives it.
TEST_F(CommandFixture, TheHelpSaysWhatEachLessonCheckTests) {
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    const std::string_view help = help_document(language).html;
    for (const CheckKindRow& row : kCheckKinds)
      EXPECT_NE(help.find("“" + ui_text("Lesson", row.title) + "”"), std::string_view::npos) << row.key;
  }
  install_ui_language(*ui_language_option("zh"));
}

// Where nothing opens a document, the help page shows in the program's own
// window; where no window can show it either, and for a saved picture, the
// user is told where the file is.
TEST_F(CommandFixture, ADocumentThatNothingOpensIsShownOrSaidWhereItIs) {
  services.shell_opens = false;
  open_help_file(context);
  EXPECT_EQ(services.pages_shown, std::vector<std::string>{help_path});
  EXPECT_TRUE(services.message_boxes.empty());

  services.pages_show = false;
  open_help_file(context);
  controls.canvas = Picture(10, 10, QImage::Format_RGB32);
  services.dialog_answers.push_back("/p/board.bmp");
  services.answers = {MessageAnswer::Yes};
  save_canvas_picture(context, PictureSource::ExperimentArea);

  EXPECT_EQ(services.shell_opened, (std::vector<std::string>{help_path, help_path, "/p/board.bmp"}));
  ASSERT_EQ(services.message_boxes.size(), 3u);  // help, the question after saving, the picture
  for (const auto& [box, path] : {std::pair{0u, help_path}, std::pair{2u, std::string("/p/board.bmp")}}) {
    EXPECT_EQ(services.message_boxes[box].title, "提示");
    EXPECT_NE(services.message_boxes[box].text.find(path), std::string::npos)
        << services.message_boxes[box].text;
  }
  EXPECT_EQ(services.pages_shown.size(), 1u) << "a picture is no page to show";
}

// The help tells, in each language, every setting of the "文件" menu by the
// name the menu gives it, and how to zoom and show the window full screen.
TEST_F(CommandFixture, TheHelpTellsEverySettingAndHowToZoom) {
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    const std::string_view help = help_document(language).html;
    for (const std::string_view group : setting_groups())
      EXPECT_NE(help.find("“" + ui_text("Menu", group) + "”"), std::string_view::npos) << group;
    EXPECT_NE(help.find("“" + ui_text("Controls", "适合窗口") + "”"), std::string_view::npos);
    for (const char* key : {"Ctrl+=", "Ctrl+-", "Ctrl+0", "F11", "--lang en"})
      EXPECT_NE(help.find(key), std::string_view::npos) << key;
  }
  install_ui_language(*ui_language_option("zh"));
}

TEST_F(CommandFixture, ToolbarButtonsRunTheirCommands) {
  handle_main_toolbar(context, 10);  // the board is not open: nothing happens
  handle_main_toolbar(context, 4);   // a separator's index: nothing
  EXPECT_TRUE(services.file_dialogs.empty());
  handle_main_toolbar(context, 2);
  ASSERT_EQ(services.file_dialogs.size(), 1u);
  EXPECT_EQ(services.file_dialogs[0].title, "打开实验文件：");
  handle_main_toolbar(context, 5);
  EXPECT_EQ(services.file_dialogs[1].title, "保存当前实物图：");
  handle_main_toolbar(context, 9);
  EXPECT_EQ(services.shell_opened, std::vector<std::string>{help_path});
  handle_main_toolbar(context, 6);
  EXPECT_EQ(state.diagram_source, Board::Experiment);
  show_menu_toolbar_popup(context, 1);
  show_menu_toolbar_popup(context, 2);
  EXPECT_EQ(controls.popups, std::vector<int>{1});
}

TEST(MainToolbar, ItemsCarryTheirIndexTextAndTooltip) {
  const auto& items = main_toolbar_items();
  ASSERT_EQ(items.size(), 15u);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].index, int(i));
  EXPECT_EQ(std::string(items[1].text), "开始");
  EXPECT_EQ(std::string(items[1].tooltip), "清空并开始新的试验");
  EXPECT_EQ(std::string(items[10].tooltip), "退出实验室");
  EXPECT_EQ(std::string(items[kUndoItem].text), "撤销");
  EXPECT_EQ(std::string(items[kRedoItem].text), "重做");
  EXPECT_EQ(std::string(items[kPrintItem].text), "打印");
  EXPECT_EQ(std::string(items[kPrintItem].tooltip), "打印实物图");
  for (int separator : {0, 4, 8, 11}) EXPECT_EQ(items[std::size_t(separator)].text, nullptr);
}

}  // namespace
}  // namespace amp
