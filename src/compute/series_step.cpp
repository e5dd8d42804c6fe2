#include "compute/series_step.h"

#include <deque>

#include "compute/net_substitution.h"
#include "compute/reduction.h"

namespace amp {

namespace {

// The first net that can start a chain: exactly two terminals of two
// different mergeable elements (in the diagram, no junction). 0 when none.
std::size_t find_seed(const NetList& nets, ReductionMode mode, int multimeter_flag) {
  for (std::size_t i = 1; i <= nets.size(); ++i) {
    const Net& net = nets.at(i);
    if (mode == ReductionMode::Diagram && net_has_junction(net)) continue;
    if (net.size() == 2 && component_of_terminal(net.at(1)) != component_of_terminal(net.at(2)) &&
        element_may_merge(net.at(1), mode, multimeter_flag) &&
        element_may_merge(net.at(2), mode, multimeter_flag))
      return i;
  }
  return 0;
}

}  // namespace

int merge_series(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  int result = 0;
  for (;;) {
    const std::size_t seed = find_seed(nets, mode, multimeter_flag);
    if (seed == 0) return result;
    // Members from the chain's "∧" end to its "∨" end, each by the terminal
    // through which the walk enters its element.
    const Net& seed_net = nets.at(seed);
    std::deque<std::string> chain{other_terminal(seed_net.at(1)), seed_net.at(2)};
    // Diagram units: widths add up, the chain is as high as its highest member.
    const bool units = mode_computes_units(mode);
    const std::string seed_element = component_of_terminal(seed_net.at(1));
    double width = units ? pseudo_component_width(seed_element, registry) : 0.0;
    double height = units ? pseudo_component_height(seed_element, registry) : 0.0;
    const auto add_units = [&](const std::string& terminal) {
      if (!units) return;
      const std::string element = component_of_terminal(terminal);
      width += pseudo_component_width(element, registry);
      height = max_with_tolerance(height, pseudo_component_height(element, registry));
    };
    add_units(seed_net.at(2));

    // One pass over the other nets: a net of two terminals that continues
    // either end of the chain becomes inner to it.
    NetList kept;
    for (std::size_t i = 1; i <= nets.size(); ++i) {
      if (i == seed) continue;
      Net& net = nets.at(i);
      if ((mode == ReductionMode::Diagram && net_has_junction(net)) || net.size() != 2) {
        kept.push_back(std::move(net));
        continue;
      }
      const std::string& a = net.at(1);
      const std::string& b = net.at(2);
      const std::string& first = chain.front();
      const std::string last_out = other_terminal(chain.back());
      std::string added;  // the terminal of the new element that joins the chain
      if (first == a && element_may_merge(b, mode, multimeter_flag)) {
        added = b;
        chain.push_front(other_terminal(b));
      } else if (first == b && element_may_merge(a, mode, multimeter_flag)) {
        added = a;
        chain.push_front(other_terminal(a));
      } else if (last_out == a && element_may_merge(b, mode, multimeter_flag)) {
        added = b;
        chain.push_back(b);
      } else if (last_out == b && element_may_merge(a, mode, multimeter_flag)) {
        added = a;
        chain.push_back(a);
      } else {
        kept.push_back(std::move(net));
        continue;
      }
      add_units(added);
    }

    const std::string front = chain.front();
    const std::string back = other_terminal(chain.back());
    TextList members;
    for (std::string& member : chain) members.push_back(std::move(member));
    const std::string name = next_pseudo_name(counter);
    append_pseudo_record(registry, name, "-", std::move(members), mode, components, width, height);
    substitute_in_all_nets(kept, front, name + "∧", back, name + "∨");
    nets = std::move(kept);
    result = 1;
  }
}

}  // namespace amp
