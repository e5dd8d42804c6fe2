#pragma once
// Where the current of a computation runs on the board, without its
// geometry: the current in each wire, in each zero-resistance link a part
// makes (a closed switch, an ideal ammeter, a slider) and through each part,
// between two terminals. Made once with each computation's results; the
// current animation lays its dots along them as the board is drawn.

#include <string>
#include <vector>

#include "compute/element_results.h"
#include "model/global_state.h"

namespace amp {

enum class FlowAlong {
  Wire,    // a wire of the experiment
  Link,    // a part's zero-resistance link, which is not drawn
  Part,    // through a part, from its "∧" terminal to its "∨"
  Probes,  // through the multimeter, along its probes
};

// Current running from terminal `from` to terminal `to` (the other way
// where it is negative), in amperes.
struct CurrentFlow {
  FlowAlong along = FlowAlong::Wire;
  std::size_t wire = 0;  // Wire: its place in the experiment's wires, from 1
  std::string part;      // Part: its name
  std::string from;
  std::string to;
  double amperes = 0.0;
  bool operator==(const CurrentFlow&) const = default;
};

// The flows of the experiment for the element results of its last
// computation: wires share a net's currents as wire_currents gives them; a
// part's current enters the wires at its "∨" terminal and leaves them at its
// "∧" one. The multimeter measuring resistance carries none; an infinite
// current (a short circuit) is held to a large finite one.
std::vector<CurrentFlow> current_flows(const GlobalState& state, const ElementResults& results);

}  // namespace amp
