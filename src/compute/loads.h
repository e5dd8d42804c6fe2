#pragma once
// What the user sees of the loads after a computation: lamp brightness
// classes, the bell, the motor's speed step and direction, the heating flask,
// general meters' readings and every component's in-circuit flag.

#include "compute/component_table.h"
#include "compute/element_results.h"
#include "model/records.h"

namespace amp {

inline constexpr int kLampBurnt = 5;
inline constexpr int kLampShorted = -1;

// Updates every component that a result names (the last such result
// prevails) and gives the others their idle values. Does nothing when there
// are no results: the loads keep their states.
// `found` lies beside `results` (entry for entry, or shorter: the rest not
// known) and `table` is the table of `components` (the loads change words,
// never names).
void update_loads(const ElementResults& results, const FoundComponents& found,
                  OneBased<ComponentRecord>& components, const ComponentTable& table);
void update_loads(const ElementResults& results, OneBased<ComponentRecord>& components);

// The new state word of a lamp rated `rated_voltage` with the potentials
// `up` and `down` at its ends: 0 dark .. 4 dazzling, 5 burnt; a burnt (5) or
// shorted (-1) lamp keeps its state.
int lamp_brightness_class(double rated_voltage, double up, double down, int state);

// The bell (1-based `index`) rings from two thirds of its rated voltage on.
void update_bell(int index, OneBased<ComponentRecord>& components, double up, double down);

// The motor's ticks per picture step (word 4: 0 stopped, 6, 3, 1) and its
// direction (word 5: 0 stopped, 1 forward, 2 backward).
void update_motor(int index, OneBased<ComponentRecord>& components, double up, double down);

// A flask with no current: off and back at 20 °C.
void switch_off_flask(ComponentRecord& flask);

// What a part shows after a computation, by its kind's words as the
// computation wrote them: a motor turning and which way (clockwise when the
// current enters by its "∧"), a bell ringing, a diode conducting (its state
// joining its posts in the links' table), a flask heating. Nothing for the
// other kinds. The lessons' checks and the screen reader both ask here.
enum class PartShows {
  Nothing,
  MotorStopped,
  MotorClockwise,
  MotorAnticlockwise,
  BellSilent,
  BellRinging,
  DiodeBlocking,
  DiodeConducting,
  FlaskOff,
  FlaskHeating,
};
PartShows part_shows(const ComponentRecord& part);

}  // namespace amp
