// The zoom of the experiment area in the real window: gestures reach the
// handlers in board coordinates at every zoom, so an edit saves the same
// bytes at any zoom, and the zoomed picture is the 100 % picture enlarged.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <utility>

#include "experiment_window.h"
#include "platform/drawn_extent.h"
#include "platform/image_canvas.h"
#include "platform/qt_string.h"
#include "support/fixture_files.h"
#include "view/current_dot_layer.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

using test_support::ExperimentWindow;
using test_support::kLampDown;
using test_support::kLampUp;
using test_support::kSourceDown;
using test_support::kSourceUp;
using test_support::kSwitchDown;
using test_support::kSwitchUp;

// Every kind of target, pressed at each zoom, is the one pressed at 100 %:
// the same drag moves the same thing by the same board distance. The points
// are multiples of 4 so that every zoom shows them on a whole pixel.
TEST(Zoom, EveryTargetIsHitAtEveryZoomAsAt100Percent) {
  struct Target {
    const char* what;
    Point at;
    bool picked_first;  // a wire's points are dragged once a click has picked the wire
  };
  const Target targets[] = {{"part", {500, 300}, false},
                            {"terminal", {252, 320}, false},
                            {"wire point", {92, 200}, true},
                            {"note", {320, 512}, false},
                            {"arrow", {140, 500}, false}};
  const auto edit = [](ExperimentWindow& board, const Target& target) {
    if (target.picked_first) {
      board.state.current_tool = BoardTool{};
      board.click(target.at);
    }
    board.drag(target.at, {target.at.x + 40, target.at.y + 24});
  };
  for (const Target& target : targets) {
    std::string at_100;
    std::string before;
    {
      ExperimentWindow plain;
      plain.build();
      before = plain.text();
      edit(plain, target);
      at_100 = plain.text();
    }
    ASSERT_TRUE(at_100 != before) << target.what << ": the drag moves something";
    for (int zoom : {50, 75, 150, 300}) {
      ExperimentWindow zoomed;
      zoomed.build();
      zoomed.choose_zoom(zoom);
      edit(zoomed, target);
      EXPECT_TRUE(zoomed.text() == at_100) << target.what << " at " << zoom << "%";
    }
  }
}

// Placing, wiring and dragging at 200 %, scrolling to each place, save the
// same bytes as at 100 %.
TEST(Zoom, EditsAt200PercentSaveTheBytesOfTheSameEditsAt100Percent) {
  std::string saved[2];
  for (int i = 0; i < 2; ++i) {
    ExperimentWindow board;
    if (i == 1) board.choose_zoom(200);
    board.build();
    board.place(Kind::Resistor, {440, 160});
    board.wire(kLampDown, kSourceDown, {{560, 300}, {520, 100}});
    board.drag({500, 300}, {530, 330});
    saved[i] = board.text();
    EXPECT_EQ(board.state.experiment_components.size(), 4u);
    EXPECT_EQ(board.state.experiment_wires.size(), 3u);
  }
  EXPECT_TRUE(saved[1] == saved[0]);
}

// Ctrl+wheel zooms about the pointer; the zoom is stored; scroll bars show
// only while zoomed; the picture saved or printed is the one shown at 100 %;
// F11 shows the window full screen and back.
TEST(Zoom, WheelKeysScrollBarsAndSavedPicture) {
  ExperimentWindow board;
  board.build();
  const auto saved_picture = [&board] {
    return board.window.canvas_picture(PictureSource::ExperimentArea).convertToFormat(QImage::Format_RGB32);
  };
  const QImage at_100 = saved_picture();
  auto* across = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
  EXPECT_FALSE(across->isVisible());

  const QPoint pointer(300, 200);
  board.state.experiment_view = BoardView{200, 100, 60};
  render_experiment(board.window.context(), RenderMode::Picture);
  const Point under = board.state.experiment_view.to_board(pointer.x(), pointer.y());
  QWheelEvent wheel(pointer, board.canvas()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(board.canvas(), &wheel);
  EXPECT_EQ(board.state.experiment_view.zoom, 225);
  EXPECT_EQ(board.state.experiment_view.to_board(pointer.x(), pointer.y()), under);
  EXPECT_EQ(board.services.settings.at("SFBL"), "225");
  EXPECT_TRUE(across->isVisible());
  EXPECT_EQ(across->value(), board.state.experiment_view.scroll_x);
  EXPECT_TRUE(saved_picture() == at_100);

  board.choose_zoom(100);
  EXPECT_FALSE(across->isVisible());
  EXPECT_EQ(board.state.experiment_view, BoardView{});

  // The keys, in the active window: in and out about the corner, back to 100 %, full screen.
  board.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&board.window));
  const std::pair<QKeyCombination, int> keys[] = {{Qt::CTRL | Qt::Key_Equal, 125},
                                                  {Qt::CTRL | Qt::Key_Plus, 150},
                                                  {Qt::CTRL | Qt::Key_Minus, 125},
                                                  {Qt::CTRL | Qt::Key_0, 100}};
  for (const auto& [key, zoom] : keys) {
    QTest::keyClick(&board.window, key.key(), key.keyboardModifiers());
    EXPECT_EQ(board.state.experiment_view, (BoardView{zoom, 0, 0})) << zoom;
  }
  QTest::keyClick(&board.window, Qt::Key_F11);
  EXPECT_TRUE(board.window.windowState() & Qt::WindowFullScreen);
  QTest::keyClick(&board.window, Qt::Key_F11);
  EXPECT_FALSE(board.window.windowState() & Qt::WindowFullScreen);
}

// "适合窗口" picks the largest step that shows everything drawn, scrolled to
// it, clear of the scroll bars; an empty board has nothing to fit and stays
// at 100 %. A circuit lying partly beyond the window is brought into view:
// at 100 % the board never scrolls, so a smaller step shows it.
TEST(Zoom, FittingTheWindowShowsEverythingDrawn) {
  ExperimentWindow board;
  auto* box = board.window.findChild<QComboBox*>(qstr(control_names::kZoomBox));
  const int fit = box->findText(QStringLiteral("适合窗口"));
  ASSERT_EQ(fit, box->count() - 1);
  board.choose_zoom(200);
  emit box->activated(fit);
  EXPECT_EQ(board.state.experiment_view, BoardView{});

  board.build();
  auto* across = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
  auto* down = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kVerticalScrollBar));
  const struct {
    const char* where;
    int shift;  // board pixels the whole experiment is moved right and down
    bool below_100;
  } layouts[] = {{"near the origin", 0, false},
                 {"partly beyond the window", 500, true},
                 {"sticking out above and left of the origin", -60, true}};
  int shifted = 0;
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.where);
    board.state.experiment_view = BoardView{};
    const int by = layout.shift - std::exchange(shifted, layout.shift);
    for (ComponentRecord& c : board.state.experiment_components) c.x += by, c.y += by;
    for (WireRecord& w : board.state.experiment_wires)
      for (Point& p : w.points) p.x += by, p.y += by;
    for (AnnotationRecord& a : board.state.experiment_annotations) a.x += by, a.y += by;
    for (ArrowRecord& a : board.state.experiment_arrows) a.start_x += by, a.start_y += by;
    render_experiment(board.window.context(), RenderMode::Picture);
    emit box->activated(fit);
    // The bounds a print takes.
    const QRect drawn = drawn_bounds([&](Canvas& canvas) { draw_experiment_scene(board.state, canvas); },
                                     kExperimentBackground);
    const BoardView& view = board.state.experiment_view;
    EXPECT_EQ(view.zoom < 100, layout.below_100) << view.zoom;
    EXPECT_EQ(box->currentText(), QString::number(view.zoom) + "%");
    // Clear of the scroll bars; zoomed, the text may end a pixel from where
    // the 100 % probe says.
    const QRect seen = board.canvas()->rect().adjusted(0, 0, down->isVisible() ? 1 - down->width() : 0,
                                                       across->isVisible() ? 1 - across->height() : 0);
    const Point from = view.to_window({drawn.left(), drawn.top()});
    const Point to = view.to_window({drawn.right() + 1, drawn.bottom() + 1});
    EXPECT_TRUE(seen.contains(QRect(QPoint(from.x, from.y), QPoint(to.x - 1, to.y - 1))))
        << view.zoom << " " << from.x << "," << from.y << " " << to.x << "," << to.y;
    const BoardView larger{zoom_step_in(view.zoom), 0, 0};
    const QSize room = board.canvas()->size() - QSize(down->sizeHint().width(), across->sizeHint().height());
    const bool larger_fits = larger.zoom == kDefaultZoom ? board.canvas()->rect().contains(drawn)
                                                         : larger.zoomed(drawn.width()) <= room.width() &&
                                                               larger.zoomed(drawn.height()) <= room.height();
    EXPECT_FALSE(larger_fits) << "the next step fits as well";
  }
}

// At 100 % the canvas shows the board as it always has; a part beyond its
// edge brings the scroll bar that reaches it, a part coming nearer takes the
// view back with it, and nothing is scrolled once everything drawn lies
// within the canvas again.
TEST(Zoom, At100PercentAScrollBarReachesWhatLiesBeyondTheCanvas) {
  ExperimentWindow board;
  board.build();
  auto* across = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
  auto* down = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kVerticalScrollBar));
  EXPECT_FALSE(across->isVisible());
  EXPECT_FALSE(down->isVisible());
  ComponentRecord& lamp = board.state.experiment_components.at(3);
  const int home = lamp.x;
  const int width = board.canvas()->width();
  lamp.x = width + 300;
  render_experiment(board.window.context(), RenderMode::Picture);
  ASSERT_TRUE(across->isVisible());
  EXPECT_FALSE(down->isVisible()) << "nothing lies below the canvas";
  across->setValue(across->maximum());
  const BoardView& view = board.state.experiment_view;
  EXPECT_EQ(view.zoom, 100);
  EXPECT_GT(view.scroll_x, 0);
  EXPECT_LE(view.to_window({lamp.x + 153, lamp.y}).x, width) << "the lamp is in sight";
  // The lamp (153 px wide) still 40 px beyond the edge: scrolled just far enough to show it.
  lamp.x = width - 153 + 40;
  render_experiment(board.window.context(), RenderMode::Picture);
  ASSERT_TRUE(across->isVisible());
  EXPECT_EQ(view.scroll_x, 40);
  EXPECT_EQ(across->maximum(), 40);
  lamp.x = home;
  render_experiment(board.window.context(), RenderMode::Picture);
  EXPECT_FALSE(across->isVisible());
  EXPECT_EQ(board.state.experiment_view, BoardView{});

  // A lamp sticking out above the top edge: the bar scrolls up to the top
  // of what is drawn and back down to the origin, no further.
  const int lamp_top = lamp.y;
  lamp.y = -60;
  render_experiment(board.window.context(), RenderMode::Picture);
  const QRect drawn = drawn_bounds([&](Canvas& canvas) { draw_experiment_scene(board.state, canvas); },
                                   kExperimentBackground);
  ASSERT_LT(drawn.top(), -40);
  ASSERT_TRUE(down->isVisible());
  EXPECT_EQ(down->minimum(), drawn.top());
  EXPECT_EQ(down->maximum(), 0);
  down->setValue(down->minimum());
  EXPECT_EQ(view.scroll_y, drawn.top());
  EXPECT_EQ(view.to_window({lamp.x, drawn.top()}).y, 0) << "the lamp's top is in sight";
  lamp.y = lamp_top;
  render_experiment(board.window.context(), RenderMode::Picture);
  EXPECT_FALSE(down->isVisible());
  EXPECT_EQ(board.state.experiment_view, BoardView{});
}

// A drawing larger than even the smallest step shows is fitted at that
// step, scrolled to its corner, and the user is told that the scroll bars
// reach the rest.
TEST(Zoom, FittingSaysWhatTheSmallestStepCannotShow) {
  ExperimentWindow board;
  board.build();
  auto* box = board.window.findChild<QComboBox*>(qstr(control_names::kZoomBox));
  emit box->activated(box->count() - 1);
  EXPECT_TRUE(board.services.message_boxes.empty());
  board.state.experiment_components.at(3).x = 5 * board.canvas()->width();
  render_experiment(board.window.context(), RenderMode::Picture);
  emit box->activated(box->count() - 1);
  EXPECT_EQ(board.state.experiment_view.zoom, kMinZoom);
  ASSERT_EQ(board.services.message_boxes.size(), 1u);
  EXPECT_NE(board.services.message_boxes[0].text.find("50%"), std::string::npos);
  auto* across = board.canvas()->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
  EXPECT_TRUE(across->isVisible());
}

// The non-background pixels of an image.
int drawn_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
  return count;
}

// The experiment at 200 % is the 100 % picture at twice the size: pixels
// differ only where edges fall (smoothing, rounding), and lines are no
// thicker than twice. The window shows that same picture, from its kept
// pictures as well as drawn afresh.
TEST(Zoom, The200PercentFrameIsThe100PercentFrameTwiceAsLarge) {
  ExperimentWindow board;
  board.services.files["/lab/series.aie"] = test_support::read_fixture("experiment_series.aie");
  board.services.dialog_answers = {std::string("/lab/series.aie")};
  board.window.findChild<QAction*>(QStringLiteral("open_experiment"))->trigger();
  ASSERT_FALSE(board.state.experiment_components.empty());
  const int width = board.canvas()->width();
  const int height = board.canvas()->height();

  ImageCanvas plain(width, height);
  draw_experiment_scene(board.state, plain);
  ImageCanvas zoomed(2 * width, 2 * height);
  zoomed.set_view(BoardView{200, 0, 0});
  draw_experiment_scene(board.state, zoomed);
  const QImage doubled = plain.image().scaled(2 * width, 2 * height).convertToFormat(QImage::Format_RGB32);
  const QImage big = zoomed.image().convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) {
      const QRgb a = big.pixel(x, y), b = doubled.pixel(x, y);
      differing +=
          std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
    }
  const int drawn = drawn_pixels(doubled);
  ASSERT_GT(drawn, 1000);
  EXPECT_LT(differing, drawn / 8) << differing << " of " << drawn;
  EXPECT_LE(drawn_pixels(big), drawn + drawn / 20);

  board.choose_zoom(200);
  for (int redraw = 0; redraw < 3; ++redraw) {
    render_experiment(board.window.context(), RenderMode::Picture);
    const QImage shown =
        static_cast<QLabel*>(board.canvas())->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, big.copy(0, 0, width, height)) << "redraw " << redraw;
  }
}

// The picture saved while the current runs is the still picture: the dots
// are the window's, not the experiment's.
TEST(Zoom, SavedPictureHoldsNoCurrentDots) {
  ExperimentWindow board;
  board.build();
  board.wire(kLampDown, kSourceDown, {{551, 450}, {620, 450}, {620, 60}, {378, 60}});
  for (ComponentRecord& c : board.state.experiment_components)
    if (kind_of(c.type_key) == Kind::Switch) c.word4 = 1;
  recompute_experiment(board.window.context());
  render_experiment(board.window.context(), RenderMode::Picture);
  const auto saved_picture = [&board] {
    return board.window.canvas_picture(PictureSource::ExperimentArea).convertToFormat(QImage::Format_RGB32);
  };
  const QImage still = saved_picture();

  board.state.current_animation = kCurrentAnimationConventional;
  recompute_experiment(board.window.context());  // which makes the flows the dots run along
  auto* layer = board.canvas()->findChild<CurrentDotLayer*>();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->running()) << "the current flows";
  layer->show_frame(0.2);
  EXPECT_TRUE(saved_picture() == still);
}

}  // namespace
}  // namespace amp
