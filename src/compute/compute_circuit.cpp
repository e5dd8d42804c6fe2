#include "compute/compute_circuit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "compute/ammeters.h"
#include "compute/component_table.h"
#include "compute/kind_runs.h"
#include "compute/loads.h"
#include "compute/main_solve.h"
#include "compute/memo_list.h"
#include "compute/nets.h"
#include "compute/ohmmeter.h"
#include "compute/voltmeters.h"
#include "model/numbers.h"
#include "model/type_keys.h"

namespace amp {
namespace {

constexpr double kHeatingPerAmpere = 0.8;  // the hot lamp's resistance rises by 80 % per ampere
constexpr double kBurnOutRatio = 1.2;      // a lamp burns out above 1.2 times its rated voltage

// What the reset and wire passes of one run find out.
struct RunFacts {
  bool source_present = false;
  int ideal_ammeter_flag = 0;
  bool voltmeter_flag = false;
  bool resistance_mode = false;
  std::size_t diode = 0;  // 1-based index of the last one-way component, 0 for none
  std::size_t temperature_lamp = 0;
  double heating_factor = 0.0;
  bool flask_present = false;
  bool source_closed = false;
  bool resistance_measurement = false;
};

bool in_range(int value, int lo, int hi) { return value >= lo && value <= hi; }

RunFacts reset_components(GlobalState& state, const ComponentTable& table) {
  RunFacts facts;
  OneBased<ComponentRecord>& components = state.experiment_components;
  const ComponentCatalog& catalog = table.catalog();
  for (ComponentRecord& c : components) {
    c.in_circuit = 0;
    c.current = 0.0;
    c.voltage = 0.0;
    c.multimeter_reading = kInfiniteValue;
  }
  // What the kinds and names tell, from the catalog's lists of the few
  // components concerned; where several are, the last in the list counts.
  for_each_of_kinds(catalog, kStateResetKinds, [&](std::size_t i) { components.at(i).word4 = 0; });
  if (const std::span<const std::size_t> lamps = catalog.positions(Kind::TemperatureLamp); !lamps.empty()) {
    facts.temperature_lamp = lamps.back();
    facts.heating_factor = kHeatingPerAmpere * components.at(lamps.back()).word16;
  }
  for_each_of_kinds(catalog, kOneWayKinds, [&](std::size_t i) { facts.diode = std::max(facts.diode, i); });
  facts.flask_present = !catalog.positions(Kind::Flask).empty();
  for (const std::size_t i : catalog.positions(Kind::Multimeter)) {
    const int range = components.at(i).word4;
    if (in_range(range, 17, 20)) facts.ideal_ammeter_flag = 1;
    if (in_range(range, 12, 16)) facts.voltmeter_flag = true;
    if (in_range(range, 2, 6)) facts.resistance_mode = true;
  }
  for (std::size_t i = catalog.first_source(); i != 0; i = catalog.next_same_name(i)) {
    const ComponentRecord& source = components.at(i);
    facts.source_present = true;
    state.source_emf = source.word8;
    state.source_internal_resistance = source.resistance;
  }
  if (catalog.any_has_fact(kIdealAmmeterPart)) facts.ideal_ammeter_flag = 1;
  if (catalog.any_has_fact(kIdealVoltmeterPart)) facts.voltmeter_flag = true;
  return facts;
}

// The multimeter that `multimeter_index` names, when that is one; nullptr
// otherwise. `table` is the table of state's components.
ComponentRecord* indexed_multimeter(GlobalState& state, const ComponentTable& table) {
  if (!state.experiment_components.contains_index(state.multimeter_index)) return nullptr;
  const auto position = static_cast<std::size_t>(state.multimeter_index);
  if (table.kind(position) != Kind::Multimeter) return nullptr;
  return &state.experiment_components.at(position);
}

// That multimeter when it is on a resistance range.
ComponentRecord* measuring_multimeter(GlobalState& state, const ComponentTable& table) {
  ComponentRecord* meter = indexed_multimeter(state, table);
  return meter != nullptr && ohmmeter_range(meter->word4) != nullptr ? meter : nullptr;
}

// 1 when that multimeter is on a current range.
int multimeter_current_flag(GlobalState& state, const ComponentTable& table) {
  const ComponentRecord* meter = indexed_multimeter(state, table);
  return meter != nullptr && in_range(meter->word4, 17, 20) ? 1 : 0;
}

void cool_temperature_lamp(GlobalState& state, const RunFacts& facts) {
  if (state.temperature_lamp_present != 1 || facts.temperature_lamp == 0) return;
  ComponentRecord& lamp = state.experiment_components.at(facts.temperature_lamp);
  lamp.resistance = lamp.word16;
}

void switch_off_flasks(OneBased<ComponentRecord>& components, const ComponentTable& table) {
  for (const std::size_t i : table.catalog().positions(Kind::Flask)) switch_off_flask(components.at(i));
}

// What a balanced bridge leaves of the arithmetic's rounding is no current:
// every current and voltage of a run whose magnitude is below
// kNegligibleShare of the largest of its quantity in the circuit (through or
// across an element; the infinite value stands for no measurable value and
// counts for none) becomes 0, in the results and in the components' words,
// so that every reading, needle, flow and grade shows the same 0.
void settle_negligible_results(GlobalState& state, ElementResults& results) {
  const auto magnitude = [](double value) {
    const double m = std::fabs(value);
    return std::isfinite(m) && approx_lt(m, kInfiniteValue) ? m : 0.0;
  };
  double largest_current = 0.0, largest_voltage = 0.0;
  for (const ElementResult& r : results) {
    largest_current = std::max(largest_current, magnitude(r.current));
    largest_voltage = std::max(largest_voltage, magnitude(r.potential_up - r.potential_down));
  }
  const auto settle = [](double& value, double largest) {
    if (std::fabs(value) < kNegligibleShare * largest) value = 0.0;
  };
  for (ElementResult& r : results) settle(r.current, largest_current);
  for (ComponentRecord& c : state.experiment_components) {
    settle(c.current, largest_current);
    settle(c.voltage, largest_voltage);
  }
}

// One run's solves with their re-solve loops.
class Solver {
 public:
  Solver(GlobalState& state, const ComponentTable& components, const RunFacts& facts, RecomputeMemo& memo)
      : state_(state),
        facts_(facts),
        memo_(memo),
        components_(components),
        results_(memo.results),
        found_(memo.found) {
    measuring_ = facts.resistance_measurement;
  }

  bool probes_lifted() const { return probes_lifted_; }

  // Leaves the results of the run in the memo; none when the probes were
  // lifted off a live network (probes_lifted()), whose solves used wires
  // that are now gone.
  void run() {
    rebuild_nets();
    bool burnt = true;
    while (burnt) {
      heat_and_solve();
      if (probes_lifted_) {
        results_.clear();
        found_.clear();
        return;
      }
      burnt = burn_out_lamps();
    }
    OneBased<ComponentRecord>& components = state_.experiment_components;
    update_loads(results_, found_, components, components_);
    if (facts_.ideal_ammeter_flag == 1)
      update_ammeters(nets_->ammeter, nets_->numbered_main.terminal_table(), components, results_,
                      multimeter_current_flag(state_, components_));
    if (facts_.voltmeter_flag) {
      NetList potential_nets;
      collect_terminal_potentials(results_, components, nets_->main(), potential_nets);
      update_voltmeters(potential_nets, components, results_, VoltmeterPass::MeterReadings);
    }
  }

 private:
  void rebuild_nets() {
    nets_ = memo_.nets.build(state_.experiment_wires, memo_.wiring, components_, facts_.ideal_ammeter_flag);
  }

  void solve_once() {
    state_.nodal_analysis_used = 0;
    if (facts_.source_closed)
      solve_main_circuit(state_, components_, nets_, results_, found_, memo_.reductions);
    else
      results_.clear();
    found_.resize(results_.size());
    if (!measuring_) return;
    ElementResults ohmmeter_results;
    FoundComponents ohmmeter_found;
    // A live network takes the probes off the circuit once; the measurement
    // is then over for the rest of the run.
    if (solve_ohmmeter(state_, components_, nets_, ohmmeter_results, ohmmeter_found, memo_.reductions) ==
        OhmmeterOutcome::Live) {
      measuring_ = false;
      probes_lifted_ = true;
    }
    append_results(results_, ohmmeter_results);
    found_.insert(found_.end(), ohmmeter_found.begin(), ohmmeter_found.end());
  }

  // Solves with the diode blocking and, when it turns out forward-biased,
  // once more with its link. Every pass decides the diode afresh, so that
  // its state always matches the nets of the last solve. Its in-circuit word
  // stays as the last solve left it until the new decision writes it: a
  // diode whose one side a burnt lamp has cut off finds no potential there
  // and keeps it.
  void solve_with_diode() {
    if (facts_.diode != 0) {
      ComponentRecord& diode = state_.experiment_components.at(facts_.diode);
      if (diode.word4 != 0) {
        diode.word4 = 0;
        diode.voltage = 0.0;
        rebuild_nets();
      }
    }
    solve_once();
    // Lifted probes end this attempt: the run is computed again without them.
    if (probes_lifted_ || facts_.diode == 0) return;
    NetList potential_nets;
    collect_terminal_potentials(results_, state_.experiment_components, nets_->main(), potential_nets);
    if (update_voltmeters(potential_nets, state_.experiment_components, results_, VoltmeterPass::DiodeTest) ==
        1) {
      rebuild_nets();
      solve_once();
    }
  }

  // Solves, then corrects the temperature-dependent lamp's resistance once
  // from its current and solves again. An attempt that lifted the probes
  // heats nothing, so that one run heats the lamp by one step.
  void heat_and_solve() {
    solve_with_diode();
    if (probes_lifted_ || state_.temperature_lamp_present != 1 || facts_.temperature_lamp == 0) return;
    ComponentRecord& lamp = state_.experiment_components.at(facts_.temperature_lamp);
    const ElementResult* result = find_result(results_, lamp.name);
    if (result == nullptr) return;
    lamp.resistance = lamp.word16 + facts_.heating_factor * std::fabs(result->current);
    solve_with_diode();
  }

  // Marks every lamp beyond 1.2 times its rated voltage as burnt; true when
  // one burnt out.
  bool burn_out_lamps() {
    // Without lamps there is nothing to look at, and no result to go through.
    const ComponentCatalog& catalog = components_.catalog();
    if ((catalog.kinds_present() & kBurningKinds) == 0) return false;
    bool burnt = false;
    OneBased<ComponentRecord>& components = state_.experiment_components;
    components_.for_each_result_component<kBurningKinds>(
        results_, found_, [&](const ElementResult& r, std::size_t i) {
          ComponentRecord& c = components.at(i);
          if ((kind_bit(components_.kind(i)) & kBurningKinds) == 0 || c.word4 == kLampBurnt) return;
          if (std::fabs(r.potential_up - r.potential_down) - kBurnOutRatio * c.word14 > kTolerance) {
            c.word4 = kLampBurnt;
            burnt = true;
          }
        });
    return burnt;
  }

  GlobalState& state_;
  const RunFacts& facts_;
  bool measuring_ = false;
  RecomputeMemo& memo_;
  const ComponentTable& components_;
  bool probes_lifted_ = false;
  std::shared_ptr<const BuiltNets> nets_;
  ElementResults& results_;
  FoundComponents& found_;  // beside results_
};

}  // namespace

void RecomputeMemo::forget() {
  catalog.reset();
  wiring.reset();
  nets.forget();
  reductions.forget();
  flows.clear();
}

const ElementResults& solve_experiment(GlobalState& state, RecomputeMemo& memo) {
  state.short_circuit = false;
  state.nodal_analysis_used = 0;
  state.hint_text.clear();
  state.circuit_message = CircuitMessage::None;
  const bool empty = state.experiment_components.empty() || state.experiment_wires.empty();
  // A run changes words only: names and type keys stay as catalogued.
  keep_or_make(memo.catalog, state.experiment_components);
  const ComponentTable components(state.experiment_components, memo.catalog);
  RunFacts facts = reset_components(state, components);
  const Wiring& wiring = keep_or_make_wiring(memo.wiring, state.experiment_wires);

  ComponentRecord* multimeter = measuring_multimeter(state, components);
  if (facts.resistance_mode && wiring.probe_up_placed() && wiring.probe_down_placed() &&
      multimeter != nullptr) {
    multimeter->in_circuit = 1;
    facts.resistance_measurement = true;
  }
  facts.source_closed = facts.source_present && wiring.source_up_wired() && wiring.source_down_wired();
  if (facts.source_present && !facts.source_closed) state.circuit_message = CircuitMessage::OpenSource;

  if (empty || (!facts.source_closed && !facts.resistance_measurement)) {
    cool_temperature_lamp(state, facts);
    if (facts.flask_present) switch_off_flasks(state.experiment_components, components);
    memo.results.clear();
    memo.found.clear();
    return memo.results;
  }
  Solver solver(state, components, facts, memo);
  solver.run();
  // The probe wires are gone, and with them any path that ran through a
  // probe's tip: the experiment is computed once more as it now stands. No
  // wire touches a probe any longer, so this happens at most once.
  if (solver.probes_lifted()) return solve_experiment(state, memo);
  return memo.results;
}

ElementResults solve_experiment(GlobalState& state) {
  RecomputeMemo memo;
  return solve_experiment(state, memo);
}

void compute_circuit(GlobalState& state, ComputeObserver& observer, RecomputeMemo& memo) {
  state.compute_busy = true;
  observer.clear_hint_box();
  solve_experiment(state, memo);
  settle_negligible_results(state, memo.results);
  // Only the current animation reads the flows, and on a large circuit they
  // cost as much as the solve: they are made while it runs.
  if (state.current_animation != kCurrentAnimationOff)
    memo.flows = current_flows(state, memo.results);
  else
    memo.flows.clear();
  observer.render_experiment(RenderMode::WithHints);
  state.compute_busy = false;
}

void compute_circuit(GlobalState& state, ComputeObserver& observer) {
  RecomputeMemo memo;
  compute_circuit(state, observer, memo);
}

}  // namespace amp
