#include "compute/nets.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "compute/net_merge.h"
#include "compute/text_index.h"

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

// A wire end on no terminal: its wire makes no net.
constexpr std::size_t kNoEnd = TerminalTable::kAbsent - 1;

// The text of the wire end at `place` (0-based, end A before end B).
const std::string& wire_end(const OneBased<WireRecord>& wires, std::size_t place) {
  const WireRecord& wire = wires.at(place / 2 + 1);
  return place % 2 == 0 ? wire.end_a : wire.end_b;
}

// The table's terminal of the wire end `text`: kAbsent when the table
// lacks it, kNoEnd when it is empty.
std::size_t end_number(const TerminalTable& table, const std::string& text) {
  return text.empty() ? kNoEnd : table.find(text, TextIndex::hash_of(text));
}

// Sets `ends` to the table's terminal of every wire end (kAbsent for a text
// the table lacks, kNoEnd for an empty one), end A before end B. An end that `before` (the wiring
// numbered last, with `before_ends`, through the same table) had at its
// place, or one or two places off (a wire laid, taken away or turned
// round), takes its number from there: it is the same text. The kept ends
// of `wiring` (made from `wires`) and `before` are compared, not the wires'
// texts, but for the first `taken`, which `wiring` took from `before`;
// with no `before` (and `taken` 0), `wiring` is not read and may be nullptr.
void number_wire_ends(const OneBased<WireRecord>& wires, const Wiring* wiring, const TerminalTable& table,
                      const Wiring* before, const std::vector<std::size_t>& before_ends, std::size_t taken,
                      std::vector<std::size_t>& ends) {
  const std::size_t count = 2 * wires.size();
  ends.resize(count);
  if (before == nullptr) {
    // Nothing to take: every end is looked up, wire by wire.
    std::size_t place = 0;
    for (const WireRecord& wire : wires) {
      ends[place++] = end_number(table, wire.end_a);
      ends[place++] = end_number(table, wire.end_b);
    }
    return;
  }
  std::copy_n(before_ends.begin(), taken, ends.begin());
  const auto known = static_cast<std::ptrdiff_t>(before->end_count());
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
    ends[place] = end_number(table, wire_end(wires, place));
    ++place;
  }
}

// Calls f with the 0-based position and row of every component whose
// link `take` accepts, in order.
template <typename Take, typename F>
void each_link(const std::vector<ComponentLink>& links, Take take, F f) {
  for (const ComponentLink& link : links)
    if (const LinkRow& row = link_row(link); take(row)) f(link.position, row);
}

// The nets of the wires (their ends numbered by number_wire_ends) and of
// the links that `take` accepts, merged by `merge`.
template <typename Take>
NumberedNetList merged_nets(const OneBased<WireRecord>& wires, const std::vector<std::size_t>& ends,
                            const OneBased<ComponentRecord>& components,
                            const std::vector<ComponentLink>& links,
                            const std::shared_ptr<const TerminalTable>& table, NetMerge& merge, Take take) {
  merge.reset(table, ends.size() + 3 * links.size(), ends.size() / 2 + links.size());
  // The wires are read only for ends the table lacks.
  const auto add_end = [&](std::size_t place) {
    if (ends[place] != TerminalTable::kAbsent)
      merge.add_terminal(ends[place]);
    else
      merge.add(wire_end(wires, place));
  };
  for (std::size_t place = 0; place + 1 < ends.size(); place += 2) {
    const std::size_t a = ends[place], b = ends[place + 1];
    if (a == kNoEnd || b == kNoEnd) continue;
    if (a != TerminalTable::kAbsent && b != TerminalTable::kAbsent) {
      merge.add_pair(a, b);
      continue;
    }
    add_end(place);
    add_end(place + 1);
    merge.end_net();
  }
  std::deque<std::string> link_texts;  // of links whose terminals the table lacks
  each_link(links, take, [&](std::size_t i, const LinkRow& row) {
    for (const std::string_view mark : row.marks) {
      if (mark.empty()) continue;
      if (const std::size_t t = link_terminal(*table, i, mark); t != TerminalTable::kAbsent)
        merge.add_terminal(t);
      else
        merge.add(link_texts.emplace_back(components.at(i + 1).name + std::string(mark)));
    }
    merge.end_net();
  });
  return merge.merged();
}

void build_nets(const OneBased<WireRecord>& wires, const std::vector<std::size_t>& ends,
                const OneBased<ComponentRecord>& components, const std::vector<ComponentLink>& links,
                const std::shared_ptr<const TerminalTable>& table, int ideal_ammeter_flag, NetMerge& merge,
                BuiltNets& nets) {
  nets.numbered_main =
      merged_nets(wires, ends, components, links, table, merge, [](const LinkRow&) { return true; });
  nets.ammeter.clear();
  if (ideal_ammeter_flag == 1)
    nets.ammeter = merged_nets(wires, ends, components, links, table, merge, [](const LinkRow& row) {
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
  const auto terminals = std::make_shared<const TerminalTable>(components, table.catalog());
  std::vector<std::size_t> ends;
  number_wire_ends(wires, nullptr, *terminals, nullptr, {}, 0, ends);
  NetMerge merge;
  build_nets(wires, ends, components, links, terminals, ideal_ammeter_flag, merge, built);
  ammeter_nets = std::move(built.ammeter);
  main_nets = built.main();
}

const NetsMemo::Kept* NetsMemo::find_kept(const std::shared_ptr<const Wiring>& wiring,
                                          const ComponentTable& table, int ideal_ammeter_flag,
                                          const Kept*& same_words) {
  const auto same_wiring = [&](const Kept& k) {
    return k.ideal_ammeter_flag == ideal_ammeter_flag && k.wiring == wiring &&
           k.catalog == table.shared_catalog();
  };
  // The same words give the same links, and a build is taken without
  // working them out; other words may still give them (a slider moved).
  // A build of another wiring with these words (a wire laid) had them too.
  // Entries stay in place as the list turns, and the one found is put in
  // front, so that the new entry does not take its place.
  const auto work_out = [&] {
    same_words = kept_.find([&](const Kept& k) { return k.words.taken_from(table); });
    if (same_words != nullptr)
      links_ = same_words->links;
    else
      component_links(table, links_);
  };
  return find_by_link_words(kept_, table, same_wiring, work_out,
                            [&](const Kept& k) { return k.links == links_; });
}

std::shared_ptr<const TerminalTable> NetsMemo::terminal_table(const ComponentTable& table) {
  auto* made = new TerminalTable(table.components(), table.catalog(), std::move(*spare_terminals_));
  return std::shared_ptr<const TerminalTable>(
      made, [spare = std::weak_ptr(spare_terminals_), made](const TerminalTable*) {
        if (const std::shared_ptr<TerminalTable::Room> room = spare.lock()) *room = std::move(*made).room();
        delete made;
      });
}

void NetsMemo::number_ends(const OneBased<WireRecord>& wires, const std::shared_ptr<const Wiring>& wiring,
                           const ComponentTable& table) {
  const ComponentCatalog& catalog = table.catalog();
  if (!terminals_ || terminals_->catalog_serial() != catalog.serial()) {
    terminals_ = terminal_table(table);
    ends_wiring_.reset();
  }
  if (ends_wiring_ == wiring) return;
  const std::size_t taken = ends_wiring_ ? wiring->ends_taken_from(ends_wiring_) : 0;
  std::vector<std::size_t> ends;
  number_wire_ends(wires, wiring.get(), *terminals_, ends_wiring_.get(), ends_, taken, ends);
  ends_.swap(ends);
  ends_wiring_ = wiring;
}

std::shared_ptr<const BuiltNets> NetsMemo::build(const OneBased<WireRecord>& wires,
                                                 const std::shared_ptr<const Wiring>& wiring,
                                                 const ComponentTable& table, int ideal_ammeter_flag) {
  const Kept* same_words = nullptr;
  if (const Kept* found = find_kept(wiring, table, ideal_ammeter_flag, same_words)) return found->nets;
  number_ends(wires, wiring, table);
  auto nets = std::make_shared<BuiltNets>();
  build_nets(wires, ends_, table.components(), links_, terminals_, ideal_ammeter_flag, merge_, *nets);
  // The oldest entry's lists take the new one's.
  Kept& kept = kept_.front_slot();
  kept.ideal_ammeter_flag = ideal_ammeter_flag;
  kept.wiring = wiring;
  kept.catalog = table.shared_catalog();
  kept.links = links_;
  if (same_words != nullptr)
    kept.words = same_words->words;  // into the room of the words it had
  else
    kept.words.take(table);
  kept.nets = std::move(nets);
  return kept.nets;
}

}  // namespace amp
