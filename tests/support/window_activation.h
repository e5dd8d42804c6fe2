#pragma once
// Makes a window the one the user works in and waits until the application
// has it as its active window, where the keys' shortcuts are looked for.
// QTest::qWaitForWindowActive cannot tell: Qt counts a window that belongs to
// the active one (the drawing board to the main window) as active too.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace amp::test_support {

[[nodiscard]] inline bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); });
}

}  // namespace amp::test_support
