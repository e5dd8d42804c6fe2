#pragma once
// The last few solves' reductions, kept so that a recompute whose nets have
// not changed does not reduce them again. Most recomputes follow a change
// that leaves the circuit's connections as they were (a slider dragged, a
// value typed, a rating changed): the same built nets come back from the
// nets memo, the same elements are open, and since the steps decide from the
// nets alone, the same groups merge in the same order. Only the records'
// resistances differ. A solve of the same built nets in the same mode with
// the same seeds and the same open elements takes the kept reduction and
// computes the resistances again in record order, each from what its
// members denoted when the record was made, with the same arithmetic; the
// registry is then the one a new reduction would give.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/distribution.h"
#include "compute/indexed_nets.h"
#include "compute/memo_list.h"
#include "compute/netlist.h"
#include "compute/nets.h"
#include "compute/network_reduction.h"
#include "compute/nodal_network.h"
#include "compute/reduction_mode.h"
#include "compute/resistance.h"

namespace amp {

// A solve's reduction of its prepared nets from an empty registry.
struct SolveReduction {
  bool seeds_held = false;  // every seed lies in a prepared net
  ReductionOutcome outcome = ReductionOutcome::Reduced;
  NetList nets;  // what the reduction left
  // The same by number, as the index knew its elements.
  NumberedElements elements;
  PseudoRegistry registry;

  // Appends the results of the walk from `element` down the registry, its
  // ends at potentials `up` and `down` (DistributionPlan::distribute). The
  // walk's plan is kept with the reduction for the solves that take it
  // after.
  void distribute_from(const ComponentTable& components, std::string_view element, double up, double down,
                       int ohmmeter_flag, ResultWriter& results);
  // The resistance of what `element` denotes in the registry and
  // `components`: the walk's plan, when it is from that element, knows
  // what that is without looking the name up again.
  double resistance_of(const ComponentTable& components, std::string_view element) const;

  // The nodal analysis of what the reduction left between the driver's
  // terminals `high` and `low`, kept with the reduction as well: a solve of
  // a mode always names the same two.
  NodalNetwork& nodal_network(const ComponentTable& components, std::string_view high, std::string_view low);

  // Ready for a new reduction, keeping the room of its lists: the registry
  // empty (its records kept to be written over), the nets left for the new
  // ones to be written over.
  void begin_anew();

 private:
  // Each made when first asked for after a reduction; their lists keep
  // their room for the next reduction's.
  DistributionPlan distribution_;
  bool distribution_made_ = false;
  NodalNetwork nodal_;
  bool nodal_made_ = false;
};

class ReductionMemo {
 public:
  // The reduction of `built`'s main nets prepared for a solve in `mode`
  // with `seeds` (prepare_nets), with resistances from `components`, whose
  // names are those `built` was built with. It stays in the memo, valid
  // until the next call.
  SolveReduction& reduce(const std::shared_ptr<const BuiltNets>& built, ReductionMode mode,
                         const ComponentTable& components, std::initializer_list<std::string_view> seeds);
  // No reduction kept for a solve; each keeps the room of its lists for
  // the reductions that take its place.
  void forget() {
    kept_.for_each([](Kept& k) { k.built.reset(); });
  }

 private:
  struct Kept {
    std::shared_ptr<const BuiltNets> built;  // held, so that no other build takes its address
    ReductionMode mode = ReductionMode::MainSolve;
    std::vector<std::string> seeds;
    std::vector<std::uint8_t> open;  // open_parts
    LinkWords words;                 // of the last solve that took it
    SolveReduction reduction;        // resistances of the last solve that took it
    // Of reduction.registry, made when a solve first takes the reduction
    // again: a change of wiring that is never followed by a change of
    // values does not pay for it.
    std::optional<ResistanceReplay> replay;
  };
  // A run reduces the main circuit, the ohmmeter's network and, with a
  // diode or burnt lamps, a few variants of them.
  MemoList<Kept, 6> kept_;
  std::vector<std::uint8_t> open_;  // room for a solve's open parts, kept for the next
  IndexedNets::Room room_;           // and for the index a reduction works on
};

}  // namespace amp
