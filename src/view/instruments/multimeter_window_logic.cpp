/*
 * Turns pointer positions on the enlarged multimeter into state changes and a MultimeterAction
 * that tells the window what to redo. A press or a move is first matched to a control and a half,
 * then the arc flags are updated, and a press also turns the control. The component record holds
 * the real settings; the multimeter_window_ fields are copies written after it or alongside it, so
 * both must change together. Redraws follow from comparing the old arc flags with the new hit, so
 * those flags must be read before they are overwritten.
 */
#include "view/instruments/multimeter_window_logic.h"

#include "view/instruments/instrument_steps.h"
#include "view/meter_kinds.h"

namespace amp {
namespace {

// The ohm-adjust errors a turn onto a resistance range may leave, drawn by a
// random integer from 1 to 8.
constexpr std::array<double, 8> kOhmKnobErrors{1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};

// The members refer to fields of the state, so writing through a returned copy changes the state
// itself.
struct ArcFlags {
  int& shown;
  int& upper;
};

ArcFlags arc_flags(GlobalState& state, MultimeterControl control) {
  switch (control) {
    case MultimeterControl::Selector:
      return {state.selector_arc_shown, state.selector_arc_upper};
    case MultimeterControl::OhmKnob:
      return {state.ohm_knob_arc_shown, state.ohm_knob_arc_upper};
    case MultimeterControl::ZeroScrew:
    // None shares the zero screw's flags merely so that the function returns something; press and
    // hover turn None away before they get here.
    case MultimeterControl::None:
      break;
  }
  return {state.zero_screw_arc_shown, state.zero_screw_arc_upper};
}

bool any_arc_shown(const GlobalState& state) {
  return state.selector_arc_shown == 1 || state.ohm_knob_arc_shown == 1 || state.zero_screw_arc_shown == 1;
}

// Leaves only `control`'s flags as they are.
void clear_other_arcs(GlobalState& state, MultimeterControl control) {
  for (const ControlSpot& spot : kMultimeterControls) {
    if (spot.control == control) continue;
    ArcFlags flags = arc_flags(state, spot.control);
    flags.shown = 0;
    flags.upper = 0;
  }
}

}  // namespace

ControlHit hit_multimeter_control(int x, int y) {
  for (const ControlSpot& spot : kMultimeterControls) {
    // The first circle in table order wins if two overlap. A point exactly on the row upper_below
    // belongs to the lower half.
    if (on_disc(x, y, spot.cx, spot.cy, spot.radius)) return {spot.control, y < spot.upper_below};
  }
  return {};
}

// The pointer leads into experiment_components, so writes through it change the experiment itself.
// It is fetched anew on each use, since the index may stop being valid.
ComponentRecord* window_multimeter(GlobalState& state) {
  if (!state.experiment_components.contains_index(state.multimeter_index)) return nullptr;
  return &state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
}

bool load_multimeter_window_copies(GlobalState& state) {
  // Done before the lookup, so the arcs are forgotten even when the function returns false.
  clear_multimeter_arcs(state);
  const ComponentRecord* multimeter = window_multimeter(state);
  if (multimeter == nullptr) return false;
  state.multimeter_window_selector = multimeter->word4;
  state.multimeter_window_screw_frame = multimeter->word5;
  state.multimeter_window_rest_angle = multimeter->word8;
  state.multimeter_window_ohm_knob = multimeter->resistance;
  return true;
}

MultimeterAction press_multimeter_control(GlobalState& state, RandomSource& random, int x, int y) {
  const ControlHit hit = hit_multimeter_control(x, y);
  MultimeterAction action;
  ComponentRecord* multimeter = window_multimeter(state);
  if (hit.control == MultimeterControl::None || multimeter == nullptr) {
    // Must be read before the flags are cleared; afterwards it would be false and the old arcs
    // would stay on the canvas.
    action.redraw_window = any_arc_shown(state);
    clear_multimeter_arcs(state);
    return action;
  }
  clear_other_arcs(state, hit.control);
  ArcFlags flags = arc_flags(state, hit.control);
  flags.shown = 1;
  flags.upper = hit.upper ? 1 : 0;
  action.arcs = hit.control;
  action.upper = hit.upper;
  switch (hit.control) {
    case MultimeterControl::Selector:
      set_multimeter_selector(state, *multimeter, random,
                              step_frame(multimeter->word4, kSelectorPositions, hit.upper));
      // A new range changes the circuit, so this case asks for a computation and leaves at once.
      // The other two controls need just the redraws requested after the switch.
      action.recompute = true;
      return action;
    case MultimeterControl::OhmKnob:
      turn_ohm_knob(state, *multimeter, hit.upper);
      break;
    case MultimeterControl::ZeroScrew:
      turn_multimeter_screw(state, *multimeter, hit.upper);
      break;
    case MultimeterControl::None:
      break;
  }
  action.redraw_area = true;
  action.redraw_window = true;
  return action;
}

MultimeterAction hover_multimeter_control(GlobalState& state, int x, int y) {
  const ControlHit hit = hit_multimeter_control(x, y);
  MultimeterAction action;
  if (hit.control == MultimeterControl::None) {
    action.redraw_window = any_arc_shown(state);
    clear_multimeter_arcs(state);
    return action;
  }
  clear_other_arcs(state, hit.control);
  ArcFlags flags = arc_flags(state, hit.control);
  // Moving about within the same half asks for nothing, which spares a redraw for each mouse move.
  // Crossing to the other half, or arriving from elsewhere, redraws the window and its arcs.
  if (flags.shown != 1 || (flags.upper == 1) != hit.upper) {
    action.redraw_window = true;
    action.arcs = hit.control;
    action.upper = hit.upper;
  }
  flags.upper = hit.upper ? 1 : 0;
  flags.shown = 1;
  return action;
}

void set_multimeter_selector(GlobalState& state, ComponentRecord& multimeter, RandomSource& random,
                             int position) {
  state.multimeter_window_selector = position;
  multimeter.word4 = position;
  // Each turn onto a resistance range draws a new error, also when coming from another resistance
  // range, so the user must adjust again. The errors are multiples of the 0.6 turning step: a pick
  // of 1 leaves +1.8, which three steps down undo, and a pick of 2 leaves -3.0, which takes five
  // steps up.
  if (multimeter_selector(position).kind == MultimeterKind::Resistance) {
    const int pick = random.uniform(1, static_cast<int>(kOhmKnobErrors.size()));
    multimeter.resistance = kOhmKnobAdjusted + kOhmKnobErrors.at(static_cast<std::size_t>(pick - 1));
    state.multimeter_window_ohm_knob = multimeter.resistance;
  }
}

// The knob and the screw turn from the multimeter's own words, as the
// selector does: an undo or an opened file may have changed them while the
// window stood open. The knob stops at the ends of its turn.
void turn_ohm_knob(GlobalState& state, ComponentRecord& multimeter, bool up) {
  multimeter.resistance =
      stopping_step(multimeter.resistance, kOhmKnobLow, kOhmKnobHigh, kMultimeterTurnStep, up);
  state.multimeter_window_ohm_knob = multimeter.resistance;
}

// The picture frame and the rest angle advance separately, each within its own cycle, so the frame
// can't be worked out from the angle.
void turn_multimeter_screw(GlobalState& state, ComponentRecord& multimeter, bool up) {
  multimeter.word5 = step_frame(multimeter.word5, kMultimeterScrewFrames, up);
  multimeter.word8 =
      cycle_step(multimeter.word8, kMultimeterRestLow, kMultimeterRestHigh, kMultimeterTurnStep, up);
  state.multimeter_window_screw_frame = multimeter.word5;
  state.multimeter_window_rest_angle = multimeter.word8;
}

void clear_multimeter_arcs(GlobalState& state) {
  for (const ControlSpot& spot : kMultimeterControls) {
    ArcFlags flags = arc_flags(state, spot.control);
    flags.shown = 0;
    flags.upper = 0;
  }
}

}  // namespace amp
