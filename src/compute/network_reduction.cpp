#include "compute/network_reduction.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/indexed_nets.h"
#include "compute/net_substitution.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The own element's two ends in the index (kNone for an end not met). The
// steps add only their own elements' ends, so these stay what they are
// while the index lives.
std::pair<TerminalId, TerminalId> own_ends(const IndexedNets& nets) {
  const int own = nets.own_element();
  if (own == kNone) return {kNone, kNone};
  return {nets.element_up(own), nets.element_down(own)};
}

// A terminal of the own element alone in its net. Asked after every pass:
// each end is looked at in line, nearly always standing in one net only.
bool own_terminal_alone(const IndexedNets& nets, std::pair<TerminalId, TerminalId> ends) {
  const auto alone = [&](TerminalId t) {
    if (t == kNone) return false;
    const PlaceList& places = nets.places(t);
    if (places.size() == 1) return nets.size(places[0].net) == 1;
    for (const IndexedNets::Place& place : places)
      if (nets.size(place.net) == 1) return true;
    return false;
  };
  return alone(ends.first) || alone(ends.second);
}

}  // namespace

ReductionOutcome reduce_network(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                                int& counter) {
  const std::pair<TerminalId, TerminalId> own = own_ends(nets);
  const std::size_t terminals = nets.terminal_count();
  ReductionBound bound(terminals, registry);
  // Every merge takes a terminal out of the nets: about one record for each
  // two terminals, made without moving the ones before.
  registry.reserve(registry.size() + terminals / 2);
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
      if (own_terminal_alone(nets, own)) return ReductionOutcome::Open;
    }
  } catch (const ReductionBoundReached&) {
    return ReductionOutcome::GaveUp;
  }
  return ReductionOutcome::Reduced;
}

ReductionOutcome reduce_network(NetList& net_list, ReductionMode mode, const ComponentTable& components,
                                PseudoRegistry& registry, int& counter) {
  IndexedNets nets(net_list, mode, 0, terminal_table_of(components));
  const ReductionOutcome outcome = reduce_network(nets, components, registry, counter);
  net_list = nets.net_list();
  return outcome;
}

void prepare_nets(IndexedNets& nets, const std::vector<std::uint8_t>& open,
                  const OneBased<ComponentRecord>& components,
                  std::initializer_list<std::string_view> seeds) {
  // The open parts' texts are made only when there are any.
  if (std::any_of(open.begin(), open.end(), [](std::uint8_t parts) { return parts != 0; }))
    for (const std::string& text : open_texts(open, components)) nets.erase_everywhere(nets.find(text));
  nets.keep_connected(seeds);
}

std::size_t net_holding(const NetList& nets, std::string_view terminal) {
  for (std::size_t i = 1; i <= nets.size(); ++i)
    if (list_contains_text(nets.at(i), terminal) == 1) return i;
  return 0;
}

}  // namespace amp
