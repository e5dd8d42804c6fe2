// The file and help keys of the main window and the hand-drawing board: each
// key runs its menu item's command, from a text field too, and is shown beside
// its item; no key is one that a text field uses for editing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>

#include "app/board_commands.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "assets/help_document.h"
#include "drawboard/drawboard_picture.h"
#include "drawboard/drawboard_window.h"
#include "model/circuit_file.h"
#include "model/part_identity.h"
#include "platform/action_names.h"
#include "platform/control_names.h"
#include "platform/menu_shortcuts.h"
#include "platform/print_page.h"
#include "platform/qt_string.h"
#include "support/english_chosen.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/window_activation.h"

namespace amp {
namespace {

using test_support::FakeServices;

struct Press {
  const char* keys;
  std::function<void(const FakeServices&, const AppState&)> reached;
};

void expect_dialog(const FakeServices& services, const char* title) {
  ASSERT_EQ(services.file_dialogs.size(), 1u);
  EXPECT_EQ(services.file_dialogs[0].title, title);
}

void expect_help(const FakeServices& services, const AppState&) {
  ASSERT_EQ(services.shell_opened.size(), 1u);
  EXPECT_EQ(services.shell_opened[0],
            services.cache_folder + "/" + std::string(help_document(*ui_language_option("zh")).file_name));
}

// Types the keys into the window's focused text field, the way a user would.
void type_keys(QWidget* window, const char* field, const char* keys) {
  ASSERT_TRUE(test_support::activate(window));
  QWidget* focus = window->findChild<QLineEdit*>(QString::fromUtf8(field));
  ASSERT_NE(focus, nullptr);
  focus->setFocus();
  const QKeySequence sequence(QString::fromLatin1(keys));
  QTest::keyClick(focus, sequence[0].key(), sequence[0].keyboardModifiers());
}

// An input event ends the board's transactions and the tool bar shows what
// undo and redo would do.
void show_edit_steps(QWidget& window) {
  QTest::keyRelease(&window, Qt::Key_Shift);
  QApplication::processEvents();
}

struct ShortcutFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  MainWindow window{state, services};
  void SetUp() override {
    window.initialise();
    window.show();
  }
};

TEST_F(ShortcutFixture, MainWindowKeysRunTheirCommandsFromATextField) {
  const Press presses[] = {
      {"Ctrl+O", [](auto& s, auto&) { expect_dialog(s, "打开实验文件："); }},
      {"Ctrl+S", [](auto& s, auto&) { expect_dialog(s, "保存实验文件："); }},
      {"Ctrl+Shift+S", [](auto& s, auto&) { expect_dialog(s, "保存实验文件："); }},
      {"F1", expect_help},
      {"Ctrl+N", [](auto&, auto& st) { EXPECT_EQ(st.current_tool, placing(Kind::PowerSource)); }},
      {"Ctrl+P", [](auto& s, auto&) { EXPECT_EQ(s.print_previews, 1); }},
      {"Ctrl+Shift+E", [](auto& s, auto&) { expect_dialog(s, "保存当前实物图："); }},
      // The empty board's diagram is refused, with a message.
      {"Ctrl+Shift+D", [](auto& s, auto&) { EXPECT_EQ(s.message_boxes.size(), 1u); }},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.keys);
    state.current_tool = BoardTool{Tool::Wire};
    services.file_dialogs.clear();
    services.shell_opened.clear();
    services.message_boxes.clear();
    services.print_previews = 0;
    type_keys(&window, control_names::kNameField, press.keys);
    press.reached(services, state);
  }
  type_keys(&window, control_names::kNameField, "Ctrl+Shift+H");
  EXPECT_NE(drawboard_window(window.context()), nullptr);
  close_drawboard_window(window.context());
  type_keys(&window, control_names::kNameField, "Ctrl+Q");
  EXPECT_FALSE(window.isVisible());
  // Ctrl+Q asked the application to leave its event loop, which also ends
  // every nested loop started after it until the application's own loop
  // runs again: run it once, so that the tests after this one can wait.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// On either board Ctrl+S writes a file that was opened back to it, asking
// nothing; Ctrl+Shift+S (另存为…, right after 保存 in the menu) asks, offering its name.
TEST_F(ShortcutFixture, SaveKeysWriteTheBoardsFileAndSaveAsAsks) {
  open_drawboard(window.context());
  struct Case {
    Board board;
    QWidget* window;
    const char* path;
    const char* fixture;
    const char* save_item;
  };
  for (const Case& c :
       {Case{Board::Experiment, &window, "/lab/series.aie", "experiment_series.aie", "save_experiment"},
        Case{Board::Drawing, drawboard_window(window.context()), "/lab/switch.aip", "drawing_switch.aip",
             "save_drawing"}}) {
    SCOPED_TRACE(c.path);
    QStringList items;
    for (QAction* action : c.window->actions()) items << action->objectName();
    EXPECT_EQ(items.indexOf(QStringLiteral("save_as")), items.indexOf(QString::fromUtf8(c.save_item)) + 1);
    services.files[c.path] = test_support::read_fixture(c.fixture);
    services.dialog_answers.push_back(c.path);
    open_circuit_file(window.context(), c.board);
    services.files[c.path] = "old";
    services.file_dialogs.clear();
    type_keys(c.window, control_names::kNameField, "Ctrl+S");
    EXPECT_TRUE(services.file_dialogs.empty());
    EXPECT_EQ(services.files.at(c.path), circuit_file_bytes(state, c.board, "vshtczp"));
    type_keys(c.window, control_names::kNameField, "Ctrl+Shift+S");
    ASSERT_EQ(services.file_dialogs.size(), 1u);
    EXPECT_EQ(services.file_dialogs[0].name, std::string(c.path).substr(5));
    EXPECT_EQ(services.file_dialogs[0].folder, "/lab");
  }
  close_drawboard_window(window.context());
}

// Undo and redo reach the board from the focus field, whose own undo is empty.
TEST_F(ShortcutFixture, UndoAndRedoKeysReachTheExperiment) {
  begin_edit(state, Board::Experiment);
  ComponentRecord lamp;
  lamp.name = "电灯1";
  lamp.type_key = "电灯";
  identify_part(lamp);
  state.experiment_components.push_back(lamp);
  end_edit(state, Board::Experiment);
  show_edit_steps(window);
  const std::pair<const char*, std::size_t> presses[] = {
      {"Ctrl+Z", 0}, {"Ctrl+Y", 1}, {"Ctrl+Z", 0}, {"Ctrl+Shift+Z", 1}};
  for (const auto& [keys, parts] : presses) {
    type_keys(&window, control_names::kFocusField, keys);
    QApplication::processEvents();  // the recorder shows what the actions do next
    EXPECT_EQ(state.experiment_components.size(), parts) << keys;
  }
}

// A command that replaces the experiment behind a dialog (opening a file
// after "否") leaves nothing to undo, and the tool bar shows it as soon as
// the dialog closes.
TEST_F(ShortcutFixture, UndoShowsTheClearedHistoryOnceADialogCloses) {
  begin_edit(state, Board::Experiment);
  state.experiment_components.push_back(ComponentRecord{});
  end_edit(state, Board::Experiment);
  show_edit_steps(window);
  QAction* undo = window.findChild<QAction*>(QString::fromLatin1(action_names::kUndo));
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());

  QDialog dialog(&window);
  dialog.setModal(true);
  QTimer::singleShot(0, &dialog, [&] {
    clear_edit_history(state, Board::Experiment);
    dialog.accept();
  });
  QSignalSpy shown(undo, &QAction::enabledChanged);
  dialog.exec();
  if (undo->isEnabled()) {
    EXPECT_TRUE(shown.wait(1000));
  }
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(ShortcutFixture, BoardKeysRunTheBoardsCommands) {
  open_drawboard(window.context());
  QWidget* board = drawboard_window(window.context());
  ASSERT_NE(board, nullptr);
  const Press presses[] = {
      {"Ctrl+O", [](auto& s, auto&) { expect_dialog(s, "打开手绘文件："); }},
      {"Ctrl+S", [](auto& s, auto&) { expect_dialog(s, "保存手绘文件："); }},
      {"Ctrl+Shift+S", [](auto& s, auto&) { expect_dialog(s, "保存手绘文件："); }},
      {"F1", expect_help},
      {"Ctrl+P", [](auto& s, auto&) { EXPECT_EQ(s.print_previews, 1); }},
  };
  QSize printed;
  services.on_print = [&](const PrintJob& job) { printed = QSize(job.drawing.width, job.drawing.height); };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.keys);
    services.file_dialogs.clear();
    services.shell_opened.clear();
    services.print_previews = 0;
    type_keys(board, control_names::kNameField, press.keys);
    press.reached(services, state);
  }
  // The drawing is what was printed, not the experiment, as the command line exports it.
  const CanvasDrawing drawing = drawboard_drawing(state);
  EXPECT_EQ(printed, QSize(drawing.width, drawing.height));
  // A new drawing replaces a drawn symbol once the user declines to save it.
  QWidget* canvas = board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas));
  const QPoint grid_point(state.grid_origin_x + 3 * 30, state.grid_origin_y + 3 * 30);
  QMouseEvent press(QEvent::MouseButtonPress, grid_point, canvas->mapToGlobal(grid_point), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &press);
  ASSERT_EQ(state.drawing_components.size(), 1u);
  services.answers = {MessageAnswer::No};
  type_keys(board, control_names::kNameField, "Ctrl+N");
  EXPECT_TRUE(state.drawing_components.empty());

  // Quitting the board closes the board alone.
  type_keys(board, control_names::kNameField, "Ctrl+Q");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(drawboard_window(window.context()), nullptr);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ShortcutFixture, EveryKeyIsShownBesideItsMenuItem) {
  open_drawboard(window.context());
  for (QWidget* owner : {static_cast<QWidget*>(&window), drawboard_window(window.context())}) {
    for (const MenuShortcut& row : menu_shortcuts()) {
      const QString item = QString::fromUtf8(row.item.data(), qsizetype(row.item.size()));
      for (QAction* action : owner->actions()) {
        if (action->objectName() != item) continue;
        EXPECT_TRUE(qobject_cast<QMenu*>(action->parent()) != nullptr ||
                    qobject_cast<QToolBar*>(action->parent()) != nullptr)
            << row.item;
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(row.keys.data(), qsizetype(row.keys.find(';'))).trimmed())
            << row.item;
      }
    }
  }
  QStringList main_items, board_items;
  for (QAction* action : window.actions()) main_items << action->objectName();
  for (QAction* action : drawboard_window(window.context())->actions()) board_items << action->objectName();
  EXPECT_EQ(
      main_items.join(" "),
      QStringLiteral("experiment_picture diagram drawboard undo redo print new_experiment open_experiment "
                     "save_experiment save_as scene_summary quit_program help"));
  EXPECT_EQ(
      board_items.join(" "),
      QStringLiteral("new_drawing open_drawing save_drawing save_as print close_drawboard help undo redo"));
  close_drawboard_window(window.context());
}

// Menus, their items and the tool-bar buttons are known by fixed ASCII names,
// one for each in its window: what they show is only their caption.
TEST_F(ShortcutFixture, EveryMenuAndItemHasItsOwnAsciiName) {
  open_drawboard(window.context());
  const auto fixed = [](const QString& name) {
    static const QRegularExpression ascii(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
    return ascii.match(name).hasMatch();
  };
  for (QWidget* owner : {static_cast<QWidget*>(&window), drawboard_window(window.context())}) {
    SCOPED_TRACE(owner->objectName().toStdString());
    QStringList names;
    for (const QMenu* menu : owner->findChildren<QMenu*>()) {
      // A tool bar's overflow button carries an empty menu of Qt's own.
      if (menu->parent()->objectName() == QLatin1String("qt_toolbar_ext_button")) continue;
      names << menu->objectName();
      for (const QAction* item : menu->actions())
        if (!item->isSeparator() && item->menu() == nullptr) names << item->objectName();
    }
    for (const QToolBar* bar : owner->findChildren<QToolBar*>())
      for (const QAction* button : bar->actions())
        if (!button->isSeparator() && !button->text().isEmpty()) names << button->objectName();
    EXPECT_GT(names.size(), 20);
    for (const QString& name : names) EXPECT_TRUE(fixed(name)) << name.toStdString();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
        << names.join(' ').toStdString();
  }
  close_drawboard_window(window.context());
}

// The menus open by keys as a menu bar's do, on both windows: F10 the first,
// Alt and the title's underlined letter each, and ← → go round them; each
// opens on its first item.
TEST_F(ShortcutFixture, MenusOpenByKeysAndArrowsGoRoundThem) {
  open_drawboard(window.context());
  for (QWidget* owner : {static_cast<QWidget*>(&window), drawboard_window(window.context())}) {
    SCOPED_TRACE(owner->objectName().toStdString());
    const auto open_menu = [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu == nullptr ? QString() : menu->title();
    };
    const auto first_item_on = [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr && menu->activeAction() == menu->actions().first();
    };
    const auto press = [&](const char* keys) {
      const QKeySequence sequence(QString::fromLatin1(keys));
      QWidget* to = QApplication::activePopupWidget();
      if (to == nullptr) to = owner->focusWidget() != nullptr ? owner->focusWidget() : owner;
      QTest::keyClick(to, sequence[0].key(), sequence[0].keyboardModifiers());
    };
    type_keys(owner, control_names::kNameField, "F10");
    EXPECT_EQ(open_menu(), QStringLiteral("文件(&F)"));
    EXPECT_TRUE(first_item_on());
    const std::pair<const char*, const char*> steps[] = {
        {"Right", "帮助(&H)"}, {"Right", "文件(&F)"}, {"Left", "帮助(&H)"}, {"Left", "文件(&F)"}};
    for (const auto& [keys, menu] : steps) {
      press(keys);
      EXPECT_EQ(open_menu(), QString::fromUtf8(menu)) << keys;
      EXPECT_TRUE(first_item_on()) << keys;
    }
    press("Esc");
    EXPECT_EQ(open_menu(), QString());
    for (const auto& [keys, menu] : {std::pair{"Alt+H", "帮助(&H)"}, std::pair{"Alt+F", "文件(&F)"}}) {
      type_keys(owner, control_names::kNameField, keys);
      EXPECT_EQ(open_menu(), QString::fromUtf8(menu)) << keys;
      press("Esc");
    }
    // And from the board's canvas, where its own keys are taken first.
    if (QWidget* canvas = owner->findChild<QWidget*>(qstr(control_names::kDrawingCanvas))) {
      canvas->setFocus();
      QTest::keyClick(canvas, Qt::Key_F, Qt::AltModifier);
      EXPECT_EQ(open_menu(), QStringLiteral("文件(&F)")) << "Alt+F on the canvas";
      press("Esc");
    }
  }
  close_drawboard_window(window.context());
}

// Alt and a menu's letter open it from the board's drawing too, where the
// keys go while a drawing is made, in either language; the buttons that pop
// the menus up show their letters, as the main window's do.
TEST_F(ShortcutFixture, AltAndTheLetterOpenTheBoardsMenusFromItsDrawing) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Chinese");
    std::optional<test_support::EnglishChosen> chosen;
    if (english) chosen.emplace();
    ASSERT_TRUE(test_support::activate(&window));
    open_drawboard(window.context());
    QWidget* board = drawboard_window(window.context());
    ASSERT_TRUE(test_support::activate(board));
    QWidget* canvas = board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas));
    ASSERT_NE(canvas, nullptr);
    canvas->setFocus();
    const QString file = english ? QStringLiteral("&File") : QStringLiteral("文件(&F)");
    const QString help = english ? QStringLiteral("&Help") : QStringLiteral("帮助(&H)");
    QStringList buttons;
    for (const QAction* button : board->findChild<QToolBar*>(qstr(control_names::kMenuToolBar))->actions())
      buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{file, help}));
    for (const auto& [letter, title] : {std::pair{Qt::Key_H, help}, std::pair{Qt::Key_F, file}}) {
      QTest::keyClick(canvas, letter, Qt::AltModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << title.toStdString();
      EXPECT_EQ(menu->title(), title);
      menu->close();
    }
    close_drawboard_window(window.context());
  }
}

// A text field keeps the keys it edits with (its shortcut override); the
// table holds none of them but undo and redo, which a text field keeps only
// while it has typing of its own to take back (the edit recorder).
TEST(MenuShortcuts, NoKeyIsOneATextFieldEditsWith) {
  QLineEdit line(QStringLiteral("abc"));
  QTextEdit text(QStringLiteral("abc"));
  const auto kept_by = [](QWidget& field, const QKeySequence& key) {
    QKeyEvent event(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers());
    event.ignore();
    QApplication::sendEvent(&field, &event);
    return event.isAccepted();
  };
  ASSERT_TRUE(kept_by(line, QKeySequence(QStringLiteral("Ctrl+A"))));  // the check can fail
  for (const MenuShortcut& row : menu_shortcuts()) {
    if (row.item == "undo" || row.item == "redo") continue;
    for (const QKeySequence& key : QKeySequence::listFromString(
             QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size())), QKeySequence::PortableText)) {
      EXPECT_FALSE(kept_by(line, key)) << row.item;
      EXPECT_FALSE(kept_by(text, key)) << row.item;
    }
  }
}

}  // namespace
}  // namespace amp
