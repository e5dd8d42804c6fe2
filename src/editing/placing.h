#pragma once
// Placing a new component where the experiment area was pressed.

#include "platform/app_context.h"

namespace amp {

// Places one component of the kind `current_tool` names, its picture's corner
// at a fixed offset from (x, y); a second one-only part is refused.
void place_component(AppContext& context, int x, int y);

}  // namespace amp
