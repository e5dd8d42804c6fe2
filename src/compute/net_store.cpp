/*
 * Keeps each net's terminals as a run of one shared slot array and, by terminal, the places where
 * it stands, and changes the two together. After reset() and track_terminals(), place_at_end()
 * fills the nets; put() then changes or empties slots, and compaction closes the gaps.
 */
#include "compute/net_store.h"

namespace amp {

void NetStore::reset(std::size_t nets, std::size_t slots) {
  nets_.assign(nets, Net{});
  slots_.clear();
  slots_.reserve(slots);
  // The lists stay made from index to index, emptied, so that the next
  // index does not make them again.
  for (PlaceList& places : places_) places.clear();
  sparse_.clear();
}

void NetStore::place_at_end(NetId n, TerminalId t, bool junction) {
  Net& net = nets_[static_cast<std::size_t>(n)];
  // The run starts at the array's present end and must stay unbroken, so a net has to be filled
  // completely before the next one begins.
  if (net.size == 0) net.first = slots_.size();
  places_[static_cast<std::size_t>(t)].push_back({n, static_cast<int>(net.size)});
  slots_.push_back(t);
  ++net.size;
  ++net.live;
  if (junction) ++net.junctions;
}

void NetStore::remove(NetId n) {
  Net& net = nets_[static_cast<std::size_t>(n)];
  net.alive = false;
}

void NetStore::compact_listed() {
  for (const NetId n : sparse_) {
    nets_[static_cast<std::size_t>(n)].sparse = false;
    if (alive(n)) compact(n);
  }
  sparse_.clear();
}

void NetStore::compact(NetId n) {
  const std::span<TerminalId> slots = run(n);
  std::size_t kept = 0;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    const TerminalId t = slots[s];
    if (t == kNone) continue;
    const std::size_t moved = kept++;
    slots[moved] = t;
    if (moved == s) continue;
    // Slots 7, empty, 9 become 7, 9, and terminal 9's place goes from slot 2 to 1. The slot is
    // compared too, as a terminal may stand twice in the net.
    for (NetPlace& place : places_[static_cast<std::size_t>(t)])
      if (place == NetPlace{n, static_cast<int>(s)}) {
        place.slot = static_cast<int>(moved);
        break;
      }
  }
  nets_[static_cast<std::size_t>(n)].size = kept;
}

std::vector<TerminalId> NetStore::terminals(NetId n) const {
  std::vector<TerminalId> list;
  list.reserve(size(n));
  for_each_terminal_in(n, [&](TerminalId t) { list.push_back(t); });
  return list;
}

std::size_t NetStore::terminal_count() const {
  std::size_t count = 0;
  for (const Net& net : nets_)
    if (net.alive) count += net.live;
  return count;
}

void NetStore::net_list(const InternedTerminals& terminals, NetList& into) const {
  std::size_t count = 0;
  for (NetId n = 0; n < net_slots(); ++n) {
    if (!alive(n)) continue;
    if (count == into.size()) into.emplace_back();
    amp::Net& list = into.at(++count);
    list.clear();
    list.reserve(size(n));
    for_each_terminal_in(n, [&](TerminalId t) { list.emplace_back(terminals.text(t)); });
  }
  // Drops the lists left over when `into` held more nets before.
  into.resize(count);
}

}  // namespace amp
