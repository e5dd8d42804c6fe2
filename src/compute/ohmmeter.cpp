/*
 * Solves a multimeter's resistance measurement by setting the meter's battery across whatever its
 * probes touch. The built nets are first reduced in resistance mode; a shorted or open outcome is
 * answered at once, two remaining nets mean one element to measure, and more go to nodal analysis.
 * Both of those paths look for a source before they compute a reading, and finding one lifts the
 * probes instead. The meter's record and the experiment's wires are changed in the state passed
 * in.
 */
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

// The wires that touch neither probe, in their order.
OneBased<WireRecord> wires_off_probes(const OneBased<WireRecord>& wires) {
  OneBased<WireRecord> kept;
  for (const WireRecord& wire : wires)
    if (!is_probe_terminal(wire.end_a) && !is_probe_terminal(wire.end_b)) kept.push_back(wire);
  return kept;
}

// The first text of `net` that is not a probe, or nullptr.
const std::string* first_non_probe(const Net& net) {
  for (const std::string& text : net)
    if (!is_probe_terminal(text)) return &text;
  return nullptr;
}

}  // namespace

const OhmmeterRange* ohmmeter_range(int selector) {
  for (const OhmmeterRange& range : kOhmmeterRanges)
    if (range.selector == selector) return &range;
  return nullptr;
}

// Searches for a source beneath an element, descending through pseudo-components. A name that
// matches a component is answered from the catalog alone, and a match on a half never counts.
// Otherwise the record's members are searched recursively up to the first source; an unregistered
// name or another operator code yields false.
bool network_contains_source(std::string_view element_name, const ComponentTable& components,
                             const PseudoRegistry& registry) {
  if (const auto match = components.component_of_element(element_name); match.position != 0)
    return match.half.empty() && components.catalog().has_fact(match.position, kSourcePart);
  const std::size_t position = registry_position(registry, element_name);
  if (position == 0) return false;
  const PseudoComponentRecord& record = registry.at(position);
  if (record.operator_code != "|" && record.operator_code != "-" && record.operator_code != "#") return false;
  for (const std::string& member : record.members)
    if (network_contains_source(component_of_terminal(member), components, registry)) return true;
  return false;
}

namespace {

// One measurement of the ohmmeter: the meter's battery across what its
// probes touch, written as the meter's result and reading.
class OhmmeterSolve {
 public:
  // word4 must hold a selector from the range table, since the lookup's result is dereferenced
  // directly. The reading starts as infinite, so the paths that find no closed circuit need not
  // set it.
  OhmmeterSolve(GlobalState& state, const ComponentTable& components, ElementResults& results,
                FoundComponents& found)
      : state_(state),
        components_(components),
        writer_(results, found),
        meter_(state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index))),
        range_(*ohmmeter_range(meter_.word4)) {
    meter_.multimeter_reading = kInfiniteValue;
    meter_.in_circuit = 1;
  }

  OhmmeterOutcome run(const std::shared_ptr<const BuiltNets>& built, ReductionMemo& memo) {
    SolveReduction& reduction =
        memo.reduce(built, ReductionMode::Resistance, components_, {kProbe1Terminal, kProbe2Terminal});
    // A probe whose wire leads to no terminal touches nothing.
    if (!reduction.seeds_held) return open();
    switch (reduction.outcome) {
      case ReductionOutcome::Shorted:
        meter_.multimeter_reading = 0.0;
        writer_.put(kMultimeterName, 0.0, 0.0, range_.emf / range_.internal_resistance, 1);
        return OhmmeterOutcome::Measured;
      case ReductionOutcome::Open:
        return open();
      case ReductionOutcome::GaveUp:
      case ReductionOutcome::Reduced:
        break;
    }
    // Four nets left after Reduced go to nodal analysis unless reduction_only is set; after GaveUp
    // even two nets end as too complex, because the loop never settled.
    if (reduction.nets.size() != 2 && reduction.outcome == ReductionOutcome::Reduced &&
        state_.reduction_only == 0)
      return by_nodal_analysis(reduction);
    if (reduction.nets.size() != 2 || reduction.outcome == ReductionOutcome::GaveUp) {
      state_.circuit_message = CircuitMessage::ProbesTooComplex;
      return OhmmeterOutcome::GaveUp;
    }
    return across_one_element(reduction);
  }

 private:
  // The probes touch nothing that closes the meter's circuit.
  OhmmeterOutcome open() {
    writer_.put(kMultimeterName, 0.0, range_.emf, 0.0, 1);
    return OhmmeterOutcome::Measured;
  }
  // A source among what the probes touch: the probes are lifted off.
  OhmmeterOutcome lift_probes() {
    // No result is put on this path and the reading stays infinite. Dropping each wire with an end
    // on a probe is what takes the meter out of the wiring.
    meter_.in_circuit = 0;
    meter_.red_probe_y -= kProbeLift;
    meter_.black_probe_y -= kProbeLift;
    state_.experiment_wires = wires_off_probes(state_.experiment_wires);
    return OhmmeterOutcome::Live;
  }
  // The meter's battery across `resistance` ohms: its result and reading.
  std::pair<double, double> measure(double resistance) {
    // With an emf of 1.5 and an internal resistance of 20, measuring 40 gives 1.5 / 60 = 0.025 A,
    // which leaves 1.5 - 20 * 0.025 = 1.0 V across the probes.
    meter_.multimeter_reading = resistance;
    const double current = divide_or_infinite(range_.emf, range_.internal_resistance + resistance);
    const double voltage = range_.emf - range_.internal_resistance * current;
    writer_.put(kMultimeterName, 0.0, voltage, current, 1);
    return {current, voltage};
  }

  // More than one element left between the probes: nodal analysis.
  OhmmeterOutcome by_nodal_analysis(SolveReduction& reduction) {
    // The current leaves the meter by its "∨" probe.
    NodalNetwork& network = reduction.nodal_network(components_, kProbe2Terminal, kProbe1Terminal);
    for (const std::string_view element : network.elements())
      if (network_contains_source(element, components_, reduction.registry)) return lift_probes();
    switch (network.solve(components_, reduction.registry)) {
      case NodalNetwork::Outcome::Open:
        return open();
      case NodalNetwork::Outcome::Singular:
        state_.circuit_message = CircuitMessage::ProbesTooComplex;
        return OhmmeterOutcome::GaveUp;
      case NodalNetwork::Outcome::Solved:
        break;
    }
    state_.nodal_analysis_used = 1;
    // The network was solved for one ampere, so its resistance first yields the meter's real
    // current, which then scales the elements' results. measure runs as an argument, so the
    // meter's own result is put before theirs.
    network.distribute(components_, reduction.registry, measure(network.resistance()).first, 1, writer_);
    return OhmmeterOutcome::Measured;
  }

  // Each of the two nets holds one probe and one end of the measured element.
  OhmmeterOutcome across_one_element(SolveReduction& reduction) {
    const NetList& work = reduction.nets;
    const std::string* at_down = first_non_probe(work.at(net_holding(work, kProbe2Terminal)));
    // A net with nothing but probes in it offers no element end to measure.
    if (at_down == nullptr) return open();
    const std::string measured = component_of_terminal(*at_down);
    if (network_contains_source(measured, components_, reduction.registry)) return lift_probes();
    const double resistance = element_resistance(components_, reduction.registry, measured).resistance;
    const double voltage = measure(resistance).second;
    // The second probe's net is the higher side and the other counts as 0 V, so the mark of the
    // terminal found there decides which end of the element gets the voltage.
    if (at_down->ends_with("∧"))
      reduction.distribute_from(components_, measured, voltage, 0.0, 1, writer_);
    else
      reduction.distribute_from(components_, measured, 0.0, voltage, 1, writer_);
    return OhmmeterOutcome::Measured;
  }

  GlobalState& state_;
  const ComponentTable& components_;
  ResultWriter writer_;
  // Must stay declared before range_, whose initializer reads this record's selector.
  ComponentRecord& meter_;
  const OhmmeterRange& range_;
};

}  // namespace

OhmmeterOutcome solve_ohmmeter(GlobalState& state, const ComponentTable& components,
                               const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                               FoundComponents& found, ReductionMemo& memo) {
  return OhmmeterSolve(state, components, results, found).run(built, memo);
}

}  // namespace amp
