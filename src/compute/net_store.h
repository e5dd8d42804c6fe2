#pragma once
// The nets of a net list as the reduction steps change them, by their
// position in the list they were built from (0-based), and where each
// terminal stands: its places, each a net and a slot in that net.
//
// Order is kept exactly as in the list built from: nets are only ever
// removed, never inserted, so a net's position orders it; within a net
// every slot keeps its place, and a slot whose terminal was erased is left
// empty until the net is compacted. Terminals are never added to a net, so
// nets only shrink.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "compute/interned_terminals.h"
#include "compute/netlist.h"
#include "compute/small_list.h"

namespace amp {

// One occurrence of a terminal: its net and its slot in that net.
struct NetPlace {
  NetId net;
  int slot;
  bool operator==(const NetPlace&) const = default;
};

// The places of one terminal: nearly always one.
using PlaceList = SmallList<NetPlace, 1>;

class NetStore {
 public:
  // `nets` empty nets, with room for `slots` slots; the room of every table is kept.
  void reset(std::size_t nets, std::size_t slots);
  // Room for the places of every terminal below `count`.
  void track_terminals(std::size_t count) {
    if (places_.size() < count) places_.resize(count);
  }

  // Places terminal t at the end of net n, as the list built from had it.
  void place_at_end(NetId n, TerminalId t, bool junction);
  // The one change of a slot: `place` holds `to` from now on (kNone: it is
  // erased), and the terminal it held loses that place. The terminal it
  // held is returned; `junctions` is what the change adds to the net's
  // count of junction terminals. In line: every change of a place runs it.
  TerminalId put(NetPlace place, TerminalId to, int junctions) {
    Net& net = nets_[static_cast<std::size_t>(place.net)];
    TerminalId& slot = run(place.net)[static_cast<std::size_t>(place.slot)];
    const TerminalId from = slot;
    slot = to;
    places_[static_cast<std::size_t>(from)].erase(place);
    net.junctions += junctions;
    if (to != kNone) {
      places_[static_cast<std::size_t>(to)].push_back(place);
      return from;
    }
    --net.live;
    // A net whose slots are mostly empty is compacted before the next search.
    const std::size_t empty = net.size - net.live;
    if (empty > 4 && empty > net.live && !net.sparse) {
      net.sparse = true;
      sparse_.push_back(place.net);
    }
    return from;
  }
  // Takes net n, whose terminals were all erased, out of the list.
  void remove(NetId n);
  // Compacts the nets whose slots are mostly empty, keeping the order of
  // the others; every place held elsewhere is stale after it.
  void compact_sparse_nets() {
    if (!sparse_.empty()) compact_listed();
  }

  NetId net_slots() const { return static_cast<NetId>(nets_.size()); }
  bool alive(NetId n) const { return net(n).alive; }
  // The terminals net n holds.
  std::size_t size(NetId n) const { return net(n).live; }
  bool has_junction(NetId n) const { return net(n).junctions > 0; }
  const PlaceList& places(TerminalId t) const { return places_[static_cast<std::size_t>(t)]; }
  // Whether terminal t stands anywhere.
  bool present(TerminalId t) const { return t != kNone && !places(t).empty(); }
  // Whether net n holds terminal t.
  bool holds(NetId n, TerminalId t) const {
    for (const NetPlace& place : places(t))
      if (place.net == n) return true;
    return false;
  }
  // The slots of net n, empty ones included.
  std::size_t slots_in(NetId n) const { return net(n).size; }
  // The terminal in a slot, kNone when it is empty.
  TerminalId at(NetPlace place) const { return run(place.net)[static_cast<std::size_t>(place.slot)]; }
  // The terminals of a net in order.
  std::vector<TerminalId> terminals(NetId n) const;
  // The same, each handed to f without making a list.
  template <typename F>
  void for_each_terminal_in(NetId n, F f) const {
    for (const TerminalId t : run(n))
      if (t != kNone) f(t);
  }
  // The first two terminals of a net, kNone for those it lacks.
  std::pair<TerminalId, TerminalId> first_two(NetId n) const {
    std::pair<TerminalId, TerminalId> two{kNone, kNone};
    for (const TerminalId t : run(n)) {
      if (t == kNone) continue;
      if (two.first != kNone) {
        two.second = t;
        break;
      }
      two.first = t;
    }
    return two;
  }
  // The number of terminal occurrences in all nets.
  std::size_t terminal_count() const;
  // The nets as a net list, in order, written over `into`, whose lists keep
  // their room.
  void net_list(const InternedTerminals& terminals, NetList& into) const;

 private:
  // A net's slots are a run of `slots_`, where the list built from put them.
  struct Net {
    std::size_t first = 0;  // the first slot in slots_
    std::size_t size = 0;   // slots, empty ones included
    std::size_t live = 0;
    int junctions = 0;
    bool alive = true;
    bool sparse = false;  // listed in sparse_
  };
  const Net& net(NetId n) const { return nets_[static_cast<std::size_t>(n)]; }
  std::span<TerminalId> run(NetId n) {
    const Net& at = net(n);
    return {slots_.data() + at.first, at.size};
  }
  std::span<const TerminalId> run(NetId n) const {
    const Net& at = net(n);
    return {slots_.data() + at.first, at.size};
  }
  void compact_listed();
  void compact(NetId n);

  std::vector<Net> nets_;
  std::vector<TerminalId> slots_;  // every net's slots, net after net; kNone where a terminal was erased
  std::vector<PlaceList> places_;  // by terminal
  std::vector<NetId> sparse_;      // nets with many empty slots, compacted before the next search
};

}  // namespace amp
