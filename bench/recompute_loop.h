#pragma once
// The whole recompute of an experiment as the window runs it: compute_circuit
// with a view that does nothing, each time after a new value.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>

#include "compute/compute_circuit.h"
#include "compute/main_solve.h"
#include "model/global_state.h"

namespace amp::bench {

class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

// What changes before each recompute, and so what the memo the window
// keeps can still serve.
enum class Change {
  Value,       // the last component's resistance, as a dragged slider gives: the wiring is kept
  Wire,        // one wire's ends swapped, as when a pupil lays a wire again: the components are kept
  Everything,  // nothing kept, as after a file is opened
};

// The experiment `shape` makes of bench.range(0) elements, recomputed after
// each `change`.
inline void recompute(benchmark::State& bench, GlobalState (*shape)(int), Change change = Change::Value) {
  GlobalState state = shape(static_cast<int>(bench.range(0)));
  NoView view;
  RecomputeMemo memo;
  compute_circuit(state, view, memo);
  if (state.circuit_message != CircuitMessage::Closed) bench.SkipWithError("the circuit is not closed");
  ComponentRecord& dragged = state.experiment_components.at(state.experiment_components.size());
  const double resistance = dragged.resistance;
  // Each wire swapped in turn gives a wiring not seen before: more than the
  // memo keeps come between a wiring and its return.
  OneBased<WireRecord>& wires = state.experiment_wires;
  std::size_t step = 0;
  for (auto _ : bench) {
    ++step;
    switch (change) {
      case Change::Value:
        dragged.resistance = resistance + static_cast<double>(step % 2);
        break;
      case Change::Wire: {
        WireRecord& wire = wires.at(1 + step % wires.size());
        std::swap(wire.end_a, wire.end_b);
        break;
      }
      case Change::Everything:
        memo.forget();
        break;
    }
    compute_circuit(state, view, memo);
    benchmark::DoNotOptimize(state.circuit_message);
  }
  bench.SetComplexityN(bench.range(0));
}

}  // namespace amp::bench
