#pragma once
// Return of the experiment area to its resting state, the select tool.

namespace amp {

struct AppContext;

// The select tool becomes current with its pointers and check marks, no
// palette button stays down, an annotation being typed is committed and the
// hint box shows the circuit hint again (or the hidden-hints notice).
void select_tool_reset(AppContext& context);

// What keys do, they do as the select tool: another tool or a wire being
// drawn is left first, as a right press leaves it.
void take_select_tool(AppContext& context);

}  // namespace amp
