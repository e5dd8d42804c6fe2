#pragma once
// Which elements of a network lie in a loop with a given one: the
// biconnected block of a multigraph that holds one edge. Only the elements
// of the driving element's block carry its current; a part that hangs from
// the network by one node, or a loop that touches it at one node, does not.

#include <cstddef>
#include <utility>
#include <vector>

namespace amp {

// An edge between two nodes (0-based); an edge from a node to itself lies
// in no loop with another edge.
using GraphEdge = std::pair<std::size_t, std::size_t>;

// For each of `edges`, whether it lies in one block with edge `through`
// (which is in it itself).
std::vector<bool> edges_in_block_of(std::size_t node_count, const std::vector<GraphEdge>& edges,
                                    std::size_t through);

}  // namespace amp
