// The program's own windows belong to the main window: the window system is
// told that each is the main window's (its transient parent), and a window
// manager keeps it above the main window, maximised or full screen too. Each
// stays a window of its own, whose keys and menus are not the main window's.

#include <gtest/gtest.h>

#include <QWindow>

#include "app/owned_windows.h"
#include "drawboard/drawboard_window.h"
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

}  // namespace
}  // namespace amp
