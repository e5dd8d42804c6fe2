#pragma once
// Placing from the tool box by keyboard: Enter or Space on a part's button
// places that part at a free spot near the focused item (or in the middle
// of the view) with the place tool's own press, and focuses it.

#include <optional>

#include "platform/app_context.h"
#include "view/area_items.h"

namespace amp {

// The corner nearest `start` (looking round it in rings of 20 px) where
// `part` covers no item of the board, 20 px kept clear all round, and lies
// inside `view` when it can.
Point free_corner(const AppState& state, const ComponentRecord& part, Point start, const ItemBox& view);

// The palette button at `position` chosen as a click chooses it and, when it
// places a part, one placed and focused with the select tool back. Returns
// whether a part was placed.
bool place_from_palette(AppContext& context, int position);

}  // namespace amp
