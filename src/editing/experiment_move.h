#pragma once
// The mouse move on the experiment area: refreshes the hint box and carries
// on the one drag the left press began, always from the values saved at the
// press, so that a drag never accumulates rounding.

#include "platform/app_context.h"

namespace amp {

void handle_experiment_move(AppContext& context, int x, int y);

}  // namespace amp
