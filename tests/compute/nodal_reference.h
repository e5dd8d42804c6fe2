#pragma once
// An independent solver for the tests: plain nodal analysis of a network of
// resistances driven by one source, by Gaussian elimination on the
// conductance matrix with the source's current as one more unknown.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "compute/element_results.h"

namespace amp::test {

struct NodalElement {
  std::string name;
  std::size_t up;    // node of the "∧" terminal
  std::size_t down;  // node of the "∨" terminal
  double resistance;
};

struct NodalCircuit {
  std::size_t node_count = 0;
  std::size_t source_up = 0;
  std::size_t source_down = 0;  // the reference node, at 0 V
  double emf = 0.0;
  double internal_resistance = 0.0;
  std::vector<NodalElement> elements;
};

struct NodalSolution {
  std::vector<double> potential;  // by node
  double source_current = 0.0;    // through the source from "∧" to "∨"
};

inline NodalSolution solve_nodal(const NodalCircuit& c) {
  // Unknowns: the potential of every node but the reference, then the
  // source's current. Row k states Kirchhoff's current law at node k; the
  // last row states V(up) − V(down) − r·I = EMF.
  const std::size_t size = c.node_count;  // (nodes − 1) potentials + 1 current
  const std::size_t current = size - 1;
  const auto column = [&](std::size_t node) { return node < c.source_down ? node : node - 1; };
  std::vector<std::vector<double>> a(size, std::vector<double>(size + 1, 0.0));
  for (const NodalElement& e : c.elements) {
    const double g = 1.0 / e.resistance;
    for (const auto& [k, other] : {std::pair{e.up, e.down}, std::pair{e.down, e.up}}) {
      if (k == c.source_down) continue;
      a[column(k)][column(k)] += g;
      if (other != c.source_down) a[column(k)][column(other)] -= g;
    }
  }
  a[column(c.source_up)][current] += 1.0;
  a[current][column(c.source_up)] += 1.0;
  a[current][current] -= c.internal_resistance;
  a[current][size] = c.emf;

  // Gauss-Jordan elimination with partial pivoting.
  for (std::size_t p = 0; p < size; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < size; ++r)
      if (std::fabs(a[r][p]) > std::fabs(a[best][p])) best = r;
    std::swap(a[p], a[best]);
    for (std::size_t r = 0; r < size; ++r) {
      if (r == p) continue;
      const double f = a[r][p] / a[p][p];
      for (std::size_t col = p; col <= size; ++col) a[r][col] -= f * a[p][col];
    }
  }
  NodalSolution s;
  s.potential.assign(c.node_count, 0.0);
  for (std::size_t node = 0; node < c.node_count; ++node)
    if (node != c.source_down) s.potential[node] = a[column(node)][size] / a[column(node)][column(node)];
  s.source_current = a[current][size] / a[current][current];
  return s;
}

// Every difference between `results` and the nodal solution, as text: each
// element (and the source "电源1") must have exactly one result whose
// potentials and current agree to 1e-9 relative.
inline std::vector<std::string> compare_with_nodal(const ElementResults& results, const NodalCircuit& c,
                                                   const NodalSolution& s) {
  std::vector<std::string> differences;
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
  const auto check = [&](const std::string& name, double up, double down, double current) {
    int found = 0;
    for (const ElementResult& r : results) {
      if (r.name != name) continue;
      ++found;
      if (!near(r.potential_up, up) || !near(r.potential_down, down) || !near(r.current, current))
        differences.push_back(name + ": got {" + std::to_string(r.potential_up) + ", " +
                              std::to_string(r.potential_down) + ", " + std::to_string(r.current) +
                              "}, nodal {" + std::to_string(up) + ", " + std::to_string(down) + ", " +
                              std::to_string(current) + "}");
    }
    if (found != 1) differences.push_back(name + ": " + std::to_string(found) + " results");
  };
  const auto v = [&](std::size_t node) { return s.potential[node]; };
  check("电源1", v(c.source_up), v(c.source_down), s.source_current);
  for (const NodalElement& e : c.elements)
    check(e.name, v(e.up), v(e.down), (v(e.up) - v(e.down)) / e.resistance);
  if (results.size() != c.elements.size() + 1)
    differences.push_back(std::to_string(results.size()) + " results for " +
                          std::to_string(c.elements.size() + 1) + " elements");
  return differences;
}

}  // namespace amp::test
