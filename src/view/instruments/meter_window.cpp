// The two enlarged meter windows: the meter's face with a long needle and,
// while meters are zeroed by hand, its zero screw with the turning arrows.

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <array>

#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "platform/app_state.h"
#include "view/experiment_renderer.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/instrument_window.h"
#include "view/instruments/meter_window_logic.h"
#include "view/instruments/windows.h"
#include "view/meter_kinds.h"
#include "view/needles.h"

namespace amp {
namespace {

// The face shown for each type key, in the order they are compared.
int face_of(const std::string& type_key) {
  const MeterKind* kind = find_meter_kind(type_key);
  return kind == nullptr ? 0 : kind->window_face;
}

int screen_width(const QWidget& widget) {
  const QScreen* screen = widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() : 0;
}

class MeterWindow final : public InstrumentWindow {
 public:
  MeterWindow(AppState& state, int w)
      : InstrumentWindow(QStringLiteral("电表窗口%1").arg(w)),
        state_(state),
        w_(w),
        back_(kMeterFaceWidth, kMeterBackCanvasHeight) {
    front_ = new CanvasView(this, QStringLiteral("前面画板%1").arg(w), kMeterFaceWidth,
                            meter_canvas_height(state));
    front_->move(kMeterCanvasMargin, kMeterCanvasMargin);
    front_->on_press = [this](int, int) { turn_meter_zero_screw(state_, w_); };
    front_->on_move = [this](int x, int y) { hover_meter_zero_screw(state_, w_, x, y); };
    fit_to_canvas();
    meter_window_screw_hover(state, w) = 0;
    meter_window_open(state, w) = 1;
  }
  ~MeterWindow() override { forget(); }

  ImageCanvas& back() { return back_; }
  CanvasView& front() { return *front_; }

  // The window's size follows its canvas.
  void fit_to_canvas() {
    setFixedSize(kMeterFaceWidth + 2 * kMeterCanvasMargin, front_->height() + 2 * kMeterCanvasMargin);
  }

 private:
  void reset_state() override;

  AppState& state_;
  int w_;
  ImageCanvas back_;  // "后面画板1" / "后面画板2", never shown
  CanvasView* front_ = nullptr;
};

std::array<QPointer<MeterWindow>, 2> g_meter_windows;

MeterWindow* window_of(int w) {
  return w == 1 || w == 2 ? g_meter_windows[static_cast<std::size_t>(w - 1)].data() : nullptr;
}

void move_meter_window(MeterWindow* window, MeterPlacement placement) {
  if (window != nullptr) window->move(meter_window_left(placement, screen_width(*window)), 0);
}

void MeterWindow::reset_state() {
  g_meter_windows[static_cast<std::size_t>(w_ - 1)] = nullptr;
  forget_meter_window(state_, w_);
  move_meter_window(window_of(3 - w_), MeterPlacement::Single);
}

void draw_face(AppState& state, int w, MeterWindow& window, const ComponentRecord& meter) {
  ImageCanvas& back = window.back();
  back.clear(0xFFFFFF);
  const int face = face_of(meter.type_key);
  if (state.meter_face_pictures.contains_index(face)) back.picture(0, 0, state.meter_face_pictures.at(face));
  const NeedleMount& mount = kMeterWindowNeedle;
  const Needle needle = needle_line(mount.pivot, mount.length, mount.rise, meter.word16 / degrees_to_radians);
  back.set_pen_type(kPenSolid);
  back.set_pen_width(2);
  back.set_pen_colour(255);
  back.line(needle.start.x, needle.start.y, needle.tip.x, needle.tip.y);
  if (state.manual_zeroing != 1) {
    window.front().show_from(back, kMeterFaceWidth, kMeterFaceHeight);
    return;
  }
  if (state.meter_window_screw_pictures.contains_index(meter.word5)) {
    back.picture(kMeterWindowScrewPlace.x, kMeterWindowScrewPlace.y,
                 state.meter_window_screw_pictures.at(meter.word5));
  }
  const int hover = meter_window_screw_hover(state, w);
  const Picture* arrow = hover == 1   ? &state.screw_turn_left_picture
                         : hover == 2 ? &state.screw_turn_right_picture
                                      : nullptr;
  if (arrow != nullptr) {
    back.picture(kMeterWindowTurnArrowPlace.x, kMeterWindowTurnArrowPlace.y, *arrow, 0, 0, 0xFFFFFF);
  }
  window.front().show_from(back, kMeterFaceWidth, kMeterBackCanvasHeight);
}

}  // namespace

void open_meter_window(AppState& state, int w) {
  if (window_of(w) != nullptr || (w != 1 && w != 2)) return;
  auto* window = new MeterWindow(state, w);
  g_meter_windows[static_cast<std::size_t>(w - 1)] = window;
  place_meter_window(state, w);
  window->show();
}

QWidget* meter_window(int w) { return window_of(w); }

void place_meter_window(AppState& /*state*/, int w) {
  MeterWindow* window = window_of(w);
  MeterWindow* other = window_of(3 - w);
  if (other != nullptr) {
    move_meter_window(window, MeterPlacement::PairLeft);
    move_meter_window(other, MeterPlacement::PairRight);
  } else {
    move_meter_window(window, MeterPlacement::Single);
  }
}

void draw_instrument_meter(AppState& state, int w) {
  MeterWindow* window = window_of(w);
  if (window == nullptr) return;
  const int index = find_watched_meter(state, w);
  if (index == 0) {  // the meter is gone: the window has nothing to show
    close_meter_window(state, w);
    return;
  }
  const ComponentRecord& meter = state.experiment_components.at(static_cast<std::size_t>(index));
  window->setWindowTitle(QString::fromStdString(meter.label));
  draw_face(state, w, *window, meter);
}

void resize_meter_window(AppState& state, int w, int /*canvas_height*/, int /*window_height*/) {
  // The window is sized to its content; the canvas height follows the setting.
  MeterWindow* window = window_of(w);
  if (window == nullptr) return;
  window->front().set_canvas_height(meter_canvas_height(state));
  window->fit_to_canvas();
}

void close_meter_window(AppState& state, int w) {
  MeterWindow* window = window_of(w);
  if (window != nullptr) {
    window->close();
  } else if ((w == 1 || w == 2) && meter_window_open(state, w) == 1) {
    forget_meter_window(state, w);
  }
}

void hover_meter_zero_screw(AppState& state, int w, int x, int y) {
  if (hover_meter_screw(state, w, x, y)) draw_instrument_meter(state, w);
}

void turn_meter_zero_screw(AppState& state, int w) {
  if (!turn_meter_screw(state, w)) return;
  render_experiment(state, RenderMode::Picture);
  draw_instrument_meter(state, w);
}

}  // namespace amp
