// The program's own windows belong to the main window: the window system is
// told that each is the main window's (its transient parent), and a window
// manager keeps it above the main window, maximised or full screen too. Each
// stays a window of its own, whose keys and menus are not the main window's.

#include <gtest/gtest.h>

#include <QScreen>
#include <QToolBar>
#include <QWindow>

#include "app/owned_windows.h"
#include "drawboard/drawboard_window.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"

namespace amp {
namespace {

TEST(WindowOwners, TheProgramsWindowsBelongToTheMainWindow) {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  main_window.initialise();
  main_window.show();
  const std::vector<QWidget*> owned = test_support::open_owned_windows(main_window);
  ASSERT_EQ(owned.size(), 3u);
  for (QWidget* window : owned) {
    SCOPED_TRACE(qPrintable(window->objectName()));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parent(), nullptr);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), main_window.windowHandle());
  }
  close_drawboard_window(main_window.context());
}

// The diagram window opens clear below the main window's tool bar, so the
// bar and the board's button on it stay in sight, and within the screen's
// free area.
TEST(WindowOwners, TheDiagramWindowOpensBelowTheMainToolBar) {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  main_window.initialise();
  main_window.show();
  const auto* bar = main_window.findChild<QToolBar*>(qstr(control_names::kMainToolBar));
  ASSERT_NE(bar, nullptr);
  const std::vector<QWidget*> owned = test_support::open_owned_windows(main_window);
  ASSERT_FALSE(owned.empty());
  const QWidget* diagram = owned.front();
  ASSERT_EQ(diagram->objectName(), qstr(control_names::kDiagramWindow));
  EXPECT_GE(diagram->frameGeometry().top(), bar->mapToGlobal(QPoint(0, bar->height())).y());
  EXPECT_TRUE(diagram->screen()->availableGeometry().contains(diagram->frameGeometry()));
  close_drawboard_window(main_window.context());
}

}  // namespace
}  // namespace amp
