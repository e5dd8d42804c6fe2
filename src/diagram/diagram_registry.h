#pragma once
// The diagram's registry of pseudo-components: the pseudo source "拟电源1"
// that every diagram is built around, how the passes append their records,
// and the alphabet of operator codes they write.

#include <span>
#include <string>
#include <string_view>

#include "compute/component_table.h"
#include "compute/netlist.h"

namespace amp {

// Which terminals a pseudo-component of a code leaves in the node list.
enum class CodeTerminals {
  TwoEnds,        // name + "∧" and "∨"
  UpOnly,         // name + "∧" alone: it dangles
  ThreeTerminal,  // name + "○", "◎", "●"
};

struct OperatorCode {
  std::string_view code;      // one character
  std::string_view producer;  // the pass that writes it
  int members;                // 0: as many as match (two or more, or any)
  CodeTerminals terminals;
};

// All 182 operator codes (the 181 of the passes and the general block's), grouped by producer.
std::span<const OperatorCode> operator_codes();
// The row of a code; nullptr for a text that is no operator code.
const OperatorCode* find_operator_code(std::string_view code);

// Increments the counter and appends the record "拟组件" + counter with
// resistance 0; returns its name.
std::string append_diagram_record(PseudoRegistry& registry, int& counter, std::string_view code,
                                  TextList members, TextList sides, double width_units, double height_units);

// The registry entry of a pseudo-component's name ("拟组件N" or "拟电源N"),
// or nullptr for a real element or a number outside the registry.
PseudoComponentRecord* registry_entry(PseudoRegistry& registry, std::string_view element_name);

// Appends the pseudo source "拟电源1" (code "*") as entry 1, takes in a
// switch (a part of `parts` of the switch's kind) that sits alone at either
// terminal of "电源1", and renames the source's terminals to "拟电源1∧" and
// "拟电源1∨".
void make_pseudo_source(NetList& nets, const ComponentTable& parts, PseudoRegistry& registry, int& counter);

}  // namespace amp
