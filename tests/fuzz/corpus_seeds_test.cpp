// The fuzzer's generated seeds (tools/make_fuzz_corpus) are in fuzz/corpus as
// their generator writes them, and each reaches what it is made to reach:
// an experiment is solved by nodal analysis on a sparse factorisation, a
// hand drawing's diagram holds a general block.

#include <gtest/gtest.h>

#include <memory>

#include "compute/compute_circuit.h"
#include "compute/reduction_memo.h"
#include "compute/wiring.h"
#include "corpus_recipes.h"
#include "diagram/diagram_builder.h"
#include "model/circuit_file.h"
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

// The nodal analysis of what the reduction leaves of the experiment, solved once.
std::size_t sparse_factorisations(const GlobalState& state) {
  const ComponentTable table(state.experiment_components);
  std::shared_ptr<const Wiring> wiring;
  keep_or_make_wiring(wiring, state.experiment_wires);
  NetsMemo nets;
  ReductionMemo reductions;
  SolveReduction& reduction =
      reductions.reduce(nets.build(state.experiment_wires, wiring, table, 0), ReductionMode::MainSolve, table,
                        {kSourceUpTerminal, kSourceDownTerminal});
  if (reduction.outcome != ReductionOutcome::Reduced) return 0;
  NodalNetwork& network = reduction.nodal_network(table, kSourceUpTerminal, kSourceDownTerminal);
  if (network.solve(table, reduction.registry) != NodalNetwork::Outcome::Solved) return 0;
  return network.system().sparse_factorisations();
}

TEST(CorpusSeeds, ReachTheSparseSolveAndTheGeneralBlock) {
  std::size_t sparse = 0, blocks = 0;
  for (const CorpusSeed& seed : fuzz::corpus_seeds()) {
    const Board board = seed.reach == SeedReach::SparseSolve ? Board::Experiment : Board::Drawing;
    GlobalState state;
    ASSERT_TRUE(load_circuit_file_bytes(state, board, seed.bytes, kDefaultFileKey)) << seed.file_name;
    if (seed.reach == SeedReach::SparseSolve) {
      NoView view;
      compute_circuit(state, view);
      EXPECT_EQ(state.nodal_analysis_used, 1) << seed.file_name;
      EXPECT_GE(sparse_factorisations(state), 1u) << seed.file_name;
      ++sparse;
    } else {
      test_support::FakeServices services;
      DiagramBuild build;
      EXPECT_EQ(build_diagram_tree(state, services, Board::Drawing, build), 0) << seed.file_name;
      EXPECT_FALSE(build.block.members.empty()) << seed.file_name;
      ++blocks;
    }
  }
  EXPECT_GE(sparse, 2u);
  EXPECT_GE(blocks, 1u);
}

}  // namespace
}  // namespace amp
