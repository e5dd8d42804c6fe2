/*
 * Copies names, kinds and fact bits in one pass over a component list, then derives from those
 * copies the positions grouped by kind and the chains of equal names. Later queries read these
 * lists instead of scanning the components. The constructor settles everything, and describes()
 * compares a list with what was kept.
 */
#include "compute/component_catalog.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "model/meter_kinds.h"

namespace amp {

namespace {

// Counts up before returning, so the first serial is 1 and 0 stays free for "no catalog"; the
// atomic keeps serials distinct across threads.
std::uint64_t next_serial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::uint8_t part_facts(const ComponentRecord& part) {
  std::uint8_t facts = 0;
  if (part.role == PartRole::Source) facts |= kSourcePart;
  if (part.role == PartRole::Multimeter) facts |= kMultimeterPart;
  if (reads_as_ideal_ammeter(part)) facts |= kIdealAmmeterPart;
  if (is_ideal_voltmeter(part.kind, part.ideal)) facts |= kIdealVoltmeterPart;
  if (part.ideal == Ideal::No) facts |= kGeneralMeterPart;
  return facts;
}

}  // namespace

ComponentCatalog::ComponentCatalog(const OneBased<ComponentRecord>& components)
    : serial_(next_serial()),
      first_(components.size()),
      next_same_name_(components.size() + 1, 0),
      kinds_named_(components.size() + 1, 0) {
  const std::size_t count = components.size();
  names_.reserve(count);
  described_.set_pairs(std::span<const ComponentRecord>(components.vector()), &ComponentRecord::name,
                       &ComponentRecord::type_key);
  kinds_.reserve(count);
  facts_.reserve(count);
  for (const ComponentRecord& component : components) {
    names_.push_back(component.name);
    kinds_.push_back(component.kind);
    facts_.push_back(part_facts(component));
    // names_ already holds this component, so its size is the 1-based position.
    if (meter_role(component.kind) == MeterRole::Ammeter && component.ideal == Ideal::No)
      general_ammeters_.push_back(names_.size());
    if (first_source_ == 0 && (facts_.back() & kSourcePart) != 0) first_source_ = facts_.size();
    facts_named_ |= facts_.back();
  }
  // Positions by kind (Kind::None last), by counting.
  for (const Kind kind : kinds_) {
    // Counted one slot past the kind, so that the running sum turns counts into starts: kind
    // indexes 1, 0, 1 give starts 0, 1, 3 and by_kind_ 2, 1, 3.
    ++kind_start_[kind_index(kind) + 1];
    kinds_present_ |= kind_bit(kind);
  }
  for (std::size_t k = 1; k < kind_start_.size(); ++k) kind_start_[k] += kind_start_[k - 1];
  by_kind_.resize(count);
  std::array<std::size_t, kKindCount + 2> next = kind_start_;  // where each group's next position goes
  for (std::size_t i = 1; i <= count; ++i) by_kind_[next[kind_index(kinds_[i - 1])]++] = i;
  // Indexed only once every name is in place: the index views them.
  std::vector<std::size_t> last(count + 1, 0);  // by the first position: the latest so named
  for (std::size_t i = 1; i <= count; ++i) {
    const auto [first, fresh] = first_.try_emplace(names_[i - 1], i);
    if (!fresh) {
      // Chains the latest component of this name to this one: for names R, S, R, position 1 gets 3
      // and position 3 keeps 0.
      next_same_name_[last[first]] = i;
      names_unique_ = false;
    }
    last[first] = i;
    kinds_named_[first] |= kind_bit(kinds_[i - 1]);
  }
}

bool ComponentCatalog::describes(const OneBased<ComponentRecord>& components) const {
  if (!described_.same_pairs(std::span<const ComponentRecord>(components.vector()), &ComponentRecord::name,
                             &ComponentRecord::type_key))
    return false;
  // Reached only when names and type keys match, so the stored positions fit this list.
  return std::all_of(general_ammeters_.begin(), general_ammeters_.end(), [&](std::size_t i) {
    return reads_as_ideal_ammeter(components.at(i)) == has_fact(i, kIdealAmmeterPart);
  });
}

std::size_t ComponentCatalog::first_named(std::string_view name) const {
  const std::size_t found = first_.find(name);
  return found == TextIndex::kAbsent ? 0 : found;
}

}  // namespace amp
