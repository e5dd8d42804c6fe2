#include "compute/loop_block.h"

#include <algorithm>
#include <limits>

namespace amp {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint32_t narrow(std::size_t number) { return static_cast<std::uint32_t>(number); }

}  // namespace

const std::vector<std::uint8_t>& LoopBlock::edges_in_block_of(std::size_t node_count,
                                                              std::span<const GraphEdge> edges,
                                                              std::size_t through) {
  // The incidences of node v, in the order of the edges, are
  // incident_[first_[v]] up to incident_[first_[v + 1]]: one list for all
  // nodes. Each node's start serves as its cursor while the list is
  // filled, and is its end after; the starts are then the ends before.
  first_.assign(node_count + 1, 0);
  for (const auto& [a, b] : edges) {
    ++first_[a + 1];
    if (b != a) ++first_[b + 1];
  }
  for (std::size_t v = 0; v < node_count; ++v) first_[v + 1] += first_[v];
  incident_.resize(first_[node_count]);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const auto [a, b] = edges[e];
    incident_[first_[a]++] = {narrow(e), narrow(b)};
    if (b != a) incident_[first_[b]++] = {narrow(e), narrow(a)};
  }
  std::copy_backward(first_.begin(), first_.end() - 1, first_.end());
  first_[0] = 0;
  // Tarjan's walk: `order_` numbers the nodes as they are reached, `reach_`
  // is the lowest number a node's subtree reaches by one back edge. A block
  // is closed when a node's subtree reaches no higher than the node above it.
  order_.assign(node_count, kNone);
  reach_.resize(node_count);
  pending_.clear();  // edges of the blocks not yet closed
  in_block_.assign(edges.size(), 0);
  std::uint32_t counter = 0;
  const auto start = narrow(edges[through].first);
  walk_.assign(1, {start, kNone, first_[start]});
  order_[start] = reach_[start] = counter++;
  while (!walk_.empty()) {
    Visit& visit = walk_.back();
    const std::uint32_t v = visit.node;
    if (visit.next < first_[v + 1]) {
      const Incidence step = incident_[visit.next++];
      if (step.edge == visit.entered_by || step.node == v) continue;
      if (order_[step.node] == kNone) {
        pending_.push_back(step.edge);
        order_[step.node] = reach_[step.node] = counter++;
        walk_.push_back({step.node, step.edge, first_[step.node]});
      } else if (order_[step.node] < order_[v]) {
        pending_.push_back(step.edge);  // a back edge to a node above
        reach_[v] = std::min(reach_[v], order_[step.node]);
      }
      continue;
    }
    const std::uint32_t entered_by = visit.entered_by;
    walk_.pop_back();
    if (walk_.empty()) break;
    const std::uint32_t parent = walk_.back().node;
    reach_[parent] = std::min(reach_[parent], reach_[v]);
    if (reach_[v] < order_[parent]) continue;
    // The edges from `entered_by` on form one block.
    const auto block = std::find(pending_.rbegin(), pending_.rend(), entered_by).base() - 1;
    if (std::find(block, pending_.end(), narrow(through)) != pending_.end()) {
      // No other block holds it.
      for (auto e = block; e != pending_.end(); ++e) in_block_[*e] = 1;
      break;
    }
    pending_.erase(block, pending_.end());
  }
  return in_block_;
}

}  // namespace amp
