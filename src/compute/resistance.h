#pragma once
// Resistance of anything that stands as an element in a net list.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/bridge_formula.h"
#include "compute/component_table.h"
#include "compute/netlist.h"
#include "model/numbers.h"
#include "model/records.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

// The element `element_name` denotes; the registry is searched first.
ElementRef resolve_element(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name);

// Where an element's resistance is read: a record's, a component's whole
// resistance or one half of it (the rheostat's resistance split at its
// contact position), or nowhere (0 Ω).
enum class ResistanceFrom : std::uint8_t { Record, Component, LeftHalf, RightHalf, Nothing };
struct ResistanceSource {
  ResistanceFrom from = ResistanceFrom::Nothing;
  std::size_t position = 0;  // registry position of a record, else component position
};

inline ResistanceSource resistance_source(const ElementRef& element) {
  if (element.record > 0) return {ResistanceFrom::Record, element.record};
  if (element.component == 0) return {};
  if (element.half == kHalfRight) return {ResistanceFrom::RightHalf, element.component};
  if (element.half == kHalfLeft) return {ResistanceFrom::LeftHalf, element.component};
  return {ResistanceFrom::Component, element.component};
}

// The resistance (ohms) read from `source`, given the components and records
// as arrays (position 1 first) that hold its position.
inline double read_resistance(ResistanceSource source, const ComponentRecord* components,
                              const PseudoComponentRecord* records) {
  if (source.from == ResistanceFrom::Record) return records[source.position - 1].resistance;
  if (source.from == ResistanceFrom::Nothing) return 0.0;
  const ComponentRecord& component = components[source.position - 1];
  if (source.from == ResistanceFrom::Component) return component.resistance;
  // Rheostat halves, the slider's position in percent. The left half is
  // (resistance × position) / 100 in that order: resistance × (position / 100)
  // can differ in the last digit, which shows in readings that cancel to ~0.
  if (source.from == ResistanceFrom::RightHalf) return component.resistance * (1.0 - component.word4 / 100.0);
  return component.resistance * component.word4 / 100.0;
}

// The components and records as arrays (position 1 first) with their
// sizes, to read many elements' resistances from.
class ResistanceLists {
 public:
  ResistanceLists(const ComponentTable& components, const PseudoRegistry& registry)
      : components_(components.components().vector().data()),
        records_(registry.vector().data()),
        component_count_(components.components().size()),
        record_count_(registry.size()) {}

  // The resistance (ohms) of what `element` denotes. A position outside the
  // list it names stops the program, as OneBased does.
  double of(const ElementRef& element) const {
    if (element.record > 0) {
      if (element.record > record_count_) index_out_of_range(element.record, record_count_);
      return records_[element.record - 1].resistance;
    }
    if (element.component == 0) return 0.0;
    return of_component(element);
  }
  // The same for an element that is no record but a component or a half
  // of one (component > 0).
  double of_component(const ElementRef& element) const {
    if (element.component > component_count_) index_out_of_range(element.component, component_count_);
    if (element.half.empty()) return components_[element.component - 1].resistance;
    return of_half(element);
  }
  // What a member named `name` denotes, from what the index knows of it
  // (`known`), into `element`, its resistance into `value`; false when
  // that is not enough and the name must be looked up. A known component
  // is taken as it is; a record known by the name's own number is taken
  // when it carries the name, since a look-up by the name finds it first.
  bool of_known(const ElementRef& known, std::string_view name, ElementRef& element, double& value) const {
    if (known.component != 0) {
      element = known;
      value = of_component(known);
      return true;
    }
    if (known.record == 0 || known.record > record_count_) return false;
    const PseudoComponentRecord& record = records_[known.record - 1];
    if (!same_text(record.name, name)) return false;
    element = {known.record, 0, {}, false};
    value = record.resistance;
    return true;
  }

 private:
  // Out of line: nearly every element is a whole component or a record.
  double of_half(const ElementRef& element) const;

  const ComponentRecord* components_;
  const PseudoComponentRecord* records_;
  std::size_t component_count_;
  std::size_t record_count_;
};

// The highest record and component positions a set of sources reads:
// checked once against the lists, the sources are then read without checks.
struct ResistanceReach {
  std::size_t last_record = 0;
  std::size_t last_component = 0;
  void take(ResistanceSource source) {
    if (source.from == ResistanceFrom::Record) last_record = std::max(last_record, source.position);
    if (source.from != ResistanceFrom::Record && source.from != ResistanceFrom::Nothing)
      last_component = std::max(last_component, source.position);
  }
  // Stops the program, as OneBased does, when a source lies outside the lists.
  void check(const ComponentTable& components, const PseudoRegistry& registry) const {
    if (last_record > registry.size()) index_out_of_range(last_record, registry.size());
    if (last_component > components.components().size())
      index_out_of_range(last_component, components.components().size());
  }
};

// The resistance (ohms) of what `element` denotes.
inline double resistance_of(const ElementRef& element, const ComponentTable& components,
                            const PseudoRegistry& registry) {
  return ResistanceLists(components, registry).of(element);
}

// What an element name denotes, with its resistance.
struct ElementResistance {
  ElementRef element;       // found nowhere: no record and no component
  double resistance = 0.0;  // ohms; 0 for nothing found
};
ElementResistance element_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                                     std::string_view element_name);

// What each element name denotes, in order.
std::vector<ElementRef> member_elements(const ComponentTable& components, const PseudoRegistry& registry,
                                        std::span<const std::string_view> element_names);

// The character of a one-character operator code, else '\0'.
inline char operator_char(std::string_view operator_code) {
  return operator_code.size() == 1 ? operator_code.front() : '\0';
}

// Resistance of a group with operator `op` (operator_char) of `count` members in member order, member i's
// resistance being `member(i)` (which checks i): "-" sums, "|" combines in
// parallel (members of 1e-7 Ω or less are skipped by both; a parallel group
// with no member above it gives 0 Ω), "#" uses the bridge formula on the
// first five members; any other code gives -1.0.
template <typename MemberResistance>
double combined_resistance(char op, std::size_t count, MemberResistance member) {
  // Members of 1e-7 Ω or less are left out of series sums and parallel
  // groups. Each code has its own loop, so that no member asks for it. The
  // first term taken starts the sum: 0 + x is x for every x taken (all
  // positive), and a deep tree's chain of sums is one addition shorter.
  std::size_t i = 0;
  double sum = 0.0;
  switch (op) {
    case '-':
      for (; i < count; ++i)
        if (const double value = member(i); approx_gt(value, 0.0)) {
          sum = value;
          break;
        }
      for (++i; i < count; ++i)
        if (const double value = member(i); approx_gt(value, 0.0)) sum += value;
      return sum;
    case '|':
      for (; i < count; ++i)
        if (const double value = member(i); approx_gt(value, 0.0)) {
          sum = 1.0 / value;
          break;
        }
      for (++i; i < count; ++i)
        if (const double value = member(i); approx_gt(value, 0.0)) sum += 1.0 / value;
      return sum > 0.0 ? 1.0 / sum : 0.0;  // no member left: a group of shorts, 0 Ω
    case '#': {
      double ua, ub, uc, ud, ue;
      return bridge_resistance(member(0), member(1), member(2), member(3), member(4), 0.0, ua, ub, uc, ud,
                               ue);
    }
    default:
      return -1.0;
  }
}

// combined_resistance of `count` members whose resistances are read into
// `values`.
inline double combine_values(char op, std::size_t count, const double* values) {
  return combined_resistance(op, count, [&](std::size_t i) {
    if (i >= count) throw std::out_of_range("member of a group");
    return values[i];
  });
}

// The same for a group whose members denote `members`.
double group_resistance(std::span<const ElementRef> members, std::string_view operator_code,
                        const ComponentTable& components, const PseudoRegistry& registry);

// Room for the resistances of a group's members as they are read: a few
// members' in place, a long chain's (seldom more than one a reduction) on
// the heap.
class MemberValues {
 public:
  explicit MemberValues(std::size_t count) {
    if (count > in_place_.size()) {
      more_.resize(count);
      values_ = more_.data();
    }
  }
  MemberValues(const MemberValues&) = delete;
  MemberValues& operator=(const MemberValues&) = delete;
  double* data() { return values_; }

 private:
  std::array<double, 8> in_place_;
  std::vector<double> more_;
  double* values_ = in_place_.data();
};

// What an element named `element_name` denotes, into `element`, and its
// resistance: from `known`, what the caller knows it to denote, when that
// is enough (ResistanceLists::of_known), else looked up by the name.
// `known` may be `element` itself. In line: the steps resolve every member
// of a record so.
inline double resolve_member(const ResistanceLists& lists, const ComponentTable& components,
                             const PseudoRegistry& registry, std::string_view element_name,
                             const ElementRef& known, ElementRef& element) {
  double value;
  if (lists.of_known(known, element_name, element, value)) return value;
  element = resolve_element(components, registry, element_name);
  return lists.of(element);
}

// What each element name denotes, in order, into `elements` in place of
// what it held, and the resistance of the group they make with operator
// `operator_code` (group_resistance). `known` (empty, or beside
// `element_names`) holds what a name is already known to denote
// (resolve_member); its entries of component 0 are looked up by name,
// unless their record n says the name is "拟组件n" and record n carries it.
double resolve_group(const ComponentTable& components, const PseudoRegistry& registry,
                     std::span<const std::string_view> element_names, std::span<const ElementRef> known,
                     std::string_view operator_code, MemberElements& elements);

// Many sources to be read into slots of one array, kept sorted by what they
// read, so that reading them all decides nothing per source: the records'
// and the whole components' resistances are copied straight from their
// lists, and only the rest (halves, nothing) go through read_resistance.
class ResistanceReads {
 public:
  // Room for `count` sources.
  void reserve(std::size_t count) {
    records_.reserve(count);
    components_.reserve(count);
  }
  // No source, the room kept.
  void clear() {
    records_.clear();
    components_.clear();
    others_.clear();
    reach_ = {};
  }
  // `source`'s resistance goes to slot `slot`.
  void add(std::size_t slot, ResistanceSource source) {
    reach_.take(source);
    if (source.from == ResistanceFrom::Record)
      records_.push_back({slot, source.position - 1});
    else if (source.from == ResistanceFrom::Component)
      components_.push_back({slot, source.position - 1});
    else
      others_.emplace_back(slot, source);
  }
  // Writes every source's resistance to its slot of `values`; stops the
  // program, as OneBased does, when a source lies outside the lists.
  void read(double* values, const ComponentTable& components, const PseudoRegistry& registry) const;

 private:
  // The resistance at `index` of its list goes to `slot`.
  struct Read {
    std::size_t slot;
    std::size_t index;
  };
  std::vector<Read> records_;
  std::vector<Read> components_;
  std::vector<std::pair<std::size_t, ResistanceSource>> others_;
  ResistanceReach reach_;
};

// The records' resistances computed again in record order, each from where
// its members' resistances were read when it was made, with the arithmetic
// that made it: a kept reduction's registry after a change of values.
class ResistanceReplay {
 public:
  explicit ResistanceReplay(const PseudoRegistry& registry);
  void replay(PseudoRegistry& registry, const ComponentTable& components);

 private:
  struct Step {
    std::size_t first;  // the record's members start at value_of_[first]
    std::size_t count;  // members
    char op;            // operator_char of the record's code
  };
  std::vector<Step> steps_;  // one per record, in record order
  // Where member j's resistance is read. A whole component's is read
  // straight from the components: value_of_[j] is kComponent with its index
  // there. Any other member's is values_[value_of_[j]]: its own
  // slot j, read before the records are computed (a half, nothing), or for
  // a member that is a record the slot of that record's resistance (after
  // the members' slots), written as the record is computed.
  static constexpr std::size_t kComponent = ~(~std::size_t{0} >> 1);
  std::vector<std::size_t> value_of_;
  std::size_t last_component_ = 0;  // the highest position of a component read straight
  ResistanceReads reads_;           // the halves and nothings, into their own slots
  std::vector<double> values_;
  // Some member is its own record or one made after it (records are not
  // made so): it reads that record's resistance as it stands.
  bool reads_later_records_ = false;
};

}  // namespace amp
