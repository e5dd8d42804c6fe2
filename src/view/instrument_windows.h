#pragma once
// The instrument windows: the two enlarged meters, the multimeter and the
// resistance box.

namespace amp {

struct AppState;

// Redraws meter window 1 or 2.
void draw_instrument_meter(AppState& state, int window);
// Gives meter window 1 or 2 and its canvas new heights.
void resize_meter_window(AppState& state, int window, int canvas_height, int window_height);
void close_meter_window(AppState& state, int window);
void close_resistance_box_window(AppState& state);
void close_multimeter_window(AppState& state);

}  // namespace amp
