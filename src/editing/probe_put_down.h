#pragma once
// Putting down the multimeter probe that a select press picked up: on the
// other probe, on a terminal, on a free wire end or on empty space.

#include "platform/app_context.h"

namespace amp {

void put_down_probe(AppContext& context, int x, int y);

}  // namespace amp
