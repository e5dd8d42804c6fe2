#pragma once
// The multimeter window's behaviour on the program state: its three controls
// (selector knob, ohm-adjust knob, zero screw), their hot circles, the turning
// arcs under the pointer and what each press turns. The Qt window forwards
// its events here and then draws and recomputes as the result says.

#include <array>

#include "assets/instruments/instrument_window_layout.h"
#include "model/global_state.h"
#include "model/part_values.h"
#include "model/random_source.h"

namespace amp {

// The ohm-adjust knob and the zero screw turn by this step (degrees) within
// their ranges (kOhmKnobLow to kOhmKnobHigh, kMultimeterRestLow to kMultimeterRestHigh).
inline constexpr double kMultimeterTurnStep = 0.6;

struct ControlHit {
  MultimeterControl control = MultimeterControl::None;
  bool upper = false;
};
ControlHit hit_multimeter_control(int x, int y);

// The multimeter the window shows, or null when the experiment has none
// (the window must then close).
ComponentRecord* window_multimeter(GlobalState& state);

// Takes the working copies from the multimeter's words 4, 5, 8 and 10 and
// forgets any arcs; false when there is no multimeter.
bool load_multimeter_window_copies(GlobalState& state);

// What a press or a move asks of the window after the state changed.
struct MultimeterAction {
  bool recompute = false;      // compute the circuit (its redraw refreshes the window)
  bool redraw_area = false;    // redraw the experiment area without hint text
  bool redraw_window = false;  // redraw the window (this also removes the arcs)
  // Arcs to draw over the redrawn window, the given half highlighted.
  MultimeterControl arcs = MultimeterControl::None;
  bool upper = false;
};

// A left press at (x, y). The multimeter must exist.
MultimeterAction press_multimeter_control(GlobalState& state, RandomSource& random, int x, int y);
// The pointer moved to (x, y).
MultimeterAction hover_multimeter_control(GlobalState& state, int x, int y);

// Turns the selector to `position` (1 to 20) as the window's knob does: word 4
// and its working copy; onto a resistance range the ohm-adjust knob is left a
// random error off its mark.
void set_multimeter_selector(GlobalState& state, ComponentRecord& multimeter, RandomSource& random,
                             int position);

// One step of the ohm-adjust knob or of the zero screw, up (clockwise) or
// down: the knob stops at the ends of its turn, the screw wraps round.
void turn_ohm_knob(GlobalState& state, ComponentRecord& multimeter, bool up);
void turn_multimeter_screw(GlobalState& state, ComponentRecord& multimeter, bool up);

// Forgets the working copies' arcs (the window closed).
void clear_multimeter_arcs(GlobalState& state);

}  // namespace amp
