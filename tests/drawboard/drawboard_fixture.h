#pragma once
// Small hand drawings built in code for the board's tests.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

#include "model/global_state.h"
#include "model/part_identity.h"
#include "model/type_keys.h"

namespace amp::test {

// The type key of the kind whose names begin as this one does ("双掷开关1":
// "双掷"), the longest such beginning deciding.
inline std::string symbol_type_key(const std::string& name) {
  const TypeKeyRow* found = nullptr;
  for (const TypeKeyRow& row : kTypeKeys)
    if (name.starts_with(row.name_prefix) &&
        (found == nullptr || row.name_prefix.size() > found->name_prefix.size()))
      found = &row;
  return found != nullptr ? std::string(found->key) : std::string();
}

inline ComponentRecord board_symbol(const std::string& name, int code, int column, int row) {
  ComponentRecord symbol;
  symbol.name = name;
  symbol.type_key = symbol_type_key(name);
  identify_part(symbol);
  symbol.word19 = code;
  symbol.x = column;
  symbol.y = row;
  return symbol;
}

inline WireRecord board_wire(int number, std::initializer_list<Point> points) {
  WireRecord wire;
  wire.number = number;
  for (const Point& p : points) wire.points.push_back(p);
  return wire;
}

// The joints of a hand drawing, as the diagram builder takes them: the sets
// of two or more terminal texts joined, each sorted, in order.
inline std::vector<std::vector<std::string>> drawing_joints(const GlobalState& state) {
  NetList list;
  build_drawing_node_list(state.drawing_wires, state.drawing_junction_nodes, list);
  std::vector<std::vector<std::string>> out;
  for (const Net& net : list) {
    std::vector<std::string> joint(net.begin(), net.end());
    std::sort(joint.begin(), joint.end());
    if (joint.size() > 1) out.push_back(joint);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace amp::test
