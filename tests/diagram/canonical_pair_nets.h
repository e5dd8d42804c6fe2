#pragma once
// Test support: the smallest net list in which a pair rule's condition holds,
// for the parts 变阻器1 (A) and 变阻器2 (B).

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/pairs/pair_rules.h"
#include "model/terminals.h"

namespace amp {

inline constexpr std::string_view kA = "变阻器1";
inline constexpr std::string_view kB = "变阻器2";

// Builds, from the first alternative of a rule's condition, the smallest net
// list that satisfies it: arms alone on their terminals, exact nodes for E
// flags and third terminals, and every other meeting node padded with
// terminals of further elements so that it is neither a join alone nor an
// arm's node nor a node of three.
class CanonicalNets {
 public:
  explicit CanonicalNets(const PairRule& rule) {
    const PairConjunction& c = rule.alternatives[0];
    for (std::size_t i = 0; i < c.count; ++i)
      if (c.atoms[i].kind == AtomKind::Equal) equate(c.atoms[i].s, c.atoms[i].t);
    for (std::size_t i = 0; i < c.count; ++i) require(c.atoms[i]);
  }

  NetList nets() {
    NetList out;
    std::map<int, std::size_t> node_of_class;
    std::vector<Net> nodes;
    std::vector<bool> exact;
    for (const std::string& text : order_) {
      const int root = find(text);
      auto [it, fresh] = node_of_class.try_emplace(root, nodes.size());
      if (fresh) {
        nodes.emplace_back();
        exact.push_back(false);
      }
      nodes[it->second].push_back(text);
      if (exact_.count(text)) exact[it->second] = true;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (!exact[i] && nodes[i].size() > 1)
        while (nodes[i].size() < 4) nodes[i].push_back(new_element() + "∧");
      out.push_back(nodes[i]);
    }
    // Every terminal named nowhere yet stands alone.
    for (std::string_view part : {kA, kB})
      for (std::string_view mark : kPairMarks) add_alone(std::string(part) + std::string(mark), out);
    for (int e = 1; e <= elements_; ++e)
      for (const char* end : {"∧", "∨"}) add_alone("电阻" + std::to_string(e) + end, out);
    return out;
  }

 private:
  static std::string part_name(PairPart p) { return std::string(p == PairPart::A ? kA : kB); }
  static std::string terminal(PairPart p, int mark) { return part_name(p) + std::string(kPairMarks[mark]); }

  std::string new_element() { return "电阻" + std::to_string(++elements_); }

  // The arm text at (part, mark), made on first use.
  std::string& arm(PairPart p, int mark) {
    std::string& t = arms_[{p, mark}];
    if (t.empty()) t = new_element() + "∧";
    return t;
  }
  std::string& third(int a, int b) {
    std::string& t = thirds_[{a, b}];
    if (t.empty()) t = new_element() + "∧";
    return t;
  }
  // The text slot a term refers to, and whether the term is its other end.
  std::string* slot(const PairTerm& term, bool& other) {
    other = term.kind == TermKind::Far || term.kind == TermKind::ThirdFar;
    if (term.kind == TermKind::Arm || term.kind == TermKind::Far) return &arms_[{term.part, term.mark}];
    if (term.kind == TermKind::Third || term.kind == TermKind::ThirdFar)
      return &thirds_[{term.third_a, term.third_b}];
    return nullptr;
  }
  // s = t: the two slots are the two ends of one element.
  void equate(const PairTerm& s, const PairTerm& t) {
    bool s_other = false, t_other = false;
    std::string* a = slot(s, s_other);
    std::string* b = slot(t, t_other);
    if (!(a && b && s_other != t_other)) return;
    if (a->empty() && b->empty()) *a = new_element() + "∧";
    if (a->empty()) *a = other_terminal(*b);
    if (b->empty()) *b = other_terminal(*a);
  }
  std::string text(const PairTerm& term) {
    switch (term.kind) {
      case TermKind::Terminal:
        return terminal(term.part, term.mark);
      case TermKind::Arm:
        return arm(term.part, term.mark);
      case TermKind::Far:
        return other_terminal(arm(term.part, term.mark));
      case TermKind::Third:
        return third(term.third_a, term.third_b);
      case TermKind::ThirdFar:
        return other_terminal(third(term.third_a, term.third_b));
      default:
        return {};
    }
  }
  // The text a side of a third terminal names.
  std::string third_side(PairPart p, int index) {
    return index < 3 ? terminal(p, index) : other_terminal(arm(p, index - 3));
  }
  void require(const PairAtom& atom) {
    const auto arm_node = [&](PairPart p, int mark) { exact_node({terminal(p, mark), arm(p, mark)}); };
    switch (atom.kind) {
      case AtomKind::FlagZero:
        return;
      case AtomKind::NotEmpty:
      case AtomKind::Equal:
        for (const PairTerm* t : {&atom.s, &atom.t}) {
          if (t->kind == TermKind::Arm || t->kind == TermKind::Far) arm_node(t->part, t->mark);
          if (t->kind == TermKind::Third || t->kind == TermKind::ThirdFar) {
            if (t->third_a >= 3) arm_node(PairPart::A, t->third_a - 3);
            if (t->third_b >= 3) arm_node(PairPart::B, t->third_b - 3);
            exact_node({third_side(PairPart::A, t->third_a), third_side(PairPart::B, t->third_b),
                        third(t->third_a, t->third_b)});
          }
        }
        return;
      case AtomKind::Flag:
        break;
    }
    const std::string ax = terminal(PairPart::A, atom.x), by = terminal(PairPart::B, atom.y);
    switch (atom.flag) {
      case 'E':
        exact_node({ax, by});
        break;
      case 'M':
        join(ax, by);
        break;
      case 'F':
        arm_node(PairPart::A, atom.x);
        arm_node(PairPart::B, atom.y);
        join(other_terminal(arm(PairPart::A, atom.x)), other_terminal(arm(PairPart::B, atom.y)));
        break;
      case 'G':
        arm_node(PairPart::B, atom.y);
        join(ax, other_terminal(arm(PairPart::B, atom.y)));
        break;
      case 'H':
        arm_node(PairPart::A, atom.x);
        join(other_terminal(arm(PairPart::A, atom.x)), by);
        break;
    }
  }
  void exact_node(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
      exact_.insert({t, true});
      join(texts.front(), t);
    }
  }
  int id(const std::string& text) {
    auto [it, fresh] = ids_.try_emplace(text, static_cast<int>(parent_.size()));
    if (fresh) {
      parent_.push_back(it->second);
      order_.push_back(text);
    }
    return it->second;
  }
  int find(const std::string& text) {
    int i = id(text);
    while (parent_[static_cast<std::size_t>(i)] != i) i = parent_[static_cast<std::size_t>(i)];
    return i;
  }
  void join(const std::string& a, const std::string& b) {
    const int ra = find(a), rb = find(b);
    if (ra != rb) parent_[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
  }
  void add_alone(const std::string& text, NetList& out) {
    for (const Net& net : out)
      if (list_contains_text(net, text)) return;
    out.push_back({text});
  }

  int elements_ = 0;
  std::map<std::pair<PairPart, int>, std::string> arms_;
  std::map<std::pair<int, int>, std::string> thirds_;
  std::map<std::string, bool> exact_;
  std::map<std::string, int> ids_;
  std::vector<int> parent_;
  std::vector<std::string> order_;
};

inline std::string describe(const NetList& nets) {
  std::ostringstream s;
  for (const Net& net : nets) {
    s << "{";
    for (const std::string& t : net) s << t << " ";
    s << "} ";
  }
  return s.str();
}

}  // namespace amp
