#include "compute/distribution.h"

#include <array>
#include <string>

#include "compute/bridge_formula.h"
#include "compute/resistance.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

// The nodes joined by the five bridge members, in member order: 0 is the
// "∧" end, 1 the first middle node, 2 the "∨" end, 3 the second middle node.
struct BridgeMemberNodes {
  int from;
  int to;
};
constexpr std::array<BridgeMemberNodes, 5> kBridgeMemberNodes{{{0, 1}, {1, 2}, {1, 3}, {0, 3}, {3, 2}}};

struct Walk {
  const ComponentTable& components;
  const PseudoRegistry& registry;
  int ohmmeter_flag;
  ElementResults& results;

  // Member j of record k: what it denoted when the record was made, which
  // is what it denotes now unless it has a pseudo-component's name and
  // denoted no record then (a record made later may carry that name); else
  // looked up by its element's name.
  ElementRef member_element(std::size_t k, std::size_t j) const {
    const PseudoComponentRecord& record = registry.at(k);
    const std::string& terminal = record.members.at(j);
    if (j <= record.member_elements.size()) {
      const ElementRef& made = record.member_elements[j - 1];
      if (!made.pseudo_named) return made;
    }
    return resolve_element(components, registry, component_of_terminal(terminal));
  }

  double member_resistance(std::size_t k, std::size_t j) const {
    return resistance_of(member_element(k, j), components, registry);
  }

  // A member listed by its "∧" end takes (near, far) as (∧, ∨); one listed by
  // its "∨" end the other way round.
  void member(std::size_t k, std::size_t j, double near, double far) {
    const std::string& terminal = registry.at(k).members.at(j);
    if (terminal.ends_with("∧"))
      element_at(member_element(k, j), Named::ByTerminal, terminal, near, far);
    else if (terminal.ends_with("∨"))
      element_at(member_element(k, j), Named::ByTerminal, terminal, far, near);
  }

  // `text` is the element's name, or a terminal of it; a real element's
  // result takes the name.
  enum class Named { ByName, ByTerminal };
  void element_at(const ElementRef& element, Named named, std::string_view text, double up, double down) {
    const double resistance = resistance_of(element, components, registry);
    const double current = divide_or_infinite(up - down, resistance);
    if (element.record == 0) {
      const std::string_view name = named == Named::ByName ? text : text.substr(0, last_char_start(text));
      // A whole component's element is the first component so named.
      const std::size_t first = element.half.empty() ? element.component : 0;
      results.push_back({std::string(name), up, down, current, ohmmeter_flag, first});
      return;
    }
    const std::size_t k = element.record;
    const PseudoComponentRecord& record = registry.at(k);
    const std::size_t count = record.members.size();
    if (record.operator_code == "|") {
      for (std::size_t j = 1; j <= count; ++j) member(k, j, up, down);
    } else if (record.operator_code == "-") {
      // Potentials fall from `up` by the current times each member's resistance.
      double walked = 0.0;
      for (std::size_t j = 1; j <= count; ++j) {
        const double rm = member_resistance(k, j);
        member(k, j, up - current * walked, up - current * (walked + rm));
        walked += rm;
      }
    } else if (record.operator_code == "#" && count == 5) {
      std::array<double, 5> r{};
      for (std::size_t j = 0; j < 5; ++j) r[j] = member_resistance(k, j + 1);
      std::array<double, 5> drop{};
      bridge_resistance(r[0], r[1], r[2], r[3], r[4], up - down, drop[0], drop[1], drop[2], drop[3], drop[4]);
      const std::array<double, 4> node{up, up - drop[0], down, up - drop[3]};
      for (std::size_t j = 0; j < 5; ++j)
        member(k, j + 1, node[static_cast<std::size_t>(kBridgeMemberNodes[j].from)],
               node[static_cast<std::size_t>(kBridgeMemberNodes[j].to)]);
    }
  }
};

}  // namespace

void distribute_potentials(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name, double up, double down, int ohmmeter_flag,
                           ElementResults& results) {
  // Every record groups two or more members, so the walk reaches more real
  // elements than there are records.
  results.reserve(results.size() + registry.size() + 1);
  Walk{components, registry, ohmmeter_flag, results}.element_at(
      resolve_element(components, registry, element_name), Walk::Named::ByName, element_name, up, down);
}

}  // namespace amp
