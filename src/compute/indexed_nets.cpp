/*
 * Keeps a list of nets as terminal ids standing in slots of numbered nets, and changes and
 * searches it in that form. Texts become ids through terminals_, while nets_ records which places
 * each id holds. Renaming, dropping and erasing terminals all come down to move_place, which
 * updates nets_ first and then the seeds, shorted nets and pairs that the searches at the end
 * answer from. A caller may lend a Room, whose lists are used for the object's lifetime and
 * swapped back by the destructor.
 */
#include "compute/indexed_nets.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "compute/reduction.h"

namespace amp {

IndexedNets::IndexedNets(std::size_t nets, std::size_t texts, ReductionMode mode, int multimeter_flag,
                         std::shared_ptr<const TerminalTable> table, Room* room)
    : room_(room) {
  // The swap comes before the resets, so that they work on the room's lists and can reuse their
  // storage. The room must outlive this object. groups_ and scratch_moves_ are not reset here
  // because their users clear them first.
  if (room_ != nullptr) swap_parts(*room_);
  terminals_.reset(mode, multimeter_flag, texts, std::move(table));
  nets_.reset(nets, texts);
  seeds_.reset(nets);
  pairs_.reset();
  shorted_.reset(nets);
}

std::shared_ptr<const TerminalTable> terminal_table_of(const ComponentTable& components) {
  if (components.components().empty()) return nullptr;
  return std::make_shared<const TerminalTable>(components.components(), components.catalog());
}

IndexedNets::~IndexedNets() {
  if (room_ != nullptr) swap_parts(*room_);
}

void IndexedNets::swap_parts(Room& room) {
  std::swap(terminals_, room.terminals);
  std::swap(nets_, room.nets);
  std::swap(seeds_, room.seeds);
  std::swap(pairs_, room.pairs);
  std::swap(shorted_, room.shorted);
  std::swap(groups_, room.groups);
  std::swap(scratch_moves_, room.scratch_moves);
}

IndexedNets::IndexedNets(const NetList& nets, ReductionMode mode, int multimeter_flag,
                         std::shared_ptr<const TerminalTable> table)
    : IndexedNets(nets.size(),
                  std::accumulate(nets.begin(), nets.end(), std::size_t{0},
                                  [](std::size_t sum, const amp::Net& net) { return sum + net.size(); }),
                  mode, multimeter_flag, std::move(table), nullptr) {
  // NetList counts from one and NetId from zero: net 0 is filled from nets.at(1).
  for (std::size_t i = 0; i < nets.size(); ++i)
    for (const std::string& text : nets.at(i + 1)) place_at_end(static_cast<NetId>(i), intern(text));
}

// Texts are interned in the order they first stand in the list, as from
// the plain list, so that terminals and elements get the same ids. Each
// text makes at most itself and its other end (an unmarked one: the
// no-terminal text, once), so the places of every terminal made have room
// from the start; the pairs are not built yet.
IndexedNets::IndexedNets(const NumberedNetList& nets, ReductionMode mode, int multimeter_flag, Room* room)
    : IndexedNets(nets.size(), nets.occurrences(), mode, multimeter_flag, nets.terminal_table(), room) {
  nets_.track_terminals(2 * nets.occurrences() + 1);
  for (std::size_t i = 0; i < nets.size(); ++i)
    for (const std::size_t number : nets.net(i)) {
      // A text found in the terminal table is interned by its number there; only an absent one
      // goes through its characters, with the hash the list already holds.
      const std::size_t c = nets.table_terminal(number);
      place_at_end(static_cast<NetId>(i), c == TerminalTable::kAbsent
                                              ? terminals_.intern(nets.text(number), nets.hash(number))
                                              : terminals_.intern_table_terminal(c));
    }
}

void IndexedNets::track_new_texts() {
  // Interning can create terminals and elements, so the lists indexed by them are extended before
  // a new id is placed or searched for.
  nets_.track_terminals(terminals_.terminal_count());
  pairs_.track_elements(static_cast<std::size_t>(terminals_.element_count()));
}

void IndexedNets::place_at_end(NetId n, TerminalId t) { nets_.place_at_end(n, t, terminals_.junction(t)); }

NetList IndexedNets::net_list() const {
  NetList list;
  net_list(list);
  return list;
}

TerminalId IndexedNets::intern(std::string_view text) {
  const TerminalId t = terminals_.intern(text);
  track_new_texts();
  return t;
}

std::pair<TerminalId, TerminalId> IndexedNets::add_element(std::string_view name) {
  const auto ends = terminals_.add_element(name);
  track_new_texts();
  return ends;
}

std::pair<TerminalId, TerminalId> IndexedNets::add_pseudo_element(int counter) {
  const auto ends = terminals_.add_pseudo_element(counter);
  track_new_texts();
  return ends;
}

// ---- Changes ----

void IndexedNets::move_place(Place place, TerminalId to) {
  const TerminalId from = nets_.at(place);
  if (from == to) return;
  // The change in the net's junction count: replacing a junction by an ordinary terminal gives 0 -
  // 1 = -1, and erasing counts as placing a non-junction. `from` is looked up unchecked, so a slot
  // that is already empty may only be given kNone, which returned above.
  const int junctions = int{to != kNone && terminals_.junction(to)} - int{terminals_.junction(from)};
  // The place is written first, because the seeds, shorted nets and pairs below are all brought up
  // to date by reading nets_.
  nets_.put(place, to, junctions);
  seeds_.refresh(place.net, nets_, terminals_);
  if (to != kNone) shorted_.placed(to, place.net, nets_, terminals_);
  // Until the pairs have been built there is nothing to keep up to date.
  if (!pairs_.ready()) return;
  pairs_.left(from, nets_, terminals_);
  if (to != kNone) pairs_.placed(to, place.net, nets_, terminals_);
}

void IndexedNets::move_places(TerminalId from, NetId n, TerminalId to) {
  std::vector<std::pair<Place, TerminalId>>& moves = scratch_moves_;
  moves.clear();
  // The places are collected before any is changed, since move_place alters the very set being
  // walked here. kNone for `n` means every net.
  for (const Place& place : places(from))
    if (n == kNone || place.net == n) moves.push_back({place, to});
  for (const auto& [place, moved_to] : moves) move_place(place, moved_to);
}

void IndexedNets::rename_ends(TerminalId from, NetId i, TerminalId to, NetId j) {
  move_places(from, i, to);
  move_places(other(from), j, other(to));
}

void IndexedNets::drop_group(NetId i, NetId j, std::span<const TerminalId> joining) {
  for (const TerminalId g : joining) move_places(g, i, kNone);
  for (const TerminalId g : joining) move_places(other(g), j, kNone);
}

void IndexedNets::replace_group(NetId i, NetId j, std::span<const TerminalId> joining, TerminalId to) {
  // The first member's places become the merged element's, so `joining` must not be empty.
  rename_ends(joining.front(), i, to, j);
  // Renamed, the first member has no place left in net i, nor its other
  // end in net j.
  drop_group(i, j, joining.subspan(1));
}

void IndexedNets::erase_everywhere(TerminalId t) {
  if (t != kNone) move_places(t, kNone, kNone);
}

void IndexedNets::rename_everywhere(std::initializer_list<std::pair<TerminalId, TerminalId>> renames) {
  std::vector<std::pair<Place, TerminalId>>& moves = scratch_moves_;
  moves.clear();
  for (auto pair = renames.begin(); pair != renames.end(); ++pair) {
    const TerminalId from = pair->first;
    // When a terminal is listed twice, its first rename counts. All places are gathered before the
    // first move, so renames do not chain: with a to b and b to a, the two simply change places.
    if (std::any_of(renames.begin(), pair, [&](const auto& earlier) { return earlier.first == from; }))
      continue;
    for (const Place& place : places(from)) moves.push_back({place, pair->second});
  }
  for (const auto& [place, to] : moves) move_place(place, to);
}

// Each of the net's places is erased as any change erases one, slot by
// slot; the empty net then leaves the list.
void IndexedNets::remove_net(NetId n) {
  const auto slots = static_cast<int>(nets_.slots_in(n));
  // Slots erased earlier already hold kNone, and move_place returns at once for them.
  for (int slot = 0; slot < slots; ++slot) move_place({n, slot}, kNone);
  nets_.remove(n);
  seeds_.refresh(n, nets_, terminals_);
  shorted_.erase(n);
}

bool IndexedNets::drop_empty_nets() {
  bool dropped = false;
  for (NetId n = 0; n < net_slots(); ++n)
    if (alive(n) && size(n) == 0) {
      remove_net(n);
      dropped = true;
    }
  return dropped;
}

// The nets an element's ends stand in are joined into groups (union-find);
// the nets of every group that holds no seed are taken out.
void IndexedNets::keep_connected(std::initializer_list<std::string_view> seeds) {
  join_groups();
  std::vector<bool> reached(static_cast<std::size_t>(net_slots()), false);
  for (const std::string_view seed : seeds) {
    const TerminalId t = find(seed);
    // A seed that stands nowhere reaches nothing; if that holds for all seeds, every net is
    // removed.
    if (!present(t)) continue;
    NetId first = places(t).begin()->net;
    for (const Place& place : places(t)) first = std::min(first, place.net);
    reached[static_cast<std::size_t>(groups_.root(first))] = true;
  }
  for (NetId n = 0; n < net_slots(); ++n)
    if (alive(n) && !reached[static_cast<std::size_t>(groups_.root(n))]) remove_net(n);
}

void IndexedNets::join_groups() {
  groups_.reset(static_cast<std::size_t>(net_slots()));
  for (int e = 0; e < element_count(); ++e) {
    // `joined` carries over from one end to the other, which links the two ends' nets. With the up
    // end in nets 0 and 3 and the down end in 5, the joins are 0 with 3, then 3 with 5.
    NetId joined = kNone;
    for (const TerminalId end : {element_up(e), element_down(e)}) {
      if (end == kNone) continue;
      for (const Place& place : places(end)) {
        if (joined != kNone) groups_.join(joined, place.net);
        joined = place.net;
      }
    }
  }
}

// ---- Searches ----

NetId IndexedNets::first_series_seed() {
  // Compacting waits for a search, as move_places and remove_net hold slot numbers across several
  // moves.
  nets_.compact_sparse_nets();
  return seeds_.first(nets_, terminals_);
}

std::pair<NetId, NetId> IndexedNets::first_parallel_pair() {
  nets_.compact_sparse_nets();
  return pairs_.first_pair(nets_, terminals_);
}

NetId IndexedNets::next_maybe_shorted(NetId after) {
  nets_.compact_sparse_nets();
  return shorted_.next(after, nets_, terminals_);
}

}  // namespace amp
