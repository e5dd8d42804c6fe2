// The real board window, offscreen: it opens with the placing tool, a press
// on its canvas reaches the handlers, and closing it asks about unsaved
// changes before it discards the drawing.

#include "drawboard/drawboard_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QToolButton>

#include "board_controls_double.h"
#include "support/null_window_controls.h"

namespace amp {
namespace {

QMainWindow* board_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("电路图手绘板") && w->isVisible())
      return qobject_cast<QMainWindow*>(w);
  return nullptr;
}

void click(QWidget* widget, QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST(DrawboardWindow, OpensPlacesASymbolAndAsksBeforeClosingWithUnsavedChanges) {
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls main_window;
  AppContext context{state, services, main_window};
  show_drawboard_window(context, std::make_unique<test::BoardCommandsDouble>(state));
  QMainWindow* window = board_window();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(state.drawboard, nullptr);
  EXPECT_EQ(state.drawing_tool, "电源");
  auto* first = window->findChild<QToolButton*>(QStringLiteral("手绘父按钮"));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isChecked());

  auto* canvas = window->findChild<QLabel*>(QStringLiteral("前绘画板"));
  ASSERT_NE(canvas, nullptr);
  const QPoint grid_point(state.grid_origin_x + 3 * 30, state.grid_origin_y + 3 * 30);
  click(canvas, grid_point);
  click(canvas, grid_point, QEvent::MouseButtonRelease);
  ASSERT_EQ(state.drawing_components.size(), 1u);
  EXPECT_EQ(state.drawing_components.at(1).x, 2);

  services.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(state.drawing_components.size(), 1u);
  services.answers = {MessageAnswer::No};
  EXPECT_TRUE(window->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(state.drawboard, nullptr);
  EXPECT_TRUE(state.drawing_components.empty());
  EXPECT_EQ(services.message_boxes.size(), 2u);
}

}  // namespace
}  // namespace amp
