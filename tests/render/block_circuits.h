#pragma once
// Worked circuits that no rule of the diagram reduces whole: ladders,
// bridges beside further parts, a wheel and K3,3. Each is a list of
// branches between numbered nodes, node 0 holding the source's "∧" end and
// node 1 its "∨" end, built on the experiment board with the parts' own
// records.

#include <map>
#include <string>
#include <vector>

#include "model/component_factory.h"
#include "model/global_state.h"
#include "support/fake_services.h"

namespace amp::test_support {

struct BlockBranch {
  std::string key;  // type key
  int up = 0;       // node of "∧" (a rheostat: "左∧")
  int down = 0;     // node of "∨" ("右∨")
  int third = -1;   // a rheostat's slider ("右∧"), -1 for a part of two ends
};

struct BlockCircuit {
  std::string name;
  std::vector<BlockBranch> branches;
  bool planar = true;
};

// Two rails from the source's "∧" end to its "∨" end, `rungs` resistors
// between them: nodes 2 .. rungs + 1 on the top rail, the rest below.
inline BlockCircuit rail_ladder(int rungs) {
  BlockCircuit circuit{"ladder-" + std::to_string(rungs), {}, true};
  for (int rail = 0; rail < 2; ++rail) {
    const int first = 2 + rail * rungs;
    circuit.branches.push_back({"电阻", 0, first});
    for (int i = 0; i + 1 < rungs; ++i) circuit.branches.push_back({"电阻", first + i, first + i + 1});
    circuit.branches.push_back({"电阻", first + rungs - 1, 1});
  }
  for (int i = 0; i < rungs; ++i) circuit.branches.push_back({"电阻", 2 + i, 2 + rungs + i});
  return circuit;
}

inline std::vector<BlockCircuit> block_circuits() {
  return {
      rail_ladder(2),
      rail_ladder(3),
      rail_ladder(10),
      // Arms 0-2, 2-1, 0-3, 3-1, the ammeter across the middle, the voltmeter
      // across the first arm and a lamp beside the second arm's far half.
      {"bridge-meters",
       {{"电阻", 0, 2},
        {"电阻", 2, 4},
        {"电灯", 4, 1},
        {"电阻", 0, 3},
        {"电阻", 3, 1},
        {"流表双", 2, 3},
        {"压表双", 0, 2},
        {"电阻", 3, 4}},
       true},
      // Bridges 0-2-3-1 and 0-3-4-1 share the resistors 0-3 and 3-1.
      {"two-bridges",
       {{"电阻", 0, 2},
        {"电阻", 0, 3},
        {"电阻", 2, 1},
        {"电阻", 3, 1},
        {"电阻", 2, 3},
        {"电阻", 0, 4},
        {"电阻", 4, 1},
        {"电阻", 3, 4}},
       true},
      // Hub 4 joined to the rim 0, 1, 2, 3; the source in place of the rim's 0-1.
      {"wheel",
       {{"电阻", 4, 0},
        {"电阻", 4, 1},
        {"电阻", 4, 2},
        {"电阻", 4, 3},
        {"电阻", 1, 2},
        {"电阻", 2, 3},
        {"电阻", 3, 0}},
       true},
      // u = 0, 2, 3 and v = 1, 4, 5, each u joined to each v, the source on 0-1.
      {"k33",
       {{"电阻", 0, 4},
        {"电阻", 0, 5},
        {"电阻", 2, 1},
        {"电阻", 2, 4},
        {"电阻", 2, 5},
        {"电阻", 3, 1},
        {"电阻", 3, 4},
        {"电阻", 3, 5}},
       false},
      // A ladder whose first rung is a rheostat with its slider on the far bottom node.
      {"rheostat-rung",
       {{"电阻", 0, 2},
        {"电阻", 2, 3},
        {"电阻", 3, 1},
        {"电阻", 0, 4},
        {"电阻", 4, 5},
        {"电阻", 5, 1},
        {"变阻器", 2, 4, 5},
        {"电阻", 3, 5}},
       true},
      // A bridge whose cross is a rheostat's coil, its slider on an ammeter to the source's "∨" end.
      {"rheostat-bridge",
       {{"电阻", 0, 2},
        {"电阻", 2, 1},
        {"电阻", 0, 3},
        {"电阻", 3, 1},
        {"变阻器", 2, 3, 4},
        {"流表双", 4, 1}},
       true},
  };
}

// The circuit on a fresh experiment board: the source first, then one part
// per branch, each node's terminals wired one to the next.
inline GlobalState experiment_of(const BlockCircuit& circuit) {
  GlobalState state;
  FixedRandom random;
  std::map<std::string, int> serials;
  std::map<int, std::vector<std::string>> nodes;
  const auto add = [&](const std::string& key, int slot) {
    ComponentRecord record = create_component_record(state, random, key, Board::Experiment, ++serials[key],
                                                     60 + slot % 8 * 90, 60 + slot / 8 * 90);
    state.experiment_components.push_back(record);
    return record.name;
  };
  const std::string source = add("电源", 0);
  nodes[0].push_back(source + "∧");
  nodes[1].push_back(source + "∨");
  int slot = 0;
  for (const BlockBranch& branch : circuit.branches) {
    const std::string name = add(branch.key, ++slot);
    const bool rheostat = branch.third >= 0;
    nodes[branch.up].push_back(name + (rheostat ? "左∧" : "∧"));
    nodes[branch.down].push_back(name + (rheostat ? "右∨" : "∨"));
    if (rheostat) nodes[branch.third].push_back(name + "右∧");
  }
  for (const auto& [node, terminals] : nodes)
    for (std::size_t i = 1; i < terminals.size(); ++i) {
      WireRecord wire;
      wire.end_a = terminals[i - 1];
      wire.end_b = terminals[i];
      state.experiment_wires.push_back(wire);
    }
  return state;
}

}  // namespace amp::test_support
