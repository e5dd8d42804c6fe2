#pragma once
// The lists the reduction steps work with, kept from step to step.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compute/interned_terminals.h"
#include "compute/netlist.h"

namespace amp {

// The lists the series and parallel steps work with, kept with the index
// from merge to merge so that a reduction's merges allocate once (the
// reduction memo swaps in its own, kept from one reduction to the next).
// Their contents mean nothing between two calls of a step.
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
  // The elements the dead-end step lists, and by element whether listed.
  std::vector<int> listed_elements;
  std::vector<std::uint8_t> element_listed;
  // Empty member lists with room, let go by the records of an earlier
  // reduction, for the records the steps make (new_member_list, group_record.h).
  std::vector<TextList> spare_members;
  // Traded list by list, as the reduction memo lends its lists to each index.
  friend void swap(StepLists& a, StepLists& b) noexcept {
    a.found.swap(b.found);
    a.joining.swap(b.joining);
    a.chain_front.swap(b.chain_front);
    a.chain_back.swap(b.chain_back);
    a.listed_elements.swap(b.listed_elements);
    a.element_listed.swap(b.element_listed);
    a.spare_members.swap(b.spare_members);
  }
};
static_assert(sizeof(StepLists) == 7 * sizeof(std::vector<int>), "swap trades every list");

}  // namespace amp
