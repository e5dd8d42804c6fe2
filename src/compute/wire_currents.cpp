#include "compute/wire_currents.h"

#include "compute/linear_system.h"
#include "compute/net_forest.h"

namespace amp {

std::vector<double> wire_currents(std::span<const WireEnds> wires, std::span<const double> injected) {
  const std::size_t count = injected.size();
  NetForest joined;
  joined.reset(count);
  for (const WireEnds& w : wires) joined.join(static_cast<int>(w.a), static_cast<int>(w.b));

  // Each connected group is solved as a network of 1 Ω wires, its first
  // terminal at 0 V: the wires' currents are then the differences of the
  // potentials, the flow of least heat, which has no circulating part.
  std::vector<std::size_t> group(count);
  for (std::size_t t = 0; t < count; ++t)
    group[t] = static_cast<std::size_t>(joined.root(static_cast<int>(t)));
  std::vector<std::size_t> unknown(count, kGroundNode);
  std::vector<char> grounded(count, 0);
  std::size_t unknowns = 0;
  for (std::size_t t = 0; t < count; ++t) {
    if (!grounded[group[t]]) {
      grounded[group[t]] = 1;  // the group's first terminal
      continue;
    }
    unknown[t] = unknowns++;
  }
  std::vector<MatrixEntry> entries;
  entries.reserve(4 * wires.size());
  for (const WireEnds& w : wires)
    if (w.a != w.b) add_conductance(entries, unknown[w.a], unknown[w.b], 1.0);
  std::vector<double> b(unknowns, 0.0);
  for (std::size_t t = 0; t < count; ++t)
    if (unknown[t] != kGroundNode) b[unknown[t]] = injected[t];
  std::vector<double> potentials(unknowns, 0.0);
  if (unknowns > 0) solve_linear_system(unknowns, entries, b, potentials);

  std::vector<double> currents(wires.size(), 0.0);
  const auto potential = [&](std::size_t t) {
    return unknown[t] == kGroundNode ? 0.0 : potentials[unknown[t]];
  };
  for (std::size_t w = 0; w < wires.size(); ++w)
    if (wires[w].a != wires[w].b) currents[w] = potential(wires[w].a) - potential(wires[w].b);
  return currents;
}

}  // namespace amp
