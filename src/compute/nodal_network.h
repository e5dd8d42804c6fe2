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
#include <utility>
#include <vector>

#include "compute/component_table.h"
#include "compute/distribution.h"
#include "compute/element_results.h"
#include "compute/linear_system.h"
#include "compute/loop_block.h"
#include "compute/net_forest.h"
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
  // No element: a solve finds the driver's nets open.
  NodalNetwork() = default;
  // The network of `nets` (as a reduction left them, with the records of
  // `registry`) between the terminals `high` and `low`, which lie in two
  // different nets. Only the elements in a loop with the driver take part.
  NodalNetwork(const ComponentTable& components, const PseudoRegistry& registry, const NetList& nets,
               std::string_view high, std::string_view low) {
    make(components, registry, nets, high, low);
  }
  // The same written over this network: nothing of it is kept but the
  // room of its lists.
  void make(const ComponentTable& components, const PseudoRegistry& registry, const NetList& nets,
            std::string_view high, std::string_view low) {
    numbered_ = NumberedElements(nets);
    make(components, registry, numbered_, high, low);
  }
  // The same from the nets by number; `high` and `low` are marked ends.
  // The network reads the element names where `nets` holds them: `nets`
  // stays as it is while the network is used.
  void make(const ComponentTable& components, const PseudoRegistry& registry, const NumberedElements& nets,
            std::string_view high, std::string_view low);

  // The element names that take part, in the order the nets first name them.
  const std::vector<std::string_view>& elements() const { return names_; }

  enum class Outcome {
    Solved,
    Open,      // no element joins the driver's two nets: no current flows
    Singular,  // the system has no single solution, or none that rounding leaves usable
  };
  // Solves with the resistances of `components` and `registry` as they stand.
  Outcome solve(const ComponentTable& components, const PseudoRegistry& registry);

  // The system the solves factorise, as kept for the next (how it was factorised).
  const LinearSystem& system() const { return system_; }

  // After Solved: the resistance between the driver's two terminals.
  double resistance() const { return potential_.empty() ? 0.0 : potential_[high_]; }

  // After Solved: one result per real element, with `current` driven into
  // the net of `high`.
  void distribute(const ComponentTable& components, const PseudoRegistry& registry, double current,
                  int ohmmeter_flag, ResultWriter& results);

 private:
  static constexpr std::size_t kGround = kGroundNode;  // the net of `low`

  // A branch's two ends: the unknowns of the nets of its "∧" and "∨"
  // ends, or kGround. Branch k's results are those of the walk from root k
  // down to its real elements (a real element's is itself).
  struct Branch {
    std::size_t up;
    std::size_t down;
  };
  // The phases of make: what a network made before leaves is forgotten;
  // the nets of the elements' ends are found, then the elements of two
  // ends as edges between them; the nodes and branches are numbered for
  // the elements in a loop with the driver, then walked.
  struct EndNets;
  struct Edges;
  void forget();
  static EndNets nets_of_ends(const NumberedElements& nets, const NumberedElements::Terminal& high_end,
                              const NumberedElements::Terminal& low_end);
  static Edges edges_between_nets(const EndNets& ends);
  std::vector<ElementRef> number_branches(const ComponentTable& components, const PseudoRegistry& registry,
                                          const NumberedElements& nets, const EndNets& ends,
                                          const Edges& edges, const std::vector<std::uint8_t>& in_loop);
  void walk_branches(const ComponentTable& components, const PseudoRegistry& registry,
                     const std::vector<ElementRef>& denoted);

  // The potential of a node among the walks' ends.
  std::size_t end_of_walk(std::size_t node) const { return node == kGround ? nodes_ : node; }

  std::vector<std::string_view> names_;  // by branch, where the nets hold them
  std::vector<Branch> branches_;
  // The walks from the branches; their ends are the nodes' potentials, then
  // the ground's.
  DistributionWalks walks_;
  std::size_t nodes_ = 0;       // nets with an unknown potential
  std::size_t high_ = kGround;  // unknown of the net of `high`
  ResistanceReads reads_;       // each branch's resistance, into its slot
  // The last solve: resistances, potentials by node, and by branch the
  // current of each branch of no resistance (the others' are not read).
  std::vector<double> resistance_;
  std::vector<double> potential_;
  std::vector<double> zero_current_;
  LinearSystem system_;  // kept with the branches: their places stay while the wiring does
  // Room for a solve, kept for the next.
  std::vector<MatrixEntry> entries_;
  // A branch of no resistance and the unknown of its current.
  struct ZeroBranch {
    std::size_t branch;
    std::size_t current;
  };
  std::vector<ZeroBranch> zero_branches_;
  std::vector<double> rhs_;
  std::vector<double> solution_;
  NetForest joined_;
  NumberedElements numbered_;  // the nets a network of texts reads
};

}  // namespace amp
