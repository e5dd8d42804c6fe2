#include "diagram/block_layout.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <cmath>
#include <list>
#include <map>
#include <optional>
#include <utility>

#include "compute/reduction.h"
#include "diagram/diagram_layout.h"

namespace amp {
namespace {

constexpr int kHalfColumn = kDiagramUnitWidth / 2;     // the grid of columns, px
constexpr int kQuarterRow = kDiagramUnitHeight / 4;    // the grid of rows and lead bands, px
constexpr int kMinBlockWidth = kDiagramMinWidth - 60;  // the main circuit's cell is never narrower
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

int round_up(int value, int step) { return (value + step - 1) / step * step; }
int even_px(double units, int unit) { return round_up(static_cast<int>(std::ceil(units * unit - 1e-9)), 2); }

// The network the block's nets and members make, closed by the source:
// vertices are the nets (from 0), edge i < members the member i between its
// two main ends, then for each member with a third lead an edge from one of
// its ends to its third net, the last edge the source from `s` to `t`. The
// lead runs from the member's cell, beside the bar of its left end, to the
// third net's bar, so the drawing keeps its way free as it would an edge's:
// the edge starts at the end that `number` (an ordering of the nets) puts
// left, or without one at the "∧" end.
struct Network {
  struct Edge {
    std::size_t a = 0, b = 0;
  };
  std::size_t vertices = 0;
  std::size_t members = 0;
  std::size_t s = 0, t = 0;
  std::vector<Edge> edges;
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> adjacent;  // (vertex, edge)

  explicit Network(const GeneralBlock& block, const std::vector<std::size_t>* number = nullptr)
      : vertices(block.net_count), members(block.members.size()), s(block.plus - 1), t(block.minus - 1) {
    for (const BlockMember& member : block.members) edges.push_back({member.up - 1, member.down - 1});
    for (const BlockMember& member : block.members) {
      if (member.third == 0) continue;
      const bool down_left = number && (*number)[member.down - 1] < (*number)[member.up - 1];
      edges.push_back({(down_left ? member.down : member.up) - 1, member.third - 1});
    }
    edges.push_back({s, t});
    adjacent.resize(vertices);
    // The source first at s, so that a search from s goes to t first.
    adjacent[s].push_back({t, edges.size() - 1});
    adjacent[t].push_back({s, edges.size() - 1});
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
      adjacent[edges[e].a].push_back({edges[e].b, e});
      adjacent[edges[e].b].push_back({edges[e].a, e});
    }
  }
  std::size_t source_edge() const { return edges.size() - 1; }
  std::size_t other(std::size_t e, std::size_t v) const { return edges[e].a == v ? edges[e].b : edges[e].a; }
};

// An st-ordering (position of each net, s first and t last) when the network
// closed by the source has no cut vertex: the depth-first search from s that
// takes the source edge first, then the list insertion by the lowest
// reachable vertex's sign.
std::optional<std::vector<std::size_t>> st_ordering(const Network& network) {
  const std::size_t n = network.vertices;
  std::vector<std::size_t> pre(n, kNone), parent(n, kNone), low(n);
  std::vector<std::size_t> preorder;
  struct Frame {
    std::size_t v, next, via;
  };
  std::vector<Frame> stack{{network.s, 0, kNone}};
  pre[network.s] = 0;
  low[network.s] = network.s;
  preorder.push_back(network.s);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const std::size_t v = top.v;
    if (top.next < network.adjacent[v].size()) {
      const auto [w, e] = network.adjacent[v][top.next++];
      if (e == top.via) continue;
      if (pre[w] == kNone) {
        pre[w] = preorder.size();
        preorder.push_back(w);
        parent[w] = v;
        low[w] = w;
        stack.push_back({w, 0, e});
      } else if (pre[w] < pre[low[v]]) {
        low[v] = w;
      }
      continue;
    }
    stack.pop_back();
    if (parent[v] != kNone && pre[low[v]] < pre[low[parent[v]]]) low[parent[v]] = low[v];
  }
  if (preorder.size() != n || n < 2 || preorder[1] != network.t) return std::nullopt;
  for (std::size_t v : preorder)
    if (v != network.s && parent[v] != network.s && pre[low[v]] >= pre[parent[v]]) return std::nullopt;
  for (std::size_t i = 2; i < n; ++i)
    if (parent[preorder[i]] == network.s) return std::nullopt;  // s would be a cut vertex

  std::list<std::size_t> order{network.s, network.t};
  std::vector<std::list<std::size_t>::iterator> place(n);
  place[network.s] = order.begin();
  place[network.t] = std::next(order.begin());
  std::vector<bool> minus(n, false);
  minus[network.s] = true;
  for (std::size_t i = 2; i < n; ++i) {
    const std::size_t v = preorder[i];
    const std::size_t p = parent[v];
    if (minus[low[v]]) {
      place[v] = order.insert(place[p], v);
      minus[p] = false;
    } else {
      place[v] = order.insert(std::next(place[p]), v);
      minus[p] = true;
    }
  }
  std::vector<std::size_t> number(n);
  std::size_t k = 0;
  for (std::size_t v : order) number[v] = k++;
  return number;
}

// Without an st-ordering: the nets by their distance from s, t last.
std::vector<std::size_t> distance_ordering(const Network& network) {
  const std::size_t n = network.vertices;
  std::vector<std::size_t> distance(n, kNone);
  std::vector<std::size_t> queue{network.s};
  distance[network.s] = 0;
  for (std::size_t i = 0; i < queue.size(); ++i)
    for (const auto& [w, e] : network.adjacent[queue[i]])
      if (distance[w] == kNone) {
        distance[w] = distance[queue[i]] + 1;
        queue.push_back(w);
      }
  std::vector<std::size_t> by_distance(n);
  for (std::size_t v = 0; v < n; ++v) by_distance[v] = v;
  std::stable_sort(by_distance.begin(), by_distance.end(), [&](std::size_t x, std::size_t y) {
    // A net that only third leads reach comes after the others, t last of all.
    const auto key = [&](std::size_t v) { return v == network.t ? kNone : std::min(distance[v], kNone - 1); };
    return key(x) < key(y);
  });
  std::vector<std::size_t> number(n);
  for (std::size_t k = 0; k < n; ++k) number[by_distance[k]] = k;
  return number;
}

// A planar embedding of the network: the edges around every net in their
// order, and each edge's place in its two ends' rotations.
struct Rotations {
  std::vector<std::vector<std::size_t>> around;
  std::vector<std::size_t> at_a, at_b;
};

// The network's rotations, parallel members side by side; nothing when it is
// not planar.
std::optional<Rotations> planar_rotations(const Network& network) {
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                      boost::property<boost::vertex_index_t, int>,
                                      boost::property<boost::edge_index_t, int>>;
  using EdgeOf = boost::graph_traits<Graph>::edge_descriptor;
  const std::size_t n = network.vertices;
  const std::size_t m = network.edges.size();
  // Parallel members are one edge for the test.
  Graph graph(n);
  std::map<std::pair<std::size_t, std::size_t>, std::size_t> group_of;
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t e = 0; e < m; ++e) {
    const auto key = std::minmax(network.edges[e].a, network.edges[e].b);
    const auto [at, added] = group_of.try_emplace(key, groups.size());
    if (added) {
      groups.emplace_back();
      const EdgeOf edge = boost::add_edge(key.first, key.second, graph).first;
      boost::put(boost::edge_index, graph, edge, static_cast<int>(at->second));
    }
    groups[at->second].push_back(e);
  }
  std::vector<std::vector<EdgeOf>> embedding(n);
  if (!boost::boyer_myrvold_planarity_test(
          boost::boyer_myrvold_params::graph = graph,
          boost::boyer_myrvold_params::embedding =
              boost::make_iterator_property_map(embedding.begin(), boost::get(boost::vertex_index, graph))))
    return std::nullopt;

  Rotations rotations{std::vector<std::vector<std::size_t>>(n), std::vector<std::size_t>(m),
                      std::vector<std::size_t>(m)};
  for (std::size_t v = 0; v < n; ++v)
    for (const EdgeOf& edge : embedding[v]) {
      const auto& group = groups[static_cast<std::size_t>(boost::get(boost::edge_index, graph, edge))];
      const bool forward = v == std::min(network.edges[group.front()].a, network.edges[group.front()].b);
      for (std::size_t i = 0; i < group.size(); ++i) {
        const std::size_t e = group[forward ? i : group.size() - 1 - i];
        (network.edges[e].a == v ? rotations.at_a : rotations.at_b)[e] = rotations.around[v].size();
        rotations.around[v].push_back(e);
      }
    }
  return rotations;
}

// The face on the left of every dart (dart 2e runs a -> b, dart 2e + 1 runs
// b -> a) and how many faces there are.
std::pair<std::vector<std::size_t>, std::size_t> trace_faces(const Network& network,
                                                             const Rotations& rotations) {
  const std::size_t m = network.edges.size();
  const auto head = [&](std::size_t dart) {
    const auto& edge = network.edges[dart / 2];
    return dart % 2 == 0 ? edge.b : edge.a;
  };
  std::vector<std::size_t> face(2 * m, kNone);
  std::size_t faces = 0;
  for (std::size_t first = 0; first < 2 * m; ++first) {
    if (face[first] != kNone) continue;
    for (std::size_t dart = first; face[dart] == kNone;) {
      face[dart] = faces;
      const std::size_t e = dart / 2;
      const std::size_t v = head(dart);
      const std::size_t at = network.edges[e].a == v ? rotations.at_a[e] : rotations.at_b[e];
      const std::vector<std::size_t>& around = rotations.around[v];
      const std::size_t next = around[(at + 1) % around.size()];
      dart = 2 * next + (network.edges[next].a == v ? 0 : 1);
    }
    ++faces;
  }
  return {std::move(face), faces};
}

// The longest path to every node of a directed graph given by its arcs out;
// nothing when the graph has a cycle.
std::optional<std::vector<std::size_t>> longest_path_depths(
    const std::vector<std::vector<std::size_t>>& out) {
  const std::size_t count = out.size();
  std::vector<std::size_t> in(count, 0);
  for (const auto& arcs : out)
    for (std::size_t g : arcs) ++in[g];
  std::vector<std::size_t> depth(count, 0), ready;
  for (std::size_t f = 0; f < count; ++f)
    if (in[f] == 0) ready.push_back(f);
  std::size_t done = 0;
  while (!ready.empty()) {
    const std::size_t f = ready.back();
    ready.pop_back();
    ++done;
    for (std::size_t g : out[f]) {
      depth[g] = std::max(depth[g], depth[f] + 1);
      if (--in[g] == 0) ready.push_back(g);
    }
  }
  if (done != count) return std::nullopt;
  return depth;
}

// The rows of a visibility drawing: each edge but the source's (the members,
// then the third leads) on the row of the face on its one side, numbered
// along the longest path through the faces, which the st-ordering directs
// from one side of the source to the other. Nothing when the network closed
// by the source is not planar.
std::optional<std::vector<std::size_t>> visibility_rows(const Network& network,
                                                        const std::vector<std::size_t>& number) {
  const std::optional<Rotations> rotations = planar_rotations(network);
  if (!rotations) return std::nullopt;
  const std::size_t m = network.edges.size();
  const auto traced = trace_faces(network, *rotations);
  const std::vector<std::size_t>& face = traced.first;  // a plain name, which a lambda can capture
  const std::size_t faces = traced.second;
  if (faces + network.vertices != m + 2) return std::nullopt;

  // The faces directed across every member, from the face on the side of
  // its dart from the lower net to the other; the longest path numbers them.
  const auto tail_face = [&](std::size_t e) {
    const auto& edge = network.edges[e];
    return face[2 * e + (number[edge.a] < number[edge.b] ? 0 : 1)];
  };
  const auto head_face = [&](std::size_t e) {
    const auto& edge = network.edges[e];
    return face[2 * e + (number[edge.a] < number[edge.b] ? 1 : 0)];
  };
  std::vector<std::vector<std::size_t>> out(faces);
  for (std::size_t e = 0; e + 1 < m; ++e) out[tail_face(e)].push_back(head_face(e));
  const std::optional<std::vector<std::size_t>> depth = longest_path_depths(out);
  if (!depth) return std::nullopt;
  std::vector<std::size_t> rows(m - 1);
  for (std::size_t e = 0; e + 1 < m; ++e) rows[e] = (*depth)[tail_face(e)];
  return rows;
}

// The column of every net: the longest path from s along the st-ordering.
std::vector<std::size_t> longest_path_layers(const Network& network, const std::vector<std::size_t>& number) {
  std::vector<std::size_t> by_number(network.vertices);
  for (std::size_t v = 0; v < network.vertices; ++v) by_number[number[v]] = v;
  std::vector<std::size_t> layer(network.vertices, 0);
  for (std::size_t v : by_number)
    for (const auto& [u, e] : network.adjacent[v])
      if (number[u] < number[v]) layer[v] = std::max(layer[v], layer[u] + 1);
  return layer;
}

// A column of its own for every net, in the order of the longest paths from
// s, and within one length by the leftmost net before each (then by the
// st-ordering): a ladder's nets come rung by rung, one rail's then the
// other's, so that its rungs can share a row between the two rails.
std::vector<std::size_t> spread_layers(const Network& network, const std::vector<std::size_t>& number) {
  const std::vector<std::size_t> depth = longest_path_layers(network, number);
  std::vector<std::size_t> order(network.vertices);
  for (std::size_t v = 0; v < network.vertices; ++v) order[v] = v;
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return std::pair(depth[x], number[x]) < std::pair(depth[y], number[y]);
  });
  std::vector<std::size_t> layer(network.vertices, kNone), leftmost(network.vertices, kNone);
  for (std::size_t from = 0; from < order.size();) {
    std::size_t to = from;
    while (to < order.size() && depth[order[to]] == depth[order[from]]) ++to;
    for (std::size_t i = from; i < to; ++i)
      for (const auto& [u, e] : network.adjacent[order[i]])
        if (number[u] < number[order[i]]) leftmost[order[i]] = std::min(leftmost[order[i]], layer[u]);
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                     order.begin() + static_cast<std::ptrdiff_t>(to),
                     [&](std::size_t x, std::size_t y) { return leftmost[x] < leftmost[y]; });
    for (std::size_t i = from; i < to; ++i) layer[order[i]] = i;
    from = to;
  }
  return layer;
}

// Rows where no embedding gives them: one row per member, by the columns it joins.
std::vector<std::size_t> one_row_each(const Network& network, const std::vector<std::size_t>& layer) {
  const std::size_t members = network.members;
  std::vector<std::size_t> by_span(members);
  for (std::size_t e = 0; e < members; ++e) by_span[e] = e;
  const auto span = [&](std::size_t e) {
    return std::minmax(layer[network.edges[e].a], layer[network.edges[e].b]);
  };
  std::stable_sort(by_span.begin(), by_span.end(),
                   [&](std::size_t x, std::size_t y) { return span(x) < span(y); });
  std::vector<std::size_t> rows(members);
  for (std::size_t k = 0; k < members; ++k) rows[by_span[k]] = k;
  return rows;
}

// Moves every member up as far as the members it must keep below allow,
// taking them in the order of `rows`: a member stays below each one that
// it shares a column with, passes a bar of, or meets at a bar of another
// net, and may share a row with a member it meets only at a bar of its
// own. The order of every such pair is kept, so a drawing without
// crossings keeps none and no bars meet; a ladder comes out as two rails
// with the rungs on one row between them. A third lead that leaves its
// member downwards (`down_lead_to`: its third net, else kNone) runs just
// below the member's row from the cell to its net's bar: the member stays
// below whatever came before at the bars the lead passes, and what comes
// after at those bars stays below the lead.
std::vector<std::size_t> compacted_rows(const Network& network, const std::vector<std::size_t>& layer,
                                        const std::vector<std::size_t>& rows,
                                        const std::vector<std::size_t>& down_lead_to) {
  const std::size_t members = rows.size();
  std::vector<std::size_t> order(members);
  for (std::size_t e = 0; e < members; ++e) order[e] = e;
  const auto low = [&](std::size_t e) {
    return std::min(layer[network.edges[e].a], layer[network.edges[e].b]);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return std::pair(rows[x], low(x)) < std::pair(rows[y], low(y));
  });
  std::size_t columns = 0;
  for (std::size_t l : layer) columns = std::max(columns, l);
  // The lowest row so far in each column, and at each bar's place the net
  // whose bar it is (kNone: a wire passing it), the lowest row of that net's
  // wires there and the first row below whatever came there before it.
  struct Mark {
    std::size_t net = kNone;
    std::size_t row = kNone;
    std::size_t floor = 0;
  };
  std::vector<std::size_t> column_row(columns, kNone);
  std::vector<Mark> at(columns + 1);
  const auto below = [](std::size_t row) { return row == kNone ? 0 : row + 1; };
  const auto below_mark = [&](const Mark& mark, std::size_t net) {
    return mark.row != kNone && mark.net == net ? mark.floor : below(mark.row);
  };
  std::vector<std::size_t> compact(members);
  for (std::size_t e : order) {
    const auto& edge = network.edges[e];
    const std::size_t a = low(e), b = std::max(layer[edge.a], layer[edge.b]);
    const std::size_t ends[2][2] = {{a, layer[edge.a] == a ? edge.a : edge.b},
                                    {b, layer[edge.a] == a ? edge.b : edge.a}};
    std::size_t row = 0;
    for (std::size_t k = a; k < b; ++k) row = std::max(row, below(column_row[k]));
    for (std::size_t x = a + 1; x < b; ++x) row = std::max(row, below(at[x].row));
    for (const auto& [x, net] : ends) row = std::max(row, below_mark(at[x], net));
    // The bars the lead passes from the cell, beside bar a, to its net's bar.
    const std::size_t third = down_lead_to[e];
    const std::size_t lead_at = third == kNone ? a : layer[third];
    const std::size_t passed_from = std::min(a, lead_at) + 1, passed_to = std::max(a + 1, lead_at);
    for (std::size_t x = passed_from; x < passed_to; ++x)
      if (at[x].row != kNone) row = std::max(row, at[x].row);
    if (third != kNone && at[lead_at].row != kNone && at[lead_at].net != third)
      row = std::max(row, at[lead_at].row);
    compact[e] = row;
    for (std::size_t k = a; k < b; ++k) column_row[k] = row;
    for (std::size_t x = a + 1; x < b; ++x) at[x] = {kNone, row, row};
    const auto mark_end = [&](std::size_t x, std::size_t net) {
      Mark& mark = at[x];
      if (mark.row != kNone && mark.net == net)
        mark.row = std::max(mark.row, row);
      else
        mark = {net, row, below(mark.row)};
    };
    for (const auto& [x, net] : ends) mark_end(x, net);
    for (std::size_t x = passed_from; x < passed_to; ++x) at[x] = {kNone, row, row};
    if (third != kNone) mark_end(lead_at, third);
  }
  return compact;
}

// Hops where a horizontal wire crosses a vertical one inside both.
void finish_wires(BlockPlan& plan) {
  std::vector<const BlockLine*> verticals;
  for (const BlockLine& line : plan.lines)
    if (line.x1 == line.x2) verticals.push_back(&line);
  std::sort(verticals.begin(), verticals.end(),
            [](const BlockLine* a, const BlockLine* b) { return a->x1 < b->x1; });
  const auto from_x = [&](int x) {
    return std::lower_bound(verticals.begin(), verticals.end(), x,
                            [](const BlockLine* v, int at) { return v->x1 < at; });
  };
  for (BlockLine& line : plan.lines) {
    if (line.x1 == line.x2) continue;
    for (auto it = from_x(line.x1 + 1); it != verticals.end() && (*it)->x1 < line.x2; ++it)
      if (line.y1 > (*it)->y1 && line.y1 < (*it)->y2) line.hops.push_back((*it)->x1);
    std::sort(line.hops.begin(), line.hops.end());
  }
}

// Where the block's nets and members go: each net's column (its layer),
// each member's row, and whether its third lead leaves it downwards.
struct BlockPlacement {
  Network network;
  std::vector<std::size_t> layer, rows;
  std::vector<bool> lead_down;
  bool planar = false;
};

BlockPlacement place_block(const GeneralBlock& block) {
  BlockPlacement place{Network(block), {}, {}, std::vector<bool>(block.members.size(), false)};
  Network& network = place.network;
  std::optional<std::vector<std::size_t>> number = st_ordering(network);
  if (number) {
    // Ordered again with each third lead from the end the ordering put left.
    Network from_left(block, &*number);
    if (auto again = st_ordering(from_left)) {
      network = std::move(from_left);
      number = std::move(again);
    }
  }
  const std::size_t members = block.members.size();
  if (number) {
    place.layer = *number;
    if (auto planar_rows = visibility_rows(network, *number)) {
      place.planar = true;
      place.layer = spread_layers(network, *number);
      // A third lead leaves downwards where the embedding puts its edge below the member's.
      for (std::size_t e = 0, lead = members; e < members; ++e)
        if (block.members[e].third != 0) place.lead_down[e] = (*planar_rows)[lead++] > (*planar_rows)[e];
      planar_rows->resize(members);
      place.rows = std::move(*planar_rows);
    }
  } else {
    place.layer = distance_ordering(network);
  }
  if (!place.planar) place.rows = one_row_each(network, place.layer);
  std::vector<std::size_t> down_lead_to(members, kNone);
  for (std::size_t e = 0; e < members; ++e)
    if (place.lead_down[e]) down_lead_to[e] = block.members[e].third - 1;
  place.rows = compacted_rows(network, place.layer, place.rows, down_lead_to);
  return place;
}

// The grid's measures: cell sizes, the columns between neighbouring bars,
// the rows with the bands of third leads above and below them.
struct BlockMeasures {
  std::vector<int> cell_width, cell_height, lead_slot;
  std::vector<int> column_width, column_x;
  std::vector<int> row_height, row_top, row_middle;
};

BlockMeasures measure_block(const GeneralBlock& block, const BlockPlacement& place,
                            const PseudoRegistry& registry, double min_width_units) {
  const Network& network = place.network;
  const std::size_t members = block.members.size();
  std::size_t columns = 0, row_count = 0;
  for (std::size_t v = 0; v < network.vertices; ++v) columns = std::max(columns, place.layer[v]);
  for (std::size_t e = 0; e < members; ++e) row_count = std::max(row_count, place.rows[e] + 1);
  BlockMeasures m{std::vector<int>(members),          std::vector<int>(members),
                  std::vector<int>(members, 0),       std::vector<int>(columns, kHalfColumn),
                  std::vector<int>(columns + 1, 0),   std::vector<int>(row_count, 0),
                  std::vector<int>(row_count + 1, 0), std::vector<int>(row_count, 0)};
  std::vector<int> leads(row_count, 0), leads_below(row_count, 0);
  // A third lead may take a bar past its rows, so that it could meet a wire
  // that goes on past it.
  const bool third_leads = std::any_of(block.members.begin(), block.members.end(),
                                       [](const BlockMember& member) { return member.third != 0; });
  for (std::size_t e = 0; e < members; ++e) {
    const std::string& element = block.members[e].element;
    m.cell_width[e] = even_px(pseudo_component_width(element, registry), kDiagramUnitWidth);
    m.cell_height[e] = even_px(pseudo_component_height(element, registry), kDiagramUnitHeight);
    const std::size_t low_end = std::min(place.layer[network.edges[e].a], place.layer[network.edges[e].b]);
    const std::size_t high_end = std::max(place.layer[network.edges[e].a], place.layer[network.edges[e].b]);
    // Without an embedding, or with third leads that take bars past their
    // rows, a wire that goes on past the next bar may cross it: the cell then
    // keeps clear of that bar, so that the wire hops over it.
    const bool goes_past = !(place.planar && !third_leads) && high_end > low_end + 1;
    const int room = round_up(m.cell_width[e] + (goes_past ? kHalfColumn : 0), kHalfColumn);
    m.column_width[low_end] = std::max(m.column_width[low_end], room);
    const std::size_t r = place.rows[e];
    m.row_height[r] = std::max(m.row_height[r], round_up(m.cell_height[e], kQuarterRow));
    if (block.members[e].third != 0) m.lead_slot[e] = ++(place.lead_down[e] ? leads_below : leads)[r];
  }
  for (std::size_t k = 0; k < columns; ++k) m.column_x[k + 1] = m.column_x[k] + m.column_width[k];
  const int min_width =
      std::max(kMinBlockWidth, round_up(even_px(min_width_units, kDiagramUnitWidth), kHalfColumn));
  m.column_x[columns] = std::max(m.column_x[columns], min_width);
  for (std::size_t r = 0; r < row_count; ++r) {
    const int band = leads[r] * kQuarterRow;
    m.row_middle[r] = m.row_top[r] + band + m.row_height[r] / 2;
    m.row_top[r + 1] = m.row_top[r] + band + m.row_height[r] + leads_below[r] * kQuarterRow;
  }
  return m;
}

// Members, their wires to the bars, the third leads and the bars.
void draw_block(const GeneralBlock& block, const BlockPlacement& place, const BlockMeasures& m,
                BlockPlan& plan) {
  const Network& network = place.network;
  const std::vector<std::size_t>& layer = place.layer;
  std::vector<int> bar_top(network.vertices, plan.height), bar_bottom(network.vertices, 0);
  const auto reach = [&](std::size_t v, int y) {
    bar_top[v] = std::min(bar_top[v], y);
    bar_bottom[v] = std::max(bar_bottom[v], y);
  };
  const auto wire = [&](int x1, int y1, int x2, int y2) {
    if (x1 != x2 || y1 != y2)
      plan.lines.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), {}});
  };
  for (std::size_t e = 0; e < block.members.size(); ++e) {
    const BlockMember& member = block.members[e];
    const std::size_t r = place.rows[e];
    const bool lead_down = place.lead_down[e];
    const bool from_down = layer[member.down - 1] < layer[member.up - 1];
    const std::size_t left = from_down ? member.down - 1 : member.up - 1;
    const std::size_t right = from_down ? member.up - 1 : member.down - 1;
    const std::size_t column = layer[left];
    const int x = m.column_x[column] + (m.column_width[column] - m.cell_width[e]) / 2;
    const int y = m.row_middle[r] - m.cell_height[e] / 2;
    plan.cells.push_back({e, from_down, x, y, m.cell_width[e], m.cell_height[e], lead_down});
    const int middle = m.row_middle[r];
    // A wire drawn towards a cell leaves its last pixel out, and so does a
    // lead that a turned template draws out to the cell's edge: the wire goes
    // one pixel into the cell.
    wire(m.column_x[layer[left]], middle, x + 1, middle);
    wire(x + m.cell_width[e], middle, m.column_x[layer[right]], middle);
    reach(left, middle);
    reach(right, middle);
    if (member.third != 0) {
      const int lead_x = x + m.cell_width[e] / 2;
      const int band_top = lead_down ? m.row_middle[r] + m.row_height[r] / 2 : m.row_top[r];
      const int lead_y = band_top + (m.lead_slot[e] - 1) * kQuarterRow + kQuarterRow / 2;
      wire(lead_x, lead_y, lead_x, lead_down ? y + m.cell_height[e] - 1 : y + 1);
      wire(lead_x, lead_y, m.column_x[layer[member.third - 1]], lead_y);
      reach(member.third - 1, lead_y);
    }
  }
  // The source's ends reach down to the bottom, where the layout joins them
  // to the source's row.
  bar_bottom[network.s] = bar_bottom[network.t] = plan.height;
  for (std::size_t v = 0; v < network.vertices; ++v)
    if (bar_top[v] < bar_bottom[v])
      wire(m.column_x[layer[v]], bar_top[v], m.column_x[layer[v]], bar_bottom[v]);
}

}  // namespace

double BlockPlan::width_units() const { return static_cast<double>(width) / kDiagramUnitWidth; }
double BlockPlan::height_units() const { return static_cast<double>(height) / kDiagramUnitHeight; }

BlockPlan plan_general_block(const GeneralBlock& block, const PseudoRegistry& registry,
                             double min_width_units) {
  const BlockPlacement place = place_block(block);
  const BlockMeasures measures = measure_block(block, place, registry, min_width_units);
  BlockPlan plan;
  plan.planar = place.planar;
  plan.width = measures.column_x.back();
  plan.height = measures.row_top.back();
  draw_block(block, place, measures, plan);
  finish_wires(plan);
  return plan;
}

BlockPlan mirrored_block_plan(const BlockPlan& plan) {
  BlockPlan mirrored = plan;
  for (BlockCell& cell : mirrored.cells) {
    cell.x = plan.width - cell.x - cell.width;
    cell.from_down = !cell.from_down;
  }
  for (BlockLine& line : mirrored.lines) {
    const int x1 = plan.width - line.x2;
    line.x2 = plan.width - line.x1;
    line.x1 = x1;
    for (int& hop : line.hops) hop = plan.width - hop;
    std::reverse(line.hops.begin(), line.hops.end());
  }
  return mirrored;
}

}  // namespace amp
