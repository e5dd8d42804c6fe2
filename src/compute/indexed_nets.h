#pragma once
// The net list as the reduction loops work on it: the terminals interned
// (InternedTerminals), the nets and where each terminal stands (NetStore),
// and the indexes the steps search (SeriesSeeds, ParallelPairs,
// ShortedNets), so that a step finds its first match without rescanning
// all nets. Every change of a place goes through one primitive, which
// keeps every index up to date.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/component_table.h"
#include "compute/interned_terminals.h"
#include "compute/net_forest.h"
#include "compute/net_searches.h"
#include "compute/net_store.h"
#include "compute/netlist.h"
#include "compute/numbered_net_list.h"
#include "compute/parallel_pairs.h"
#include "compute/reduction_mode.h"
#include "compute/step_lists.h"

namespace amp {

class IndexedNets {
 public:
  using Place = NetPlace;
  class Room;

  // `multimeter_flag` matters in the ammeter pass only (which elements may
  // merge). The parts are known by the texts of `table`, found through it;
  // without one, every element is taken for an ordinary part or for what the
  // computation's name for it says.
  IndexedNets(const NetList& nets, ReductionMode mode, int multimeter_flag = 0,
              std::shared_ptr<const TerminalTable> table = nullptr);
  // The same from a numbered list, the texts of its terminal table found
  // through the table; the tables are taken from `room` when one is given,
  // and handed back to it when the index goes.
  IndexedNets(const NumberedNetList& nets, ReductionMode mode, int multimeter_flag = 0, Room* room = nullptr);
  ~IndexedNets();
  IndexedNets(const IndexedNets&) = delete;
  IndexedNets& operator=(const IndexedNets&) = delete;

  // The nets as a net list, in order, empty nets included.
  NetList net_list() const;
  // The same written over `into`, whose lists keep their room.
  void net_list(NetList& into) const { nets_.net_list(terminals_, into); }

  ReductionMode mode() const { return terminals_.mode(); }
  StepLists& step_lists() { return step_lists_; }

  // --- Terminals (InternedTerminals) ---
  // The id of `text`, made when the text is new (its other end with it).
  TerminalId intern(std::string_view text);
  // The ids of the "∧" and "∨" ends of the element `name`, made when new.
  std::pair<TerminalId, TerminalId> add_element(std::string_view name);
  // The same for the element a step names pseudo_name(counter).
  std::pair<TerminalId, TerminalId> add_pseudo_element(int counter);
  TerminalId find(std::string_view text) const { return terminals_.find(text); }
  TerminalId find(std::string_view text, std::uint64_t hash) const { return terminals_.find(text, hash); }
  const std::string& text(TerminalId t) const { return terminals_.text(t); }
  TerminalId other(TerminalId t) const { return terminals_.other(t); }
  int element(TerminalId t) const { return terminals_.element(t); }
  const std::string& element_name(int e) const { return terminals_.element_name(e); }
  TerminalId element_up(int e) const { return terminals_.element_up(e); }
  TerminalId element_down(int e) const { return terminals_.element_down(e); }
  template <typename F>
  void for_each_terminal_of(int e, F f) const {
    terminals_.for_each_terminal_of(e, f);
  }
  int element_count() const { return terminals_.element_count(); }
  ElementRef known_element(int e, std::uint64_t catalog_serial) const {
    return terminals_.known_element(e, catalog_serial);
  }
  bool junction(TerminalId t) const { return terminals_.junction(t); }
  bool may_merge(TerminalId t) const { return terminals_.may_merge(t); }
  bool kept_alone(TerminalId t) const { return terminals_.kept_alone(t); }
  bool own(int e) const { return terminals_.own(e); }
  int own_element() const { return terminals_.own_element(); }
  bool joins(TerminalId g) const { return terminals_.joins(g); }

  // --- Nets (NetStore) ---
  const PlaceList& places(TerminalId t) const { return nets_.places(t); }
  bool present(TerminalId t) const { return nets_.present(t); }
  NetId net_slots() const { return nets_.net_slots(); }
  bool alive(NetId n) const { return nets_.alive(n); }
  std::size_t size(NetId n) const { return nets_.size(n); }
  std::vector<TerminalId> terminals(NetId n) const { return nets_.terminals(n); }
  template <typename F>
  void for_each_terminal_in(NetId n, F f) const {
    nets_.for_each_terminal_in(n, f);
  }
  std::pair<TerminalId, TerminalId> first_two(NetId n) const { return nets_.first_two(n); }
  bool has_junction(NetId n) const { return nets_.has_junction(n); }
  bool holds(NetId n, TerminalId t) const { return nets_.holds(n, t); }
  std::size_t terminal_count() const { return nets_.terminal_count(); }

  // --- Changes; each goes through move_place ---
  void rename(Place place, TerminalId to) { move_place(place, to); }
  void erase(Place place) { move_place(place, kNone); }
  // Every occurrence of `from` in net i becomes `to`, and every occurrence
  // of from's other end in net j becomes to's other end.
  void rename_ends(TerminalId from, NetId i, TerminalId to, NetId j);
  // Every occurrence of t in net n erased.
  void erase_in_net(NetId n, TerminalId t) { move_places(t, n, kNone); }
  // Every occurrence in net i of each of `joining` and every occurrence in
  // net j of each one's other end erased.
  void drop_group(NetId i, NetId j, std::span<const TerminalId> joining);
  // A parallel group's merge: rename_ends(joining.front(), i, to, j), then
  // drop_group(i, j, joining) (the first member has nothing left to drop).
  void replace_group(NetId i, NetId j, std::span<const TerminalId> joining, TerminalId to);
  // Every occurrence of t erased from every net.
  void erase_everywhere(TerminalId t);
  // Renames all occurrences of each `from` at once (a text renamed to a
  // later pair's `from` is not renamed again); a terminal that is the
  // `from` of two pairs takes the first.
  void rename_everywhere(std::initializer_list<std::pair<TerminalId, TerminalId>> renames);
  // Takes net n out of the list with all its terminals.
  void remove_net(NetId n);
  // Removes the empty nets; true when any went.
  bool drop_empty_nets();
  // Keeps only the nets joined, through elements (their "∧" and "∨" ends),
  // to the first net holding one of `seeds`.
  void keep_connected(std::initializer_list<std::string_view> seeds);

  // --- Searches, each finding the first in list order ---
  // The first net that can start a series chain, kNone when none.
  NetId first_series_seed();
  // The first pair i < j of nets of more than two terminals each, joined by
  // two or more distinct mergeable elements; {kNone, kNone} when none.
  std::pair<NetId, NetId> first_parallel_pair();
  // The distinct elements joining nets i < j (terminal in i, other end in
  // j), in order, as the index lists them until its next change.
  std::span<const int> joining_elements(NetId i, NetId j) {
    return pairs_.joining_elements(i, j, nets_, terminals_);
  }
  // The first net after `after` (kNone: from the start) that may hold both
  // ends of an element; kNone when none. A net reported may turn out clean.
  NetId next_maybe_shorted(NetId after);
  // Net n holds no shorted element any more.
  void mark_clean(NetId n) { shorted_.erase(n); }

 private:
  IndexedNets(std::size_t nets, std::size_t texts, ReductionMode mode, int multimeter_flag,
              std::shared_ptr<const TerminalTable> table, Room* room);
  void swap_parts(Room& room);
  // The stores and indexes take in the terminals and elements just made.
  void track_new_texts();
  void place_at_end(NetId n, TerminalId t);
  // The one change of a place: its slot holds `to` from now on (kNone: it
  // is erased), and every index hears of it.
  void move_place(Place place, TerminalId to);
  // Every place of `from` in net n (kNone: in any net) moved to `to`.
  void move_places(TerminalId from, NetId n, TerminalId to);
  // The nets an element's marked ends stand in joined into groups (union-find).
  void join_groups();

  InternedTerminals terminals_;
  NetStore nets_;
  SeriesSeeds seeds_;
  ParallelPairs pairs_;
  ShortedNets shorted_;
  NetForest groups_;                                         // keep_connected's union-find
  std::vector<std::pair<Place, TerminalId>> scratch_moves_;  // the places a change moves, listed first
  StepLists step_lists_;
  Room* room_;  // whose tables these are, handed back when the index goes
};

// The tables of an index, kept by the reduction memo from one index to the
// next: a large circuit computed again after a wire laid writes over them,
// their per-terminal and per-element lists emptied, instead of allocating
// them and faulting their pages in anew.
class IndexedNets::Room {
 private:
  friend class IndexedNets;
  InternedTerminals terminals;
  NetStore nets;
  SeriesSeeds seeds;
  ParallelPairs pairs;
  ShortedNets shorted;
  NetForest groups;
  std::vector<std::pair<Place, TerminalId>> scratch_moves;
};

// The terminal table of `components`, through which a plain net list of
// their texts is indexed; nullptr for none.
std::shared_ptr<const TerminalTable> terminal_table_of(const ComponentTable& components);

// Runs `step` (returning 1 when it changed anything) on `nets` of the texts
// of `components` indexed, and writes the changes back: the steps' form on
// plain net lists.
template <typename Step>
int step_on_net_list(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                     Step step) {
  IndexedNets indexed(nets, mode, multimeter_flag, terminal_table_of(components));
  const int result = step(indexed);
  if (result == 1) nets = indexed.net_list();
  return result;
}

}  // namespace amp
