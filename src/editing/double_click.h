#pragma once
// The double click on the experiment area "显示画板": with the select tool a
// shortcut for the commonest change of the part under the pointer; with the
// delete tool on empty space, clearing every wire, annotation and arrow.

#include "platform/app_context.h"

namespace amp {

void handle_experiment_double_click(AppContext& context, int x, int y);

}  // namespace amp
