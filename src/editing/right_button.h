#pragma once
// The right button on the experiment area "显示画板": the press leaves the
// current gesture or tool, the release acts on the part under the pointer.

#include "editing/kind_editing.h"
#include "platform/app_context.h"

namespace amp {

// Drops the wire being drawn (the wire tool stays), or returns from any other
// tool to the select tool; the release that follows then does nothing.
void handle_experiment_right_press(AppContext& context);

// With the select tool: opens the instrument window of a meter, the
// multimeter or a resistance box (a second release on the box shown closes
// its window), shows or hides a flask's thermometer close-up, or shorts a
// lamp or resistor (and makes a shorted one normal).
void handle_experiment_right_release(AppContext& context, int x, int y);

// What a right release does on a part of `kind`: the instrument window the
// hand works its knobs, selector or zero in (model's kHandRows), else its
// kind's row; None for a kind it passes over.
RightRelease right_release(Kind kind);

// What the right release on part i does, in words for a menu ("短路",
// "打开电表窗口"...); null for a kind without a row.
const char* right_click_caption(const AppState& state, std::size_t i);

// The select tool's right release on part i, whatever else lies there: the
// row of its kind. Returns whether its kind has one.
bool right_click_part(AppContext& context, std::size_t i);

}  // namespace amp
