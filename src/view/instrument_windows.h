#pragma once
// What the instrument windows do to the program state, whoever opens or
// closes them: redrawing a meter window or the resistance box, placing the
// meter windows, the bookkeeping of a window that closes, and closing them
// all. The windows themselves belong to the main window
// (platform/instrument_windows.h).

#include <cstddef>

#include "platform/instrument_windows.h"

namespace amp {

// Redraws meter window 1 or 2 for the meter it watches.
void draw_instrument_meter(AppContext& context, int w);
// Turns the resistance-box window's knobs to the value.
void draw_resistance_box_face(AppContext& context, double value);
// Sets the resistance box at `box` (in experiment_components) to the value,
// as turning its knobs does: the window's knobs follow when it shows that
// box, and the circuit is computed again.
void set_resistance_box(AppContext& context, std::size_t box, double value);

// Places meter window w: with the other window open both stand at the top,
// w on the left and the other on the right of the screen's middle; alone, w
// stands in the middle.
void place_meter_window(AppContext& context, int w);

// The close handler of every instrument window: resets what the state keeps
// for it (a meter window's name and hover, the window the next meter goes
// to, the multimeter's arcs, the pictures the window loaded) and moves the
// meter window left open back into the middle.
void instrument_window_closed(AppContext& context, Instrument window);

// Closes every open instrument window (a new experiment).
void close_instrument_windows(AppContext& context);

}  // namespace amp
