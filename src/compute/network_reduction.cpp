#include "compute/network_reduction.h"

#include <numeric>
#include <string>
#include <vector>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/net_substitution.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "compute/text_index.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

// A terminal of the own element alone in its net.
bool own_terminal_alone(const IndexedNets& nets, const std::string& up, const std::string& down) {
  for (const std::string* text : {&up, &down}) {
    const TerminalId t = nets.find(*text);
    if (t == kNone) continue;
    for (const IndexedNets::Place& place : nets.places(t))
      if (nets.size(place.net) == 1) return true;
  }
  return false;
}

// The bridge step, which runs only when nothing else changes, works on a
// plain net list; the indexes are built again after it merged.
int merge_bridge(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                 int& counter) {
  NetList list = nets.net_list();
  if (merge_bridge(list, nets.mode(), components, registry, counter) == 0) return 0;
  nets = IndexedNets(list, nets.mode());
  return 1;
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

ReductionOutcome reduce_network(NetList& net_list, ReductionMode mode, const ComponentTable& components,
                                PseudoRegistry& registry, int& counter) {
  const std::string own(mode_own_element(mode));
  const std::string own_up = own + "∧";
  const std::string own_down = own + "∨";
  ReductionBound bound(net_list, registry);
  // Every merge takes a terminal out of the nets: about one record for each
  // two terminals, made without moving the ones before.
  registry.reserve(registry.size() + terminal_count(net_list) / 2);
  IndexedNets nets(net_list, mode);
  const ReductionOutcome outcome = [&] {
    try {
      int changed = 1;
      while (changed == 1) {
        if (!bound.next_pass()) return ReductionOutcome::GaveUp;
        changed = 0;
        if (remove_shorted_elements(nets, changed) == 1) return ReductionOutcome::Shorted;
        if (merge_series(nets, components, registry, counter) == 1) changed = 1;
        if (merge_parallel(nets, components, registry, counter) == 1) changed = 1;
        if (changed == 0 && merge_bridge(nets, components, registry, counter) == 1) changed = 1;
        if (changed == 0 && prune_dead_ends(nets, registry) == 1) changed = 1;
        if (own_terminal_alone(nets, own_up, own_down)) return ReductionOutcome::Open;
      }
    } catch (const ReductionBoundReached&) {
      return ReductionOutcome::GaveUp;
    }
    return ReductionOutcome::Reduced;
  }();
  net_list = nets.net_list();
  return outcome;
}

NetList prepared_nets(const NetList& nets, const std::vector<std::uint8_t>& open,
                      const OneBased<ComponentRecord>& components,
                      std::initializer_list<std::string_view> seeds) {
  NetList prepared = nets;
  remove_open_parts(open, components, prepared);
  keep_connected_nets(prepared, seeds);
  return prepared;
}

void keep_connected_nets(NetList& nets, std::initializer_list<std::string_view> seeds) {
  NetGroups groups(nets.size());
  TextIndex element_net(nets.size() * 2);  // views of the texts' element names
  for (std::size_t i = 0; i < nets.size(); ++i)
    for (const std::string& text : nets.at(i + 1)) {
      if (!text.ends_with("∧") && !text.ends_with("∨")) continue;
      const std::string_view element = std::string_view(text).substr(0, last_char_start(text));
      const auto [first, fresh] = element_net.try_emplace(element, i);
      if (!fresh) groups.join(i, first);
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
