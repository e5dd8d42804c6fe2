#include "compute/reduction_memo.h"

#include <utility>

#include "compute/reduction.h"
#include "compute/resistance.h"
#include "model/terminals.h"

namespace amp {

namespace {

bool same_names(const std::vector<std::string>& names, const OneBased<ComponentRecord>& components) {
  if (names.size() != components.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] != components.at(i + 1).name) return false;
  return true;
}

// What the members of `record` denote in `registry`.
std::vector<ElementRef> member_elements(const PseudoComponentRecord& record, const ComponentTable& components,
                                        const PseudoRegistry& registry) {
  std::vector<ElementRef> elements;
  elements.reserve(record.members.size());
  for (const std::string& member : record.members)
    elements.push_back(resolve_element(components, registry, component_of_terminal(member)));
  return elements;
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
  OneBased<double> member_resistances;
  for (std::size_t i = 1; i <= k.registry.size(); ++i) {
    PseudoComponentRecord record = k.registry.at(i);
    if (mode_computes_resistance(mode)) {
      member_resistances.clear();
      for (const ElementRef& member : k.made_from[i - 1])
        member_resistances.push_back(resistance_of(member, components, registry));
      record.resistance = combined_resistance(member_resistances, record.operator_code);
    }
    registry.push_back(std::move(record));
  }
  registry.member_elements = k.registry.member_elements;
  nets = k.output;
  counter = k.counter_after;
  outcome = k.outcome;
  return true;
}

void ReductionMemo::keep(NetList input, ReductionMode mode, int counter_before,
                         const ComponentTable& components, const NetList& output,
                         const PseudoRegistry& registry, int counter_after, ReductionOutcome outcome) {
  Kept kept{std::move(input), mode, counter_before, {}, output, registry, {}, counter_after, outcome};
  for (const ComponentRecord& component : components.components()) kept.names.push_back(component.name);
  // Each record's members as the step that made it saw them: with the
  // records before it in the registry.
  PseudoRegistry made;
  for (const PseudoComponentRecord& record : registry) {
    kept.made_from.push_back(member_elements(record, components, made));
    made.push_back(record);
  }
  kept.registry.member_elements.clear();
  for (const PseudoComponentRecord& record : registry)
    kept.registry.member_elements.push_back(member_elements(record, components, registry));
  kept_.add(std::move(kept));
}

}  // namespace amp
