// The block search against the plain rule on random multigraphs: two edges
// lie in one block when they lie on one loop, that is when the middles of
// the two stay joined whichever single node is taken out.

#include "compute/loop_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace amp {
namespace {

// Whether nodes `from` and `to` of a graph (`edges` over `node_count`
// nodes) are joined by a path that avoids node `out`.
bool joined_without(std::size_t node_count, const std::vector<GraphEdge>& edges, std::uint32_t from,
                    std::uint32_t to, std::uint32_t out) {
  std::vector<bool> reached(node_count, false);
  std::vector<std::uint32_t> todo{from};
  reached[from] = true;
  while (!todo.empty()) {
    const std::uint32_t v = todo.back();
    todo.pop_back();
    for (const GraphEdge& e : edges)
      for (const auto& [x, y] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}})
        if (x == v && y != out && !reached[y]) {
          reached[y] = true;
          todo.push_back(y);
        }
  }
  return reached[to];
}

// The plain rule: edge k and edge `through` each get a node of their own in
// their middle; they lie in one block when no single other node parts the
// two middles.
bool in_one_block(std::size_t node_count, const std::vector<GraphEdge>& edges, std::size_t k,
                  std::size_t through) {
  if (k == through) return true;
  std::vector<GraphEdge> split;
  const auto middle_k = static_cast<std::uint32_t>(node_count);
  const auto middle_through = static_cast<std::uint32_t>(node_count + 1);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const std::uint32_t middle = e == k ? middle_k : e == through ? middle_through : 0;
    if (e == k || e == through) {
      split.push_back({edges[e].a, middle});
      split.push_back({middle, edges[e].b});
    } else {
      split.push_back(edges[e]);
    }
  }
  const std::size_t count = node_count + 2;
  if (!joined_without(count, split, middle_k, middle_through, static_cast<std::uint32_t>(count)))
    return false;
  for (std::uint32_t out = 0; out < node_count; ++out)
    if (!joined_without(count, split, middle_k, middle_through, out)) return false;
  return true;
}

TEST(LoopBlock, FindsTheBlockOfAnEdgeAsThePlainRule) {
  std::mt19937 rng(4711);
  LoopBlock search;  // its lists kept from graph to graph
  for (int graph = 0; graph < 3000; ++graph) {
    const std::size_t nodes = 2 + rng() % 8;
    std::vector<GraphEdge> edges;
    const std::size_t count = 1 + rng() % 14;
    for (std::size_t e = 0; e < count; ++e)
      edges.push_back({static_cast<std::uint32_t>(rng() % nodes), static_cast<std::uint32_t>(rng() % nodes)});
    // The edge searched from joins two nodes.
    const auto a = static_cast<std::uint32_t>(rng() % nodes);
    edges.push_back({a, static_cast<std::uint32_t>((a + 1 + rng() % (nodes - 1)) % nodes)});
    const std::size_t through = rng() % 2 == 0 ? edges.size() - 1 : rng() % edges.size();
    if (edges[through].a == edges[through].b) continue;
    const std::vector<std::uint8_t>& found = search.edges_in_block_of(nodes, edges, through);
    ASSERT_EQ(found.size(), edges.size());
    for (std::size_t k = 0; k < edges.size(); ++k)
      ASSERT_EQ(found[k] != 0, in_one_block(nodes, edges, k, through)) << "graph " << graph << ", edge " << k;
  }
}

}  // namespace
}  // namespace amp
