#pragma once
// Reduction passes for elements that lead nowhere: an element whose two ends
// share a node ("@"), and two or more elements hanging on one node with
// nothing at their far ends ("&"). Both leave a pseudo-component with a "∧"
// end only, which dangles in turn.

#include <string_view>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// The far end of a terminal: 3 when the text is a three-terminal mark, 2
// when its other end is joined to something, 1 when it dangles.
int far_end_state(const NetList& nets, std::string_view terminal);
// The same on the node list `index` was built from.
int far_end_state(const NetList& nets, const NodesOfText& index, std::string_view terminal);

// "@": every element with both ends in one node. 1 when any was reduced.
int reduce_self_looped_part(NetList& nets, PseudoRegistry& registry, int& counter);

// "&": the dangling elements of a node of three or more terminals, while any
// node has two or more of them. 1 when any was reduced.
int reduce_dangling_parts(NetList& nets, PseudoRegistry& registry, int& counter);

}  // namespace amp
