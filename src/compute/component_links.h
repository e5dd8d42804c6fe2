#pragma once
// The links of components at no resistance in their present state (closed
// switches, shorted parts, rheostat sliders, ...), and the words of the
// components that they follow from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/terminal_table.h"
#include "model/type_keys.h"

namespace amp {

// Zero-resistance links of components in their present state, tried from the
// top; the first row that matches adds one net of the name + each mark. Ideal
// ammeters are known by their name whatever their kind, so this stays a list
// of rules in order rather than a row per kind.
enum class LinkTest { State, ZeroResistance, IdealAmmeter };

struct LinkRow {
  Kind kind;  // for LinkTest::State and LinkTest::ZeroResistance
  LinkTest test;
  int first_state;
  int last_state;
  std::array<std::string_view, 3> marks;
  bool in_ammeter_list;  // ideal ammeters stay out of the ammeter pass's nets
};

// What of the components' words their links, and which of their parts
// conduct nothing, follow from beside their catalog: each one's state
// (word 4), then whether each component linked at no resistance has none.
// The same words of the same catalog give the same links and open parts;
// other words may still give the same (a slider moved along its bar).
class LinkWords {
 public:
  // Takes the words of `table`'s components.
  void take(const ComponentTable& table);
  // True when `table`'s components, with the same catalog, have the words taken.
  bool taken_from(const ComponentTable& table) const;

 private:
  std::uint64_t catalog_ = 0;  // the catalog's serial; 0 before any take
  std::vector<int> words_;
};

// The links' table, row by row: which states and values of which kinds join
// which posts. Modules that reason about links (the lessons' reach) ask here.
std::span<const LinkRow> link_rows();
// Whether a component of the row's kind (an ideal ammeter when
// `ideal_ammeter`) passes the row's test in its present words.
bool link_matches(const LinkRow& row, const ComponentRecord& component, bool ideal_ammeter);
// The row that a component of `kind` matches by its state (word 4) `state`;
// null for none: in that state it joins none of its posts.
const LinkRow* state_link_row(Kind kind, int state);

// A component with a link: its 0-based position and the row of the links'
// table it matches. Listed in the components' order; most have none.
struct ComponentLink {
  std::size_t position;
  int row;
  bool operator==(const ComponentLink&) const = default;
};

// Sets `links` to the components that match a row of the links' table,
// each with the first row it matches.
void component_links(const ComponentTable& table, std::vector<ComponentLink>& links);
// The row of the links' table that `link` matched.
const LinkRow& link_row(const ComponentLink& link);
// The table's terminal for a link's `mark` on the component at 0-based
// `position`; kAbsent when the table lacks it.
std::size_t link_terminal(const TerminalTable& table, std::size_t position, std::string_view mark);

// The entry of `kept` that `same` accepts whose link words are `table`'s;
// failing that, once `work_out()` has worked out what the words give, the
// entry that `same` and `same_worked` accept, which then takes the words.
// nullptr when none does.
template <typename Memo, typename Same, typename WorkOut, typename SameWorked>
auto* find_by_link_words(Memo& kept, const ComponentTable& table, Same same, WorkOut work_out,
                         SameWorked same_worked) {
  auto* found = kept.find([&](const auto& k) { return same(k) && k.words.taken_from(table); });
  if (found != nullptr) return found;
  work_out();
  found = kept.find([&](const auto& k) { return same(k) && same_worked(k); });
  if (found != nullptr) found->words.take(table);
  return found;
}

}  // namespace amp
