#pragma once
// A pupil's keys on the real main window: Tab to a tool-box button and place
// its part, W and the wire chooser, keys on the focused control.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/experiment_window.h"
#include "editing/dialog_control_names.h"
#include "platform/qt_string.h"

namespace amp::test_support {

// Clicks a key on `target` and returns once the program has had it. With a
// screen reader listening, Qt's bridge holds each key the desktop sends until
// the reader has seen it on the bus, then posts it on: the click is over once
// every release it sent (the key's and each modifier's) has come back so. A
// release still held would reach the program during the next gesture, and
// the edit of this one would settle there. A release that its widget leaves
// to the parent passes the application again: releases are told apart by
// key, not counted.
inline void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  struct Releases : QObject {
    std::set<int> owed;
    QEventLoop loop;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyRelease && !event->spontaneous() &&
          owed.erase(static_cast<QKeyEvent*>(event)->key()) > 0 && owed.empty())
        loop.quit();
      return false;
    }
  } releases;
  releases.owed.insert(key);
  for (const auto& [modifier, modifier_key] : {std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                               {Qt::ControlModifier, Qt::Key_Control},
                                               {Qt::AltModifier, Qt::Key_Alt},
                                               {Qt::MetaModifier, Qt::Key_Meta}})
    if (modifiers.testFlag(modifier)) releases.owed.insert(modifier_key);
  const bool held = QAccessible::isActive() && !qEnvironmentVariableIsEmpty("AMPELUNE_ATSPI_SESSION");
  if (held) qApp->installEventFilter(&releases);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  if (held && !releases.owed.empty()) {
    QTimer::singleShot(10000, &releases.loop, &QEventLoop::quit);
    releases.loop.exec();
  }
}

enum class Popups { Taken, Passed };

// Runs `act` on the next modal dialog, or pop-up menu unless they are
// passed, once it shows.
inline void when_dialog_shows(std::function<void(QWidget*)> act, Popups popups = Popups::Taken) {
  struct Watch : QObject {
    std::function<void(QWidget*)> act;
    bool menus = true;
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow() ||
          !(widget->isModal() || (menus && qobject_cast<QMenu*>(widget) != nullptr)))
        return false;
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, widget, [widget, act = act] { act(widget); });
      deleteLater();
      return false;
    }
  };
  auto* watch = new Watch;
  watch->act = std::move(act);
  watch->menus = popups == Popups::Taken;
  qApp->installEventFilter(watch);
}

struct Keyboard {
  ExperimentWindow& w;

  // The main window's focused control, which keys reach once a dialog over it has closed.
  QWidget* focus() const { return w.window.focusWidget(); }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { press(focus(), key, modifiers); }
  // Tab until the focus is on a widget the test accepts.
  void tab_to(const std::function<bool(QWidget*)>& wanted, const char* what) {
    for (int k = 0; k < 300 && !(focus() && wanted(focus())); ++k) key(Qt::Key_Tab);
    ASSERT_TRUE(focus() && wanted(focus())) << what;
  }
  void place(const char* tool, int key_pressed) {
    tab_to(
        [tool](QWidget* widget) {
          return qobject_cast<QToolButton*>(widget) && widget->accessibleName() == QString::fromUtf8(tool);
        },
        tool);
    key(key_pressed);
    EXPECT_TRUE(w.canvas()->hasFocus()) << tool;
  }
  // W on the focused part; in the chooser the part's terminal is taken
  // `down` rows below the first, the far end found by typing the start of
  // its part's label `far` (type-ahead) and `more` rows further down.
  void wire(int down, const char* far, int more) {
    when_dialog_shows([=](QWidget* chooser) {
      auto* from = chooser->findChild<QListWidget*>(qstr(control_names::kWireFromList));
      auto* to = chooser->findChild<QListWidget*>(qstr(control_names::kWireToList));
      for (int k = 0; k < down; ++k) press(from, Qt::Key_Down);
      press(from, Qt::Key_Return);
      EXPECT_EQ(chooser->focusWidget(), to);
      QTest::keyClicks(to, QString::fromLatin1(far));
      for (int k = 0; k < more; ++k) press(to, Qt::Key_Down);
      press(to, Qt::Key_Return);
    });
    key(Qt::Key_W);
    back_to_window();
  }
  // The window takes the focus back from a closed dialog, as a window manager gives it.
  void back_to_window() {
    if (QApplication::activeWindow() == &w.window) return;
    w.window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w.window));
  }
  // W on the focused part; in each list of the chooser the arrow keys go
  // down to the first row that reads `from`, then `to` (its whole text).
  void wire(const char* from, const char* to) {
    when_dialog_shows([=](QWidget* chooser) {
      for (const auto& [list_name, wanted] :
           {std::pair{control_names::kWireFromList, from}, std::pair{control_names::kWireToList, to}}) {
        auto* list = chooser->findChild<QListWidget*>(QString::fromUtf8(list_name));
        const QString text = QString::fromUtf8(wanted);
        for (int k = 0; k < list->count() && !(list->currentItem() && list->currentItem()->text() == text);
             ++k)
          press(list, Qt::Key_Down);
        QStringList rows;
        for (int k = 0; k < list->count(); ++k) rows << list->item(k)->text();
        EXPECT_TRUE(list->currentItem() && list->currentItem()->text() == text)
            << wanted << " among " << rows.join(" | ").toStdString();
        press(list, Qt::Key_Return);
      }
    });
    key(Qt::Key_W);
    back_to_window();
  }
  // Opens a menu by `opener` (F10, Alt+F…) and walks it as a pupil does: ↓
  // to each item of `path` in turn, → into its submenu, Enter on the last.
  void choose_from_menu(QKeyCombination opener, const std::vector<const char*>& path) {
    key(opener.key(), opener.keyboardModifiers());
    for (std::size_t i = 0; i < path.size(); ++i) {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << "no menu open to choose " << path[i];
      const QString wanted = QString::fromUtf8(path[i]);
      const auto on_it = [&] { return menu->activeAction() && menu->activeAction()->text() == wanted; };
      for (int k = 0; k < menu->actions().size() && !on_it(); ++k) press(menu, Qt::Key_Down);
      ASSERT_TRUE(on_it()) << path[i];
      press(menu, i + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    back_to_window();
  }
};

}  // namespace amp::test_support
