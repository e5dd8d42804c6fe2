#include "compute/reduction_memo.h"

#include <utility>

#include "compute/reduction.h"
#include "compute/resistance.h"

namespace amp {

namespace {

bool same_names(const std::vector<std::string>& names, const OneBased<ComponentRecord>& components) {
  if (names.size() != components.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] != components.at(i + 1).name) return false;
  return true;
}

}  // namespace

bool ReductionMemo::replay(NetList& nets, ReductionMode mode, const ComponentTable& components,
                           PseudoRegistry& registry, int& counter, ReductionOutcome& outcome) {
  if (!registry.empty()) return false;
  const auto same_input = [&](const Kept& k) {
    return k.mode == mode && k.counter_before == counter && k.input == nets &&
           same_names(k.names, components.components());
  };
  const Kept* found = kept_.find(same_input);
  if (found == nullptr) return false;
  const Kept& k = *found;
  registry.record_limit = k.registry.record_limit;
  for (PseudoComponentRecord record : k.registry) {
    if (mode_computes_resistance(mode))
      record.resistance =
          group_resistance(record.member_elements, record.operator_code, components, registry);
    registry.push_back(std::move(record));
  }
  nets = k.output;
  counter = k.counter_after;
  outcome = k.outcome;
  return true;
}

void ReductionMemo::keep(NetList input, ReductionMode mode, int counter_before,
                         const ComponentTable& components, const NetList& output,
                         const PseudoRegistry& registry, int counter_after, ReductionOutcome outcome) {
  Kept kept{std::move(input), mode, counter_before, {}, output, registry, counter_after, outcome};
  for (const ComponentRecord& component : components.components()) kept.names.push_back(component.name);
  kept_.add(std::move(kept));
}

}  // namespace amp
