// Cost of reducing generated circuits to one element with the reduction
// steps, in the main solve (with resistances) and in the diagram (with width
// and height units), for growing sizes.

#include <benchmark/benchmark.h>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/network_reduction.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "generated_circuits.h"

namespace amp {
namespace {

// A ladder: series elements along the top, a shunt element from every top
// node to the common bottom node.
Circuit ladder(int elements, int& top, int& bottom) {
  Circuit c;
  bottom = c.node();
  top = c.node();
  amp::ladder(c, elements, top, bottom);
  return c;
}

// A chain of bridges joined by single elements.
Circuit bridges(int elements, int& top, int& bottom) {
  Circuit c;
  top = c.node();
  bottom = c.node();
  bridge_chain(c, elements, top, bottom);
  return c;
}

// The main solve's reduction loop, or the diagram's series, parallel, bridge
// and dead-end steps run one by one on the net list as the builder runs them.
int reduce(NetList nets, ReductionMode mode, const OneBased<ComponentRecord>& components) {
  PseudoRegistry registry;
  int counter = 0;
  if (mode != ReductionMode::Diagram) {
    reduce_network(nets, mode, ComponentTable(components), registry, counter);
    return counter;
  }
  registry.push_back({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
  counter = 1;
  for (;;) {
    int changed = 0;
    changed |= merge_series(nets, mode, 0, {}, registry, counter);
    changed |= merge_parallel(nets, mode, 0, {}, registry, counter);
    if (!changed) changed = merge_bridge(nets, mode, {}, registry, counter);
    if (!changed) changed = prune_dead_ends(nets, mode, {}, registry);
    if (!changed) break;
  }
  return counter;
}

void run(benchmark::State& state, const Circuit& circuit, ReductionMode mode, int top, int bottom) {
  const NetList nets = circuit.nets(mode, top, bottom);
  // The element solved across is the power source the nets name.
  OneBased<ComponentRecord> parts = circuit.components;
  ComponentRecord source;
  source.name = "电源1";
  source.type_key = "电源";
  identify_part(source);
  parts.push_back(source);
  for (auto _ : state) benchmark::DoNotOptimize(reduce(nets, mode, parts));
  state.SetComplexityN(circuit.elements);
}

void BM_Ladder(benchmark::State& state) {
  int top = 0, bottom = 0;
  const Circuit c = ladder(static_cast<int>(state.range(0)), top, bottom);
  run(state, c, static_cast<ReductionMode>(state.range(1)), top, bottom);
}

void BM_SeriesParallelTree(benchmark::State& state) {
  Circuit c;
  const int top = c.node(), bottom = c.node();
  tree(c, static_cast<int>(state.range(0)), top, bottom, true);
  run(state, c, static_cast<ReductionMode>(state.range(1)), top, bottom);
}

void BM_BridgeChain(benchmark::State& state) {
  int top = 0, bottom = 0;
  const Circuit c = bridges(static_cast<int>(state.range(0)), top, bottom);
  run(state, c, static_cast<ReductionMode>(state.range(1)), top, bottom);
}

#define REDUCTION_SIZES(mode)                \
  ->Args({10, static_cast<int>(mode)})       \
      ->Args({100, static_cast<int>(mode)})  \
      ->Args({1000, static_cast<int>(mode)}) \
      ->Complexity()
BENCHMARK(BM_Ladder) REDUCTION_SIZES(ReductionMode::MainSolve);
BENCHMARK(BM_Ladder) REDUCTION_SIZES(ReductionMode::Diagram);
BENCHMARK(BM_SeriesParallelTree) REDUCTION_SIZES(ReductionMode::MainSolve);
BENCHMARK(BM_SeriesParallelTree) REDUCTION_SIZES(ReductionMode::Diagram);
BENCHMARK(BM_BridgeChain) REDUCTION_SIZES(ReductionMode::MainSolve);
BENCHMARK(BM_BridgeChain) REDUCTION_SIZES(ReductionMode::Diagram);

}  // namespace
}  // namespace amp
