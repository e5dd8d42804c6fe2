#include "view/instruments/animation_tick.h"

#include <array>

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

// What the tick does with a component of each kind that is working (word 4
// set): a flask heats, a bell rings, a motor turns.
enum class Tick { None, Heats, Rings, Turns };
struct TickRow {
  Kind kind;
  Tick tick;
};
constexpr std::array<TickRow, kKindCount> kTicks{{
    {Kind::PowerSource, Tick::None},
    {Kind::Switch, Tick::None},
    {Kind::Lamp, Tick::None},
    {Kind::Resistor, Tick::None},
    {Kind::Rheostat, Tick::None},
    {Kind::Motor, Tick::Turns},
    {Kind::TwoRangeAmmeter, Tick::None},
    {Kind::Ammeter, Tick::None},
    {Kind::TwoRangeVoltmeter, Tick::None},
    {Kind::Voltmeter, Tick::None},
    {Kind::Galvanometer, Tick::None},
    {Kind::ResistanceBox, Tick::None},
    {Kind::Multimeter, Tick::None},
    {Kind::DoubleThrowSwitch, Tick::None},
    {Kind::Bell, Tick::Rings},
    {Kind::Diode, Tick::None},
    {Kind::BindingPost, Tick::None},
    {Kind::TemperatureLamp, Tick::None},
    {Kind::TestBench, Tick::None},
    {Kind::Flask, Tick::Heats},
}};
static_assert(rows_in_kind_order(kTicks));

Tick tick_of(Kind kind) { return kind == Kind::None ? Tick::None : kTicks[kind_index(kind)].tick; }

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
    switch (tick_of(component.kind)) {
      case Tick::None:
        break;
      case Tick::Heats:
        if (component.word4 != 1) break;
        component.word16 = (component.resistance * component.current * component.current * kFlaskHeatFactor) /
                               kFlaskCapacity +
                           component.word16;
        result.redraw = true;
        break;
      case Tick::Rings:
        if (component.word4 == 1) ringing = true;
        break;
      case Tick::Turns:
        if (component.word4 > 0 && turn_motor(component)) result.redraw = true;
        break;
    }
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
