#pragma once
// The mouse move on the experiment area: refreshes the hint box and carries
// on the one drag the left press began, always from the values saved at the
// press, so that a drag never accumulates rounding.

#include "platform/app_context.h"

namespace amp {

void handle_experiment_move(AppContext& context, int x, int y);

// The test wire's length in cm between the clip offsets (words 4 and 5).
double test_bench_wire_length(int left, int right);

}  // namespace amp
