#pragma once
// The simplified circuit diagram of the experiment (source 1) or the hand drawing (source 2).

namespace amp {

struct GlobalState;

// Builds and draws the diagram; 0 when it was drawn, 1 when it was refused.
int build_simplified_diagram(GlobalState& state, int source);

}  // namespace amp
