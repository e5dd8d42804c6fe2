// The program's own windows belong to the main window: the window system is
// told that each is the main window's (its transient parent), and a window
// manager keeps it above the main window, maximised or full screen too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/diagram_window_names.h"
#include "app/main_window.h"
#include "drawboard/drawboard_window.h"
#include "platform/control_names.h"
#include "platform/instrument_windows.h"
#include "platform/qt_string.h"
#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

QWidget* window_named(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QString::fromUtf8(name) && top->isVisible()) return top;
  ADD_FAILURE() << "no window " << name;
  return nullptr;
}

TEST(WindowOwners, TheProgramsWindowsBelongToTheMainWindow) {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  main_window.initialise();
  main_window.show();
  state.experiment_components = {test_support::part("电源1", "电源"), test_support::part("电灯1", "电灯")};
  state.experiment_wires = {test_support::wire("电源1∧", "电灯1∧"), test_support::wire("电灯1∨", "电源1∨")};
  show_diagram_window(main_window.context(), Board::Experiment);
  open_drawboard(main_window.context());
  // The instrument windows share the window they are built on.
  instruments(main_window.context()).open(Instrument::ResistanceBox);

  for (const char* name : {control_names::kDiagramWindow, control_names::kDrawboardWindow, "电阻箱窗口"}) {
    SCOPED_TRACE(name);
    QWidget* window = window_named(name);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &main_window);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), main_window.windowHandle());
  }
  close_drawboard_window(main_window.context());
}

}  // namespace
}  // namespace amp
