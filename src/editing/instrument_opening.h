#pragma once
// Showing a component in its instrument window, as the right button and the
// settings panel ask for it.

#include <string>

#include "platform/app_context.h"

namespace amp {

// Opens the resistance-box window for state.resistance_box_name (or turns
// its knobs to `value` and raises it when it is open), gives it the caption
// and puts it at the bottom right of the experiment canvas, kept on the screen.
void show_resistance_box_window(AppContext& context, double value, const std::string& caption);

// Shows the meter in an enlarged meter window: a meter already shown only
// puts the windows back in their places; a new one goes to the window that
// did not receive the last meter, replacing what it showed.
void show_meter_window(AppContext& context, const ComponentRecord& meter);

// Opens the multimeter window (or raises it) beside the canvas's right edge,
// level with the main window's top, captioned with the label.
void show_multimeter_window(AppContext& context, const std::string& label);

}  // namespace amp
