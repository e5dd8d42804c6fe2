#include "view/instruments/animation_tick.h"

#include "model/numbers.h"
#include "model/type_keys.h"

namespace amp {
namespace {

constexpr int kRaiseDrawboardTick = 2;
constexpr double kFlaskHeatFactor = 0.1;  // seconds per tick: R * I * I * 0.1 is the heat of one tick
constexpr double kFlaskCapacity = 105.0;  // heat that warms the flask by one degree

// The frame after `frame` for a motor turning in `direction` (1 forward, 2
// back), cycling through 14 .. 17; a frame outside that range starts over.
int next_motor_frame(int frame, int direction) {
  if (direction == 1) {
    const int next = frame + 1;
    return next > kMotorLastFrame || next < kMotorFirstFrame ? kMotorFirstFrame : next;
  }
  if (direction == 2) {
    const int next = frame - 1;
    return next < kMotorFirstFrame || next > kMotorLastFrame ? kMotorLastFrame : next;
  }
  return frame;
}

// Steps one motor; true when its frame changed.
bool turn_motor(ComponentRecord& motor) {
  motor.word8 += 1.0;
  if (!approx_ge(motor.word8, motor.word4)) return false;
  motor.word8 = 0.0;
  motor.word19 = next_motor_frame(motor.word19, motor.word5);
  return true;
}

}  // namespace

TickResult advance_animation(AppState& state, Services& services, const std::string& bell_wave) {
  TickResult result;
  if (state.raise_drawboard_pending) {
    if (state.raise_drawboard_ticks < kRaiseDrawboardTick) ++state.raise_drawboard_ticks;
    if (state.raise_drawboard_ticks == kRaiseDrawboardTick) {
      result.raise_drawboard = true;
      state.raise_drawboard_pending = false;
    }
    return result;
  }
  if (state.compute_busy) return result;

  bool ringing = false;
  for (ComponentRecord& component : state.experiment_components) {
    if (component.kind == Kind::Flask && component.word4 == 1) {
      component.word16 =
          (component.resistance * component.current * component.current * kFlaskHeatFactor) / kFlaskCapacity +
          component.word16;
      result.redraw = true;
    }
    if (component.kind == Kind::Bell && component.word4 == 1) ringing = true;
    if (component.kind == Kind::Motor && component.word4 > 0 && turn_motor(component)) result.redraw = true;
  }

  if (!ringing && state.bell_sound_playing) {
    state.bell_sound_playing = false;
    services.stop_sound();
  } else if (ringing && !state.bell_sound_playing) {
    state.bell_sound_playing = true;
    services.play_looping_sound(bell_wave);
  }
  return result;
}

}  // namespace amp
