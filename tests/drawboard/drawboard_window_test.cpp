// The real board window, offscreen: it opens with the placing tool, a press
// on its canvas reaches the handlers, and closing it asks about unsaved
// changes before it discards the drawing. Only the left button runs the
// presses of its panel labels, and a right click in the annotation box
// commits it without opening an edit menu. Zoomed, it places a symbol where
// it places it at 100 %. In English its palette's buttons show whole names,
// broken in two where needed, with the name as tooltip and accessible name.

#include "drawboard/drawboard_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtMath>
#include <optional>

#include "board_controls_double.h"
#include "drawboard/board_annotation_page.h"
#include "drawboard/board_hints.h"
#include "drawboard/board_settings.h"
#include "platform/action_names.h"
#include "drawboard_fixture.h"
#include "model/board_edits.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "support/english_chosen.h"
#include "support/null_window_controls.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

QMainWindow* board_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == qstr(control_names::kDrawboardWindow) && w->isVisible())
      return qobject_cast<QMainWindow*>(w);
  return nullptr;
}

void click(QWidget* widget, QPoint at, QEvent::Type type = QEvent::MouseButtonPress,
           Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A right click as the window system delivers it: press, the context-menu
// request, release.
void right_click(QWidget* widget, QPoint at = QPoint(2, 2)) {
  click(widget, at, QEvent::MouseButtonPress, Qt::RightButton);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &request);
  click(widget, at, QEvent::MouseButtonRelease, Qt::RightButton);
}

bool menu_shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(w) != nullptr && w->isVisible()) return true;
  return false;
}

TEST(DrawboardWindow, OpensPlacesASymbolAndAsksBeforeClosingWithUnsavedChanges) {
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls main_window;
  AppContext context{state, services, main_window};
  show_drawboard_window(context, std::make_unique<test::BoardCommandsDouble>(state));
  QMainWindow* window = board_window();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(context.drawboard, nullptr);
  EXPECT_EQ(state.drawing_tool, placing(Kind::PowerSource));
  auto* first = window->findChild<QToolButton*>(qstr(control_names::kDrawingPartButton));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isChecked());

  auto* canvas = window->findChild<QLabel*>(qstr(control_names::kDrawingCanvas));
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
  EXPECT_EQ(context.drawboard, nullptr);
  EXPECT_TRUE(state.drawing_components.empty());
  EXPECT_EQ(services.message_boxes.size(), 2u);
}

// A drawing made in a larger window, opened in the default one: at 100 %
// the scroll bars reach its far corner and the grid lies under all of it;
// scrolling there, by the bars or by dragging the empty area, is no edit.
TEST(DrawboardWindow, ADrawingBeyondTheCanvasIsReachedWithScrollBarsAt100Percent) {
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls main_window;
  AppContext context{state, services, main_window};
  state.drawing_components.push_back(test::board_symbol("电阻1", 25, 30, 20));
  show_drawboard_window(context, std::make_unique<test::BoardCommandsDouble>(state));
  QMainWindow* window = board_window();
  ASSERT_NE(window, nullptr);
  auto* canvas = window->findChild<QLabel*>(qstr(control_names::kDrawingCanvas));
  auto* across = canvas->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
  auto* down = canvas->findChild<QScrollBar*>(qstr(control_names::kVerticalScrollBar));
  ASSERT_NE(across, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(state.drawing_view.zoom, 100);
  EXPECT_FALSE(across->isHidden());
  EXPECT_FALSE(down->isHidden());
  EXPECT_GE(state.grid_columns, 32) << "the grid reaches the symbol's far side";
  EXPECT_GE(state.grid_rows, 22);
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  const Point far = state.drawing_view.to_window(
      {state.grid_origin_x + 32 * state.grid_cell_width, state.grid_origin_y + 22 * state.grid_cell_height});
  EXPECT_LE(far.x, canvas->width() - down->width()) << "the symbol's far side in sight";
  EXPECT_LE(far.y, canvas->height() - across->height());
  EXPECT_FALSE(has_unsaved_changes(state, amp::Board::Drawing));

  // Dragging the empty area with the select tool scrolls back: still no edit.
  choose_drawboard_tool(context, {});
  const QPoint empty(20, 20);
  click(canvas, empty);
  QMouseEvent move(QEvent::MouseMove, QPoint(300, 200), canvas->mapToGlobal(QPoint(300, 200)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  click(canvas, QPoint(300, 200), QEvent::MouseButtonRelease);
  EXPECT_LT(across->value(), across->maximum());
  EXPECT_EQ(state.drawing_components.at(1).x, 30);
  EXPECT_FALSE(has_unsaved_changes(state, amp::Board::Drawing));
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the hint box shows its whole text: its lines, wrapped at the
// box's width as the font measures them, fit its height, and it has nothing
// to scroll.
bool shows_whole(const QTextEdit* box) {
  const QFontMetrics metrics(box->document()->defaultFont());
  const int margin = qCeil(box->document()->documentMargin());
  const QRect room = box->viewport()->rect().adjusted(margin, margin, -margin, -margin);
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, box->toPlainText());
  return needed.height() <= room.height() && box->verticalScrollBar()->maximum() == 0;
}

// At the size it opens, in either language (English with its wider side
// panel), the board shows the design grid of 18 x 14 cells and every hint it
// can give whole: the tools', the colour bar's by tool, the grid mark's, the
// battery's name and the arrow page's limit.
TEST(DrawboardWindow, OpensShowingTheDesignGridAndEveryHintWhole) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Chinese");
    std::optional<test_support::EnglishChosen> english_chosen;
    if (english) english_chosen.emplace();
    AppState state;
    state.side_panel_extra = english ? 60 : 0;  // as a translation's longer captions widen it
    test_support::FakeServices services;
    test_support::NullWindowControls main_window;
    AppContext context{state, services, main_window};
    show_drawboard_window(context, std::make_unique<test::BoardCommandsDouble>(state));
    QMainWindow* window = board_window();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(state.grid_columns, 18);
    EXPECT_GE(state.grid_rows, 14);
    auto* hint = window->findChild<QTextEdit*>(qstr(control_names::kDrawingHintBox));
    ASSERT_NE(hint, nullptr);
    const auto check = [&](const std::string& what) {
      EXPECT_FALSE(hint->toPlainText().isEmpty()) << what;
      EXPECT_TRUE(shows_whole(hint)) << what << ": " << hint->toPlainText().toStdString();
    };
    std::vector<BoardTool> tools = {{Tool::Select}, {Tool::Delete}, {Tool::Wire}};
    for (const PaletteTool& tool : kDrawingTools) tools.push_back(tool.tool);
    for (const BoardTool& tool : tools) {
      choose_drawboard_tool(context, tool);
      if (tool.tool != Tool::Arrow && tool.tool != Tool::Annotation) check("tool hint");
      show_colour_bar_hint(context);
      check("colour bar hint");
    }
    show_grid_mark_hint(context);
    check("grid mark hint");
    for (const std::string& text : every_board_hint()) {
      context.drawboard->set_hint(text);
      check(text);
    }
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The board window open with one power source placed and selected.
class OpenBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    auto commands = std::make_unique<test::BoardCommandsDouble>(state);
    commands_ = commands.get();
    show_drawboard_window(context, std::move(commands));
    window = board_window();
    ASSERT_NE(window, nullptr);
    const QPoint grid_point(state.grid_origin_x + 3 * 30, state.grid_origin_y + 3 * 30);
    click(find(control_names::kDrawingCanvas), grid_point);
    click(find(control_names::kDrawingCanvas), grid_point, QEvent::MouseButtonRelease);
    ASSERT_EQ(state.selected_symbol, 1);
  }
  void TearDown() override {
    if (window == nullptr) return;
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <typename T = QWidget>
  T* find(const char* name) {
    T* widget = window->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls main_window;
  AppContext context{state, services, main_window};
  test::BoardCommandsDouble* commands_ = nullptr;
  QMainWindow* window = nullptr;
};

// The board opened in English (chosen before the fixture opens it).
class OpenEnglishBoard : public OpenBoard {
  const test_support::EnglishChosen english_chosen_;
};

TEST_F(OpenEnglishBoard, PaletteButtonsShowWholeNamesThatFit) {
  int broken = 0;
  for (const QToolButton* button : window->findChildren<QToolButton*>(QRegularExpression(
           QStringLiteral("^(%1|%2)")
               .arg(qstr(control_names::kDrawingPartButton), qstr(control_names::kDrawingPaletteButton))))) {
    const QString name = button->toolTip();
    EXPECT_EQ(button->accessibleName(), name);
    QString joined = button->text();
    joined.replace(QStringLiteral("-\n"), name.contains(u'-') ? QStringLiteral("-") : QString());
    joined.replace(u'\n', u' ');
    EXPECT_EQ(joined, name);
    const QStringList lines = button->text().split(u'\n');
    broken += lines.size() > 1 ? 1 : 0;
    for (const QString& line : lines)
      EXPECT_LE(button->fontMetrics().horizontalAdvance(line),
                button->width() - button->iconSize().width() - 12)
          << line.toStdString();
    EXPECT_LE(lines.size() * button->fontMetrics().lineSpacing(), button->height()) << name.toStdString();
  }
  EXPECT_GT(broken, 0);  // the two-way switch at least
}

TEST_F(OpenBoard, OnlyTheLeftButtonRunsThePanelsPressCommands) {
  const int code = state.drawing_components.at(1).word19;
  for (const char* name :
       {control_names::kTurnLeftLabel, control_names::kTurnRightLabel, control_names::kFlipLeftRightLabel,
        control_names::kFlipUpDownLabel, control_names::kNameField, control_names::kDrawingPageLabel,
        control_names::kDrawingWireColourLabel, control_names::kDrawingFontFaceLabel,
        control_names::kDrawingFontFaceDropDown, control_names::kDrawingFontSizeLabel,
        control_names::kDrawingFontSizeDropDown, control_names::kBoldValue,
        control_names::kDrawingBoldCaption, control_names::kItalicValue, control_names::kDrawingItalicCaption,
        control_names::kUnderlineValue, control_names::kDrawingUnderlineCaption}) {
    QWidget* widget = find(name);
    if (widget == nullptr) continue;
    click(widget, QPoint(2, 2), QEvent::MouseButtonPress, Qt::RightButton);
    click(widget, QPoint(2, 2), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(state.drawing_components.at(1).word19, code) << name;
    EXPECT_EQ(state.drawing_tool, placing(Kind::PowerSource)) << name;
    EXPECT_EQ(state.drawing_tool_page_offset, 0) << name;
    EXPECT_TRUE(commands_->calls.empty()) << name;
    for (const char* list : {control_names::kDrawingFontFaceList, control_names::kDrawingFontSizeList})
      EXPECT_FALSE(find(list)->isVisibleTo(window)) << name;
    for (const char* flag :
         {control_names::kBoldValue, control_names::kItalicValue, control_names::kUnderlineValue})
      EXPECT_EQ(find<QLabel>(flag)->text(), QStringLiteral("否")) << name;
  }
  click(find(control_names::kTurnLeftLabel), QPoint(2, 2));
  EXPECT_NE(state.drawing_components.at(1).word19, code);
}

TEST_F(OpenBoard, RightClickInTheAnnotationBoxCommitsItAndOpensNoEditMenu) {
  choose_drawboard_tool(context, {Tool::Annotation});
  click(find(control_names::kDrawingCanvas), QPoint(200, 200));
  auto* box = find<QTextEdit>(control_names::kDrawingAnnotationBox);
  ASSERT_TRUE(box->isVisibleTo(window));
  box->insertPlainText(QStringLiteral("R1"));
  right_click(box->viewport());
  EXPECT_FALSE(menu_shown());
  EXPECT_EQ(state.drawing_tool, BoardTool{});
  EXPECT_FALSE(box->isVisibleTo(window));
  ASSERT_EQ(state.drawing_annotations.size(), 1u);
  EXPECT_EQ(state.drawing_annotations.at(1).text, "R1");
}

// The file menu prints the drawing as the tool bar's "打印" does, and holds
// Ctrl+P: the one action of the window that key runs, so that it is no
// ambiguous shortcut that runs nothing.
TEST_F(OpenBoard, TheFileMenuPrintsWithCtrlP) {
  QAction* print = nullptr;
  for (QAction* action : find<QMenu>("file_menu")->actions())
    if (action->objectName() == QLatin1String(action_names::kPrint)) print = action;
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  print->trigger();
  EXPECT_EQ(commands_->calls, std::vector<std::string>{"print"});
  int keyed = 0;
  for (const QAction* action : window->findChildren<QAction*>())
    keyed += action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+P"))) ? 1 : 0;
  EXPECT_EQ(keyed, 1);
}

// Zoomed from its own zoom box, the board places a symbol where a press at
// the same board point places it at 100 %, and remembers its zoom.
TEST(DrawboardWindow, PlacesAtEveryZoomWhereItPlacesAt100Percent) {
  for (const int zoom : {50, 200, 300}) {
    AppState state;
    test_support::FakeServices services;
    test_support::NullWindowControls main_window;
    AppContext context{state, services, main_window};
    show_drawboard_window(context, std::make_unique<test::BoardCommandsDouble>(state));
    QMainWindow* window = board_window();
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QComboBox*>(qstr(control_names::kZoomBox));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(QString::number(zoom) + "%");
    box->setCurrentIndex(index);
    emit box->activated(index);
    EXPECT_EQ(state.drawing_view.zoom, zoom);
    EXPECT_EQ(services.settings.at("SHSFBL"), std::to_string(zoom));

    const Point at =
        state.drawing_view.to_window({state.grid_origin_x + 3 * 30, state.grid_origin_y + 2 * 30});
    auto* canvas = window->findChild<QLabel*>(qstr(control_names::kDrawingCanvas));
    click(canvas, QPoint(at.x, at.y));
    click(canvas, QPoint(at.x, at.y), QEvent::MouseButtonRelease);
    ASSERT_EQ(state.drawing_components.size(), 1u) << zoom;
    EXPECT_EQ(state.drawing_components.at(1).x, 2) << zoom;
    EXPECT_EQ(state.drawing_components.at(1).y, 1) << zoom;

    services.answers = {MessageAnswer::No};
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace amp
