/*
 * Numbers wires on first request and finds them again by linear search.
 */
#include "view/wire_ids.h"

namespace amp {

int wire_id_at(GlobalState& state, std::size_t index) {
  WireRecord& wire = state.experiment_wires.at(index);
  if (wire.id == 0) wire.id = ++state.next_wire_id;
  return wire.id;
}

std::size_t wire_index_of(const GlobalState& state, int id) {
  // Wires not yet numbered hold 0, so a search could match one.
  if (id == 0) return 0;
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) {
    if (state.experiment_wires.at(i).id == id) return i;
  }
  return 0;
}

}  // namespace amp
