#pragma once
// The patterns of one three-terminal part with the elements on its terminals,
// as rows of texts, and the small language those texts are written in.
//
// A row names texts by symbol: N◎, N○, N● the part's terminals; a◎, a○, a●
// the arm texts (the element terminal sharing a net with that terminal and
// nothing else); a◎', a○', a●' their far ends; b1, b2 the two other members
// of a scanned three-member net, in net order, and b1', b2' their far ends;
// N the part itself. Lists are symbols separated by ", "; a joined flag is
// "x~y" (some net holds both). Unit formulas are sums, added left to right,
// of numbers, w(x) or h(x) (the width or height units of the element that x
// names) and max(a, b) (b only when it exceeds a by more than 1e-7).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace amp {

enum class PatternTerm {
  PartSlider,  // N◎
  PartOpen,    // N○
  PartClosed,  // N●
  ArmSlider,   // a◎
  ArmOpen,     // a○
  ArmClosed,   // a●
  FarSlider,   // a◎'
  FarOpen,     // a○'
  FarClosed,   // a●'
  Branch1,     // b1
  Branch2,     // b2
  FarBranch1,  // b1'
  FarBranch2,  // b2'
  Part,        // N
};

struct PatternTermName {
  std::string_view symbol;
  PatternTerm term;
};

inline constexpr std::array<PatternTermName, 14> kPatternTermNames{{
    {"N◎", PatternTerm::PartSlider},
    {"N○", PatternTerm::PartOpen},
    {"N●", PatternTerm::PartClosed},
    {"a◎", PatternTerm::ArmSlider},
    {"a○", PatternTerm::ArmOpen},
    {"a●", PatternTerm::ArmClosed},
    {"a◎'", PatternTerm::FarSlider},
    {"a○'", PatternTerm::FarOpen},
    {"a●'", PatternTerm::FarClosed},
    {"b1", PatternTerm::Branch1},
    {"b2", PatternTerm::Branch2},
    {"b1'", PatternTerm::FarBranch1},
    {"b2'", PatternTerm::FarBranch2},
    {"N", PatternTerm::Part},
}};

constexpr std::optional<PatternTerm> pattern_term(std::string_view symbol) {
  for (const PatternTermName& name : kPatternTermNames)
    if (name.symbol == symbol) return name.term;
  return std::nullopt;
}

// Calls visit(symbol) for each item of a ", "-separated list; an empty text
// is an empty list.
template <typename Visit>
constexpr void for_each_symbol(std::string_view list, Visit visit) {
  while (!list.empty()) {
    const std::size_t comma = list.find(", ");
    visit(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 2);
  }
}

// One pattern. The evaluation order is the table's order.
struct PartPattern {
  int number;
  std::string_view code;     // operator code of the new record
  std::string_view side;     // its one side text, "左" or "右"
  std::string_view split;    // "" for a direct pattern, else the terminal a scanned net splits at
  std::string_view test;     // direct: two texts net j holds; scan: two joined flags
  std::string_view members;  // the new record's members, in order
  std::string_view up;       // becomes K∧ in every net
  std::string_view down;     // becomes K∨ in every net
  std::string_view deleted;  // deleted from every net (a scan pattern also deletes N◎ N○ N● b1 b2)
  std::string_view width;    // formula of the width units
  std::string_view height;   // formula of the height units
};

// Every pattern, numbered 1 to 57 in order of evaluation.
std::span<const PartPattern> part_patterns();

// Reads the decimal number (digits, optionally a point and more digits) at
// `pos` of `text` and moves `pos` past it.
constexpr double read_decimal(std::string_view text, std::size_t& pos) {
  double whole = 0.0, fraction = 0.0, scale = 1.0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') whole = whole * 10 + (text[pos++] - '0');
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      fraction = fraction * 10 + (text[pos++] - '0');
      scale *= 10;
    }
  }
  return whole + fraction / scale;
}

// Evaluates a unit formula: `units(kind, term)` gives w (kind 'w') or h
// (kind 'h') of a term, `larger(a, b)` the maximum. Returns nullopt for a
// malformed formula or a unit kind other than `kind`.
template <typename Units, typename Larger>
class UnitFormula {
 public:
  constexpr UnitFormula(std::string_view text, char kind, Units units, Larger larger)
      : text_(text), kind_(kind), units_(units), larger_(larger) {}

  constexpr std::optional<double> evaluate() {
    const double value = sum();
    skip_spaces();
    if (!ok_ || pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  constexpr void skip_spaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  constexpr bool take(std::string_view token) {
    skip_spaces();
    if (!text_.substr(pos_).starts_with(token)) return ok_ = false;
    pos_ += token.size();
    return true;
  }
  constexpr double sum() {
    double value = operand();
    skip_spaces();
    while (ok_ && pos_ < text_.size() && text_[pos_] == '+') {
      ++pos_;
      value = value + operand();
      skip_spaces();
    }
    return value;
  }
  constexpr double operand() {
    skip_spaces();
    const std::string_view rest = text_.substr(pos_);
    if (rest.starts_with("max(")) {
      pos_ += 4;
      const double a = sum();
      if (!take(",")) return 0.0;
      const double b = sum();
      if (!take(")")) return 0.0;
      return larger_(a, b);
    }
    if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') return number();
    if (rest.size() < 2 || rest[0] != kind_ || rest[1] != '(') return fail();
    pos_ += 2;
    const std::size_t close = text_.find(')', pos_);
    if (close == std::string_view::npos) return fail();
    const std::optional<PatternTerm> term = pattern_term(text_.substr(pos_, close - pos_));
    pos_ = close + 1;
    return term ? units_(kind_, *term) : fail();
  }
  constexpr double number() { return read_decimal(text_, pos_); }
  constexpr double fail() {
    ok_ = false;
    return 0.0;
  }

  std::string_view text_;
  char kind_;
  Units units_;
  Larger larger_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace amp
