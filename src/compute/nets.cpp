#include "compute/nets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "compute/net_groups.h"
#include "compute/text_index.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {

namespace {

// A wire makes a net when both its ends lie on terminals.
bool joins_two_ends(const WireRecord& wire) { return !wire.end_a.empty() && !wire.end_b.empty(); }

}  // namespace

void group_wire_nets(const OneBased<WireRecord>& wires, NetList& nets) {
  for (const WireRecord& wire : wires)
    if (joins_two_ends(wire)) nets.push_back(Net{wire.end_a, wire.end_b});
}

namespace {

// Nets of texts numbered as they are added: equal texts, equal numbers. A
// text of the components' terminal table keeps its number there (the links
// are added so, without a text); any other takes the next number past the
// table's, found by its text, which is viewed, so it must stay in place
// while the nets are used. Each text's places are linked as they are added,
// so that a merge finds the nets holding it without another pass.
class NumberedNets {
 public:
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
  struct Place {
    std::size_t number;
    std::size_t net;
    std::size_t next;  // the next place holding the same text, latest first; kEnd for none
  };
  struct Other {
    std::string_view text;
    std::uint64_t hash;
  };

  // Empty, with room for `most_places` texts in `most_nets` nets; the lists
  // keep their memory.
  void reset(const TerminalTable* table, std::size_t most_places, std::size_t most_nets) {
    table_ = table;
    table_size_ = table == nullptr ? 0 : table->size();
    first_place_.assign(table_size_, kEnd);
    // Through a table, other texts are few, and mostly none.
    if (table == nullptr)
      other_numbers_.reset(most_places);
    else if (!others_.empty())
      other_numbers_.reset(0);
    others_.clear();
    if (places_.size() < most_places) places_.resize(most_places);
    if (start_.size() < most_nets + 1) start_.resize(most_nets + 1);
    place_count_ = 0;
    net_count_ = 0;
  }

  void add(std::string_view text) {
    const std::uint64_t hash = TextIndex::hash_of(text);
    if (table_ != nullptr)
      if (const std::size_t t = table_->find(text, hash); t != TerminalTable::kAbsent) return add_terminal(t);
    std::size_t number = other_numbers_.find(text, hash);
    if (number == TextIndex::kAbsent) {
      number = table_size_ + others_.size();
      other_numbers_.insert(text, hash, number);
      others_.push_back({text, hash});
      first_place_.push_back(kEnd);
    }
    add_terminal(number);
  }
  // The text numbered t: a terminal of the table, or another text as add()
  // numbered it.
  void add_terminal(std::size_t t) {
    std::size_t& first = first_place_[t];
    places_[place_count_] = {t, net_count_, first};
    first = place_count_++;
  }
  // Ends the net the texts since the last end belong to.
  void end_net() { start_[++net_count_] = place_count_; }
  // Adds a net of the two ends numbered at ends[e] and ends[e + 1], for
  // every even e, when both are terminals of the table; for any other pair,
  // other(e) adds what it makes. The loop holds the counts and the lists
  // in registers: most nets are wires between two terminals.
  template <typename Other>
  void add_pairs(const std::vector<std::size_t>& ends, Other other) {
    Place* const places = places_.data();
    std::size_t* const start = start_.data();
    std::size_t* first = first_place_.data();
    std::size_t place = place_count_;
    std::size_t net = net_count_;
    for (std::size_t e = 0; e + 1 < ends.size(); e += 2) {
      const std::size_t a = ends[e], b = ends[e + 1];
      if (a < table_size_ && b < table_size_) {
        places[place] = {a, net, first[a]};
        first[a] = place++;
        places[place] = {b, net, first[b]};
        first[b] = place++;
        start[++net] = place;
        continue;
      }
      place_count_ = place;
      net_count_ = net;
      other(e);
      place = place_count_;
      net = net_count_;
      first = first_place_.data();  // add() may have moved it
    }
    place_count_ = place;
    net_count_ = net;
  }

  std::size_t nets() const { return net_count_; }
  std::size_t numbers() const { return first_place_.size(); }
  std::size_t places() const { return place_count_; }
  // The lists as arrays, for a merge's loops to hold in registers: net i
  // (0-based) is places[start[i] .. start[i + 1]); the places holding text
  // `number` are linked from first_place[number].
  struct Arrays {
    const Place* places;
    const std::size_t* start;
    const std::size_t* first_place;
  };
  Arrays arrays() const { return {places_.data(), start_.data(), first_place_.data()}; }

  // Numbers below the table's size are its terminals.
  const TerminalTable* table() const { return table_; }
  std::size_t table_size() const { return table_size_; }
  const Other& other(std::size_t number) const { return others_[number - table_size_]; }

 private:
  const TerminalTable* table_ = nullptr;
  std::size_t table_size_ = 0;
  std::vector<std::size_t> first_place_;  // by number
  std::vector<Other> others_;             // by number past the table's
  TextIndex other_numbers_;
  // Sized for the most places and nets at reset and only grown, so that
  // adding writes in place; the counts say how many are used.
  std::vector<Place> places_;
  std::vector<std::size_t> start_{0};
  std::size_t place_count_ = 0;
  std::size_t net_count_ = 0;
};

// The lists a merge works with, kept from merge to merge.
struct MergeLists {
  std::vector<std::size_t> renumbered;  // by text: its number in the merged nets
  std::vector<std::size_t> order;       // by new number: the text's old one; `texts` of them
  std::vector<std::uint8_t> state;      // of each net; bytes: read and written far more often than sized
  std::vector<std::uint64_t> queued;    // a bit per net waiting to join the group; all clear between merges
  // The merged nets, place by place the texts' new numbers: merged net m
  // holds numbers[bounds[m] .. bounds[m + 1]). Sized for the most a merge
  // can write and only grown: `merged` nets are written, and
  // bounds[merged] numbers.
  std::vector<std::size_t> numbers, bounds;
  std::size_t merged = 0;
  std::size_t texts = 0;
};

// Merges `nets` into `lists`' numbers and bounds, each text renumbered in
// the order it first stands in the merged nets (`order`).
//
// The result is that of the plain rule "merge the first pair of nets i < j
// that share a text, then start again from i = 1": the first net of each
// group of connected nets (in list order) takes in, one at a time, the
// earliest later net that shares a text with what it holds so far. The nets
// waiting are marked in a bit per net, and the earliest is the first bit
// set from the lowest one marked since the last was taken; a net waits once.
void merge_numbered(const NumberedNets& nets, MergeLists& lists) {
  constexpr std::size_t kUnseen = static_cast<std::size_t>(-1);
  constexpr std::size_t kEnd = NumberedNets::kEnd;
  enum : std::uint8_t { kFree, kQueued, kTaken };
  const std::size_t count = nets.nets();
  lists.renumbered.assign(nets.numbers(), kUnseen);
  if (lists.order.size() < nets.numbers()) lists.order.resize(nets.numbers());
  lists.state.assign(count, kFree);
  if (lists.queued.size() < count / 64 + 1) lists.queued.resize(count / 64 + 1);
  // Every place is written at most once.
  if (lists.numbers.size() < nets.places()) lists.numbers.resize(nets.places());
  if (lists.bounds.size() < count + 1) lists.bounds.resize(count + 1);
  const auto [places, start, first_place] = nets.arrays();
  std::size_t* const renumbered = lists.renumbered.data();
  std::size_t* const order = lists.order.data();
  std::uint8_t* const state = lists.state.data();
  std::uint64_t* const queued = lists.queued.data();
  std::size_t* const out_numbers = lists.numbers.data();
  std::size_t* const bounds = lists.bounds.data();
  std::size_t written = 0;
  std::size_t next_number = 0;
  std::size_t merged = 0;
  bounds[0] = 0;
  for (std::size_t first = 0; first < count; ++first) {
    if (state[first] != kFree) continue;
    state[first] = kTaken;
    std::size_t waiting = 0;
    std::size_t lowest = count;  // no net waits before it
    // Net n brings in its places whose texts were not in the group before
    // it (a text twice in net n comes twice): those numbered from `since`
    // on. Each text enters the group once; the nets holding it wait.
    for (std::size_t n = first, since = 0;;) {
      for (std::size_t k = start[n], end = start[n + 1]; k < end; ++k) {
        const std::size_t number = places[k].number;
        std::size_t renumber = renumbered[number];
        if (renumber < since) continue;
        if (renumber == kUnseen) {
          renumber = next_number++;
          renumbered[number] = renumber;
          order[renumber] = number;
          for (std::size_t place = first_place[number]; place != kEnd; place = places[place].next)
            if (const std::size_t m = places[place].net; state[m] == kFree) {
              state[m] = kQueued;
              queued[m / 64] |= std::uint64_t{1} << (m % 64);
              ++waiting;
              lowest = std::min(lowest, m);
            }
        }
        out_numbers[written++] = renumber;
      }
      if (waiting == 0) break;
      std::size_t word = lowest / 64;
      while (queued[word] == 0) ++word;
      n = word * 64 + static_cast<std::size_t>(std::countr_zero(queued[word]));
      queued[word] &= queued[word] - 1;
      --waiting;
      lowest = n + 1;
      state[n] = kTaken;
      since = next_number;
    }
    bounds[++merged] = written;
  }
  lists.merged = merged;
  lists.texts = next_number;
}

}  // namespace

// The merged nets as a numbered list, taken from the merge's lists.
class NumberedNetsBuilder {
 public:
  static NumberedNetList make(const NumberedNets& nets, MergeLists& lists,
                              std::shared_ptr<const TerminalTable> table) {
    NumberedNetList list;
    list.table_ = std::move(table);
    list.table_size_ = nets.table_size();
    merge_numbered(nets, lists);
    // The merge's order holds the numbers of the texts as they were added,
    // which are the table's or, past them, the other texts'.
    const auto order = lists.order.begin();
    list.order_.assign(order, order + static_cast<std::ptrdiff_t>(lists.texts));
    list.others_.reserve(nets.numbers() - nets.table_size());
    for (std::size_t number = nets.table_size(); number < nets.numbers(); ++number) {
      const NumberedNets::Other& other = nets.other(number);
      list.others_.push_back({other.hash, static_cast<std::uint32_t>(list.other_texts_.size()),
                              static_cast<std::uint32_t>(other.text.size())});
      list.other_texts_.append(other.text);
    }
    const auto bounds = lists.bounds.begin();
    list.bounds_.assign(bounds, bounds + static_cast<std::ptrdiff_t>(lists.merged + 1));
    list.numbers_.assign(lists.numbers.begin(),
                         lists.numbers.begin() + static_cast<std::ptrdiff_t>(bounds[lists.merged]));
    return list;
  }
};

void merge_nets(NetList& nets) {
  std::size_t places = 0;
  for (const Net& net : nets) places += net.size();
  NumberedNets numbered;
  numbered.reset(nullptr, places, nets.size());
  for (const Net& net : nets) {
    for (const std::string& text : net) numbered.add(text);
    numbered.end_net();
  }
  MergeLists lists;
  merge_numbered(numbered, lists);
  const std::vector<std::size_t>& bounds = lists.bounds;
  NetList list;
  list.reserve(lists.merged);
  for (std::size_t m = 0; m < lists.merged; ++m) {
    Net& net = list.emplace_back();
    net.reserve(bounds[m + 1] - bounds[m]);
    for (std::size_t k = bounds[m]; k < bounds[m + 1]; ++k)
      net.emplace_back(numbered.other(lists.order[lists.numbers[k]]).text);
  }
  nets = std::move(list);
}

namespace {

// Zero-resistance links of components in their present state, tried from the
// top; the first row that matches adds one net of the name + each mark. Ideal
// ammeters are known by their name whatever their kind, so this stays a list
// of rules in order rather than a row per kind.
enum class LinkTest { State, ZeroResistance, IdealAmmeterName };

struct LinkRow {
  Kind kind;  // for LinkTest::State and LinkTest::ZeroResistance
  LinkTest test;
  int first_state;
  int last_state;
  std::array<std::string_view, 3> marks;
  bool in_ammeter_list;  // ideal ammeters stay out of the ammeter pass's nets
};

constexpr LinkRow kLinks[] = {
    {Kind::Rheostat, LinkTest::State, 0, 0, {"左∧", "左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 1, 1, {"左∧", "左∨", "右∧"}, true},
    {Kind::Rheostat, LinkTest::State, 100, 100, {"左∨", "右∧", "右∨"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 3, 3, {"左∨", "右∧", "右∨"}, true},
    {Kind::Rheostat, LinkTest::State, 1, 99, {"左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 0, 0, {"左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 2, 2, {"左∨", "右∧"}, true},
    {Kind::Lamp, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::TemperatureLamp, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::Resistor, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::Switch, LinkTest::State, 1, 1, {"∨", "∧"}, true},
    {Kind::ResistanceBox, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::None, LinkTest::IdealAmmeterName, 0, 0, {"∨", "∧"}, false},
    {Kind::Multimeter, LinkTest::State, 17, 20, {"∨", "∧"}, false},
    {Kind::Diode, LinkTest::State, 1, 1, {"∨", "∧"}, true},
    {Kind::TestBench, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
};

// Whether a component of the row's kind passes its test.
bool link_matches(const LinkRow& row, const ComponentRecord& component, bool ideal_ammeter_named) {
  switch (row.test) {
    case LinkTest::State:
      return component.word4 >= row.first_state && component.word4 <= row.last_state;
    case LinkTest::ZeroResistance:
      return approx_zero(component.resistance);
    case LinkTest::IdealAmmeterName:
      return ideal_ammeter_named;
  }
  return false;
}

// For each kind (Kind::None last) and whether the name says ideal ammeter,
// the rows of kLinks such a component can match, in table order: those of
// its kind, and for a named one the name row, which always matches and so
// ends the list.
struct KindLinks {
  std::array<std::uint8_t, std::size(kLinks)> rows{};
  std::size_t count = 0;
};
constexpr std::array<std::array<KindLinks, 2>, kKindCount + 1> kLinksByKind = [] {
  std::array<std::array<KindLinks, 2>, kKindCount + 1> by_kind{};
  for (std::size_t k = 0; k <= kKindCount; ++k)
    for (std::size_t named = 0; named < 2; ++named) {
      KindLinks& links = by_kind[k][named];
      for (std::size_t r = 0; r < std::size(kLinks); ++r) {
        const bool by_name = kLinks[r].test == LinkTest::IdealAmmeterName;
        if (by_name && named == 0) continue;
        if (by_name || kind_index(kLinks[r].kind) == k)
          links.rows[links.count++] = static_cast<std::uint8_t>(r);
        if (by_name) break;
      }
    }
  return by_kind;
}();

// Sets `links` to the components that match a row of kLinks, each with the
// first row it matches.
void component_links(const ComponentTable& table, std::vector<ComponentLink>& links) {
  const OneBased<ComponentRecord>& components = table.components();
  const ComponentCatalog& catalog = table.catalog();
  links.clear();
  std::size_t i = 0;  // 1-based position of the component
  for (const ComponentRecord& component : components) {
    ++i;
    const bool ideal_ammeter_named = catalog.named(i, kIdealAmmeterNamed);
    const KindLinks& candidates = kLinksByKind[kind_index(catalog.kind(i))][ideal_ammeter_named ? 1 : 0];
    for (std::size_t c = 0; c < candidates.count; ++c)
      if (link_matches(kLinks[candidates.rows[c]], component, ideal_ammeter_named)) {
        links.push_back({i - 1, candidates.rows[c]});
        break;
      }
  }
}

// The kinds linked at no resistance, whose words include whether they have none.
constexpr std::size_t kNoResistanceLinkCount =
    std::count_if(std::begin(kLinks), std::end(kLinks),
                  [](const LinkRow& row) { return row.test == LinkTest::ZeroResistance; });
constexpr std::array<Kind, kNoResistanceLinkCount> kNoResistanceLinkKinds = [] {
  std::array<Kind, kNoResistanceLinkCount> kinds{};
  std::size_t k = 0;
  for (const LinkRow& row : kLinks)
    if (row.test == LinkTest::ZeroResistance) kinds[k++] = row.kind;
  return kinds;
}();

// Calls f with the word of every component of the kinds linked at no
// resistance (whether it has none) in order, until f returns false; false then.
template <typename F>
bool each_no_resistance_word(const ComponentTable& table, F f) {
  const OneBased<ComponentRecord>& components = table.components();
  for (const Kind kind : kNoResistanceLinkKinds)
    for (const std::size_t i : table.catalog().positions(kind))
      if (!f(approx_zero(components.at(i).resistance) ? 1 : 0)) return false;
  return true;
}

// Calls f with every link word of `table`'s components in order, until f
// returns false; false then: each component's own word, then the words of
// the kinds linked at no resistance.
template <typename F>
bool each_link_word(const ComponentTable& table, F f) {
  for (const ComponentRecord& component : table.components())
    if (!f(component.word4)) return false;
  return each_no_resistance_word(table, f);
}

// How many words each_link_word gives.
std::size_t link_word_count(const ComponentTable& table) {
  std::size_t count = table.components().size();
  for (const Kind kind : kNoResistanceLinkKinds) count += table.catalog().positions(kind).size();
  return count;
}

}  // namespace

void LinkWords::take(const ComponentTable& table) {
  catalog_ = table.catalog().serial();
  words_.clear();
  words_.reserve(link_word_count(table));
  each_link_word(table, [&](int word) {
    words_.push_back(word);
    return true;
  });
}

// Compared in place: gathering the words first costs more than the
// compare (loads a record apart each). The components' own words, nearly
// all of them, are compared four at a time with one branch; the words of
// the kinds linked at no resistance follow one by one, as
// each_no_resistance_word gives them.
bool LinkWords::taken_from(const ComponentTable& table) const {
  if (table.catalog().serial() != catalog_ || words_.size() != link_word_count(table)) return false;
  const OneBased<ComponentRecord>& components = table.components();
  const std::size_t count = components.size();
  const ComponentRecord* const c = components.vector().data();
  const int* const word = words_.data();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4)
    if (((word[i] ^ c[i].word4) | (word[i + 1] ^ c[i + 1].word4) | (word[i + 2] ^ c[i + 2].word4) |
         (word[i + 3] ^ c[i + 3].word4)) != 0)
      return false;
  for (; i < count; ++i)
    if (word[i] != c[i].word4) return false;
  const int* rest = word + count;
  return each_no_resistance_word(table, [&](int no_resistance) { return *rest++ == no_resistance; });
}

namespace {

// A link's mark as a terminal of the table: the half and the end.
struct LinkEnd {
  TerminalTable::Half half;
  bool up;
};
constexpr std::string_view half_text(TerminalTable::Half half) {
  return half == TerminalTable::kLeft ? kHalfLeft : half == TerminalTable::kRight ? kHalfRight : "";
}
constexpr LinkEnd link_end(std::string_view mark) {
  return {mark.starts_with(kHalfLeft)    ? TerminalTable::kLeft
          : mark.starts_with(kHalfRight) ? TerminalTable::kRight
                                         : TerminalTable::kWhole,
          mark.ends_with(kMarkUp)};
}
// Every mark is a half (or none) and an end, as the table makes them.
constexpr bool marks_are_table_ends() {
  for (const LinkRow& row : kLinks)
    for (const std::string_view& mark : row.marks) {
      if (mark.empty()) continue;
      const LinkEnd end = link_end(mark);
      const std::string_view half = half_text(end.half);
      if (mark.size() != half.size() + kMarkUp.size() || !mark.starts_with(half) ||
          !mark.ends_with(end.up ? kMarkUp : kMarkDown))
        return false;
    }
  return true;
}
static_assert(marks_are_table_ends());

}  // namespace

// What a build works with, kept by the memo from build to build.
struct NetsBuildRoom {
  NetGroups groups;
  NumberedNets numbered;
  MergeLists merge;
  std::deque<std::string> link_texts;  // of links whose terminals the table lacks
  std::vector<std::size_t> ends;       // the wire ends' numbers being made
  // How many of the ends the next build adds are those the groups were
  // last given (NetGroups::add_pairs).
  std::size_t ends_as_last = 0;
};

namespace {

// A wire end on no terminal: its wire makes no net.
constexpr std::size_t kNoEnd = TerminalTable::kAbsent - 1;

// Sets `ends` to the table's terminal of every wire end (kAbsent for a text
// the table lacks, kNoEnd for an empty one), end A before end B. An end that `before` (the wiring
// numbered last, with `before_ends`, through the same table) had at its
// place, or one or two places off (a wire laid, taken away or turned
// round), takes its number from there: it is the same text. The kept ends
// of `wiring` (made from `wires`) and `before` are compared, not the wires'
// texts, but for the first `taken`, which `wiring` took from `before`;
// with no `before`, `wiring` is not read and may be nullptr.
void number_wire_ends(const OneBased<WireRecord>& wires, const Wiring* wiring, const TerminalTable& table,
                      const Wiring* before, const std::vector<std::size_t>& before_ends, std::size_t taken,
                      std::vector<std::size_t>& ends) {
  const std::size_t count = 2 * wires.size();
  ends.resize(count);
  std::copy_n(before_ends.begin(), taken, ends.begin());
  const auto known = static_cast<std::ptrdiff_t>(before == nullptr ? 0 : before->end_count());
  std::ptrdiff_t shift = 0;  // from a place here to the same text's place before
  // Whether the end at `place` stood `s` places off before; the shift then
  // holds for the ends that follow.
  const auto stood = [&](std::size_t place, std::ptrdiff_t s) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(place) + s;
    if (at < 0 || at >= known || !wiring->same_end_as(place, *before, static_cast<std::size_t>(at)))
      return false;
    shift = s;
    return true;
  };
  for (std::size_t place = taken; place < count;) {
    // Nearly every end stands where the last one's shift puts it: the run
    // of ends that do is taken at once.
    if (const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(place) + shift; at >= 0 && at < known)
      if (const std::size_t run = wiring->same_ends(place, *before, static_cast<std::size_t>(at)); run > 0) {
        std::copy_n(before_ends.begin() + at, run, ends.begin() + static_cast<std::ptrdiff_t>(place));
        place += run;
        continue;
      }
    // A shift that finds this end holds from here on.
    if (stood(place, shift + 2) || stood(place, shift - 2) || stood(place, shift + 1) ||
        stood(place, shift - 1))
      continue;
    const WireRecord& wire = wires.at(place / 2 + 1);
    const std::string& text = place % 2 == 0 ? wire.end_a : wire.end_b;
    ends[place] = text.empty() ? kNoEnd : table.find(text, TextIndex::hash_of(text));
    ++place;
  }
}

// The table's terminal for a link's `mark` on the component at 0-based
// `position`; kAbsent when the table lacks it.
std::size_t link_terminal(const TerminalTable& table, std::size_t position, std::string_view mark) {
  const LinkEnd end = link_end(mark);
  return table.terminal_of(position, end.half, end.up);
}

// Calls f with the 0-based position and row of every component whose
// link `take` accepts, in order, until f returns false; false then.
template <typename Take, typename F>
bool each_link(const std::vector<ComponentLink>& links, Take take, F f) {
  for (const ComponentLink& link : links) {
    const LinkRow& row = kLinks[static_cast<std::size_t>(link.row)];
    if (take(row) && !f(link.position, row)) return false;
  }
  return true;
}

// The nets of the wires (their ends numbered by number_wire_ends) and of
// the links that `take` accepts, merged in one pass by `groups` into
// `list`; false, with `list` untouched, when a text is not the table's or
// a net joins two groups.
template <typename Take>
bool grouped_nets(const std::vector<std::size_t>& ends, const std::vector<ComponentLink>& links,
                  const std::shared_ptr<const TerminalTable>& table, NetsBuildRoom& room, Take take,
                  NumberedNetList& list) {
  NetGroups& groups = room.groups;
  groups.reset(table->size(), ends.size() + 3 * links.size(), ends.size() / 2 + links.size());
  const bool wired = groups.add_pairs(ends, kNoEnd, room.ends_as_last);
  room.ends_as_last = ends.size();
  if (!wired) return false;
  const bool all = each_link(links, take, [&](std::size_t i, const LinkRow& row) {
    std::array<std::size_t, std::tuple_size_v<decltype(row.marks)>> terminals{};
    std::size_t count = 0;
    for (const std::string_view mark : row.marks) {
      if (mark.empty()) continue;
      terminals[count] = link_terminal(*table, i, mark);
      if (terminals[count++] == TerminalTable::kAbsent) return false;
    }
    return groups.add(std::span<const std::size_t>(terminals.data(), count));
  });
  if (all) list = groups.merged(table);
  return all;
}

// The nets of the wires (their ends numbered by number_wire_ends) and of
// the links that `take` accepts, merged.
template <typename Take>
NumberedNetList merged_nets(const OneBased<WireRecord>& wires, const std::vector<std::size_t>& ends,
                            const OneBased<ComponentRecord>& components,
                            const std::vector<ComponentLink>& links,
                            const std::shared_ptr<const TerminalTable>& table, NetsBuildRoom& room,
                            Take take) {
  if (NumberedNetList list; grouped_nets(ends, links, table, room, take, list)) return list;
  NumberedNets& nets = room.numbered;
  nets.reset(table.get(), 2 * wires.size() + 3 * links.size(), wires.size() + links.size());
  const auto add_end = [&](const std::string& text, std::size_t t) {
    if (t != TerminalTable::kAbsent)
      nets.add_terminal(t);
    else
      nets.add(text);
  };
  // The wires are read only for ends the table lacks.
  nets.add_pairs(ends, [&](std::size_t place) {
    if (ends[place] == kNoEnd || ends[place + 1] == kNoEnd) return;
    const WireRecord& wire = wires.at(place / 2 + 1);
    add_end(wire.end_a, ends[place]);
    add_end(wire.end_b, ends[place + 1]);
    nets.end_net();
  });
  room.link_texts.clear();
  each_link(links, take, [&](std::size_t i, const LinkRow& row) {
    for (const std::string_view mark : row.marks) {
      if (mark.empty()) continue;
      if (const std::size_t t = link_terminal(*table, i, mark); t != TerminalTable::kAbsent)
        nets.add_terminal(t);
      else
        nets.add(room.link_texts.emplace_back(components.at(i + 1).name + std::string(mark)));
    }
    nets.end_net();
    return true;
  });
  return NumberedNetsBuilder::make(nets, room.merge, table);
}

void build_nets(const OneBased<WireRecord>& wires, const std::vector<std::size_t>& ends,
                const OneBased<ComponentRecord>& components, const std::vector<ComponentLink>& links,
                const std::shared_ptr<const TerminalTable>& table, int ideal_ammeter_flag, BuiltNets& nets,
                NetsBuildRoom& room) {
  nets.numbered_main =
      merged_nets(wires, ends, components, links, table, room, [](const LinkRow&) { return true; });
  nets.ammeter.clear();
  if (ideal_ammeter_flag == 1)
    nets.ammeter = merged_nets(wires, ends, components, links, table, room, [](const LinkRow& row) {
                     return row.in_ammeter_list;
                   }).net_list();
}

}  // namespace

void build_nets(const OneBased<WireRecord>& wires, const OneBased<ComponentRecord>& components,
                int ideal_ammeter_flag, NetList& ammeter_nets, NetList& main_nets) {
  const ComponentTable table(components);
  std::vector<ComponentLink> links;
  component_links(table, links);
  BuiltNets built;
  NetsBuildRoom room;
  const auto terminals = std::make_shared<const TerminalTable>(components, table.catalog());
  std::vector<std::size_t> ends;
  number_wire_ends(wires, nullptr, *terminals, nullptr, {}, 0, ends);
  build_nets(wires, ends, components, links, terminals, ideal_ammeter_flag, built, room);
  ammeter_nets = std::move(built.ammeter);
  main_nets = built.main();
}

NetsMemo::NetsMemo() = default;
NetsMemo::~NetsMemo() = default;
NetsMemo::NetsMemo(NetsMemo&&) noexcept = default;
NetsMemo& NetsMemo::operator=(NetsMemo&&) noexcept = default;

std::shared_ptr<const BuiltNets> NetsMemo::build(const OneBased<WireRecord>& wires,
                                                 const std::shared_ptr<const Wiring>& wiring,
                                                 const ComponentTable& table, int ideal_ammeter_flag) {
  const std::shared_ptr<const ComponentCatalog>& catalog = table.shared_catalog();
  const auto same_wiring = [&](const Kept& k) {
    return k.ideal_ammeter_flag == ideal_ammeter_flag && k.wiring == wiring && k.catalog == catalog;
  };
  // The same words give the same links, and a build is taken without
  // working them out; other words may still give them (a slider moved).
  // A build of another wiring with these words (a wire laid) had them too.
  // Entries stay in place as the list turns, and the one found is put in
  // front, so that the new entry does not take its place.
  const Kept* same_words = nullptr;
  const auto work_out = [&] {
    same_words = kept_.find([&](const Kept& k) { return k.words.taken_from(table); });
    if (same_words != nullptr)
      links_ = same_words->links;
    else
      component_links(table, links_);
  };
  if (const Kept* found = find_by_link_words(kept_, table, same_wiring, work_out,
                                             [&](const Kept& k) { return k.links == links_; }))
    return found->nets;
  auto nets = std::make_shared<BuiltNets>();
  if (!room_) room_ = std::make_unique<NetsBuildRoom>();
  if (!terminals_ || terminals_->catalog_serial() != catalog->serial()) {
    terminals_ = std::make_shared<const TerminalTable>(table.components(), *catalog);
    ends_wiring_.reset();
  }
  if (ends_wiring_ != wiring) {
    // The groups were last given the ends of ends_wiring_: the new ends
    // taken from there are those.
    const std::size_t taken = ends_wiring_ ? wiring->ends_taken_from(ends_wiring_) : 0;
    number_wire_ends(wires, wiring.get(), *terminals_, ends_wiring_.get(), ends_, taken, room_->ends);
    ends_.swap(room_->ends);
    ends_wiring_ = wiring;
    room_->ends_as_last = std::min(room_->ends_as_last, taken);
  }
  build_nets(wires, ends_, table.components(), links_, terminals_, ideal_ammeter_flag, *nets, *room_);
  // The oldest entry's lists take the new one's.
  Kept& kept = kept_.front_slot();
  kept.ideal_ammeter_flag = ideal_ammeter_flag;
  kept.wiring = wiring;
  kept.catalog = catalog;
  kept.links = links_;
  if (same_words != nullptr)
    kept.words = same_words->words;  // into the room of the words it had
  else
    kept.words.take(table);
  kept.nets = std::move(nets);
  return kept.nets;
}

}  // namespace amp
