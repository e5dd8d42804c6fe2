#pragma once
// One 100 ms tick of the experiment's animation: heating flasks warm up,
// turning motors step their frames and a ringing bell's sound is started or
// stopped. After a start with a hand-drawing file the first ticks only count
// until the board is raised.

#include <string>

#include "model/services.h"
#include "platform/app_state.h"

namespace amp {

inline constexpr int kMotorFirstFrame = 14;  // component_pictures entries of the turning motor
inline constexpr int kMotorLastFrame = 17;

struct TickResult {
  bool raise_drawboard = false;  // bring the hand-drawing board to the front
  bool redraw = false;           // a picture changed: redraw the experiment area
};

// Advances the animation by one tick; `bell_wave` is what a ringing bell plays.
TickResult advance_animation(AppState& state, Services& services, const std::string& bell_wave);

}  // namespace amp
