#pragma once
// The small language the pair rules are written in, and its compiled form.
//
// A family of rules is written once with mark letters; each copy binds the
// letters to marks (and P, Q to the parts A, B) and is compiled into one
// `PairRule` of plain enums and numbers. The compiler is constexpr, so the
// tables check themselves when the program is built.
//
// Marks: "○", "◎", "●", or a lower-case letter bound by the copy; a letter
// followed by a combining macron ("x̄") is the other end of its mark.
// Terms (texts of the ordered pair A, B at the time of the test):
//   Am, Bm, Pm, Qm    a part's terminal
//   a(m), b(m), p(m), q(m)      the arm text at that terminal ("" for none)
//   a'(m), b'(m), p'(m), q'(m)  the arm's far end ("" for no arm)
//   T(s,t), ~T(s,t)   the third terminal of a three-entry node holding s
//                     (Am or a'(m)) and t (Bm or b'(m)), and its other end
//   K∧ K∨ K○ K◎ K●    ends of the new pseudo-component (rewrites only)
// Conditions: atoms joined by " & "; two alternatives joined by " | ".
//   M(m,n) E(m,n) F(m,n) G(m,n) H(m,n)   a flag is 1 (A's mark first; a
//                                        mark may carry its part, "Pm")
//   E(m,n)=0                             a flag is 0
//   t ≠ ∅                                a text is not empty
//   s = t                                two texts equal, neither empty
// Sizes: sums, left to right, of decimal numbers, w(X), h(X) and
// max(e1, ..., ek) (2 to 5 values; a later value wins only when larger by
// more than 1e-7); X is A, B, P, Q or a text term, whose element counts.
// Rewrites: "old→new" pairs joined by "; ", new one of K∧ ... K● or nothing
// (the text is dropped).
// Every alternative joins the two parts: it holds a flag of M ... H, a third
// terminal, or an equality of a text of A with a text of B. Each needs a node
// holding texts near both parts, or a text near both, so the pass tries only
// pairs whose surroundings meet; a condition without such an atom fails to
// compile.
// Copies: entries joined by "; ", each "[number:] bindings sides" where
// bindings are "x=○" or "P=B" separated by spaces and sides are "左,右", or
// "左,右/右,右" for a rule of two alternatives.

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "diagram/rules3/part_patterns.h"

namespace amp {

// Marks are indexed ○ 0, ◎ 1, ● 2.
inline constexpr std::array<std::string_view, 3> kPairMarks{"○", "◎", "●"};

enum class PairPart : std::uint8_t { A, B };

enum class TermKind : std::uint8_t {
  None,      // no term
  Terminal,  // part + mark
  Arm,       // arm text
  Far,       // other end of the arm text
  Third,     // third terminal
  ThirdFar,  // other end of the third terminal
  NewEnd,    // K + mark
};

struct PairTerm {
  TermKind kind = TermKind::None;
  PairPart part = PairPart::A;
  std::uint8_t mark = 0;     // 0..2; for NewEnd 0..2 ○◎●, 3 ∧, 4 ∨
  std::uint8_t third_a = 0;  // A side of T: mark, +3 for the arm's far end
  std::uint8_t third_b = 0;  // B side of T, likewise
  constexpr bool operator==(const PairTerm&) const = default;
};

enum class AtomKind : std::uint8_t { Flag, FlagZero, NotEmpty, Equal };

struct PairAtom {
  AtomKind kind = AtomKind::Flag;
  char flag = 'M';     // M, E, F, G, H
  std::uint8_t x = 0;  // A's mark
  std::uint8_t y = 0;  // B's mark
  PairTerm s, t;       // NotEmpty: s; Equal: s and t
  constexpr bool operator==(const PairAtom&) const = default;
};

inline constexpr std::size_t kMaxAtoms = 8;
struct PairConjunction {
  std::array<PairAtom, kMaxAtoms> atoms{};
  std::uint8_t count = 0;
};

// A size formula in postfix form.
enum class SizeOp : std::uint8_t { Number, Units, Add, Max };
struct SizeStep {
  SizeOp op = SizeOp::Number;
  double number = 0.0;  // Number
  PairTerm term;        // Units: a text term, or kind None with `part`
  bool whole_part = false;
  std::uint8_t count = 0;  // Max: how many values
};
inline constexpr std::size_t kMaxSizeSteps = 40;
struct SizeFormula {
  std::array<SizeStep, kMaxSizeSteps> steps{};
  std::uint8_t count = 0;
};

inline constexpr std::size_t kMaxMembers = 7;
inline constexpr std::size_t kMaxRewrites = 20;

// One rule, ready for the matcher and the action.
struct PairRule {
  int number = 0;
  std::string_view code;
  std::array<PairConjunction, 2> alternatives{};
  std::uint8_t alternative_count = 0;
  std::array<PairTerm, kMaxMembers> members{};
  std::uint8_t member_count = 0;
  std::array<std::array<std::string_view, 2>, 2> sides{};  // one pair per alternative
  SizeFormula width, height;
  std::array<PairTerm, kMaxRewrites> rewrite_old{};
  std::array<PairTerm, kMaxRewrites> rewrite_new{};  // kind None: dropped
  std::uint8_t rewrite_count = 0;
};

// A family as written in the tables.
struct PairFamily {
  int first;  // number of the first copy; 0 when every copy gives its own
  std::string_view code;
  std::string_view condition;
  std::string_view members;
  std::string_view width;
  std::string_view height;
  std::string_view rewrite;
  std::string_view copies;
};

namespace pair_language {

struct Bindings {
  std::array<int, 26> letters{};  // mark + 1, 0 when unbound
  bool p_is_b = false;
};

class Reader {
 public:
  constexpr Reader(std::string_view text, const Bindings& bindings) : text_(text), bindings_(bindings) {}

  constexpr bool ok() const { return ok_; }
  constexpr bool done() {
    skip_spaces();
    return pos_ == text_.size();
  }
  constexpr void skip_spaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  constexpr bool peek(std::string_view token) {
    skip_spaces();
    return text_.substr(pos_).starts_with(token);
  }
  constexpr bool take(std::string_view token) {
    if (!peek(token)) return false;
    pos_ += token.size();
    return true;
  }
  constexpr void expect(std::string_view token) {
    if (!take(token)) ok_ = false;
  }
  constexpr void fail() { ok_ = false; }

  // A mark: literal or bound letter, optionally with a macron.
  constexpr std::uint8_t mark() {
    skip_spaces();
    for (std::uint8_t m = 0; m < 3; ++m)
      if (take(kPairMarks[m])) return m;
    // Letters that have a precomposed form with a macron.
    constexpr std::array<std::pair<std::string_view, char>, 6> precomposed{
        {{"ā", 'a'}, {"ē", 'e'}, {"ī", 'i'}, {"ō", 'o'}, {"ū", 'u'}, {"ȳ", 'y'}}};
    for (const auto& [text, letter] : precomposed)
      if (take(text)) return bound(letter, true);
    if (pos_ < text_.size() && text_[pos_] >= 'a' && text_[pos_] <= 'z') {
      const char letter = text_[pos_++];
      const bool other = text_.substr(pos_).starts_with("\u0304");
      if (other) pos_ += 2;
      return bound(letter, other);
    }
    ok_ = false;
    return 0;
  }

  // The mark a letter is bound to, or its other end.
  constexpr std::uint8_t bound(char letter, bool other) {
    const int value = bindings_.letters[static_cast<std::size_t>(letter - 'a')];
    if (value == 0 || (other && value == 2)) {
      ok_ = false;
      return 0;
    }
    const auto m = static_cast<std::uint8_t>(value - 1);
    return other ? static_cast<std::uint8_t>(2 - m) : m;
  }

  // A part letter A, B, P or Q (upper) or a, b, p, q (lower, arms).
  constexpr bool part_letter(char c, PairPart& part) const {
    switch (c) {
      case 'A':
      case 'a':
        part = PairPart::A;
        return true;
      case 'B':
      case 'b':
        part = PairPart::B;
        return true;
      case 'P':
      case 'p':
        part = bindings_.p_is_b ? PairPart::B : PairPart::A;
        return true;
      case 'Q':
      case 'q':
        part = bindings_.p_is_b ? PairPart::A : PairPart::B;
        return true;
    }
    return false;
  }

  constexpr PairTerm term() {
    skip_spaces();
    PairTerm t;
    if (take("K")) {
      t.kind = TermKind::NewEnd;
      constexpr std::array<std::string_view, 5> ends{"○", "◎", "●", "∧", "∨"};
      for (std::uint8_t e = 0; e < 5; ++e)
        if (take(ends[e])) {
          t.mark = e;
          return t;
        }
      ok_ = false;
      return t;
    }
    const bool far_third = take("~");
    if (take("T(")) {
      t.kind = far_third ? TermKind::ThirdFar : TermKind::Third;
      t.third_a = third_side(PairPart::A);
      expect(",");
      t.third_b = third_side(PairPart::B);
      expect(")");
      return t;
    }
    if (far_third || pos_ >= text_.size()) {
      ok_ = false;
      return t;
    }
    const char c = text_[pos_];
    if (!part_letter(c, t.part)) {
      ok_ = false;
      return t;
    }
    ++pos_;
    if (c >= 'A' && c <= 'Z') {
      t.kind = TermKind::Terminal;
      t.mark = mark();
      return t;
    }
    t.kind = take("'") ? TermKind::Far : TermKind::Arm;
    expect("(");
    t.mark = mark();
    expect(")");
    return t;
  }

  // One side of T(...): the part's terminal or its arm's far end, of the
  // given part only.
  constexpr std::uint8_t third_side(PairPart want) {
    const PairTerm t = term();
    if (t.part != want || !(t.kind == TermKind::Terminal || t.kind == TermKind::Far)) ok_ = false;
    return static_cast<std::uint8_t>(t.mark + (t.kind == TermKind::Far ? 3 : 0));
  }

  // A flag argument: a mark, or a part letter and a mark.
  constexpr std::pair<PairPart, std::uint8_t> flag_argument(PairPart default_part) {
    skip_spaces();
    PairPart part = default_part;
    if (pos_ < text_.size() && text_[pos_] >= 'A' && text_[pos_] <= 'Z') {
      if (!part_letter(text_[pos_], part)) ok_ = false;
      ++pos_;
    }
    return {part, mark()};
  }

  constexpr PairAtom atom() {
    skip_spaces();
    PairAtom a;
    constexpr std::string_view flags = "MEFGH";
    if (pos_ + 1 < text_.size() && flags.find(text_[pos_]) != std::string_view::npos &&
        text_[pos_ + 1] == '(') {
      a.flag = text_[pos_];
      pos_ += 2;
      const auto first = flag_argument(PairPart::A);
      expect(",");
      const auto second = flag_argument(PairPart::B);
      expect(")");
      if (first.first == second.first) ok_ = false;
      a.x = first.first == PairPart::A ? first.second : second.second;
      a.y = first.first == PairPart::A ? second.second : first.second;
      a.kind = take("=0") ? AtomKind::FlagZero : AtomKind::Flag;
      return a;
    }
    a.s = term();
    if (take("≠ ∅")) {
      a.kind = AtomKind::NotEmpty;
      return a;
    }
    expect("=");
    a.kind = AtomKind::Equal;
    a.t = term();
    return a;
  }

  constexpr PairConjunction conjunction() {
    PairConjunction c;
    do {
      if (c.count == kMaxAtoms) {
        ok_ = false;
        return c;
      }
      c.atoms[c.count++] = atom();
    } while (ok_ && take("&"));
    return c;
  }

  // A unit operand of a size formula: w(X) or h(X).
  constexpr void units(SizeFormula& f) {
    SizeStep s;
    s.op = SizeOp::Units;
    skip_spaces();
    const std::size_t start = pos_;
    PairPart part;
    if (pos_ + 1 < text_.size() && part_letter(text_[pos_], part) && text_[pos_] >= 'A' &&
        text_[pos_] <= 'Z' && (text_[pos_ + 1] == ')' || text_[pos_ + 1] == ' ')) {
      ++pos_;
      s.whole_part = true;
      s.term.part = part;
    } else {
      pos_ = start;
      s.term = term();
      if (s.term.kind == TermKind::NewEnd || s.term.kind == TermKind::None) ok_ = false;
    }
    expect(")");
    push(f, s);
  }

  constexpr void operand(SizeFormula& f) {
    skip_spaces();
    if (take("max(")) {
      std::uint8_t n = 0;
      do {
        sum(f);
        ++n;
      } while (ok_ && take(","));
      expect(")");
      if (n < 2 || n > 5) ok_ = false;
      SizeStep s;
      s.op = SizeOp::Max;
      s.count = n;
      push(f, s);
      return;
    }
    if (take("w(") || take("h(")) {
      units(f);
      return;
    }
    if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      SizeStep s;
      s.number = read_decimal(text_, pos_);
      push(f, s);
      return;
    }
    ok_ = false;
  }

  constexpr void sum(SizeFormula& f) {
    operand(f);
    while (ok_ && take("+")) {
      operand(f);
      SizeStep s;
      s.op = SizeOp::Add;
      push(f, s);
    }
  }

  constexpr void push(SizeFormula& f, const SizeStep& s) {
    if (f.count == kMaxSizeSteps) {
      ok_ = false;
      return;
    }
    f.steps[f.count++] = s;
  }

 private:
  std::string_view text_;
  Bindings bindings_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// The size formula of `text`; `ok` false when it does not read, or when the
// kind of its units (w or h) is not `kind`.
constexpr SizeFormula compile_size(std::string_view text, char kind, const Bindings& b, bool& ok) {
  SizeFormula f;
  Reader r(text, b);
  r.sum(f);
  ok = ok && r.ok() && r.done();
  // Every unit operand must be of the formula's kind.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if ((text[i] == 'w' || text[i] == 'h') && text[i + 1] == '(' && text[i] != kind) ok = false;
  return f;
}

// Reads one copy entry "[number:] bindings sides" into `rule` and `b`; an
// entry without a number keeps the one `rule` holds.
constexpr bool read_copy(std::string_view entry, PairRule& rule, Bindings& b) {
  std::size_t pos = 0;
  const auto skip = [&] {
    while (pos < entry.size() && entry[pos] == ' ') ++pos;
  };
  skip();
  if (pos < entry.size() && entry[pos] >= '0' && entry[pos] <= '9') {
    int number = 0;
    while (pos < entry.size() && entry[pos] >= '0' && entry[pos] <= '9')
      number = number * 10 + (entry[pos++] - '0');
    if (pos >= entry.size() || entry[pos] != ':') return false;
    ++pos;
    rule.number = number;
  }
  for (;;) {
    skip();
    if (pos + 1 < entry.size() && entry[pos + 1] == '=') {
      const char letter = entry[pos];
      const std::string_view value = entry.substr(pos + 2);
      if (letter == 'P') {
        if (value.starts_with("B"))
          b.p_is_b = true;
        else if (!value.starts_with("A"))
          return false;
        pos += 3;
        continue;
      }
      if (letter < 'a' || letter > 'z') return false;
      bool found = false;
      for (int m = 0; m < 3; ++m)
        if (value.starts_with(kPairMarks[static_cast<std::size_t>(m)])) {
          b.letters[static_cast<std::size_t>(letter - 'a')] = m + 1;
          pos += 2 + kPairMarks[static_cast<std::size_t>(m)].size();
          found = true;
        }
      if (!found) return false;
      continue;
    }
    break;
  }
  // Sides: "左,右" or "左,右/右,右".
  constexpr std::string_view left = "左", right = "右";
  rule.alternative_count = 0;
  for (int alt = 0; alt < 2; ++alt) {
    for (int k = 0; k < 2; ++k) {
      skip();
      const std::string_view rest = entry.substr(pos);
      const std::string_view side = rest.starts_with(left) ? left : rest.starts_with(right) ? right : "";
      if (side.empty()) return false;
      rule.sides[static_cast<std::size_t>(alt)][static_cast<std::size_t>(k)] = side;
      pos += side.size();
      if (k == 0) {
        if (pos >= entry.size() || entry[pos] != ',') return false;
        ++pos;
      }
    }
    ++rule.alternative_count;
    if (pos < entry.size() && entry[pos] == '/') {
      ++pos;
      continue;
    }
    break;
  }
  skip();
  return pos == entry.size();
}

// Calls visit(entry) for each item of a list joined by `separator`.
template <typename Visit>
constexpr void for_each_item(std::string_view list, std::string_view separator, Visit visit) {
  while (!list.empty()) {
    const std::size_t at = list.find(separator);
    visit(list.substr(0, at));
    list = at == std::string_view::npos ? std::string_view{} : list.substr(at + separator.size());
  }
}

constexpr bool is_third(const PairTerm& t) {
  return t.kind == TermKind::Third || t.kind == TermKind::ThirdFar;
}
constexpr bool is_own_text(const PairTerm& t) {
  return t.kind == TermKind::Terminal || t.kind == TermKind::Arm || t.kind == TermKind::Far;
}

// The atom holds only when some node holds a text near A and one near B, or
// one text is near both: a flag (some node holds the two texts it names), a
// third terminal (a node of three holds a side of each), or two equal texts
// of different parts.
constexpr bool joins_parts(const PairAtom& a) {
  switch (a.kind) {
    case AtomKind::Flag:
      return true;
    case AtomKind::FlagZero:
      return false;
    case AtomKind::NotEmpty:
      return is_third(a.s);
    case AtomKind::Equal:
      return is_third(a.s) || is_third(a.t) || (is_own_text(a.s) && is_own_text(a.t) && a.s.part != a.t.part);
  }
  return false;
}

constexpr bool joins_parts(const PairConjunction& c) {
  for (std::size_t i = 0; i < c.count; ++i)
    if (joins_parts(c.atoms[i])) return true;
  return false;
}

// Compiles one copy of a family; `ok` false on any fault.
constexpr PairRule compile_copy(const PairFamily& family, std::string_view entry, int number, bool& ok) {
  PairRule rule;
  rule.number = number;
  Bindings b;
  ok = read_copy(entry, rule, b) && rule.number > 0;
  rule.code = family.code;
  std::uint8_t alternatives = 0;
  for_each_item(family.condition, " | ", [&](std::string_view text) {
    if (alternatives == 2) {
      ok = false;
      return;
    }
    Reader r(text, b);
    rule.alternatives[alternatives] = r.conjunction();
    ok = ok && r.ok() && r.done() && joins_parts(rule.alternatives[alternatives]);
    ++alternatives;
  });
  if (alternatives != rule.alternative_count) ok = false;
  for_each_item(family.members, ", ", [&](std::string_view text) {
    Reader r(text, b);
    const PairTerm t = r.term();
    ok = ok && r.ok() && r.done() && rule.member_count < kMaxMembers && t.kind != TermKind::NewEnd;
    if (rule.member_count < kMaxMembers) rule.members[rule.member_count++] = t;
  });
  rule.width = compile_size(family.width, 'w', b, ok);
  rule.height = compile_size(family.height, 'h', b, ok);
  for_each_item(family.rewrite, "; ", [&](std::string_view text) {
    const std::size_t arrow = text.find("→");
    if (arrow == std::string_view::npos || rule.rewrite_count == kMaxRewrites) {
      ok = false;
      return;
    }
    Reader from(text.substr(0, arrow), b);
    const PairTerm old_term = from.term();
    ok = ok && from.ok() && from.done() && old_term.kind != TermKind::NewEnd;
    PairTerm new_term;
    const std::string_view to_text = text.substr(arrow + std::string_view("→").size());
    if (!to_text.empty()) {
      Reader to(to_text, b);
      new_term = to.term();
      ok = ok && to.ok() && to.done() && new_term.kind == TermKind::NewEnd;
    }
    rule.rewrite_old[rule.rewrite_count] = old_term;
    rule.rewrite_new[rule.rewrite_count] = new_term;
    ++rule.rewrite_count;
  });
  // No text is renamed or dropped twice.
  for (std::size_t i = 0; i < rule.rewrite_count; ++i)
    for (std::size_t j = i + 1; j < rule.rewrite_count; ++j)
      if (rule.rewrite_old[i] == rule.rewrite_old[j]) ok = false;
  return rule;
}

// Calls visit(rule, ok) for every copy of a family. A copy without a number of its own is numbered from the
// family's first rule by its place in the list.
template <typename Visit>
constexpr void for_each_copy(const PairFamily& family, Visit visit) {
  int number = family.first;
  for_each_item(family.copies, "; ", [&](std::string_view entry) {
    bool ok = true;
    const PairRule rule = compile_copy(family, entry, number, ok);
    visit(rule, ok);
    ++number;
  });
}

// True when every copy of the family compiles.
constexpr bool family_compiles(const PairFamily& family) {
  bool all = true;
  for_each_copy(family, [&](const PairRule&, bool ok) { all = all && ok; });
  return all;
}

// True when every family compiles; each family is checked in a constant
// evaluation of its own, which keeps each within the compiler's step limit.
template <const auto& families, std::size_t... i>
constexpr bool each_family_compiles(std::index_sequence<i...>) {
  return (std::bool_constant<family_compiles(families[i])>::value && ...);
}
template <const auto& families>
constexpr bool families_compile() {
  return each_family_compiles<families>(std::make_index_sequence<families.size()>{});
}

// The copies most families take: x, y the ends of A and B that the family
// names first, u, v their other ends; sides 左 for ○ and 右 for ●.
inline constexpr std::string_view kCopiesXY =
    "x=○ u=● y=○ v=● 左,左; x=○ u=● y=● v=○ 左,右; x=● u=○ y=○ v=● 右,左; x=● u=○ y=● v=○ 右,右";
// The first two of them, where the other two are the same circuit.
inline constexpr std::string_view kCopiesXYHalf = "x=○ u=● y=○ v=● 左,左; x=○ u=● y=● v=○ 左,右";

}  // namespace pair_language
}  // namespace amp
