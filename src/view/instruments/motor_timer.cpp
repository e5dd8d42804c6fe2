/*
 * Drives the experiment's animation from one repeating Qt timer: each timeout advances the state,
 * then raises the drawboard or redraws the picture if the step asked for it.
 */
#include "view/instruments/motor_timer.h"

#include <QTimer>

#include "platform/app_context.h"
#include "view/experiment_renderer.h"
#include "view/instruments/animation_tick.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

constexpr int kTickMilliseconds = 100;

}  // namespace

void motor_timer_tick(AppContext& context) {
  AppState& state = context.state;
  const TickResult result = advance_animation(state, context.services, state.bell_sound);
  if (result.raise_drawboard) context.controls.raise_shown_drawboard();
  if (result.redraw) render_experiment(context, RenderMode::Picture);
}

QTimer* start_motor_timer(QObject* owner, AppContext& context) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromUtf8(control_names::kMotorTimer));
  timer->setInterval(kTickMilliseconds);
  // The lambda holds the context by reference, so the context must outlive the timer. Deleting the
  // timer also drops the connection.
  QObject::connect(timer, &QTimer::timeout, timer, [&context] { motor_timer_tick(context); });
  timer->start();
  return timer;
}

}  // namespace amp
