#pragma once
// The computation of the experiment, run after every change that can alter
// the circuit: the power source's circuit, the multimeter's resistance
// measurement, the diode, the temperature-dependent lamp's heating, lamps
// burning out, then loads and meters.

#include <memory>

#include "compute/component_catalog.h"
#include "compute/compute_observer.h"
#include "compute/current_flows.h"
#include "compute/element_results.h"
#include "compute/nets.h"
#include "compute/reduction_memo.h"
#include "compute/wiring.h"
#include "model/global_state.h"

namespace amp {

// What recomputes of one experiment keep for the next: the catalog of the
// components, the wiring, the nets of recent builds and the reductions of recent solves,
// each with its whole input, so that a change of values alone (a slider
// dragged, a value typed) reads no names or wires again, and builds and
// reduces nothing again.
// Results are the same with or without it.
struct RecomputeMemo {
  std::shared_ptr<const ComponentCatalog> catalog;
  std::shared_ptr<const Wiring> wiring;
  NetsMemo nets;
  ReductionMemo reductions;
  ElementResults results;  // the last run's, written over by the next
  FoundComponents found;   // beside `results`, entry for entry
  // The last computation's current along the board, made with `results`
  // while the current animation runs (empty otherwise).
  std::vector<CurrentFlow> flows;

  // Nothing kept for a next recompute (another experiment opened), but the
  // room of its lists: the next computation writes over them instead of
  // allocating them on a heap handed back to the system, whose pages it
  // would fault in again.
  void forget();
};

// A current or voltage whose magnitude is below this share of the largest of
// its quantity through or across an element of the circuit is what the
// arithmetic's rounding leaves of 0 (a balanced bridge's galvanometer): it
// is settled to 0 before anything shows it.
inline constexpr double kNegligibleShare = 1e-12;

// Recomputes the experiment of `state`: resets every component's results,
// solves, settles what is negligible (kNegligibleShare) to 0, writes the
// loads' and meters' words, `short_circuit` and `circuit_message`, keeps the
// current's flows in the memo, and ends with
// observer.render_experiment(RenderMode::WithHints). `compute_busy` is set
// for the whole run, the redraw included.
void compute_circuit(GlobalState& state, ComputeObserver& observer, RecomputeMemo& memo);
// The same, keeping nothing for a next recompute.
void compute_circuit(GlobalState& state, ComputeObserver& observer);

// The same without the view: returns the element results of the last solve
// (empty when nothing was solved or the solve gave up), which the memo holds
// until its next recompute.
const ElementResults& solve_experiment(GlobalState& state, RecomputeMemo& memo);
ElementResults solve_experiment(GlobalState& state);

}  // namespace amp
