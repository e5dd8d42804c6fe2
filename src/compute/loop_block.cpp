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
  list_incidences(node_count, edges);
  in_block_.assign(edges.size(), 0);
  order_.assign(node_count, kNone);
  reach_.resize(node_count);
  pending_.clear();
  walk_.clear();
  walk_from(edges[through].a, narrow(through));
  return in_block_;
}

// The incidences of node v, in the order of the edges, are
// incident_[first_[v]] up to incident_[first_[v + 1]]: one list for all
// nodes, without the edges from a node to itself. Each node's start serves
// as its cursor while the list is filled, and is its end after; the starts
// are then the ends before.
void LoopBlock::list_incidences(std::size_t node_count, std::span<const GraphEdge> edges) {
  first_.assign(node_count + 1, 0);
  for (const GraphEdge& e : edges)
    if (e.a != e.b) {
      ++first_[e.a + 1];
      ++first_[e.b + 1];
    }
  for (std::size_t v = 0; v < node_count; ++v) first_[v + 1] += first_[v];
  incident_.resize(first_[node_count]);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const GraphEdge e = edges[k];
    if (e.a == e.b) continue;
    incident_[first_[e.a]++] = {narrow(k), e.b};
    incident_[first_[e.b]++] = {narrow(k), e.a};
  }
  std::copy_backward(first_.begin(), first_.end() - 1, first_.end());
  first_[0] = 0;
}

// Tarjan's walk: `order_` numbers the nodes as they are reached, `reach_`
// is the lowest number a node's subtree reaches by one back edge. A block
// is closed when a node's subtree reaches no higher than the node above
// it. The walk is at node v, entered by edge `entered_by`, its next
// incidence `next`; the nodes above it wait in `walk_`, and `pending_`
// holds the edges of the blocks not yet closed, each edge once.
void LoopBlock::walk_from(std::uint32_t start, std::uint32_t through) {
  std::uint32_t counter = 0;
  std::uint32_t v = start;
  std::uint32_t entered_by = kNone;
  std::uint32_t next = first_[v];
  order_[v] = reach_[v] = counter++;
  for (;;) {
    if (next < first_[v + 1]) {
      const Incidence step = incident_[next++];
      if (step.edge == entered_by) continue;
      const std::uint32_t w = step.node;
      if (order_[w] == kNone) {
        walk_.push_back({v, entered_by, next});
        pending_.push_back(step.edge);
        order_[w] = reach_[w] = counter++;
        v = w;
        entered_by = step.edge;
        next = first_[w];
      } else if (order_[w] < order_[v]) {
        pending_.push_back(step.edge);  // a back edge to a node above
        reach_[v] = std::min(reach_[v], order_[w]);
      }
      continue;
    }
    if (walk_.empty()) return;
    const Visit above = walk_.back();
    walk_.pop_back();
    reach_[above.node] = std::min(reach_[above.node], reach_[v]);
    if (reach_[v] >= order_[above.node] && close_block(entered_by, through)) return;
    v = above.node;
    entered_by = above.entered_by;
    next = above.next;
  }
}

// The pending edges from `entered_by` on form one block, which they leave.
// When it holds edge `through` (no other block does), its edges are marked.
bool LoopBlock::close_block(std::uint32_t entered_by, std::uint32_t through) {
  std::size_t block = pending_.size();
  while (pending_[--block] != entered_by) {
  }
  const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(block);
  if (std::find(begin, pending_.end(), through) != pending_.end()) {
    for (auto k = begin; k != pending_.end(); ++k) in_block_[*k] = 1;
    return true;
  }
  pending_.resize(block);
  return false;
}

}  // namespace amp
