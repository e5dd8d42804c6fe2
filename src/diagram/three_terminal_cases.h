#pragma once
// How each rheostat and double-throw switch of the diagram is wired. A part
// wired at three different nodes stays a three-terminal part; any other one
// is rewritten into a two- or one-ended element ("∧"/"∨").

#include "compute/netlist.h"
#include "model/global_state.h"

namespace amp {

// Appends one case record per three-terminal part of `nets`, rewrites the
// terminals of every part not wired at three different nodes, and returns
// the number of parts that stay three-terminal (case 0).
int classify_three_terminal_parts(NetList& nets, OneBased<ThreeTerminalCase>& cases);

}  // namespace amp
