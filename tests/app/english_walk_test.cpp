// With English chosen, the windows show no Chinese outside the user's data
// and no caption wider than its room.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

#include "app/board_commands.h"
#include "app/main_window.h"
#include "drawboard/drawboard_window.h"
#include "platform/ui_language.h"
#include "support/fake_services.h"

namespace amp {
namespace {

bool has_chinese(const QString& text) {
  static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
  return text.contains(chinese);
}

// Every text a window shows or reads out that holds Chinese: captions,
// titles, tool tips, accessible names, menu items, list entries. The
// window's own data (font names in the font lists) is left out, and so is
// Chinese named in itself in the language menu.
QStringList chinese_texts(QWidget* window) {
  QStringList found;
  const auto check = [&found](const QObject* owner, const QString& what, const QString& text) {
    if (has_chinese(text) && text != QStringLiteral("中文"))
      found << owner->objectName() + " " + what + ": " + text;
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (widget->objectName().contains(QStringLiteral("字体"))) continue;
    check(widget, QStringLiteral("title"), widget->windowTitle());
    check(widget, QStringLiteral("tip"), widget->toolTip());
    check(widget, QStringLiteral("name"), widget->accessibleName());
    check(widget, QStringLiteral("description"), widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) check(widget, QStringLiteral("text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      check(widget, QStringLiteral("text"), button->text());
    if (auto* box = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < box->count(); ++i) check(widget, QStringLiteral("item"), box->itemText(i));
    if (auto* menu = qobject_cast<QMenu*>(widget)) check(widget, QStringLiteral("menu"), menu->title());
    for (QAction* action : widget->actions()) {
      check(action, QStringLiteral("action"), action->text());
      check(action, QStringLiteral("action tip"), action->toolTip());
    }
  }
  return found;
}

// Captions whose text is wider than the room the label or button gives it.
QStringList clipped_texts(QWidget* window) {
  QStringList found;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->wordWrap() || label->text().contains('\n')) continue;
    if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
      found << label->objectName() + ": " + label->text();
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    const auto* tool = qobject_cast<QToolButton*>(button);
    const bool beside = !button->icon().isNull() && (tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
    const int icon = beside ? button->iconSize().width() + 4 : 0;
    if (button->fontMetrics().horizontalAdvance(button->text()) > button->contentsRect().width() - icon)
      found << button->objectName() + ": " + button->text();
  }
  return found;
}

struct EnglishWindows : ::testing::Test {
  EnglishWindows() { install_ui_language(*ui_language_option("en")); }
  ~EnglishWindows() override { install_ui_language(ui_language_stored("")); }
};

TEST_F(EnglishWindows, TheMainWindowAndTheDrawingBoardSpeakEnglishInTheirRoom) {
  AppState state;
  test_support::FakeServices services;
  MainWindow window(state, services);
  window.initialise();
  window.resize(1366, 768);
  window.show();
  EXPECT_EQ(chinese_texts(&window).join("\n").toStdString(), "");
  EXPECT_EQ(clipped_texts(&window).join("\n").toStdString(), "");
  open_drawboard(window.context());
  QWidget* board = drawboard_window(window.context());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(chinese_texts(board).join("\n").toStdString(), "");
  EXPECT_EQ(clipped_texts(board).join("\n").toStdString(), "");
}

}  // namespace
}  // namespace amp
