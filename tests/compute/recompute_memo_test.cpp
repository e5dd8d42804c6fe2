// Recomputing with the memo a window keeps between recomputes gives, bit for
// bit, what computing afresh gives: after a change of values only (the
// memo's catalog, nets and reductions are taken again), after a change of
// wiring or of a switch, of names or of types (they are not).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <utility>

#include "compute/compute_circuit.h"
#include "compute/main_solve.h"
#include "experiment_fixture.h"
#include "model/type_keys.h"
#include "random_experiment.h"

namespace amp::test {
namespace {

// Everything a recompute writes, one fact a line.
std::string computed(const GlobalState& state, const ElementResults& results) {
  std::string out = std::to_string(state.short_circuit) + " " +
                    std::string(circuit_message_text(state.circuit_message)) + "\n";
  for (const ElementResult& r : results)
    out += r.name + " " + exact_number(r.potential_up) + " " + exact_number(r.potential_down) + " " +
           exact_number(r.current) + " " + std::to_string(r.ohmmeter) + "\n";
  for (const ComponentRecord& c : state.experiment_components)
    out += c.name + " " + std::to_string(c.word4) + " " + exact_number(c.resistance) + " " +
           exact_number(c.current) + " " + exact_number(c.voltage) + " " +
           exact_number(c.multimeter_reading) + " " + std::to_string(c.in_circuit) + " " +
           std::to_string(c.red_probe_y) + "\n";
  return out + std::to_string(state.experiment_wires.size()) + " wires\n";
}

// New values, the connections kept: resistances, the source's EMF, sliders
// moved between their ends.
void change_values(GlobalState& state, std::mt19937& rng) {
  for (ComponentRecord& c : state.experiment_components) {
    c.resistance = c.resistance * 1.5 + static_cast<double>(rng() % 7);
    if (c.name == kSourceName) c.word8 += 1.0;
    if (kind_of(c.type_key) == Kind::Rheostat && c.word4 > 0 && c.word4 < 100)
      c.word4 = 1 + static_cast<int>(rng() % 99);
  }
}

// New connections: a wire taken away, or a switch turned.
void change_connections(GlobalState& state, std::mt19937& rng) {
  if (!state.experiment_wires.empty() && rng() % 2 == 0) {
    OneBased<WireRecord> kept;
    const std::size_t gone = 1 + rng() % state.experiment_wires.size();
    for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i)
      if (i != gone) kept.push_back(state.experiment_wires.at(i));
    state.experiment_wires = kept;
    return;
  }
  for (ComponentRecord& c : state.experiment_components)
    if (kind_of(c.type_key) == Kind::Switch) c.word4 = 1 - c.word4;
}

// What components are: two swap their names (the wires now lead to the
// other) or their types (each name now stands for another kind).
void change_components(GlobalState& state, std::mt19937& rng) {
  OneBased<ComponentRecord>& components = state.experiment_components;
  if (components.size() < 2) return;
  ComponentRecord& a = components.at(1 + rng() % components.size());
  ComponentRecord& b = components.at(1 + rng() % components.size());
  if (rng() % 2 == 0)
    std::swap(a.name, b.name);
  else
    std::swap(a.type_key, b.type_key);
}

TEST(RecomputeMemo, RecomputesAsAFreshComputationAfterEveryKindOfChange) {
  std::mt19937 rng(20261213);
  const RandomPick pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  for (int circuit = 0; circuit < 300; ++circuit) {
    RandomShape shape;
    shape.min_parts = 2;
    shape.max_parts = 25;
    shape.min_wires = 0;
    shape.max_wires = 6;
    shape.wiring = RandomWiring::Nodes;
    shape.any_slider = true;
    Experiment kept = random_experiment(pick, shape);
    RecomputeMemo memo;
    for (int step = 0; step < 8; ++step) {
      if (step == 3)
        change_connections(kept.state, rng);
      else if (step == 5)
        change_components(kept.state, rng);
      else if (step > 0)
        change_values(kept.state, rng);
      GlobalState fresh = kept.state;
      const std::string expected = computed(fresh, solve_experiment(fresh));
      const ElementResults results = solve_experiment(kept.state, memo);
      ASSERT_EQ(computed(kept.state, results), expected) << "circuit " << circuit << ", step " << step;
    }
  }
}

// One change of what the kept catalog, wiring, links and open parts were
// made from, applied to a random component or wire: each row is one kind
// of change that the memo must see.
using Change = void (*)(GlobalState&, std::mt19937&);
struct ChangeRow {
  const char* what;
  Change change;
};

ComponentRecord& any_component(GlobalState& state, std::mt19937& rng) {
  return state.experiment_components.at(1 + rng() % state.experiment_components.size());
}
WireRecord& any_wire(GlobalState& state, std::mt19937& rng) {
  return state.experiment_wires.at(1 + rng() % state.experiment_wires.size());
}
std::string& any_end(GlobalState& state, std::mt19937& rng) {
  WireRecord& wire = any_wire(state, rng);
  return rng() % 2 == 0 ? wire.end_a : wire.end_b;
}

const ChangeRow kChanges[] = {
    // Every state that opens, shorts or links some kind: switches, lamps,
    // resistors, double-throw switches, rheostat ends, diode, multimeter ranges.
    {"state",
     [](GlobalState& state, std::mt19937& rng) {
       constexpr int kStates[] = {-1, 0, 1, 2, 3, 5, 4, 12, 17, 50, 99, 100};
       any_component(state, rng).word4 = kStates[rng() % std::size(kStates)];
     }},
    // A resistance box or test bench turned to no resistance links its ends.
    {"no resistance",
     [](GlobalState& state, std::mt19937& rng) {
       ComponentRecord& c = any_component(state, rng);
       c.resistance = c.resistance == 0.0 ? 10.0 : 0.0;
     }},
    {"name", [](GlobalState& state, std::mt19937& rng) { any_component(state, rng).name += "1"; }},
    {"type", [](GlobalState& state, std::mt19937& rng) { any_component(state, rng).type_key = "电阻箱"; }},
    {"wire end",
     [](GlobalState& state, std::mt19937& rng) {
       if (state.experiment_wires.empty()) return;
       const std::string other = rng() % 3 == 0 ? std::string() : any_end(state, rng);
       any_end(state, rng) = other;
     }},
    {"wire gone",
     [](GlobalState& state, std::mt19937& rng) {
       if (!state.experiment_wires.empty()) any_wire(state, rng) = WireRecord{};
     }},
};

// Each change alone, after a recompute that kept everything and with new
// values beside it: the memo gives what computing afresh gives, whichever
// of its checks the change has to fail.
TEST(RecomputeMemo, SeesEveryKindOfChangeAlone) {
  std::mt19937 rng(1213);
  const RandomPick pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  const RandomShape shape{.min_parts = 2,
                          .max_parts = 12,
                          .min_wires = 0,
                          .max_wires = 4,
                          .wiring = RandomWiring::Nodes,
                          .any_slider = true};
  for (const ChangeRow& row : kChanges)
    for (int circuit = 0; circuit < 100; ++circuit) {
      Experiment kept = random_experiment(pick, shape);
      RecomputeMemo memo;
      solve_experiment(kept.state, memo);
      for (int change = 0; change < 3; ++change) {
        row.change(kept.state, rng);
        change_values(kept.state, rng);
        GlobalState fresh = kept.state;
        const std::string expected = computed(fresh, solve_experiment(fresh));
        ASSERT_EQ(computed(kept.state, solve_experiment(kept.state, memo)), expected)
            << row.what << ", circuit " << circuit << ", change " << change;
      }
    }
}

// A new memo made after others were let go on the same thread gives what
// one on a thread that never computed gives; so does one memo told to
// forget before each circuit (another experiment opened), whose lists
// keep their room.
TEST(RecomputeMemo, ANewMemoTakesNothingFromTheOneLetGo) {
  std::mt19937 rng(1215);
  const RandomPick pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  const RandomShape shape{.min_parts = 2,
                          .max_parts = 25,
                          .min_wires = 0,
                          .max_wires = 6,
                          .wiring = RandomWiring::Nodes,
                          .any_slider = true};
  RecomputeMemo forgetful;
  for (int circuit = 0; circuit < 200; ++circuit) {
    Experiment e = random_experiment(pick, shape);
    GlobalState alone = e.state;
    std::string expected;
    std::thread([&] { expected = computed(alone, solve_experiment(alone)); }).join();
    RecomputeMemo memo;
    GlobalState again = e.state;
    ASSERT_EQ(computed(e.state, solve_experiment(e.state, memo)), expected) << "circuit " << circuit;
    forgetful.forget();
    ASSERT_EQ(computed(again, solve_experiment(again, forgetful)), expected) << "circuit " << circuit;
  }
}

// Components that share a name (a file can hold them) all take the result
// of that name, with the memo as without it.
TEST(RecomputeMemo, ComponentsSharingANameAllTakeItsResult) {
  Experiment e;
  e.add("电源");
  const std::size_t lamp = e.add("电灯");
  const std::size_t twin = e.add("电灯");
  const std::size_t resistor = e.add("电阻");
  set_part_name(e.at(twin), e.at(lamp).name);
  e.wire("电源1∧", e.at(lamp).name + "∧");
  e.wire(e.at(lamp).name + "∨", e.at(resistor).name + "∧");
  e.wire(e.at(resistor).name + "∨", "电源1∨");
  RecomputeMemo memo;
  for (int recompute = 0; recompute < 2; ++recompute) {
    solve_experiment(e.state, memo);
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
    EXPECT_EQ(e.at(twin).in_circuit, 1) << recompute;
    EXPECT_EQ(e.at(twin).word4, e.at(lamp).word4) << recompute;
    EXPECT_NE(e.at(lamp).word4, 0) << recompute;
  }
}

}  // namespace
}  // namespace amp::test
