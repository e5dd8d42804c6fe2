#include "compute/distribution.h"

#include <array>
#include <utility>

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
constexpr std::size_t kBridgeMembers = kBridgeMemberNodes.size();

// Member j of record k: what it denoted when the record was made, which
// is what it denotes now unless it has a pseudo-component's name and
// denoted no record then (a record made later may carry that name); else
// looked up by its element's name.
ElementRef member_element(const ComponentTable& components, const PseudoRegistry& registry, std::size_t k,
                          std::size_t j) {
  const PseudoComponentRecord& record = registry.at(k);
  if (j <= record.member_elements.size()) {
    const ElementRef& made = record.member_elements[j - 1];
    if (!made.pseudo_named) return made;
  }
  return resolve_element(components, registry, component_of_terminal(record.members.at(j)));
}

}  // namespace

DistributionPlan::DistributionPlan(const ComponentTable& components, const PseudoRegistry& registry,
                                   std::string_view element_name)
    : element_name_(element_name) {
  add(components, registry, resolve_element(components, registry, element_name), Listed::ByUp,
      element_name_);
}

void DistributionPlan::add(const ComponentTable& components, const PseudoRegistry& registry,
                           const ElementRef& element, Listed listed, std::string result_name) {
  const std::size_t at = nodes_.size();
  nodes_.push_back({element, element.record == 0 ? Group::Real : Group::None, listed, 0, {}, 0});
  if (element.record == 0) {
    nodes_[at].result_name = std::move(result_name);
    // A whole component's element is the first component so named.
    nodes_[at].component = element.half.empty() ? element.component : 0;
  } else if (listed != Listed::Unlisted) {
    const std::size_t k = element.record;
    const PseudoComponentRecord& record = registry.at(k);
    const std::size_t count = record.members.size();
    Group group = Group::None;
    if (record.operator_code == "-") group = Group::Series;
    if (record.operator_code == "|") group = Group::Parallel;
    if (record.operator_code == "#" && count == kBridgeMembers) group = Group::Bridge;
    nodes_[at].group = group;  // before the members: adding them moves the nodes
    if (group != Group::None)
      for (std::size_t j = 1; j <= count; ++j) {
        const std::string& terminal = record.members.at(j);
        const Listed member_listed = terminal.ends_with("∧")   ? Listed::ByUp
                                     : terminal.ends_with("∨") ? Listed::ByDown
                                                                : Listed::Unlisted;
        add(components, registry, member_element(components, registry, k, j), member_listed,
            member_listed == Listed::Unlisted ? std::string()
                                              : terminal.substr(0, last_char_start(terminal)));
      }
  }
  nodes_[at].end = nodes_.size();
}

struct DistributionPlan::Walk {
  const DistributionPlan& plan;
  const ComponentTable& components;
  const PseudoRegistry& registry;
  int ohmmeter_flag;
  ElementResults& results;

  double resistance(std::size_t i) const { return resistance_of(plan.nodes_[i].element, components, registry); }

  void member(std::size_t i, double near, double far) {
    switch (plan.nodes_[i].listed) {
      case Listed::ByUp:
        element_at(i, near, far);
        break;
      case Listed::ByDown:
        element_at(i, far, near);
        break;
      case Listed::Unlisted:
        break;
    }
  }

  void element_at(std::size_t i, double up, double down) {
    const Node& node = plan.nodes_[i];
    const double current = divide_or_infinite(up - down, resistance(i));
    switch (node.group) {
      case Group::Real:
        results.emplace_back(node.result_name, up, down, current, ohmmeter_flag, node.component);
        break;
      case Group::Parallel:
        for (std::size_t j = i + 1; j < node.end; j = plan.nodes_[j].end) member(j, up, down);
        break;
      case Group::Series: {
        // Potentials fall from `up` by the current times each member's resistance.
        double walked = 0.0;
        for (std::size_t j = i + 1; j < node.end; j = plan.nodes_[j].end) {
          const double rm = resistance(j);
          member(j, up - current * walked, up - current * (walked + rm));
          walked += rm;
        }
        break;
      }
      case Group::Bridge: {
        std::array<std::size_t, kBridgeMembers> at{};
        std::array<double, kBridgeMembers> r{};
        for (std::size_t m = 0, j = i + 1; m < kBridgeMembers; ++m, j = plan.nodes_[j].end) {
          at[m] = j;
          r[m] = resistance(j);
        }
        std::array<double, kBridgeMembers> drop{};
        bridge_resistance(r[0], r[1], r[2], r[3], r[4], up - down, drop[0], drop[1], drop[2], drop[3], drop[4]);
        const std::array<double, 4> potential{up, up - drop[0], down, up - drop[3]};
        for (std::size_t m = 0; m < kBridgeMembers; ++m)
          member(at[m], potential[static_cast<std::size_t>(kBridgeMemberNodes[m].from)],
                 potential[static_cast<std::size_t>(kBridgeMemberNodes[m].to)]);
        break;
      }
      case Group::None:
        break;
    }
  }
};

void DistributionPlan::distribute(const ComponentTable& components, const PseudoRegistry& registry, double up,
                                  double down, int ohmmeter_flag, ElementResults& results) const {
  results.reserve(results.size() + nodes_.size());
  Walk{*this, components, registry, ohmmeter_flag, results}.element_at(0, up, down);
}

}  // namespace amp
