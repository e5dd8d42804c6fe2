#pragma once
// The double click on the experiment area "显示画板": with the select tool a
// shortcut for the commonest change of the part under the pointer; with the
// delete tool on empty space, clearing every wire, annotation and arrow.

#include <array>

#include "platform/app_context.h"

namespace amp {

// Zero errors that a meter swapped by a double click draws from while meters
// are zeroed by hand, by the kind it becomes.
inline constexpr std::array<double, 8> kToTwoRangeZeroErrors{-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};

void handle_experiment_double_click(AppContext& context, int x, int y);

}  // namespace amp
