#pragma once
// The simplified diagram of a board as a drawing: built and planned once,
// drawn on any canvas as the diagram window draws it, with the window's
// power direction and symbol pictures.

#include <optional>

#include "model/services.h"
#include "platform/app_state.h"
#include "platform/canvas_drawing.h"

namespace amp {

// Builds the diagram of `source` with state.power_direction and
// state.diagram_symbol_pictures; nothing when the build refuses (its message
// has been shown through `services`).
std::optional<CanvasDrawing> simplified_diagram_drawing(AppState& state, Services& services, Board source);

}  // namespace amp
