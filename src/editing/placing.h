#pragma once
// Placing a new component where the experiment area was pressed.

#include <optional>

#include "model/type_keys.h"
#include "platform/app_context.h"

namespace amp {

// Places one component of the kind, its picture's corner at a fixed offset
// from (x, y); a second one-only part is refused, and a kind the palette
// does not offer is not placed.
void place_component(AppContext& context, Kind kind, int x, int y);

// How far right and down of its picture's corner a press places a part of
// the kind; nothing for a kind the palette does not offer.
std::optional<Point> placing_offset(Kind kind);

}  // namespace amp
