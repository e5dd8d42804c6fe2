// Nodal analysis of circuits beyond the reduction steps: two chains of
// resistors between the source's terminals with a rung across them at every
// inner node (no series, parallel or bridge step applies), of 10, 100 and
// 1000 rungs. The analysis alone (its system solved and the results handed
// down), the whole recompute as after a dragged slider and as after a new
// wire, and the two factorisations of the ladder's system side by side, which
// places kSparseFrom.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "compute/connected_nets.h"
#include "compute/ladder_layout.h"
#include "compute/linear_system.h"
#include "compute/net_substitution.h"
#include "compute/nets.h"
#include "compute/network_reduction.h"
#include "compute/nodal_network.h"
#include "model/global_state.h"
#include "model/terminals.h"
#include "recompute_loop.h"

namespace {

amp::GlobalState ladder(int rungs) {
  amp::GlobalState state;
  amp::ComponentRecord source;
  source.type_key = "电源";
  source.name = "电源1";
  source.word8 = 6.0;
  source.resistance = 0.5;
  state.experiment_components.push_back(source);
  amp::test::lay_out_ladder(
      rungs, "电源1∧", "电源1∨",
      [&](std::size_t, std::size_t) {
        amp::ComponentRecord c;
        c.type_key = "电阻";
        c.name = "电阻" + std::to_string(state.experiment_components.size());
        c.resistance = 1.0 + static_cast<double>(state.experiment_components.size() % 7);
        state.experiment_components.push_back(c);
        return c.name;
      },
      [&](const std::string& a, const std::string& b) {
        amp::WireRecord w;
        w.end_a = a;
        w.end_b = b;
        state.experiment_wires.push_back(w);
      });
  return state;
}

// The ladder's nets as the main solve prepares them: no step reduces them.
amp::NetList prepared(const amp::GlobalState& state) {
  amp::NetList ammeter_nets, nets;
  amp::build_nets(state.experiment_wires, state.experiment_components, 0, ammeter_nets, nets);
  amp::remove_open_elements(amp::ReductionMode::MainSolve, amp::ComponentTable(state.experiment_components),
                            nets);
  amp::test::keep_connected_nets(nets, {amp::kSourceUpTerminal, amp::kSourceDownTerminal});
  return nets;
}

void BM_NodalLadder(benchmark::State& bench) {
  const amp::GlobalState state = ladder(static_cast<int>(bench.range(0)));
  const amp::ComponentTable table(state.experiment_components);
  const amp::PseudoRegistry registry;
  amp::NodalNetwork network(table, registry, prepared(state), amp::kSourceUpTerminal,
                            amp::kSourceDownTerminal);
  amp::ElementResults results;
  for (auto _ : bench) {
    if (network.solve(table, registry) != amp::NodalNetwork::Outcome::Solved)
      bench.SkipWithError("not solved");
    amp::ResultWriter writer(results);
    network.distribute(table, registry, 6.0 / (0.5 + network.resistance()), 0, writer);
    benchmark::DoNotOptimize(results.size());
  }
  bench.SetComplexityN(bench.range(0));
}

void BM_RecomputeNodalLadder(benchmark::State& bench) { amp::bench::recompute(bench, ladder); }
void BM_RewiredNodalLadder(benchmark::State& bench) {
  amp::bench::recompute(bench, ladder, amp::bench::Change::Everything);
}

// The ladder's conductance matrix of `unknowns` nodes (two chains and their
// rungs, one chain end grounded), with one ampere into the first node.
void factorise(benchmark::State& bench, amp::Factorisation how) {
  const auto size = static_cast<std::size_t>(bench.range(0));
  std::vector<amp::MatrixEntry> entries;
  const auto conductance = [&](std::size_t a, std::size_t b, double g) {
    entries.push_back({a, a, g});
    if (b < size) entries.insert(entries.end(), {{b, b, g}, {a, b, -g}, {b, a, -g}});
  };
  const std::size_t half = size / 2;
  for (std::size_t k = 0; k < size; ++k) {
    const bool chain_end = k + 1 == half || k + 1 == size;
    conductance(k, chain_end ? size : k + 1, 1.0 / (1.0 + static_cast<double>(k % 7)));
    if (k < half) conductance(k, k + half, 0.5);
  }
  std::vector<double> b(size, 0.0), x;
  b[0] = 1.0;
  for (auto _ : bench) {
    if (!amp::solve_linear_system(size, entries, b, x, how)) bench.SkipWithError("not solved");
    benchmark::DoNotOptimize(x.data());
  }
}
void BM_DenseLU(benchmark::State& bench) { factorise(bench, amp::Factorisation::Dense); }
void BM_SparseLU(benchmark::State& bench) { factorise(bench, amp::Factorisation::Sparse); }

#define LADDER_SIZES ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_NodalLadder) LADDER_SIZES;
BENCHMARK(BM_RecomputeNodalLadder) LADDER_SIZES;
BENCHMARK(BM_RewiredNodalLadder) LADDER_SIZES;
#define SYSTEM_SIZES ->Arg(8)->Arg(16)->Arg(24)->Arg(32)->Arg(48)->Arg(64)->Arg(96)->Arg(128)
BENCHMARK(BM_DenseLU) SYSTEM_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparseLU) SYSTEM_SIZES->Unit(benchmark::kMicrosecond);

}  // namespace
