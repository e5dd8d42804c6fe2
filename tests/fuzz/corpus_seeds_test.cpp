// The fuzzer's generated seeds (tools/make_fuzz_corpus) are in fuzz/corpus as
// their generator writes them, and each reaches what it is made to reach:
// an experiment is solved by nodal analysis on a sparse factorisation (by
// LU where it has a branch of no resistance), the multimeter measures a
// resistance by nodal analysis, an experiment's diagram is a general block
// drawn with crossings, a hand drawing's diagram holds a general block.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "compute/compute_circuit.h"
#include "compute/reduction_memo.h"
#include "compute/wiring.h"
#include "corpus_recipes.h"
#include "diagram/diagram_builder.h"
#include "model/circuit_file.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

using fuzz::CorpusSeed;
using fuzz::SeedReach;

class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

TEST(CorpusSeeds, AreInTheCorpusAsTheirGeneratorWritesThem) {
  for (const CorpusSeed& seed : fuzz::corpus_seeds())
    EXPECT_EQ(test_support::read_file_bytes(std::string(AMPELUNE_FUZZ_CORPUS) + "/" + seed.file_name),
              seed.bytes)
        << seed.file_name << ": run make_fuzz_corpus fuzz/corpus";
}

// The sparse factorisations of the nodal analysis of what the reduction
// leaves of the experiment, solved once, and those of them by Cholesky.
std::pair<std::size_t, std::size_t> sparse_factorisations(const GlobalState& state) {
  const ComponentTable table(state.experiment_components);
  std::shared_ptr<const Wiring> wiring;
  keep_or_make_wiring(wiring, state.experiment_wires);
  NetsMemo nets;
  ReductionMemo reductions;
  SolveReduction& reduction =
      reductions.reduce(nets.build(state.experiment_wires, wiring, table, 0), ReductionMode::MainSolve, table,
                        {kSourceUpTerminal, kSourceDownTerminal});
  if (reduction.outcome != ReductionOutcome::Reduced) return {};
  NodalNetwork& network = reduction.nodal_network(table, kSourceUpTerminal, kSourceDownTerminal);
  if (network.solve(table, reduction.registry) != NodalNetwork::Outcome::Solved) return {};
  return {network.system().sparse_factorisations(), network.system().cholesky_factorisations()};
}

TEST(CorpusSeeds, ReachWhatTheyAreMadeFor) {
  std::map<SeedReach, int> reached;
  for (const CorpusSeed& seed : fuzz::corpus_seeds()) {
    const Board board = seed.reach == SeedReach::GeneralBlock ? Board::Drawing : Board::Experiment;
    GlobalState state;
    ASSERT_TRUE(load_circuit_file_bytes(state, board, seed.bytes, kDefaultFileKey)) << seed.file_name;
    test_support::FakeServices services;
    DiagramBuild build;
    const int built = build_diagram_tree(state, services, board, build);
    if (board == Board::Experiment) {
      const auto [sparse, cholesky] = sparse_factorisations(state);
      NoView view;
      compute_circuit(state, view);
      EXPECT_EQ(state.nodal_analysis_used, 1) << seed.file_name;
      switch (seed.reach) {
        case SeedReach::SparseSolve:
          EXPECT_GE(sparse, 1u) << seed.file_name;
          break;
        case SeedReach::SparseLU:
          EXPECT_GT(sparse, cholesky) << seed.file_name;
          break;
        case SeedReach::OhmmeterSolve:
          EXPECT_LT(state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index))
                        .multimeter_reading,
                    kInfiniteValue)
              << seed.file_name;
          break;
        case SeedReach::CrossingBlock:
          EXPECT_EQ(built, 0) << seed.file_name;
          EXPECT_FALSE(build.block.members.empty()) << seed.file_name;
          EXPECT_FALSE(build.block_plan.planar) << seed.file_name;
          break;
        case SeedReach::GeneralBlock:
          break;
      }
    } else {
      EXPECT_EQ(built, 0) << seed.file_name;
      EXPECT_FALSE(build.block.members.empty()) << seed.file_name;
    }
    ++reached[seed.reach];
  }
  for (const SeedReach reach : {SeedReach::SparseSolve, SeedReach::SparseLU, SeedReach::OhmmeterSolve,
                                SeedReach::CrossingBlock, SeedReach::GeneralBlock})
    EXPECT_GE(reached[reach], 1) << static_cast<int>(reach);
}

}  // namespace
}  // namespace amp
