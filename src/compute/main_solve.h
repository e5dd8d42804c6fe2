#pragma once
// The circuit of the power source: reduced to one element between the
// source's two nets, then distributed back to every element.

#include <memory>

#include "compute/component_table.h"
#include "compute/element_results.h"
#include "compute/nets.h"
#include "compute/reduction_memo.h"
#include "model/global_state.h"

namespace amp {

// Solves `built`'s main nets with the source's EMF and internal resistance
// from `state` (source_emf, source_internal_resistance); sets
// `circuit_message`, sets `short_circuit` on a short, and replaces `results`
// by the source's result followed by those of the solved elements. Nets that
// nothing joins to the source are left out before reducing; a reduction the
// memo keeps is taken from it. A remaining element of no resistance with a
// source of no resistance counts as a short, and so does a part of no
// resistance across which the solve finds a voltage. What the reduction cannot bring
// down to one element is solved by nodal analysis (which sets
// `nodal_analysis_used`), unless `reduction_only` is set: it is then given
// up, as is a network whose nodal system has no usable solution.
// `components` is the table of state's components; `found` ends beside
// `results`, entry for entry.
void solve_main_circuit(GlobalState& state, const ComponentTable& components,
                        const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                        FoundComponents& found, ReductionMemo& memo);

}  // namespace amp
