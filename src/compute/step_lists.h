#pragma once
// The lists the reduction steps work with, kept from step to step.

#include <cstddef>
#include <vector>

#include "compute/interned_terminals.h"

namespace amp {

// The lists the series and parallel steps work with, kept with the index
// from merge to merge so that a reduction's merges allocate once instead
// of at every pass. Their contents mean nothing between two calls of a step.
struct StepLists {
  // One joining terminal g in the first net of a parallel group, with its
  // slot there and how many times its other end stands in the second net.
  struct Joining {
    int slot;
    TerminalId g;
    std::size_t times;
  };
  std::vector<Joining> found;
  std::vector<TerminalId> joining;
  // A series chain's members: those that joined at its "∧" end, the latest
  // last, then the seed's two and those that joined at its "∨" end.
  std::vector<TerminalId> chain_front;
  std::vector<TerminalId> chain_back;
};

}  // namespace amp
