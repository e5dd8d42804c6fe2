#pragma once
// The resistance-box window's behaviour on the program state: the five knobs,
// their rings and digit sectors, the value they make and the status text.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "assets/instruments/instrument_window_layout.h"
#include "model/component_factory.h"
#include "model/global_state.h"

namespace amp {

using KnobDigits = std::array<int, 5>;

// The value a box can show: clamped to 0 .. 9999.9 and rounded to 0.1 ohm
// (NaN shows as 0).
double resistance_box_value(double value);
// The knobs' digits for a value (the shown value, above).
KnobDigits resistance_box_digits(double value);
// The value the digits make: thousands, hundreds, tens, units and tenths
// summed in that order.
double resistance_from_digits(const KnobDigits& digits);
// The status bar's text for the value.
std::string resistance_status_text(double value);

struct KnobSector {
  std::string knob;  // "" when the point lies on no ring
  int sector = -1;   // 0 to 9, -1 for none
};
// Which knob's ring holds (x, y) and the digit sector of the point on it.
KnobSector drag_resistance_box_knob(int x, int y);
// The digit a knob shows after a drag from the press sector to the release sector.
int turn_knob_digit(int digit, int press_sector, int release_sector);
// The value after `steps` steps of the knob at `knob` (kResistanceKnobs'
// order), carried into the other knobs as a sum is: what the box can show.
double step_resistance_box(double value, std::size_t knob, int steps);

// The knobs whose pictures must be drawn to show `digits` (indices into
// kResistanceKnobs, in drawing order): all five, thousands first, on the first
// drawing after the window opened; afterwards the changed ones, tenths first.
// Records the digits and that the face was drawn.
std::vector<int> show_resistance_digits(GlobalState& state, const KnobDigits& digits);

// Left press: records the knob and sector under it.
void press_resistance_box(GlobalState& state, int x, int y);
// Left release: the new value when the release turns the pressed knob.
std::optional<double> release_resistance_box(const GlobalState& state, int x, int y);

// The experiment component the window sets; 0 when no component bears its name.
std::size_t resistance_box_shown(const GlobalState& state);

}  // namespace amp
