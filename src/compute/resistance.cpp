/*
 * Finds what an element name denotes and computes resistances from it, singly, for a group, or for
 * a whole registry again. A name is resolved to an ElementRef, a registry record first and a
 * component or rheostat half otherwise, and the resistance is then read from the list that the
 * reference points into. A ResistanceReplay is built once from a registry and turns its members
 * into slot numbers, so that later replays look up no names. Replays depend on record order,
 * because a record's value is computed from the values of those before it.
 */
#include "compute/resistance.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// The position of the record named `name` when it stands where the plain
// digits after the steps' prefix put it, as the records the steps make do;
// 0 otherwise, and registry_position decides.
std::size_t position_by_own_number(const PseudoRegistry& registry, std::string_view name) {
  if (!name.starts_with(kPseudoComponentPrefix)) return 0;
  const std::string_view digits = name.substr(kPseudoComponentPrefix.size());
  // Nine digits at most keep the number below 1,000,000,000, so the multiplication below cannot
  // overflow even a 32-bit size_t.
  if (digits.empty() || digits.size() > 9) return 0;
  std::size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  // The whole name is compared, not just the number: digits "07" give 7, but a record 7 whose name
  // ends in plain "7" does not match, and the result is 0.
  return number >= 1 && number <= registry.size() && registry.at(number).name == name ? number : 0;
}

}  // namespace

ElementRef resolve_element(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name) {
  const bool pseudo_named = has_pseudo_prefix(element_name);
  if (pseudo_named) {
    std::size_t position = position_by_own_number(registry, element_name);
    if (position == 0) position = registry_position(registry, element_name);
    // A prefixed name without a record falls through to the component table, and the result still
    // carries the flag that it was named as a pseudo-component.
    if (position > 0) return {position, 0, {}, false};
  }
  const ComponentTable::ElementMatch match = components.component_of_element(element_name);
  return {0, match.position, match.half, pseudo_named};
}

// Checks no position itself: of_component has compared it with the component count before coming
// here.
double ResistanceLists::of_half(const ElementRef& element) const {
  return read_resistance(resistance_source(element), components_, records_);
}

ElementResistance element_resistance(const ComponentTable& components, const PseudoRegistry& registry,
                                     std::string_view element_name) {
  const ElementRef element = resolve_element(components, registry, element_name);
  return {element, resistance_of(element, components, registry)};
}

// The empty operator code makes resolve_group's result -1.0, which is dropped; only the list of
// elements is wanted.
std::vector<ElementRef> member_elements(const ComponentTable& components, const PseudoRegistry& registry,
                                        std::span<const std::string_view> element_names) {
  MemberElements elements;
  resolve_group(components, registry, element_names, {}, {}, elements);
  return elements;
}

double group_resistance(std::span<const ElementRef> members, std::string_view operator_code,
                        const ComponentTable& components, const PseudoRegistry& registry) {
  const ResistanceLists lists(components, registry);
  const std::size_t count = members.size();
  return combined_resistance(operator_char(operator_code), count, [&](std::size_t i) {
    // The bridge formula asks for members 0 to 4 whatever the count, so a "#" group of fewer than
    // five ends here instead of reading past the span.
    if (i >= count) throw std::out_of_range("member of a group");
    return lists.of(members[i]);
  });
}

// `elements` is emptied before `known` is read, so `known` must not view the same list. A `known`
// shorter than the names is allowed: the names beyond its end are looked up.
double resolve_group(const ComponentTable& components, const PseudoRegistry& registry,
                     std::span<const std::string_view> element_names, std::span<const ElementRef> known,
                     std::string_view operator_code, MemberElements& elements) {
  const std::size_t count = element_names.size();
  elements.clear();
  elements.reserve(count);
  const ResistanceLists lists(components, registry);
  // Up to eight values lie in an array that starts uninitialised; the loop fills each of the
  // `count` slots before they are combined.
  MemberValues read(count);
  double* const values = read.data();
  for (std::size_t i = 0; i < count; ++i) {
    ElementRef element;
    values[i] = resolve_member(lists, components, registry, element_names[i],
                               i < known.size() ? known[i] : ElementRef{}, element);
    elements.push_back(element);
  }
  return combine_values(operator_char(operator_code), count, values);
}

void ResistanceReads::read(double* values, const ComponentTable& components,
                           const PseudoRegistry& registry) const {
  // This one check covers all three loops below, which index the arrays directly.
  reach_.check(components, registry);
  const ComponentRecord* const component_array = components.components().vector().data();
  const PseudoComponentRecord* const record_array = registry.vector().data();
  for (const Read& read : records_) values[read.slot] = record_array[read.index].resistance;
  for (const Read& read : components_) values[read.slot] = component_array[read.index].resistance;
  for (const auto& [slot, source] : others_)
    values[slot] = read_resistance(source, component_array, record_array);
}

// Lays out `values_` as one slot per member followed by one per record. With two records of two
// members each, members take slots 0 to 3 and records slots 4 and 5; if the second record has the
// first as a member, that member's entry is 4 + 1 - 1 = 4.
ResistanceReplay::ResistanceReplay(const PseudoRegistry& registry) {
  steps_.reserve(registry.size());
  std::size_t members = 0;
  // The total is needed before the main loop, since the records' slots start after the last
  // member's.
  for (const PseudoComponentRecord& record : registry) members += record.member_elements.size();
  value_of_.reserve(members);
  for (const PseudoComponentRecord& record : registry) {
    const std::size_t own = steps_.size() + 1;  // this record's position
    const char op = operator_char(record.operator_code);
    const std::size_t count = record.member_elements.size();
    const std::size_t first = value_of_.size();
    for (const ElementRef& member : record.member_elements) {
      const ResistanceSource source = resistance_source(member);
      const std::size_t slot = value_of_.size();
      if (source.from == ResistanceFrom::Record) {
        if (!registry.contains_index(static_cast<long long>(source.position)))
          index_out_of_range(source.position, registry.size());
        value_of_.push_back(members + source.position - 1);
        // Such a member would read its slot before this pass has written it, so replay must first
        // fill the record slots with the resistances as they stand.
        if (source.position >= own) reads_later_records_ = true;
      } else if (source.from == ResistanceFrom::Component) {
        // The top bit marks a component index, which keeps it apart from the slot numbers sharing
        // this list.
        value_of_.push_back(kComponent | (source.position - 1));
        last_component_ = std::max(last_component_, source.position);
      } else {
        value_of_.push_back(slot);
        reads_.add(slot, source);
      }
    }
    steps_.push_back({first, count, op});
  }
  values_.resize(members + registry.size());
}

// Takes a registry with the same records as the one it was built from, though only their number is
// compared. Both size checks come before anything is written.
void ResistanceReplay::replay(PseudoRegistry& registry, const ComponentTable& components) {
  if (registry.size() != steps_.size()) index_out_of_range(steps_.size(), registry.size());
  const std::size_t component_count = components.components().size();
  if (last_component_ > component_count) index_out_of_range(last_component_, component_count);
  const ComponentRecord* const component_array = components.components().vector().data();
  // Only halves and nothings are in `reads_`, so no record's old resistance is picked up here.
  reads_.read(values_.data(), components, registry);
  const std::size_t records_from = value_of_.size();  // the first record's slot
  double* const values = values_.data();
  if (reads_later_records_) {
    std::size_t slot = records_from;
    for (const PseudoComponentRecord& record : registry) values[slot++] = record.resistance;
  }
  // The record just computed, kept at hand: in a deep tree the next record
  // takes it as a member at once, and reading it back from where it was
  // stored would lengthen the chain of divisions by a store and a load.
  std::size_t last_slot = values_.size();
  // `last_slot` starts one past the end of `values_`, a slot no member names, so this 0.0 is not
  // taken for a member's value.
  double last = 0.0;
  const std::size_t* const value_of = value_of_.data();
  const Step* step = steps_.data();
  std::size_t slot = records_from;
  for (PseudoComponentRecord& record : registry) {
    const auto read = [&](std::size_t from) {
      if ((from & kComponent) != 0) return component_array[from & ~kComponent].resistance;
      return from == last_slot ? last : values[from];
    };
    const std::size_t* const members = value_of + step->first;
    const std::size_t count = step->count;
    // For example, a "|" record of 6 Ω and 3 Ω gives 1 / (1/6 + 1/3) = 2 Ω, and a following "-"
    // record of it and 5 Ω takes that 2 from `last` and gives 7 Ω.
    last = combined_resistance(step->op, count, [&](std::size_t i) {
      if (i >= count) throw std::out_of_range("member of a record");
      return read(members[i]);
    });
    record.resistance = last;
    // Stored a second time for members of later records that are not computed directly after this
    // one.
    values[slot] = last;
    last_slot = slot++;
    ++step;
  }
}

}  // namespace amp
