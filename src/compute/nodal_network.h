#pragma once
// Nodal analysis of what a reduction leaves when it cannot bring a network
// down to one element between its driving element's two terminals (a
// ladder, a bridge beside further elements, bridges sharing an element).
// Each remaining element, real or a pseudo-component, is a conductance
// between two nets; one of no resistance is a branch of its own whose
// current is one more unknown. The potentials are solved for one ampere
// driven into the net of the `high` terminal and out of the net of the `low`
// one, which is at 0 V; every potential and current then scales with the
// current the driver really drives. The results are handed down each
// remaining element's tree of pseudo-components as the back-distribution
// does for a reduced network, so they are the records it writes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/distribution.h"
#include "compute/element_results.h"
#include "compute/linear_system.h"
#include "compute/netlist.h"
#include "compute/resistance.h"

namespace amp {

// A net list by number, as nodal analysis reads it: each net's terminals as
// their element's number and end, and each element's name and what it is
// known to denote (component 0 and record 0 where nothing is known: the
// name is then looked up).
struct NumberedElements {
  enum class End : std::uint8_t { Up, Down, Unmarked };
  struct Terminal {
    std::size_t element;
    End end;
  };
  // Net i's terminals are terminals[first[i]] up to terminals[first[i + 1]].
  std::vector<std::size_t> first{0};
  std::vector<Terminal> terminals;
  std::vector<std::string> names;  // by element
  std::vector<ElementRef> known;   // by element

  NumberedElements() = default;
  // `nets`, numbered by the names, knowing nothing.
  explicit NumberedElements(const NetList& nets);
  std::size_t net_count() const { return first.size() - 1; }
  // No nets, the room of every list kept.
  void clear() {
    first.assign(1, 0);
    terminals.clear();
    names.clear();
    known.clear();
  }
};

class NodalNetwork {
 public:
  // The network of `nets` (as a reduction left them, with the records of
  // `registry`) between the terminals `high` and `low`, which lie in two
  // different nets. Only the elements in a loop with the driver take part.
  NodalNetwork(const ComponentTable& components, const PseudoRegistry& registry, const NetList& nets,
               std::string_view high, std::string_view low)
      : NodalNetwork(components, registry, NumberedElements(nets), high, low) {}
  // The same from the nets by number; `high` and `low` are marked ends.
  NodalNetwork(const ComponentTable& components, const PseudoRegistry& registry, const NumberedElements& nets,
               std::string_view high, std::string_view low);

  // The element names that take part, in the order the nets first name them.
  const std::vector<std::string>& elements() const { return names_; }

  enum class Outcome {
    Solved,
    Open,      // no element joins the driver's two nets: no current flows
    Singular,  // the system has no single solution, or none that rounding leaves usable
  };
  // Solves with the resistances of `components` and `registry` as they stand.
  Outcome solve(const ComponentTable& components, const PseudoRegistry& registry);

  // After Solved: the resistance between the driver's two terminals.
  double resistance() const { return potential_.empty() ? 0.0 : potential_[high_]; }

  // After Solved: one result per real element, with `current` driven into
  // the net of `high`.
  void distribute(const ComponentTable& components, const PseudoRegistry& registry, double current,
                  int ohmmeter_flag, ResultWriter& results);

 private:
  static constexpr std::size_t kGround = kGroundNode;  // the net of `low`

  struct Branch {
    Branch(std::size_t up_node, std::size_t down_node, const ComponentTable& components,
           const PseudoRegistry& registry, std::string_view name, const ElementRef& denoted)
        : up(up_node), down(down_node), plan(components, registry, name, denoted) {}
    std::size_t up;    // unknown of the net of its "∧" end, or kGround
    std::size_t down;  // of its "∨" end
    DistributionPlan plan;
  };

  double potential_of(std::size_t node) const { return node == kGround ? 0.0 : potential_[node]; }

  std::vector<std::string> names_;
  std::vector<Branch> branches_;
  std::size_t nodes_ = 0;       // nets with an unknown potential
  std::size_t high_ = kGround;  // unknown of the net of `high`
  ResistanceReads reads_;       // each branch's resistance, into its slot
  // The last solve: resistances, potentials by node, and the current of
  // each branch of no resistance (0 for the others).
  std::vector<double> resistance_;
  std::vector<double> potential_;
  std::vector<double> zero_current_;
  LinearSystem system_;  // kept with the branches: their places stay while the wiring does
};

}  // namespace amp
