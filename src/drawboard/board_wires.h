#pragma once
// Wires on the board: drawn point by point along grid lines with the wire
// tool, from a terminal or a wire to a terminal or a wire, with a rubber band
// following the mouse.

#include "platform/app_context.h"

namespace amp {

// The wire tool's press at canvas pixel (x, y).
void press_drawboard_wire(AppContext& context, int x, int y);
// The rubber band from the wire's last point to the mouse, locked to one axis.
void show_drawboard_rubber_band(AppContext& context, int x, int y);
// Ends the wire being drawn where it is: kept with a free end when it has two
// or more points, dropped otherwise. The tool stays.
void end_drawboard_wire(AppContext& context);

}  // namespace amp
