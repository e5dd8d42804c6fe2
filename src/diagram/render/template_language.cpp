/*
 * Turns the text of a drawing template into a syntax tree and runs that tree for one node, sending
 * the lines and members it draws to a TemplateTarget. Parsing goes line by line: tokenize splits a
 * line, LineParser reads its expressions, sides and conditions, and ProgramParser nests the
 * statements into blocks. An Interpreter then walks the statements with the node's values and its
 * own variables, truncating coordinates to pixels as late as it can. Reflection is done there too,
 * so one text serves a drawing and its mirrored or turned-over image. The reflection must be set
 * before the run, and the members held back are flushed after it.
 */
#include "diagram/render/template_language.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "model/numbers.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// Margin for comparing computed reals: two values no further apart than this count as equal in
// conditions and in max.
constexpr double kEps = 1e-7;

// ---- syntax tree ----

struct Expr {
  // Operators keep their operands in args in reading order: Add, Sub, Mul and Div hold two, Neg
  // and Int one, Lead two, and Max one or more. MemberWidth and MemberHeight hold one, the
  // expression for the 1-based member number.
  enum class Op { Number, Name, MemberWidth, MemberHeight, Add, Sub, Mul, Div, Neg, Max, Int, Lead };
  Op op = Op::Number;
  double number = 0.0;
  std::string name;
  std::vector<Expr> args;
};

struct Side {
  enum class Kind { Literal, Own, Entry, Opp, Stair };
  Kind kind = Kind::Literal;
  std::string literal;
  std::vector<Expr> index;  // Entry: one
  std::vector<Side> args;   // Opp: one, Stair: two
};

// What an atom fills depends on its kind: Compare has op and two exprs, Present one expr, the two
// side tests two sides, and the end-mark tests nothing at all.
struct Atom {
  enum class Kind { Compare, SideEqual, SideDiffer, Present, EndUp, EndDown, EndOther };
  Kind kind = Kind::Compare;
  std::string op;
  std::vector<Expr> exprs;
  std::vector<Side> sides;
};

struct Statement {
  enum class Kind { Let, HLine, VLine, Line, Member, For, If, Order };
  Kind kind = Kind::Let;
  std::string name;         // Let, For
  std::vector<Expr> exprs;  // coordinates; Member: index, X, Y, A, B, lead; For: from, to
  bool other = false;       // Member: its other terminal
  bool down = false;        // For: downto
  bool tie = false;         // VLine, Line: a tie to the top edge
  std::vector<Side> side;   // Member: zero or one
  std::vector<Atom> cond;   // If
  // Without an else, otherwise stays empty, and running an empty list does nothing and succeeds.
  std::vector<Statement> body, otherwise;
};

}  // namespace

// Stands outside the unnamed namespaces because the header declares it as amp::TemplateProgram and
// callers hold pointers to it.
struct TemplateProgram {
  std::vector<Statement> statements;
};

namespace {

// ---- tokens ----

struct Token {
  enum class Kind { Name, Number, Symbol, Side, End };
  Kind kind = Kind::End;
  std::string text;
  double number = 0.0;
};

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits one line into tokens and closes the list with an End token, which the parser relies on to
// know where the line stops. Digits are tested before name characters, so a name can hold digits
// but not begin with one. A character that fits no token sets error and gives no list.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if ((c >= '0' && c <= '9') || c == '.') {
      std::size_t j = i;
      while (j < line.size() && ((line[j] >= '0' && line[j] <= '9') || line[j] == '.')) ++j;
      tokens.push_back({Token::Kind::Number, std::string(line.substr(i, j - i)),
                        std::strtod(std::string(line.substr(i, j - i)).c_str(), nullptr)});
      i = j;
    } else if (is_name_char(c)) {
      std::size_t j = i;
      while (j < line.size() && is_name_char(line[j])) ++j;
      tokens.push_back({Token::Kind::Name, std::string(line.substr(i, j - i))});
      i = j;
    } else if (line.substr(i).starts_with("\"\"")) {
      tokens.push_back({Token::Kind::Side, ""});
      i += 2;
    } else if (line.substr(i).starts_with("左") || line.substr(i).starts_with("右")) {
      // Each of these two characters takes three bytes in UTF-8, hence the 3 here and in the step
      // past it.
      tokens.push_back({Token::Kind::Side, std::string(line.substr(i, 3))});
      // The two-character comparisons are tried before the single symbols, otherwise ">=" would
      // come out as ">" followed by "=".
      i += 3;
    } else if (line.substr(i, 2) == ">=" || line.substr(i, 2) == "<=" || line.substr(i, 2) == "==" ||
               line.substr(i, 2) == "!=") {
      tokens.push_back({Token::Kind::Symbol, std::string(line.substr(i, 2))});
      i += 2;
    } else if (std::string_view("+-*/(),:[]=<>").find(c) != std::string_view::npos) {
      tokens.push_back({Token::Kind::Symbol, std::string(1, c)});
      ++i;
    } else {
      error = "unexpected character";
      return std::nullopt;
    }
  }
  tokens.push_back({Token::Kind::End, ""});
  return tokens;
}

// ---- parser ----

class LineParser {
 public:
  explicit LineParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool at_end() const { return peek().kind == Token::Kind::End; }
  const Token& peek() const { return tokens_[pos_]; }
  // Keywords are ordinary Name tokens, so this one test serves both "(" and words such as "to" or
  // "lead". The position moves only on a match, which lets callers try several alternatives in
  // turn.
  bool accept(std::string_view symbol) {
    if ((peek().kind == Token::Kind::Symbol || peek().kind == Token::Kind::Name) && peek().text == symbol) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(std::string_view symbol) {
    if (!accept(symbol)) fail("expected " + std::string(symbol));
  }
  std::string name() {
    if (peek().kind != Token::Kind::Name) fail("expected a name");
    return tokens_[pos_++].text;
  }
  // Keeps the first message, as later ones tend to be mere consequences of it, and jumps to the
  // End token so that the rest of the line is left unread.
  void fail(std::string message) {
    if (error.empty()) error = std::move(message);
    pos_ = tokens_.size() - 1;
  }

  // Builds the tree leftwards, so equal operators group from the left: 10 - 3 - 2 becomes
  // Sub(Sub(10, 3), 2), which is 5. Because term takes the products first, * and / bind tighter
  // than + and -.
  Expr expr() {
    Expr left = term();
    while (error.empty()) {
      if (accept("+"))
        left = binary(Expr::Op::Add, std::move(left), term());
      else if (accept("-"))
        left = binary(Expr::Op::Sub, std::move(left), term());
      else
        break;
    }
    return left;
  }

  // Reads one side, calling itself for the arguments of opp and stair, so they can be nested as in
  // opp(stair(s1, s2)). The short form s2 and the form s[2] give the same Entry node, with the
  // number 2 as its index expression.
  Side side() {
    if (peek().kind == Token::Kind::Side) return {Side::Kind::Literal, tokens_[pos_++].text, {}, {}};
    const std::string word = name();
    if (word == "S") return {Side::Kind::Own, {}, {}, {}};
    if (word == "opp" || word == "stair") {
      expect("(");
      Side result{word == "opp" ? Side::Kind::Opp : Side::Kind::Stair, {}, {}, {}};
      result.args.push_back(side());
      if (word == "stair") {
        expect(",");
        result.args.push_back(side());
      }
      expect(")");
      return result;
    }
    if (word == "s") {
      expect("[");
      Side result{Side::Kind::Entry, {}, {expr()}, {}};
      expect("]");
      return result;
    }
    if (word.size() >= 2 && word[0] == 's' && word.find_first_not_of("0123456789", 1) == std::string::npos)
      return {Side::Kind::Entry, {}, {number(std::stod(word.substr(1)))}, {}};
    fail("unknown side " + word);
    return {};
  }

  std::vector<Atom> condition() {
    std::vector<Atom> atoms;
    do atoms.push_back(atom());
    while (error.empty() && accept("and"));
    return atoms;
  }

  std::string error;

 private:
  static Expr number(double value) { return {Expr::Op::Number, value, {}, {}}; }
  static Expr binary(Expr::Op op, Expr a, Expr b) {
    Expr e{op, 0.0, {}, {}};
    e.args.push_back(std::move(a));
    e.args.push_back(std::move(b));
    return e;
  }

  // Decides whether a comparison is between sides or between numbers, without consuming anything.
  // A lone "s" counts as a side only when "[" follows; otherwise it is left to be read as a
  // variable. Looking one token further stays in range, since the current token is a Name and End
  // comes after it.
  bool side_ahead() const {
    const Token& t = peek();
    if (t.kind == Token::Kind::Side) return true;
    if (t.kind != Token::Kind::Name) return false;
    return t.text == "S" || t.text == "opp" || t.text == "stair" ||
           (t.text.size() >= 1 && t.text[0] == 's' &&
            t.text.find_first_not_of("0123456789", 1) == std::string::npos &&
            (t.text.size() > 1 || tokens_[pos_ + 1].text == "["));
  }

  Atom atom() {
    const Token& t = peek();
    if (t.kind == Token::Kind::Name && (t.text == "up" || t.text == "down" || t.text == "other")) {
      const std::string word = name();
      return {word == "up"     ? Atom::Kind::EndUp
              : word == "down" ? Atom::Kind::EndDown
                               : Atom::Kind::EndOther,
              {},
              {},
              {}};
    }
    if (t.kind == Token::Kind::Name && t.text == "present") {
      ++pos_;
      expect("(");
      Atom a{Atom::Kind::Present, {}, {expr()}, {}};
      expect(")");
      return a;
    }
    if (side_ahead()) {
      Atom a{Atom::Kind::SideEqual, {}, {}, {}};
      a.sides.push_back(side());
      // The atom starts as SideEqual, so only "!=" changes its kind; sides have no order, and
      // anything other than "==" is then an error.
      if (accept("!="))
        a.kind = Atom::Kind::SideDiffer;
      else
        expect("==");
      a.sides.push_back(side());
      return a;
    }
    Atom a{Atom::Kind::Compare, {}, {}, {}};
    a.exprs.push_back(expr());
    // The tokenizer delivers each comparison as one whole token, so ">" can't match the front of
    // ">=".
    for (std::string_view op : {">=", "<=", "==", "!=", ">", "<"})
      if (accept(op)) {
        a.op = std::string(op);
        break;
      }
    if (a.op.empty()) fail("expected a comparison");
    a.exprs.push_back(expr());
    return a;
  }

  Expr term() {
    Expr left = factor();
    while (error.empty()) {
      if (accept("*"))
        left = binary(Expr::Op::Mul, std::move(left), factor());
      else if (accept("/"))
        left = binary(Expr::Op::Div, std::move(left), factor());
      else
        break;
    }
    return left;
  }

  // The minus applies to the next factor alone, so -a * b is read as (-a) * b, and a second minus
  // is accepted too.
  Expr factor() {
    if (accept("-")) {
      Expr e{Expr::Op::Neg, 0.0, {}, {}};
      e.args.push_back(factor());
      return e;
    }
    if (accept("(")) {
      Expr e = expr();
      expect(")");
      return e;
    }
    if (peek().kind == Token::Kind::Number) return number(tokens_[pos_++].number);
    const std::string word = name();
    if (word == "max" || word == "int" || word == "lead") {
      Expr e{word == "max" ? Expr::Op::Max : word == "int" ? Expr::Op::Int : Expr::Op::Lead, 0.0, {}, {}};
      expect("(");
      do e.args.push_back(expr());
      while (error.empty() && accept(","));
      expect(")");
      if (e.op == Expr::Op::Int && e.args.size() != 1) fail("int takes one value");
      if (e.op == Expr::Op::Lead && e.args.size() != 2) fail("lead takes two values");
      return e;
    }
    // The "[" is part of the test, so a bare w or h falls through and stays usable as a variable
    // name.
    if ((word == "w" || word == "h") && accept("[")) {
      Expr e{word == "w" ? Expr::Op::MemberWidth : Expr::Op::MemberHeight, 0.0, {}, {}};
      e.args.push_back(expr());
      expect("]");
      return e;
    }
    // w3 is short for w[3]. This comes before plain names, so w3 reads the width of member 3 even
    // if a let has set a variable of that name.
    if (word.size() >= 2 && (word[0] == 'w' || word[0] == 'h') && word != "wu" &&
        word.find_first_not_of("0123456789", 1) == std::string::npos) {
      Expr e{word[0] == 'w' ? Expr::Op::MemberWidth : Expr::Op::MemberHeight, 0.0, {}, {}};
      e.args.push_back(number(std::stod(word.substr(1))));
      return e;
    }
    return {Expr::Op::Name, 0.0, word, {}};
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

// Parses the statements up to "end" or "else" (or the text's end at depth 0).
class ProgramParser {
 public:
  // Cuts the text into lines without copying them: lines_ holds views into text, which must
  // outlive the parser. A newline at the very end gives one more, empty line, which block skips.
  explicit ProgramParser(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t stop = text.find('\n', start);
      lines_.push_back(
          text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
      if (stop == std::string_view::npos) break;
      start = stop + 1;
    }
  }

  // Returns the word that ended the block ("end", "else" or "" at the text's end).
  std::string block(std::vector<Statement>& out) {
    // next_ is shared by all nesting levels. A for or if met here reads its own block through the
    // same counter, and this loop goes on after the line that closed it.
    while (error.empty() && next_ < lines_.size()) {
      // next_ already points to the following line here, so number is the 1-based line number used
      // in messages and lines_[number - 1] is the line itself.
      const std::size_t number = ++next_;
      std::optional<std::vector<Token>> tokens = tokenize(lines_[number - 1], error);
      if (!tokens) return fail_at(number);
      LineParser line(std::move(*tokens));
      if (line.at_end()) continue;
      if (line.accept("end")) return finish(line, number, "end");
      if (line.accept("else")) return finish(line, number, "else");
      Statement statement = parse_statement(line, number);
      if (!error.empty()) return {};
      if (!line.at_end()) line.fail("unexpected text after the statement");
      if (!line.error.empty()) return fail_at(number, line.error);
      out.push_back(std::move(statement));
    }
    return {};
  }

  std::string error;
  std::size_t ended_line = 0;

 private:
  std::string finish(LineParser& line, std::size_t number, std::string word) {
    // Remembered so that parse_template can name the line of an "end" or "else" that closes no
    // block.
    ended_line = number;
    if (!line.at_end()) fail_at(number, "unexpected text after " + word);
    return word;
  }
  std::string fail_at(std::size_t number, std::string message = {}) {
    if (error.empty() || !message.empty())
      error = "line " + std::to_string(number) + ": " + (message.empty() ? error : message);
    return {};
  }

  Statement parse_statement(LineParser& line, std::size_t number) {
    Statement s;
    const std::string word = line.name();
    const auto exprs = [&](int count) {
      for (int i = 0; i < count; ++i) {
        if (i > 0) line.expect(",");
        s.exprs.push_back(line.expr());
      }
    };
    if (word == "tie") {
      // Reads what follows "tie" as a complete statement of its own and then marks it, so the
      // coordinates are parsed in one place only.
      s = parse_statement(line, number);
      if (s.kind != Statement::Kind::VLine && s.kind != Statement::Kind::Line)
        line.fail("tie takes V or LINE");
      s.tie = true;
    } else if (word == "order") {
      s.kind = Statement::Kind::Order;
      do s.exprs.push_back(line.expr());
      while (line.error.empty() && line.accept(","));
    } else if (word == "let") {
      s.kind = Statement::Kind::Let;
      s.name = line.name();
      line.expect("=");
      exprs(1);
    } else if (word == "H" || word == "V") {
      s.kind = word == "H" ? Statement::Kind::HLine : Statement::Kind::VLine;
      exprs(3);
    } else if (word == "LINE") {
      s.kind = Statement::Kind::Line;
      exprs(4);
    } else if (word == "D") {
      s.kind = Statement::Kind::Member;
      s.exprs.push_back(line.expr());
      s.other = line.accept("other");
      line.expect(":");
      exprs(4);
      // Keeps exprs at six entries for every D statement, so draw_member can read exprs[5] without
      // asking whether a lead was given. A default Expr is the number 0.
      s.exprs.push_back(Expr{});  // lead 0 unless given
      if (line.accept("lead")) s.exprs.back() = line.expr();
      if (line.accept("side")) s.side.push_back(line.side());
    } else if (word == "for") {
      s.kind = Statement::Kind::For;
      s.name = line.name();
      line.expect("=");
      s.exprs.push_back(line.expr());
      if (line.accept("downto"))
        s.down = true;
      else
        line.expect("to");
      s.exprs.push_back(line.expr());
      body(line, number, s.body, false);
    } else if (word == "if") {
      s.kind = Statement::Kind::If;
      s.cond = line.condition();
      // Only the first block may be closed by "else"; a second "else" in the same if is reported
      // as a block without its end.
      if (body(line, number, s.body, true) == "else") body(line, number, s.otherwise, false);
    } else {
      line.fail("unknown statement " + word);
    }
    if (!line.error.empty() && error.empty()) fail_at(number, line.error);
    return s;
  }

  // Reads the block under a for or if header. The header line must be finished and free of errors
  // first, because block moves on to the following lines. An empty answer without an error means
  // that the text ran out before the block was closed.
  std::string body(LineParser& line, std::size_t number, std::vector<Statement>& out, bool else_allowed) {
    if (!line.at_end()) line.fail("unexpected text after the statement");
    if (!line.error.empty()) {
      fail_at(number, line.error);
      return {};
    }
    const std::string ended = block(out);
    if (error.empty() && (ended.empty() || (ended == "else" && !else_allowed)))
      fail_at(number, "block without its end");
    return ended;
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// ---- interpreter ----

bool greater(double a, double b) { return a - b > kEps; }
// Accepts a value up to 1e-7 below b, so a sum that rounding left just short still counts as
// reaching it.
bool at_least(double a, double b) { return a - b >= -kEps; }

class Interpreter {
 public:
  // Node and target are kept by reference and must outlive the interpreter. u_ and v_ are the size
  // of one entry unit: a width of 40 over 8 units gives u = 5.
  Interpreter(const TemplateNode& node, TemplateTarget& target) : node_(node), target_(target) {
    u_ = node.width / node.wu;
    v_ = node.height / node.hu;
  }

  bool run(const std::vector<Statement>& statements) {
    for (const Statement& s : statements)
      if (!ok_ || !execute(s)) return false;
    return ok_;
  }

 private:
  // The template's own variables are searched first, so a let may replace a built-in name such as
  // u for the rest of the run.
  double var(const std::string& name) {
    for (auto it = vars_.rbegin(); it != vars_.rend(); ++it)
      if (it->first == name) return it->second;
    if (name == "x") return node_.x;
    if (name == "y") return node_.y;
    if (name == "W") return node_.width;
    if (name == "H") return node_.height;
    if (name == "wu") return node_.wu;
    if (name == "hu") return node_.hu;
    if (name == "u") return u_;
    if (name == "v") return v_;
    if (name == "n") return static_cast<double>(node_.members.size());
    if (name == "L") return node_.lead_direction;
    if (name == "dir") return node_.power_direction;
    ok_ = false;  // a template naming nothing known is refused at its first run
    return 0.0;
  }
  // Variables have no block scope. Setting a known name overwrites it, and what a loop or if sets
  // is still there after its end.
  void set(const std::string& name, double value) {
    for (auto& [key, held] : vars_)
      if (key == name) {
        held = value;
        return;
      }
    vars_.emplace_back(name, value);
  }

  // Index of member k, checked against the node.
  std::optional<std::size_t> member_index(double k) {
    // The cast drops the fraction: 2.9 means member 2 and gives index 1, while 0.9 becomes 0 and
    // is refused.
    const long long i = static_cast<long long>(k);
    if (i < 1 || static_cast<std::size_t>(i) > node_.members.size()) {
      ok_ = false;
      return std::nullopt;
    }
    return static_cast<std::size_t>(i - 1);
  }

  double eval(const Expr& e) {
    switch (e.op) {
      case Expr::Op::Number:
        return e.number;
      case Expr::Op::Name:
        return var(e.name);
      case Expr::Op::MemberWidth:
      case Expr::Op::MemberHeight: {
        const auto i = member_index(eval(e.args[0]));
        if (!i) return 0.0;
        // The index was checked against members only, so member_widths and member_heights must be
        // at least as long as members.
        return e.op == Expr::Op::MemberWidth ? node_.member_widths[*i] : node_.member_heights[*i];
      }
      case Expr::Op::Add:
        return eval(e.args[0]) + eval(e.args[1]);
      case Expr::Op::Sub:
        return eval(e.args[0]) - eval(e.args[1]);
      case Expr::Op::Mul:
        return eval(e.args[0]) * eval(e.args[1]);
      case Expr::Op::Div:
        return eval(e.args[0]) / eval(e.args[1]);
      case Expr::Op::Neg:
        return -eval(e.args[0]);
      case Expr::Op::Max: {
        double r = eval(e.args[0]);
        for (std::size_t i = 1; i < e.args.size(); ++i) {
          const double value = eval(e.args[i]);
          if (greater(value, r)) r = value;
        }
        return r;
      }
      case Expr::Op::Int:
        return std::trunc(eval(e.args[0]));
      case Expr::Op::Lead:
        // The plain value, for a lead inside a larger expression or read as a number. When it is a
        // whole horizontal position, hx handles it instead.
        return eval(e.args[0]) + eval(e.args[1]) / 2;
    }
    return 0.0;
  }
  // Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. Infinities, NaN and magnitudes of 1e9 or
  // more become 0, which keeps the cast to int defined.
  static int truncated(double value) {
    value = std::trunc(value);
    return std::isfinite(value) && std::fabs(value) < 1e9 ? static_cast<int>(value) : 0;
  }
  int px(const Expr& e) { return truncated(eval(e)); }
  // A horizontal position of the "∧" half, mirrored when the "∨" half is its
  // image. The exact position is mirrored and then truncated, so that a
  // mirrored wire meets a mirrored member as it does in the "∧" half.
  // The middle lead of a member is placed from its truncated left edge, so a
  // wire to it is too.
  int hx(const Expr& e) {
    if (e.op == Expr::Op::Lead) {
      const double width = eval(e.args[1]);
      return member_lead_x(member_left(eval(e.args[0]), width), width);
    }
    // In a node at x = 10 that is 40 wide, position 15 is mirrored to 20 + 40 - 15 = 45: five from
    // the left edge becomes five from the right edge at 50.
    return truncated(mirror_ ? 2.0 * node_.x + node_.width - eval(e) : eval(e));
  }
  // The left edge of a member drawn from `x`, `width` wide.
  int member_left(double x, double width) {
    // The mirrored left edge is the image of the right one, so the width comes off as well. In a
    // node at 10 that is 40 wide, a member at 15 that is 10 wide covers 15 to 25 and lands at 60 -
    // 15 - 10 = 35, covering 35 to 45.
    return truncated(mirror_ ? 2.0 * node_.x + node_.width - x - width : x);
  }
  // A horizontal wire's end `px` at the node's right edge reaches the wire
  // where the node exactly ends, which the truncation of the node's left
  // may have moved a pixel or two further right: its first pixel (when it
  // is `painted`) or its left-out last point goes as far as that wire.
  int reaching(const Expr& e, int px, bool painted) {
    const double exact = mirror_ ? 2.0 * node_.x + node_.width - eval(e) : eval(e);
    const double edge = node_.x + node_.width;
    if (std::fabs(exact - edge) > 1e-7 || node_.right <= edge) return px;
    const int wire = truncated(node_.right);
    // With the edge at 50 and node_.right at 51.3, wire is 51. A painted first point goes to at
    // least 50 and an unpainted last point to at least 51, so either way the last pixel drawn is
    // 50. The max never shortens a line.
    return std::max(px, painted ? wire - 1 : wire);
  }
  // A vertical position, turned over when the drawing is; a tie to the top
  // edge then leaves one pixel below the bottom edge.
  int vy(const Expr& e, bool tie = false) {
    const double q = eval(e);
    if (!flip_) return truncated(q);
    // For a node at y = 20 that is 30 high, a tie to 20 ends at 51, whereas an ordinary line to 20
    // ends at 50.
    if (tie && truncated(q) == node_.y) return truncated(node_.y + node_.height) + 1;
    return truncated(2.0 * node_.y + node_.height - q);
  }

  std::string side_of(const Side& side, std::size_t member) {
    switch (side.kind) {
      case Side::Kind::Literal:
        return side.literal;
      case Side::Kind::Own:
        return node_.side;
      case Side::Kind::Entry: {
        const long long i = static_cast<long long>(eval(side.index[0]));
        if (i < 1 || static_cast<std::size_t>(i) > node_.sides.size()) {
          ok_ = false;
          return {};
        }
        return node_.sides[static_cast<std::size_t>(i - 1)];
      }
      case Side::Kind::Opp: {
        const std::string s = side_of(side.args[0], member);
        // Any side other than these two, the empty one included, has no opposite and gives "".
        return s == "左" ? "右" : s == "右" ? "左" : "";
      }
      case Side::Kind::Stair: {
        const std::string end = last_char(node_.members[member]);
        std::string chosen = end == "○"   ? side_of(side.args[0], member)
                             : end == "●" ? side_of(side.args[1], member)
                                          : std::string();
        // Each call leaves its result for the next, so the order in which members are drawn
        // matters. With stair(左, 右), members ending in ○, in neither mark and in ● get 左, 左 and 右.
        // Before any side has been chosen, the fallback itself is empty.
        if (chosen != "左" && chosen != "右") chosen = stair_side_;
        stair_side_ = chosen;
        return chosen;
      }
    }
    return {};
  }

  // A reflected drawing must follow the template's "up" branches, because the reflection already
  // makes the other half out of them. So while mirrored the node counts as "∧", whatever its real
  // mark is.
  bool end_is(std::string_view mark) const { return mirror_ ? mark == "∧" : node_.end_mark == mark; }

  bool holds(const Atom& a) {
    switch (a.kind) {
      case Atom::Kind::EndUp:
        return end_is("∧");
      case Atom::Kind::EndDown:
        return end_is("∨");
      case Atom::Kind::EndOther:
        return !end_is("∧") && !end_is("∨");
      case Atom::Kind::Present: {
        // Tells an empty member from a filled one, but only within 1 to n. A number outside that
        // range clears ok_ and so ends the run instead of just answering no.
        const auto i = member_index(eval(a.exprs[0]));
        return i && !node_.members[*i].empty();
      }
      case Atom::Kind::SideEqual:
      case Atom::Kind::SideDiffer:
        return (side_of(a.sides[0], 0) == side_of(a.sides[1], 0)) == (a.kind == Atom::Kind::SideEqual);
      case Atom::Kind::Compare: {
        // The six operators share one margin, so they agree with each other. For 3 and 3.00000005,
        // ==, >= and <= hold while >, < and != do not.
        const double l = eval(a.exprs[0]), r = eval(a.exprs[1]);
        if (a.op == ">") return greater(l, r);
        if (a.op == ">=") return at_least(l, r);
        if (a.op == "<") return !at_least(l, r);
        if (a.op == "<=") return !greater(l, r);
        if (a.op == "==") return std::fabs(l - r) <= kEps;
        return std::fabs(l - r) > kEps;
      }
    }
    return false;
  }

  bool execute(const Statement& s) {
    switch (s.kind) {
      case Statement::Kind::Let:
        set(s.name, eval(s.exprs[0]));
        break;
      // The thin pen leaves out a line's last point, and the "∧" half meets
      // its neighbours with that in mind: a line that runs into a member's
      // left edge stops short of it, one that leaves a right edge starts on
      // it. Mirrored, those edges change sides, so a mirrored line is drawn
      // the other way round: it starts on the member it would otherwise stop
      // one pixel short of.
      case Statement::Kind::HLine: {
        const int y = vy(s.exprs[2]);
        const int from = hx(s.exprs[0]), to = hx(s.exprs[1]);
        if (mirror_)
          target_.line(reaching(s.exprs[1], to, true), y, reaching(s.exprs[0], from, false), y);
        else
          target_.line(reaching(s.exprs[0], from, true), y, reaching(s.exprs[1], to, false), y);
        break;
      }
      case Statement::Kind::VLine: {
        const int x = hx(s.exprs[0]);
        target_.line(x, vy(s.exprs[1], s.tie), x, vy(s.exprs[2], s.tie));
        break;
      }
      case Statement::Kind::Line: {
        const int x1 = hx(s.exprs[0]), y1 = vy(s.exprs[1], s.tie);
        const int x2 = hx(s.exprs[2]), y2 = vy(s.exprs[3], s.tie);
        // Only a level line is turned round; slanting and vertical ones keep their starting point.
        // The ends of a LINE are not passed through reaching, as those of H are.
        if (mirror_ && y1 == y2)
          target_.line(x2, y2, x1, y1);
        else
          target_.line(x1, y1, x2, y2);
        break;
      }
      case Statement::Kind::Order:
        // Replaces any earlier order. It holds back only the D statements that run after it, since
        // draw_member looks at order_ at the moment it draws.
        order_.clear();
        for (const Expr& e : s.exprs) order_.push_back(static_cast<std::size_t>(eval(e)));
        break;
      case Statement::Kind::Member:
        draw_member(s);
        break;
      case Statement::Kind::For: {
        // Both bounds are truncated and fixed before the first round, and k is separate from the
        // template's variable, so a let in the body can't change the number of rounds. A range
        // that is empty in its direction runs nothing, and after "1 to 3" the variable stays at 3.
        const long long from = static_cast<long long>(eval(s.exprs[0]));
        const long long to = static_cast<long long>(eval(s.exprs[1]));
        for (long long k = from; ok_ && (s.down ? k >= to : k <= to); k += s.down ? -1 : 1) {
          set(s.name, static_cast<double>(k));
          if (!run(s.body)) return false;
        }
        break;
      }
      case Statement::Kind::If: {
        bool all = true;
        // Atoms after the first false one are not evaluated. That lets "K <= n and present(K)" go
        // past the last member without ending the run.
        for (const Atom& atom : s.cond) all = all && holds(atom);
        return run(all ? s.body : s.otherwise);
      }
    }
    return ok_;
  }

  // Works out the cell, terminal and side of one member, reflects them as the drawing requires,
  // and then draws the member or holds it for flush_members.
  void draw_member(const Statement& s) {
    const auto i = member_index(eval(s.exprs[0]));
    if (!i) return;
    const double width = eval(s.exprs[3]);
    const double height = eval(s.exprs[4]);
    const double x = eval(s.exprs[1]);
    const double y = eval(s.exprs[2]);
    const int left = member_left(x, width);
    int top = truncated(y);
    const int lead = px(s.exprs[5]);
    std::string side = s.side.empty() ? std::string() : side_of(s.side.front(), *i);
    std::string terminal = node_.members[*i];
    bool other = s.other;
    if (mirror_) {
      // The node's own side already names the mirrored drawing's side.
      if (side.empty())
        other = !other;
      else if (s.side.front().kind != Side::Kind::Own)
        side = side == "左" ? "右" : side == "右" ? "左" : "";
    }
    // The height comes off because the member's bottom becomes its top. In a node at y = 20 that
    // is 30 high, a member at 25 that is 10 high moves to 70 - 25 - 10 = 35, so the gap of 5 above
    // it is now below.
    if (flip_) top = truncated(2.0 * node_.y + node_.height - y - height);
    // Any of the reads above may have failed and yielded a filler value, so nothing is drawn from
    // them.
    if (!ok_) return;
    // A member that ends where the node does ends where the node exactly does.
    const double right_edge = mirror_ ? 2.0 * node_.x + node_.width - x : x + width;
    // With the node at 10, 40 wide and node_.right at 50.6, a member from 30 that is 20 wide ends
    // at 50 and is passed 50.6. One that is 15 wide keeps its own 45.
    const double right = std::fabs(right_edge - (node_.x + node_.width)) <= 1e-7
                             ? std::max(node_.right, right_edge)
                             : right_edge;
    Member m{*i + 1, other ? other_terminal(terminal) : terminal, left, top, width, height, lead, side,
             right};
    // Only members wait here; lines go to the target at once, so in an ordered mirrored half they
    // come before the held members.
    if (mirror_ && !order_.empty())
      pending_.push_back(std::move(m));
    else
      target_.member(m.index, m.terminal, m.x, m.y, m.width, m.height, m.lead, m.side, m.right);
  }

  struct Member {
    std::size_t index;
    std::string terminal;
    int x, y;
    double width, height;
    int lead;
    std::string side;
    double right;
  };
  std::vector<std::size_t> order_;
  std::vector<Member> pending_;
  bool flip_ = false;

 public:
  // The members of a mirrored half, in the order its "order" statement gives.
  void flush_members() {
    // With members 1, 2 and 3 held and the order 3, 1, they come out as 3, 1, 2: those the order
    // leaves out follow in statement order. The flags keep a member from being sent twice when the
    // order repeats its number, and numbers matching nothing are passed over.
    std::vector<bool> drawn(pending_.size(), false);
    const auto draw = [&](std::size_t j) {
      const Member& m = pending_[j];
      drawn[j] = true;
      target_.member(m.index, m.terminal, m.x, m.y, m.width, m.height, m.lead, m.side, m.right);
    };
    for (std::size_t k : order_)
      for (std::size_t j = 0; j < pending_.size(); ++j)
        if (!drawn[j] && pending_[j].index == k) draw(j);
    for (std::size_t j = 0; j < pending_.size(); ++j)
      if (!drawn[j]) draw(j);
    pending_.clear();
  }
  void turn_over() { flip_ = true; }

 private:
  const TemplateNode& node_;
  TemplateTarget& target_;
  double u_ = 0.0, v_ = 0.0;
  bool ok_ = true;
  bool mirror_ = false;
  std::string stair_side_;
  std::vector<std::pair<std::string, double>> vars_;

 public:
  void mirror() { mirror_ = true; }
};

}  // namespace

// The outermost block should stop at the end of the text. If it stops at a word instead, that
// "end" or "else" has nothing to close, and this is an error. On failure program is null and only
// error is filled.
ParsedTemplate parse_template(std::string_view text) {
  ProgramParser parser(text);
  auto program = std::make_shared<TemplateProgram>();
  const std::string ended = parser.block(program->statements);
  if (parser.error.empty() && !ended.empty())
    parser.error = "line " + std::to_string(parser.ended_line) + ": \"" + ended + "\" without its block";
  if (!parser.error.empty()) return {nullptr, parser.error};
  return {std::move(program), {}};
}

bool run_template(const TemplateProgram& program, const TemplateNode& node, TemplateTarget& target) {
  Interpreter interpreter(node, target);
  if (node.halves == TemplateHalves::Mirrored && node.end_mark == "∨") interpreter.mirror();
  // The two reflections are independent here, so a node can be both mirrored and turned over.
  if (node.halves == TemplateHalves::Turned) {
    if (node.side == "右") interpreter.mirror();
    if (node.lead_direction == 1) interpreter.turn_over();
  }
  const bool ok = interpreter.run(program.statements);
  // Done even after a failed run, so members held before the failure still reach the target.
  interpreter.flush_members();
  return ok;
}

// Half the width is added to the whole-pixel left edge before any rounding: left 10 and width 7
// hand 13.5 to floor_rule.
int member_lead_x(int left, double width) { return saturate_to_int(floor_rule(left + width / 2)); }

}  // namespace amp
