/*
 * Shows an enlarged needle meter and lets the mouse turn its zero screw. Moving the mouse records
 * in the state which half of the screw is hovered, a press turns the screw accordingly, and both
 * redraw through draw_instrument_meter. Each drawing looks up the watched meter afresh, composes
 * the picture on back_ and copies it to the visible front_. Closing resets the shared state
 * through instrument_window_closed.
 */
#include "view/instruments/meter_window.h"

#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "model/shown_names.h"
#include "platform/app_context.h"
#include "platform/instrument_windows.h"
#include "platform/ui_language.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/meter_window_logic.h"
#include "view/meter_kinds.h"
#include "view/needles.h"

namespace amp {
namespace {

// The face shown for a meter of `kind`.
int face_of(Kind kind) {
  const MeterKind* meter = find_meter_kind(kind);
  return meter == nullptr ? 0 : meter->window_face;
}

void hover_meter_zero_screw(AppContext& context, int w, int x, int y) {
  // Moves arrive constantly, so the face is redrawn only when the call reports a change.
  if (hover_meter_screw(context.state, w, x, y)) draw_instrument_meter(context, w);
}

void turn_meter_zero_screw(AppContext& context, int w) {
  if (!turn_meter_screw(context.state, w)) return;
  // The experiment area shows the same meter, so it is redrawn along with this window.
  render_experiment(context, RenderMode::Picture);
  draw_instrument_meter(context, w);
}

}  // namespace

MeterWindow::MeterWindow(AppContext& context, int w)
    : InstrumentWindow(QStringLiteral("电表窗口%1").arg(w), context.widgets.main_window),
      context_(context),
      state_(context.state),
      w_(w),
      back_(kMeterFaceWidth, kMeterBackCanvasHeight) {
  front_ =
      new CanvasView(this, QStringLiteral("前面画板%1").arg(w), kMeterFaceWidth, meter_canvas_height(state_));
  front_->move(kMeterCanvasMargin, kMeterCanvasMargin);
  front_->setAccessibleName(qui("Accessible", "电表表盘"));
  front_->setAccessibleDescription(qui("Accessible", "放大的电表：指针指示读数，单击调零螺丝的左右两半可调零"));
  // The press position is not used: the side to turn comes from the hover that earlier moves
  // stored in the state.
  front_->on_press = [this](int, int) { turn_meter_zero_screw(context_, w_); };
  front_->on_move = [this](int x, int y) { hover_meter_zero_screw(context_, w_, x, y); };
  fit_to_canvas();
  // A new window starts with no half hovered, whatever an earlier window with this number left
  // behind.
  meter_window_screw_hover(state_, w) = 0;
}

// The window's size follows its canvas.
void MeterWindow::fit_to_canvas() {
  setFixedSize(kMeterFaceWidth + 2 * kMeterCanvasMargin, front_->height() + 2 * kMeterCanvasMargin);
}

void MeterWindow::reset_state() { instrument_window_closed(context_, meter_instrument(w_)); }

void MeterWindow::draw() {
  const int index = find_watched_meter(state_, w_);
  if (index == 0) {  // the meter is gone: the window has nothing to show
    // close() resets the state at once, but WA_DeleteOnClose frees the window later, so returning
    // from here still runs on a live object.
    close();
    return;
  }
  // The height depends on the state and may differ from the last drawing, so the canvas and then
  // the window around it are fitted before anything is shown.
  if (front_->height() != meter_canvas_height(state_)) {
    front_->set_canvas_height(meter_canvas_height(state_));
    fit_to_canvas();
  }
  const ComponentRecord& meter = state_.experiment_components.at(static_cast<std::size_t>(index));
  setWindowTitle(QString::fromStdString(shown_part_label(meter)));
  back_.clear(0xFFFFFF);
  const int face = face_of(meter.kind);
  // A kind without a needle-meter entry gives face 0; when no picture has the index, the
  // background stays white and the needle is still drawn.
  if (state_.meter_face_pictures.contains_index(face))
    back_.picture(0, 0, state_.meter_face_pictures.at(face));
  const NeedleMount& mount = kMeterWindowNeedle;
  const Needle needle = needle_line(mount.pivot, mount.length, mount.rise, meter.word16 / degrees_to_radians);
  back_.set_pen_type(kPenSolid);
  back_.set_pen_width(2);
  back_.set_pen_colour(255);
  back_.line(needle.start.x, needle.start.y, needle.tip.x, needle.tip.y);
  // Unless manual zeroing is on, only the face is shown, and neither screw nor arrow is drawn.
  if (state_.manual_zeroing != 1) {
    front_->show_from(back_, kMeterFaceWidth, kMeterFaceHeight);
    return;
  }
  // word5 is the screw's picture frame; a frame without a picture is left out.
  if (state_.meter_window_screw_pictures.contains_index(meter.word5)) {
    back_.picture(kMeterWindowScrewPlace.x, kMeterWindowScrewPlace.y,
                  state_.meter_window_screw_pictures.at(meter.word5));
  }
  const int hover = meter_window_screw_hover(state_, w_);
  const Picture* arrow = hover == 1   ? &state_.screw_turn_left_picture
                         : hover == 2 ? &state_.screw_turn_right_picture
                                      : nullptr;
  if (arrow != nullptr) {
    back_.picture(kMeterWindowTurnArrowPlace.x, kMeterWindowTurnArrowPlace.y, *arrow, 0, 0, 0xFFFFFF);
  }
  // Copies the full height of back_, which includes the screw and arrow that the face-only copy
  // above omits.
  front_->show_from(back_, kMeterFaceWidth, kMeterBackCanvasHeight);
}

}  // namespace amp
