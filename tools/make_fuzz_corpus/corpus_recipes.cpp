#include "corpus_recipes.h"

#include <cmath>
#include <utility>

#include "generated_experiments.h"
#include "model/circuit_file.h"
#include "model/component_factory.h"
#include "model/terminals.h"
#include "model/type_keys.h"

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

// An experiment of parts as the component factory makes them, its nodes
// lists of terminals, each wired in a chain.
class PartsExperiment {
 public:
  PartsExperiment() { state_.manual_zeroing = 0; }

  // A new part of the kind; its name.
  std::string add(std::string_view type_key) {
    const TypeKeyRow* type = find_type_key(type_key);
    int& counter = state_.experiment_counters.at(static_cast<std::size_t>(type->counter_index));
    counter = type->one_only ? 1 : counter + 1;
    state_.experiment_components.push_back(
        create_component_record(state_, random_, type_key, Board::Experiment, counter, 0, 0));
    if (kind_of(type_key) == Kind::Multimeter)
      state_.multimeter_index = static_cast<int>(state_.experiment_components.size());
    return state_.experiment_components.back().name;
  }
  // A resistor of `ohms`; its name.
  std::string resistor(double ohms) {
    const std::string name = add("电阻");
    state_.experiment_components.back().resistance = ohms;
    return name;
  }
  ComponentRecord& part(std::string_view name) {
    for (ComponentRecord& c : state_.experiment_components)
      if (c.name == name) return c;
    return state_.experiment_components.at(1);
  }

  int node() {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  void join(int node, std::string terminal) {
    nodes_.at(static_cast<std::size_t>(node)).push_back(std::move(terminal));
  }
  // An element between two nodes, by its two terminals.
  void element(int up, int down, const std::string& up_terminal, const std::string& down_terminal) {
    join(up, up_terminal);
    join(down, down_terminal);
  }
  // The 6 V source with 0.5 Ω inside, across two nodes.
  void source(int up, int down) {
    const std::string name = add("电源");
    part(name).resistance = bench::kSourceResistance;
    part(name).word8 = bench::kSourceVoltage;
    element(up, down, name + "∧", name + "∨");
  }

  std::string file() const {
    GlobalState state = state_;
    for (const std::vector<std::string>& node : nodes_)
      for (std::size_t i = 1; i < node.size(); ++i) bench::wire(state, node[i - 1], node[i]);
    return experiment_file(std::move(state));
  }

 private:
  GlobalState state_;
  std::vector<std::vector<std::string>> nodes_;
  class FixedRandom final : public RandomSource {
   public:
    int uniform(int lo, int) override { return lo; }
  } random_;
};

// A square mesh of n × n nodes, each joined to its right and lower
// neighbours by `edge(experiment, from, to, k)` for the k-th edge, from 0;
// the source, where `powered`, across the upper left and lower right
// corners. The corners' nodes, upper left first.
template <typename Edge>
std::pair<int, int> square_mesh(PartsExperiment& e, int n, bool powered, Edge edge) {
  std::vector<int> node(static_cast<std::size_t>(n * n));
  for (int& v : node) v = e.node();
  if (powered) e.source(node.front(), node.back());
  int k = 0;
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      const int at = node[static_cast<std::size_t>(row * n + column)];
      if (column + 1 < n) edge(e, at, node[static_cast<std::size_t>(row * n + column + 1)], k++);
      if (row + 1 < n) edge(e, at, node[static_cast<std::size_t>((row + 1) * n + column)], k++);
    }
  return {node.front(), node.back()};
}

// The resistor of the k-th edge: 10 to 16 Ω, as the benchmarks' circuits.
void plain_edge(PartsExperiment& e, int from, int to, int k) {
  const std::string name = e.resistor(10.0 + k % 7);
  e.element(from, to, name + "∧", name + "∨");
}

// A mesh of 8 × 8 nodes fed at two corners: nodal analysis of n² − 3 = 61
// unknowns, beyond the sparse factorisation's 48.
constexpr int kSparseMesh = 8;

// An ideal ammeter in place of a resistor: the solve joins its two nets, and
// the ammeter pass reads its current by the node law.
std::string ammeter_in_mesh() {
  PartsExperiment e;
  square_mesh(e, kSparseMesh, true, [](PartsExperiment& m, int from, int to, int k) {
    if (k != 40) return plain_edge(m, from, to, k);
    const std::string name = m.add("流表双");
    m.element(from, to, name + "∧", name + "∨");
  });
  return e.file();
}

// A rheostat whose slider is a node of the mesh, its coil's ends the node's
// right and lower neighbours.
std::string potentiometer_in_mesh() {
  PartsExperiment e;
  std::string rheostat;
  square_mesh(e, kSparseMesh, true, [&](PartsExperiment& m, int from, int to, int k) {
    if (k != 40 && k != 41) return plain_edge(m, from, to, k);
    if (k == 40) {
      rheostat = m.add("变阻器");
      m.part(rheostat).word4 = 30;
      m.element(to, from, rheostat + "左∧", rheostat + "左∨");
    } else {
      m.element(from, to, rheostat + "右∧", rheostat + "右∨");
    }
  });
  return e.file();
}

// Resistances of 1e-7 to 1e8 Ω, every edge a decade from the last: those
// of 1e-7 Ω are branches of no resistance, which sparse LU factorises (a
// rheostat's half, its slider half way: a resistor of no resistance is a
// wire).
std::string mesh_of_fifteen_decades() {
  PartsExperiment e;
  square_mesh(e, kSparseMesh, true, [](PartsExperiment& m, int from, int to, int k) {
    if (k % 16 == 0) {
      const std::string rheostat = m.add("变阻器");
      m.part(rheostat).resistance = 2e-7;
      m.part(rheostat).word4 = 50;
      m.element(from, to, rheostat + "左∧", rheostat + "左∨");
      return;
    }
    const std::string name = m.resistor(std::pow(10.0, k % 16 - 7));
    m.element(from, to, name + "∧", name + "∨");
  });
  return e.file();
}

// The multimeter on its 2000 Ω range, its probes on the corners of a mesh
// of resistors alone.
std::string ohmmeter_across_mesh() {
  PartsExperiment e;
  const auto [first, last] = square_mesh(e, kSparseMesh, false, plain_edge);
  const std::string meter = e.add("多用表");
  e.part(meter).word4 = 4;
  e.join(first, std::string(kProbe1Terminal));
  e.join(last, std::string(kProbe2Terminal));
  return e.file();
}

// Three ideal ammeters in a ring, its corners on three nodes of a mesh of
// 4 × 4 nodes.
std::string ammeter_triangle() {
  PartsExperiment e;
  std::vector<int> corners;
  square_mesh(e, 4, true, [&](PartsExperiment& m, int from, int to, int k) {
    if (k == 5 || k == 9 || k == 14) corners.push_back(from);
    plain_edge(m, from, to, k);
  });
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::string name = e.add("流表双");
    e.element(corners[i], corners[(i + 1) % corners.size()], name + "∧", name + "∨");
  }
  return e.file();
}

// A complete graph of `n` nodes, or the complete bipartite one of n and n
// nodes, whose first edge is the source and every other a resistor: no
// series, parallel or bridge step applies, and the network cannot be drawn
// without crossings.
std::string complete_graph(int n, bool bipartite) {
  PartsExperiment e;
  std::vector<int> node(static_cast<std::size_t>(bipartite ? 2 * n : n));
  for (int& v : node) v = e.node();
  int k = 0;
  for (int a = 0; a < static_cast<int>(node.size()); ++a)
    for (int b = a + 1; b < static_cast<int>(node.size()); ++b) {
      if (bipartite && (a < n) == (b < n)) continue;
      if (k++ == 0) {
        e.source(node[static_cast<std::size_t>(a)], node[static_cast<std::size_t>(b)]);
        continue;
      }
      plain_edge(e, node[static_cast<std::size_t>(a)], node[static_cast<std::size_t>(b)], k);
    }
  return e.file();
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
      {"ammeter_in_mesh_8x8.aie", SeedReach::SparseSolve, ammeter_in_mesh()},
      {"potentiometer_in_mesh_8x8.aie", SeedReach::SparseSolve, potentiometer_in_mesh()},
      {"mesh_8x8_of_15_decades.aie", SeedReach::SparseLU, mesh_of_fifteen_decades()},
      {"ohmmeter_across_mesh_8x8.aie", SeedReach::OhmmeterSolve, ohmmeter_across_mesh()},
      {"ammeter_triangle_in_mesh_4x4.aie", SeedReach::CrossingBlock, ammeter_triangle()},
      {"complete_graph_k5.aie", SeedReach::CrossingBlock, complete_graph(5, false)},
      {"complete_bipartite_k33.aie", SeedReach::CrossingBlock, complete_graph(3, true)},
  };
}

}  // namespace amp::fuzz
