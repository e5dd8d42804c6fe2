#pragma once
// How each rheostat and double-throw switch of the diagram is wired. A part
// wired at three different nodes stays a three-terminal part; any other one
// is rewritten into a two- or one-ended element ("∧"/"∨").

#include <cstddef>
#include <string>
#include <vector>

#include "compute/netlist.h"
#include "model/global_state.h"

namespace amp {

// Appends one case record per three-terminal part of `nets`, rewrites the
// terminals of every part not wired at three different nodes, and returns
// the number of parts that stay three-terminal (case 0).
int classify_three_terminal_parts(NetList& nets, OneBased<ThreeTerminalCase>& cases);

// One part of those: read from the nodes numbered in `nodes` (ascending,
// each once, every node holding one of its marks among them), and rewritten
// there. Returns 1 when the part stays three-terminal.
int classify_three_terminal_part(NetList& nets, const std::string& part,
                                 const std::vector<std::size_t>& nodes, OneBased<ThreeTerminalCase>& cases);

}  // namespace amp
