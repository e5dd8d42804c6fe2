#include "compute/main_solve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "compute/reduction.h"
#include "compute/reduction_memo.h"
#include "compute/resistance.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {
namespace {

bool is_source_terminal(const std::string& text) {
  return text == kSourceUpTerminal || text == kSourceDownTerminal;
}

// The source's result is found at the first component so named.
FoundComponent source_found(const ComponentTable& components) {
  const ComponentCatalog& catalog = components.catalog();
  return catalog.first_source() != 0 ? FoundComponent{catalog.first_source(), catalog.serial()}
                                     : FoundComponent{};
}

void report_short(GlobalState& state, const ComponentTable& components, ResultWriter& results) {
  state.short_circuit = true;
  state.circuit_message = CircuitMessage::Shorted;
  const double r = state.source_internal_resistance;
  const double current = std::fabs(r) > kTolerance ? -(state.source_emf / r) : -kInfiniteValue;
  results.put(source_found(components), kSourceName, 0.0, 0.0, current);
}

void report_open(GlobalState& state, const ComponentTable& components, ResultWriter& results) {
  state.circuit_message = CircuitMessage::OpenSource;
  results.put(source_found(components), kSourceName, state.source_emf, 0.0, 0.0);
}

// The terminal of the remaining element that shares a net with `source_terminal`.
const std::string* partner_of(const NetList& nets, std::string_view source_terminal) {
  for (const Net& net : nets)
    if (list_contains_text(net, source_terminal) == 1)
      for (const std::string& text : net)
        if (!is_source_terminal(text)) return &text;
  return nullptr;
}

// The source across a network of `resistance` ohms: its result, and the
// current it drives with the voltage at its terminals; nothing after a short.
struct Drive {
  double current;
  double terminal_voltage;
};
std::optional<Drive> drive(GlobalState& state, const ComponentTable& components, ResultWriter& writer,
                           double resistance) {
  state.circuit_message = CircuitMessage::Closed;
  const double emf = state.source_emf;
  const double r = state.source_internal_resistance;
  if (std::fabs(r + resistance) <= kTolerance) {
    report_short(state, components, writer);
    return std::nullopt;
  }
  const double current = emf / (r + resistance);
  const double terminal_voltage = emf - current * r;
  writer.put(source_found(components), kSourceName, terminal_voltage, 0.0, -current);
  return Drive{current, terminal_voltage};
}

// What the reduction left beyond one element, solved by nodal analysis.
void solve_by_nodal_analysis(GlobalState& state, const ComponentTable& components, SolveReduction& reduction,
                             ResultWriter& writer) {
  NodalNetwork& network = reduction.nodal_network(components, kSourceUpTerminal, kSourceDownTerminal);
  switch (network.solve(components, reduction.registry)) {
    case NodalNetwork::Outcome::Open:
      report_open(state, components, writer);
      return;
    case NodalNetwork::Outcome::Singular:
      state.circuit_message = CircuitMessage::TooComplex;
      return;
    case NodalNetwork::Outcome::Solved:
      break;
  }
  const std::optional<Drive> driven = drive(state, components, writer, network.resistance());
  if (!driven) return;
  state.nodal_analysis_used = 1;
  network.distribute(components, reduction.registry, driven->current, 0, writer);
}

// True when a part of no resistance took a voltage: the parallel law
// leaves such a part out of its group, as if it were not there, and the
// distribution then gives it an infinite current. It shorts what it lies
// beside. (Parts of no resistance are wires, kLinks, and general ammeters
// of none ideal ones; what is left is a rheostat's half of next to none.)
bool drives_a_part_of_no_resistance(const GlobalState& state, const ElementResults& results) {
  if (state.circuit_message != CircuitMessage::Closed) return false;
  return std::any_of(results.begin(), results.end(),
                     [](const ElementResult& r) { return approx_eq(std::fabs(r.current), kInfiniteValue); });
}

void solve_by_reduction(GlobalState& state, const ComponentTable& components,
                        const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                        FoundComponents& found, ReductionMemo& memo) {
  ResultWriter writer(results, found);
  SolveReduction& reduction =
      memo.reduce(built, ReductionMode::MainSolve, components, {kSourceUpTerminal, kSourceDownTerminal});
  const NetList& nets = reduction.nets;
  switch (reduction.outcome) {
    case ReductionOutcome::Shorted:
      report_short(state, components, writer);
      return;
    case ReductionOutcome::Open:
      report_open(state, components, writer);
      return;
    case ReductionOutcome::GaveUp:
      state.circuit_message = CircuitMessage::TooComplex;
      return;
    case ReductionOutcome::Reduced:
      break;
  }
  // Two nets are left, each with one source terminal and one end of the
  // remaining element; anything else is beyond the reduction steps.
  const std::string* at_up = nets.size() == 2 ? partner_of(nets, kSourceUpTerminal) : nullptr;
  if (at_up == nullptr) {
    if (state.reduction_only == 0)
      solve_by_nodal_analysis(state, components, reduction, writer);
    else
      state.circuit_message = CircuitMessage::TooComplex;
    return;
  }
  // The element's name: the text without its end mark.
  const std::string_view text = *at_up;
  const bool by_up = text.ends_with(kMarkUp);
  std::string other;
  const std::string_view element = by_up || text.ends_with(kMarkDown)
                                       ? text.substr(0, text.size() - kMarkUp.size())
                                       : std::string_view(other = component_of_terminal(text));
  const std::optional<Drive> driven =
      drive(state, components, writer, reduction.resistance_of(components, element));
  if (!driven) return;
  if (by_up)
    reduction.distribute_from(components, element, driven->terminal_voltage, 0.0, 0, writer);
  else
    reduction.distribute_from(components, element, 0.0, driven->terminal_voltage, 0, writer);
}

}  // namespace

void solve_main_circuit(GlobalState& state, const ComponentTable& components,
                        const std::shared_ptr<const BuiltNets>& built, ElementResults& results,
                        FoundComponents& found, ReductionMemo& memo) {
  solve_by_reduction(state, components, built, results, found, memo);
  if (!drives_a_part_of_no_resistance(state, results)) return;
  ResultWriter writer(results, found);  // written over from the first entry
  report_short(state, components, writer);
}

}  // namespace amp
