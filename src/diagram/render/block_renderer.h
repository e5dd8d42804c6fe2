#pragma once
// Drawing the general block: its plan's wires, hops and junction dots, and
// every member in its cell by the node renderer.

#include <string>

#include "diagram/render/node_renderer.h"

namespace amp {

// Draws the block named by `terminal` with its top-left corner at (x, y),
// its "∧" end at the left (or its "∨" end, the plan turned left to right).
// Draws nothing without the context's block and plan.
void draw_general_block(DiagramRenderContext& context, const std::string& terminal, int x, int y,
                        int marker_style);

}  // namespace amp
