#include "compute/terminal_table.h"

#include "compute/reduction.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// The ElementFact bits of the component at 1-based `position`, or of one of
// its halves: a role is the whole part's.
std::uint8_t part_element_facts(const ComponentCatalog& catalog, std::size_t position, bool whole) {
  unsigned facts = 0;
  if (whole && catalog.has_fact(position, kSourcePart)) facts |= kSourceElement;
  if (whole && catalog.has_fact(position, kMultimeterPart)) facts |= kMultimeterElement;
  if (catalog.kind(position) == Kind::Multimeter) facts |= kMultimeterKindElement;
  if (catalog.has_fact(position, kIdealAmmeterPart)) facts |= kIdealAmmeterElement;
  return static_cast<std::uint8_t>(facts);
}

}  // namespace

TerminalTable::TerminalTable(const OneBased<ComponentRecord>& components, const ComponentCatalog& catalog,
                             Room room)
    : catalog_serial_(catalog.serial()), lists_(std::move(room)) {
  std::size_t count = 0;
  for (std::size_t i = 1; i <= components.size(); ++i) count += has_halves(catalog.kind(i)) ? 6 : 2;
  // The room's lists emptied, then room for every text at once: the index
  // views them in place.
  const auto emptied = [](auto& list, std::size_t size) {
    list.clear();
    list.reserve(size);
  };
  emptied(lists_.texts, count);
  emptied(lists_.terminals, count);
  emptied(lists_.names, count / 2);
  emptied(lists_.refs, count / 2);
  emptied(lists_.facts, count / 2);
  lists_.pairs.assign(components.size(), {});
  lists_.numbers.reset(count);
  for (std::size_t i = 1; i <= components.size(); ++i) {
    const std::string& name = components.at(i).name;
    std::array<std::size_t, 3>& pairs = lists_.pairs[i - 1];
    pairs = {pair_of(name, "", i, catalog), kAbsent, kAbsent};
    if (has_halves(catalog.kind(i))) {
      pairs[kLeft] = pair_of(name, kHalfLeft, i, catalog);
      pairs[kRight] = pair_of(name, kHalfRight, i, catalog);
    }
  }
}

TerminalTable::Room TerminalTable::room() && { return std::move(lists_); }

std::size_t TerminalTable::pair_of(std::string_view name, std::string_view half, std::size_t position,
                                   const ComponentCatalog& catalog) {
  // The element's texts are written in place, where the index views them.
  const std::size_t t = lists_.texts.size();
  const std::size_t split = name.size() + half.size();
  std::string& up = lists_.texts.emplace_back(name);
  up.append(half).append(kMarkUp);
  // Only texts that split into the element and its mark are kept. Both
  // marks are one character, so the "∨" text splits where the "∧" text
  // does; a text kept splits, so one that does not is new.
  if (last_char_start(up) != split) {
    lists_.texts.pop_back();
    return kAbsent;
  }
  const std::uint64_t up_hash = TextIndex::hash_of(up);
  if (const auto [known, fresh] = lists_.numbers.try_emplace(up, up_hash, t); !fresh) {
    lists_.texts.pop_back();
    return TerminalTable::element(known);
  }
  const std::string_view element = std::string_view(up).substr(0, split);
  std::string& down = lists_.texts.emplace_back(element);
  down.append(kMarkDown);
  const std::uint64_t down_hash = TextIndex::hash_of(down);
  lists_.numbers.try_emplace(down, down_hash, t + 1);
  lists_.terminals.push_back({up_hash, is_junction_terminal(up) == 1});
  lists_.terminals.push_back({down_hash, is_junction_terminal(down) == 1});
  lists_.facts.push_back(part_element_facts(catalog, position, half.empty()));
  if (has_pseudo_prefix(element)) {
    lists_.refs.emplace_back();
  } else {
    const ComponentTable::ElementMatch match =
        ComponentTable::component_of_element(catalog, element, catalog.first_named(element));
    lists_.refs.push_back({0, match.position, match.half, false});
  }
  lists_.names.emplace_back(element);
  return TerminalTable::element(t);
}

}  // namespace amp
