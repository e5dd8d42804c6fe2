#pragma once
// The net list as the reduction loops work on it: every terminal text is
// turned into an integer id once, and the indexes the steps search (which
// nets hold a terminal, which nets can start a series chain, which pairs of
// nets are joined by two or more elements, which nets may hold a shorted
// element) are built when a step first asks for them and kept up to date by
// every change from then on, so that a step finds its first match without
// rescanning all nets.
//
// Order is kept exactly as in the net list it is built from: nets are only
// ever removed, never inserted, so a net's position in that list orders it;
// within a net every text keeps its slot, a renamed text included. Texts
// are never added to a net, so nets only shrink.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/net_forest.h"
#include "compute/netlist.h"
#include "compute/numbered_net_list.h"
#include "compute/reduction_mode.h"
#include "compute/reused_list.h"
#include "compute/small_list.h"
#include "compute/terminal_table.h"
#include "compute/text_index.h"
#include "compute/text_pool.h"

namespace amp {

using TerminalId = int;
using NetId = int;
inline constexpr int kNone = -1;

// One occurrence of a terminal: its net and its slot in that net.
struct NetPlace {
  NetId net;
  int slot;
  bool operator==(const NetPlace&) const = default;
};

// The places of one terminal: nearly always one.
using PlaceList = SmallList<NetPlace, 1>;

// A set of net positions in which the first member at or after a position
// is found without a search tree: one bit per net, and one bit per word of
// those telling which words hold any. It counts its members, so that an
// empty set, as the sets asked before every pass nearly always are, answers
// at once.
class NetSet {
 public:
  NetSet() = default;
  explicit NetSet(std::size_t size) { reset(size); }
  // Empty, for positions below `size`; the room stays.
  void reset(std::size_t size) {
    bits_.assign((size + 63) / 64, 0);
    words_.assign((bits_.size() + 63) / 64, 0);
    count_ = 0;
  }
  // In line: every change to a net looks at its seed.
  void insert(NetId n) {
    const auto at = static_cast<std::size_t>(n);
    std::uint64_t& word = bits_[at / 64];
    const std::uint64_t before = word;
    word |= std::uint64_t{1} << (at % 64);
    count_ += word != before ? 1 : 0;
    words_[at / 4096] |= std::uint64_t{1} << (at / 64 % 64);
  }
  // Often asked of a net that is no member (a net removed, a seed looked
  // at again): that leaves at once, writing nothing.
  void erase(NetId n) {
    const auto at = static_cast<std::size_t>(n);
    std::uint64_t& word = bits_[at / 64];
    const std::uint64_t bit = std::uint64_t{1} << (at % 64);
    if ((word & bit) == 0) return;
    --count_;
    word &= ~bit;
    if (word == 0) words_[at / 4096] &= ~(std::uint64_t{1} << (at / 64 % 64));
  }
  // The first member at or after n, kNone when none. In line: asked before
  // every pass, of sets that are nearly always empty.
  NetId first_from(NetId n) const;
  // Traded with an index's room as each index comes and goes.
  friend void swap(NetSet& a, NetSet& b) noexcept {
    a.bits_.swap(b.bits_);
    a.words_.swap(b.words_);
    std::swap(a.count_, b.count_);
  }

 private:
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint64_t> words_;
  std::size_t count_ = 0;
};

inline NetId NetSet::first_from(NetId n) const {
  if (count_ == 0) return kNone;
  const auto at = static_cast<std::size_t>(n);
  std::size_t word = at / 64;
  if (word >= bits_.size()) return kNone;
  if (const std::uint64_t here = bits_[word] & (~std::uint64_t{0} << (at % 64)); here != 0)
    return static_cast<NetId>(word * 64 + static_cast<std::size_t>(std::countr_zero(here)));
  // The next word that holds any, through the summary.
  ++word;
  for (std::size_t group = word / 64; group < words_.size(); ++group) {
    std::uint64_t any = words_[group];
    if (group == word / 64) any &= ~std::uint64_t{0} << (word % 64);
    if (any == 0) continue;
    const std::size_t found = group * 64 + static_cast<std::size_t>(std::countr_zero(any));
    return static_cast<NetId>(found * 64 + static_cast<std::size_t>(std::countr_zero(bits_[found])));
  }
  return kNone;
}

// The lists the series and parallel steps work with, kept with the index
// from merge to merge so that a reduction's merges allocate once (the
// reduction memo swaps in its own, kept from one reduction to the next).
// Their contents mean nothing between two calls of a step.
struct StepLists {
  // One joining terminal g in the first net of a parallel group, with its
  // slot there and how many times its other end stands in the second net.
  struct Joining {
    int slot;
    TerminalId g;
    std::size_t times;
  };
  std::vector<Joining> found;
  std::vector<TerminalId> joining;
  // A series chain's members: those that joined at its "∧" end, the latest
  // last, then the seed's two and those that joined at its "∨" end.
  std::vector<TerminalId> chain_front;
  std::vector<TerminalId> chain_back;
  // The elements the dead-end step lists, and by element whether listed.
  std::vector<int> listed_elements;
  std::vector<std::uint8_t> element_listed;
  // Empty member lists with room, let go by the records of an earlier
  // reduction, for the records the steps make (new_member_list, group_record.h).
  std::vector<TextList> spare_members;
  // Traded list by list, as the reduction memo lends its lists to each index.
  friend void swap(StepLists& a, StepLists& b) noexcept {
    a.found.swap(b.found);
    a.joining.swap(b.joining);
    a.chain_front.swap(b.chain_front);
    a.chain_back.swap(b.chain_back);
    a.listed_elements.swap(b.listed_elements);
    a.element_listed.swap(b.element_listed);
    a.spare_members.swap(b.spare_members);
  }
};
static_assert(sizeof(StepLists) == 7 * sizeof(std::vector<int>), "swap trades every list");

class IndexedNets {
 public:
  using Place = NetPlace;
  class Room;

  // `multimeter_flag` matters in the ammeter pass only (which elements may merge).
  IndexedNets(const NetList& nets, ReductionMode mode, int multimeter_flag = 0);
  // The same from a numbered list, each text's hash taken from it and the
  // facts of a text of its terminal table copied from there, and the nets
  // that can start a series chain or may hold a shorted element found as
  // the nets are filled; the largest
  // tables are taken from `room` when one is given, and handed back to it
  // when the index goes (an index moved over takes the other's room).
  IndexedNets(const NumberedNetList& nets, ReductionMode mode, int multimeter_flag = 0, Room* room = nullptr);
  ~IndexedNets();
  IndexedNets(IndexedNets&&) = default;
  IndexedNets& operator=(IndexedNets&&) = default;

  // The nets as a net list, in order, empty nets included.
  NetList net_list() const;
  // The same written over `into`, whose lists keep their room.
  void net_list(NetList& into) const;

  ReductionMode mode() const { return mode_; }
  StepLists& step_lists() { return step_lists_; }

  // --- Terminals ---
  // The id of `text`, made when the text is new (its other end with it).
  TerminalId intern(std::string_view text);
  // The ids of the "∧" and "∨" ends of the element `name` (intern).
  std::pair<TerminalId, TerminalId> add_element(std::string_view name);
  // The same for the element named as next_pseudo_name names it when it
  // sets `counter` (pseudo_name(counter)): the name's number is taken from
  // the counter, and the name is made only when the index lacks it. The
  // name is element_name of either end's element.
  std::pair<TerminalId, TerminalId> add_pseudo_element(int counter);
  // add_pseudo_element(counter), whose ends then take the places of a
  // series chain's ends: rename_to_new_ends(from, up, from_end, down).
  std::pair<TerminalId, TerminalId> add_chain_element(int counter, TerminalId from, TerminalId from_end);
  // add_pseudo_element(counter), whose "∧" end then takes a parallel
  // group's place: replace_single_group(i, j, joining, up) when `single`,
  // else replace_group(i, j, joining, up).
  std::pair<TerminalId, TerminalId> add_group_element(int counter, NetId i, NetId j,
                                                      std::span<const TerminalId> joining, bool single);
  // The id of `text`, kNone when no terminal has that text.
  TerminalId find(std::string_view text) const;
  // The same with the text's hash (TextIndex::hash_of) taken by the caller.
  TerminalId find(std::string_view text, std::uint64_t hash) const;
  const std::string& text(TerminalId t) const { return *terminals_[static_cast<std::size_t>(t)].text; }
  // other_terminal of the text.
  TerminalId other(TerminalId t) const { return terminals_[t].other; }
  // Elements (component_of_terminal of the text) are numbered too: two
  // terminals have one element exactly when their element names are equal.
  int element(TerminalId t) const { return terminals_[t].element; }
  const std::string& element_name(int element) const {
    return *elements_[static_cast<std::size_t>(element)].name;
  }
  // The element's "∧" and "∨" terminals, kNone when the text was never seen.
  TerminalId element_up(int element) const { return elements_[element].up; }
  TerminalId element_down(int element) const { return elements_[element].down; }
  // Every terminal text seen with this element name: its "∧" and "∨" ends
  // and any other text (f is called on each).
  template <typename F>
  void for_each_terminal_of(int element, F f) const {
    const Element& e = elements_[static_cast<std::size_t>(element)];
    if (e.up != kNone) f(e.up);
    if (e.down != kNone) f(e.down);
    for (TerminalId t : e.unmarked) f(t);
  }
  int element_count() const { return static_cast<int>(elements_.size()); }
  // What the element denotes among the components, as the terminal table
  // settled it once (TerminalTable::element_ref) when that table was made
  // from the catalog numbered `catalog_serial`; otherwise component 0, and
  // the caller looks the element up by its name.
  ElementRef component_ref(int element, std::uint64_t catalog_serial) const {
    const std::size_t c = elements_[static_cast<std::size_t>(element)].table_terminal;
    if (c == TerminalTable::kAbsent || table_->catalog_serial() != catalog_serial) return {};
    return table_->element_ref(c);
  }
  // The n of an element named as the steps name their n-th pseudo-component
  // ("拟组件n", plain digits), else 0.
  std::size_t element_pseudo_number(int element) const {
    return elements_[static_cast<std::size_t>(element)].pseudo;
  }
  // What the index knows the element to denote: its component as above,
  // else, for a pseudo-component's name, the record its number names.
  ElementRef known_element(int element, std::uint64_t catalog_serial) const {
    ElementRef known = component_ref(element, catalog_serial);
    if (known.component == 0) known.record = element_pseudo_number(element);
    return known;
  }
  bool junction(TerminalId t) const { return terminals_[t].junction; }
  bool may_merge(TerminalId t) const { return terminals_[t].may_merge; }
  const PlaceList& places(TerminalId t) const { return terminals_[t].places; }
  bool present(TerminalId t) const { return t != kNone && !terminals_[t].places.empty(); }

  // --- Nets, by their position in the list built from (0-based) ---
  NetId net_slots() const { return static_cast<NetId>(nets_.size()); }
  bool alive(NetId n) const { return nets_[n].alive; }
  std::size_t size(NetId n) const { return nets_[n].live; }
  // The terminals of a net in order.
  std::vector<TerminalId> terminals(NetId n) const;
  // The same, each handed to f without making a list.
  template <typename F>
  void for_each_terminal_in(NetId n, F f) const {
    for (const TerminalId t : net_run(n))
      if (t != kNone) f(t);
  }
  // The first two terminals of a net, kNone for those it lacks; read in
  // line, as the steps and the seeds ask for them at every change of a
  // small net.
  std::pair<TerminalId, TerminalId> first_two(NetId n) const {
    const Net& net = nets_[static_cast<std::size_t>(n)];
    const TerminalId* slot = slots_.data() + net.first;
    // Nearly always no slot of the net was erased: its first two slots hold them.
    if (net.dead == 0 && net.size >= 2) return {slot[0], slot[1]};
    std::pair<TerminalId, TerminalId> two{kNone, kNone};
    for (const TerminalId* const end = slot + net.size; slot != end; ++slot) {
      if (*slot == kNone) continue;
      if (two.first != kNone) {
        two.second = *slot;
        break;
      }
      two.first = *slot;
    }
    return two;
  }
  bool has_junction(NetId n) const { return nets_[n].junctions > 0; }
  // Whether net n holds terminal t.
  bool holds(NetId n, TerminalId t) const;

  // --- Changes; each keeps every index up to date ---
  void rename(Place place, TerminalId to);
  void erase(Place place);
  // Every occurrence of `from` in net i becomes `to`, and every occurrence
  // of from's other end in net j (i != j) becomes to's other end. When those
  // are all the places of from's element and to's element stands nowhere
  // yet, to's element takes over the pairs from's joined, without a refresh.
  void rename_ends(TerminalId from, NetId i, TerminalId to, NetId j);
  // Every occurrence of t in net n erased.
  void erase_in_net(NetId n, TerminalId t);
  // What a parallel group's merge takes out once its first member is
  // renamed: every occurrence in net i of each of `joining` and every
  // occurrence in net j of each one's other end. An element left standing
  // nowhere leaves the pairs it joined at once, and each net's seed is
  // looked at once.
  void drop_group(NetId i, NetId j, std::span<const TerminalId> joining);
  // A parallel group's merge: rename_ends(joining.front(), i, to, j), then
  // drop_group(i, j, joining).
  void replace_group(NetId i, NetId j, std::span<const TerminalId> joining, TerminalId to);
  // The same for a group whose every member single_end_in found, in net i's
  // order, with nothing changed since joining_elements(i, j) listed them but
  // to's element made: each member is known to stand just there, once.
  void replace_single_group(NetId i, NetId j, std::span<const TerminalId> joining, TerminalId to);
  // Every occurrence of t erased from every net.
  void erase_everywhere(TerminalId t);
  // Renames all occurrences of each `from` at once (a text renamed to a
  // later pair's `from` is not renamed again); a terminal that is the
  // `from` of two pairs takes the first.
  void rename_everywhere(std::initializer_list<std::pair<TerminalId, TerminalId>> renames);
  // rename_everywhere({{from, to}, {from_end, to_end}}) for the two ends of
  // an element just made: when neither stands anywhere yet, as nearly
  // always, the places pass over one by one without being listed first.
  void rename_to_new_ends(TerminalId from, TerminalId to, TerminalId from_end, TerminalId to_end);
  // Takes net n out of the list with all its terminals.
  void remove_net(NetId n);
  // Removes the empty nets; true when any went.
  bool drop_empty_nets();
  // Keeps only the nets joined, through elements (their "∧" and "∨" ends),
  // to the first net holding one of `seeds`.
  void keep_connected(std::initializer_list<std::string_view> seeds);
  // The same for an index made from a numbered list that nothing has
  // changed since: the groups of nets were found as its nets were filled.
  void keep_connected_as_built(std::initializer_list<std::string_view> seeds);
  // The number of terminal occurrences in all nets.
  std::size_t terminal_count() const;

  // --- Candidates, each the first in list order ---
  // The first net that can start a series chain: exactly two terminals of
  // two different mergeable elements (in the diagram, no junction). kNone
  // when none. In line: the series step asks before every chain it makes.
  NetId first_series_seed() {
    compact_sparse_nets();
    if (!seeds_ready_) build_seeds();
    return seeds_.first_from(0);
  }
  // The first pair i < j of nets of more than two terminals each, joined by
  // two or more distinct mergeable elements; {kNone, kNone} when none.
  // In line: asked before every parallel merge and once more after the
  // last; the pairs that no longer qualify are dropped out of line.
  std::pair<NetId, NetId> first_parallel_pair() {
    compact_sparse_nets();
    if (!links_ready_) build_links();
    refresh_stale_links();
    if (!parallel_pairs_.empty()) {
      const ListedPair& top = parallel_pairs_.back();
      if (parallel_pair(top.i, top.j, &links_.list(top.list))) return {top.i, top.j};
    }
    return next_listed_pair();
  }
  // The distinct elements joining nets i < j (terminal in i, other end in
  // j), in order, as the index lists them until its next change.
  // In line: asked once for every parallel merge, nearly always of the pair
  // just found, on top of the pairs listed.
  std::span<const int> joining_elements(NetId i, NetId j) {
    refresh_stale_links();
    const bool on_top =
        !parallel_pairs_.empty() && parallel_pairs_.back().i == i && parallel_pairs_.back().j == j;
    PairLinks::List* joining = on_top ? &links_.list(parallel_pairs_.back().list) : links_.find(i, j);
    if (joining == nullptr) return {};
    // Sorted where they are listed (nothing else reads their order), nearly
    // always in order already: the later element joined later.
    if (!std::is_sorted(joining->begin(), joining->end())) sort_list(*joining);
    return {joining->begin(), joining->size()};
  }
  // Whether terminal g joins: non-empty, no junction, mergeable, with an
  // other end that is non-empty and without a junction.
  bool joins(TerminalId g) const {
    const Terminal& terminal = terminals_[static_cast<std::size_t>(g)];
    if (terminal.empty || terminal.junction || !terminal.may_merge) return false;
    const Terminal& end = terminals_[static_cast<std::size_t>(terminal.other)];
    return !end.empty && !end.junction;
  }
  // For an element joining_elements(i, j) listed, with no texts but its two
  // ends, one standing once in net i and the other once in net j (as nearly
  // every member of a parallel group): its end in net i, which joins them.
  // kNone for any other element.
  TerminalId single_end_in(int element, NetId i, NetId j) const {
    const Element& record = elements_[static_cast<std::size_t>(element)];
    if (!record.unmarked.empty() || record.up == kNone || record.down == kNone) return kNone;
    const PlaceList& up = terminals_[static_cast<std::size_t>(record.up)].places;
    const PlaceList& down = terminals_[static_cast<std::size_t>(record.down)].places;
    if (up.size() != 1 || down.size() != 1) return kNone;
    const NetId at_up = up.begin()->net;
    const NetId at_down = down.begin()->net;
    if (at_up == i && at_down == j) return record.up;
    return at_down == i && at_up == j ? record.down : kNone;
  }
  // The first net after `after` (kNone: from the start) that may hold both
  // ends of an element; kNone when none. A net reported may turn out clean.
  // In line: asked before every pass of the reduction, and nearly always
  // none is listed.
  NetId next_maybe_shorted(NetId after) {
    compact_sparse_nets();
    if (!shorts_ready_) build_shorts();
    // Removed nets leave the set when they go.
    return maybe_shorted_.first_from(after + 1);
  }
  // Net n holds no shorted element any more.
  void mark_clean(NetId n) { maybe_shorted_.erase(n); }

 private:
  // What both ends of an element share.
  struct Traits {
    bool junction;
    bool may_merge;
  };
  struct Terminal {
    // The terminal table's text, or one of made_texts_ (whose addresses are
    // stable: the text index views them).
    const std::string* text = nullptr;
    int element = kNone;
    TerminalId other = kNone;
    bool junction = false;
    bool may_merge = false;
    bool empty = false;
    bool marked = false;  // ends with "∧" or "∨"
    PlaceList places;
    // Written whole as it is made (add_terminal, add_ends), standing
    // nowhere, the room of its places kept.
    void make(const std::string& made_text, int made_element, TerminalId made_other, Traits traits,
              bool made_marked) {
      text = &made_text;
      element = made_element;
      other = made_other;
      junction = traits.junction;
      may_merge = traits.may_merge;
      empty = !made_marked && made_text.empty();  // a marked text holds its mark
      marked = made_marked;
      places.clear();
    }
  };
  // A pair of nets i < j an element joins, with the number of the pair's
  // list of joining elements.
  struct Link {
    NetId i = kNone;
    NetId j = kNone;
    std::size_t list = 0;
  };
  // Sized to a power of two, so that an element is found by a shift.
  struct alignas(128) Element {
    const std::string* name = nullptr;  // kept in place as the texts are
    TerminalId up = kNone;
    TerminalId down = kNone;
    std::vector<TerminalId> unmarked;  // texts of this element without an end mark
    SmallList<Link, 1> links;          // the net pairs this element joins, as last refreshed
    bool stale = false;                // listed in stale_links_
    std::size_t table_terminal = TerminalTable::kAbsent;  // a terminal of it in table_, if any
    std::size_t pseudo = 0;                               // pseudo_number of its name
    // Written whole as it is made (push_element), with no texts and no
    // links yet, the room of its lists kept.
    void make(const std::string& made_name, std::size_t pseudo_number, std::size_t made_table_terminal) {
      name = &made_name;
      up = kNone;
      down = kNone;
      unmarked.clear();
      links.clear();
      stale = false;
      table_terminal = made_table_terminal;
      pseudo = pseudo_number;
    }
  };
  // Nets only shrink, so each keeps its slots where the list built from put
  // them: a run of `slots_`.
  // Sized to a power of two, as the elements are.
  struct alignas(64) Net {
    std::size_t first = 0;  // the first slot in slots_
    std::size_t size = 0;   // slots, erased ones included
    std::size_t live = 0;
    std::size_t dead = 0;
    int junctions = 0;
    bool alive = true;
    bool sparse = false;  // listed in sparse_
  };
  // The elements joining each pair of nets i < j, found by the pair: an
  // open-addressing table of the pairs ever joined, each with its list.
  class PairLinks {
   public:
    using List = SmallList<int, 2>;
    // The number of the pair's list, made empty when the pair is new.
    std::size_t of(NetId i, NetId j);
    List& list(std::size_t number) { return lists_[number]; }
    const List& list(std::size_t number) const { return lists_[number]; }
    // The list of the pair, nullptr when the pair was never joined.
    List* find(NetId i, NetId j);
    // Room for this many pairs without growing.
    void reserve(std::size_t pairs);
    // No pair listed; the room stays.
    void clear();
    // Traded with an index's room as each index comes and goes.
    friend void swap(PairLinks& a, PairLinks& b) noexcept {
      a.slots_.swap(b.slots_);
      std::swap(a.lists_, b.lists_);
      std::swap(a.round_, b.round_);
    }

   private:
    // A slot holds a pair of this round (since the last clear) or is free.
    struct Slot {
      std::uint64_t key = 0;
      std::uint32_t list = 0;
      std::uint32_t round = 0;  // never a round in use: free
    };
    std::size_t slot_of(std::uint64_t key) const;
    void grow(std::size_t slots);
    std::vector<Slot> slots_;  // none until the first pair
    ReusedList<List> lists_;   // kept made when cleared
    // Clearing starts a new round, leaving the slots as they are.
    std::uint32_t round_ = 1;
  };

  IndexedNets(std::size_t nets, std::size_t texts, ReductionMode mode, int multimeter_flag, Room* room);
  // Trades the largest tables with the room's.
  void swap_tables(Room& room);
  // Places terminal t at the end of net n, as the list built from had it.
  void place_at_end(NetId n, TerminalId t);
  TerminalId intern(std::string_view text, std::uint64_t hash);
  // The fast part of add_element, `number` being pseudo_number of the name
  // that name() gives: the "∧" end of the new element (the "∨" end is the next
  // id) when its name has a number below the limit that names no element
  // yet and no element was looked up by name, as nearly always; else kNone,
  // with nothing made.
  template <typename Name>
  TerminalId add_fresh_element(std::size_t number, Name name);
  // add_fresh_element for the step's element named pseudo_name(counter).
  TerminalId add_fresh_pseudo_element(int counter);
  // The ends of that element: `fresh`'s when add_fresh_pseudo_element made
  // it, else those of the element found or made by its name.
  std::pair<TerminalId, TerminalId> pseudo_element_ends(TerminalId fresh, int counter);
  // The id of terminal c of the terminal table, made when new (its other
  // end with it) from the table's facts.
  TerminalId table_terminal(std::size_t c);
  // The same for a c met once elements are looked up by name.
  TerminalId named_table_terminal(std::size_t c);
  // The same for a c whose element is new and need not be looked up by
  // name.
  TerminalId new_table_element(std::size_t c);
  // Which end of its element a terminal is, by its mark.
  enum class End : std::uint8_t { Up, Down, None };
  // The two marked ends of a new element at once, `first` numbered first
  // (the "∧" end when `first_up`); both texts stay in place.
  TerminalId add_ends(int element, const std::string& first, const std::string& second, bool first_up,
                      Traits traits);
  // Numbers `text`, which stays in place; the caller indexes it by text
  // unless the terminal table holds it.
  TerminalId add_terminal(const std::string& text, int element, End end, Traits traits);
  // The element of this name, made when new.
  int element_id(std::string_view name);
  // A new element of this name, not yet in the element index.
  int new_element(std::string_view name);
  // The same with a name kept in place while the index lives.
  int new_element_named(const std::string& name);
  // The same, `number` being pseudo_number of the name, `c` a terminal
  // of it in the terminal table (TerminalTable::kAbsent for none).
  int push_element(const std::string& name, std::size_t number, std::size_t c = TerminalTable::kAbsent);
  // A text of the index's own: `text` and `mark` joined.
  const std::string& make_text(std::string_view text, std::string_view mark = {});
  // The element named as the steps name their n-th pseudo-component, kNone
  // when none is.
  int pseudo_element(std::size_t n) const;
  // The end of such an element that `text` is, kNone when it is none.
  TerminalId find_pseudo_end(std::string_view text) const;
  // t gained an occurrence in n; the net's seed is looked at again.
  void placed(TerminalId t, NetId n);
  // t lost an occurrence in n; the caller looks at the net's seed again
  // (once for a renamed slot).
  void displaced(TerminalId t, NetId n);
  // t no longer stands at `place`: nearly always its only place, which goes
  // in line.
  void unplace(TerminalId t, Place place) {
    PlaceList& places = terminals_[static_cast<std::size_t>(t)].places;
    if (places.size() == 1)
      places.clear();
    else
      unplace_among(places, place);
  }
  static void unplace_among(PlaceList& places, Place place);
  // remove_net's slots from `first` on, of any terminals.
  void remove_slots_from(NetId n, std::size_t first);
  // An erase that leaves the seeds and the links to the caller.
  void erase_slot(Place place);
  // erase_slot of every occurrence of t in net n, from the last back; true
  // when there was any.
  bool erase_slots_in_net(NetId n, TerminalId t);
  // The element stands in no pair any more: its links go now when they
  // are up to date, else at the next refresh.
  void unlink_or_mark(TerminalId t);
  // drop_group's work for g, all of it at once, when g's element has only
  // its two ends, g alone in net i and its other end alone in net j (as
  // nearly every member); false, with nothing done, for any other g.
  bool drop_single_member(NetId i, NetId j, TerminalId g);
  // A rename that leaves the links to the caller.
  void move_slot(Place place, TerminalId to);
  // rename_everywhere({{from, to}}) for a `to` that stands nowhere.
  void move_places(TerminalId from, TerminalId to);
  // rename_to_new_ends when each old end stands once, the two old ends and
  // the new element are three different elements; false, with nothing
  // done, otherwise.
  bool move_single_places(TerminalId from, TerminalId to, TerminalId from_end, TerminalId to_end);
  // The same for a new element known to be three different elements from
  // the old ends', its ends `to` and `to_end` standing nowhere.
  bool pass_single_places(TerminalId from, TerminalId to, TerminalId from_end, TerminalId to_end);
  // add_element for a name that has no fresh pseudo-component number.
  std::pair<TerminalId, TerminalId> add_named_element(std::string_view name);
  void rename_in_net(NetId n, TerminalId from, TerminalId to);
  bool stands_nowhere(TerminalId t) const;
  bool may_hand_over(TerminalId from, NetId i, TerminalId to, NetId j) const;
  // The same for a `from` whose element is known to have only its two
  // ends, `from` standing once in net i and its other end once in net j.
  bool may_take_over(TerminalId from, TerminalId to) const;
  // Its part that a fresh element (add_fresh_element) leaves to check: the
  // old element is not stale and its ends are marked as the new ones.
  bool may_pass_to(TerminalId from, TerminalId to) const;
  // replace_single_group once may_take_over holds.
  void replace_taken_group(NetId i, NetId j, std::span<const TerminalId> joining, TerminalId to);
  // rename_ends when may_hand_over: to's element takes from's places and pairs.
  void hand_over(TerminalId from, TerminalId to);
  void build_seeds();
  void build_links();
  // keep_connected's last part: the nets of every group that holds no seed
  // are taken out.
  void keep_groups(NetForest& groups, std::initializer_list<std::string_view> seeds);
  void build_shorts();
  void refresh_links(int element);
  // refresh_links for an element that single_link does not take.
  void refresh_walked_links(int element);
  // The pair of nets i < j the element joins, {kNone, kNone} for none, when
  // it has no unmarked texts and each of its ends stands in one net at
  // most (as nearly every element); false for any other element.
  [[gnu::always_inline]] bool single_link(const Element& element, std::pair<NetId, NetId>& pair) const {
    if (!element.unmarked.empty() || element.up == kNone || element.down == kNone) return false;
    const PlaceList& up = terminals_[static_cast<std::size_t>(element.up)].places;
    const PlaceList& down = terminals_[static_cast<std::size_t>(element.down)].places;
    if (up.size() > 1 || down.size() > 1) return false;
    pair = {kNone, kNone};
    if (up.empty() || down.empty()) return true;
    const NetId at_up = up.begin()->net;
    const NetId at_down = down.begin()->net;
    if (at_up < at_down ? joins(element.up) : at_down < at_up && joins(element.down))
      pair = std::minmax(at_up, at_down);
    return true;
  }
  void relink(int element, std::span<const std::pair<NetId, NetId>> links);
  // The element joins the pair i < j too: it goes into the pair's list,
  // the pair into the element's links.
  void add_link(int element, NetId i, NetId j);
  // The links of t's element and of the elements whose other end t is are
  // stale: they are refreshed once before the next search, however many
  // changes touch them in between.
  void refresh_links_around(TerminalId t);
  // refresh_links_around for t, whose element's links are taken at once
  // when it has none yet and joins one pair at most.
  void link_new_element(TerminalId t);
  void mark_links_stale(int element);
  // Before a search: after a merge, one element or none.
  void refresh_stale_links() {
    if (!stale_links_.empty()) refresh_listed_links();
  }
  void refresh_listed_links();
  // Lists the pair when its joining elements (list number `list`) make it qualify.
  void recount_pair(NetId i, NetId j, std::size_t list);
  bool parallel_pair(NetId i, NetId j, const PairLinks::List* joining) const {
    return joining != nullptr && joining->size() >= 2 && nets_[i].alive && nets_[j].alive &&
           nets_[i].live > 2 && nets_[j].live > 2;
  }
  static void sort_list(PairLinks::List& joining);
  // first_parallel_pair once the top pair, if any, no longer qualifies.
  std::pair<NetId, NetId> next_listed_pair();
  void refresh_seed(NetId n);
  // Before a search: nearly always none is listed.
  void compact_sparse_nets() {
    if (!sparse_.empty()) compact_listed_nets();
  }
  void compact_listed_nets();
  void compact(NetId n);

  ReductionMode mode_;
  int multimeter_flag_;
  // The terminal table's bit of whether a terminal may merge, in this mode.
  unsigned merge_bit_;
  Room* room_;
  ReusedList<Terminal> terminals_;
  TextPool made_texts_;
  // The ids of texts the terminal table lacks; those it holds are found
  // through it, by their number there.
  TextIndex terminal_ids_{TextIndex::Unsized{}};  // reset by each constructor
  std::shared_ptr<const TerminalTable> table_;    // nullptr: every text is indexed in terminal_ids_
  std::vector<TerminalId> table_terminals_;       // by the table's terminal, kNone until met
  // The nets joined through elements as the numbered list's nets were
  // filled, or as keep_connected last found them.
  NetForest built_groups_;
  ReusedList<Element> elements_;
  TextPool made_names_;
  PseudoTexts pseudo_texts_;  // the steps' new elements' names and ends
  // Filled only from the first element asked for by name (an unmarked text's):
  // until then every element is new when met, so none is looked up.
  TextIndex element_ids_{TextIndex::Unsized{}};  // reset when first filled
  bool element_ids_ready_ = false;
  // By n: the element named as the n-th pseudo-component, for n below the
  // limit (a reduction's records stay below it; a name with a larger number
  // is looked up by its text, so that no name sizes the list).
  std::vector<int> pseudo_elements_;
  std::size_t pseudo_limit_;
  // Whether the steps' new elements may merge: 1, 0, or -1 when it depends
  // on the name.
  int pseudo_merges_;
  std::vector<Net> nets_;
  std::vector<TerminalId> slots_;  // every net's slots, net after net; kNone where a text was erased
  std::span<TerminalId> net_run(NetId n) { return {slots_.data() + nets_[n].first, nets_[n].size}; }
  std::span<const TerminalId> net_run(NetId n) const {
    return {slots_.data() + nets_[n].first, nets_[n].size};
  }
  bool seeds_ready_ = false;
  bool links_ready_ = false;
  bool shorts_ready_ = false;
  NetSet seeds_;
  PairLinks links_;
  // A pair of nets i < j with the number of its list of joining elements,
  // ordered as the pairs are (i first, then j).
  struct ListedPair {
    NetId i;
    NetId j;
    std::size_t list;
    friend bool operator>(const ListedPair& x, const ListedPair& y) {
      return x.i != y.i ? x.i > y.i : x.j > y.j;
    }
  };
  // The pairs that qualified for a parallel group when their links last
  // changed, largest first, so that the smallest is on top at the back; a
  // pair that no longer does is dropped when it comes to the top (nets only
  // shrink, so it never qualifies again unless its links change, which
  // lists it anew). Kept in order rather than as a heap: nearly every pair
  // is dropped on top after its merge, which then costs nothing.
  std::vector<ListedPair> parallel_pairs_;
  NetSet maybe_shorted_;
  std::vector<NetId> sparse_;         // nets with many erased slots, compacted before the next search
  std::vector<int> stale_links_;      // elements whose links changed since the last search
  TerminalId no_terminal_ = kNone;    // the text every unmarked text's other end is
  std::vector<TerminalId> unmarked_;  // the texts without an end mark, that one included
  std::vector<std::pair<NetId, NetId>> scratch_links_;  // an element's links as they are refreshed
  // Room for one pass at a time over texts, terminals or nets (a number
  // for each, a flag for each), kept from pass to pass.
  std::vector<int> scratch_numbers_;
  std::vector<std::uint8_t> scratch_flags_;
  // Room for one change at a time, kept from change to change.
  std::vector<std::pair<Place, TerminalId>> scratch_renames_;
  std::vector<TerminalId> scratch_erased_;
  std::string scratch_text_;
  StepLists step_lists_;
};

// The largest tables of an index, kept from one index to the next: a large
// circuit computed again after every wire laid would otherwise have their
// pages handed back to the system and faulted in again each time.
class IndexedNets::Room {
 private:
  friend class IndexedNets;
  ReusedList<Terminal> terminals;
  ReusedList<Element> elements;
  std::vector<Net> nets;
  std::vector<TerminalId> every_slot;
  std::vector<TerminalId> table_terminals;
  NetForest built_groups;
  TextIndex terminal_ids;
  TextIndex element_ids;
  PairLinks links;
  std::vector<ListedPair> parallel_pairs;
  std::vector<int> pseudo_elements;
  std::vector<NetId> sparse;
  std::vector<int> stale_links;
  std::vector<std::pair<NetId, NetId>> scratch_links;
  std::vector<int> scratch_numbers;
  std::vector<std::uint8_t> scratch_flags;
  NetSet seeds;
  NetSet maybe_shorted;
  std::vector<std::pair<Place, TerminalId>> scratch_renames;
  std::vector<TerminalId> scratch_erased;
  TextPool made_texts;
  TextPool made_names;
  PseudoTexts pseudo_texts;
};

// Runs `step` (returning 1 when it changed anything) on `nets` indexed, and
// writes the changes back: the steps' form on plain net lists.
template <typename Step>
int step_on_net_list(NetList& nets, ReductionMode mode, int multimeter_flag, Step step) {
  IndexedNets indexed(nets, mode, multimeter_flag);
  const int result = step(indexed);
  if (result == 1) nets = indexed.net_list();
  return result;
}

}  // namespace amp
