#include "compute/indexed_nets.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <tuple>

#include "compute/reduction.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// Whether a step's new element may merge in `mode`, 1 or 0 for every such
// element, or -1 when it depends on the name: outside the ammeter pass a
// mode stops only its own element, which a name with the steps' prefix is
// not unless the own element's name starts so too.
int pseudo_merges(ReductionMode mode, int multimeter_flag) {
  if (mode == ReductionMode::Ammeters || mode_own_element(mode).starts_with(kPseudoComponentPrefix))
    return -1;
  return element_may_merge(kPseudoComponentPrefix, kPseudoComponentPrefix, mode, multimeter_flag);
}

}  // namespace

IndexedNets::IndexedNets(std::size_t nets, std::size_t texts, ReductionMode mode, int multimeter_flag,
                         Room* room)
    : mode_(mode),
      multimeter_flag_(multimeter_flag),
      merge_bit_(TerminalTable::merge_bit(mode, multimeter_flag)),
      room_(room),
      pseudo_limit_(2 * texts + 64),
      pseudo_merges_(pseudo_merges(mode, multimeter_flag)) {
  if (room != nullptr) swap_tables(*room);  // handed back emptied
  seeds_.reset(nets);
  maybe_shorted_.reset(nets);
  nets_.resize(nets);
  terminals_.reserve(2 * texts);
  elements_.reserve(texts);
  slots_.reserve(texts);
}

IndexedNets::~IndexedNets() {
  if (room_ == nullptr) return;
  terminals_.clear();
  elements_.clear();
  nets_.clear();
  slots_.clear();
  table_terminals_.clear();
  links_.clear();
  parallel_pairs_.clear();
  // Left as long, naming no element again, so that the next index's steps
  // seldom grow it (growing fills it item by item).
  std::fill(pseudo_elements_.begin(), pseudo_elements_.end(), kNone);
  sparse_.clear();
  stale_links_.clear();
  made_texts_.reset();
  made_names_.reset();
  swap_tables(*room_);
}

void IndexedNets::swap_tables(Room& room) {
  // Each table with the room's of its kind, pairwise.
  auto tables = std::tie(terminals_, elements_, nets_, slots_, table_terminals_, built_groups_, terminal_ids_,
                         element_ids_, links_, parallel_pairs_, pseudo_elements_, sparse_, stale_links_,
                         scratch_links_, scratch_numbers_, scratch_flags_, seeds_, maybe_shorted_,
                         scratch_renames_, scratch_erased_, made_texts_, made_names_, pseudo_texts_);
  auto kept =
      std::tie(room.terminals, room.elements, room.nets, room.every_slot, room.table_terminals,
               room.built_groups, room.terminal_ids, room.element_ids, room.links, room.parallel_pairs,
               room.pseudo_elements, room.sparse, room.stale_links, room.scratch_links, room.scratch_numbers,
               room.scratch_flags, room.seeds, room.maybe_shorted, room.scratch_renames, room.scratch_erased,
               room.made_texts, room.made_names, room.pseudo_texts);
  tables.swap(kept);
}

IndexedNets::IndexedNets(const NetList& nets, ReductionMode mode, int multimeter_flag)
    : IndexedNets(nets.size(),
                  std::accumulate(nets.begin(), nets.end(), std::size_t{0},
                                  [](std::size_t sum, const amp::Net& net) { return sum + net.size(); }),
                  mode, multimeter_flag, nullptr) {
  // Room for every text without growing: an element's other end nearly
  // always stands in the list too, and the index grows when it does not.
  terminal_ids_.reset(terminals_.capacity() / 2);
  for (std::size_t i = 0; i < nets.size(); ++i) {
    for (const std::string& text : nets.at(i + 1)) place_at_end(static_cast<NetId>(i), intern(text));
  }
}

// Texts are interned in the order they first stand in the list, as from
// the plain list, so that terminals and elements get the same ids: the
// numbered list numbers its texts in that order, so each is taken by
// number where it first stands as the nets are filled. Built once for
// every reduction of a changed circuit, with a few calls for each element:
// those calls are inlined into it (flatten).
[[gnu::flatten]] IndexedNets::IndexedNets(const NumberedNetList& nets, ReductionMode mode,
                                          int multimeter_flag, Room* room)
    : IndexedNets(nets.size(), nets.occurrences(), mode, multimeter_flag, room) {
  table_ = nets.terminal_table();
  // Only texts the table lacks are indexed by text.
  terminal_ids_.reset(table_ == nullptr ? 2 * nets.occurrences() : 0);
  if (table_ != nullptr) {
    // Filled at once where the room is as long already, as nearly always
    // (assign fills item by item).
    table_terminals_.resize(table_->size());
    std::fill(table_terminals_.begin(), table_terminals_.end(), kNone);
  }
  // Each net's slots are written and their terminals placed in one pass,
  // which also finds the nets that can start a series chain and those that
  // may hold a shorted element: a net holds
  // a terminal's other end when that end's last place is in it (the nets
  // are filled in order), whichever of the two is placed second. The same
  // pass joins the nets an element's ends stand in into groups, as
  // keep_connected would: each place of an end with the end's last place
  // before it and with its other end's last place, whose places are joined
  // already.
  const std::span<const std::size_t> numbers = nets.numbers();
  slots_.resize(numbers.size());
  shorts_ready_ = true;
  seeds_ready_ = true;
  NetForest& groups = built_groups_;
  groups.reset(nets.size());
  // The net's bounds and counts are held apart from the tables the pass
  // writes, so that they are not read again after every write.
  TerminalId* const slots = slots_.data();
  const std::size_t net_count = nets.size();
  for (std::size_t i = 0; i < net_count; ++i) {
    const std::size_t first = nets.start(i);
    const std::size_t size = nets.start(i + 1) - first;
    const auto n = static_cast<NetId>(i);
    NetId root = n;  // of n's group: no later net joins any before its turn
    bool shorted = false;
    int junctions = 0;
    for (std::size_t s = 0; s < size; ++s) {
      const std::size_t number = numbers[first + s];
      const std::size_t c = nets.table_terminal(number);
      TerminalId t;
      if (c == TerminalTable::kAbsent) {
        t = intern(nets.text(number), nets.hash(number));
      } else {
        // Made already when its other end was (about half of them).
        t = table_terminals_[c];
        if (t == kNone) t = table_terminal(c);
      }
      slots[first + s] = t;
      Terminal& terminal = terminals_[t];
      const bool marked = terminal.marked;
      if (marked && !terminal.places.empty()) groups.join_to_root(terminal.places.back().net, root);
      terminal.places.push_back({n, static_cast<int>(s)});
      junctions += terminal.junction ? 1 : 0;
      const PlaceList& at_other = terminals_[terminal.other].places;
      if (!at_other.empty()) {
        const NetId last = at_other.back().net;
        shorted = shorted || last == n;
        if (marked) groups.join_to_root(last, root);
      }
    }
    Net& net = nets_[i];
    net.first = first;
    net.size = size;
    net.live = size;
    net.junctions = junctions;
    if (shorted) maybe_shorted_.insert(n);
    // Only a net of two terminals can start a series chain.
    if (size == 2) refresh_seed(n);
  }
}

void IndexedNets::place_at_end(NetId n, TerminalId t) {
  Net& net = nets_[static_cast<std::size_t>(n)];
  if (net.size == 0) net.first = slots_.size();
  terminals_[t].places.push_back({n, static_cast<int>(net.size)});
  slots_.push_back(t);
  ++net.size;
  ++net.live;
  if (terminals_[t].junction) ++net.junctions;
}

// Each index is built when a step first asks for it (a single step run on
// a plain net list needs only its own) and kept up to date from then on.

// Looks at every net's seed in one loop, the look inlined (flatten).
[[gnu::flatten]] void IndexedNets::build_seeds() {
  seeds_ready_ = true;
  for (NetId n = 0; n < net_slots(); ++n) refresh_seed(n);
}

// The pairs of every element are listed here at once: the calls listing
// one element's are inlined into it (flatten).
[[gnu::flatten]] void IndexedNets::build_links() {
  links_ready_ = true;
  // An element joins one pair of nets nearly always, and a merge joins one
  // more: about one pair for each two terminals in the nets (as they stood
  // when filled, which counts them without a walk over the nets).
  links_.reserve(slots_.size() / 2);
  // No element has links yet: one that joins one pair at most is listed
  // at once, with no links of its own to take out first; any other is
  // refreshed before the search that asked (refresh_stale_links), which
  // keeps this loop small. Listing adds no element, so their count and
  // place are held apart from what it writes.
  const int count = element_count();
  const Element* const elements = elements_.begin();
  for (int e = 0; e < count; ++e) {
    std::pair<NetId, NetId> pair;
    if (!single_link(elements[e], pair))
      mark_links_stale(e);
    else if (pair.first != kNone)
      add_link(e, pair.first, pair.second);
  }
}

// A net holds a terminal's other end when that end was stamped with the
// net's number while the net's terminals were.
void IndexedNets::build_shorts() {
  shorts_ready_ = true;
  std::vector<NetId>& stamp = scratch_numbers_;
  stamp.assign(terminals_.size(), kNone);
  for (NetId n = 0; n < net_slots(); ++n) {
    if (!nets_[n].alive) continue;
    const std::span<const TerminalId> run = net_run(n);
    for (const TerminalId t : run)
      if (t != kNone) stamp[static_cast<std::size_t>(t)] = n;
    for (const TerminalId t : run)
      if (t != kNone && stamp[static_cast<std::size_t>(other(t))] == n) {
        maybe_shorted_.insert(n);
        break;
      }
  }
}

NetList IndexedNets::net_list() const {
  NetList list;
  net_list(list);
  return list;
}

void IndexedNets::net_list(NetList& into) const {
  std::size_t count = 0;
  const NetId slots = net_slots();
  for (NetId n = 0; n < slots; ++n) {
    if (!nets_[n].alive) continue;
    if (count == into.size()) into.emplace_back();
    amp::Net& net = into.at(++count);
    net.clear();
    net.reserve(nets_[n].live);
    for (TerminalId t : net_run(n))
      if (t != kNone) net.emplace_back(text(t));
  }
  into.resize(count);
}

// ---- Terminals ----

namespace {

// The number n of the name "拟组件n" as the steps make it (plain digits, no
// leading zero), 0 for any other name.
std::size_t pseudo_number(std::string_view name) {
  if (!name.starts_with(kPseudoComponentPrefix)) return 0;
  const std::string_view digits = name.substr(kPseudoComponentPrefix.size());
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return 0;
  std::size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

// Whether a step's new element's ends are junctions: neither the digits
// nor the end mark hold a junction mark's bytes, and none can start in the
// prefix and end in them. Taken once, as the program starts.
const bool kPseudoJunction = is_junction_terminal(kPseudoComponentPrefix) == 1;

}  // namespace

int IndexedNets::pseudo_element(std::size_t number) const {
  return number < pseudo_elements_.size() ? pseudo_elements_[number] : kNone;
}

// A pseudo-component's ends are found by its number: those add_element
// made without a text index are in none.
TerminalId IndexedNets::find_pseudo_end(std::string_view text) const {
  if (!text.starts_with(kPseudoComponentPrefix)) return kNone;
  const bool up = text.ends_with(kMarkUp);
  if (!up && !text.ends_with(kMarkDown)) return kNone;
  const int e = pseudo_element(pseudo_number(text.substr(0, text.size() - kMarkUp.size())));
  if (e == kNone) return kNone;
  return up ? elements_[static_cast<std::size_t>(e)].up : elements_[static_cast<std::size_t>(e)].down;
}

TerminalId IndexedNets::find(std::string_view text) const { return find(text, TextIndex::hash_of(text)); }

TerminalId IndexedNets::find(std::string_view text, std::uint64_t hash) const {
  if (const TerminalId pseudo = find_pseudo_end(text); pseudo != kNone) return pseudo;
  if (table_ != nullptr)
    if (const std::size_t c = table_->find(text, hash); c != TerminalTable::kAbsent)
      return table_terminals_[c];
  const std::size_t found = terminal_ids_.find(text, hash);
  return found == TextIndex::kAbsent ? kNone : static_cast<TerminalId>(found);
}

TerminalId IndexedNets::intern(std::string_view text) { return intern(text, TextIndex::hash_of(text)); }

// Out of line: the index made from a numbered list takes only the texts
// its terminal table lacks so, nearly none.
[[gnu::noinline]] TerminalId IndexedNets::intern(std::string_view text, std::uint64_t hash) {
  if (const TerminalId pseudo = find_pseudo_end(text); pseudo != kNone) return pseudo;
  if (table_ != nullptr)
    if (const std::size_t c = table_->find(text, hash); c != TerminalTable::kAbsent) return table_terminal(c);
  if (const std::size_t known = terminal_ids_.find(text, hash); known != TextIndex::kAbsent)
    return static_cast<TerminalId>(known);
  const std::size_t split = last_char_start(text);
  const std::string_view element_name = text.substr(0, split);
  const std::string_view mark = text.substr(split);
  // A marked text is new only while its element has no ends: its element
  // is new too unless an unmarked text named it first.
  const End end = mark == kMarkUp ? End::Up : mark == kMarkDown ? End::Down : End::None;
  const bool marked = end != End::None;
  const int element = marked && !element_ids_ready_ ? new_element(element_name) : element_id(element_name);
  // A junction mark is a character of its own, so both ends of an element
  // have one or neither; whether an element may merge follows from its name.
  const Traits traits{is_junction_terminal(text) == 1,
                      element_may_merge(text, element_name, mode_, multimeter_flag_) == 1};
  const TerminalId t = add_terminal(make_text(text), element, end, traits);
  terminal_ids_.insert(this->text(t), hash, static_cast<std::size_t>(t));
  // A text's other end is made with it (other_terminal); the no-terminal
  // text is its own. The element knows its ends, so the other end's text is
  // made only when it is new.
  TerminalId o = t;
  if (marked) {
    const bool up = end == End::Up;
    const Element& record = elements_[static_cast<std::size_t>(element)];
    o = up ? record.down : record.up;
    if (o == kNone) {
      const std::string_view other_mark = up ? kMarkDown : kMarkUp;
      const std::string& other_text = make_text(element_name, other_mark);
      o = add_terminal(other_text, element, up ? End::Down : End::Up, traits);
      terminal_ids_.insert(other_text, TextIndex::hash_of(other_text), static_cast<std::size_t>(o));
      terminals_[o].other = t;
    }
  } else if (text != kNoTerminal) {
    o = intern(kNoTerminal);
  }
  terminals_[t].other = o;
  if (!marked) unmarked_.push_back(t);
  if (text == kNoTerminal) no_terminal_ = t;
  return t;
}

// A step's new element has a name no element has yet, nearly always: its
// ends are then made without looking their texts up or indexing them, and
// its name is made only when no earlier index made it. Called for every
// merge: in line in the calls making the element.
template <typename Name>
[[gnu::always_inline]] inline TerminalId IndexedNets::add_fresh_element(std::size_t number, Name name) {
  if (number == 0 || number >= pseudo_limit_ || pseudo_element(number) != kNone || element_ids_ready_)
    return kNone;
  const PseudoTexts::Texts& texts = pseudo_texts_.of(number, name);
  const int element = push_element(texts.name, number);
  const bool merges = pseudo_merges_ >= 0
                          ? pseudo_merges_ == 1
                          : element_may_merge(texts.up, texts.name, mode_, multimeter_flag_) == 1;
  return add_ends(element, texts.up, texts.down, true, {kPseudoJunction, merges});
}

// Any other new element is found or made by the text of its "∧" end. Kept
// out of line, so that the common case above saves few registers.
[[gnu::noinline]] std::pair<TerminalId, TerminalId> IndexedNets::add_named_element(std::string_view name) {
  scratch_text_.assign(name).append(kMarkUp);
  const TerminalId up = intern(scratch_text_);
  return {up, other(up)};
}

std::pair<TerminalId, TerminalId> IndexedNets::add_element(std::string_view name) {
  if (const TerminalId up = add_fresh_element(pseudo_number(name), [name] { return name; }); up != kNone)
    return {up, up + 1};
  return add_named_element(name);
}

inline TerminalId IndexedNets::add_fresh_pseudo_element(int counter) {
  // The counter's digits as pseudo_number reads them: from one to nine.
  const std::size_t number = counter > 0 && counter < 1'000'000'000 ? static_cast<std::size_t>(counter) : 0;
  return add_fresh_element(number, [counter] { return pseudo_name(counter); });
}

inline std::pair<TerminalId, TerminalId> IndexedNets::pseudo_element_ends(TerminalId fresh, int counter) {
  return fresh != kNone ? std::pair(fresh, fresh + 1) : add_named_element(pseudo_name(counter));
}

[[gnu::flatten]] std::pair<TerminalId, TerminalId> IndexedNets::add_pseudo_element(int counter) {
  return pseudo_element_ends(add_fresh_pseudo_element(counter), counter);
}

// A fresh element stands nowhere and joins no pair, its "∨" end made right
// after its "∧" end: its ends take the chain's ends' places with none of
// that looked at again. Called for every series merge (flatten).
[[gnu::flatten]] std::pair<TerminalId, TerminalId> IndexedNets::add_chain_element(int counter,
                                                                                  TerminalId from,
                                                                                  TerminalId from_end) {
  const TerminalId fresh = add_fresh_pseudo_element(counter);
  if (fresh != kNone && pass_single_places(from, fresh, from_end, fresh + 1)) return {fresh, fresh + 1};
  const auto ends = pseudo_element_ends(fresh, counter);
  rename_to_new_ends(from, ends.first, from_end, ends.second);
  return ends;
}

// The same for a parallel group: a fresh element may take the first
// member's places and pairs whenever that member's links are up to date and
// its ends are marked as the new ones are. Called for every parallel merge
// (flatten).
[[gnu::flatten]] std::pair<TerminalId, TerminalId> IndexedNets::add_group_element(
    int counter, NetId i, NetId j, std::span<const TerminalId> joining, bool single) {
  const TerminalId fresh = add_fresh_pseudo_element(counter);
  if (fresh != kNone && single && may_pass_to(joining.front(), fresh)) {
    replace_taken_group(i, j, joining, fresh);
    return {fresh, fresh + 1};
  }
  const auto ends = pseudo_element_ends(fresh, counter);
  if (single)
    replace_single_group(i, j, joining, ends.first);
  else
    replace_group(i, j, joining, ends.first);
  return ends;
}

// The same facts as intern takes from the texts: the table split them once.
TerminalId IndexedNets::table_terminal(std::size_t c) {
  if (table_terminals_[c] != kNone) return table_terminals_[c];
  // Both ends of an element are made at once, so terminal c is of an
  // element none of whose table terminals was met yet.
  if (!element_ids_ready_) return new_table_element(c);
  return named_table_terminal(c);
}

// Once an unmarked text names elements, they are looked up by name: kept
// out of line, as nearly no list has such a text.
[[gnu::noinline]] TerminalId IndexedNets::named_table_terminal(std::size_t c) {
  const TerminalTable& table = *table_;
  const int element = element_id(table.element_name(c));
  elements_[static_cast<std::size_t>(element)].table_terminal = c;
  const Traits traits{table.junction(c), table.may_merge(c, merge_bit_)};
  const TerminalId t =
      add_terminal(table.text(c), element, TerminalTable::up(c) ? End::Up : End::Down, traits);
  table_terminals_[c] = t;
  const Element& record = elements_[static_cast<std::size_t>(element)];
  TerminalId o = TerminalTable::up(c) ? record.down : record.up;
  if (o == kNone) {
    const std::size_t other = TerminalTable::other(c);
    o = add_terminal(table.text(other), element, TerminalTable::up(other) ? End::Up : End::Down, traits);
    terminals_[o].other = t;
    table_terminals_[other] = o;
  }
  terminals_[t].other = o;
  return t;
}

// Nearly every terminal of the table is met first so: until an unmarked
// text names elements, none is looked up by name and each element the
// table holds is new when one of its ends is met. Its two ends are made
// at once, terminal c first, with the facts add_terminal gives them.
TerminalId IndexedNets::new_table_element(std::size_t c) {
  const TerminalTable& table = *table_;
  const std::string& name = table.element_name(c);
  const int element = push_element(name, pseudo_number(name), c);
  const std::size_t other = TerminalTable::other(c);
  const TerminalId t = add_ends(element, table.text(c), table.text(other), TerminalTable::up(c),
                                {table.junction(c), table.may_merge(c, merge_bit_)});
  table_terminals_[c] = t;
  table_terminals_[other] = t + 1;
  return t;
}

TerminalId IndexedNets::add_ends(int element, const std::string& first, const std::string& second,
                                 bool first_up, Traits traits) {
  const auto t = static_cast<TerminalId>(terminals_.size());
  Terminal* const ends = terminals_.append_for_overwrite(2);
  ends[0].make(first, element, t + 1, traits, true);
  ends[1].make(second, element, t, traits, true);
  Element& record = elements_[static_cast<std::size_t>(element)];
  (first_up ? record.up : record.down) = t;
  (first_up ? record.down : record.up) = t + 1;
  return t;
}

TerminalId IndexedNets::add_terminal(const std::string& text, int element, End end, Traits traits) {
  const auto t = static_cast<TerminalId>(terminals_.size());
  terminals_.append_for_overwrite(1)->make(text, element, kNone, traits, end != End::None);
  Element& record = elements_[static_cast<std::size_t>(element)];
  if (end == End::Up)
    record.up = t;
  else if (end == End::Down)
    record.down = t;
  else
    record.unmarked.push_back(t);
  return t;
}

int IndexedNets::element_id(std::string_view name) {
  if (!element_ids_ready_) {
    element_ids_ready_ = true;
    element_ids_.reset(elements_.size());
    for (std::size_t e = 0; e < elements_.size(); ++e)
      element_ids_.insert(*elements_[e].name, TextIndex::hash_of(*elements_[e].name), e);
  }
  const std::uint64_t hash = TextIndex::hash_of(name);
  if (const std::size_t found = element_ids_.find(name, hash); found != TextIndex::kAbsent)
    return static_cast<int>(found);
  const int e = new_element(name);
  element_ids_.insert(element_name(e), hash, static_cast<std::size_t>(e));
  return e;
}

const std::string& IndexedNets::make_text(std::string_view text, std::string_view mark) {
  // Written at its size at once into a text whose room the pool kept.
  std::string& made = made_texts_.next();
  made.reserve(text.size() + mark.size());
  made.append(text).append(mark);
  return made;
}

int IndexedNets::new_element(std::string_view name) { return new_element_named(made_names_.next(name)); }

int IndexedNets::new_element_named(const std::string& name) {
  return push_element(name, pseudo_number(name));
}

int IndexedNets::push_element(const std::string& name, std::size_t number, std::size_t c) {
  const auto e = static_cast<int>(elements_.size());
  if (number != 0 && number < pseudo_limit_) {
    // Grown by half again at least: the steps number their elements one by one.
    if (number >= pseudo_elements_.size())
      pseudo_elements_.resize(
          std::min(pseudo_limit_, std::max(number + 1, pseudo_elements_.size() * 3 / 2 + 16)), kNone);
    pseudo_elements_[number] = e;
  }
  elements_.append_for_overwrite(1)->make(name, number, c);
  return e;
}

// ---- Nets ----

std::vector<TerminalId> IndexedNets::terminals(NetId n) const {
  std::vector<TerminalId> list;
  list.reserve(nets_[n].live);
  for (TerminalId t : net_run(n))
    if (t != kNone) list.push_back(t);
  return list;
}

bool IndexedNets::holds(NetId n, TerminalId t) const {
  for (const Place& place : terminals_[t].places)
    if (place.net == n) return true;
  return false;
}

// ---- Changes ----

void IndexedNets::erase(Place place) {
  const TerminalId t = net_run(place.net)[static_cast<std::size_t>(place.slot)];
  erase_slot(place);
  if (seeds_ready_) refresh_seed(place.net);
  if (links_ready_) refresh_links_around(t);
}

inline void IndexedNets::erase_slot(Place place) {
  Net& net = nets_[place.net];
  TerminalId& slot = net_run(place.net)[static_cast<std::size_t>(place.slot)];
  const TerminalId t = slot;
  slot = kNone;
  unplace(t, place);
  --net.live;
  ++net.dead;
  if (net.dead > 4 && net.dead > net.live && !net.sparse) {
    net.sparse = true;
    sparse_.push_back(place.net);
  }
  displaced(t, place.net);
}

inline bool IndexedNets::erase_slots_in_net(NetId n, TerminalId t) {
  bool erased = false;
  // From the last place back: an erased place shifts only those after it.
  const PlaceList& places = terminals_[t].places;
  for (std::size_t k = places.size(); k-- > 0;)
    if (const Place place = places.begin()[k]; place.net == n) {
      erase_slot(place);
      erased = true;
    }
  return erased;
}

// Called for every parallel merge: the erases and the looks at the seeds
// are inlined into it (flatten).
[[gnu::flatten]] void IndexedNets::drop_group(NetId i, NetId j, std::span<const TerminalId> joining) {
  std::vector<TerminalId>& erased = scratch_erased_;
  erased.clear();
  // A text listed twice has no place left in the net the second time. A
  // single member leaves no other end in net j: when all are, as nearly
  // always, no other end is looked for there.
  bool all_single = true;
  for (const TerminalId g : joining) {
    if (drop_single_member(i, j, g)) continue;
    all_single = false;
    if (erase_slots_in_net(i, g)) erased.push_back(g);
  }
  if (!all_single)
    for (const TerminalId g : joining)
      if (erase_slots_in_net(j, other(g))) erased.push_back(other(g));
  if (seeds_ready_) {
    refresh_seed(i);
    refresh_seed(j);
  }
  if (links_ready_)
    for (const TerminalId t : erased) unlink_or_mark(t);
}

// Such a member's element stands nowhere once its two places go, so it
// leaves its pairs now unless it is stale (as unlink_or_mark would have
// it); what it leaves depends on nothing the group's other members change.
inline bool IndexedNets::drop_single_member(NetId i, NetId j, TerminalId g) {
  const Terminal& terminal = terminals_[static_cast<std::size_t>(g)];
  const Terminal& end = terminals_[static_cast<std::size_t>(terminal.other)];
  if (!terminal.marked || terminal.places.size() != 1 || end.places.size() != 1) return false;
  const Place at_i = *terminal.places.begin();
  const Place at_j = *end.places.begin();
  const int e = terminal.element;
  Element& element = elements_[static_cast<std::size_t>(e)];
  if (at_i.net != i || at_j.net != j || !element.unmarked.empty()) return false;
  erase_slot(at_i);
  erase_slot(at_j);
  if (links_ready_ && !element.stale) {
    for (const Link& link : element.links) links_.list(link.list).erase(e);
    element.links.clear();
  }
  return true;
}

// An erase only takes pairs away (from t's element, and for the
// no-terminal text from the elements whose other end it is): an element
// listed in no pair has none to lose, and a stale one is marked already.
// One that is not stale has its links as they were last taken, all
// listed; if it stands nowhere it joins no pair, so a refresh would only
// take it out of those lists. Taking it out leaves no pair to list anew:
// one that still qualifies did so before, and is listed.
inline void IndexedNets::unlink_or_mark(TerminalId t) {
  const int e = terminals_[t].element;
  Element& element = elements_[static_cast<std::size_t>(e)];
  if (t != no_terminal_ && (element.stale || element.links.empty())) return;
  if (!stands_nowhere(t)) {
    refresh_links_around(t);
    return;
  }
  for (const Link& link : element.links) links_.list(link.list).erase(e);
  element.links.clear();
}

void IndexedNets::rename(Place place, TerminalId to) {
  const TerminalId from = net_run(place.net)[static_cast<std::size_t>(place.slot)];
  if (from == to) return;
  move_slot(place, to);
  if (links_ready_) {
    if (!stands_nowhere(from)) refresh_links_around(from);
    refresh_links_around(to);
  }
}

// Whether t's element stands in no net any more, as the ends of a series
// chain do once the chain's new element takes their places. Such an element
// needs no refresh: unless a change marked it already, its links were last
// refreshed while it stood where it stood then, and the places it lost since
// without being marked stood in removed nets; so every pair it is listed in
// holds a removed net and is never read again (as a removed net leaves them).
inline bool IndexedNets::stands_nowhere(TerminalId t) const {
  // Nearly always a marked end of an element without other texts: its
  // element's terminals are it and its other end.
  const Terminal& terminal = terminals_[static_cast<std::size_t>(t)];
  if (terminal.marked && elements_[static_cast<std::size_t>(terminal.element)].unmarked.empty())
    return terminal.places.empty() && terminals_[static_cast<std::size_t>(terminal.other)].places.empty();
  if (t == no_terminal_) return false;
  bool placed = false;
  for_each_terminal_of(terminals_[t].element,
                       [&](TerminalId g) { placed = placed || !terminals_[g].places.empty(); });
  return !placed;
}

void IndexedNets::unplace_among(PlaceList& places, Place place) { places.erase(place); }

inline void IndexedNets::move_slot(Place place, TerminalId to) {
  TerminalId& slot = net_run(place.net)[static_cast<std::size_t>(place.slot)];
  const TerminalId from = slot;
  slot = to;
  unplace(from, place);
  terminals_[to].places.push_back(place);
  displaced(from, place.net);
  placed(to, place.net);
}

void IndexedNets::rename_in_net(NetId n, TerminalId from, TerminalId to) {
  std::vector<std::pair<Place, TerminalId>>& changes = scratch_renames_;
  changes.clear();
  for (const Place& place : terminals_[from].places)
    if (place.net == n) changes.push_back({place, to});
  for (const auto& [place, renamed] : changes) rename(place, renamed);
}

void IndexedNets::rename_ends(TerminalId from, NetId i, TerminalId to, NetId j) {
  if (!may_hand_over(from, i, to, j)) {
    rename_in_net(i, from, to);
    rename_in_net(j, other(from), other(to));
    return;
  }
  hand_over(from, to);
}

// Nearly every group's first member may hand its places over: once it has,
// it stands nowhere, so dropping the group leaves it as it is and takes the
// others only. Called for every parallel merge: the hand-over and the
// drop are inlined into it (flatten).
[[gnu::flatten]] void IndexedNets::replace_group(NetId i, NetId j, std::span<const TerminalId> joining,
                                                 TerminalId to) {
  const TerminalId first = joining.front();
  if (!may_hand_over(first, i, to, j)) {
    rename_in_net(i, first, to);
    rename_in_net(j, other(first), other(to));
    drop_group(i, j, joining);
    return;
  }
  hand_over(first, to);
  drop_group(i, j, joining.subspan(1));
}

[[gnu::flatten]] void IndexedNets::replace_single_group(NetId i, NetId j, std::span<const TerminalId> joining,
                                                        TerminalId to) {
  if (!may_take_over(joining.front(), to)) {
    replace_group(i, j, joining, to);
    return;
  }
  replace_taken_group(i, j, joining, to);
}

// Each member but the first leaves its two places and its pairs (as
// drop_single_member would have it), with nothing of it to look at first.
inline void IndexedNets::replace_taken_group(NetId i, NetId j, std::span<const TerminalId> joining,
                                             TerminalId to) {
  hand_over(joining.front(), to);
  for (const TerminalId g : joining.subspan(1)) {
    const Terminal& terminal = terminals_[static_cast<std::size_t>(g)];
    erase_slot(*terminal.places.begin());
    erase_slot(*terminals_[static_cast<std::size_t>(terminal.other)].places.begin());
    const int e = terminal.element;
    Element& element = elements_[static_cast<std::size_t>(e)];
    if (element.stale) continue;
    for (const Link& link : element.links) links_.list(link.list).erase(e);
    element.links.clear();
  }
  if (seeds_ready_) {
    refresh_seed(i);
    refresh_seed(j);
  }
}

// Each end takes the other's only place. The junction and merge marks are
// the same on both sides, and neither element stands anywhere else, so the
// nets' junction counts, seeds and shorted marks stay as they are.
inline void IndexedNets::hand_over(TerminalId from, TerminalId to) {
  const auto pass = [&](TerminalId old_end, TerminalId new_end) {
    PlaceList& old_places = terminals_[static_cast<std::size_t>(old_end)].places;
    const Place place = *old_places.begin();
    net_run(place.net)[static_cast<std::size_t>(place.slot)] = new_end;
    old_places.clear();
    terminals_[static_cast<std::size_t>(new_end)].places.push_back(place);
  };
  pass(from, to);
  pass(other(from), other(to));
  // The pairs the old element joined are the pairs the new one joins now:
  // nearly always one pair, passed over without a loop.
  const int old_element = element(from);
  const int new_element = element(to);
  Element& old_record = elements_[static_cast<std::size_t>(old_element)];
  Element& new_record = elements_[static_cast<std::size_t>(new_element)];
  const auto pass_link = [&](const Link& link) {
    *std::find(links_.list(link.list).begin(), links_.list(link.list).end(), old_element) = new_element;
    new_record.links.push_back(link);
  };
  if (old_record.links.size() == 1)
    pass_link(*old_record.links.begin());
  else
    for (const Link& link : old_record.links) pass_link(link);
  old_record.links.clear();
}

// The links can pass over as they stand when the old element's links are
// up to date (it is not stale), its only places are the two renamed, the
// new element stands nowhere and joins just as the old one did (marked
// texts are never empty, so the junction and merge marks of both ends
// decide that).
inline bool IndexedNets::may_hand_over(TerminalId from, NetId i, TerminalId to, NetId j) const {
  const Terminal& old_up = terminals_[from];
  const Terminal& old_down = terminals_[old_up.other];
  return old_up.marked && old_up.places.size() == 1 && old_up.places.begin()->net == i &&
         old_down.places.size() == 1 && old_down.places.begin()->net == j &&
         elements_[static_cast<std::size_t>(old_up.element)].unmarked.empty() && may_take_over(from, to);
}

inline bool IndexedNets::may_take_over(TerminalId from, TerminalId to) const {
  const Terminal& old_up = terminals_[from];
  const Terminal& new_up = terminals_[to];
  if (!new_up.marked || old_up.element == new_up.element) return false;
  const Terminal& new_down = terminals_[new_up.other];
  if (!new_up.places.empty() || !new_down.places.empty()) return false;
  const Element& new_record = elements_[static_cast<std::size_t>(new_up.element)];
  return !new_record.stale && new_record.unmarked.empty() && new_record.links.empty() &&
         may_pass_to(from, to);
}

inline bool IndexedNets::may_pass_to(TerminalId from, TerminalId to) const {
  const Terminal& old_up = terminals_[from];
  const Terminal& old_down = terminals_[old_up.other];
  const Terminal& new_up = terminals_[to];
  const Terminal& new_down = terminals_[new_up.other];
  return links_ready_ && !elements_[static_cast<std::size_t>(old_up.element)].stale &&
         old_up.junction == new_up.junction && old_up.may_merge == new_up.may_merge &&
         old_down.junction == new_down.junction && old_down.may_merge == new_down.may_merge;
}

void IndexedNets::erase_in_net(NetId n, TerminalId t) {
  std::vector<Place> in_net;
  for (const Place& place : terminals_[t].places)
    if (place.net == n) in_net.push_back(place);
  for (const Place& place : in_net) erase(place);
}

void IndexedNets::erase_everywhere(TerminalId t) {
  if (t == kNone) return;
  while (!terminals_[t].places.empty()) erase(terminals_[t].places.back());
}

// Out of line: rename_to_new_ends falls back on it only rarely.
[[gnu::noinline]] void IndexedNets::rename_everywhere(
    std::initializer_list<std::pair<TerminalId, TerminalId>> renames) {
  std::vector<std::pair<Place, TerminalId>>& changes = scratch_renames_;
  changes.clear();
  for (auto pair = renames.begin(); pair != renames.end(); ++pair) {
    const TerminalId from = pair->first;
    if (std::any_of(renames.begin(), pair, [&](const auto& earlier) { return earlier.first == from; }))
      continue;
    for (const Place& place : terminals_[from].places) changes.push_back({place, pair->second});
  }
  for (const auto& [place, to] : changes) rename(place, to);
}

// Renaming one place of `from` leaves the others where they were, so the
// places are taken from the front, in the order rename_everywhere lists
// them. With `to` and `to_end` standing nowhere, the first pair's renames
// add no place to `from_end` (unless it is `to`, which then had none to
// list), so the second pair finds the places it would have listed.
// Called for every series merge: the renames are inlined into it (flatten).
[[gnu::flatten]] void IndexedNets::rename_to_new_ends(TerminalId from, TerminalId to, TerminalId from_end,
                                                      TerminalId to_end) {
  if (!terminals_[to].places.empty() || !terminals_[to_end].places.empty()) {
    rename_everywhere({{from, to}, {from_end, to_end}});
    return;
  }
  if (move_single_places(from, to, from_end, to_end)) return;
  move_places(from, to);
  if (from_end != from && from_end != to) move_places(from_end, to_end);
}

// A chain's two ends nearly always stand once each, in the ends of two
// elements: the two places pass over at once. What move_places looks at
// after each place is looked at once after both: the nets' seeds and
// junction counts depend on their own slots alone, the new ends stand
// shorted exactly when they share a net, and whether the old ends'
// elements still stand anywhere does not depend on the other's move.
inline bool IndexedNets::move_single_places(TerminalId from, TerminalId to, TerminalId from_end,
                                            TerminalId to_end) {
  const Terminal& new_up = terminals_[static_cast<std::size_t>(to)];
  const int old_up_element = terminals_[static_cast<std::size_t>(from)].element;
  const int old_down_element = terminals_[static_cast<std::size_t>(from_end)].element;
  if (new_up.element == old_up_element || new_up.element == old_down_element || new_up.other != to_end ||
      terminals_[static_cast<std::size_t>(to_end)].other != to)
    return false;
  return pass_single_places(from, to, from_end, to_end);
}

inline bool IndexedNets::pass_single_places(TerminalId from, TerminalId to, TerminalId from_end,
                                            TerminalId to_end) {
  Terminal& old_up = terminals_[static_cast<std::size_t>(from)];
  Terminal& old_down = terminals_[static_cast<std::size_t>(from_end)];
  Terminal& new_up = terminals_[static_cast<std::size_t>(to)];
  Terminal& new_down = terminals_[static_cast<std::size_t>(to_end)];
  if (old_up.places.size() != 1 || old_down.places.size() != 1 || old_up.element == old_down.element)
    return false;
  const Place up = *old_up.places.begin();
  const Place down = *old_down.places.begin();
  old_up.places.clear();
  old_down.places.clear();
  new_up.places.push_back(up);
  new_down.places.push_back(down);
  slots_[nets_[static_cast<std::size_t>(up.net)].first + static_cast<std::size_t>(up.slot)] = to;
  slots_[nets_[static_cast<std::size_t>(down.net)].first + static_cast<std::size_t>(down.slot)] = to_end;
  nets_[static_cast<std::size_t>(up.net)].junctions += int{new_up.junction} - int{old_up.junction};
  nets_[static_cast<std::size_t>(down.net)].junctions += int{new_down.junction} - int{old_down.junction};
  if (seeds_ready_) {
    if (nets_[static_cast<std::size_t>(up.net)].live == 2) refresh_seed(up.net);
    if (down.net != up.net && nets_[static_cast<std::size_t>(down.net)].live == 2) refresh_seed(down.net);
  }
  if (shorts_ready_ && up.net == down.net) maybe_shorted_.insert(up.net);
  if (links_ready_) {
    if (!stands_nowhere(from)) refresh_links_around(from);
    link_new_element(to);
    if (!stands_nowhere(from_end)) refresh_links_around(from_end);
  }
  return true;
}

inline void IndexedNets::move_places(TerminalId from, TerminalId to) {
  const PlaceList& places = terminals_[from].places;
  while (!places.empty()) {
    move_slot(*places.begin(), to);
    if (links_ready_) {
      if (!stands_nowhere(from)) refresh_links_around(from);
      refresh_links_around(to);
    }
  }
}

// The net goes at once: its terminals lose their places there, and nothing
// is counted or listed for the net itself. Their elements' links are left
// as they are: the only pairs the net's places made are pairs with this
// net, which never qualify again nor are asked for their joining elements,
// so they may stay listed until the element is refreshed for another
// change. The net's own counts go first, so that the loop over its slots,
// which nearly always meets terminals of one place only, ends the call and
// needs nothing kept across one.
void IndexedNets::remove_net(NetId n) {
  Net& net = nets_[n];
  net.dead += net.live;
  net.live = 0;
  net.junctions = 0;
  net.alive = false;
  seeds_.erase(n);
  maybe_shorted_.erase(n);
  TerminalId* const run = slots_.data() + net.first;
  for (std::size_t s = 0; s < net.size; ++s) {
    const TerminalId t = run[s];
    if (t == kNone) continue;
    PlaceList& places = terminals_[static_cast<std::size_t>(t)].places;
    if (places.size() != 1) return remove_slots_from(n, s);
    run[s] = kNone;
    places.clear();
  }
}

void IndexedNets::remove_slots_from(NetId n, std::size_t first) {
  const std::span<TerminalId> run = net_run(n);
  for (std::size_t s = first; s < run.size(); ++s) {
    const TerminalId t = run[s];
    if (t == kNone) continue;
    run[s] = kNone;
    unplace(t, {n, static_cast<int>(s)});
  }
}

bool IndexedNets::drop_empty_nets() {
  bool dropped = false;
  const NetId slots = net_slots();
  for (NetId n = 0; n < slots; ++n)
    if (nets_[n].alive && nets_[n].live == 0) {
      remove_net(n);
      dropped = true;
    }
  return dropped;
}

void IndexedNets::keep_connected(std::initializer_list<std::string_view> seeds) {
  NetForest& groups = built_groups_;
  groups.reset(nets_.size());
  // An element's ends join every net they stand in.
  for (const Element& element : elements_) {
    NetId joined = kNone;
    const auto join = [&](TerminalId end) {
      if (end == kNone) return;
      for (const Place& place : terminals_[end].places) {
        if (joined != kNone) groups.join(joined, place.net);
        joined = place.net;
      }
    };
    join(element.up);
    join(element.down);
  }
  keep_groups(groups, seeds);
}

void IndexedNets::keep_connected_as_built(std::initializer_list<std::string_view> seeds) {
  keep_groups(built_groups_, seeds);
}

void IndexedNets::keep_groups(NetForest& groups, std::initializer_list<std::string_view> seeds) {
  // Nearly always every net is joined into one group: then a seed that
  // stands anywhere keeps them all.
  if (groups.joins() + 1 == nets_.size() &&
      std::any_of(seeds.begin(), seeds.end(), [&](std::string_view seed) { return present(find(seed)); }))
    return;
  std::vector<std::uint8_t>& reached = scratch_flags_;
  reached.assign(nets_.size(), 0);
  for (const std::string_view seed : seeds) {
    const TerminalId t = find(seed);
    if (!present(t)) continue;
    NetId first = places(t).begin()->net;
    for (const Place& place : places(t)) first = std::min(first, place.net);
    reached[groups.root(first)] = 1;
  }
  for (NetId n = 0; n < net_slots(); ++n)
    if (nets_[n].alive && reached[groups.root(n)] == 0) remove_net(n);
}

std::size_t IndexedNets::terminal_count() const {
  std::size_t count = 0;
  for (const Net& net : nets_)
    if (net.alive) count += net.live;
  return count;
}

// ---- Indexes ----

inline void IndexedNets::placed(TerminalId t, NetId n) {
  if (terminals_[t].junction) ++nets_[n].junctions;
  // A rename keeps the net's size, and a net of any size but two is no seed
  // before it nor after.
  if (seeds_ready_ && nets_[n].live == 2) refresh_seed(n);
  if (shorts_ready_) {
    // t's other end, or a text whose other end t is: for a marked text that
    // is its other end again, for the no-terminal text every unmarked one.
    bool shorted = holds(n, terminals_[t].other);
    if (t == no_terminal_)
      for (TerminalId g : unmarked_) shorted = shorted || holds(n, g);
    if (shorted) maybe_shorted_.insert(n);
  }
}

inline void IndexedNets::refresh_links_around(TerminalId t) {
  mark_links_stale(terminals_[t].element);
  // A marked text's other end is of its own element: only the no-terminal
  // text is the other end of texts of other elements.
  if (t == no_terminal_)
    for (TerminalId g : unmarked_) mark_links_stale(terminals_[g].element);
}

// What the refresh before the next search would do for it, done now: an
// element with no links to take out (as a step's new element) that joins
// one pair at most is added to it at once.
inline void IndexedNets::link_new_element(TerminalId t) {
  const int e = terminals_[static_cast<std::size_t>(t)].element;
  const Element& element = elements_[static_cast<std::size_t>(e)];
  std::pair<NetId, NetId> pair;
  if (t == no_terminal_ || element.stale || !element.links.empty() || !single_link(element, pair))
    return refresh_links_around(t);
  if (pair.first != kNone) add_link(e, pair.first, pair.second);
}

inline void IndexedNets::mark_links_stale(int e) {
  Element& element = elements_[static_cast<std::size_t>(e)];
  if (element.stale) return;
  element.stale = true;
  stale_links_.push_back(e);
}

// Each pair's count is taken again after the last change of its links, so
// the pairs come out as if every change had refreshed them at once: nets
// only shrink, so a pair that no longer qualified then does not now.
// Nearly every merge leaves an element or two to refresh: the calls that
// refresh one are inlined into it (flatten).
[[gnu::flatten]] void IndexedNets::refresh_listed_links() {
  for (const int e : stale_links_) {
    elements_[static_cast<std::size_t>(e)].stale = false;
    refresh_links(e);
  }
  stale_links_.clear();
}

void IndexedNets::displaced(TerminalId t, NetId n) {
  if (terminals_[t].junction) --nets_[n].junctions;
}

inline void IndexedNets::refresh_seed(NetId n) {
  const Net& net = nets_[n];
  bool seed = net.alive && net.live == 2 && !(mode_ == ReductionMode::Diagram && net.junctions > 0);
  if (seed) {
    const auto [a, b] = first_two(n);
    seed = element(a) != element(b) && may_merge(a) && may_merge(b);
  }
  if (seed)
    seeds_.insert(n);
  else
    seeds_.erase(n);
}

// The pairs of nets an element joins: a terminal g of it that joins in net
// i, its other end in a later net j.
void IndexedNets::refresh_links(int e) {
  const Element& element = elements_[static_cast<std::size_t>(e)];
  std::pair<NetId, NetId> single;
  if (single_link(element, single)) {
    const std::size_t count = single.first == kNone ? 0 : 1;
    // Nearly always a step's new element, joining its first pair.
    if (count == 1 && element.links.empty())
      add_link(e, single.first, single.second);
    else if (count != element.links.size() || (count == 1 && (element.links.begin()->i != single.first ||
                                                              element.links.begin()->j != single.second)))
      relink(e, {&single, count});
    return;
  }
  refresh_walked_links(e);
}

// Any other element's pairs are found by a walk over all its places: kept
// out of line, so that the loops refreshing many elements stay small.
[[gnu::noinline]] void IndexedNets::refresh_walked_links(int e) {
  const Element& element = elements_[static_cast<std::size_t>(e)];
  std::vector<std::pair<NetId, NetId>>& links = scratch_links_;
  links.clear();
  for_each_terminal_of(e, [&](TerminalId g) {
    const Terminal& terminal = terminals_[g];
    if (terminal.places.empty() || !joins(g)) return;
    for (const Place& at_g : terminal.places)
      for (const Place& at_end : terminals_[terminal.other].places) {
        const std::pair<NetId, NetId> pair{at_g.net, at_end.net};
        if (pair.first < pair.second && std::find(links.begin(), links.end(), pair) == links.end())
          links.push_back(pair);
      }
  });
  if (!std::equal(links.begin(), links.end(), element.links.begin(), element.links.end(),
                  [](const std::pair<NetId, NetId>& pair, const Link& link) {
                    return pair.first == link.i && pair.second == link.j;
                  }))
    relink(e, links);
}

// The element's links become `links`, each pair's list of joining elements
// with them. A pair qualifies only once its list grows to two elements
// (nets only shrink), and is listed then: one that qualifies with more did
// so when its list last reached two, and has stayed listed since, as has
// one that still qualifies once the element leaves it.
void IndexedNets::relink(int e, std::span<const std::pair<NetId, NetId>> links) {
  Element& element = elements_[static_cast<std::size_t>(e)];
  for (const Link& link : element.links) links_.list(link.list).erase(e);
  element.links.clear();
  for (const auto& [i, j] : links) add_link(e, i, j);
}

inline void IndexedNets::add_link(int e, NetId i, NetId j) {
  const std::size_t list = links_.of(i, j);
  PairLinks::List& joining = links_.list(list);
  joining.push_back(e);
  if (joining.size() == 2) recount_pair(i, j, list);
  elements_[static_cast<std::size_t>(e)].links.push_back({i, j, list});
}

inline void IndexedNets::recount_pair(NetId i, NetId j, std::size_t list) {
  if (!parallel_pair(i, j, &links_.list(list))) return;
  const ListedPair pair{i, j, list};
  // Nearly always below every pair listed, or the first.
  if (parallel_pairs_.empty() || parallel_pairs_.back() > pair)
    parallel_pairs_.push_back(pair);
  else
    parallel_pairs_.insert(
        std::upper_bound(parallel_pairs_.begin(), parallel_pairs_.end(), pair, std::greater<>()), pair);
}

namespace {
std::uint64_t pair_key(NetId i, NetId j) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 | static_cast<std::uint32_t>(j);
}
}  // namespace

std::size_t IndexedNets::PairLinks::slot_of(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (slots_[at].round == round_ && slots_[at].key != key) at = (at + 1) & mask;
  return at;
}

std::size_t IndexedNets::PairLinks::of(NetId i, NetId j) {
  if (slots_.empty()) grow(64);
  const std::uint64_t key = pair_key(i, j);
  std::size_t at = slot_of(key);
  if (slots_[at].round == round_) return slots_[at].list;
  if (2 * (lists_.size() + 1) > slots_.size()) {
    grow(slots_.size() * 2);
    at = slot_of(key);
  }
  slots_[at] = {key, static_cast<std::uint32_t>(lists_.size()), round_};
  lists_.emplace_back();
  return lists_.size() - 1;
}

void IndexedNets::PairLinks::grow(std::size_t slots) {
  std::vector<Slot> old(slots);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.round == round_) slots_[slot_of(slot.key)] = slot;
}

void IndexedNets::PairLinks::reserve(std::size_t pairs) {
  lists_.reserve(pairs);
  if (2 * pairs > slots_.size()) grow(std::bit_ceil(2 * pairs));
}

void IndexedNets::PairLinks::clear() {
  lists_.clear();
  // The slots of earlier rounds are free; only when the rounds' count
  // wraps round are they marked free one by one.
  if (++round_ != 0) return;
  for (Slot& slot : slots_) slot.round = 0;
  round_ = 1;
}

IndexedNets::PairLinks::List* IndexedNets::PairLinks::find(NetId i, NetId j) {
  if (slots_.empty()) return nullptr;
  const std::uint64_t key = pair_key(i, j);
  const Slot& slot = slots_[slot_of(key)];
  return slot.round == round_ ? &lists_[slot.list] : nullptr;
}

// ---- Searches ----

void IndexedNets::compact_listed_nets() {
  for (NetId n : sparse_) {
    nets_[n].sparse = false;
    if (nets_[n].alive) compact(n);
  }
  sparse_.clear();
}

void IndexedNets::compact(NetId n) {
  Net& net = nets_[n];
  const std::span<TerminalId> at = net_run(n);
  std::size_t kept = 0;
  for (std::size_t s = 0; s < at.size(); ++s) {
    const TerminalId t = at[s];
    if (t == kNone) continue;
    const std::size_t moved = kept++;
    at[moved] = t;
    if (moved == s) continue;
    for (Place& place : terminals_[t].places)
      if (place.net == n && place.slot == static_cast<int>(s)) {
        place.slot = static_cast<int>(moved);
        break;
      }
  }
  net.size = kept;
  net.dead = 0;
}

// Nets only shrink, so a pair with a net of two terminals or fewer never
// qualifies again.
std::pair<NetId, NetId> IndexedNets::next_listed_pair() {
  while (!parallel_pairs_.empty()) {
    const ListedPair& top = parallel_pairs_.back();
    if (parallel_pair(top.i, top.j, &links_.list(top.list))) return {top.i, top.j};
    parallel_pairs_.pop_back();
  }
  return {kNone, kNone};
}

void IndexedNets::sort_list(PairLinks::List& joining) { std::sort(joining.begin(), joining.end()); }

}  // namespace amp
