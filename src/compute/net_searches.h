#pragma once
// The two indexes of nets the reduction searches before each step: the
// nets that can start a series chain, and the nets that may hold both ends
// of an element (a shorted element). Each is built when first asked for
// and kept up to date by the changes from then on.

#include "compute/interned_terminals.h"
#include "compute/net_set.h"
#include "compute/net_store.h"

namespace amp {

// The nets that can start a series chain: exactly two terminals of two
// different mergeable elements (in the diagram, no junction).
class SeriesSeeds {
 public:
  // Nothing indexed, for `nets` nets.
  void reset(std::size_t nets) {
    ready_ = false;
    seeds_.reset(nets);
  }
  // The first seed, kNone when none.
  NetId first(const NetStore& nets, const InternedTerminals& terminals);
  // Net n changed: whether it is a seed is taken again. In line, as every
  // change of a place asks it.
  void refresh(NetId n, const NetStore& nets, const InternedTerminals& terminals) {
    if (!ready_) return;
    bool seed = nets.alive(n) && nets.size(n) == 2 &&
                !(terminals.mode() == ReductionMode::Diagram && nets.has_junction(n));
    if (seed) {
      const auto [a, b] = nets.first_two(n);
      seed = terminals.element(a) != terminals.element(b) && terminals.may_merge(a) && terminals.may_merge(b);
    }
    if (seed)
      seeds_.insert(n);
    else
      seeds_.erase(n);
  }

 private:
  bool ready_ = false;
  NetSet seeds_;
};

// The nets that may hold both ends of an element. A net reported may turn
// out clean.
class ShortedNets {
 public:
  void reset(std::size_t nets) {
    ready_ = false;
    shorted_.reset(nets);
  }
  // The first net after `after` (kNone: from the start), kNone when none.
  NetId next(NetId after, const NetStore& nets, const InternedTerminals& terminals);
  // Terminal t now stands in net n. In line, as every change of a place asks it.
  void placed(TerminalId t, NetId n, const NetStore& nets, const InternedTerminals& terminals) {
    if (!ready_) return;
    // t's other end, or a text whose other end t is: for a marked text that
    // is its other end again, for the no-terminal text every unmarked one.
    if (nets.holds(n, terminals.other(t)) ||
        (t == terminals.no_terminal() && holds_unmarked(n, nets, terminals)))
      shorted_.insert(n);
  }
  // Net n holds no shorted element, or is removed.
  void erase(NetId n) { shorted_.erase(n); }

 private:
  void build(const NetStore& nets, const InternedTerminals& terminals);
  static bool holds_unmarked(NetId n, const NetStore& nets, const InternedTerminals& terminals);
  bool ready_ = false;
  NetSet shorted_;
};

}  // namespace amp
