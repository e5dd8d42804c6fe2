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
  // nodes, without the edges from a node to itself. Each node's start
  // serves as its cursor while the list is filled, and is its end after;
  // the starts are then the ends before.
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

  // Tarjan's walk: `order` numbers the nodes as they are reached, `reach`
  // is the lowest number a node's subtree reaches by one back edge. A block
  // is closed when a node's subtree reaches no higher than the node above
  // it. The walk is at node v, entered by edge `entered_by`, its next
  // incidence `next` before `end`; the nodes above it wait in `walk`. `pending` holds
  // the edges of the blocks not yet closed, each edge once.
  in_block_.assign(edges.size(), 0);
  order_.assign(node_count, kNone);
  reach_.resize(node_count);
  pending_.resize(edges.size());
  walk_.resize(node_count);
  const std::vector<std::uint32_t>& first = first_;
  const std::vector<Incidence>& incident = incident_;
  std::vector<std::uint32_t>& order = order_;
  std::vector<std::uint32_t>& reach = reach_;
  std::vector<std::uint32_t>& pending = pending_;
  std::vector<Visit>& walk = walk_;
  std::size_t pending_count = 0, depth = 0;
  std::uint32_t counter = 0;
  std::uint32_t v = edges[through].a;
  std::uint32_t entered_by = kNone;
  std::uint32_t next = first[v];
  std::uint32_t end = first[v + 1];
  order[v] = reach[v] = counter++;
  for (;;) {
    if (next < end) {
      const Incidence step = incident[next++];
      if (step.edge == entered_by) continue;
      const std::uint32_t w = step.node;
      if (order[w] == kNone) {
        walk[depth++] = {v, entered_by, next};
        pending[pending_count++] = step.edge;
        order[w] = reach[w] = counter++;
        v = w;
        entered_by = step.edge;
        next = first[w];
        end = first[w + 1];
      } else if (order[w] < order[v]) {
        pending[pending_count++] = step.edge;  // a back edge to a node above
        reach[v] = std::min(reach[v], order[w]);
      }
      continue;
    }
    if (depth == 0) break;
    const Visit above = walk[--depth];
    reach[above.node] = std::min(reach[above.node], reach[v]);
    if (reach[v] >= order[above.node]) {
      // The edges from `entered_by` on form one block.
      std::size_t block = pending_count;
      while (pending[--block] != entered_by) {
      }
      const auto first_pending = pending.begin() + static_cast<std::ptrdiff_t>(block);
      const auto end_pending = pending.begin() + static_cast<std::ptrdiff_t>(pending_count);
      if (std::find(first_pending, end_pending, narrow(through)) != end_pending) {
        // No other block holds it.
        for (std::size_t k = block; k < pending_count; ++k) in_block_[pending[k]] = 1;
        break;
      }
      pending_count = block;
    }
    v = above.node;
    entered_by = above.entered_by;
    next = above.next;
    end = first[v + 1];
  }
  return in_block_;
}

}  // namespace amp
