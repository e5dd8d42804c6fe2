#pragma once
// The colour bars at the foot of the three side pages: a press picks the
// colour that new wires, annotations and arrows take, and with no drawing
// tool current it takes up the brush that gives the colour to what it
// touches; a move over the component page's bar explains how.

#include "platform/app_context.h"

namespace amp {

// A left press at (x, y) inside a bar.
void pick_colour_from_bar(AppContext& context, int x, int y);
// The mouse moves over "实物元件彩条框".
void show_colour_bar_usage(AppContext& context);

}  // namespace amp
