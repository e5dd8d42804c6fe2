#pragma once
// Which elements of a network lie in a loop with a given one: the
// biconnected block of a multigraph that holds one edge. Only the elements
// of the driving element's block carry its current; a part that hangs from
// the network by one node, or a loop that touches it at one node, does not.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace amp {

// An edge between two nodes (0-based); an edge from a node to itself lies
// in no loop with another edge.
struct GraphEdge {
  std::uint32_t a;
  std::uint32_t b;
};

// The search, its lists kept for the next one.
class LoopBlock {
 public:
  // For each of `edges`, whether it lies in one block with edge `through`
  // (which joins two nodes, and is in it itself): 1 if it does, else 0.
  // Valid until the next search.
  const std::vector<std::uint8_t>& edges_in_block_of(std::size_t node_count, std::span<const GraphEdge> edges,
                                                     std::size_t through);

 private:
  struct Incidence {
    std::uint32_t edge;
    std::uint32_t node;  // the edge's other end
  };
  // A node the depth-first walk will come back to: the edge it was entered
  // by, and where in `incident_` the walk has come to among its incidences.
  struct Visit {
    std::uint32_t node;
    std::uint32_t entered_by;
    std::uint32_t next;
  };
  void list_incidences(std::size_t node_count, std::span<const GraphEdge> edges);
  void walk_from(std::uint32_t start, std::uint32_t through);
  bool close_block(std::uint32_t entered_by, std::uint32_t through);
  std::vector<std::uint32_t>
      first_;  // node v's incidences: incident_[first_[v]] up to incident_[first_[v + 1]]
  std::vector<Incidence> incident_;
  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> reach_;
  std::vector<std::uint32_t> pending_;
  std::vector<Visit> walk_;
  std::vector<std::uint8_t> in_block_;
};

}  // namespace amp
