/*
 * Fills each of the two net indexes by one scan of the net positions at its first search; later
 * searches only read the bit set. Until that scan, refresh() and placed() return at once, so
 * earlier changes are not tracked.
 */
#include "compute/net_searches.h"

namespace amp {

NetId SeriesSeeds::first(const NetStore& nets, const InternedTerminals& terminals) {
  if (!ready_) {
    // Set before the scan, since refresh() does nothing while it is false and no seed would be
    // listed.
    ready_ = true;
    for (NetId n = 0; n < nets.net_slots(); ++n) refresh(n, nets, terminals);
  }
  return seeds_.first_from(0);
}

NetId ShortedNets::next(NetId after, const NetStore& nets, const InternedTerminals& terminals) {
  if (!ready_) build(nets, terminals);
  return shorted_.first_from(after + 1);
}

bool ShortedNets::holds_unmarked(NetId n, const NetStore& nets, const InternedTerminals& terminals) {
  for (const TerminalId g : terminals.unmarked())
    if (nets.holds(n, g)) return true;
  return false;
}

void ShortedNets::build(const NetStore& nets, const InternedTerminals& terminals) {
  ready_ = true;
  for (NetId n = 0; n < nets.net_slots(); ++n) {
    if (!nets.alive(n)) continue;
    bool shorted = false;
    nets.for_each_terminal_in(n,
                              [&](TerminalId t) { shorted = shorted || nets.holds(n, terminals.other(t)); });
    if (shorted) shorted_.insert(n);
  }
}

}  // namespace amp
