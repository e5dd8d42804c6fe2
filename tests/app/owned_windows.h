#pragma once
// The program's windows that belong to the main window, opened as the
// program opens them: the diagram window (of a lamp on a source), the drawing
// board and the resistance box's window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/diagram_window_names.h"
#include "app/main_window.h"
#include "platform/control_names.h"
#include "platform/instrument_windows.h"
#include "support/board_records.h"

namespace amp::test_support {

// Each window opened, or a failure for one that did not show.
inline std::vector<QWidget*> open_owned_windows(MainWindow& main_window) {
  AppState& state = main_window.context().state;
  state.experiment_components = {part("电源1", "电源"), part("电灯1", "电灯")};
  state.experiment_wires = {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
  show_diagram_window(main_window.context(), Board::Experiment);
  open_drawboard(main_window.context());
  instruments(main_window.context()).open(Instrument::ResistanceBox);
  std::vector<QWidget*> opened;
  for (const char* name : {control_names::kDiagramWindow, control_names::kDrawboardWindow, "电阻箱窗口"}) {
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto shown = std::find_if(tops.begin(), tops.end(), [name](const QWidget* top) {
      return top->objectName() == QString::fromUtf8(name) && top->isVisible();
    });
    if (shown == tops.end())
      ADD_FAILURE() << "no window " << name;
    else
      opened.push_back(*shown);
  }
  return opened;
}

}  // namespace amp::test_support
