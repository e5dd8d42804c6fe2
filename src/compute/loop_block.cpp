#include "compute/loop_block.h"

#include <algorithm>
#include <limits>

namespace amp {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

struct Incidence {
  std::size_t edge;
  std::size_t node;  // the edge's other end
};

// One node of the depth-first walk: the edge it was entered by, and how far
// through its incidences the walk has come.
struct Visit {
  std::size_t node;
  std::size_t entered_by;
  std::size_t next = 0;
};

}  // namespace

std::vector<bool> edges_in_block_of(std::size_t node_count, const std::vector<GraphEdge>& edges,
                                    std::size_t through) {
  // The incidences of node v, in the order of the edges, are
  // incident[first[v]] up to incident[first[v + 1]]: one list for all nodes.
  std::vector<std::size_t> first(node_count + 1, 0);
  for (const auto& [a, b] : edges) {
    ++first[a + 1];
    if (b != a) ++first[b + 1];
  }
  for (std::size_t v = 0; v < node_count; ++v) first[v + 1] += first[v];
  std::vector<Incidence> incident(first[node_count]);
  std::vector<std::size_t> filled(first.begin(), first.end() - 1);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const auto [a, b] = edges[e];
    incident[filled[a]++] = {e, b};
    if (b != a) incident[filled[b]++] = {e, a};
  }
  // Tarjan's walk: `order` numbers the nodes as they are reached, `reach`
  // is the lowest number a node's subtree reaches by one back edge. A block
  // is closed when a node's subtree reaches no higher than the node above it.
  std::vector<std::size_t> order(node_count, kNone), reach(node_count, kNone);
  std::vector<std::size_t> pending;  // edges of the blocks not yet closed
  std::vector<bool> in_block(edges.size(), false);
  std::size_t counter = 0;
  const std::size_t start = edges.at(through).first;
  std::vector<Visit> walk{{start, kNone}};
  order[start] = reach[start] = counter++;
  while (!walk.empty()) {
    Visit& visit = walk.back();
    const std::size_t v = visit.node;
    if (first[v] + visit.next < first[v + 1]) {
      const Incidence step = incident[first[v] + visit.next++];
      if (step.edge == visit.entered_by || step.node == v) continue;
      if (order[step.node] == kNone) {
        pending.push_back(step.edge);
        order[step.node] = reach[step.node] = counter++;
        walk.push_back({step.node, step.edge});
      } else if (order[step.node] < order[v]) {
        pending.push_back(step.edge);  // a back edge to a node above
        reach[v] = std::min(reach[v], order[step.node]);
      }
      continue;
    }
    const std::size_t entered_by = visit.entered_by;
    walk.pop_back();
    if (walk.empty()) break;
    const std::size_t parent = walk.back().node;
    reach[parent] = std::min(reach[parent], reach[v]);
    if (reach[v] < order[parent]) continue;
    // The edges from `entered_by` on form one block.
    const auto first = std::find(pending.rbegin(), pending.rend(), entered_by).base() - 1;
    if (std::find(first, pending.end(), through) != pending.end())
      for (auto e = first; e != pending.end(); ++e) in_block[*e] = true;
    pending.erase(first, pending.end());
  }
  return in_block;
}

}  // namespace amp
