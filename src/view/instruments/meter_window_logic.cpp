/*
 * Finds the meter an enlarged window watches, tracks which half of its zero screw lies under the
 * pointer, and turns that screw. A hover stores 1 or 2 in the state, and a later turn reads that
 * stored half instead of taking coordinates. The window number w must be 1 or 2. Window state goes
 * by meter name, so the component's index is looked up afresh for each turn.
 */
#include "view/instruments/meter_window_logic.h"

#include <array>
#include <cstdlib>

#include "model/numbers.h"
#include "view/instruments/instrument_steps.h"

namespace amp {
namespace {

void check_window(int w) {
  // The accessors hand out references, so there is no harmless value to return for a wrong number.
  if (w != 1 && w != 2) std::abort();  // only two meter windows exist
}

struct PlacementRow {
  MeterPlacement placement;
  int offset;  // from the middle of the screen
};
constexpr std::array<PlacementRow, 3> kPlacements{{
    {MeterPlacement::Single, -228},
    {MeterPlacement::PairLeft, -462},
    {MeterPlacement::PairRight, 6},
}};

}  // namespace

std::string& meter_window_name(GlobalState& state, int w) {
  check_window(w);
  return w == 1 ? state.meter_window1_name : state.meter_window2_name;
}

int& meter_window_screw_hover(GlobalState& state, int w) {
  check_window(w);
  return w == 1 ? state.meter_window1_screw_hover : state.meter_window2_screw_hover;
}

int find_watched_meter(const GlobalState& state, int w) {
  check_window(w);
  const std::string& name = w == 1 ? state.meter_window1_name : state.meter_window2_name;
  if (name.empty()) return 0;
  return static_cast<int>(position_named(state.experiment_components, name));
}

int meter_canvas_height(const GlobalState& state) {
  return state.manual_zeroing == 1 ? kMeterZeroingCanvasHeight : kMeterFaceHeight;
}

bool hover_meter_screw(GlobalState& state, int w, int x, int y) {
  int& hover = meter_window_screw_hover(state, w);
  if (state.manual_zeroing != 1) {
    hover = 0;
    return false;
  }
  int now = 0;
  if (on_disc(x, y, kMeterScrewHotX, kMeterScrewHotY, kMeterScrewHotRadius))
    now = x < kMeterScrewHotX ? 1 : 2;
  if (now == hover) return false;
  hover = now;
  return true;
}

bool turn_meter_screw(GlobalState& state, int w) {
  const int hover = meter_window_screw_hover(state, w);
  if (state.manual_zeroing != 1 || hover <= 0) return false;
  const int index = find_watched_meter(state, w);
  if (index == 0) return false;
  return turn_zero_screw(state.experiment_components.at(static_cast<std::size_t>(index)), hover == 2);
}

bool turn_zero_screw(ComponentRecord& meter, bool clockwise) {
  const double rest = meter.word8 + (clockwise ? kMeterScrewStep : -kMeterScrewStep);
  // The limit test is tolerant, so a sum of 0.6 steps that misses the limit by a rounding error
  // still counts as a full step. Past the limit the angle is set to it exactly and the screw's
  // frame stays.
  if (!clockwise && approx_lt(rest, kMeterLowestRest)) {
    meter.word8 = kMeterLowestRest;
    return false;
  }
  if (clockwise && approx_gt(rest, kMeterHighestRest)) {
    meter.word8 = kMeterHighestRest;
    return false;
  }
  meter.word8 = rest;
  meter.word5 = step_frame(meter.word5, kMeterScrewFrames, clockwise);
  return true;
}

int meter_window_left(MeterPlacement placement, int screen_width) {
  int offset = 0;
  for (const PlacementRow& row : kPlacements) {
    if (row.placement == placement) offset = row.offset;
  }
  // On a screen 1366 wide the middle is 683, so the places are 455 alone, and 221 and 689 as a
  // pair.
  return static_cast<int>(floor_rule(screen_width / 2.0)) + offset;
}

void forget_meter_window(GlobalState& state, int w, bool other_open) {
  meter_window_name(state, w).clear();
  meter_window_screw_hover(state, w) = 0;
  // 3 - w swaps 1 and 2.
  const int other = 3 - w;
  if (!other_open) {
    state.last_meter_window = 0;
  } else if (state.last_meter_window == w) {
    state.last_meter_window = other;
  }
}

}  // namespace amp
