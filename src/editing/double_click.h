#pragma once
// The double click on the experiment area "显示画板": with the select tool a
// shortcut for the commonest change of the part under the pointer; with the
// delete tool on empty space, clearing every wire, annotation and arrow.

#include "platform/app_context.h"

namespace amp {

void handle_experiment_double_click(AppContext& context, int x, int y);

// The select tool's double click at (x, y) on part i, whatever else lies
// there: its shortcut when one applies. Returns whether one did.
bool double_click_part(AppContext& context, std::size_t i, int x, int y);

// What the double click on part i does, in words for a menu ("闭合",
// "修复"...), on the half `right_half` picks where the part has two (a
// double-throw switch); null where no shortcut applies.
const char* double_click_caption(const AppState& state, std::size_t i, bool right_half);
// Whether the part's double click tells its halves apart.
bool double_click_has_halves(const ComponentRecord& part);

// Where a double click on the part does its commonest change: the middle of
// its picture; the resistance on a flask's bulb; the left or the right half
// of a double-throw switch.
Point double_click_point(const ComponentRecord& part, bool right_half);

}  // namespace amp
