#pragma once
// The diagram builder's reduction: from the experiment or the hand drawing to
// a tree of pseudo-components, without drawing it.

#include "compute/netlist.h"
#include "diagram/block_layout.h"
#include "diagram/general_block.h"
#include "model/global_state.h"
#include "model/services.h"

namespace amp {

// What one build hands to the layout and the renderer.
struct DiagramBuild {
  OneBased<ComponentRecord> components;  // the source's components as the build began
  NetList prepared;                      // the circuit of the power source before reduction
  NetList reduced;                       // 0, 1 or 2 nodes left by the reduction
  GeneralBlock block;                    // what the passes left with more than two nodes, else empty
  BlockPlan block_plan;                  // its drawing
  PseudoRegistry registry;               // entry 1 the pseudo source, entry N "拟组件N"
  OneBased<FreeCircuit> free_list;       // free circuit i is entry i (last found first)
  NetList markers;                       // entry i: the prepared node where free circuit i hangs
};

// Copies the source's records, prepares its node list, classifies its
// three-terminal parts into `state.three_terminal_cases` and reduces it
// until a whole cycle of passes changes nothing. Returns 0 with `build`
// filled, or 1 after telling the user why there is no diagram (no power
// source; nothing between the source's ends; a circuit the diagram cannot
// reduce in bounded time). What the passes leave with more than two nodes
// becomes a general block, the last record. The boards are only read.
int build_diagram_tree(GlobalState& state, Services& services, Board source, DiagramBuild& build);

// The cycle of reduction passes on a working node list that already holds
// the pseudo source; found free circuits are appended to `free_circuits`.
// Returns 0 when a whole cycle changed nothing, 1 when the cycles reached
// their bound (ReductionBound) first: the circuit is then refused like one
// too large to draw.
int reduce_diagram_nets(NetList& nets, PseudoRegistry& registry, int& counter,
                        OneBased<FreeCircuit>& free_circuits);

}  // namespace amp
