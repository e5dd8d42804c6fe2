#pragma once
// The generated circuits as experiments: components and wires behind a
// power source of 6 V with 0.5 Ω inside, as a pupil would lay them out.

#include <string>

#include "generated_circuits.h"
#include "model/global_state.h"

namespace amp::bench {

constexpr double kSourceVoltage = 6.0;
constexpr double kSourceResistance = 0.5;

inline void wire(GlobalState& state, const std::string& a, const std::string& b) {
  WireRecord w;
  w.end_a = a;
  w.end_b = b;
  state.experiment_wires.push_back(w);
}

// The experiment of `circuit`, with the source across its `top` and
// `bottom` nodes: every node's terminals wired one to the next.
inline GlobalState experiment(const Circuit& circuit, int top, int bottom) {
  GlobalState state;
  ComponentRecord source;
  source.type_key = "电源";
  source.name = "电源1";
  identify_part(source);
  source.resistance = kSourceResistance;
  source.word8 = kSourceVoltage;
  state.experiment_components.push_back(source);
  for (const ComponentRecord& c : circuit.components) state.experiment_components.push_back(c);
  for (const Net& node : circuit.nets(ReductionMode::MainSolve, top, bottom))
    for (std::size_t i = 1; i < node.size(); ++i) wire(state, node.at(i), node.at(i + 1));
  return state;
}

// The shapes of `elements` resistors, each as `lay_out` lays it with node 0
// on the source's "∧" and node 1 on its "∨".
inline Circuit laid_out(void (*lay_out)(Circuit&, int elements, int top, int bottom), int elements) {
  Circuit c;
  const int top = c.node(), bottom = c.node();
  lay_out(c, elements, top, bottom);
  return c;
}
inline Circuit ladder_circuit(int elements) { return laid_out(ladder, elements); }
inline Circuit chain_circuit(int elements) { return laid_out(chain, elements); }
inline Circuit tree_circuit(int elements) {
  return laid_out([](Circuit& c, int leaves, int top, int bottom) { tree(c, leaves, top, bottom, true); },
                  elements);
}
inline Circuit refused_ladder_circuit(int elements) { return laid_out(refused_ladder, elements); }
inline Circuit mesh_circuit(int elements) { return laid_out(mesh, elements); }

inline GlobalState ladder_experiment(int elements) { return experiment(ladder_circuit(elements), 0, 1); }
inline GlobalState chain_experiment(int elements) { return experiment(chain_circuit(elements), 0, 1); }
inline GlobalState tree_experiment(int elements) { return experiment(tree_circuit(elements), 0, 1); }
inline GlobalState refused_ladder_experiment(int elements) {
  return experiment(refused_ladder_circuit(elements), 0, 1);
}
inline GlobalState mesh_experiment(int elements) { return experiment(mesh_circuit(elements), 0, 1); }
inline GlobalState bridge_chain_experiment(int elements) {
  return experiment(laid_out(bridge_chain, elements), 0, 1);
}

}  // namespace amp::bench
