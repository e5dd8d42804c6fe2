#include "compute/distribution.h"

#include <array>
#include <string>

#include "compute/bridge_formula.h"
#include "compute/resistance.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The nodes joined by the five bridge members, in member order: 0 is the
// "∧" end, 1 the first middle node, 2 the "∨" end, 3 the second middle node.
struct BridgeMemberNodes {
  int from;
  int to;
};
constexpr std::array<BridgeMemberNodes, 5> kBridgeMemberNodes{{{0, 1}, {1, 2}, {1, 3}, {0, 3}, {3, 2}}};

double resistance_of(const ComponentTable& components, const PseudoRegistry& registry,
                     std::string_view element) {
  double resistance = 0.0;
  element_resistance(components, registry, element, resistance);
  return resistance;
}

struct Walk {
  const ComponentTable& components;
  const PseudoRegistry& registry;
  int ohmmeter_flag;
  ElementResults& results;

  // A member listed by its "∧" end takes (near, far) as (∧, ∨); one listed by
  // its "∨" end the other way round.
  void member(const std::string& terminal, double near, double far) {
    const std::string element = component_of_terminal(terminal);
    if (terminal.ends_with("∧"))
      element_at(element, near, far);
    else if (terminal.ends_with("∨"))
      element_at(element, far, near);
  }

  void element_at(std::string_view name, double up, double down) {
    double resistance = 0.0;
    const int index = element_resistance(components, registry, name, resistance);
    const double current = divide_or_infinite(up - down, resistance);
    if (index <= 0) {
      results.push_back({std::string(name), up, down, current, ohmmeter_flag});
      return;
    }
    const PseudoComponentRecord& record = registry.at(static_cast<std::size_t>(index));
    if (record.operator_code == "|") {
      for (const std::string& m : record.members) member(m, up, down);
    } else if (record.operator_code == "-") {
      // Potentials fall from `up` by the current times each member's resistance.
      double walked = 0.0;
      for (const std::string& m : record.members) {
        const double rm = resistance_of(components, registry, component_of_terminal(m));
        member(m, up - current * walked, up - current * (walked + rm));
        walked += rm;
      }
    } else if (record.operator_code == "#" && record.members.size() == 5) {
      std::array<double, 5> r{};
      for (std::size_t j = 0; j < 5; ++j)
        r[j] = resistance_of(components, registry, component_of_terminal(record.members.at(j + 1)));
      std::array<double, 5> drop{};
      bridge_resistance(r[0], r[1], r[2], r[3], r[4], up - down, drop[0], drop[1], drop[2], drop[3], drop[4]);
      const std::array<double, 4> node{up, up - drop[0], down, up - drop[3]};
      for (std::size_t j = 0; j < 5; ++j)
        member(record.members.at(j + 1), node[static_cast<std::size_t>(kBridgeMemberNodes[j].from)],
               node[static_cast<std::size_t>(kBridgeMemberNodes[j].to)]);
    }
  }
};

}  // namespace

void distribute_potentials(const ComponentTable& components, const PseudoRegistry& registry,
                           std::string_view element_name, double up, double down, int ohmmeter_flag,
                           ElementResults& results) {
  Walk{components, registry, ohmmeter_flag, results}.element_at(element_name, up, down);
}

}  // namespace amp
