// The whole computation of an experiment on generated circuits: the power
// source feeding a chain of resistor pairs in parallel, with a lamp closing
// the loop, so that every run reduces series and parallel groups and hands
// the potentials back down to every element.

#include <benchmark/benchmark.h>

#include <string>

#include "compute/compute_circuit.h"
#include "model/global_state.h"

namespace {

class NoView final : public amp::ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(amp::RenderMode) override {}
};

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

void BM_ComputeCircuit(benchmark::State& bench) {
  amp::GlobalState state = ladder(static_cast<int>(bench.range(0)));
  NoView view;
  for (auto _ : bench) {
    amp::compute_circuit(state, view);
    benchmark::DoNotOptimize(state.circuit_message);
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_ComputeCircuit)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
