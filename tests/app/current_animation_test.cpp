// The current animation in the real window: whatever changes on the board
// while the dots run reaches the screen, as it does with the animation off.

#include <gtest/gtest.h>

#include <QPainter>
#include <QScreen>
#include <functional>

#include "app/edit_commands.h"
#include "app/settings_menus.h"
#include "editing/parameter_effects.h"
#include "experiment_window.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/qt_string.h"
#include "view/current_dot_layer.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

using test_support::ExperimentWindow;
using test_support::kLampDown;
using test_support::kLampUp;
using test_support::kSourceDown;
using test_support::kSwitchDown;
using test_support::kSwitchUp;

// A second switch below the first, wired beside it: "∧" at (146, 482), "∨" at (252, 482).
constexpr Point kSecondSwitch{200, 460};
constexpr Point kSecondSwitchUp{146, 482}, kSecondSwitchDown{252, 482};
constexpr Point kResistor{380, 180};

// What the window put on the screen where the canvas lies, once the
// updates it asked for are painted: the backing store's pixels, not a
// fresh rendering of the widgets.
QImage screen_frame(QWidget* canvas) {
  QCoreApplication::processEvents();
  const QPoint at = canvas->mapTo(canvas->window(), QPoint(0, 0));
  return canvas->screen()
      ->grabWindow(canvas->window()->winId(), at.x(), at.y(), canvas->width(), canvas->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The screen's frame equals a fresh drawing of the board at the view, but
// for the squares the dots pass through and the widgets on the canvas (its
// scroll bars).
void expect_frame_is_the_board(ExperimentWindow& w, const char* step) {
  SCOPED_TRACE(step);
  QWidget* canvas = w.canvas();
  auto* layer = canvas->findChild<CurrentDotLayer*>();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->running()) << "the current flows";
  const QImage frame = screen_frame(canvas);
  ImageCanvas fresh(canvas->width(), canvas->height());
  fresh.set_view(w.state.experiment_view);
  draw_experiment_scene(w.state, fresh);
  const QImage board = fresh.image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(frame.size(), board.size());

  QRegion masked = layer->frame_region();
  const int reach = (kDotRadius + 2) * w.state.experiment_view.zoom / 100 + 1;
  for (const Point& at : layer->dots())
    masked += QRect(at.x - reach, at.y - reach, 2 * reach + 1, 2 * reach + 1);
  for (const QWidget* child : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != layer && child->isVisible()) masked += child->geometry();
  QImage mask(frame.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.setClipRegion(masked);
  painter.fillRect(mask.rect(), Qt::white);
  painter.end();
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (qGray(mask.pixel(x, y)) == 0 && frame.pixel(x, y) != board.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST(CurrentAnimation, EveryChangeReachesTheScreenWhileTheDotsRun) {
  ExperimentWindow w;
  w.build();
  w.wire(kLampDown, kSourceDown, {{560, 300}, {520, 100}});
  w.place(Kind::Switch, kSecondSwitch);
  w.wire(kSwitchUp, kSecondSwitchUp, {});
  w.wire(kSwitchDown, kSecondSwitchDown, {});
  w.use(control_names::kSelectRadio);
  w.double_click(w.inside("开关1"));  // closes the first switch
  // Turned on from its menu, the animation's dots run at once.
  choose_setting_item(w.window.context(), *find_setting_item("电流方向"));
  expect_frame_is_the_board(w, "animation on");

  const struct {
    const char* step;
    std::function<void(ExperimentWindow&)> change;
  } steps[] = {
      {"place", [](ExperimentWindow& b) { b.place(Kind::Resistor, kResistor); }},
      {"switch",
       [](ExperimentWindow& b) {
         b.use(control_names::kSelectRadio);
         b.double_click(b.inside("开关2"));
       }},
      {"value",
       [](ExperimentWindow& b) {
         b.use(control_names::kSelectRadio);
         b.click(b.inside("电灯1"));
         b.state.parameter_dialog_kind = DialogKind::RatedVoltage;
         DialogInput typed;
         typed.text = "12";  // dimmer, still lit
         apply_parameter_edit(b.window.context(), typed);
       }},
      {"wire",
       [](ExperimentWindow& b) {
         b.wire(kLampUp, kLampDown, {{445, 250}, {551, 250}});
       }},
      {"delete",
       [](ExperimentWindow& b) {
         b.use(control_names::kDeleteRadio);
         b.click(b.inside("电阻1"));
       }},
      {"undo", [](ExperimentWindow& b) { undo_edit(b.window.context(), Board::Experiment); }},
      {"zoom", [](ExperimentWindow& b) { b.choose_zoom(200); }},
      {"scroll",
       [](ExperimentWindow& b) {
         auto* down = b.canvas()->findChild<QScrollBar*>(qstr(control_names::kVerticalScrollBar));
         down->setValue(down->value() + 120);
       }},
  };
  for (const auto& s : steps) {
    s.change(w);
    expect_frame_is_the_board(w, s.step);
  }
}

// Counts the paint events of the widgets it watches.
class PaintCount final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Zoomed, the scroll bars lie over the canvas's edges: the dots' frames
// neither repaint what they hide nor make them paint again; back at 100 %
// the dots reach the edges again.
TEST(CurrentAnimation, FramesLeaveTheScrollBarsAlone) {
  ExperimentWindow w;
  w.build();
  w.wire(kLampDown, kSourceDown, {{560, 300}, {520, 100}});
  w.use(control_names::kSelectRadio);
  w.double_click(w.inside("开关1"));
  choose_setting_item(w.window.context(), *find_setting_item("电流方向"));
  w.choose_zoom(200);
  QCoreApplication::processEvents();  // the bars' first paint
  QWidget* canvas = w.canvas();
  auto* layer = canvas->findChild<CurrentDotLayer*>();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->running());
  PaintCount bar_paints;
  for (const char* name : {control_names::kHorizontalScrollBar, control_names::kVerticalScrollBar}) {
    auto* bar = canvas->findChild<QScrollBar*>(qstr(name));
    ASSERT_TRUE(bar->isVisible()) << name;
    EXPECT_FALSE(layer->geometry().intersects(bar->geometry())) << name;
    bar->installEventFilter(&bar_paints);
  }
  for (int frame = 1; frame <= 10; ++frame) {
    layer->show_frame(frame * CurrentDotLayer::kFrameMilliseconds / 1000.0);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(bar_paints.count, 0);
  w.choose_zoom(100);
  QCoreApplication::processEvents();
  EXPECT_EQ(layer->geometry(), canvas->rect());
}

}  // namespace
}  // namespace amp
