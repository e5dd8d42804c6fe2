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

#include "compute/net_merge.h"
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

void merge_nets(NetList& nets) {
  std::size_t places = 0;
  for (const Net& net : nets) places += net.size();
  NetMerge merge;
  merge.reset(nullptr, places, nets.size());
  for (const Net& net : nets) {
    for (const std::string& text : net) merge.add(text);
    merge.end_net();
  }
  nets = merge.merged().net_list();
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

// Compared in place, word by word as each_link_word gives them.
bool LinkWords::taken_from(const ComponentTable& table) const {
  if (table.catalog().serial() != catalog_ || words_.size() != link_word_count(table)) return false;
  const int* word = words_.data();
  return each_link_word(table, [&](int taken) { return *word++ == taken; });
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
  NetMerge merge;
  std::deque<std::string> link_texts;  // of links whose terminals the table lacks
  std::vector<std::size_t> ends;       // the wire ends' numbers being made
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
// the links that `take` accepts, merged.
template <typename Take>
NumberedNetList merged_nets(const OneBased<WireRecord>& wires, const std::vector<std::size_t>& ends,
                            const OneBased<ComponentRecord>& components,
                            const std::vector<ComponentLink>& links,
                            const std::shared_ptr<const TerminalTable>& table, NetsBuildRoom& room,
                            Take take) {
  NetMerge& merge = room.merge;
  merge.reset(table, ends.size() + 3 * links.size(), ends.size() / 2 + links.size());
  // The wires are read only for ends the table lacks.
  const auto add_end = [&](std::size_t place) {
    if (ends[place] != TerminalTable::kAbsent) return merge.add_terminal(ends[place]);
    const WireRecord& wire = wires.at(place / 2 + 1);
    merge.add(place % 2 == 0 ? wire.end_a : wire.end_b);
  };
  for (std::size_t place = 0; place + 1 < ends.size(); place += 2) {
    if (ends[place] == kNoEnd || ends[place + 1] == kNoEnd) continue;
    add_end(place);
    add_end(place + 1);
    merge.end_net();
  }
  room.link_texts.clear();
  each_link(links, take, [&](std::size_t i, const LinkRow& row) {
    for (const std::string_view mark : row.marks) {
      if (mark.empty()) continue;
      if (const std::size_t t = link_terminal(*table, i, mark); t != TerminalTable::kAbsent)
        merge.add_terminal(t);
      else
        merge.add(room.link_texts.emplace_back(components.at(i + 1).name + std::string(mark)));
    }
    merge.end_net();
    return true;
  });
  return merge.merged();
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
    const std::size_t taken = ends_wiring_ ? wiring->ends_taken_from(ends_wiring_) : 0;
    number_wire_ends(wires, wiring.get(), *terminals_, ends_wiring_.get(), ends_, taken, room_->ends);
    ends_.swap(room_->ends);
    ends_wiring_ = wiring;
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
