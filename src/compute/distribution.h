#pragma once
// Back-distribution: from the potentials at the two ends of a reduced element
// down the tree of pseudo-components to every real element.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/element_results.h"
#include "compute/resistance.h"
#include "model/records.h"

namespace amp {

// The walk from one element of a registry down to every real element under
// it, resolved once: what each element reached denotes, how its group lists
// it and the name its result takes. The walk depends on the registry's
// records and the components' names only, so a solve that takes a kept
// reduction walks the kept plan with the new resistances.
class DistributionPlan {
 public:
  // The walk from `element_name` (a real element or a pseudo-component of
  // `registry`).
  DistributionPlan(const ComponentTable& components, const PseudoRegistry& registry,
                   std::string_view element_name);

  const std::string& element_name() const { return element_name_; }

  // Appends one result per real element under the plan's element, given the
  // potentials of its "∧" end (`up`) and "∨" end (`down`). Depth first, in
  // member order. A real element of no resistance with a voltage across it
  // gets the infinite current, unless `through` gives the current through
  // the plan's element when that is a real one (a nodal solve knows it for
  // an element of no resistance). `components` and `registry` hold the same
  // names and records the plan was made from; only resistances may differ.
  void distribute(const ComponentTable& components, const PseudoRegistry& registry, double up, double down,
                  int ohmmeter_flag, ResultWriter& results, std::optional<double> through = std::nullopt);

 private:
  // How a record's members share its potentials; None: a record whose
  // members get none (an unknown code, a bridge without five members).
  enum class Group : std::uint8_t { Real, Series, Parallel, Bridge, None };
  // A member listed by its "∧" end takes (near, far) as (∧, ∨), one listed
  // by its "∨" end the other way round; one listed by neither takes nothing,
  // though its resistance still counts in its group.
  enum class Listed : std::uint8_t { ByUp, ByDown, Unlisted };
  struct Node {
    Group group = Group::None;
    Listed listed = Listed::ByUp;
    std::size_t end = 0;  // one past the last node under it
  };
  // A listed real element's result: its node and its name.
  struct RealResult {
    std::size_t node;
    std::string name;
  };

  void add(const ComponentTable& components, const PseudoRegistry& registry, const ElementRef& element,
           Listed listed, std::string result_name);

  // The potentials of a node's "∧" and "∨" ends.
  struct Ends {
    double up;
    double down;
  };

  std::string element_name_;
  std::vector<Node> nodes_;               // depth first, in member order; the plan's element first
  std::vector<std::size_t> groups_;       // the listed nodes whose members share their ends, in node order
  std::vector<RealResult> real_results_;  // of the listed real nodes, in node order
  // Beside real_results_: for a whole component, the first so named, as the
  // catalog the plan was made with found it.
  FoundComponents found_;
  ResistanceReads reads_;  // each node's resistance, into the node's slot
  // Room for one walk, kept for the next: each node's resistance and ends.
  std::vector<double> resistance_;
  std::vector<Ends> ends_;
};

}  // namespace amp
