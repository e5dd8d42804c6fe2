/*
 * Turns the family tables into one list of rules ordered by number, tests a rule's condition
 * against a pair of parts, and applies a rule that holds. Conditions, sizes, members and rewrites
 * all read the pair through pair_term_text, so an empty text means the same to each of them: the
 * pair has no such terminal. Firing a rule works out sizes and member texts, appends a record to
 * the registry to get the new component's name, and only then rewrites the nets with that name. A
 * rule must already hold for the pair before it is fired.
 */
#include "diagram/pairs/pair_rules.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "compute/reduction.h"
#include "diagram/diagram_registry.h"
#include "diagram/rules3/three_terminal_part_rules.h"
#include "model/terminals.h"

namespace amp {
namespace {

// Each table reaches the compiled list only through this array, so a new group has to be added
// here as well as declared in the header. The order of the groups affects only rules that share a
// number, because compile_all sorts afterwards.
const std::array<std::span<const PairFamily>, 8>& groups() {
  static const std::array<std::span<const PairFamily>, 8> all{
      direct_join_families(),   link_families(),       shared_node_families(), slider_join_families(),
      slider_on_end_families(), end_to_end_families(), ring_families(),        meeting_node_families(),
  };
  return all;
}

// Expands each family into its copies and collects them in one vector. A family contributes as
// many rules as it has copies, so the result is longer than the tables.
std::vector<PairRule> compile_all() {
  std::vector<PairRule> rules;
  for (std::span<const PairFamily> group : groups())
    for (const PairFamily& family : group)
      pair_language::for_each_copy(family, [&](const PairRule& rule, bool ok) {
        // The tables are checked when the program is built.
        assert(ok);
        (void)ok;
        rules.push_back(rule);
      });
  // Table order is not evaluation order. The copies of ν carry 18, 22, 26 and 30 while those of
  // the first π carry 19, 23, 27 and 31, so the families interleave, and 〓 with 558 to 561 moves
  // from the first group to behind the lower numbers of all the others. Being stable, the sort
  // keeps table order between equal numbers.
  std::stable_sort(rules.begin(), rules.end(),
                   [](const PairRule& a, const PairRule& b) { return a.number < b.number; });
  return rules;
}

// Looks up one letter of the condition language in its matrix. The index x selects a terminal of A
// and y a terminal of B, so the two can't be swapped: H(x,◎) and H(◎,x) are different questions. A
// letter without a case reads as false.
bool flag(const PairFeatures& f, char name, std::size_t x, std::size_t y) {
  switch (name) {
    case 'M':
      return f.joined[x][y];
    case 'E':
      return f.alone[x][y];
    case 'F':
      return f.arms_meet[x][y];
    case 'G':
      return f.part_meets_b[x][y];
    case 'H':
      return f.a_meets_part[x][y];
  }
  return false;
}

// Holds when every atom holds, and stops at the first that fails. A conjunction with no atoms
// holds for any pair.
bool conjunction_holds(const PairConjunction& c, const PairFeatures& f) {
  for (std::size_t i = 0; i < c.count; ++i) {
    const PairAtom& atom = c.atoms[i];
    bool holds = false;
    switch (atom.kind) {
      case AtomKind::Flag:
        holds = flag(f, atom.flag, atom.x, atom.y);
        break;
      case AtomKind::FlagZero:
        holds = !flag(f, atom.flag, atom.x, atom.y);
        break;
      case AtomKind::NotEmpty:
        holds = !pair_term_text(atom.s, f).empty();
        break;
      case AtomKind::Equal: {
        const std::string s = pair_term_text(atom.s, f);
        // Two missing arms both give an empty text, and without the check on s they would compare
        // equal. A condition such as a(x) = b'(y) would then find a linking element where neither
        // part has one.
        holds = !s.empty() && s == pair_term_text(atom.t, f);
        break;
      }
    }
    if (!holds) return false;
  }
  return true;
}

// Runs a size formula as a stack program: operands are pushed, and Add and Max replace their
// operands with one result. For w(a(◎)) + max(w(A), w(B)) + 0.5 with widths 1, 2 and 3, the stack
// goes 1, 2, 3, then 1, 3 after Max, then 4, and 4.5 once 0.5 is added. The steps must leave
// enough values for each operator, as nothing here tests the depth.
double evaluate_size(const SizeFormula& formula, char kind, const PairFeatures& f,
                     const PseudoRegistry& registry) {
  std::vector<double> stack;
  for (std::size_t i = 0; i < formula.count; ++i) {
    const SizeStep& step = formula.steps[i];
    switch (step.op) {
      case SizeOp::Number:
        stack.push_back(step.number);
        break;
      case SizeOp::Units: {
        // A whole part is looked up by its own name. Any other term is a terminal's text, which is
        // first reduced to the component that owns it, since sizes belong to components.
        const std::string element = step.whole_part ? (step.term.part == PairPart::A ? f.a : f.b)
                                                    : component_of_terminal(pair_term_text(step.term, f));
        // Only 'w' selects widths; any other character selects heights.
        stack.push_back(kind == 'w' ? pseudo_component_width(element, registry)
                                    : pseudo_component_height(element, registry));
        break;
      }
      case SizeOp::Add: {
        const double right = stack.back();
        stack.pop_back();
        stack.back() = stack.back() + right;
        break;
      }
      case SizeOp::Max: {
        // Left to right: a later value wins only when larger beyond the tolerance.
        const std::size_t first = stack.size() - step.count;
        double value = stack[first];
        for (std::size_t k = first + 1; k < stack.size(); ++k) value = max_with_tolerance(value, stack[k]);
        stack.resize(first);
        stack.push_back(value);
        break;
      }
    }
  }
  // A formula without steps has size 0.
  return stack.empty() ? 0.0 : stack.back();
}

}  // namespace

// The list is compiled on the first call and never changed afterwards, so the returned span stays
// valid for later callers.
std::span<const PairRule> pair_rules() {
  static const std::vector<PairRule> rules = compile_all();
  return rules;
}

// Gives the same text for the same term wherever a rule uses it, which lets a condition, a member
// and a rewrite refer to one terminal. Only NewEnd reads k; the other kinds ignore it, so
// conditions and members can leave it out.
std::string pair_term_text(const PairTerm& term, const PairFeatures& f, std::string_view k) {
  // A missing arm has no far end either: the empty text is passed on, and other_terminal is called
  // only with a real terminal.
  const auto far = [](const std::string& t) { return t.empty() ? std::string() : other_terminal(t); };
  const auto& arms = term.part == PairPart::A ? f.arm_a : f.arm_b;
  switch (term.kind) {
    case TermKind::None:
      return {};
    case TermKind::Terminal:
      return (term.part == PairPart::A ? f.a : f.b) + std::string(kPairMarks[term.mark]);
    case TermKind::Arm:
      return arms[term.mark];
    case TermKind::Far:
      return far(arms[term.mark]);
    case TermKind::Third:
      return f.third[term.third_a][term.third_b];
    case TermKind::ThirdFar:
      return far(f.third[term.third_a][term.third_b]);
    case TermKind::NewEnd: {
      static constexpr std::array<std::string_view, 5> ends{"○", "◎", "●", "∧", "∨"};
      return std::string(k) + std::string(ends[term.mark]);
    }
  }
  return {};
}

// One alternative is enough, and the search stops at the first that holds. Nothing is modified, so
// a rule can be tested without being fired.
bool pair_rule_matches(const PairRule& rule, const PairFeatures& features) {
  for (std::size_t i = 0; i < rule.alternative_count; ++i)
    if (conjunction_holds(rule.alternatives[i], features)) return true;
  return false;
}

TextRewrite fire_pair_rule(const PairRule& rule, const PairFeatures& f, NetList& nets,
                           PseudoRegistry& registry, int& counter) {
  const double width = evaluate_size(rule.width, 'w', f, registry);
  const double height = evaluate_size(rule.height, 'h', f, registry);
  // The member list ends before the first empty member.
  TextList members;
  for (std::size_t i = 0; i < rule.member_count; ++i) {
    std::string t = pair_term_text(rule.members[i], f);
    if (t.empty()) break;
    members.push_back(std::move(t));
  }
  // A rule of two alternatives stores the sides of the first that holds.
  // Both hold only when one terminal text stands in two nodes, which a
  // well-formed net list never has.
  const bool first = conjunction_holds(rule.alternatives[0], f);
  assert(!(first && rule.alternative_count == 2 && conjunction_holds(rule.alternatives[1], f)));
  // A rule with one alternative uses sides[0], given that it holds. In rule 10, written 右,右/左,右,
  // the record gets 右,右 when the first alternative holds and 左,右 when only the second does.
  const auto& sides = rule.sides[first ? 0 : 1];
  // The record has to come before the rewrite, because the name returned here is what the new ends
  // are built from. If k is "拟组件7", the term K∧ becomes "拟组件7∧".
  const std::string k =
      append_diagram_record(registry, counter, rule.code, std::move(members),
                            TextList{std::string(sides[0]), std::string(sides[1])}, width, height);
  // An empty old text (a missing arm) never applies. No new text is an old
  // one, so the pairs make one mapping.
  TextRewrite rewrite;
  for (std::size_t i = 0; i < rule.rewrite_count; ++i) {
    std::string from = pair_term_text(rule.rewrite_old[i], f);
    if (!from.empty()) rewrite.emplace_back(std::move(from), pair_term_text(rule.rewrite_new[i], f, k));
  }
  // The nets change only after the whole mapping has been collected, in one call. Terminals that
  // the rule does not list keep their text.
  rewrite_all_nets(nets, rewrite);
  return rewrite;
}

}  // namespace amp
