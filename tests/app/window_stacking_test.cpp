// The program's own windows under a real window manager (run inside
// wm_session.sh): with the main window maximised or full screen, a click on
// its experiment area gives it the focus and raises it, and the diagram
// window, the drawing board and the resistance box's window stay above it.

#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "app/board_commands.h"
#include "app/owned_windows.h"
#include "drawboard/drawboard_window.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "support/english_chosen.h"
#include "support/fake_services.h"

namespace amp {
namespace {

// Each wait ends as soon as the window manager has answered; the bound is
// for a machine running several copies of the suite at once.
constexpr int kWindowManagerWait = 60000;  // ms

bool required() { return !qEnvironmentVariableIsEmpty("AMPELUNE_CI"); }

// The root window's properties that the window manager keeps.
class RootProperties {
 public:
  RootProperties() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
      connection_ = x11->connection();
    if (connection_ == nullptr) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    stacking_ = atom("_NET_CLIENT_LIST_STACKING");
    active_ = atom("_NET_ACTIVE_WINDOW");
  }
  bool available() const { return connection_ != nullptr; }

  // The managed windows from the bottom of the stack to its top.
  std::vector<xcb_window_t> stacking() const { return windows(stacking_); }
  // The window that `window` tells the window manager it belongs to.
  xcb_window_t owner_of(const QWidget* window) const {
    const std::vector<xcb_window_t> owner =
        windows(static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
    return owner.empty() ? xcb_window_t{XCB_WINDOW_NONE} : owner.front();
  }
  xcb_window_t active() const {
    const std::vector<xcb_window_t> active = windows(active_);
    return active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.front();
  }

 private:
  xcb_atom_t atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  std::vector<xcb_window_t> windows(xcb_atom_t property) const { return windows(root_, property); }
  std::vector<xcb_window_t> windows(xcb_window_t holder, xcb_atom_t property) const {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, holder, property, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    std::vector<xcb_window_t> found;
    if (reply != nullptr && reply->format == 32) {
      const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
      found.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return found;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t stacking_ = XCB_ATOM_NONE;
  xcb_atom_t active_ = XCB_ATOM_NONE;
};

std::optional<std::size_t> place_in(const std::vector<xcb_window_t>& stack, const QWidget* window) {
  const auto found = std::find(stack.begin(), stack.end(), static_cast<xcb_window_t>(window->winId()));
  if (found == stack.end()) return std::nullopt;
  return static_cast<std::size_t>(found - stack.begin());
}

bool above(const std::vector<xcb_window_t>& stack, const QWidget* window, const QWidget* below) {
  const std::optional<std::size_t> upper = place_in(stack, window);
  const std::optional<std::size_t> lower = place_in(stack, below);
  return upper && lower && *upper > *lower;
}

// A point of the experiment area, on the screen, that no other window covers
// nor comes near (its frame's width may be known to Qt only roughly).
std::optional<QPoint> free_point(const QWidget* area, const std::vector<QWidget*>& others) {
  const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
  constexpr int kSteps = 16;
  constexpr int kNear = 40;  // px
  for (int i = 1; i < kSteps; ++i)
    for (int j = 1; j < kSteps; ++j) {
      const QPoint point(shown.left() + shown.width() * i / kSteps,
                         shown.top() + shown.height() * j / kSteps);
      if (std::none_of(others.begin(), others.end(), [&](const QWidget* other) {
            return other->frameGeometry().adjusted(-kNear, -kNear, kNear, kNear).contains(point);
          }))
        return point;
    }
  return std::nullopt;
}

// A test runs under the window manager; it fails in CI and is skipped
// elsewhere when not.
#define REQUIRE_WINDOW_MANAGER(root)                                                   \
  if (qEnvironmentVariableIsEmpty("AMPELUNE_WM_SESSION") || !(root).available()) {     \
    if (required()) FAIL() << "no window manager in CI: not run inside wm_session.sh"; \
    GTEST_SKIP() << "not run inside wm_session.sh";                                    \
  }

// The program's main window, made as the program makes it.
struct Desk {
  AppState state;
  test_support::FakeServices services;
  MainWindow main_window{state, services};
  Desk() { main_window.initialise(); }
};

// Keys pressed as the window manager passes them on, not events Qt makes up.
void press_keys(const char* keys) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)}),
            0);
}

enum class MainShown { Maximised, FullScreen };

const char* name_of(MainShown shown) { return shown == MainShown::FullScreen ? "FullScreen" : "Maximised"; }
void PrintTo(MainShown shown, std::ostream* out) { *out << name_of(shown); }

class WindowStacking : public ::testing::TestWithParam<MainShown> {};

TEST_P(WindowStacking, TheProgramsWindowsStayAboveTheMainWindowClickedOn) {
  RootProperties root;
  REQUIRE_WINDOW_MANAGER(root);
  Desk desk;
  MainWindow& main_window = desk.main_window;
  if (GetParam() == MainShown::FullScreen)
    main_window.showFullScreen();
  else
    main_window.show_maximised();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window, kWindowManagerWait));
  const QRect screen = main_window.screen()->geometry();
  if (GetParam() == MainShown::FullScreen) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_window.geometry() == screen; }, kWindowManagerWait))
        << main_window.geometry().width() << "x" << main_window.geometry().height() << "+"
        << main_window.geometry().x() << "+" << main_window.geometry().y();
  }

  const std::vector<QWidget*> owned = test_support::open_owned_windows(main_window);
  ASSERT_EQ(owned.size(), 3u);
  // Each is up once it has told the window manager whom it belongs to (the
  // program does that from its event loop, just after the window is shown)
  // and the window manager has stacked it above the main window. Until then
  // a click could come sooner than any pupil's.
  const auto main_id = static_cast<xcb_window_t>(main_window.winId());
  for (QWidget* window : owned)
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return root.owner_of(window) == main_id && above(root.stacking(), window, &main_window); },
        kWindowManagerWait))
        << qPrintable(window->objectName());

  // The click must move the focus: another window has it first.
  owned.back()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return root.active() == static_cast<xcb_window_t>(owned.back()->winId()); }, kWindowManagerWait));

  const std::optional<QPoint> point =
      free_point(main_window.findChild<QWidget*>(qstr(control_names::kCanvas)), owned);
  ASSERT_TRUE(point.has_value());
  // The pointer's click, as the window manager sees it, not an event Qt makes up.
  const int clicked =
      QProcess::execute(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point->x()),
                         QString::number(point->y()), QStringLiteral("click"), QStringLiteral("1")});
  ASSERT_EQ(clicked, 0);
  // The window manager names the main window active once it has handled the
  // click in full: focus and raise.
  ASSERT_TRUE(QTest::qWaitFor([&] { return root.active() == main_id; }, kWindowManagerWait));
  const std::vector<xcb_window_t> stack = root.stacking();
  for (QWidget* window : owned)
    EXPECT_TRUE(above(stack, window, &main_window)) << qPrintable(window->objectName());
  close_drawboard_window(main_window.context());
}

// The diagram window and the drawing board open, frame and all, below the
// main window's tool bar (whose buttons, the zoom box at its end among them,
// stay in sight) and within the screen's free area; the diagram window
// leaves the main window's settings panel in sight: on this screen's size and
// on a small laptop's.
TEST(WindowPlaces, TheOwnedWindowsOpenBelowTheMainToolBarBesideTheSettings) {
  RootProperties root;
  REQUIRE_WINDOW_MANAGER(root);
  Desk desk;
  MainWindow& main_window = desk.main_window;
  main_window.show_maximised();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window, kWindowManagerWait));
  const auto* bar = main_window.findChild<QToolBar*>(qstr(control_names::kMainToolBar));
  const auto* settings = main_window.findChild<QWidget*>(qstr(control_names::kSideTab));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(settings, nullptr);
  const std::vector<QWidget*> owned = test_support::open_owned_windows(main_window);
  ASSERT_GE(owned.size(), 2u);
  const int bar_bottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
  const QRect settings_shown(settings->mapToGlobal(QPoint(0, 0)), settings->size());
  const QString screen = QStringLiteral("%1x%2")
                             .arg(main_window.screen()->geometry().width())
                             .arg(main_window.screen()->geometry().height());
  for (QWidget* window : {owned[0], owned[1]}) {
    SCOPED_TRACE(qPrintable(window->objectName() + QStringLiteral(" on ") + screen));
    // Placed once the window manager has framed it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, kWindowManagerWait));
    const QRect frame = window->frameGeometry();
    EXPECT_GE(frame.top(), bar_bottom) << frame.top() << " over the tool bar ending at " << bar_bottom;
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  }
  ASSERT_EQ(owned[0]->objectName(), qstr(control_names::kDiagramWindow));
  const QRect diagram = owned[0]->frameGeometry();
  EXPECT_FALSE(diagram.intersects(settings_shown))
      << diagram.right() << " over the settings panel from " << settings_shown.left();
  close_drawboard_window(main_window.context());
}

// Alt and a menu's letter open the board's menus, as they do the main
// window's, in either language.
class WindowKeys : public ::testing::TestWithParam<bool> {};

TEST_P(WindowKeys, AltAndTheLetterOpenTheBoardsMenus) {
  RootProperties root;
  REQUIRE_WINDOW_MANAGER(root);
  std::optional<test_support::EnglishChosen> english;
  if (GetParam()) english.emplace();
  Desk desk;
  desk.main_window.show_maximised();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.main_window, kWindowManagerWait));
  open_drawboard(desk.main_window.context());
  QWidget* board = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == qstr(control_names::kDrawboardWindow) && top->isVisible()) board = top;
  ASSERT_NE(board, nullptr);
  board->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return root.active() == static_cast<xcb_window_t>(board->winId()); },
                              kWindowManagerWait));
  // The keys come where a pupil drawing by keys has them: on the board.
  QWidget* canvas = board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas));
  ASSERT_NE(canvas, nullptr);
  canvas->setFocus(Qt::OtherFocusReason);
  // A symbol placed by keys, and the focus on it. The list P shows runs an
  // event loop of its own: Enter is sent from within it, once it is up.
  QTimer list_up;
  QObject::connect(&list_up, &QTimer::timeout, [&list_up] {
    if (QApplication::activePopupWidget() == nullptr) return;
    list_up.stop();
    press_keys("Return");
  });
  list_up.start(50);
  press_keys("p");
  ASSERT_TRUE(QTest::qWaitFor([&] { return desk.state.drawing_components.size() == 1; }, kWindowManagerWait));
  ASSERT_TRUE(
      QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, kWindowManagerWait));
  for (const auto& [keys, menu] : {std::pair{"alt+f", "file_menu"}, std::pair{"alt+h", "help_menu"}}) {
    press_keys(keys);
    EXPECT_TRUE(QTest::qWaitFor(
        [&, menu = menu] {
          const QWidget* popup = QApplication::activePopupWidget();
          return popup != nullptr && popup->objectName() == QString::fromLatin1(menu);
        },
        kWindowManagerWait))
        << keys;
    press_keys("Escape");
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, kWindowManagerWait));
  }
  close_drawboard_window(desk.main_window.context());
}

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, WindowKeys, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "English" : "Chinese";
                         });

INSTANTIATE_TEST_SUITE_P(MaximisedAndFullScreen, WindowStacking,
                         ::testing::Values(MainShown::Maximised, MainShown::FullScreen),
                         [](const ::testing::TestParamInfo<MainShown>& info) { return name_of(info.param); });

}  // namespace
}  // namespace amp
