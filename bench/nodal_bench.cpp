// Nodal analysis of circuits beyond the reduction steps: two chains of
// resistors between the source's terminals with a rung across them at every
// inner node (no series, parallel or bridge step applies), of 10, 100 and
// 1000 rungs. The analysis alone (its system solved and the results handed
// down), the whole recompute as after a dragged slider and as after a new
// wire; and the factorisations of the ladder's and the mesh's systems side
// by side (dense LU; KLU's LU and Cholesky, each factorised anew and with
// its kept factors corrected for a slider; Eigen's SparseLU with two
// orderings), which places kSparseFrom and chose them.

#include <benchmark/benchmark.h>

#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <cmath>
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
#include "model/part_identity.h"
#include "model/terminals.h"
#include "recompute_loop.h"

namespace {

amp::GlobalState ladder(int rungs) {
  amp::GlobalState state;
  amp::ComponentRecord source;
  source.type_key = "电源";
  source.name = "电源1";
  amp::identify_part(source);
  source.word8 = 6.0;
  source.resistance = 0.5;
  state.experiment_components.push_back(source);
  amp::test::lay_out_ladder(
      rungs, "电源1∧", "电源1∨",
      [&](std::size_t, std::size_t) {
        amp::ComponentRecord c;
        c.type_key = "电阻";
        c.name = "电阻" + std::to_string(state.experiment_components.size());
        amp::identify_part(c);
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

// The conductance matrix of about `unknowns` nodes with one ampere into the
// first: the ladder's (two chains and their rungs, one chain end grounded),
// or the square mesh's (its last corner grounded).
enum class Matrix { Ladder, Mesh };
struct System {
  std::size_t size = 0;
  std::vector<amp::MatrixEntry> entries;
  std::vector<double> b;
};
System system_of(std::size_t unknowns, Matrix shape) {
  System s;
  const std::size_t side =
      static_cast<std::size_t>(std::lround(std::sqrt(static_cast<double>(unknowns + 1))));
  s.size = shape == Matrix::Ladder ? unknowns : side * side - 1;
  const std::size_t size = s.size;
  const auto conductance = [&](std::size_t a, std::size_t b, double g) {
    amp::add_conductance(s.entries, a, b < size ? b : amp::kGroundNode, g);
  };
  const auto g = [](std::size_t k) { return 1.0 / (1.0 + static_cast<double>(k % 7)); };
  if (shape == Matrix::Ladder) {
    const std::size_t half = size / 2;
    for (std::size_t k = 0; k < size; ++k) {
      const bool chain_end = k + 1 == half || k + 1 == size;
      conductance(k, chain_end ? size : k + 1, g(k));
      if (k < half) conductance(k, k + half, 0.5);
    }
  } else {
    for (std::size_t k = 0; k <= size; ++k) {
      if (k % side + 1 < side) conductance(k, k + 1, g(k));
      if (k + side <= size) conductance(k, k + side, g(k + 3));
    }
  }
  s.b.assign(size, 0.0);
  s.b[0] = 1.0;
  return s;
}

// Solves the system of bench.range(0) unknowns and shape bench.range(1)
// again and again, its values changed each time: all of them (`Values::All`,
// as after changes a correction does not take), or the first element's
// conductance, its four entries (`Values::Slider`, as a slider changes it).
enum class Values { All, Slider };
template <typename Solve>
void factorise(benchmark::State& bench, Solve solve, Values values = Values::All) {
  System s = system_of(static_cast<std::size_t>(bench.range(0)), static_cast<Matrix>(bench.range(1)));
  const std::vector<amp::MatrixEntry> first = s.entries;
  const std::size_t changed = values == Values::All ? first.size() : 4;
  std::vector<double> x;
  std::size_t step = 0;
  for (auto _ : bench) {
    const double factor = static_cast<double>(1 + ++step % 2);
    for (std::size_t k = 0; k < changed; ++k) s.entries[k].value = first[k].value * factor;
    if (!solve(s, x)) bench.SkipWithError("not solved");
    benchmark::DoNotOptimize(x.data());
  }
}
void BM_DenseLU(benchmark::State& bench) {
  factorise(bench, [](const System& s, std::vector<double>& x) {
    return amp::solve_linear_system(s.size, s.entries, s.b, x, amp::Factorisation::Dense);
  });
}
// The sparse factorisation `how` with its symbolic analysis for every
// solve, as after a change of wiring: KLU's LU (the rule), or Cholesky
// where the matrix allows it, as the program solves.
void new_analysis(benchmark::State& bench, amp::Factorisation how) {
  factorise(bench, [how](const System& s, std::vector<double>& x) {
    return amp::solve_linear_system(s.size, s.entries, s.b, x, how);
  });
}
// The kept factors with the solution corrected for one changed element, as
// after a slider: no factorisation.
void slider(benchmark::State& bench, amp::Factorisation how) {
  amp::LinearSystem system;
  factorise(
      bench,
      [&](const System& s, std::vector<double>& x) { return system.solve(s.size, s.entries, s.b, x, how); },
      Values::Slider);
}
void BM_KLU(benchmark::State& bench) { new_analysis(bench, amp::Factorisation::SparseLU); }
void BM_KLUSlider(benchmark::State& bench) { slider(bench, amp::Factorisation::SparseLU); }
void BM_Cholesky(benchmark::State& bench) { new_analysis(bench, amp::Factorisation::Sparse); }
void BM_CholeskySlider(benchmark::State& bench) { slider(bench, amp::Factorisation::Sparse); }
// Eigen's SparseLU with a fill-reducing ordering, for the comparison.
template <typename Ordering>
void eigen_sparse_lu(benchmark::State& bench) {
  factorise(bench, [](const System& s, std::vector<double>& x) {
    const auto n = static_cast<Eigen::Index>(s.size);
    std::vector<Eigen::Triplet<double>> triplets;
    for (const amp::MatrixEntry& e : s.entries)
      triplets.emplace_back(static_cast<Eigen::Index>(e.row), static_cast<Eigen::Index>(e.column), e.value);
    Eigen::SparseMatrix<double> a(n, n);
    a.setFromTriplets(triplets.begin(), triplets.end());
    a.makeCompressed();
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Ordering> lu;
    lu.compute(a);
    if (lu.info() != Eigen::Success) return false;
    const Eigen::VectorXd solution = lu.solve(Eigen::Map<const Eigen::VectorXd>(s.b.data(), n));
    x.assign(solution.begin(), solution.end());
    return lu.info() == Eigen::Success;
  });
}
void BM_EigenSparseLU_COLAMD(benchmark::State& bench) { eigen_sparse_lu<Eigen::COLAMDOrdering<int>>(bench); }
void BM_EigenSparseLU_AMD(benchmark::State& bench) { eigen_sparse_lu<Eigen::AMDOrdering<int>>(bench); }

#define LADDER_SIZES ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_NodalLadder) LADDER_SIZES;
BENCHMARK(BM_RecomputeNodalLadder) LADDER_SIZES;
BENCHMARK(BM_RewiredNodalLadder) LADDER_SIZES;
// Small systems place kSparseFrom; large ones compare the sparse factorisations.
constexpr long kLadder = static_cast<long>(Matrix::Ladder), kMesh = static_cast<long>(Matrix::Mesh);
#define SMALL_SYSTEMS ->ArgsProduct({{8, 16, 24, 32, 48, 64, 96, 128}, {kLadder, kMesh}})
#define SYSTEMS SMALL_SYSTEMS->ArgsProduct({{1000, 10000}, {kLadder, kMesh}})->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_DenseLU) SMALL_SYSTEMS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KLU) SYSTEMS;
BENCHMARK(BM_KLUSlider) SYSTEMS;
BENCHMARK(BM_Cholesky) SYSTEMS;
BENCHMARK(BM_CholeskySlider) SYSTEMS;
BENCHMARK(BM_EigenSparseLU_COLAMD) SYSTEMS;
BENCHMARK(BM_EigenSparseLU_AMD) SYSTEMS;

}  // namespace
