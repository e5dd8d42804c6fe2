#pragma once
// The layout of a ladder beyond the reduction steps, shared by the nodal
// tests and bench: two chains of `rungs` + 1 elements between a driver's
// two nodes (0 and 1), a rung across them at every inner node, so that no
// series, parallel or bridge step applies.

#include <cstddef>
#include <string>
#include <vector>

namespace amp::test {

// Calls `element(a, b)` for each element, the chains first, then the rungs;
// it returns the element's name, whose "∧" lies at node a and "∨" at node b.
// Then calls `wire(x, y)` to join the terminals of every node in a chain,
// `up` and `down` first at nodes 0 and 1. Returns the number of nodes.
template <typename Element, typename Wire>
std::size_t lay_out_ladder(int rungs, const std::string& up, const std::string& down, Element element,
                           Wire wire) {
  const auto n = static_cast<std::size_t>(rungs);
  std::vector<std::vector<std::string>> node(2 + 2 * n);
  node[0] = {up};
  node[1] = {down};
  const auto add = [&](std::size_t a, std::size_t b) {
    const std::string name = element(a, b);
    node[a].push_back(name + "∧");
    node[b].push_back(name + "∨");
  };
  for (std::size_t chain = 0; chain < 2; ++chain) {
    std::size_t from = 0;
    for (std::size_t k = 0; k < n; ++k) {
      add(from, 2 + chain * n + k);
      from = 2 + chain * n + k;
    }
    add(from, 1);
  }
  for (std::size_t k = 0; k < n; ++k) add(2 + k, 2 + n + k);
  for (const std::vector<std::string>& terminals : node)
    for (std::size_t i = 1; i < terminals.size(); ++i) wire(terminals[i - 1], terminals[i]);
  return node.size();
}

}  // namespace amp::test
