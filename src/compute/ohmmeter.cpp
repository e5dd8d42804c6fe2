#include "compute/ohmmeter.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "compute/network_reduction.h"
#include "compute/reduction.h"
#include "compute/resistance.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {
namespace {

constexpr std::array<OhmmeterRange, 5> kOhmmeterRanges{{
    {2, 9.0, 200000.0},
    {3, 1.5, 20000.0},
    {4, 1.5, 2000.0},
    {5, 1.5, 200.0},
    {6, 1.5, 20.0},
}};

bool is_probe(const std::string& text) { return text == kProbe1Terminal || text == kProbe2Terminal; }

// The wires that touch neither probe, in their order.
OneBased<WireRecord> wires_off_probes(const OneBased<WireRecord>& wires) {
  OneBased<WireRecord> kept;
  for (const WireRecord& wire : wires)
    if (!is_probe(wire.end_a) && !is_probe(wire.end_b)) kept.push_back(wire);
  return kept;
}

// The first text of `net` that is not a probe, or nullptr.
const std::string* first_non_probe(const Net& net) {
  for (const std::string& text : net)
    if (!is_probe(text)) return &text;
  return nullptr;
}

}  // namespace

const OhmmeterRange* ohmmeter_range(int selector) {
  for (const OhmmeterRange& range : kOhmmeterRanges)
    if (range.selector == selector) return &range;
  return nullptr;
}

bool network_contains_source(std::string_view element_name, const ComponentTable& components,
                             const PseudoRegistry& registry) {
  if (components.component_of_element(element_name).position != 0) return element_name == kSourceName;
  const std::size_t position = registry_position(registry, element_name);
  if (position == 0) return false;
  const PseudoComponentRecord& record = registry.at(position);
  if (record.operator_code != "|" && record.operator_code != "-" && record.operator_code != "#") return false;
  for (const std::string& member : record.members)
    if (network_contains_source(component_of_terminal(member), components, registry)) return true;
  return false;
}

OhmmeterOutcome solve_ohmmeter(GlobalState& state, const ComponentTable& components,
                               const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                               FoundComponents& found, ReductionMemo& memo) {
  ResultWriter writer(results, found);
  ComponentRecord& meter = state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
  const OhmmeterRange& range = *ohmmeter_range(meter.word4);
  meter.multimeter_reading = kInfiniteValue;
  meter.in_circuit = 1;
  const std::string_view name = kMultimeterName;
  const auto open_result = [&] {
    writer.put(name, 0.0, range.emf, 0.0, 1);
    return OhmmeterOutcome::Measured;
  };

  SolveReduction& reduction =
      memo.reduce(built, ReductionMode::Resistance, components, {kProbe1Terminal, kProbe2Terminal});
  // A probe whose wire leads to no terminal touches nothing.
  if (!reduction.seeds_held) return open_result();
  const NetList& work = reduction.nets;
  const PseudoRegistry& registry = reduction.registry;
  const ReductionOutcome outcome = reduction.outcome;
  switch (outcome) {
    case ReductionOutcome::Shorted:
      meter.multimeter_reading = 0.0;
      writer.put(name, 0.0, 0.0, range.emf / range.internal_resistance, 1);
      return OhmmeterOutcome::Measured;
    case ReductionOutcome::Open:
      return open_result();
    case ReductionOutcome::GaveUp:
    case ReductionOutcome::Reduced:
      break;
  }
  const auto lift_probes = [&] {
    meter.in_circuit = 0;
    meter.red_probe_y -= kProbeLift;
    meter.black_probe_y -= kProbeLift;
    state.experiment_wires = wires_off_probes(state.experiment_wires);
    return OhmmeterOutcome::Live;
  };
  // The meter's battery across `resistance` ohms: its result and reading.
  const auto measure = [&](double resistance) {
    meter.multimeter_reading = resistance;
    const double current = divide_or_infinite(range.emf, range.internal_resistance + resistance);
    const double voltage = range.emf - range.internal_resistance * current;
    writer.put(name, 0.0, voltage, current, 1);
    return std::pair{current, voltage};
  };
  if (work.size() != 2 && outcome == ReductionOutcome::Reduced && state.reduction_only == 0) {
    // The current leaves the meter by its "∨" probe.
    NodalNetwork& network = reduction.nodal_network(components, kProbe2Terminal, kProbe1Terminal);
    for (const std::string_view element : network.elements())
      if (network_contains_source(element, components, registry)) return lift_probes();
    switch (network.solve(components, registry)) {
      case NodalNetwork::Outcome::Open:
        return open_result();
      case NodalNetwork::Outcome::Singular:
        state.circuit_message = kMessageProbesTooComplex;
        return OhmmeterOutcome::GaveUp;
      case NodalNetwork::Outcome::Solved:
        break;
    }
    state.nodal_analysis_used = 1;
    network.distribute(components, registry, measure(network.resistance()).first, 1, writer);
    return OhmmeterOutcome::Measured;
  }
  if (work.size() != 2 || outcome == ReductionOutcome::GaveUp) {
    state.circuit_message = kMessageProbesTooComplex;
    return OhmmeterOutcome::GaveUp;
  }
  // Each of the two nets holds one probe and one end of the measured element.
  const std::string* at_down = first_non_probe(work.at(net_holding(work, kProbe2Terminal)));
  if (at_down == nullptr) return open_result();
  const std::string measured = component_of_terminal(*at_down);

  if (network_contains_source(measured, components, registry)) return lift_probes();
  const double resistance = element_resistance(components, registry, measured).resistance;
  const double voltage = measure(resistance).second;
  if (at_down->ends_with("∧"))
    reduction.distribute_from(components, measured, voltage, 0.0, 1, writer);
  else
    reduction.distribute_from(components, measured, 0.0, voltage, 1, writer);
  return OhmmeterOutcome::Measured;
}

}  // namespace amp
