#include "diagram/pairs/pair_features.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_rule_language.h"
#include "diagram/rules3/three_terminal_part_rules.h"
#include "model/terminals.h"

namespace amp {
namespace {

// A text an arm or a third terminal may hold: not the pseudo source and
// not a terminal of a three-terminal part.
bool may_hang(const std::string& t) {
  return component_of_terminal(t) != kPseudoSourceName && !is_junction_terminal(t);
}

std::string terminal(std::string_view part, std::size_t mark) {
  return std::string(part) + std::string(kPairMarks[mark]);
}

// The arm at `own` when the node is exactly {own, t} and holds nothing of
// `other`.
void take_arm(const Net& net, const std::string& own, std::string_view other, std::string& arm) {
  if (net.size() != 2 || !list_contains_text(net, own) || node_has_three_terminal_mark(net, other)) return;
  std::string t = other_member_of_pair(own, net);
  if (may_hang(t)) arm = std::move(t);
}

// The numbers of the nodes to read for some texts, ascending, each once:
// every node that holds one of them among them.
using NodesToRead = std::function<std::vector<std::size_t>(const std::vector<std::string>&)>;

PairFeatures features_of(const NetList& nets, std::string_view a, std::string_view b,
                         const NodesToRead& nodes_to_read) {
  PairFeatures f;
  f.a = a;
  f.b = b;
  std::array<std::string, 3> at, bt;
  for (std::size_t m = 0; m < 3; ++m) {
    at[m] = terminal(a, m);
    bt[m] = terminal(b, m);
  }
  // Every test below needs a node holding one of the part's terminals, or
  // of its arms' far ends.
  for (std::size_t n : nodes_to_read({at[0], at[1], at[2], bt[0], bt[1], bt[2]})) {
    const Net& net = nets.at(n);
    for (std::size_t x = 0; x < 3; ++x)
      for (std::size_t y = 0; y < 3; ++y)
        if (list_contains_text(net, at[x]) && list_contains_text(net, bt[y])) {
          f.joined[x][y] = true;
          if (net.size() == 2) f.alone[x][y] = true;
        }
    for (std::size_t m = 0; m < 3; ++m) {
      take_arm(net, at[m], b, f.arm_a[m]);
      take_arm(net, bt[m], a, f.arm_b[m]);
    }
  }
  // The far ends, "" where there is no arm.
  std::array<std::string, 3> far_a, far_b;
  for (std::size_t m = 0; m < 3; ++m) {
    if (!f.arm_a[m].empty()) far_a[m] = other_terminal(f.arm_a[m]);
    if (!f.arm_b[m].empty()) far_b[m] = other_terminal(f.arm_b[m]);
  }
  for (std::size_t n : nodes_to_read({far_a[0], far_a[1], far_a[2], far_b[0], far_b[1], far_b[2]})) {
    const Net& net = nets.at(n);
    for (std::size_t x = 0; x < 3; ++x)
      for (std::size_t y = 0; y < 3; ++y) {
        const bool has_far_a = !far_a[x].empty() && list_contains_text(net, far_a[x]);
        const bool has_far_b = !far_b[y].empty() && list_contains_text(net, far_b[y]);
        if (has_far_a && has_far_b) f.arms_meet[x][y] = true;
        if (has_far_b && list_contains_text(net, at[x])) f.part_meets_b[x][y] = true;
        if (has_far_a && list_contains_text(net, bt[y])) f.a_meets_part[x][y] = true;
      }
  }
  // The sides of T: the part's terminal, then its arm's far end.
  std::array<std::string, 6> side_a, side_b;
  for (std::size_t m = 0; m < 3; ++m) {
    side_a[m] = at[m];
    side_a[m + 3] = far_a[m];
    side_b[m] = bt[m];
    side_b[m + 3] = far_b[m];
  }
  for (std::size_t n : nodes_to_read(std::vector<std::string>(side_a.begin(), side_a.end()))) {
    const Net& net = nets.at(n);
    if (net.size() != 3) continue;
    for (std::size_t p = 0; p < 6; ++p)
      for (std::size_t q = 0; q < 6; ++q) {
        if (side_a[p].empty() || side_b[q].empty()) continue;
        std::string t = third_terminal_of_node(side_a[p], side_b[q], net);
        if (!t.empty() && may_hang(t)) f.third[p][q] = std::move(t);
      }
  }
  return f;
}

}  // namespace

PairFeatures compute_pair_features(const NetList& nets, std::string_view a, std::string_view b) {
  return features_of(nets, a, b, [&](const std::vector<std::string>&) {
    std::vector<std::size_t> every(nets.size());
    for (std::size_t n = 0; n < every.size(); ++n) every[n] = n + 1;
    return every;
  });
}

PairFeatures compute_pair_features(const NetList& nets, const NodesOfText& index, std::string_view a,
                                   std::string_view b) {
  return features_of(nets, a, b, [&](const std::vector<std::string>& texts) {
    std::vector<std::size_t> nodes;
    for (const std::string& text : texts) {
      if (text.empty()) continue;
      const std::vector<std::size_t>& holding = index.nodes(text);
      nodes.insert(nodes.end(), holding.begin(), holding.end());
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
  });
}

}  // namespace amp
