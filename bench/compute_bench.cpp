// The whole recompute of an experiment, as after a pupil drags a slider:
// compute_circuit with a view that does nothing and the memo the window
// keeps between recomputes, on experiments built of
// components and wires in three shapes at about 10, 100 and 1000 elements.
// The ladder: the power source feeding a chain of resistor pairs in
// parallel, with a lamp closing the loop. The chain: the source and
// resistors in series. The series-parallel tree: a balanced tree, series of
// parallels of series, of resistors across the source.

#include <benchmark/benchmark.h>

#include <string>

#include "compute/compute_circuit.h"
#include "compute/main_solve.h"
#include "generated_circuits.h"
#include "model/global_state.h"
#include "recompute_loop.h"

namespace {

amp::ComponentRecord component(const std::string& type_key, const std::string& name, double resistance) {
  amp::ComponentRecord c;
  c.type_key = type_key;
  c.name = name;
  c.resistance = resistance;
  c.word14 = 1e6;  // a lamp rated far above the source: it never burns out
  return c;
}

void wire(amp::GlobalState& state, const std::string& a, const std::string& b) {
  amp::WireRecord w;
  w.end_a = a;
  w.end_b = b;
  state.experiment_wires.push_back(w);
}

// About `elements` components: the source, a lamp, and pairs of resistors.
amp::GlobalState ladder(int elements) {
  amp::GlobalState state;
  amp::ComponentRecord source = component("电源", "电源1", 0.5);
  source.word8 = 6.0;
  state.experiment_components.push_back(source);
  state.experiment_components.push_back(component("电灯", "电灯1", 10.0));
  std::string node = "电源1∧";
  int serial = 0;
  for (int pair = 0; pair < (elements - 2) / 2; ++pair) {
    const std::string a = "电阻" + std::to_string(++serial), b = "电阻" + std::to_string(++serial);
    state.experiment_components.push_back(component("电阻", a, 1.0 + serial % 7));
    state.experiment_components.push_back(component("电阻", b, 2.0 + serial % 5));
    wire(state, node, a + "∧");
    wire(state, node, b + "∧");
    wire(state, a + "∨", b + "∨");
    node = a + "∨";
  }
  wire(state, node, "电灯1∧");
  wire(state, "电灯1∨", "电源1∨");
  return state;
}

// The experiment of `circuit`, with the source across its `top` and
// `bottom` nodes: every node's terminals wired one to the next.
amp::GlobalState experiment(const amp::Circuit& circuit, int top, int bottom) {
  amp::GlobalState state;
  amp::ComponentRecord source = component("电源", "电源1", 0.5);
  source.word8 = 6.0;
  state.experiment_components.push_back(source);
  for (const amp::ComponentRecord& c : circuit.components) state.experiment_components.push_back(c);
  for (const amp::Net& node : circuit.nets(amp::ReductionMode::MainSolve, top, bottom))
    for (std::size_t i = 1; i < node.size(); ++i) wire(state, node.at(i), node.at(i + 1));
  return state;
}

amp::GlobalState chain(int elements) {
  amp::Circuit c;
  const int top = c.node(), bottom = c.node();
  amp::chain(c, elements, top, bottom);
  return experiment(c, top, bottom);
}

amp::GlobalState series_parallel(int elements) {
  amp::Circuit c;
  const int top = c.node(), bottom = c.node();
  amp::tree(c, elements, top, bottom, true);
  return experiment(c, top, bottom);
}

void BM_ComputeCircuit(benchmark::State& bench) { amp::bench::recompute(bench, ladder); }
void BM_RecomputeChain(benchmark::State& bench) { amp::bench::recompute(bench, chain); }
void BM_RecomputeSeriesParallel(benchmark::State& bench) { amp::bench::recompute(bench, series_parallel); }
void BM_RewiredLadder(benchmark::State& bench) { amp::bench::recompute(bench, ladder, false); }
void BM_RewiredChain(benchmark::State& bench) { amp::bench::recompute(bench, chain, false); }
void BM_RewiredSeriesParallel(benchmark::State& bench) {
  amp::bench::recompute(bench, series_parallel, false);
}

#define RECOMPUTE_SIZES ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_ComputeCircuit) RECOMPUTE_SIZES;
BENCHMARK(BM_RecomputeChain) RECOMPUTE_SIZES;
BENCHMARK(BM_RecomputeSeriesParallel) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredLadder) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredChain) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredSeriesParallel) RECOMPUTE_SIZES;

}  // namespace
