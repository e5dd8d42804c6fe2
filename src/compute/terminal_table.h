#pragma once
// The terminal texts a component list can have, numbered once per list of
// names and type keys: every element's "∧" and "∨" ends (a rheostat's and a
// double-throw switch's halves too), with what the nets and the reduction
// read of each (its element, its end, whether it is a junction, what its
// component's typed fields make of it). Wires and links are numbered through
// it, so a build looks up each wire end once and the links and the index
// copy the facts instead of taking texts apart.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compute/component_catalog.h"
#include "compute/netlist.h"
#include "compute/text_index.h"
#include "model/one_based.h"
#include "model/records.h"

namespace amp {

class TerminalTable {
  struct Terminal {
    std::uint64_t hash;
    bool junction;
  };

 public:
  static constexpr std::size_t kAbsent = TextIndex::kAbsent;
  // The parts of a component a terminal belongs to: the whole, or a half.
  enum Half : std::uint8_t { kWhole, kLeft, kRight };

  // The lists a table is made in. A table let go hands them on (room()),
  // and the next one made writes over them: a thousand parts' table is
  // a few hundred KiB that the heap would otherwise hand back to the
  // system and fault in again.
  class Room {
   public:
    Room() : numbers(TextIndex::Unsized{}) {}

   private:
    friend class TerminalTable;
    std::vector<std::string> texts, names;
    std::vector<ElementRef> refs;
    std::vector<std::uint8_t> facts;
    std::vector<Terminal> terminals;
    std::vector<std::array<std::size_t, 3>> pairs;
    TextIndex numbers;
  };

  TerminalTable(const OneBased<ComponentRecord>& components, const ComponentCatalog& catalog, Room room = {});
  // Its lists, for the next table to write over; the table is left empty.
  Room room() &&;

  std::uint64_t catalog_serial() const { return catalog_serial_; }
  std::size_t size() const { return lists_.terminals.size(); }

  // The number of `text`, kAbsent when no element of the list has it.
  std::size_t find(std::string_view text, std::uint64_t hash) const {
    return lists_.numbers.find(text, hash);
  }
  // The terminal of the component at 0-based `position` (its half, its
  // up end or not); kAbsent when none was made (a half of a whole part, a
  // name whose texts do not split at their mark).
  std::size_t terminal_of(std::size_t position, Half half, bool up) const {
    const std::size_t pair = lists_.pairs[position][half];
    return pair == kAbsent ? kAbsent : 2 * pair + (up ? 0 : 1);
  }

  // Terminals come in pairs: the element's "∧" end, then its "∨" end.
  static std::size_t other(std::size_t terminal) { return terminal ^ 1; }
  static bool up(std::size_t terminal) { return terminal % 2 == 0; }
  // Elements are numbered by their pair: equal numbers, equal names.
  static std::size_t element(std::size_t terminal) { return terminal / 2; }

  // Kept in place while the table lives: an index may point at them.
  const std::string& text(std::size_t terminal) const { return lists_.texts[terminal]; }
  // The text without its mark.
  const std::string& element_name(std::size_t terminal) const { return lists_.names[element(terminal)]; }
  std::uint64_t hash(std::size_t terminal) const { return lists_.terminals[terminal].hash; }
  // What the element of `terminal` denotes among the components the table
  // was made from, as resolve_element finds it by name; component 0 for a
  // name a pseudo-component may carry, which only the registry settles.
  const ElementRef& element_ref(std::size_t terminal) const { return lists_.refs[element(terminal)]; }
  // is_junction_terminal of the text.
  bool junction(std::size_t terminal) const { return lists_.terminals[terminal].junction; }
  // What the reduction asks of the element of `terminal` (ElementFact
  // bits), from the typed fields of the component it was made from.
  std::uint8_t facts(std::size_t terminal) const { return lists_.facts[element(terminal)]; }

 private:
  // The pair of the element `name` + `half` of the component at 1-based
  // `position`, made when new; kAbsent when its texts would not split at
  // their marks.
  std::size_t pair_of(std::string_view name, std::string_view half, std::size_t position,
                      const ComponentCatalog& catalog);

  std::uint64_t catalog_serial_;
  // texts and terminals by terminal, the texts reserved at once so that
  // they never move; names, refs and facts by element; pairs by 0-based
  // position, by Half; numbers views the texts.
  Room lists_;
};

}  // namespace amp
