#pragma once
// The left press and the double click on the experiment area "显示画板".

#include "platform/app_context.h"

namespace amp {

// Hands the press to the branch of the current tool.
void handle_experiment_press(AppContext& context, int x, int y);

// With the select tool: opens or closes a switch, throws a double-throw switch
// to the side clicked.
void handle_experiment_double_click(AppContext& context, int x, int y);

}  // namespace amp
