#include "compute/network_reduction.h"

#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "model/terminals.h"

namespace amp {
namespace {

bool own_terminal_alone(const NetList& nets, std::string_view own) {
  const std::string up = std::string(own) + "∧";
  const std::string down = std::string(own) + "∨";
  for (const Net& net : nets)
    if (net.size() == 1 && (net.front() == up || net.front() == down)) return true;
  return false;
}

// Union-find over net positions (0-based).
struct NetGroups {
  std::vector<std::size_t> parent;
  explicit NetGroups(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
  std::size_t root(std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  void join(std::size_t a, std::size_t b) { parent[root(a)] = root(b); }
};

}  // namespace

ReductionOutcome reduce_network(NetList& nets, ReductionMode mode, const ComponentTable& components,
                                PseudoRegistry& registry, int& counter) {
  const std::string_view own = mode_own_element(mode);
  ReductionBound bound(nets, registry);
  try {
    int changed = 1;
    while (changed == 1) {
      if (!bound.next_pass()) return ReductionOutcome::GaveUp;
      changed = 0;
      if (remove_shorted_elements(nets, mode, changed) == 1) return ReductionOutcome::Shorted;
      if (merge_series(nets, mode, 0, components, registry, counter) == 1) changed = 1;
      if (merge_parallel(nets, mode, 0, components, registry, counter) == 1) changed = 1;
      if (changed == 0 && merge_bridge(nets, mode, components, registry, counter) == 1) changed = 1;
      if (changed == 0 && prune_dead_ends(nets, mode, registry) == 1) changed = 1;
      if (own_terminal_alone(nets, own)) return ReductionOutcome::Open;
    }
  } catch (const ReductionBoundReached&) {
    return ReductionOutcome::GaveUp;
  }
  return ReductionOutcome::Reduced;
}

void keep_connected_nets(NetList& nets, std::initializer_list<std::string_view> seeds) {
  NetGroups groups(nets.size());
  std::unordered_map<std::string, std::size_t> element_net;
  for (std::size_t i = 0; i < nets.size(); ++i)
    for (const std::string& text : nets.at(i + 1)) {
      if (!text.ends_with("∧") && !text.ends_with("∨")) continue;
      const auto [it, fresh] = element_net.try_emplace(component_of_terminal(text), i);
      if (!fresh) groups.join(i, it->second);
    }
  std::vector<bool> reached_root(nets.size(), false);
  for (std::string_view seed : seeds)
    if (const std::size_t at = net_holding(nets, seed); at != 0) reached_root[groups.root(at - 1)] = true;
  NetList kept;
  for (std::size_t i = 0; i < nets.size(); ++i)
    if (reached_root[groups.root(i)]) kept.push_back(std::move(nets.at(i + 1)));
  nets = std::move(kept);
}

std::size_t net_holding(const NetList& nets, std::string_view terminal) {
  for (std::size_t i = 1; i <= nets.size(); ++i)
    if (list_contains_text(nets.at(i), terminal) == 1) return i;
  return 0;
}

}  // namespace amp
