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
#include "compute/flat_texts.h"
#include "compute/resistance.h"
#include "model/records.h"

namespace amp {

// The result of a real element names, for a whole component, the first
// component so named, as the catalog numbered `catalog` found it; a half
// names none.
inline FoundComponent found_component(const ElementRef& element, std::uint64_t catalog) {
  return element.half.empty() ? FoundComponent{element.component, catalog} : FoundComponent{};
}

// The walks from elements of a registry (each a real element or a
// pseudo-component, the walks' roots) down to every real element under
// them, resolved once into lists shared by all of them: what each element
// reached denotes, how its group lists it and the name its result takes.
// The walks depend on the registry's records and the components' names
// only, so a solve that takes a kept reduction walks them again with the
// new resistances. A nodal network walks from each of its elements, the
// ends of each at the potentials of two of its nets.
class DistributionWalks {
 public:
  // No walk, with the room of every list kept; the roots' ends will stand
  // at the first `ends` potentials.
  void clear(std::size_t ends);
  // Room for the walk from the last record of `registry` (a whole
  // reduction's), which reaches nearly every record.
  void reserve(const PseudoRegistry& registry);
  // Adds the walk from `element_name`, which denotes `denoted` (a real
  // element or a record of `registry`), its "∧" end at potential `up` and
  // its "∨" end at `down` (both below `ends`). The roots are numbered in
  // the order they are added.
  void add_root(const ComponentTable& components, const PseudoRegistry& registry,
                std::string_view element_name, const ElementRef& denoted, std::size_t up, std::size_t down);
  // After the last root: numbers the resistances to read.
  void settle();
  std::size_t roots() const { return root_results_.size() - 1; }

  // The potentials of the roots' ends, written before each walk().
  double* ends() { return potential_.data(); }
  // Reads the resistances from `components` and `registry` (the same names
  // and records the walks were made from; only resistances may differ) and
  // makes every potential the walks need from those of ends().
  void walk(const ComponentTable& components, const PseudoRegistry& registry);
  // After walk(): appends one result per real element under root `root`,
  // depth first in member order. A real element of no resistance with a
  // voltage across it gets the infinite current, unless `through` gives the
  // current through the root when that is a real element (a nodal solve
  // knows it for an element of no resistance).
  void put(std::size_t root, int ohmmeter_flag, ResultWriter& results,
           std::optional<double> through = std::nullopt) const;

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
  // hands its own ends on, which the walk settles once: it has no step.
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
  // A listed real element's result: what it names (found_component), its
  // ends' potentials, its slot and its name's number in names_.
  struct RealResult {
    FoundComponent found;
    std::uint32_t up;
    std::uint32_t down;
    std::uint32_t resistance;
    std::uint32_t name;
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
  // Writes every slot's resistance from the lists.
  void read_resistances(const ComponentTable& components, const PseudoRegistry& registry);

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  std::vector<Step> steps_;
  std::vector<std::size_t> member_slots_;     // of the series and bridge members, step after step
  std::vector<RealResult> real_results_;      // in the order of the walks
  std::vector<std::size_t> root_results_{0};  // root r's are real_results_[root_results_[r]] up to [r + 1]
  std::vector<bool> real_roots_;              // by root: whether it is a real element
  FlatTexts names_;                           // of the results
  // Where the slots' resistances are read, once settle() has numbered
  // them: slot k < records_.size() from the record at index records_[k]
  // of the registry's list, the next components_.size() from the whole
  // components at their indexes, the rest from others_ in order.
  std::vector<ResistanceSource> sources_;  // by slot as asked for, until settled
  std::vector<std::size_t> settled_;       // by slot as asked for: its number once settled
  std::vector<std::size_t> records_;
  std::vector<std::size_t> components_;
  std::vector<ResistanceSource> others_;
  ResistanceReach reach_;  // of the slots and the series steps' own records
  // Room for one walk, kept for the next.
  std::vector<double> resistance_;  // by slot
  std::vector<double> potential_;   // the roots' ends; then what the steps make
};

// The walk from one element of a registry down to every real element under
// it (DistributionWalks with one root, its ends at the potentials given).
class DistributionPlan {
 public:
  // No walk, until made.
  DistributionPlan() = default;
  // The walk from `element_name` (a real element or a pseudo-component of
  // `registry`).
  DistributionPlan(const ComponentTable& components, const PseudoRegistry& registry,
                   std::string_view element_name) {
    make(components, registry, element_name);
  }
  // The same written over this plan: nothing of it is kept but the room of
  // its lists.
  void make(const ComponentTable& components, const PseudoRegistry& registry, std::string_view element_name) {
    make(components, registry, element_name, resolve_element(components, registry, element_name));
  }
  // The same from what the element is already known to denote.
  void make(const ComponentTable& components, const PseudoRegistry& registry, std::string_view element_name,
            const ElementRef& denoted);

  const std::string& element_name() const { return element_name_; }
  // What the plan's element denotes.
  const ElementRef& element() const { return element_; }

  // Appends one result per real element under the plan's element, given the
  // potentials of its "∧" end (`up`) and "∨" end (`down`)
  // (DistributionWalks::walk, put).
  void distribute(const ComponentTable& components, const PseudoRegistry& registry, double up, double down,
                  int ohmmeter_flag, ResultWriter& results) {
    double* const ends = walks_.ends();
    ends[0] = up;
    ends[1] = down;
    walks_.walk(components, registry);
    walks_.put(0, ohmmeter_flag, results);
  }

 private:
  std::string element_name_;
  ElementRef element_;
  DistributionWalks walks_;
};

}  // namespace amp
