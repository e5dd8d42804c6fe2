#pragma once
// The record of a group that the series or parallel step merges, written
// from the index member by member.

#include <cstdint>
#include <utility>

#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "compute/reduction.h"

namespace amp {

// A member of a group a step merges, by the terminal through which it
// joins, into its record: its text and, when the record resolves its
// members, what the index knows its element to denote (from the catalog
// numbered `catalog_serial`; for a pseudo-component's name, the record its
// number names).
inline void add_group_member(const IndexedNets& nets, TerminalId g, std::uint64_t catalog_serial,
                             NewRecord& record) {
  const int element = nets.element(g);
  record.add_text(nets.text(g));
  if (!record.resolves()) return;
  record.resolve_next(nets.element_name(element), nets.known_element(element, catalog_serial));
}

}  // namespace amp
