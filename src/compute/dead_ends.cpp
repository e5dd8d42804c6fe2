#include "compute/dead_ends.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "compute/reduction.h"

namespace amp {

// remove_shorted_elements from `first`, the first net that may hold one.
int remove_listed_shorts(IndexedNets& nets, NetId first, int& changed) {
  const ModeRules& rules = mode_rules(nets.mode());
  for (NetId n = first; n != kNone; n = nets.next_maybe_shorted(n)) {
    // Pairs (j < k) of the net as it is, with copy[k] the other terminal of
    // copy[j]; the texts of every such element are deleted from the net.
    const std::vector<TerminalId> copy = nets.terminals(n);
    std::vector<std::pair<TerminalId, std::size_t>> positions;
    for (std::size_t k = 0; k < copy.size(); ++k) positions.push_back({copy[k], k});
    std::sort(positions.begin(), positions.end());
    std::vector<TerminalId> deleted;
    const auto apply_deletions = [&] {
      std::sort(deleted.begin(), deleted.end());
      deleted.erase(std::unique(deleted.begin(), deleted.end()), deleted.end());
      for (TerminalId t : deleted) nets.erase_in_net(n, t);
    };
    for (std::size_t j = 0; j < copy.size(); ++j) {
      const TerminalId terminal = copy[j];
      if (nets.text(terminal).empty()) continue;
      const TerminalId end = nets.other(terminal);
      for (auto at = std::lower_bound(positions.begin(), positions.end(), std::pair{end, j + 1});
           at != positions.end() && at->first == end; ++at) {
        if (rules.reports_own_short && nets.own(nets.element(terminal))) {
          apply_deletions();
          return 1;
        }
        if (!rules.removes_shorted) continue;
        deleted.push_back(terminal);
        deleted.push_back(end);
        changed = 1;
      }
    }
    apply_deletions();
    nets.mark_clean(n);
  }
  return 0;
}

int remove_shorted_elements(NetList& nets, ReductionMode mode, const ComponentTable& components,
                            int& changed) {
  IndexedNets indexed(nets, mode, 0, terminal_table_of(components));
  int removed = 0;
  const int shorted = remove_shorted_elements(indexed, removed);
  if (removed == 1 || shorted == 1) nets = indexed.net_list();
  if (removed == 1) changed = 1;
  return shorted;
}

int prune_dead_ends(IndexedNets& nets, const PseudoRegistry& registry, OneBased<FreeCircuit>* free_circuits) {
  const ModeRules& rules = mode_rules(nets.mode());
  int result = 0;

  // Nets are only ever removed: their slots stay as many.
  const NetId slots = nets.net_slots();

  // Elements of which only one terminal is left in the nets, in the order
  // their names first appear.
  std::vector<int> elements;
  std::vector<std::uint8_t> listed(static_cast<std::size_t>(nets.element_count()), 0);
  // Whether a net is left empty already; with no erasure after the listing,
  // only such a net could go with the empty ones.
  bool empty_net = false;
  const auto list_elements_in = [&](NetId n) {
    empty_net = empty_net || nets.size(n) == 0;
    nets.for_each_terminal_in(n, [&](TerminalId t) {
      const int element = nets.element(t);
      if (listed[static_cast<std::size_t>(element)] != 0 || nets.element_name(element).empty()) return;
      listed[static_cast<std::size_t>(element)] = 1;
      elements.push_back(element);
    });
  };

  // Elements hanging by a lone terminal go first (later nets see earlier
  // removals). The same walk lists the elements as long as none went:
  // nearly always none does, and the nets are walked once.
  for (NetId n = 0; n < slots; ++n) {
    if (!nets.alive(n)) continue;
    if (rules.prunes_lone_terminals && nets.size(n) == 1) {
      const TerminalId terminal = nets.first_two(n).first;
      if (!nets.kept_alone(terminal)) {
        const TerminalId end = nets.other(terminal);
        nets.erase_everywhere(terminal);
        nets.erase_everywhere(end);
        result = 1;
      }
    }
    if (result == 0) list_elements_in(n);
  }
  // A removal may have taken terminals from nets listed already: the
  // elements are listed again from the nets as the removals left them.
  if (result == 1) {
    elements.clear();
    listed.assign(listed.size(), 0);
    empty_net = false;
    for (NetId n = 0; n < slots; ++n)
      if (nets.alive(n)) list_elements_in(n);
  }
  for (int element : elements) {
    if (nets.own(element)) continue;
    const TerminalId up = nets.element_up(element);
    const TerminalId down = nets.element_down(element);
    const bool has_up = nets.present(up);
    if (has_up == nets.present(down)) continue;
    if (nets.mode() == ReductionMode::Diagram && free_circuits) {
      const std::string& name = nets.element_name(element);
      free_circuits->push_back(FreeCircuit{nets.text(has_up ? up : down),
                                           pseudo_component_width(name, registry),
                                           pseudo_component_height(name, registry)});
    }
    nets.erase_everywhere(up);
    nets.erase_everywhere(down);
    result = 1;
  }

  if ((result == 1 || empty_net) && nets.drop_empty_nets()) result = 1;
  return result;
}

int prune_dead_ends(NetList& nets, ReductionMode mode, const ComponentTable& components,
                    const PseudoRegistry& registry, OneBased<FreeCircuit>* free_circuits) {
  return step_on_net_list(nets, mode, 0, components, [&](IndexedNets& indexed) {
    return prune_dead_ends(indexed, registry, free_circuits);
  });
}

}  // namespace amp
