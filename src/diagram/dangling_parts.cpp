/*
 * Replaces elements that lead nowhere by pseudo-components with a single ∧:
 * reduce_self_looped_part takes an element with both ends in one node, reduce_dangling_parts
 * several dangling ones on the same node. far_end_state decides what dangles, on the plain list or
 * through a NodesOfText index. An index describes the list as it was when built, so both passes
 * drop theirs once they have changed a node.
 */
#include "diagram/dangling_parts.h"

#include <optional>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "model/terminals.h"

namespace amp {

int far_end_state(const NetList& nets, std::string_view terminal) {
  if (is_junction_terminal(terminal)) return 3;
  const std::string far = other_terminal(terminal);
  for (const Net& net : nets) {
    if (net.size() == 1 && net.at(1) == far) return 1;
    if (net.size() >= 2 && list_contains_text(net, far)) return 2;
  }
  // A record left with a ∧ alone has no ∨ in the list, so it ends up here and counts as dangling.
  return 1;
}

// The first node that holds the far end decides: a lone text dangles.
int far_end_state(const NetList& nets, const NodesOfText& index, std::string_view terminal) {
  if (is_junction_terminal(terminal)) return 3;
  const std::vector<std::size_t>& holding = index.nodes(other_terminal(terminal));
  return !holding.empty() && nets.at(holding.front()).size() >= 2 ? 2 : 1;
}

int reduce_self_looped_part(NetList& nets, PseudoRegistry& registry, int& counter) {
  TextList names;
  components_in_nets(nets, names);
  int result = 0;
  std::optional<NodesOfText> index;
  for (const std::string& name : names) {
    if (name == kPseudoSourceName || name.empty()) continue;
    const std::string up = name + "∧";
    const std::string down = name + "∨";
    if (!index) index.emplace(nets);
    if (!nodes_join(*index, up, down)) continue;
    const std::string k = append_diagram_record(registry, counter, "@", {up}, {""},
                                                pseudo_component_width(name, registry) + 0.25,
                                                pseudo_component_height(name, registry) + 0.125);
    // The names need not be collected again: the new record has no ∨, so it cannot loop onto
    // itself.
    substitute_in_all_nets(nets, up, k + "∧", down, "");
    index.reset();
    result = 1;
  }
  return result;
}

namespace {

// The terminals of `net` that dangle and may be folded into an "&".
TextList dangling_terminals(const NetList& nets, const NodesOfText& index, const Net& net) {
  TextList dangling;
  for (const std::string& text : net)
    if (component_of_terminal(text) != kPseudoSourceName && !is_junction_terminal(text) && !text.empty() &&
        far_end_state(nets, index, text) == 1)
      dangling.push_back(text);
  return dangling;
}

// Two members 1 and 2 wide, both 1 high, give a record 2.25 wide and 2 high. The first member's
// text becomes k∧ and the others vanish, as do the far ends: {A∧, B∧, C∧} with A and B dangling
// turns into {k∧, C∧}.
void fold_dangling(NetList& nets, const TextList& members, PseudoRegistry& registry, int& counter) {
  double width = 0.0;
  double height = 0.0;
  for (const std::string& member : members) {
    const std::string name = component_of_terminal(member);
    width = max_with_tolerance(width, pseudo_component_width(name, registry));
    height += pseudo_component_height(name, registry);
  }
  const std::string k = append_diagram_record(registry, counter, "&", members, {""}, width + 0.25, height);
  for (std::size_t i = 1; i <= members.size(); ++i)
    substitute_in_all_nets(nets, members.at(i), i == 1 ? k + "∧" : "", other_terminal(members.at(i)), "");
}

}  // namespace

int reduce_dangling_parts(NetList& nets, PseudoRegistry& registry, int& counter) {
  int result = 0;
  bool fired = true;
  // Comes to an end because a fold puts one dangling terminal in the place of two or more.
  while (fired) {
    fired = false;
    const NodesOfText index(nets);
    for (std::size_t j = 1; j <= nets.size() && !fired; ++j) {
      const Net net = nets.at(j);
      // A node of two stays as it is; a dangling element there is what arm_at looks for beside a
      // three-terminal part.
      if (net.size() <= 2) continue;
      const TextList dangling = dangling_terminals(nets, index, net);
      if (dangling.size() < 2) continue;
      fold_dangling(nets, dangling, registry, counter);
      fired = true;
      result = 1;
    }
  }
  return result;
}

}  // namespace amp
