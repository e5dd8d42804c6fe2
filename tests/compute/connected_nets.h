#pragma once
// The nets a solve keeps, made from a plain net list: for tests and
// benchmarks that build their nets without the solve's index.

#include <initializer_list>
#include <string_view>

#include "compute/indexed_nets.h"
#include "compute/netlist.h"

namespace amp::test {

// Keeps only the nets that are joined, through elements (both ends of an
// element, "…∧" and "…∨"), to a net holding one of `seeds`; the others
// cannot carry a current of the seeds' circuit. Order is kept.
inline void keep_connected_nets(NetList& nets, std::initializer_list<std::string_view> seeds) {
  IndexedNets indexed(nets, ReductionMode::MainSolve);
  indexed.keep_connected(seeds);
  nets = indexed.net_list();
}

}  // namespace amp::test
