#pragma once
// The left press on the experiment area "显示画板".

#include "platform/app_context.h"

namespace amp {

// What every left press does first, whatever the tool: the annotation being
// typed is committed and the press point kept.
void start_experiment_press(AppContext& context, int x, int y);

// Hands the press to the branch of the current tool.
void handle_experiment_press(AppContext& context, int x, int y);

}  // namespace amp
