#include "compute/reduction_memo.h"

#include <utility>

#include "compute/reduction.h"
#include "compute/resistance.h"

namespace amp {

bool ReductionMemo::replay(NetList& nets, ReductionMode mode, const ComponentTable& components,
                           PseudoRegistry& registry, int& counter, ReductionOutcome& outcome) {
  if (!registry.empty()) return false;
  const auto same_input = [&](const Kept& k) {
    return k.mode == mode && k.counter_before == counter && k.input == nets;
  };
  const Kept* found = kept_.find(same_input);
  if (found == nullptr) return false;
  const Kept& k = *found;
  registry.record_limit = k.registry.record_limit;
  for (PseudoComponentRecord record : k.registry) {
    if (mode_computes_resistance(mode))
      record.resistance = equivalent_resistance(components, registry, record.members, record.operator_code);
    registry.push_back(std::move(record));
  }
  nets = k.output;
  counter = k.counter_after;
  outcome = k.outcome;
  return true;
}

void ReductionMemo::keep(NetList input, ReductionMode mode, int counter_before, const NetList& output,
                         const PseudoRegistry& registry, int counter_after, ReductionOutcome outcome) {
  kept_.add(Kept{std::move(input), mode, counter_before, output, registry, counter_after, outcome});
}

}  // namespace amp
