#pragma once
// The last few reductions, kept so that a recompute whose nets have not
// changed does not reduce them again. Most recomputes follow a change that
// leaves the circuit's connections as they were (a slider dragged, a value
// typed, a rating changed): the nets come out the same, and since the steps
// decide from the nets alone, the same groups merge in the same order. Only
// the records' resistances differ. A reduction whose whole input (the nets,
// the mode, the counter and the components' names) equals a kept one's takes
// the kept result and computes the resistances again in record order, each
// from what its members denoted when the record was made, with the same
// arithmetic; the registry is then the one a new reduction would give.

#include <string>
#include <vector>

#include "compute/component_table.h"
#include "compute/memo_list.h"
#include "compute/netlist.h"
#include "compute/network_reduction.h"
#include "compute/reduction_mode.h"

namespace amp {

class ReductionMemo {
 public:
  // When a reduction of `nets` in `mode` from an empty registry and
  // `counter` is kept: sets nets, registry and counter as that reduction
  // left them, with resistances from `components`, and returns its outcome.
  // Otherwise changes nothing and returns false.
  bool replay(NetList& nets, ReductionMode mode, const ComponentTable& components, PseudoRegistry& registry,
              int& counter, ReductionOutcome& outcome);

  // Keeps a reduction of `input` in `mode` from an empty registry and
  // `counter_before`, which left `output`, `registry`, `counter_after`
  // and `outcome`; the oldest kept one goes when there are too many.
  void keep(NetList input, ReductionMode mode, int counter_before, const ComponentTable& components,
            const NetList& output, const PseudoRegistry& registry, int counter_after,
            ReductionOutcome outcome);

 private:
  struct Kept {
    NetList input;
    ReductionMode mode;
    int counter_before;
    std::vector<std::string> names;  // the components'
    NetList output;
    PseudoRegistry registry;  // resistances as first computed
    int counter_after;
    ReductionOutcome outcome;
  };
  // A run reduces the main circuit, the ohmmeter's network and, with a
  // diode or burnt lamps, a few variants of them.
  MemoList<Kept, 6> kept_;
};

}  // namespace amp
