// The whole recompute of an experiment, as after a pupil drags a slider:
// compute_circuit with a view that does nothing and the memo the window
// keeps between recomputes, on experiments built of
// components and wires in three shapes at about 10, 100 and 1000 elements;
// then the same experiments computed afresh (Rewired) and after one wire is
// laid again (WireChanged).
// Then the first recompute after rewiring a chain of bridges, and the
// voltmeters reading nodes outside the circuit, up to 3000 elements.
// The ladder: the power source feeding a chain of resistor pairs in
// parallel, with a lamp closing the loop. The resistor ladder: rungs of a
// series and a shunt resistor, whose reduction nests one group per rung. The chain: the source and
// resistors in series. The series-parallel tree: a balanced tree, series of
// parallels of series, of resistors across the source.

#include <benchmark/benchmark.h>

#include <string>

#include "compute/compute_circuit.h"
#include "compute/main_solve.h"
#include "generated_experiments.h"
#include "model/global_state.h"
#include "recompute_loop.h"

namespace {

amp::ComponentRecord component(const std::string& type_key, const std::string& name, double resistance) {
  amp::ComponentRecord c;
  c.type_key = type_key;
  c.name = name;
  c.resistance = resistance;
  c.word14 = 1e6;  // a lamp rated far above the source: it never burns out
  amp::identify_part(c);
  return c;
}

using amp::bench::wire;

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

// The chain, and as many resistors again in a chain of their own outside
// the circuit, hanging from the source's "∧"; an ideal voltmeter across
// every fifth resistor of either chain. The voltmeters read potentials of
// nodes that the solve never reached, which the pass joins across the idle
// resistors.
amp::GlobalState chain_with_voltmeters(int elements) {
  amp::GlobalState state = amp::bench::chain_experiment(elements);
  std::string node = "电源1∧";
  for (int k = 1; k <= elements; ++k) {
    const std::string name = "电阻" + std::to_string(elements + k);
    state.experiment_components.push_back(component("电阻", name, 10.0));
    wire(state, node, name + "∧");
    node = name + "∨";
  }
  for (int k = 1; k <= 2 * elements; k += 5) {
    const std::string meter = "理想电压表" + std::to_string(k);
    state.experiment_components.push_back(component("压表双", meter, 0.0));
    wire(state, meter + "∧", "电阻" + std::to_string(k) + "∧");
    wire(state, meter + "∨", "电阻" + std::to_string(k) + "∨");
  }
  return state;
}

void BM_ComputeCircuit(benchmark::State& bench) { amp::bench::recompute(bench, ladder); }
void BM_RecomputeChain(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::chain_experiment);
}
void BM_RecomputeSeriesParallel(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::tree_experiment);
}
void BM_RecomputeResistorLadder(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::ladder_experiment);
}
void BM_RewiredLadder(benchmark::State& bench) {
  amp::bench::recompute(bench, ladder, amp::bench::Change::Everything);
}
void BM_RewiredChain(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::chain_experiment, amp::bench::Change::Everything);
}
void BM_RewiredSeriesParallel(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::tree_experiment, amp::bench::Change::Everything);
}

void BM_WireChangedLadder(benchmark::State& bench) {
  amp::bench::recompute(bench, ladder, amp::bench::Change::Wire);
}
void BM_WireChangedChain(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::chain_experiment, amp::bench::Change::Wire);
}
void BM_WireChangedSeriesParallel(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::tree_experiment, amp::bench::Change::Wire);
}

void BM_RewiredBridgeChain(benchmark::State& bench) {
  amp::bench::recompute(bench, amp::bench::bridge_chain_experiment, amp::bench::Change::Everything);
}

void BM_RecomputeVoltmetersOutside(benchmark::State& bench) {
  amp::bench::recompute(bench, chain_with_voltmeters);
}

#define RECOMPUTE_SIZES ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_ComputeCircuit) RECOMPUTE_SIZES;
BENCHMARK(BM_RecomputeChain) RECOMPUTE_SIZES;
BENCHMARK(BM_RecomputeSeriesParallel) RECOMPUTE_SIZES;
BENCHMARK(BM_RecomputeResistorLadder) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredLadder) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredChain) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredSeriesParallel) RECOMPUTE_SIZES;
BENCHMARK(BM_WireChangedLadder) RECOMPUTE_SIZES;
BENCHMARK(BM_WireChangedChain) RECOMPUTE_SIZES;
BENCHMARK(BM_WireChangedSeriesParallel) RECOMPUTE_SIZES;
BENCHMARK(BM_RewiredBridgeChain) RECOMPUTE_SIZES->Arg(3000)->Arg(10000);
BENCHMARK(BM_RecomputeVoltmetersOutside) RECOMPUTE_SIZES->Arg(3000);

}  // namespace
