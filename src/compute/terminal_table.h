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
 public:
  static constexpr std::size_t kAbsent = TextIndex::kAbsent;
  // The parts of a component a terminal belongs to: the whole, or a half.
  enum Half : std::uint8_t { kWhole, kLeft, kRight };

  TerminalTable(const OneBased<ComponentRecord>& components, const ComponentCatalog& catalog);

  std::uint64_t catalog_serial() const { return catalog_serial_; }
  std::size_t size() const { return terminals_.size(); }

  // The number of `text`, kAbsent when no element of the list has it.
  std::size_t find(std::string_view text, std::uint64_t hash) const { return numbers_.find(text, hash); }
  // The terminal of the component at 0-based `position` (its half, its
  // up end or not); kAbsent when none was made (a half of a whole part, a
  // name whose texts do not split at their mark).
  std::size_t terminal_of(std::size_t position, Half half, bool up) const {
    const std::size_t pair = pairs_[position][half];
    return pair == kAbsent ? kAbsent : 2 * pair + (up ? 0 : 1);
  }

  // Terminals come in pairs: the element's "∧" end, then its "∨" end.
  static std::size_t other(std::size_t terminal) { return terminal ^ 1; }
  static bool up(std::size_t terminal) { return terminal % 2 == 0; }
  // Elements are numbered by their pair: equal numbers, equal names.
  static std::size_t element(std::size_t terminal) { return terminal / 2; }

  // Kept in place while the table lives: an index may point at them.
  const std::string& text(std::size_t terminal) const { return texts_[terminal]; }
  // The text without its mark.
  const std::string& element_name(std::size_t terminal) const { return names_[element(terminal)]; }
  std::uint64_t hash(std::size_t terminal) const { return terminals_[terminal].hash; }
  // What the element of `terminal` denotes among the components the table
  // was made from, as resolve_element finds it by name; component 0 for a
  // name a pseudo-component may carry, which only the registry settles.
  const ElementRef& element_ref(std::size_t terminal) const { return refs_[element(terminal)]; }
  // is_junction_terminal of the text.
  bool junction(std::size_t terminal) const { return terminals_[terminal].junction; }
  // What the reduction asks of the element of `terminal` (ElementFact
  // bits), from the typed fields of the component it was made from.
  std::uint8_t facts(std::size_t terminal) const { return facts_[element(terminal)]; }

 private:
  struct Terminal {
    std::uint64_t hash;
    bool junction;
  };
  // The pair of the element `name` + `half` of the component at 1-based
  // `position`, made when new; kAbsent when its texts would not split at
  // their marks.
  std::size_t pair_of(std::string_view name, std::string_view half, std::size_t position,
                      const ComponentCatalog& catalog);

  std::uint64_t catalog_serial_;
  std::vector<std::string> texts_;  // by terminal; reserved at once, so they never move
  std::vector<std::string> names_;  // by element
  std::vector<ElementRef> refs_;    // by element
  std::vector<std::uint8_t> facts_;  // by element
  std::vector<Terminal> terminals_;
  std::vector<std::array<std::size_t, 3>> pairs_;  // by 0-based position, by Half
  TextIndex numbers_;                              // views texts_, which never moves once reserved
};

}  // namespace amp
