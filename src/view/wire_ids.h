#pragma once
// Stable identities of experiment wires. The editor holds the wires of a drag
// by identity rather than by index, because a computation in the middle of a
// drag may remove wires (a live ohmmeter's probe wires) and shift the indices.

#include <cstddef>

#include "model/global_state.h"

namespace amp {

// The identity of wire `index`, giving it one when it has none yet.
int wire_id_at(GlobalState& state, std::size_t index);
// The 1-based index of the wire with that identity; 0 when it is gone (or id is 0).
std::size_t wire_index_of(const GlobalState& state, int id);

}  // namespace amp
