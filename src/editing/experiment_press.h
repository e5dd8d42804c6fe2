#pragma once
// The left press on the experiment area "显示画板".

#include "platform/app_context.h"

namespace amp {

// Hands the press to the branch of the current tool.
void handle_experiment_press(AppContext& context, int x, int y);

}  // namespace amp
