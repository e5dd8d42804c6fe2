#pragma once
// Ends whatever gesture of the experiment area is still pending when the
// mouse leaves the canvas for the controls around it, so that nothing
// follows the pointer when it comes back without a button held.

#include "platform/app_context.h"

namespace amp {

// Drops the wire and the arrow being drawn (no arrow is added) and lets go of
// everything being dragged or carried: a component, a wire end, a bend point,
// a probe, the rheostat's slider, the test bench's clips, an arrow or an
// annotation. What was dragged stays where the last move put it; a moved bend
// point makes the wire forgotten, as at a release. The current tool and an
// open annotation box stay. Only a dropped wire or arrow redraws; nothing is
// recomputed, and with nothing pending nothing happens.
void cancel_pending_canvas_operation(AppContext& context);

}  // namespace amp
