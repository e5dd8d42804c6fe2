#pragma once
// The terminal texts of a net list interned: each text is given an integer
// id the first time it is met, its other end (other_terminal) with it, and
// each element name (component_of_terminal) an element id the same way.
// Ids are handed out in the order the texts are first met, so that two
// interners fed the same texts agree. The facts the reduction steps ask of
// a terminal (its element, its other end, whether it is a junction, whether
// it may merge in this mode, whether it is the mode's own) are settled once,
// as it is interned: for a part, from the typed fields the terminal table
// read of its component; for an element the computation made, from the
// name it gave it.
//
// Texts of a terminal table (a numbered net list's) are found through the
// table by their number there; the names the steps give their n-th
// pseudo-component ("拟组件n") and those names' ends are found by n; any
// other text is interned through a text index. Every text stays in place
// while the interner lives.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/net_ids.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "compute/terminal_table.h"
#include "compute/text_index.h"
#include "compute/text_pool.h"

namespace amp {

class InternedTerminals {
 public:
  // Empty, for about `texts` texts in `mode`, the texts of `table` found
  // through it (nullptr: every text is interned by its text); the room of
  // every table is kept.
  void reset(ReductionMode mode, int multimeter_flag, std::size_t texts,
             std::shared_ptr<const TerminalTable> table);

  ReductionMode mode() const { return mode_; }

  // The id of `text`, made when the text is new (its other end with it).
  TerminalId intern(std::string_view text);
  // The same with the text's hash (TextIndex::hash_of) taken by the caller.
  TerminalId intern(std::string_view text, std::uint64_t hash);
  // The id of terminal c of the terminal table, made when new.
  TerminalId intern_table_terminal(std::size_t c);
  // The ids of the "∧" and "∨" ends of the element `name`, made when new.
  std::pair<TerminalId, TerminalId> add_element(std::string_view name);
  // The same for the element a step names pseudo_name(counter).
  std::pair<TerminalId, TerminalId> add_pseudo_element(int counter);
  // The id of `text`, kNone when no terminal has that text.
  TerminalId find(std::string_view text) const;
  TerminalId find(std::string_view text, std::uint64_t hash) const;

  std::size_t terminal_count() const { return terminals_.size(); }
  const std::string& text(TerminalId t) const { return *terminal(t).text; }
  TerminalId other(TerminalId t) const { return terminal(t).other; }
  // Two terminals have one element exactly when their element names are equal.
  int element(TerminalId t) const { return terminal(t).element; }
  bool junction(TerminalId t) const { return terminal(t).junction; }
  bool may_merge(TerminalId t) const { return terminal(t).may_merge; }
  // Whether, alone in its net, t stays where the mode prunes lone terminals.
  bool kept_alone(TerminalId t) const { return terminal(t).kept_alone; }
  // Whether two marked terminals are alike to every index: both junctions
  // or neither, both mergeable or neither.
  bool same_marks(TerminalId a, TerminalId b) const {
    const Terminal& x = terminal(a);
    const Terminal& y = terminal(b);
    return x.marked && y.marked && x.junction == y.junction && x.may_merge == y.may_merge;
  }
  // Whether t ends with "∧" or "∨".
  bool marked(TerminalId t) const { return terminal(t).marked; }
  // Whether t may join two nets into a parallel group: non-empty, no
  // junction, mergeable, with an other end that is non-empty and without a
  // junction.
  bool joins(TerminalId t) const {
    const Terminal& g = terminal(t);
    if (g.empty || g.junction || !g.may_merge) return false;
    const Terminal& end = terminal(g.other);
    return !end.empty && !end.junction;
  }
  // The no-terminal text, the other end of every text without an end mark;
  // kNone while it is not interned.
  TerminalId no_terminal() const { return no_terminal_; }
  // The texts without an end mark, the no-terminal text included.
  const std::vector<TerminalId>& unmarked() const { return unmarked_; }

  int element_count() const { return static_cast<int>(elements_.size()); }
  const std::string& element_name(int e) const { return *element_record(e).name; }
  // The element's "∧" and "∨" terminals, kNone when the text was never seen.
  TerminalId element_up(int e) const { return element_record(e).up; }
  TerminalId element_down(int e) const { return element_record(e).down; }
  // Whether e is the mode's own element, never merged or pruned.
  bool own(int e) const { return element_record(e).own; }
  // The first element met that is the mode's own, kNone while none is.
  int own_element() const { return own_element_; }
  // Whether the element has terminals besides its two marked ends.
  bool has_unmarked(int e) const { return !element_record(e).unmarked.empty(); }
  // Every terminal text seen with this element name: its "∧" and "∨" ends
  // and any other text (f is called on each).
  template <typename F>
  void for_each_terminal_of(int e, F f) const {
    const Element& record = element_record(e);
    if (record.up != kNone) f(record.up);
    if (record.down != kNone) f(record.down);
    for (const TerminalId t : record.unmarked) f(t);
  }
  // What the element denotes among the components, as the terminal table
  // settled it once (TerminalTable::element_ref) when that table was made
  // from the catalog numbered `catalog_serial`; otherwise component 0, and
  // the caller looks the element up by its name.
  ElementRef component_ref(int e, std::uint64_t catalog_serial) const;
  // The n of an element named as the steps name their n-th pseudo-component
  // ("拟组件n", plain digits), else 0.
  std::size_t element_pseudo_number(int e) const { return element_record(e).pseudo; }
  // What the index knows the element to denote: its component as above,
  // else, for a pseudo-component's name, the record its number names.
  ElementRef known_element(int e, std::uint64_t catalog_serial) const {
    ElementRef known = component_ref(e, catalog_serial);
    if (known.component == 0) known.record = element_pseudo_number(e);
    return known;
  }

 private:
  enum class End : std::uint8_t { Up, Down, None };
  // What both ends of an element share.
  struct Traits {
    bool junction;
    bool may_merge;
    bool kept_alone;
    bool own;
  };
  // The traits in this mode of a terminal, junction or not, of an element
  // of these ElementFact bits.
  Traits traits(bool junction, std::uint8_t facts) const;
  // The ElementFact bits of the element of `text`, named `element_name`,
  // which the terminal table does not hold: those of the table's element so
  // named, else what the computation's name for it says.
  std::uint8_t facts_of(std::string_view text, std::string_view element_name) const;
  struct Terminal {
    // The terminal table's text, or one of made_texts_ (whose addresses are
    // stable: the text index views them).
    const std::string* text = nullptr;
    int element = kNone;
    TerminalId other = kNone;
    bool junction = false;
    bool may_merge = false;
    bool kept_alone = false;
    bool empty = false;
    bool marked = false;
  };
  struct Element {
    const std::string* name = nullptr;  // the terminal table's, or one of made_names_
    TerminalId up = kNone;
    TerminalId down = kNone;
    std::vector<TerminalId> unmarked;                     // texts of this element without an end mark
    std::size_t table_terminal = TerminalTable::kAbsent;  // a terminal of it in table_, if any
    std::size_t pseudo = 0;                               // pseudo_number of its name
    bool own = false;                                     // the mode's own element
  };
  const Terminal& terminal(TerminalId t) const { return terminals_[static_cast<std::size_t>(t)]; }
  const Element& element_record(int e) const { return elements_[static_cast<std::size_t>(e)]; }
  // The record of `element`, marked the mode's own when a terminal of it
  // with these traits is.
  Element& mark_own(int element, Traits traits);
  // A new terminal of `text`, which stays in place, the end `end` of `element`.
  TerminalId add_terminal(const std::string& text, int element, End end, Traits traits);
  // Both marked ends of a new element at once, `first` numbered first (the
  // "∧" end when `first_up`) and `second` next; both texts stay in place.
  TerminalId add_ends(int element, const std::string& first, const std::string& second, bool first_up,
                      Traits traits);
  // The element of this name, made when new.
  int element_id(std::string_view name);
  // The same for a name whose marked end is new. `kept`, when given, is the
  // name held in place as long as the interner (the terminal table's), which
  // the element then views instead of a copy.
  int element_of_new_end(std::string_view name, const std::string* kept = nullptr);
  // The element named as the n-th pseudo-component, kNone when there is none.
  int pseudo_element(std::size_t n) const {
    return n < pseudo_elements_.size() ? pseudo_elements_[n] : kNone;
  }
  // The end of such an element that `text` is, kNone when it is none.
  TerminalId find_pseudo_end(std::string_view text) const;
  // The ends of the n-th pseudo-component (n below the limit).
  std::pair<TerminalId, TerminalId> pseudo_element_ends(std::size_t n);
  // The texts of the n-th pseudo-component: its name and its two ends,
  // with what they say of its ends (is_junction_terminal, its ElementFact
  // bits).
  struct PseudoTexts {
    std::string name;
    std::string up;
    std::string down;
    bool junction = false;
    std::uint8_t facts = 0;
  };
  const PseudoTexts& pseudo_texts(std::size_t n);
  // A new element of this name, n being pseudo_number of the name.
  int new_element(std::string_view name, std::size_t n, const std::string* kept = nullptr);
  // A text of the interner's own: `text` and `mark` joined.
  const std::string& make_text(std::string_view text, std::string_view mark = {});

  ReductionMode mode_ = ReductionMode::MainSolve;
  int multimeter_flag_ = 0;
  std::vector<Terminal> terminals_;
  std::vector<Element> elements_;
  TextPool made_texts_;
  TextPool made_names_;
  // The ids of texts the terminal table lacks; those it holds are found
  // through it, by their number there.
  TextIndex terminal_ids_;
  // Filled when an element is first looked up by name (an unmarked text's):
  // until then each marked text's element is new when met.
  TextIndex element_ids_;
  bool element_ids_ready_ = false;
  std::shared_ptr<const TerminalTable> table_;  // nullptr: every text is in terminal_ids_
  std::vector<TerminalId> table_terminals_;     // by the table's terminal, kNone until met
  // By n: the element named as the n-th pseudo-component (kNone for none),
  // for n below the limit (a reduction's records stay below it; a name with a larger number
  // is looked up by its text, so that no name sizes the list).
  std::vector<int> pseudo_elements_;
  std::size_t pseudo_limit_ = 0;
  // By n, the texts of the n-th pseudo-component, kept from one reduction
  // to the next, each in place while the list grows.
  std::vector<std::unique_ptr<PseudoTexts>> pseudo_texts_;  // nullptr: not made yet
  TerminalId no_terminal_ = kNone;
  int own_element_ = kNone;
  std::vector<TerminalId> unmarked_;
  std::string scratch_text_;  // a name and its mark, as add_element looks it up
};

}  // namespace amp
