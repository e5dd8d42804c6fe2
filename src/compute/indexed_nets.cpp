#include "compute/indexed_nets.h"

#include <algorithm>
#include <numeric>

#include "compute/reduction.h"

namespace amp {

IndexedNets::IndexedNets(std::size_t nets, std::size_t texts, ReductionMode mode, int multimeter_flag,
                         std::shared_ptr<const TerminalTable> table, Room* room)
    : room_(room) {
  if (room != nullptr) swap_parts(*room);
  terminals_.reset(mode, multimeter_flag, texts, std::move(table));
  nets_.reset(nets, texts);
  seeds_.reset(nets);
  pairs_.reset();
  shorted_.reset(nets);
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
}

IndexedNets::IndexedNets(const NetList& nets, ReductionMode mode, int multimeter_flag)
    : IndexedNets(nets.size(),
                  std::accumulate(nets.begin(), nets.end(), std::size_t{0},
                                  [](std::size_t sum, const amp::Net& net) { return sum + net.size(); }),
                  mode, multimeter_flag, nullptr, nullptr) {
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
  // Speed: the pass that fills the nets also finds the nets that hold both
  // ends of an element, and joins the nets into keep_connected's groups.
  // The nets are filled in order, so a net holds a terminal's other end
  // when that end's last place is in it, and each place of a marked end is
  // joined with the end's last place before it and with its other end's
  // last place.
  shorted_.start_marking();
  groups_.reset(nets.size());
  for (std::size_t i = 0; i < nets.size(); ++i) {
    const auto n = static_cast<NetId>(i);
    NetId root = n;  // of n's group: no later net joins any before its turn
    bool shorted = false;
    for (const std::size_t number : nets.net(i)) {
      const std::size_t c = nets.table_terminal(number);
      const TerminalId t = c == TerminalTable::kAbsent
                               ? terminals_.intern(nets.text(number), nets.hash(number))
                               : terminals_.intern_table_terminal(c);
      const bool marked = terminals_.marked(t);
      if (marked && present(t)) groups_.join_to_root(places(t).back().net, root);
      place_at_end(n, t);
      if (const PlaceList& at_other = places(other(t)); !at_other.empty()) {
        const NetId last = at_other.back().net;
        shorted = shorted || last == n;
        if (marked) groups_.join_to_root(last, root);
      }
    }
    if (shorted) shorted_.add(n);
  }
  groups_as_built_ = true;
}

void IndexedNets::track_new_texts() {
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

void IndexedNets::move_places(TerminalId from, NetId n, TerminalId to) {
  // Speed: nearly every terminal stands once, moved without listing it first.
  if (const PlaceList& at = places(from); at.size() == 1) {
    const Place place = *at.begin();
    if (n == kNone || place.net == n) move_place(place, to);
    return;
  }
  std::vector<std::pair<Place, TerminalId>>& moves = scratch_moves_;
  moves.clear();
  for (const Place& place : places(from))
    if (n == kNone || place.net == n) moves.push_back({place, to});
  for (const auto& [place, moved_to] : moves) move_place(place, moved_to);
}

inline bool IndexedNets::move_single_ends(TerminalId from_up, TerminalId to_up, TerminalId from_down,
                                          TerminalId to_down) {
  const PlaceList& at_up = places(from_up);
  const PlaceList& at_down = places(from_down);
  if (at_up.size() != 1 || at_down.size() != 1 || from_up == from_down || present(to_up) ||
      present(to_down) || to_up == from_down || to_down == from_up)
    return false;
  const Place up = *at_up.begin();
  const Place down = *at_down.begin();
  const int new_element = element(to_up);
  if (other(to_up) != to_down || !terminals_.marked(from_up) || !terminals_.marked(from_down) ||
      new_element == element(from_up) || new_element == element(from_down)) {
    move_place(up, to_up);
    move_place(down, to_down);
    return true;
  }
  if (only_renames_element(from_up, to_up, from_down, to_down, up, down)) {
    // Speed: the nets' counts, seeds and shorted marks stay as they are.
    nets_.put(up, to_up, 0);
    nets_.put(down, to_down, 0);
    pairs_.rename_element(element(from_up), new_element);
    return true;
  }
  // Speed: the ends of two elements, or of one element in one net: what
  // the two moves tell the indexes, told once after both. Neither old
  // element is the new one, so whether each still stands as two single
  // ends does not depend on the other's move.
  nets_.put(up, to_up, junction_change(from_up, to_up));
  nets_.put(down, to_down, junction_change(from_down, to_down));
  seeds_.refresh(up.net, nets_, terminals_);
  if (down.net != up.net)
    seeds_.refresh(down.net, nets_, terminals_);
  else
    shorted_.add(up.net);
  if (!pairs_.ready()) return true;
  pairs_.left(from_up, nets_, terminals_);
  pairs_.left(from_down, nets_, terminals_);
  pairs_.placed(to_down, down.net, nets_, terminals_);
  return true;
}

inline bool IndexedNets::only_renames_element(TerminalId from_up, TerminalId to_up, TerminalId from_down,
                                              TerminalId to_down, Place up, Place down) const {
  // move_single_ends has seen that the new ends are one element's, not the old one.
  const int old_element = element(from_up);
  const int new_element = element(to_up);
  return other(from_up) == from_down && up.net != down.net && !terminals_.has_unmarked(old_element) &&
         !terminals_.has_unmarked(new_element) && terminals_.same_marks(from_up, to_up) &&
         terminals_.same_marks(from_down, to_down) && pairs_.may_rename_element(old_element, new_element);
}

void IndexedNets::rename_ends(TerminalId from, NetId i, TerminalId to, NetId j) {
  move_places(from, i, to);
  move_places(other(from), j, other(to));
}

void IndexedNets::drop_group(NetId i, NetId j, std::span<const TerminalId> joining) {
  // Speed: nearly every member is two marked ends standing once each, in
  // nets i and j: its places go and its links with them, and the two nets'
  // seeds are taken again once, after all.
  const auto single = [&](TerminalId g) {
    return single_end_in(element(g), i, j) == g && pairs_.may_drop(element(g));
  };
  if (i != j && std::all_of(joining.begin(), joining.end(), single) &&
      std::adjacent_find(joining.begin(), joining.end()) == joining.end()) {
    for (const TerminalId g : joining) {
      nets_.put(*places(g).begin(), kNone, junction_change(g, kNone));
      nets_.put(*places(other(g)).begin(), kNone, junction_change(other(g), kNone));
      pairs_.drop(element(g));
    }
    seeds_.refresh(i, nets_, terminals_);
    seeds_.refresh(j, nets_, terminals_);
    return;
  }
  for (const TerminalId g : joining) move_places(g, i, kNone);
  for (const TerminalId g : joining) move_places(other(g), j, kNone);
}

// Every parallel merge runs it: flattened, so that the upkeep of its every
// change is taken in without a call.
[[gnu::flatten]] void IndexedNets::replace_group(NetId i, NetId j, std::span<const TerminalId> joining,
                                                 TerminalId to) {
  const TerminalId first = joining.front();
  // A member standing once at each end stands in nets i and j.
  if (!move_single_ends(first, to, other(first), other(to))) rename_ends(first, i, to, j);
  // Renamed, the first member has no place left in net i, nor its other
  // end in net j.
  drop_group(i, j, joining.subspan(1));
}

void IndexedNets::erase_everywhere(TerminalId t) {
  if (t != kNone) move_places(t, kNone, kNone);
}

// Every series merge runs it: flattened as replace_group is.
[[gnu::flatten]] void IndexedNets::rename_everywhere(
    std::initializer_list<std::pair<TerminalId, TerminalId>> renames) {
  if (renames.size() == 2 && move_single_ends(renames.begin()->first, renames.begin()->second,
                                              (renames.begin() + 1)->first, (renames.begin() + 1)->second))
    return;
  std::vector<std::pair<Place, TerminalId>>& moves = scratch_moves_;
  moves.clear();
  for (auto pair = renames.begin(); pair != renames.end(); ++pair) {
    const TerminalId from = pair->first;
    if (std::any_of(renames.begin(), pair, [&](const auto& earlier) { return earlier.first == from; }))
      continue;
    for (const Place& place : places(from)) moves.push_back({place, pair->second});
  }
  for (const auto& [place, to] : moves) move_place(place, to);
}

// The places the net held leave without the pairs' upkeep: the pairs it
// made with other nets never qualify again.
void IndexedNets::remove_net(NetId n) {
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
  if (!groups_as_built_ || !nets_.as_built()) join_groups();
  // Speed: nearly always every net is joined into one group, which a seed
  // that stands anywhere keeps whole.
  if (groups_.joins() + 1 == static_cast<std::size_t>(net_slots()) &&
      std::any_of(seeds.begin(), seeds.end(), [&](std::string_view seed) { return present(find(seed)); }))
    return;
  std::vector<bool> reached(static_cast<std::size_t>(net_slots()), false);
  for (const std::string_view seed : seeds) {
    const TerminalId t = find(seed);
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

TerminalId IndexedNets::single_end_in(int e, NetId i, NetId j) const {
  const TerminalId up = element_up(e);
  const TerminalId down = element_down(e);
  if (terminals_.has_unmarked(e) || up == kNone || down == kNone) return kNone;
  if (places(up).size() != 1 || places(down).size() != 1) return kNone;
  const NetId at_up = places(up).begin()->net;
  const NetId at_down = places(down).begin()->net;
  if (at_up == i && at_down == j) return up;
  return at_down == i && at_up == j ? down : kNone;
}

}  // namespace amp
