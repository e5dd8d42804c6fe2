/*
 * Shares currents among branches by solving for node potentials. Joining the branches' ends finds
 * the connected groups, one node of each is held at 0, and the linear system gives the rest, from
 * which each branch's flow follows.
 */
#include "compute/meter_loops.h"

#include "compute/linear_system.h"
#include "compute/net_forest.h"

namespace amp {

std::optional<std::vector<double>> least_squares_flow(const std::vector<MeterBranch>& branches,
                                                      const std::vector<double>& arriving) {
  // The first node of each connected group is its ground; the others have
  // an unknown potential each.
  NetForest groups;
  groups.reset(arriving.size());
  for (const MeterBranch& b : branches) groups.join(static_cast<int>(b.up), static_cast<int>(b.down));
  std::vector<std::size_t> unknown(arriving.size(), kGroundNode);
  std::size_t size = 0;
  // join() keeps the lower root, so a group's root is its lowest node. Branches 0-1 and 2-3 ground
  // nodes 0 and 2, and number nodes 1 and 3 as unknowns 0 and 1.
  for (std::size_t node = 0; node < arriving.size(); ++node)
    if (groups.root(static_cast<int>(node)) != static_cast<int>(node)) unknown[node] = size++;

  std::vector<MatrixEntry> entries;
  entries.reserve(branches.size() * 4);
  for (const MeterBranch& b : branches)
    add_conductance(entries, unknown[b.up], unknown[b.down], 1.0 / b.resistance);
  std::vector<double> rhs(size, 0.0), potential;
  for (std::size_t node = 0; node < arriving.size(); ++node)
    if (unknown[node] != kGroundNode) rhs[unknown[node]] = arriving[node];
  if (!solve_linear_system(size, entries, rhs, potential)) return std::nullopt;

  const auto at = [&](std::size_t node) {
    return unknown[node] == kGroundNode ? 0.0 : potential[unknown[node]];
  };
  std::vector<double> flow;
  flow.reserve(branches.size());
  // Two branches of resistance 1 from node 0 to node 1, with 2 A arriving at 0 and -2 at 1, put
  // node 1 at -1: each carries 1 A.
  for (const MeterBranch& b : branches) flow.push_back((at(b.up) - at(b.down)) / b.resistance);
  return flow;
}

}  // namespace amp
