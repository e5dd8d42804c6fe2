#pragma once
// Small builders for the reduction tests: component records made by hand and
// net lists written as brace lists.

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "compute/resistance.h"
#include "model/part_identity.h"
#include "model/records.h"
#include "model/text.h"

namespace amp::testing {

// A part of some resistance unless told (one of none would be a wire).
inline ComponentRecord part(std::string name, std::string type_key, int state = 0, double resistance = 1.0) {
  ComponentRecord record;
  record.name = std::move(name);
  record.type_key = std::move(type_key);
  record.word4 = state;
  record.resistance = resistance;
  identify_part(record);
  return record;
}

// `parts` followed by the two the reduction knows by their roles, the power
// source "电源1" and the multimeter "多用表1": a net list's texts are theirs.
inline OneBased<ComponentRecord> with_roles(OneBased<ComponentRecord> parts = {}) {
  parts.push_back(part("电源1", "电源"));
  parts.push_back(part("多用表1", "多用表"));
  return parts;
}

// The element the reduction in `mode` keeps as its own, as the net lists
// of these tests name it ("" for none).
inline std::string own_name(ReductionMode mode) {
  switch (mode) {
    case ReductionMode::MainSolve:
      return "电源1";
    case ReductionMode::Resistance:
      return "多用表1";
    case ReductionMode::Ammeters:
      return "";
    case ReductionMode::Diagram:
      return std::string(kPseudoSourceName);
  }
  return "";
}

inline NetList net_list(std::initializer_list<std::initializer_list<std::string>> nets) {
  NetList list;
  for (const auto& net : nets) list.push_back(Net(net));
  return list;
}

inline TextList texts(std::initializer_list<std::string> items) { return TextList(items); }

// A random circuit of two-terminal elements between `nodes` nodes, each
// node with `per_node` terminals (so many of its nets have three): element
// ends are paired at random, terminals shuffled within a net and nets
// listed in random order. `extra` elements more join random nodes.
inline NetList random_circuit(std::mt19937& random, int nodes, int per_node, int extra,
                              const std::string& prefix) {
  std::vector<int> stubs;
  for (int n = 0; n < nodes; ++n)
    for (int k = 0; k < per_node; ++k) stubs.push_back(n);
  std::uniform_int_distribution<int> pick(0, nodes - 1);
  for (int k = 0; k < 2 * extra; ++k) stubs.push_back(pick(random));
  std::shuffle(stubs.begin(), stubs.end(), random);
  std::vector<std::vector<std::string>> at_node(nodes);
  for (std::size_t k = 0; k + 1 < stubs.size(); k += 2) {
    const std::string name = prefix + std::to_string(k / 2 + 1);
    at_node[stubs[k]].push_back(name + "∧");
    at_node[stubs[k + 1]].push_back(name + "∨");
  }
  std::shuffle(at_node.begin(), at_node.end(), random);
  NetList list;
  for (auto& node : at_node) {
    if (node.empty()) continue;
    std::shuffle(node.begin(), node.end(), random);
    Net net;
    for (auto& text : node) net.push_back(text);
    list.push_back(std::move(net));
  }
  return list;
}

// What the element of each member terminal text denotes, in order.
inline std::vector<ElementRef> member_elements_of_texts(const ComponentTable& components,
                                                        const PseudoRegistry& registry,
                                                        const TextList& members) {
  std::vector<std::string_view> names;
  names.reserve(members.size());
  for (const std::string_view member : members) names.push_back(member.substr(0, last_char_start(member)));
  return member_elements(components, registry, names);
}

}  // namespace amp::testing
