#include "app/diagram_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/diagram_window_names.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/picture_export.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "recording_controls.h"
#include "support/board_records.h"
#include "support/fake_services.h"
#include "support/window_activation.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

class RecordingDiagramWindow final : public DiagramWindowControls {
 public:
  void show_diagram(const Picture& picture) override { shown.push_back(picture.size()); }
  void show_note(const std::string& text) override { notes.push_back(text); }
  void set_caption(const std::string& caption) override { captions.push_back(caption); }
  WindowBox window_box() const override { return box; }
  WindowBox screen_area() const override { return area; }
  int opening_right() const override { return right; }
  void place_window(const WindowBox& placed) override {
    box = placed;
    sizes.push_back({placed.width, placed.height});
  }
  void select_direction_item(int item) override { items.push_back(item); }
  void restore_and_raise() override { ++raised; }
  void show_window() override { ++showings; }
  void close_after_handler() override { ++closings; }

  std::vector<QSize> shown;
  std::vector<std::string> captions;
  std::vector<std::string> notes;
  std::vector<std::pair<int, int>> sizes;
  WindowBox box{50, 50, 447, 381};
  WindowBox area{0, 0, 1600, 870};  // a 1600 x 900 screen with a panel
  int right = 1460;                 // the main window's settings panel 140 from its right
  std::vector<int> items;
  int raised = 0, showings = 0, closings = 0;
};

using test_support::part;
using test_support::wire;

void wire_lamp_loop(AppState& state) {
  state.experiment_components = {part("电源1", "电源"), part("电灯1", "电灯")};
  state.experiment_wires = {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
}

std::vector<QWidget*> windows_named(const char* name) {
  std::vector<QWidget*> found;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QString::fromUtf8(name)) found.push_back(top);
  return found;
}

// The main window with the diagram window opened on a lamp loop.
// A source and `resistors` resistors in one loop: a diagram one row tall.
void wire_resistor_chain(AppState& state, int resistors) {
  state.experiment_components = {part("电源1", "电源")};
  state.experiment_wires = {};
  std::string previous = "电源1∧";
  for (int i = 1; i <= resistors; ++i) {
    const std::string name = "电阻" + std::to_string(i);
    state.experiment_components.push_back(part(name, "电阻"));
    state.experiment_wires.push_back(wire(previous, name + "∧"));
    previous = name + "∨";
  }
  state.experiment_wires.push_back(wire(previous, "电源1∨"));
  state.diagram_source = Board::Experiment;
}

struct OpenedDiagram {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  OpenedDiagram() {
    main_window.initialise();
    wire_lamp_loop(state);
    show_diagram_window(main_window.context(), Board::Experiment);
  }
};

struct DiagramWindowFixture : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  test_support::RecordingControls controls;
  AppContext app{state, services, controls};
  RecordingDiagramWindow window;
  DiagramContext context{app, window};

  void lamp_loop() {
    wire_lamp_loop(state);
    state.diagram_source = Board::Experiment;
  }
  void resistor_chain(int resistors) { wire_resistor_chain(state, resistors); }
};

TEST_F(DiagramWindowFixture, CreationBuildsSizesAndCaptions) {
  lamp_loop();
  state.power_direction = 1;
  init_diagram_window(context);
  EXPECT_EQ(state.power_direction, 0);
  EXPECT_EQ(window.items, std::vector<int>{0});  // selected quietly: no second build
  EXPECT_EQ(state.diagram_window_open, 1);
  EXPECT_EQ(state.diagram_symbol_pictures.size(), 59u);
  EXPECT_EQ(window.shown, std::vector<QSize>{QSize(348, 200)});
  EXPECT_EQ(state.diagram_image.size(), QSize(348, 200));
  // The diagram is 363 wide with its margin; the window is kept wide enough for the bottom row.
  EXPECT_EQ(window.sizes, (std::vector<std::pair<int, int>>{{517, 277}}));
  EXPECT_EQ(window.captions, std::vector<std::string>{"实物图生成简化电路图"});
  EXPECT_EQ(window.closings, 0);

  change_power_direction(context, 1);
  EXPECT_EQ(state.power_direction, 1);
  EXPECT_EQ(window.shown.size(), 2u);
  change_power_direction(context, 7);  // another item keeps the direction
  EXPECT_EQ(state.power_direction, 1);
}

// A diagram wider or taller than the screen: the window keeps to the
// screen's free area, the canvas keeps the whole diagram to scroll, and the
// buttons stay at the window's bottom right, inside the screen.
TEST_F(DiagramWindowFixture, WindowKeepsToTheScreen) {
  resistor_chain(17);
  window.box = {-13, 50, 447, 381};
  init_diagram_window(context);
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_GT(window.shown[0].width() + 15, window.area.width);  // the diagram itself is not cut
  EXPECT_EQ(window.box, (WindowBox{0, 0, 1600, 277}));
  window.box = {-13, 50, 447, 381};
  refresh_diagram(context);  // built again where it is
  EXPECT_EQ(window.box, (WindowBox{0, 50, 1600, 277}));
  for (const auto& place : layout_diagram_window(window.box.width, window.box.height).places)
    EXPECT_LE(place.x + place.width, window.box.width) << place.control;
}

// A diagram of more pixels than a bitmap's budget is not drawn as a picture
// (a big circuit's would take gigabytes): the window says so in its place,
// and keeps the drawing to save as SVG or PDF and to print. Zoomed in, it is not
// drawn either.
TEST_F(DiagramWindowFixture, ADiagramTooLargeForABitmapIsKeptAsItsDrawingOnly) {
  resistor_chain(2500);
  init_diagram_window(context);
  EXPECT_EQ(state.diagram_window_open, 1);
  ASSERT_FALSE(within_bitmap_budget(state.diagram_drawing.width, state.diagram_drawing.height))
      << state.diagram_drawing.width << "x" << state.diagram_drawing.height;
  EXPECT_TRUE(state.diagram_image.isNull());
  EXPECT_TRUE(window.shown.empty());
  ASSERT_EQ(window.notes.size(), 1u);
  EXPECT_NE(window.notes[0].find(std::to_string(state.diagram_drawing.width) + " × "), std::string::npos)
      << window.notes[0];
  EXPECT_TRUE(diagram_picture_at(state, 200).isNull());
  EXPECT_FALSE(state.diagram_drawing.empty());
}

TEST_F(DiagramWindowFixture, RefusalClosesAfterTheHandlerAndTouchesNoControl) {
  lamp_loop();
  init_diagram_window(context);
  state.experiment_components = {part("电灯1", "电灯")};  // the source is gone
  refresh_diagram(context);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示：");
  EXPECT_EQ(window.closings, 1);
  EXPECT_EQ(state.diagram_window_open, 0);
  EXPECT_TRUE(state.diagram_image.isNull());
  EXPECT_EQ(window.shown.size(), 1u);  // nothing drawn after the refusal
  EXPECT_EQ(window.captions.size(), 1u);

  close_diagram_window(state);
  EXPECT_TRUE(state.three_terminal_cases.empty());
  EXPECT_TRUE(state.diagram_symbol_pictures.empty());
}

TEST_F(DiagramWindowFixture, RequestsDuringABuildAreIgnored) {
  lamp_loop();
  init_diagram_window(context);
  state.diagram_build_running = true;  // a build waits in its message box
  refresh_diagram(context);
  change_power_direction(context, 1);
  rebuild_open_diagram(context);
  EXPECT_EQ(build_simplified_diagram(context, Board::Experiment), 0);
  EXPECT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(state.power_direction, 0);
  EXPECT_EQ(window.raised, 0);
  state.diagram_build_running = false;
  rebuild_open_diagram(context);
  EXPECT_EQ(window.raised, 1);
  EXPECT_EQ(window.shown.size(), 2u);
  EXPECT_FALSE(state.diagram_build_running);
}

TEST(DiagramWindowLayout, ControlsFollowTheWindowSize) {
  const DiagramWindowGeometry design = layout_diagram_window(447, 381);
  ASSERT_EQ(design.places.size(), 7u);
  EXPECT_EQ(design.places[0].width, 432);
  EXPECT_EQ(design.places[0].height, 304);
  EXPECT_EQ(design.places[3].x, 268);
  EXPECT_EQ(design.places[3].y, 316);
  EXPECT_EQ(design.places[4].x, 350);
  EXPECT_EQ(design.places[2].y, 320);
  EXPECT_EQ(design.places[1].y, 318);
  EXPECT_EQ(design.places[5].x, 186);  // "打印", left of "刷 新" with the buttons' spacing
  EXPECT_EQ(design.places[5].y, 316);
  // At the narrowest window a diagram gets, the bottom row's controls do not overlap.
  std::vector<DiagramWindowGeometry::Place> row = layout_diagram_window(517, 277).places;
  row.erase(row.begin());
  std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  for (std::size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i - 1].x + row[i - 1].width, row[i].x) << row[i].control;
}

// The diagram window zooms as the boards do: the same zoom box and keys,
// Ctrl+wheel about the pointer, the diagram drawn again at the zoom (and at
// 100 % exactly as before), and the saved picture always at 100 %.
TEST(DiagramWindowZoom, BoxKeysAndWheelZoomTheShownDiagramOnly) {
  OpenedDiagram opened;
  AppState& state = opened.state;
  test_support::FakeServices& services = opened.services;
  ASSERT_EQ(windows_named("简化电路图").size(), 1u);
  QWidget* diagram = windows_named("简化电路图")[0];
  auto* box = diagram->findChild<QComboBox*>(qstr(control_names::kZoomBox));
  auto* board_box = opened.main_window.findChild<QComboBox*>(qstr(control_names::kZoomBox));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), board_box->count());
  for (int i = 0; i < box->count(); ++i) EXPECT_EQ(box->itemText(i), board_box->itemText(i));
  auto* area = diagram->findChild<QScrollArea*>(qstr(control_names::kDiagramView));
  auto* label = qobject_cast<QLabel*>(area->widget());
  const auto shown = [label] { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
  const QImage at_100 = state.diagram_image.convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(shown() == at_100);
  const auto saved = [&] {
    services.dialog_answers.push_back("/p/d.png");
    services.answers.push_back(MessageAnswer::No);
    diagram->findChild<QPushButton*>(qstr(control_names::kDiagramSave))->click();
    return services.files.at("/p/d.png");
  };
  const std::string saved_at_100 = saved();

  const int index = box->findText(QStringLiteral("200%"));
  box->setCurrentIndex(index);
  emit box->activated(index);
  EXPECT_EQ(shown().size(), at_100.size() * 2);
  EXPECT_TRUE(shown() == diagram_picture_at(state, 200).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(saved(), saved_at_100);

  // Ctrl+wheel about the pointer: the diagram's point under it stays there.
  diagram->resize(300, 250);
  QApplication::processEvents();
  const QPoint pointer(120, 80);
  const auto under = [&](int zoom) {
    return QPointF(pointer.x() + area->horizontalScrollBar()->value(),
                   pointer.y() + area->verticalScrollBar()->value()) *
           100.0 / zoom;
  };
  const QPointF before = under(200);
  QWheelEvent wheel(pointer, area->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(area->viewport(), &wheel);
  EXPECT_EQ(box->currentText(), QStringLiteral("225%"));
  EXPECT_EQ(shown().width(), (at_100.width() * 225 + 99) / 100);
  EXPECT_NEAR(under(225).x(), before.x(), 1.0);
  EXPECT_NEAR(under(225).y(), before.y(), 1.0);

  // The keys, in the active window.
  ASSERT_TRUE(test_support::activate(diagram));
  const std::pair<QKeyCombination, const char*> keys[] = {{Qt::CTRL | Qt::Key_Minus, "200%"},
                                                          {Qt::CTRL | Qt::Key_Equal, "225%"},
                                                          {Qt::CTRL | Qt::Key_Plus, "250%"},
                                                          {Qt::CTRL | Qt::Key_0, "100%"}};
  for (const auto& [key, text] : keys) {
    QTest::keyClick(diagram, key.key(), key.keyboardModifiers());
    EXPECT_EQ(box->currentText(), QString::fromUtf8(text));
  }
  EXPECT_TRUE(shown() == at_100);
  EXPECT_EQ(saved(), saved_at_100);
}

// Zoomed in past what a bitmap holds, the window says so in the diagram's
// place rather than keep the picture of the zoom before; at 100 % the
// diagram is back.
TEST(DiagramWindowZoom, AZoomTooLargeForABitmapIsSaid) {
  OpenedDiagram opened;
  AppState& state = opened.state;
  wire_resistor_chain(state, 300);
  QWidget* diagram = windows_named("简化电路图")[0];
  diagram->findChild<QPushButton*>(qstr(control_names::kDiagramRefresh))->click();
  const int width = state.diagram_drawing.width, height = state.diagram_drawing.height;
  ASSERT_TRUE(within_bitmap_budget(width, height)) << width << "x" << height;
  ASSERT_FALSE(within_bitmap_budget(width * 3, height * 3)) << width << "x" << height;
  auto* box = diagram->findChild<QComboBox*>(qstr(control_names::kZoomBox));
  auto* view = diagram->findChild<QScrollArea*>(qstr(control_names::kDiagramView));
  auto* label = qobject_cast<QLabel*>(view->widget());
  for (const int zoom : {300, 100}) {
    SCOPED_TRACE(zoom);
    const int index = box->findText(QString::number(zoom) + "%");
    box->setCurrentIndex(index);
    emit box->activated(index);
    if (zoom == 100) {
      EXPECT_TRUE(label->text().isEmpty());
      EXPECT_EQ(label->pixmap().size(), state.diagram_image.size());
    } else {
      EXPECT_TRUE(label->pixmap().isNull());
      EXPECT_EQ(label->text().toStdString(), diagram_too_large_note(state, zoom));
      EXPECT_NE(label->text().indexOf(QString::number(width * 3) + " × "), -1) << label->text().toStdString();
    }
  }
}

// Replaced, the board takes its diagram window with it: what the window
// showed, saved or printed is gone. Replacing the other board leaves it.
TEST(DiagramWindowLifetime, AReplacedBoardClosesItsDiagram) {
  OpenedDiagram opened;
  AppContext& context = opened.main_window.context();
  ASSERT_EQ(windows_named("简化电路图").size(), 1u);
  new_drawing(context);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(windows_named("简化电路图").size(), 1u) << "the hand drawing was replaced, not the experiment";
  EXPECT_TRUE(windows_named("简化电路图")[0]->isVisible());

  new_experiment(context);
  EXPECT_FALSE(opened.state.diagram_window_open);
  EXPECT_TRUE(opened.state.diagram_drawing.empty()) << "nothing left to save or print";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(windows_named("简化电路图").empty());
  // A new diagram opens on the new board.
  wire_lamp_loop(opened.state);
  show_diagram_window(context, Board::Experiment);
  ASSERT_EQ(windows_named("简化电路图").size(), 1u);
  EXPECT_FALSE(opened.state.diagram_drawing.empty());
}

// Esc closes the window from its diagram or its bottom row, as it closes the
// instrument windows; what it showed goes with it.
TEST(DiagramWindowLifetime, EscClosesIt) {
  for (const char* control : {control_names::kDiagramView, control_names::kDiagramRefresh}) {
    SCOPED_TRACE(control);
    OpenedDiagram opened;
    ASSERT_EQ(windows_named("简化电路图").size(), 1u);
    QTest::keyClick(windows_named("简化电路图")[0]->findChild<QWidget*>(qstr(control)), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows_named("简化电路图").empty());
    EXPECT_FALSE(opened.state.diagram_window_open);
    EXPECT_TRUE(opened.state.diagram_drawing.empty());
  }
}

// Once a gesture has changed the board the diagram shows, the window shows
// the new circuit, as 刷新 would, so that 保存 and 打印 give out no circuit
// that has gone; a gesture on the other board leaves it.
TEST(DiagramWindowLifetime, AnEditOfItsBoardDrawsTheDiagramAgain) {
  OpenedDiagram opened;
  AppState& state = opened.state;
  AppContext& context = opened.main_window.context();
  const QImage loop = state.diagram_image;
  ASSERT_FALSE(loop.isNull());

  begin_edit(state, Board::Drawing);
  state.drawing_components.push_back(part("电灯1", "电灯"));
  settle_edits(context);
  EXPECT_EQ(state.diagram_image, loop) << "the other board's edit";

  begin_edit(state, Board::Experiment);
  state.experiment_components.push_back(part("电灯2", "电灯"));
  state.experiment_wires.at(2).end_b = "电灯2∧";
  state.experiment_wires.push_back(wire("电灯2∨", "电源1∨"));
  settle_edits(context);
  const QImage series = state.diagram_image;
  EXPECT_NE(series, loop);
  ASSERT_EQ(windows_named("简化电路图").size(), 1u);
  windows_named("简化电路图")[0]->findChild<QPushButton*>(qstr(control_names::kDiagramRefresh))->click();
  EXPECT_EQ(state.diagram_image, series) << "what 刷新 shows";
  EXPECT_TRUE(opened.services.message_boxes.empty());
}

// The diagram window and the board draw from the main window's context:
// neither a diagram window closed by a refusal, nor the open one, nor the
// board outlives the main window.
TEST(DiagramWindowLifetime, NoWindowOutlivesTheMainWindow) {
  const auto diagram_windows = [&] { return windows_named("简化电路图"); };
  {
    OpenedDiagram opened;
    AppState& state = opened.state;
    MainWindow& main_window = opened.main_window;
    ASSERT_EQ(diagram_windows().size(), 1u);
    state.experiment_components = {part("电灯1", "电灯")};  // refused at the next refresh
    diagram_windows()[0]->findChild<QPushButton*>(qstr(control_names::kDiagramRefresh))->click();
    ASSERT_EQ(opened.services.message_boxes.size(), 1u);
    wire_lamp_loop(state);
    show_diagram_window(main_window.context(), Board::Experiment);
    open_drawboard(main_window.context());
    ASSERT_EQ(windows_named(control_names::kDrawboardWindow).size(), 1u);
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(diagram_windows().empty());
  EXPECT_TRUE(windows_named(control_names::kDrawboardWindow).empty());
}

}  // namespace
}  // namespace amp
