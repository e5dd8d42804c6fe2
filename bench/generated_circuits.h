#pragma once
// Circuits of resistors generated for the benchmarks: nodes as lists of
// terminal texts and the elements between them.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/part_identity.h"
#include "model/records.h"

namespace amp {

struct Circuit {
  std::vector<Net> nodes;
  OneBased<ComponentRecord> components;
  int elements = 0;
  // Each element's two nodes, "∧" first, in the order they were added.
  std::vector<std::pair<int, int>> ends;

  int node() {
    nodes.emplace_back();
    return static_cast<int>(nodes.size()) - 1;
  }
  void element(int from, int to) {
    const std::string name = "电阻" + std::to_string(++elements);
    nodes[from].push_back(name + "∧");
    nodes[to].push_back(name + "∨");
    ends.emplace_back(from, to);
    ComponentRecord record;
    record.name = name;
    record.type_key = "电阻";
    identify_part(record);
    record.resistance = 10.0 + elements % 7;
    components.push_back(record);
  }
  // The nets with the solved-across element between `top` and `bottom`.
  NetList nets(ReductionMode mode, int top, int bottom) const {
    const std::string source = mode == ReductionMode::Diagram ? "拟电源1" : "电源1";
    NetList list;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      Net net = nodes[n];
      if (static_cast<int>(n) == top) net.push_back(source + "∧");
      if (static_cast<int>(n) == bottom) net.push_back(source + "∨");
      list.push_back(std::move(net));
    }
    return list;
  }
};

// A chain: `elements` elements in series from `top` to `bottom`.
inline void chain(Circuit& c, int elements, int top, int bottom) {
  int at = top;
  for (int k = 1; k < elements; ++k) {
    const int next = c.node();
    c.element(at, next);
    at = next;
  }
  c.element(at, bottom);
}

// A ladder of `elements` / 2 rungs: a series element from `top` along the
// upper line, then a shunt element from its end down to `bottom`.
inline void ladder(Circuit& c, int elements, int top, int bottom) {
  int at = top;
  for (int k = 0; k + 2 <= elements; k += 2) {
    const int next = c.node();
    c.element(at, next);
    c.element(next, bottom);
    at = next;
  }
}

// A ladder the reduction refuses, of about `elements` elements: two chains
// from `top` to `bottom` side by side, a rung across them at every inner
// node, so that no series, parallel or bridge step applies.
inline void refused_ladder(Circuit& c, int elements, int top, int bottom) {
  const int rungs = std::max(1, (elements - 2) / 3);
  std::vector<int> inner[2];
  for (std::vector<int>& chain : inner) {
    int at = top;
    for (int k = 0; k < rungs; ++k) {
      chain.push_back(c.node());
      c.element(at, chain.back());
      at = chain.back();
    }
    c.element(at, bottom);
  }
  for (int k = 0; k < rungs; ++k) c.element(inner[0][k], inner[1][k]);
}

// A square mesh of about `elements` elements: n × n nodes, each joined to
// its right and lower neighbours (2n(n − 1) elements), `top` the upper left
// corner and `bottom` the lower right one.
inline void mesh(Circuit& c, int elements, int top, int bottom) {
  const int n = std::max(2, static_cast<int>(std::lround(0.5 + std::sqrt(0.25 + elements / 2.0))));
  std::vector<int> node(static_cast<std::size_t>(n * n));
  for (int k = 0; k < n * n; ++k) node[k] = k == 0 ? top : k == n * n - 1 ? bottom : c.node();
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      const int at = node[row * n + column];
      if (column + 1 < n) c.element(at, node[row * n + column + 1]);
      if (row + 1 < n) c.element(at, node[(row + 1) * n + column]);
    }
}

// A chain of bridges of five elements, each joined to the next by a single
// element, the last one ending on `bottom`: about `elements` elements.
inline void bridge_chain(Circuit& c, int elements, int top, int bottom) {
  int at = top;
  for (int k = 0; k + 6 <= elements; k += 6) {
    const int m1 = c.node(), m2 = c.node(), low = c.node();
    const int next = k + 12 <= elements ? c.node() : bottom;
    c.element(at, m1);
    c.element(m1, low);
    c.element(m1, m2);
    c.element(at, m2);
    c.element(m2, low);
    c.element(low, next);
    at = next;
  }
}

// A balanced tree of series and parallel groups with the given number of leaves.
inline void tree(Circuit& c, int leaves, int from, int to, bool series) {
  if (leaves == 1) {
    c.element(from, to);
    return;
  }
  const int left = leaves / 2;
  if (series) {
    const int middle = c.node();
    tree(c, left, from, middle, false);
    tree(c, leaves - left, middle, to, false);
  } else {
    tree(c, left, from, to, true);
    tree(c, leaves - left, from, to, true);
  }
}

}  // namespace amp
