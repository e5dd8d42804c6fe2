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
                   std::string_view element_name)
      : DistributionPlan(components, registry, element_name,
                         resolve_element(components, registry, element_name)) {}
  // The same from what the element is already known to denote.
  DistributionPlan(const ComponentTable& components, const PseudoRegistry& registry,
                   std::string_view element_name, const ElementRef& denoted);

  const std::string& element_name() const { return element_name_; }
  // What the plan's element denotes.
  const ElementRef& element() const { return element_; }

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
  // A member listed by its "∧" end takes (near, far) as (∧, ∨), one listed
  // by its "∨" end the other way round; one listed by neither takes nothing,
  // though its resistance still counts in its group.
  enum class Listed : std::uint8_t { ByUp, ByDown, Unlisted };
  static Listed listed_by(std::string_view terminal);
  // What a record's members get: the potentials of a series group or a
  // bridge of five, the ends of a parallel group, or nothing.
  enum class Group : std::uint8_t { Series, Parallel, Bridge, None };
  static Group group_of(const PseudoComponentRecord& record);
  // What a group does with its members' potentials. A parallel group only
  // hands its own ends on, which the plan settles once: it has no step.
  enum class StepKind : std::uint8_t { Series, Bridge };
  // One group that makes potentials: a series group the potential after
  // each member, falling from its "∧" end by its current times the members'
  // resistances walked so far (count + 1 of them, the first at the "∧" end
  // itself); a bridge of five members its two middle nodes. Steps run in
  // the order of the walk, so a group's ends are made before it reads them.
  struct Step {
    StepKind kind;
    std::size_t up;    // potential of the group's "∧" end
    std::size_t down;  // and of its "∨" end
    // The index of the series group's own record in the registry's list:
    // its resistance is read there rather than copied to a slot first.
    std::size_t own_resistance;
    std::size_t members;  // its members' slots start at member_slots_[members]
    std::size_t count;
    std::size_t out;  // the first potential it makes
  };
  // Makes the potentials of `step` from the resistances by slot and the
  // potentials made before it.
  static void run(const Step& step, const double* resistance, double* potential,
                  const std::size_t* member_slots, const PseudoComponentRecord* records);
  // A listed real element's result: its ends' potentials and its slot.
  // Its name is kept beside it (names_).
  struct RealResult {
    std::uint32_t up;
    std::uint32_t down;
    std::uint32_t resistance;
  };
  // An element reached, listed so, with the potentials of its near and far
  // ends; `read`: its group needs its resistance. Gives its slot when it has one.
  std::size_t add(const ComponentTable& components, const PseudoRegistry& registry, const ElementRef& element,
                  Listed listed, std::string_view result_name, std::size_t near, std::size_t far, bool read);
  // The same for a real element (no record), of a component found in the
  // catalog numbered `catalog`.
  std::size_t add_real(const ElementRef& element, Listed listed, std::string_view result_name,
                       std::size_t near, std::size_t far, bool read, std::uint64_t catalog);
  // A slot for `source`'s resistance, numbered in the order asked for.
  std::size_t slot(ResistanceSource source);
  // Renumbers the slots so that the records' come first, then the whole
  // components', then the rest, each group in the order asked for, and
  // keeps where each is read.
  void settle_slots();
  // Writes every slot's resistance from the lists.
  void read_resistances(const ComponentTable& components, const PseudoRegistry& registry);

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  std::string element_name_;
  ElementRef element_;
  std::vector<Step> steps_;
  std::vector<std::size_t> member_slots_;  // of the series and bridge members, step after step
  std::vector<RealResult> real_results_;   // in the order of the walk
  std::vector<std::string> names_;         // beside real_results_
  // Beside real_results_: for a whole component, the first so named, as the
  // catalog the plan was made with found it.
  FoundComponents found_;
  // Where the slots' resistances are read, once settle_slots() has
  // numbered them: slot k < records_.size() from the record at index
  // records_[k] of the registry's list, the next components_.size() from
  // the whole components at their indexes, the rest from others_ in order.
  std::vector<ResistanceSource> sources_;  // by slot as asked for, until settled
  std::vector<std::size_t> records_;
  std::vector<std::size_t> components_;
  std::vector<ResistanceSource> others_;
  ResistanceReach reach_;  // of the slots and the series steps' own records
  // The plan's element's own result, when it is a real one: the current
  // through it may be given. Such a plan is that result alone, read from
  // `own_source_` and found at `own_found_`, and keeps none of the lists.
  bool element_is_real_ = false;
  ResistanceSource own_source_;
  FoundComponent own_found_{};
  // Room for one walk, kept for the next.
  std::vector<double> resistance_;  // by slot
  std::vector<double> potential_;   // 0 and 1: the plan's element's ends; then what the steps make
};

}  // namespace amp
