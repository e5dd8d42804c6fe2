#pragma once
// The diagram's node list kept in two forms across the builder's passes: the
// plain list, which most passes read and rewrite, and the indexed form the
// series, parallel and dead-end steps search. Each form is brought up to date
// from the other only when a pass needs it and the other has changed, so a
// cycle in which the list passes find nothing keeps the index from one cycle
// to the next, and steps that run one after another on the index share it.
// The quick tests that let a list pass be skipped live with the index and
// follow its changes.

#include <optional>

#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "diagram/idle_passes.h"

namespace amp {

// What a step on the index tells of its changes.
enum class IndexChanges {
  InRecords,  // every element it touched is named by a record it appended (series, parallel)
  Untold,     // anything (dead ends)
};

class KeptNets {
 public:
  // With `registry`, a list pass's change carries what the quick tests
  // found over to an index made afresh (`IdleTests::rebase`); without, they
  // start over when the index is next needed.
  explicit KeptNets(NetList nets, const PseudoRegistry* registry = nullptr)
      : list_(std::move(nets)), registry_(registry) {}

  // Runs `step` (returning 1 when it changed anything) on the plain list,
  // unless the index is current and `may_act` tells from its quick tests
  // that the step would find nothing. When the step finds nothing with the
  // index current, `found_nothing` tells the quick tests; and after a change
  // when `searched_to_the_end` (the step ends with a search of the whole
  // list that found nothing) and the tests were carried over.
  template <typename MayAct, typename Step, typename FoundNothing>
  int on_list(MayAct may_act, Step step, FoundNothing found_nothing, bool searched_to_the_end = false) {
    if (indexed_ && !may_act(*idle_)) return 0;
    std::optional<NetList> before;
    if (idle_ && registry_) before = list();
    const int result = step(list());
    if (result == 0) {
      if (idle_) found_nothing(*idle_);
    } else if (before && carry_over(*before)) {
      if (searched_to_the_end) found_nothing(*idle_);
    } else {
      idle_.reset();
      indexed_.reset();
    }
    return result;
  }

  // Runs `step` (returning 1 when it changed anything) on the indexed form.
  template <typename Step>
  int on_index(Step step, IndexChanges changes) {
    if (!indexed_) {
      indexed_.emplace(list(), ReductionMode::Diagram);
      idle_.emplace(*indexed_);
    }
    const int result = step(*indexed_);
    if (result != 0) {
      list_current_ = false;
      if (changes == IndexChanges::Untold) idle_->forget();
    }
    return result;
  }

  // The quick tests on the index, when it is current; nullptr when it is to
  // be made afresh.
  IdleTests* idle() { return indexed_ ? &*idle_ : nullptr; }

  // Writes into the current index, instead of the plain list, a pass's
  // rewrite of every node (no new text an old one), made with the records
  // it appended from `records_before` on.
  void rewrite(const TextRewrite& rewrite, const PseudoRegistry& registry, std::size_t records_before);

  // The plain list as the last pass left it.
  NetList& list();

 private:
  // Makes the index afresh from the changed list and carries the quick
  // tests over to it; false when the list's nodes moved.
  bool carry_over(const NetList& before);

  NetList list_;
  const PseudoRegistry* registry_;
  std::optional<IndexedNets> indexed_;
  std::optional<IdleTests> idle_;  // on *indexed_
  bool list_current_ = true;
};

}  // namespace amp
