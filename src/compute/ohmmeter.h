#pragma once
// The multimeter on a resistance range: the resistance between its probes,
// measured with the meter's own battery.

#include <memory>
#include <string_view>

#include "compute/component_table.h"
#include "compute/element_results.h"
#include "compute/nets.h"
#include "compute/reduction_memo.h"
#include "model/global_state.h"

namespace amp {

// How far the probe tips are lifted off a live circuit, in pixels.
inline constexpr int kProbeLift = 25;

// The battery of one resistance range (selector 2 to 6).
struct OhmmeterRange {
  int selector;
  double emf;                  // volts
  double internal_resistance;  // ohms
};
// The range of a selector position; nullptr outside 2 to 6.
const OhmmeterRange* ohmmeter_range(int selector);

enum class OhmmeterOutcome {
  Measured,  // a resistance (0 for joined probes, infinite for an open one)
  GaveUp,    // the network between the probes is beyond the reduction steps
  Live,      // the network holds the power source: the probes were taken off
};

// Measures between "多用表1∧" and "多用表1∨" on `built`'s main nets. The
// multimeter is the component at `multimeter_index`, whose selector must be
// on a resistance range. Sets its reading (word 28) and in-circuit flag, and
// replaces `results` by the meter's result and those of the measured
// elements. A probe that lies in no net measures an open circuit. A live
// network lifts the probes and deletes their wires from the experiment.
// A reduction the memo keeps is taken from it. A network the reduction
// cannot bring down to one element is measured by nodal analysis (setting
// `nodal_analysis_used`) unless `reduction_only` is set.
// `components` is the table of state's components; `found` ends beside
// `results`, entry for entry.
OhmmeterOutcome solve_ohmmeter(GlobalState& state, const ComponentTable& components,
                               const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                               FoundComponents& found, ReductionMemo& memo);

// True when `element_name` is the power source "电源1" or a pseudo-component
// of `registry` that holds it at any depth.
bool network_contains_source(std::string_view element_name, const ComponentTable& components,
                             const PseudoRegistry& registry);

}  // namespace amp
