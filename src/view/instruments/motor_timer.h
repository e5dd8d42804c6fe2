#pragma once
// The main window's animation timer "电机时钟": every 100 ms it advances the
// heating flasks, the motors and the bell, and raises the hand-drawing board
// once after a start with a hand-drawing file.

class QObject;
class QTimer;

namespace amp {

struct AppContext;

// One tick: the animation step, then the redraw or the raise it asks for.
void motor_timer_tick(AppContext& context);
// Starts the timer, owned by `owner`, for the whole run.
QTimer* start_motor_timer(QObject* owner, AppContext& context);

}  // namespace amp
