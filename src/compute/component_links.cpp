#include "compute/component_links.h"

#include <algorithm>
#include <iterator>

#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {

namespace {

// The links, tried from the top for each component.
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
    // A part of no resistance is a wire (the dialog refuses such values, a file may hold them).
    {Kind::ResistanceBox, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::Lamp, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::TemperatureLamp, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::Resistor, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::Bell, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::Motor, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::Flask, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::None, LinkTest::IdealAmmeter, 0, 0, {"∨", "∧"}, false},
    {Kind::Multimeter, LinkTest::State, 17, 20, {"∨", "∧"}, false},
    {Kind::Diode, LinkTest::State, 1, 1, {"∨", "∧"}, true},
    {Kind::TestBench, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
};
// The kinds that never join their own terminals (or do only as an ideal
// ammeter, by the row for any kind).
static_assert(rows_name_every_kind(kLinks, {Kind::PowerSource, Kind::TwoRangeAmmeter, Kind::Ammeter,
                                            Kind::TwoRangeVoltmeter, Kind::Voltmeter, Kind::Galvanometer,
                                            Kind::BindingPost}));

// For each kind (Kind::None last) and whether the part is an ideal ammeter,
// the rows of kLinks such a component can match, in table order: those of
// its kind, and for an ideal ammeter its row, which always matches and so
// ends the list.
struct KindLinks {
  std::array<std::uint8_t, std::size(kLinks)> rows{};
  std::size_t count = 0;
};
constexpr std::array<std::array<KindLinks, 2>, kKindCount + 1> kLinksByKind = [] {
  std::array<std::array<KindLinks, 2>, kKindCount + 1> by_kind{};
  for (std::size_t k = 0; k <= kKindCount; ++k)
    for (std::size_t ideal = 0; ideal < 2; ++ideal) {
      KindLinks& links = by_kind[k][ideal];
      for (std::size_t r = 0; r < std::size(kLinks); ++r) {
        const bool ideal_row = kLinks[r].test == LinkTest::IdealAmmeter;
        if (ideal_row && ideal == 0) continue;
        if (ideal_row || kind_index(kLinks[r].kind) == k)
          links.rows[links.count++] = static_cast<std::uint8_t>(r);
        if (ideal_row) break;
      }
    }
  return by_kind;
}();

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

// Sets `links` to the components that match a row of kLinks, each with the
// first row it matches.
void component_links(const ComponentTable& table, std::vector<ComponentLink>& links) {
  const OneBased<ComponentRecord>& components = table.components();
  const ComponentCatalog& catalog = table.catalog();
  links.clear();
  std::size_t i = 0;  // 1-based position of the component
  for (const ComponentRecord& component : components) {
    ++i;
    const bool ideal_ammeter = catalog.has_fact(i, kIdealAmmeterPart);
    const KindLinks& candidates = kLinksByKind[kind_index(catalog.kind(i))][ideal_ammeter ? 1 : 0];
    for (std::size_t c = 0; c < candidates.count; ++c)
      if (link_matches(kLinks[candidates.rows[c]], component, ideal_ammeter)) {
        links.push_back({i - 1, candidates.rows[c]});
        break;
      }
  }
}

std::span<const LinkRow> link_rows() { return kLinks; }

bool link_matches(const LinkRow& row, const ComponentRecord& component, bool ideal_ammeter) {
  switch (row.test) {
    case LinkTest::State:
      return component.word4 >= row.first_state && component.word4 <= row.last_state;
    case LinkTest::ZeroResistance:
      return approx_zero(component.resistance);
    case LinkTest::IdealAmmeter:
      return ideal_ammeter;
  }
  return false;
}

const LinkRow* state_link_row(Kind kind, int state) {
  for (const LinkRow& row : kLinks)
    if (row.kind == kind && row.test == LinkTest::State && state >= row.first_state &&
        state <= row.last_state)
      return &row;
  return nullptr;
}

const LinkRow& link_row(const ComponentLink& link) { return kLinks[static_cast<std::size_t>(link.row)]; }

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

// The table's terminal for a link's `mark` on the component at 0-based
// `position`; kAbsent when the table lacks it.
std::size_t link_terminal(const TerminalTable& table, std::size_t position, std::string_view mark) {
  const LinkEnd end = link_end(mark);
  return table.terminal_of(position, end.half, end.up);
}

}  // namespace amp
