#pragma once
// Currents of ideal meters that close loops among themselves. Meters of no
// resistance in a loop could share what passes through them in any way; the
// sharing that equal small resistances would give is the flow of least
// squares, which is unique and keeps the node law: potentials from the
// Laplacian of the meters' graph, each meter's current the difference
// across it over its resistance.

#include <cstddef>
#include <optional>
#include <vector>

namespace amp {

struct MeterBranch {
  std::size_t up;     // node of its "∧" end
  std::size_t down;   // node of its "∨" end
  double resistance;  // relative: 1 for one meter
};

// The current of each branch, from its "∧" end to its "∨" end, when
// `arriving[n]` amperes enter node n from outside the branches. The
// currents arriving at each connected group of nodes should balance: one
// node of each takes up what rounding leaves. Empty when the system cannot
// be solved.
std::optional<std::vector<double>> least_squares_flow(const std::vector<MeterBranch>& branches,
                                                      const std::vector<double>& arriving);

}  // namespace amp
