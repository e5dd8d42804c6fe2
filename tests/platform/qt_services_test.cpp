#include "platform/qt_services.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "platform/print_page.h"
#include "support/unread_fifo.h"

namespace amp {
namespace {

class QtServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Per-user settings go to a private folder for each test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  }
  std::string path(const char* name) const { return (folder_.path() + "/" + name).toStdString(); }
  // The window a box shown now belongs to; Return closes it.
  QWidget* owner_of_box(const std::string& text, MessageButtons buttons) {
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      owner = box->parentWidget();
      QTest::keyClick(box, Qt::Key_Return);
    });
    services_.message_box(text, MessageTitle::Hint, buttons, MessageIcon::None);
    return owner;
  }

  QTemporaryDir folder_;
  QtServices services_;
};

TEST_F(QtServicesTest, SettingsKeepTextsAndFallBackToDefaults) {
  EXPECT_EQ(services_.setting("DXCX", "C"), "C");
  services_.set_setting("DXCX", "T");
  services_.set_setting("SWJRC", "");
  EXPECT_EQ(services_.setting("DXCX", "C"), "T");
  EXPECT_EQ(services_.setting("SWJRC", "15"), "") << "a stored empty text is a value, not a missing one";
  services_.set_setting("提示", "电源");
  EXPECT_EQ(QtServices().setting("提示", ""), "电源");
}

TEST_F(QtServicesTest, FilesRoundTripBytesAndReportFailures) {
  const std::string bytes("\0\xff\x80 ab\r\n", 8);
  ASSERT_TRUE(services_.write_file(path("实验.aie"), bytes));
  EXPECT_EQ(services_.read_file(path("实验.aie"), 8).bytes, bytes);
  EXPECT_TRUE(services_.file_exists(path("实验.aie")));

  // A failed write says why.
  const FileWrite missing = services_.write_file(path("missing/folder/x.aie"), bytes);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.failure, "文件夹不存在：" + path("missing/folder"));
  EXPECT_FALSE(services_.file_exists(path("none.aie")));
  EXPECT_FALSE(services_.file_exists(folder_.path().toStdString())) << "a folder is not a file";
}

// A name whose bytes are not text would reach the file system as another
// name (0xFF as U+FFFD): nothing is read, found or written under it.
TEST_F(QtServicesTest, ANameThatIsNotTextNamesNoFile) {
  ASSERT_TRUE(services_.write_file(path("notes\xEF\xBF\xBD.aie"), "other"));
  const std::string name = folder_.path().toStdString() + "/notes\xFF.aie";
  EXPECT_EQ(services_.read_file(name, 100).failure,
            "文件名中有无法识别的字符：" + folder_.path().toStdString() + "/notes\\xFF.aie");
  EXPECT_FALSE(services_.file_exists(name));
  EXPECT_FALSE(services_.write_file(name, "new"));
  EXPECT_EQ(services_.read_file(path("notes\xEF\xBF\xBD.aie"), 100).bytes, "other");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1);
}

// Only a regular file is read, and one no larger than the limit; anything
// else is refused with the reason before it is opened: a named pipe would
// hold the program until something wrote to it, a device may never end.
TEST_F(QtServicesTest, OnlyARegularFileWithinTheLimitIsRead) {
  constexpr std::size_t kMegabyte = 1024 * 1024;
  ASSERT_TRUE(services_.write_file(path("e.aie"), "12345678"));
  ASSERT_TRUE(services_.write_file(path("big.aie"), std::string(kMegabyte + 1, 'x')));
  const test_support::UnreadFifo fifo(path("pipe.aie"));
  ASSERT_TRUE(fifo.made());
  struct Case {
    std::string path;
    std::size_t limit;
    std::string bytes, failure;
  };
  const Case cases[] = {
      {path("e.aie"), 8, "12345678", ""},
      {path("big.aie"), kMegabyte, "", "文件太大（超过1MB），无法打开：" + path("big.aie")},
      {path("none.aie"), 8, "", "无法打开文件（文件不存在、无法读取或已损坏）：" + path("none.aie")},
      {fifo.path(), 8, "", "不是普通文件（命名管道），无法打开：" + fifo.path()},
      {folder_.path().toStdString(), 8, "",
       "不是普通文件（文件夹），无法打开：" + folder_.path().toStdString()},
      {"/dev/zero", 8, "", "不是普通文件（设备），无法打开：/dev/zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileRead read = services_.read_file(c.path, c.limit);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(read.failure, c.failure);
  }
  EXPECT_FALSE(fifo.opened());
}

TEST_F(QtServicesTest, Md5IsLowerCaseHex) {
  EXPECT_EQ(services_.md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(services_.md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(services_.md5_hex(std::string("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
}

TEST(FileDialogText, Filters) {
  EXPECT_EQ(qt_file_filter("实验文件(*.aie)|*.aie").toStdString(), "实验文件(*.aie)");
  EXPECT_EQ(qt_file_filter("支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif").toStdString(),
            "支持的图象文件(JPG,BMP,GIF) (*.jpg *.bmp *.gif)");
  EXPECT_EQ(qt_file_filter("图片|*.bmp|全部|*.bmp;*.aie").toStdString(), "图片 (*.bmp);;全部 (*.bmp *.aie)");
}

// A dialog starts in the folder it is given, offering the name it is given;
// without a folder, in the user's home folder (never the program's working one).
TEST_F(QtServicesTest, ADialogStartsInItsFolderOfferingItsName) {
  const std::string folder = folder_.path().toStdString();
  const auto dialog = make_file_dialog(nullptr, {FileDialogType::Save, "保存实验文件：", "aie",
                                                 "电路实验文件(*.aie)|*.aie", folder, "串联.aie"});
  EXPECT_EQ(dialog->directory().absolutePath(), folder_.path());
  EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
            QStringLiteral("串联.aie"));
  const auto plain = make_file_dialog(nullptr, {FileDialogType::Open, "打开实验文件：", "aie", "", "", ""});
  EXPECT_EQ(plain->directory().absolutePath(), QDir::homePath());
}

// The preview's print dialog offers, for printing to a PDF file, the file the
// job names (beside the experiment's file) rather than one in the home folder.
TEST_F(QtServicesTest, PrintingToAFileOffersTheJobsFile) {
  PrintJob job;
  job.document_name = "series.aie";
  job.pdf_file = path("series.pdf");
  QString offered;
  bool printed_from_preview = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    QTimer::singleShot(0, [&offered, preview] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) offered = name->text();
        dialog->reject();
      }
      preview->reject();
    });
    for (QAction* action : preview->findChildren<QAction*>())
      if (!printed_from_preview &&
          action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) {
        printed_from_preview = true;
        action->trigger();
      }
  });
  services_.print_preview(job);
  EXPECT_TRUE(printed_from_preview);
  EXPECT_EQ(offered.toStdString(), job.pdf_file);
}

// A box given no title (the question after a picture is saved) carries the
// program's caption, not the name the settings are kept under.
TEST_F(QtServicesTest, ABoxGivenNoTitleShowsTheProgramsCaption) {
  for (const MessageTitle title : {MessageTitle::Program, MessageTitle::Hint}) {
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->windowTitle();
      box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(services_.message_box("成功保存实物图，是否查看？", title, MessageButtons::YesNoDefaultNo,
                                    MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(shown.toStdString(), title == MessageTitle::Program ? "Ampelune V5.6" : "提示");
  }
}

// A page that nothing else opens shows in a window of the program's own,
// titled as the page is, the next page in the same window; a page that
// cannot be read, or a program without windows, shows none.
TEST_F(QtServicesTest, APageShowsInAWindowOfTheProgramsOwn) {
  QWidget main_window;
  services_.set_owner(&main_window);
  const auto page = [&](const char* name, const char* title, const char* body) {
    const std::string html = std::string("<html><head><meta charset=\"utf-8\"><title>") + title +
                             "</title></head><body><p>" + body + "</p></body></html>";
    EXPECT_TRUE(services_.write_file(path(name), html));
    return path(name);
  };
  ASSERT_TRUE(services_.show_page(page("帮助.html", "使用帮助", "连接导线")));
  auto* shown = main_window.findChild<QTextBrowser*>(QStringLiteral("帮助页"));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_TRUE(shown->isWindow());
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("使用帮助"));
  EXPECT_TRUE(shown->toPlainText().contains(QStringLiteral("连接导线")));

  ASSERT_TRUE(services_.show_page(page("help.html", "Help", "Wiring")));
  EXPECT_EQ(main_window.findChildren<QTextBrowser*>().size(), 1);
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("Help"));

  EXPECT_FALSE(services_.show_page(path("missing.html")));
  services_.set_headless(true);
  EXPECT_FALSE(services_.show_page(path("help.html")));
}

// A box or a dialog belongs to the window the user works in (the drawing
// board, the diagram window), not to the main window: a window manager
// brings a dialog's owner up with it and gives the owner the focus when it
// closes, so the board stays in front of the main window.
TEST_F(QtServicesTest, BoxesAndDialogsBelongToTheWindowInUse) {
  QWidget main_window, board;
  services_.set_owner(&main_window);
  main_window.show();
  board.show();
  const std::function<void()> dialogs[] = {
      [&] {
        services_.message_box("成功保存手绘图，是否查看？", MessageTitle::Program,
                              MessageButtons::YesNoDefaultNo, MessageIcon::Question);
      },
      [&] {
        services_.file_dialog({FileDialogType::Save, "保存当前手绘图：", "bmp", "*.bmp|*.bmp"});
      },
  };
  for (const auto& open : dialogs) {
    board.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      owner = dialog->parentWidget();
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        box->button(QMessageBox::No)->click();
      else
        static_cast<QDialog*>(dialog)->reject();
    });
    open();
    EXPECT_EQ(owner, &board);
  }
}

// As a dialog closes, no window is active until the window manager has given
// its owner the focus back: the box that follows at once (a picture saved
// from the board, then its question) belongs to the board all the same, not
// to the main window, which would come up over the board with it.
TEST_F(QtServicesTest, ABoxRightAfterADialogBelongsToTheSameWindow) {
  QWidget main_window, board;
  services_.set_owner(&main_window);
  main_window.show();
  board.show();
  board.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
  QTimer::singleShot(0, [] { static_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  services_.file_dialog({FileDialogType::Save, "保存当前手绘图：", "bmp", "*.bmp|*.bmp"});
  QApplication::setActiveWindow(nullptr);  // the window manager has not answered yet
  EXPECT_EQ(owner_of_box("成功保存手绘图，是否查看？", MessageButtons::YesNoDefaultNo), &board);
}

// A window's own dialog (the board's wire chooser) closes, and a box follows
// at once (no wire could be laid): the box belongs to that window, not to the
// main window, and as it closes the keys go back to that window, to the
// control that had them there, never to the main window.
TEST_F(QtServicesTest, AfterABoxTheKeysGoBackToTheWindowInUse) {
  QWidget main_window, board;
  services_.set_owner(&main_window);
  QLineEdit canvas(&board);
  main_window.show();
  board.show();
  board.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &board; }));
  canvas.setFocus();
  {
    QDialog chooser(&board);
    QTimer::singleShot(0, &chooser, &QDialog::accept);
    chooser.exec();
  }
  QApplication::setActiveWindow(nullptr);  // the window manager has not answered yet
  EXPECT_EQ(owner_of_box("无法沿格线自动连这条线。", MessageButtons::Ok), &board);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &board; }));
  EXPECT_EQ(QApplication::focusWidget(), &canvas);
}

// The user types a name without its extension over a file that has it: the
// dialog asks before replacing it; "否" keeps the dialog open, "是" chooses
// the file with its extension.
TEST_F(QtServicesTest, SaveDialogAddsTheExtensionBeforeItAsksAboutReplacing) {
  ASSERT_TRUE(services_.write_file(path("parallel.aie"), "old"));
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    const auto dialog = make_file_dialog(
        nullptr, {FileDialogType::Save, "保存实验文件：", "aie", "电路实验文件(*.aie)|*.aie"});
    dialog->setDirectory(folder_.path());
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("parallel"));
    QString question;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      question = box->text();
      box->button(answer)->click();
    });
    static_cast<QDialog*>(dialog.get())->accept();  // as the dialog's own button does
    EXPECT_TRUE(question.contains(QStringLiteral("parallel.aie"))) << question.toStdString();
    EXPECT_EQ(dialog->result(), answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(dialog->selectedFiles().value(0).toStdString(), path("parallel.aie"));
  }
}

// A name longer than the file system takes is refused by 保存 itself, which
// says why, and stays to be shortened: Qt's dialog alone greys 保存 out for
// a name of too many characters and takes one of too many bytes.
TEST_F(QtServicesTest, ASaveDialogSaysWhyANameIsTooLong) {
  const struct {
    QString name;
    const char* told;  // nullptr: taken
  } cases[] = {
      {QString(300, QChar('a')), "文件名太长：这个文件名有304字节，系统最多允许255字节（一个汉字占3字节）。"},
      {QString(90, QChar(0x4E32)),
       "文件名太长：这个文件名有274字节，系统最多允许255字节（一个汉字占3字节）。"},
      {QString(83, QChar(0x4E32)), nullptr},
  };
  for (const auto& c : cases) {
    const auto dialog = make_file_dialog(
        nullptr, {FileDialogType::Save, "保存课堂任务：", "ail", "课堂任务文件(*.ail)|*.ail"});
    dialog->setDirectory(folder_.path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(c.name);
    QPushButton* save =
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled()) << c.name.size();
    QString told;
    if (c.told != nullptr)
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->button(QMessageBox::Ok)->click();
      });
    save->click();
    EXPECT_EQ(told.toStdString(), c.told == nullptr ? "" : c.told);
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.told == nullptr) << c.name.size();
    EXPECT_EQ(name->text(), c.name);
  }
}

// A name typed without an extension takes the type chosen in the dialog's
// list (the user's choice, made with the keyboard as a user makes it); a type
// of no one extension keeps the request's default.
TEST_F(QtServicesTest, ANameTypedBareTakesTheChosenTypesExtension) {
  const auto dialog =
      make_file_dialog(nullptr, {FileDialogType::Save, "保存实物图：", "bmp",
                                 "图片文件(*.BMP)|*.BMP|支持的图象文件(PNG,JPG,BMP)|*.png;*.jpg;*.bmp|"
                                 "矢量图形(*.svg)|*.svg|所有文件(*.*)|*.*"});
  dialog->setDirectory(folder_.path());
  auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(combo, nullptr);
  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("bridge"));
  for (const char* expected : {"bridge.png", "bridge.svg", "bridge.bmp"}) {
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(dialog->selectedFiles().value(0).toStdString(), path(expected))
        << combo->currentText().toStdString();
  }
  QTest::keyClick(combo, Qt::Key_Home);
  EXPECT_EQ(dialog->selectedFiles().value(0).toStdString(), path("bridge.bmp")) << "*.BMP, in lower case";
}

// The player reads the bell from a private temporary file: one file holding
// the latest sound however often it starts, gone once it stops. Without an
// audio device (as here) nothing else happens, and stopping again is harmless.
TEST_F(QtServicesTest, ASoundPlaysFromItsOwnFileUntilItStops) {
  const bool had_temp = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray temp = qgetenv("TMPDIR");
  qputenv("TMPDIR", folder_.path().toUtf8());
  const auto wave_files = [&] {
    return QDir(folder_.path()).entryList({QStringLiteral("pomrabent-*.wav")}, QDir::Files);
  };
  services_.play_looping_sound("RIFF first");
  services_.play_looping_sound("RIFF second");
  const QStringList playing = wave_files();
  had_temp ? qputenv("TMPDIR", temp) : qunsetenv("TMPDIR");
  ASSERT_EQ(playing.size(), 1) << playing.join(u' ').toStdString();
  EXPECT_EQ(services_.read_file(path(playing[0].toUtf8().constData()), 100).bytes, "RIFF second");
  services_.stop_sound();
  EXPECT_TRUE(wave_files().isEmpty());
  services_.stop_sound();
  EXPECT_TRUE(wave_files().isEmpty());
}

}  // namespace
}  // namespace amp
