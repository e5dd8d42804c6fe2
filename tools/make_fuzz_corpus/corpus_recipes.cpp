#include "corpus_recipes.h"

#include "generated_experiments.h"
#include "model/circuit_file.h"
#include "model/terminals.h"

namespace amp::fuzz {
namespace {

// Places on a grid, so that the parts lie apart as a pupil would put them.
constexpr int kColumns = 12;
constexpr int kStepX = 120;
constexpr int kStepY = 90;

void lay_out(OneBased<ComponentRecord>& parts) {
  for (std::size_t i = 1; i <= parts.size(); ++i) {
    const int place = static_cast<int>(i) - 1;
    parts.at(i).x = 20 + place % kColumns * kStepX;
    parts.at(i).y = 20 + place / kColumns * kStepY;
  }
}

// Where a terminal's part lies.
Point place_of(const OneBased<ComponentRecord>& parts, const std::string& terminal) {
  const std::string name = component_of_terminal(terminal);
  for (const ComponentRecord& c : parts)
    if (c.name == name) return {c.x, c.y};
  return {};
}

// Each wire straight from one part to the other.
std::string experiment_file(GlobalState state) {
  lay_out(state.experiment_components);
  for (WireRecord& w : state.experiment_wires)
    w.points = {place_of(state.experiment_components, w.end_a),
                place_of(state.experiment_components, w.end_b)};
  return circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
}

// The circuit drawn on the hand-drawing board: its parts, and each node as a
// junction of the terminals it joins, at the part of the first.
std::string drawing_file(const Circuit& circuit) {
  GlobalState state;
  state.drawing_components = bench::experiment(circuit, 0, 1).experiment_components;
  lay_out(state.drawing_components);
  for (const Net& node : circuit.nets(ReductionMode::MainSolve, 0, 1)) {
    JunctionNodeRecord junction;
    for (const std::string& terminal : node) junction.terminals.push_back(terminal);
    junction.point = place_of(state.drawing_components, node.at(1));
    state.drawing_junction_nodes.push_back(junction);
  }
  return circuit_file_bytes(state, Board::Drawing, kDefaultFileKey);
}

}  // namespace

std::vector<CorpusSeed> corpus_seeds() {
  // A mesh of n × n nodes has 2n(n − 1) resistors. Fed at two corners, the
  // reduction takes the other two corners in series and leaves nodal
  // analysis n² − 3 unknowns: 46 of a 7 × 7 mesh, short of the sparse
  // factorisation's 48, 61 of an 8 × 8 one. The ladder of 25 rungs leaves 51.
  return {
      {"mesh_8x8.aie", SeedReach::SparseSolve, experiment_file(bench::mesh_experiment(112))},
      {"refused_ladder_25_rungs.aie", SeedReach::SparseSolve,
       experiment_file(bench::refused_ladder_experiment(77))},
      {"drawn_mesh_4x4.aip", SeedReach::GeneralBlock, drawing_file(bench::mesh_circuit(24))},
      {"drawn_refused_ladder.aip", SeedReach::GeneralBlock, drawing_file(bench::refused_ladder_circuit(14))},
  };
}

}  // namespace amp::fuzz
