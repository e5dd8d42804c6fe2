#pragma once
// The whole recompute of an experiment as the window runs it: compute_circuit
// with a view that does nothing, each time after a new value.

#include <benchmark/benchmark.h>

#include "compute/compute_circuit.h"
#include "compute/main_solve.h"
#include "model/global_state.h"

namespace amp::bench {

class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

// The experiment `shape` makes of bench.range(0) elements, recomputed after
// its last component's resistance changes. With `keep` the memo carries
// over from one recompute to the next, as after a slider is dragged;
// without it every recompute starts afresh, as after a wire is laid or a
// switch turned.
inline void recompute(benchmark::State& bench, GlobalState (*shape)(int), bool keep = true) {
  GlobalState state = shape(static_cast<int>(bench.range(0)));
  NoView view;
  RecomputeMemo memo;
  compute_circuit(state, view, memo);
  if (state.circuit_message != kMessageClosed) bench.SkipWithError("the circuit is not closed");
  // Every recompute follows a new value, as a dragged slider gives one.
  ComponentRecord& dragged = state.experiment_components.at(state.experiment_components.size());
  const double resistance = dragged.resistance;
  int step = 0;
  for (auto _ : bench) {
    if (!keep) memo = RecomputeMemo{};
    dragged.resistance = resistance + (++step % 2);
    compute_circuit(state, view, memo);
    benchmark::DoNotOptimize(state.circuit_message);
  }
  bench.SetComplexityN(bench.range(0));
}

}  // namespace amp::bench
