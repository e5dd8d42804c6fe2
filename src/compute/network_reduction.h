#pragma once
// The reduction loop that the main solve and the resistance measurement
// share: shorted elements, series, parallel, then bridges and dead ends when
// nothing else changed, until the network between the mode's own element's
// two terminals is one element, the own element is shorted, or it is open;
// a loop that reaches its bound gives up.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/records.h"

namespace amp {

class IndexedNets;

enum class ReductionOutcome {
  Reduced,  // nothing more changes: two nets are left, or the network is beyond the steps
  Shorted,  // both terminals of the own element lie in one net
  Open,     // a terminal of the own element is alone in its net
  GaveUp,   // the loop reached its bound (ReductionBound) without settling
};

// Reduces `nets` in their mode (the main solve or the resistance measurement).
ReductionOutcome reduce_network(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                                int& counter);
// The same on a plain net list of the texts of `components`.
ReductionOutcome reduce_network(NetList& nets, ReductionMode mode, const ComponentTable& components,
                                PseudoRegistry& registry, int& counter);

// Makes `nets`, as made from a numbered list and not changed since, the
// nets a solve reduces: without the terminals of the `open` parts of
// `components` (open_parts in the solve's mode), and of those only the nets
// joined to one holding a seed (keep_connected).
void prepare_nets(IndexedNets& nets, const std::vector<std::uint8_t>& open,
                  const OneBased<ComponentRecord>& components, std::initializer_list<std::string_view> seeds);

// 1-based position of the first net holding `terminal`, 0 when none does.
std::size_t net_holding(const NetList& nets, std::string_view terminal);

}  // namespace amp
