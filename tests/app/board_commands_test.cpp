// The board inside the program: selecting a symbol fills the board's own
// panel through the settings panel, and its name field opens the parameter
// dialog over the board, which renames the symbol; quitting the program asks
// about an unsaved drawing, and a cancelled question keeps both boards; the
// board works by keyboard too.

#include "app/board_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main_commands.h"
#include "app/main_window.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_render.h"
#include "drawboard/drawboard_window.h"
#include "editing/dialog_control_names.h"
#include "model/component_factory.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"
#include "support/window_activation.h"

namespace amp {
namespace {

void press(QWidget* widget, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST(BoardInTheProgram, TheNameFieldRenamesTheSymbolShownInTheBoardsPanel) {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  main_window.initialise();
  open_drawboard(main_window.context());
  QWidget* board = drawboard_window(main_window.context());
  ASSERT_NE(board, nullptr);
  const auto find = [&](const char* name) { return board->findChild<QWidget*>(QString::fromUtf8(name)); };

  // The lamp tool places a lamp, which the board's panel shows. (A cell's
  // name is never written on the drawing, so its field asks for none.)
  choose_drawboard_tool(main_window.context(), placing(Kind::Lamp));
  press(find(control_names::kDrawingCanvas),
        QPoint(state.grid_origin_x + 3 * 30, state.grid_origin_y + 3 * 30));
  ASSERT_EQ(state.drawing_components.size(), 1u);
  auto* name = static_cast<QLineEdit*>(find(control_names::kNameField));
  EXPECT_EQ(name->text().toStdString(), state.drawing_components.at(1).label);
  EXPECT_EQ(static_cast<QLineEdit*>(find(control_names::kCategoryField))->text(), QStringLiteral("电灯"));
  EXPECT_TRUE(static_cast<QLabel*>(find(control_names::kSymbolDescription))
                  ->text()
                  .startsWith(QStringLiteral("  翻转、旋转元件")));

  // The user types a new label into the dialog and presses OK.
  QWidget* owner = nullptr;
  QTimer::singleShot(0, &main_window, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    owner = dialog->parentWidget();
    dialog->findChild<QLineEdit*>(qstr(control_names::kParameterEntry))->setText(QStringLiteral("l 2"));
    dialog->findChild<QPushButton*>(qstr(control_names::kParameterOk))->click();
  });
  press(name, QPoint(5, 5));
  EXPECT_EQ(owner, board);
  EXPECT_EQ(state.drawing_components.at(1).label, "L2");
  EXPECT_EQ(name->text(), QStringLiteral("L2"));
  EXPECT_EQ(state.selected_component, 0);

  services.answers = {MessageAnswer::No};  // closing without saving the drawing
  EXPECT_TRUE(board->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(drawboard_window(main_window.context()), nullptr);
}

// The program shown, with a board open whose drawing holds one unsaved source.
struct ProgramWithDrawing : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  QWidget* board = nullptr;

  void SetUp() override {
    main_window.initialise();
    main_window.show();
    open_drawboard(main_window.context());
    board = drawboard_window(main_window.context());
    ASSERT_NE(board, nullptr);
    press(board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas)),
          QPoint(state.grid_origin_x + 3 * 30, state.grid_origin_y + 3 * 30));
    ASSERT_EQ(state.drawing_components.size(), 1u);
  }
};

// Closing the main window asks the board's question about an unsaved drawing:
// 取消, or 是 with the save dialog cancelled, keeps the program running with
// the drawing; 否 closes the board and the program.
TEST_F(ProgramWithDrawing, QuittingAsksAboutAnUnsavedDrawingAsClosingTheBoardDoes) {
  services.answers = {MessageAnswer::Cancel, MessageAnswer::Yes};
  EXPECT_FALSE(main_window.close());
  EXPECT_FALSE(main_window.close());
  ASSERT_EQ(services.message_boxes.size(), 2u);
  for (const test_support::MessageBoxCall& call : services.message_boxes) {
    EXPECT_EQ(call.text, "当前手绘图已修改，是否保存？");
    EXPECT_EQ(call.buttons, MessageButtons::YesNoCancel);
  }
  EXPECT_EQ(services.file_dialogs.size(), 1u);
  EXPECT_EQ(drawboard_window(main_window.context()), board);
  EXPECT_EQ(state.drawing_components.size(), 1u);

  services.answers = {MessageAnswer::No};
  EXPECT_TRUE(main_window.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(drawboard_window(main_window.context()), nullptr);
  EXPECT_EQ(services.message_boxes.size(), 3u);

  main_window.show();
  EXPECT_TRUE(main_window.close()) << "without a board nothing is asked";
  EXPECT_EQ(services.message_boxes.size(), 3u);
}

// Closing the main window with both boards unsaved asks two questions. A
// 取消 at the second keeps the program running with both boards as they
// were: the board whose question was answered first is not closed yet.
TEST_F(ProgramWithDrawing, QuittingCancelledAtTheSecondQuestionKeepsBothBoards) {
  state.experiment_components.push_back(
      create_component_record(state, services.random(), "电灯", Board::Experiment, 1, 100, 100));

  services.answers = {MessageAnswer::No, MessageAnswer::Cancel};
  EXPECT_FALSE(main_window.close());
  EXPECT_EQ(services.message_boxes.size(), 2u);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(drawboard_window(main_window.context()), board);
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(state.drawing_components.size(), 1u);
  EXPECT_EQ(state.experiment_components.size(), 1u);

  services.answers = {MessageAnswer::No, MessageAnswer::No};
  EXPECT_TRUE(main_window.close());
  EXPECT_EQ(services.message_boxes.size(), 4u);
}

// A question box that goes away with no button pressed (its event loop could
// not run) asked nothing: closing then closes, since a window that neither
// asks nor closes could never be closed, while 新建 keeps the drawing.
TEST_F(ProgramWithDrawing, AQuestionLeftUnansweredNeverKeepsAWindowOpen) {
  state.experiment_components.push_back(
      create_component_record(state, services.random(), "电灯", Board::Experiment, 1, 100, 100));
  services.answers = {MessageAnswer::None};
  start_new_experiment(main_window.context());
  EXPECT_EQ(state.experiment_components.size(), 1u);

  services.answers = {MessageAnswer::None};
  EXPECT_TRUE(board->close()) << "the board alone";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  open_drawboard(main_window.context());
  services.answers = {MessageAnswer::None};
  EXPECT_TRUE(main_window.close()) << "the program";
}

bool ringed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(0, 70, 200)) return true;
  return false;
}

// The board by keyboard: Tab focuses the symbols in reading order (round
// again after the last) with a ring that only the screen shows, an arrow
// drags the focused symbol one cell, Delete removes it and the focus goes on
// to the next one.
TEST_F(ProgramWithDrawing, TabFocusesTheSymbolsArrowsMoveThemAndDeleteRemovesThem) {
  ASSERT_TRUE(test_support::activate(board));
  auto* canvas = board->findChild<QLabel*>(qstr(control_names::kDrawingCanvas));
  // The fixture's source at (3, 3), and a switch at (7, 3).
  choose_drawboard_tool(main_window.context(), placing(Kind::Switch));
  press(canvas, QPoint(state.grid_origin_x + 7 * 30, state.grid_origin_y + 3 * 30));
  drawboard_select_tool_reset(main_window.context());
  ASSERT_EQ(state.drawing_components.size(), 2u);

  board->findChild<QWidget*>(qstr(control_names::kNameField))
      ->setFocus();  // the press gave the canvas the focus
  canvas->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(state.selected_symbol, 1) << "Tab comes in on the first symbol";
  EXPECT_TRUE(ringed(canvas->pixmap().toImage()));
  ImageCanvas exported(canvas->width(), canvas->height());
  paint_drawboard(state, exported);
  EXPECT_FALSE(ringed(exported.image())) << "the ring is the screen's alone";

  const int column = state.drawing_components.at(1).x;
  QTest::keyClick(canvas, Qt::Key_Down);
  QTest::keyClick(canvas, Qt::Key_Left);
  EXPECT_EQ(state.drawing_components.at(1).x, column - 1);
  // The source now lies below the switch: Tab comes round to the switch, first in reading order.
  QTest::keyClick(canvas, Qt::Key_Tab);
  EXPECT_EQ(state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol)).name, "开关1");
  QTest::keyClick(canvas, Qt::Key_Delete);
  ASSERT_EQ(state.drawing_components.size(), 1u);
  EXPECT_EQ(state.selected_symbol, 1) << "the focus goes on to the source";
  board->findChild<QWidget*>(qstr(control_names::kNameField))->setFocus();
  EXPECT_FALSE(ringed(canvas->pixmap().toImage())) << "no ring once the canvas lost the focus";
}

}  // namespace
}  // namespace amp
