#pragma once
// A small experiment built in code for the computation's tests: components
// come from the record factory with their defaults, wires join terminal texts.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "compute/compute_circuit.h"
#include "model/component_factory.h"
#include "model/global_state.h"
#include "model/part_identity.h"
#include "model/type_keys.h"

namespace amp::test {

// Always draws the smallest value.
class FirstRandom final : public RandomSource {
 public:
  int uniform(int lo, int) override { return lo; }
};

// Records the calls a computation makes to the view.
class RecordingObserver final : public ComputeObserver {
 public:
  void clear_hint_box() override { calls.push_back("clear"); }
  void render_experiment(RenderMode mode) override {
    calls.push_back(mode == RenderMode::WithHints ? "render with hints" : "render picture");
    busy_while_rendering = busy != nullptr ? *busy : -1;
  }
  std::vector<std::string> calls;
  const bool* busy = nullptr;
  int busy_while_rendering = -1;
};

// A value to its last digit, as the tests that compare whole computations write it.
inline std::string exact_number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class Experiment {
 public:
  // Places a new component of `type_key` with the factory's defaults and
  // returns its index in the experiment.
  std::size_t add(std::string_view type_key) {
    const TypeKeyRow* kind = find_type_key(type_key);
    int& counter = state.experiment_counters.at(static_cast<std::size_t>(kind->counter_index));
    ++counter;
    state.experiment_components.push_back(
        create_component_record(state, random_, type_key, Board::Experiment, counter, 10, 10));
    const std::size_t index = state.experiment_components.size();
    if (type_key == "多用表") state.multimeter_index = static_cast<int>(index);
    return index;
  }
  ComponentRecord& at(std::size_t index) { return state.experiment_components.at(index); }
  ComponentRecord& named(std::string_view name) {
    for (ComponentRecord& c : state.experiment_components)
      if (c.name == name) return c;
    ADD_FAILURE() << "no component " << name;
    return state.experiment_components.at(1);
  }
  void wire(std::string_view a, std::string_view b) {
    WireRecord w;
    w.end_a = std::string(a);
    w.end_b = std::string(b);
    w.points = {Point{0, 0}, Point{1, 1}};
    state.experiment_wires.push_back(w);
  }
  ElementResults solve() { return solve_experiment(state); }

  GlobalState state;

 private:
  FirstRandom random_;
};

// 电源1 (6 V, r = 0) closed through one component of `kind`, "∧" to "∧"
// unless `reversed`.
inline Experiment source_loop(std::string_view kind, bool reversed = false) {
  Experiment e;
  e.add("电源");
  const std::string name = e.at(e.add(kind)).name;
  e.wire("电源1∧", name + (reversed ? "∨" : "∧"));
  e.wire(name + (reversed ? "∧" : "∨"), "电源1∨");
  return e;
}

// A resistor on every edge between `nodes`, each a list of the terminals
// already there; the terminals of every node are then wired in a chain.
inline void add_complete_graph(Experiment& e, std::vector<std::vector<std::string>> nodes) {
  for (std::size_t a = 0; a < nodes.size(); ++a)
    for (std::size_t b = a + 1; b < nodes.size(); ++b) {
      const std::string name = e.at(e.add("电阻")).name;
      nodes[a].push_back(name + "∧");
      nodes[b].push_back(name + "∨");
    }
  for (const auto& terminals : nodes)
    for (std::size_t i = 1; i < terminals.size(); ++i) e.wire(terminals[i - 1], terminals[i]);
}

inline ::testing::AssertionResult result_is(const ElementResults& results, std::size_t i,
                                            std::string_view name, double up, double down, double current) {
  if (!results.contains_index(static_cast<long long>(i)))
    return ::testing::AssertionFailure() << "no result " << i << " of " << results.size();
  const ElementResult& r = results.at(i);
  const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
  if (r.name == name && near(r.potential_up, up) && near(r.potential_down, down) && near(r.current, current))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "result " << i << " is {" << r.name << ", " << r.potential_up << ", " << r.potential_down << ", "
         << r.current << "}, expected {" << name << ", " << up << ", " << down << ", " << current << "}";
}

}  // namespace amp::test
