#include "compute/distribution.h"

#include <array>
#include <span>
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
  add(components, registry, resolve_element(components, registry, element_name), Listed::ByUp, element_name_);
}

void DistributionPlan::add(const ComponentTable& components, const PseudoRegistry& registry,
                           const ElementRef& element, Listed listed, std::string result_name) {
  const std::size_t at = nodes_.size();
  reads_.add(at, resistance_source(element));
  nodes_.push_back({element.record == 0 ? Group::Real : Group::None, listed, 0});
  if (element.record == 0) {
    // A whole component's element is the first component so named.
    if (listed != Listed::Unlisted) {
      real_results_.push_back({at, std::move(result_name)});
      if (element.half.empty())
        found_.push_back({element.component, components.catalog().serial()});
      else
        found_.emplace_back();
    }
  } else if (listed != Listed::Unlisted) {
    const std::size_t k = element.record;
    const PseudoComponentRecord& record = registry.at(k);
    const std::size_t count = record.members.size();
    Group group = Group::None;
    if (record.operator_code == "-") group = Group::Series;
    if (record.operator_code == "|") group = Group::Parallel;
    if (record.operator_code == "#" && count == kBridgeMembers) group = Group::Bridge;
    nodes_[at].group = group;  // before the members: adding them moves the nodes
    if (group != Group::None) {
      groups_.push_back(at);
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
  }
  nodes_[at].end = nodes_.size();
}

void DistributionPlan::distribute(const ComponentTable& components, const PseudoRegistry& registry, double up,
                                  double down, int ohmmeter_flag, ResultWriter& results,
                                  std::optional<double> through) {
  const std::size_t count = nodes_.size();
  resistance_.resize(count);
  ends_.resize(count);
  // Views held locally: the results written below cannot move them.
  const std::span<const Node> nodes(nodes_);
  const std::span<const double> resistance(resistance_);
  const std::span<Ends> ends(ends_);
  reads_.read(resistance_.data(), components, registry);
  // An unlisted node's ends are set too, and never read.
  const auto take = [&](std::size_t i, double near, double far) {
    ends[i] = nodes[i].listed == Listed::ByDown ? Ends{far, near} : Ends{near, far};
  };
  ends[0] = {up, down};
  // Depth first is list order: every group's own ends are set by the group
  // above it before it passes them on to its members.
  for (const std::size_t i : groups_) {
    const Node& node = nodes[i];
    const auto [u, d] = ends[i];
    switch (node.group) {
      case Group::Parallel:
        for (std::size_t j = i + 1; j < node.end; j = nodes[j].end) take(j, u, d);
        break;
      case Group::Series: {
        // Potentials fall from `u` by the current times each member's resistance.
        const double current = divide_or_infinite(u - d, resistance[i]);
        double walked = 0.0;
        for (std::size_t j = i + 1; j < node.end; j = nodes[j].end) {
          const double rm = resistance[j];
          take(j, u - current * walked, u - current * (walked + rm));
          walked += rm;
        }
        break;
      }
      case Group::Bridge: {
        std::array<std::size_t, kBridgeMembers> at{};
        std::array<double, kBridgeMembers> r{};
        for (std::size_t m = 0, j = i + 1; m < kBridgeMembers; ++m, j = nodes[j].end) {
          at[m] = j;
          r[m] = resistance[j];
        }
        std::array<double, kBridgeMembers> drop{};
        bridge_resistance(r[0], r[1], r[2], r[3], r[4], u - d, drop[0], drop[1], drop[2], drop[3], drop[4]);
        const std::array<double, 4> potential{u, u - drop[0], d, u - drop[3]};
        for (std::size_t m = 0; m < kBridgeMembers; ++m)
          take(at[m], potential[static_cast<std::size_t>(kBridgeMemberNodes[m].from)],
               potential[static_cast<std::size_t>(kBridgeMemberNodes[m].to)]);
        break;
      }
      case Group::Real:
      case Group::None:
        break;
    }
  }
  results.reserve(real_results_.size());
  results.found_next(found_);
  for (const RealResult& real : real_results_) {
    const auto [u, d] = ends[real.node];
    const double current =
        real.node == 0 && through ? *through : divide_or_infinite(u - d, resistance[real.node]);
    results.put(real.name, u, d, current, ohmmeter_flag);
  }
}

}  // namespace amp
