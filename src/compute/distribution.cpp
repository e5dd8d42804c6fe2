#include "compute/distribution.h"

#include <array>
#include <optional>
#include <utility>

#include "compute/bridge_formula.h"
#include "compute/resistance.h"
#include "model/terminals.h"

namespace amp {
namespace {

// A slot or potential's number as a plan keeps it.
std::uint32_t narrow(std::size_t number) { return static_cast<std::uint32_t>(number); }

// The nodes joined by the five bridge members, in member order: 0 is the
// "∧" end, 1 the first middle node, 2 the "∨" end, 3 the second middle node.
struct BridgeMemberNodes {
  int from;
  int to;
};
constexpr std::array<BridgeMemberNodes, 5> kBridgeMemberNodes{{{0, 1}, {1, 2}, {1, 3}, {0, 3}, {3, 2}}};
constexpr std::size_t kBridgeMembers = kBridgeMemberNodes.size();

// Member j of record k: what it denoted when the record was made, which
// is what it denotes now unless it has a pseudo-component's name and
// denoted no record then (a record made later may carry that name); else
// looked up by its element's name, into `looked_up`.
const ElementRef& member_element(const ComponentTable& components, const PseudoRegistry& registry,
                                 const PseudoComponentRecord& record, std::size_t j, ElementRef& looked_up) {
  if (j <= record.member_elements.size()) {
    const ElementRef& made = record.member_elements[j - 1];
    if (!made.pseudo_named) return made;
  }
  looked_up = resolve_element(components, registry, component_of_terminal(record.members.at(j)));
  return looked_up;
}

}  // namespace

DistributionWalks::Listed DistributionWalks::listed_by(std::string_view terminal) {
  if (terminal.ends_with(kMarkUp)) return Listed::ByUp;
  if (terminal.ends_with(kMarkDown)) return Listed::ByDown;
  return Listed::Unlisted;
}

DistributionWalks::Group DistributionWalks::group_of(const PseudoComponentRecord& record) {
  switch (operator_char(record.operator_code)) {
    case '-':
      return Group::Series;
    case '|':
      return Group::Parallel;
    case '#':
      if (record.members.size() == kBridgeMembers) return Group::Bridge;
      return Group::None;
    default:
      return Group::None;  // its members get nothing
  }
}

void DistributionWalks::clear(std::size_t ends) {
  steps_.clear();
  member_slots_.clear();
  real_results_.clear();
  root_results_.assign(1, 0);
  real_roots_.clear();
  names_.clear();
  sources_.clear();
  records_.clear();
  components_.clear();
  others_.clear();
  reach_ = {};
  potential_.assign(ends, 0.0);
}

void DistributionWalks::reserve(const PseudoRegistry& registry) {
  // A member makes at most one result, one slot and one potential, a group
  // a slot and two potentials.
  std::size_t members = 0;
  for (const PseudoComponentRecord& record : registry) members += record.members.size();
  const std::size_t groups = registry.size();
  real_results_.reserve(members + 1);
  names_.reserve(members + 1);
  sources_.reserve(members + groups + 1);
  member_slots_.reserve(members);
  steps_.reserve(groups);
  potential_.reserve(potential_.size() + members + 2 * groups);
}

void DistributionWalks::add_root(const ComponentTable& components, const PseudoRegistry& registry,
                                 std::string_view element_name, const ElementRef& denoted, std::size_t up,
                                 std::size_t down) {
  add(components, registry, denoted, Listed::ByUp, element_name, up, down, false);
  root_results_.push_back(real_results_.size());
  real_roots_.push_back(denoted.record == 0);
}

void DistributionPlan::make(const ComponentTable& components, const PseudoRegistry& registry,
                            std::string_view element_name, const ElementRef& denoted) {
  element_name_ = element_name;
  element_ = denoted;
  walks_.clear(2);
  if (element_.record != 0 && element_.record == registry.size()) walks_.reserve(registry);
  walks_.add_root(components, registry, element_name_, element_, 0, 1);
  walks_.settle();
}

std::size_t DistributionWalks::slot(ResistanceSource source) {
  sources_.push_back(source);
  return sources_.size() - 1;
}

void DistributionWalks::settle() {
  const std::size_t count = sources_.size();
  std::size_t record_count = 0;
  std::size_t component_count = 0;
  for (const ResistanceSource& source : sources_) {
    reach_.take(source);
    record_count += source.from == ResistanceFrom::Record ? 1 : 0;
    component_count += source.from == ResistanceFrom::Component ? 1 : 0;
  }
  records_.reserve(record_count);
  components_.reserve(component_count);
  others_.reserve(count - record_count - component_count);
  settled_.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const ResistanceSource source = sources_[k];
    if (source.from == ResistanceFrom::Record) {
      settled_[k] = records_.size();
      records_.push_back(source.position - 1);
    } else if (source.from == ResistanceFrom::Component) {
      settled_[k] = record_count + components_.size();
      components_.push_back(source.position - 1);
    } else {
      settled_[k] = record_count + component_count + others_.size();
      others_.push_back(source);
    }
  }
  for (std::size_t& member : member_slots_) member = settled_[member];
  for (RealResult& real : real_results_) real.resistance = narrow(settled_[real.resistance]);
  sources_.clear();
  resistance_.resize(count);
}

void DistributionWalks::read_resistances(const ComponentTable& components, const PseudoRegistry& registry) {
  reach_.check(components, registry);
  const ComponentRecord* const component_array = components.components().vector().data();
  const PseudoComponentRecord* const record_array = registry.vector().data();
  double* value = resistance_.data();
  // Unrolled: a read is a load and a store, and the loop's own steps would
  // be half of them.
#pragma GCC unroll 4
  for (const std::size_t index : records_) *value++ = record_array[index].resistance;
#pragma GCC unroll 4
  for (const std::size_t index : components_) *value++ = component_array[index].resistance;
  for (const ResistanceSource& source : others_)
    *value++ = read_resistance(source, component_array, record_array);
}

std::size_t DistributionWalks::add_real(const ElementRef& element, Listed listed,
                                        std::string_view result_name, std::size_t near, std::size_t far,
                                        bool read, std::uint64_t catalog) {
  if (listed == Listed::Unlisted) return read ? slot(resistance_source(element)) : kNoSlot;
  const std::size_t at = slot(resistance_source(element));
  const bool by_down = listed == Listed::ByDown;
  real_results_.push_back({found_component(element, catalog), narrow(by_down ? far : near),
                           narrow(by_down ? near : far), narrow(at), narrow(names_.size())});
  names_.add(result_name);
  return at;
}

std::size_t DistributionWalks::add(const ComponentTable& components, const PseudoRegistry& registry,
                                   const ElementRef& element, Listed listed, std::string_view result_name,
                                   std::size_t near, std::size_t far, bool read) {
  const std::uint64_t catalog = components.catalog().serial();
  // The groups whose members are being added, the innermost last: a stack
  // as deep as the records nest, in place of a call for each level.
  struct OpenGroup {
    const PseudoComponentRecord* record;
    std::size_t at;  // the group's own slot
    std::size_t up, down, out, first_member;
    std::size_t next;  // the member to add next
    bool series, bridge;
  };
  std::vector<OpenGroup> open;
  // Gives an element's slot, or opens its group, whose slot comes when its
  // last member has been added.
  const auto start = [&](const ElementRef& reached, Listed how, std::string_view name, std::size_t near_end,
                         std::size_t far_end, bool read_own) -> std::optional<std::size_t> {
    if (reached.record == 0) return add_real(reached, how, name, near_end, far_end, read_own, catalog);
    const auto own_slot = [&] { return read_own ? slot(resistance_source(reached)) : kNoSlot; };
    if (how == Listed::Unlisted) return own_slot();
    const PseudoComponentRecord& record = registry.at(reached.record);
    const std::size_t count = record.members.size();
    const Group group = group_of(record);
    if (group == Group::None) return own_slot();
    const std::size_t up = how == Listed::ByDown ? far_end : near_end;
    const std::size_t down = how == Listed::ByDown ? near_end : far_end;
    const bool series = group == Group::Series;
    const bool bridge = group == Group::Bridge;
    // A series group reads its own resistance for its current, where the
    // record holds it; the slot is for its group.
    const std::size_t at = own_slot();
    std::size_t own_resistance = 0;
    if (series) {
      reach_.take(resistance_source(reached));
      own_resistance = reached.record - 1;
    }
    // Each member's near and far ends: a parallel group's own ends, the
    // potentials a series group makes one after another, or two of the
    // bridge's four nodes.
    std::size_t out = 0;
    std::size_t first_member = 0;
    if (series || bridge) {
      out = potential_.size();
      potential_.resize(out + (series ? count + 1 : 2));
      first_member = member_slots_.size();
      member_slots_.resize(first_member + count);
      steps_.push_back(
          {series ? StepKind::Series : StepKind::Bridge, up, down, own_resistance, first_member, count, out});
    }
    open.push_back({&record, at, up, down, out, first_member, 1, series, bridge});
    return std::nullopt;
  };
  // A member's slot, kept by its group when the group makes potentials.
  const auto keep_slot = [&](const OpenGroup& group, std::size_t member, std::size_t member_slot) {
    if (group.series || group.bridge) member_slots_[group.first_member + member - 1] = member_slot;
  };
  if (const std::optional<std::size_t> at = start(element, listed, result_name, near, far, read)) return *at;
  ElementRef looked_up;
  // Both end marks are one character of the same size: a listed member's
  // result takes its text without it.
  static_assert(kMarkUp.size() == kMarkDown.size());
  while (true) {
    OpenGroup& group = open.back();
    const PseudoComponentRecord& record = *group.record;
    if (group.next > record.members.size()) {
      const std::size_t at = group.at;
      open.pop_back();
      if (open.empty()) return at;
      keep_slot(open.back(), open.back().next - 1, at);
      continue;
    }
    const std::size_t j = group.next++;
    const std::string_view terminal = record.members.vector()[j - 1];
    const Listed member_listed = listed_by(terminal);
    std::size_t member_near = group.up;
    std::size_t member_far = group.down;
    if (group.series) {
      member_near = group.out + j - 1;
      member_far = group.out + j;
    } else if (group.bridge) {
      const std::array<std::size_t, 4> bridge_nodes{group.up, group.out, group.down, group.out + 1};
      member_near = bridge_nodes[static_cast<std::size_t>(kBridgeMemberNodes[j - 1].from)];
      member_far = bridge_nodes[static_cast<std::size_t>(kBridgeMemberNodes[j - 1].to)];
    }
    const std::string_view member_name = member_listed == Listed::Unlisted
                                             ? std::string_view()
                                             : terminal.substr(0, terminal.size() - kMarkUp.size());
    const ElementRef& member = member_element(components, registry, record, j, looked_up);
    const OpenGroup holder = group;  // start() may open a group of its own
    if (const std::optional<std::size_t> member_slot = start(member, member_listed, member_name, member_near,
                                                             member_far, holder.series || holder.bridge))
      keep_slot(holder, j, *member_slot);
  }
}

void DistributionWalks::run(const Step& step, const double* resistance, double* potential,
                            const std::size_t* member_slots, const PseudoComponentRecord* records) {
  const double u = potential[step.up];
  const double d = potential[step.down];
  const std::size_t* const members = member_slots + step.members;
  double* const out = potential + step.out;
  if (step.kind == StepKind::Series) {
    // Potentials fall from `u` by the current times each member's resistance.
    const double own = records[step.own_resistance].resistance;
    const double current = divide_or_infinite(u - d, own);
    double walked = 0.0;
    out[0] = u - current * walked;
    if (step.count == 2) {
      // Nearly every series group the steps make is a pair: its two
      // potentials, in the same operations, without the loop's own.
      walked += resistance[members[0]];
      out[1] = u - current * walked;
      walked += resistance[members[1]];
      out[2] = u - current * walked;
      return;
    }
    for (std::size_t m = 0; m < step.count; ++m) {
      walked += resistance[members[m]];
      out[m + 1] = u - current * walked;
    }
  } else {
    std::array<double, kBridgeMembers> drop{};
    bridge_resistance(resistance[members[0]], resistance[members[1]], resistance[members[2]],
                      resistance[members[3]], resistance[members[4]], u - d, drop[0], drop[1], drop[2],
                      drop[3], drop[4]);
    out[0] = u - drop[0];
    out[1] = u - drop[3];
  }
}

void DistributionWalks::walk(const ComponentTable& components, const PseudoRegistry& registry) {
  read_resistances(components, registry);
  const double* const resistance = resistance_.data();
  double* const potential = potential_.data();
  const PseudoComponentRecord* const records = registry.vector().data();
  for (const Step& step : steps_) run(step, resistance, potential, member_slots_.data(), records);
}

void DistributionWalks::put(std::size_t root, int ohmmeter_flag, ResultWriter& results,
                            std::optional<double> through) const {
  if (!real_roots_[root]) through.reset();
  // Held locally: the results written below cannot change them.
  const double* const resistance = resistance_.data();
  const double* const potential = potential_.data();
  const RealResult* const real_results = real_results_.data();
  for (std::size_t k = root_results_[root]; k < root_results_[root + 1]; ++k) {
    const RealResult& real = real_results[k];
    const double u = potential[real.up];
    const double d = potential[real.down];
    results.put(real.found, names_[real.name], u, d,
                through ? *through : divide_or_infinite(u - d, resistance[real.resistance]), ohmmeter_flag);
  }
}

}  // namespace amp
