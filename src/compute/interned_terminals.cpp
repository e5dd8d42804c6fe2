/*
 * Turns terminal texts into integer ids and settles, as each terminal is added, its element, its
 * other end and what the current mode lets it do. A lookup tries the numbered pseudo-component
 * names, then the terminal table, then the text index; find gives up there with kNone, while
 * intern goes on to make the terminal and link it to its other end. Terminals and elements sit in
 * two growing lists and refer to each other by position, with their texts and names held by
 * pointer to strings that stay in place. reset comes first, as it sets the mode, the table and the
 * pseudo-component limit on which later calls depend.
 */
#include "compute/interned_terminals.h"

#include <algorithm>

#include "compute/reduction.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// The number n of the name "拟组件n" as the steps make it (plain digits, no
// leading zero), 0 for any other name.
std::size_t pseudo_number(std::string_view name) {
  if (!name.starts_with(kPseudoComponentPrefix)) return 0;
  const std::string_view digits = name.substr(kPseudoComponentPrefix.size());
  // Nine digits at most keep the number within an int, which pseudo_name takes. A leading zero is
  // refused because "拟组件07" and "拟组件7" are different texts and must not share a number.
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return 0;
  std::size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

}  // namespace

void InternedTerminals::reset(ReductionMode mode, int multimeter_flag, std::size_t texts,
                              std::shared_ptr<const TerminalTable> table) {
  mode_ = mode;
  multimeter_flag_ = multimeter_flag;
  terminals_.clear();
  elements_.clear();
  terminals_.reserve(2 * texts);
  elements_.reserve(texts);
  made_texts_.reset();
  made_names_.reset();
  table_ = std::move(table);
  // Only texts the table lacks are interned by their text.
  terminal_ids_.reset(table_ == nullptr ? 2 * texts : 0);
  element_ids_ready_ = false;
  table_terminals_.assign(table_ == nullptr ? 0 : table_->size(), kNone);
  // Numbers below this limit index pseudo_elements_ directly: 10 texts give 84, so 1 to 83 are
  // found by number and "拟组件84" goes by its text. pseudo_texts_ is not cleared here, as its
  // contents depend on neither mode nor table.
  pseudo_limit_ = 2 * texts + 64;
  pseudo_elements_.assign(pseudo_limit_, kNone);
  no_terminal_ = kNone;
  own_element_ = kNone;
  unmarked_.clear();
}

TerminalId InternedTerminals::find(std::string_view text) const {
  return find(text, TextIndex::hash_of(text));
}

TerminalId InternedTerminals::find(std::string_view text, std::uint64_t hash) const {
  // Ends made by pseudo_element_ends are not entered in terminal_ids_, so only this route finds
  // them, and it must run before the table's answer can end the search.
  if (const TerminalId pseudo = find_pseudo_end(text); pseudo != kNone) return pseudo;
  // A text the table holds is settled here even when it has not been met yet: its entry is then
  // still kNone.
  if (table_ != nullptr)
    if (const std::size_t c = table_->find(text, hash); c != TerminalTable::kAbsent)
      return table_terminals_[c];
  const std::size_t found = terminal_ids_.find(text, hash);
  return found == TextIndex::kAbsent ? kNone : static_cast<TerminalId>(found);
}

TerminalId InternedTerminals::intern(std::string_view text) { return intern(text, TextIndex::hash_of(text)); }

TerminalId InternedTerminals::intern(std::string_view text, std::uint64_t hash) {
  if (const TerminalId pseudo = find_pseudo_end(text); pseudo != kNone) return pseudo;
  if (table_ != nullptr)
    if (const std::size_t c = table_->find(text, hash); c != TerminalTable::kAbsent)
      return intern_table_terminal(c);
  if (const std::size_t known = terminal_ids_.find(text, hash); known != TextIndex::kAbsent)
    return static_cast<TerminalId>(known);
  const std::size_t split = last_char_start(text);
  const std::string_view element_name = text.substr(0, split);
  const std::string_view mark = text.substr(split);
  const End end = mark == kMarkUp ? End::Up : mark == kMarkDown ? End::Down : End::None;
  // An unmarked text needs the lookup by name, since its element may already exist through its
  // marked ends.
  const int element = end == End::None ? element_id(element_name) : element_of_new_end(element_name);
  // A junction mark is a character of its own, so both ends of an element
  // have one or neither; the rest is the element's.
  const Traits traits = this->traits(is_junction_terminal(text) == 1, facts_of(text, element_name));
  // The text is copied into the pool before it is indexed, because the index keeps viewing it
  // while the caller's buffer may change, as scratch_text_ does between calls of add_element.
  const TerminalId t = add_terminal(make_text(text), element, end, traits);
  terminal_ids_.try_emplace(this->text(t), hash, static_cast<std::size_t>(t));
  // A text's other end is made with it (other_terminal); the no-terminal
  // text is its own. The element knows its ends, so the other end's text is
  // made only when it is new.
  TerminalId o = t;
  if (end != End::None) {
    const bool up = end == End::Up;
    // For a new "R1∧" the element's down end is looked up; when there is none, "R1∨" is made with
    // the next id and the two are linked to each other.
    o = up ? element_down(element) : element_up(element);
    if (o == kNone) {
      const std::string& other_text = make_text(element_name, up ? kMarkDown : kMarkUp);
      o = add_terminal(other_text, element, up ? End::Down : End::Up, traits);
      terminal_ids_.try_emplace(other_text, static_cast<std::size_t>(o));
      terminals_[static_cast<std::size_t>(o)].other = t;
    }
  } else if (text != kNoTerminal) {
    // This recursion goes one level deep, as the no-terminal text skips the branch and keeps
    // itself as other end. The call may grow terminals_, so the link below is written by index
    // afterwards, with no reference held across it.
    o = intern(kNoTerminal);
  }
  terminals_[static_cast<std::size_t>(t)].other = o;
  if (end == End::None) unmarked_.push_back(t);
  if (text == kNoTerminal) no_terminal_ = t;
  return t;
}

// The same facts as intern takes from the texts: the table split them once.
// Both ends of a table's element are made together.
TerminalId InternedTerminals::intern_table_terminal(std::size_t c) {
  if (table_terminals_[c] != kNone) return table_terminals_[c];
  const TerminalTable& table = *table_;
  const std::string& name = table.element_name(c);
  const int element = element_of_new_end(name, &name);
  // component_ref later finds the element's component through this number; elements that never
  // pass here keep kAbsent.
  elements_[static_cast<std::size_t>(element)].table_terminal = c;
  const Traits traits = this->traits(table.junction(c), table.facts(c));
  const bool up = TerminalTable::up(c);
  const std::size_t other = TerminalTable::other(c);
  // When the opposite end is missing too, add_ends makes the pair as t and t + 1, so both table
  // entries are filled at once and a later request for the other end returns at the first line.
  const TerminalId known = up ? element_down(element) : element_up(element);
  if (known == kNone) {
    const TerminalId t = add_ends(element, table.text(c), table.text(other), up, traits);
    table_terminals_[c] = t;
    table_terminals_[other] = t + 1;
    return t;
  }
  const TerminalId t = add_terminal(table.text(c), element, up ? End::Up : End::Down, traits);
  terminals_[static_cast<std::size_t>(t)].other = known;
  table_terminals_[c] = t;
  return t;
}

std::pair<TerminalId, TerminalId> InternedTerminals::add_element(std::string_view name) {
  // A number at or above the limit has no slot, so such a name is interned by its "∧" text like an
  // ordinary one, which brings the "∨" end with it.
  if (const std::size_t n = pseudo_number(name); n != 0 && n < pseudo_limit_) return pseudo_element_ends(n);
  scratch_text_.assign(name).append(kMarkUp);
  const TerminalId up = intern(scratch_text_);
  return {up, other(up)};
}

std::pair<TerminalId, TerminalId> InternedTerminals::add_pseudo_element(int counter) {
  // Zero and negative counters are kept out: slot 0 stands for no pseudo-component, and the cast
  // would turn a negative value into a huge one.
  if (const auto n = static_cast<std::size_t>(counter); counter > 0 && n < pseudo_limit_)
    return pseudo_element_ends(n);
  return add_element(pseudo_name(counter));
}

// Speed: the n-th pseudo-component has the same texts in every reduction;
// made and read once, they are kept with the interner's room instead of
// written and read again each time a step makes the element.
const InternedTerminals::PseudoTexts& InternedTerminals::pseudo_texts(std::size_t n) {
  // Growing the list moves only the unique_ptrs, not the texts they own, so pointers that
  // terminals and elements hold to earlier entries stay valid.
  if (n >= pseudo_texts_.size()) pseudo_texts_.resize(n + 1);
  std::unique_ptr<PseudoTexts>& texts = pseudo_texts_[n];
  if (texts == nullptr) {
    texts = std::make_unique<PseudoTexts>();
    texts->name = pseudo_name(static_cast<int>(n));
    texts->up.assign(texts->name).append(kMarkUp);
    texts->down.assign(texts->name).append(kMarkDown);
    texts->junction = is_junction_terminal(texts->up) == 1;
    texts->facts = made_element_facts(texts->up, texts->name);
  }
  return *texts;
}

TerminalId InternedTerminals::find_pseudo_end(std::string_view text) const {
  if (!text.starts_with(kPseudoComponentPrefix)) return kNone;
  const bool up = text.ends_with(kMarkUp);
  if (!up && !text.ends_with(kMarkDown)) return kNone;
  // Both marks take three bytes in UTF-8, so the size of one cuts off either. A malformed number
  // gives 0, whose slot is never filled, and so ends as kNone; "拟组件12∨" gives 12 and then the down
  // end of that element, if it exists.
  const int e = pseudo_element(pseudo_number(text.substr(0, text.size() - kMarkUp.size())));
  if (e == kNone) return kNone;
  return up ? element_up(e) : element_down(e);
}

// A new element's ends are made as intern makes them, its "∧" end first,
// without a look at the text index.
std::pair<TerminalId, TerminalId> InternedTerminals::pseudo_element_ends(std::size_t n) {
  const PseudoTexts& texts = pseudo_texts(n);
  // The element can exist without ends when an unmarked text with its name was met first; it is
  // then reused and given its ends below.
  const int e = pseudo_element(n) != kNone ? pseudo_element(n) : new_element(texts.name, n, &texts.name);
  if (element_up(e) != kNone || element_down(e) != kNone) {
    // Adding a second pair here would give one text two ids, so the existing ends are reached
    // through intern.
    const TerminalId up = intern(texts.up);
    return {up, other(up)};
  }
  const TerminalId up = add_ends(e, texts.up, texts.down, true, traits(texts.junction, texts.facts));
  return {up, up + 1};
}

InternedTerminals::Traits InternedTerminals::traits(bool junction, std::uint8_t facts) const {
  // The fact bits do not depend on the mode; the mode's masks pick out the ones that count, so the
  // same facts can give different traits after a reset.
  const ModeRules& rules = mode_rules(mode_);
  return {junction, element_may_merge(facts, mode_, multimeter_flag_), (facts & rules.kept_alone) != 0,
          (facts & rules.own) != 0};
}

std::uint8_t InternedTerminals::facts_of(std::string_view text, std::string_view element_name) const {
  // What the name itself says comes first, and the table is asked only when that is 0. It is
  // searched by terminal text, not by element name, hence the "∧" end built below.
  if (const std::uint8_t made = made_element_facts(text, element_name); made != 0 || table_ == nullptr)
    return made;
  const std::string up = std::string(element_name).append(kMarkUp);
  const std::size_t c = table_->find(up, TextIndex::hash_of(up));
  return c == TerminalTable::kAbsent ? 0 : table_->facts(c);
}

ElementRef InternedTerminals::component_ref(int e, std::uint64_t catalog_serial) const {
  const std::size_t c = element_record(e).table_terminal;
  // The kAbsent test must come first, as it also covers a null table_: only intern_table_terminal
  // sets the number, and it needs a table.
  if (c == TerminalTable::kAbsent || table_->catalog_serial() != catalog_serial) return {};
  return table_->element_ref(c);
}

TerminalId InternedTerminals::add_ends(int element, const std::string& first, const std::string& second,
                                       bool first_up, Traits traits) {
  const auto t = static_cast<TerminalId>(terminals_.size());
  // The first record names t + 1 before that terminal exists, so nothing may be added between the
  // two pushes. With 6 terminals present, the new ones are 6 and 7, each the other's end.
  terminals_.push_back(
      {&first, element, t + 1, traits.junction, traits.may_merge, traits.kept_alone, false, true});
  terminals_.push_back(
      {&second, element, t, traits.junction, traits.may_merge, traits.kept_alone, false, true});
  Element& record = mark_own(element, traits);
  (first_up ? record.up : record.down) = t;
  (first_up ? record.down : record.up) = t + 1;
  return t;
}

TerminalId InternedTerminals::add_terminal(const std::string& text, int element, End end, Traits traits) {
  // The new terminal's other end is still kNone on return; the caller has to set it, since other
  // and joins read it as an index.
  const auto t = static_cast<TerminalId>(terminals_.size());
  const bool marked = end != End::None;
  // A marked text holds its mark, so only an unmarked one may be empty.
  terminals_.push_back({&text, element, kNone, traits.junction, traits.may_merge, traits.kept_alone,
                        !marked && text.empty(), marked});
  Element& record = mark_own(element, traits);
  if (end == End::Up)
    record.up = t;
  else if (end == End::Down)
    record.down = t;
  else
    record.unmarked.push_back(t);
  return t;
}

InternedTerminals::Element& InternedTerminals::mark_own(int element, Traits traits) {
  Element& record = elements_[static_cast<std::size_t>(element)];
  // The flag is only ever switched on, and own_element_ keeps the first such element met, so later
  // ones are marked without replacing it.
  if (traits.own && !record.own) {
    record.own = true;
    if (own_element_ == kNone) own_element_ = element;
  }
  return record;
}

// A marked text is new only while its element has no ends: its element is
// new too unless an unmarked text named it first, which fills the index.
int InternedTerminals::element_of_new_end(std::string_view name, const std::string* kept) {
  return element_ids_ready_ ? element_id(name) : new_element(name, pseudo_number(name), kept);
}

int InternedTerminals::element_id(std::string_view name) {
  const std::size_t n = pseudo_number(name);
  // Elements numbered below the limit are answered from their slot and stay out of element_ids_.
  if (n != 0 && n < pseudo_limit_)
    return pseudo_element(n) != kNone ? pseudo_element(n) : new_element(name, n);
  if (!element_ids_ready_) {
    // Elements made before this first lookup were not indexed by name, so they are all entered
    // now, except those found by number. From here on, each element made below is entered as it is
    // made.
    element_ids_ready_ = true;
    element_ids_.reset(elements_.size());
    for (int e = 0; e < element_count(); ++e)
      if (const std::size_t number = element_pseudo_number(e); number == 0 || number >= pseudo_limit_)
        element_ids_.try_emplace(element_name(e), static_cast<std::size_t>(e));
  }
  const std::uint64_t hash = TextIndex::hash_of(name);
  if (const std::size_t found = element_ids_.find(name, hash); found != TextIndex::kAbsent)
    return static_cast<int>(found);
  const int e = new_element(name, n);
  element_ids_.try_emplace(element_name(e), hash, static_cast<std::size_t>(e));
  return e;
}

int InternedTerminals::new_element(std::string_view name, std::size_t n, const std::string* kept) {
  const auto e = static_cast<int>(elements_.size());
  Element& record = elements_.emplace_back();
  record.name = kept != nullptr ? kept : &made_names_.next(name);
  // The number is recorded even at or above the limit, because known_element reports it; only the
  // slot below is bounded.
  record.pseudo = n;
  if (n != 0 && n < pseudo_limit_) {
    pseudo_elements_[n] = e;
  }
  return e;
}

const std::string& InternedTerminals::make_text(std::string_view text, std::string_view mark) {
  std::string& made = made_texts_.next();
  // Reserving the joined length first lets both appends fit without a second allocation.
  made.reserve(text.size() + mark.size());
  made.append(text).append(mark);
  return made;
}

}  // namespace amp
