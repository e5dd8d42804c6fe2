#pragma once
// The enlarged meter windows' behaviour on the program state: which meter a
// window watches, the zero screw's hover half and its turning, the windows'
// sizes and places. The Qt windows only forward events here and draw.

#include <string>

#include "model/global_state.h"
#include "model/part_values.h"

namespace amp {

// The zero screw's step within its turning range (kMeterLowestRest to kMeterHighestRest).
inline constexpr double kMeterScrewStep = 0.6;
inline constexpr int kMeterScrewFrames = 10;

// Canvas geometry of a meter window.
inline constexpr int kMeterFaceWidth = 441;
inline constexpr int kMeterFaceHeight = 232;
inline constexpr int kMeterCanvasMargin = 4;           // the canvas sits at (4, 4)
inline constexpr int kMeterZeroingCanvasHeight = 310;  // face plus the zero screw below it
inline constexpr int kMeterBackCanvasHeight = 451;
inline constexpr Point kMeterWindowScrewPlace{198, 252};
inline constexpr Point kMeterWindowTurnArrowPlace{178, 237};
inline constexpr int kMeterScrewHotX = 221;
inline constexpr int kMeterScrewHotY = 275;
inline constexpr int kMeterScrewHotRadius = 23;

// The state of meter window w (1 or 2).
std::string& meter_window_name(GlobalState& state, int w);
int& meter_window_screw_hover(GlobalState& state, int w);

// 1-based index of the first experiment component named as window w's meter;
// 0 when there is none.
int find_watched_meter(const GlobalState& state, int w);

// Height of the visible canvas: the face alone, or the face and the screw
// while meters are zeroed by hand.
int meter_canvas_height(const GlobalState& state);

// Records the screw half under the pointer; true when it changed (the window
// then redraws).
bool hover_meter_screw(GlobalState& state, int w, int x, int y);

// Turns the watched meter's zero screw one step toward the hovered half.
// True when the screw turned (the experiment area and the window redraw);
// false when nothing happened or the rest angle stopped at its limit.
bool turn_meter_screw(GlobalState& state, int w);

// Turns a meter's zero screw one step, the needle's rest clockwise or back;
// false when the rest angle stopped at its limit.
bool turn_zero_screw(ComponentRecord& meter, bool clockwise);

// Where a meter window stands: alone in the middle of the screen, or as the
// left or right one of a pair.
enum class MeterPlacement { Single, PairLeft, PairRight };
int meter_window_left(MeterPlacement placement, int screen_width);

// Bookkeeping when window w is about to close: its name and screw hover are
// reset and last_meter_window names the window the next meter goes to.
void forget_meter_window(GlobalState& state, int w, bool other_open);

}  // namespace amp
