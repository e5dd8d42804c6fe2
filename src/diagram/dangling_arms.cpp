/*
 * Folds a three-terminal part and the dangling elements on its terminals into one
 * pseudo-component, by appending a record and rewriting the texts in the nodes.
 * reduce_dangling_arms repeats fire_first_dangling_arms until no part fires; that search calls
 * reduce_part, which finds the arms with arm_at and picks the record by the terminals that carry
 * one. extend_dangling_arm_records looks at the ends of "!" and "$" records already made and
 * changes one in place, under the same name, when a new arm hangs there.
 */
#include "diagram/dangling_arms.h"

#include <array>
#include <optional>
#include <string>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/dangling_parts.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "diagram/rules3/three_terminal_part_rules.h"
#include "model/terminals.h"

namespace amp {
namespace {

constexpr std::string_view kUp = "∧";
constexpr std::string_view kDown = "∨";
// A "~" drawing starts a quarter unit in from its end: every "~" record,
// made in one step or extended from a "!" or "$", is that much wider than
// its members, so its drawing stays inside its cell.
constexpr double kTildeMargin = 0.25;

// The dangling element that shares a two-terminal node with `terminal`, or
// "". A pseudo-source terminal in that node means no arm.
std::string arm_at(const NetList& nets, const std::string& terminal) {
  // The node must hold exactly two texts. In {P◎, A∧, B∧} with A and B dangling, neither is an arm
  // yet; once reduce_dangling_parts has folded them, the node is {P◎, k∧} and k∧ is found here.
  for (const Net& net : nets) {
    if (net.size() != 2 || !list_contains_text(net, terminal)) continue;
    for (const std::string& text : net) {
      if (text == terminal) continue;
      if (component_of_terminal(text) == kPseudoSourceName) return {};
      if (far_end_state(nets, text) == 1) return text;
    }
  }
  return {};
}

double w(const PseudoRegistry& registry, const std::string& terminal_or_name, bool is_name = false) {
  return pseudo_component_width(is_name ? terminal_or_name : component_of_terminal(terminal_or_name),
                                registry);
}
double h(const PseudoRegistry& registry, const std::string& terminal_or_name, bool is_name = false) {
  return pseudo_component_height(is_name ? terminal_or_name : component_of_terminal(terminal_or_name),
                                 registry);
}

// One part with its arms: the rewrite of every node that a rule made, which
// `nets` has taken; nullopt when none fired.
std::optional<TextRewrite> reduce_part(NetList& nets, PseudoRegistry& registry, int& counter,
                                       const std::string& p) {
  const std::string middle = p + "◎", open = p + "○", closed = p + "●";
  const std::string a_middle = arm_at(nets, middle);
  const std::string a_open = arm_at(nets, open);
  const std::string a_closed = arm_at(nets, closed);
  // One bit per terminal: ◎ 1, ○ 2, ● 4, so arms on ◎ and ● give 5.
  const int arms = (a_middle.empty() ? 0 : 1) | (a_open.empty() ? 0 : 2) | (a_closed.empty() ? 0 : 4);
  const double wp = w(registry, p, true), hp = h(registry, p, true);
  std::string k;
  TextRewrite rewrite;
  // An arm and its far end go from every node.
  const auto arm_goes = [&](const std::string& arm) {
    rewrite.emplace_back(arm, "");
    rewrite.emplace_back(other_terminal(arm), "");
  };
  switch (arms) {
    case 2:  // an arm on ○
      // The side tells which end carries the arm: 左 for ○, 右 for ●. A part 2 wide and 1 high with
      // an arm 1 by 1 gives a record 3 wide and 2.25 high.
      k = append_diagram_record(registry, counter, "!", {middle, a_open}, {"左"},
                                max_with_tolerance(wp, w(registry, a_open)) + 1.0,
                                hp + h(registry, a_open) + 0.25);
      // The list is assigned before arm_goes appends to it; the other order would lose the arm's
      // pairs. ∧ now stands for ◎ and ∨ for the end still free, which extend_record relies on.
      rewrite = {{middle, k + "∧"}, {closed, k + "∨"}, {open, ""}};
      arm_goes(a_open);
      break;
    case 4:  // an arm on ●
      k = append_diagram_record(registry, counter, "!", {middle, a_closed}, {"右"},
                                max_with_tolerance(wp, w(registry, a_closed)) + 1.0,
                                hp + h(registry, a_closed) + 0.25);
      rewrite = {{middle, k + "∧"}, {open, k + "∨"}, {closed, ""}};
      arm_goes(a_closed);
      break;
    case 1:  // an arm on ◎
      k = append_diagram_record(registry, counter, "$", {open, a_middle}, {"左"},
                                wp + w(registry, a_middle) + 0.75, hp + h(registry, a_middle));
      rewrite = {{open, k + "∧"}, {closed, k + "∨"}, {middle, ""}};
      arm_goes(a_middle);
      break;
    case 6:  // arms on ○ and ●
      k = append_diagram_record(registry, counter, "^", {middle, a_open, a_closed}, {"左"},
                                max_with_tolerance(w(registry, a_open), wp + w(registry, a_closed)) + 0.5,
                                h(registry, a_open) + max_with_tolerance(h(registry, a_closed), hp) + 0.125);
      // With both ends used up the record gets no ∨, so far_end_state finds no far end for its ∧
      // and takes the record itself for a dangling element.
      rewrite = {{middle, k + "∧"}, {open, ""}, {closed, ""}};
      arm_goes(a_open);
      arm_goes(a_closed);
      break;
    case 5:  // arms on ◎ and ●
    case 3:  // arms on ◎ and ○
    {
      // 5 keeps ○ and drops ●, 3 the reverse. The members are the kept end, the arm on ◎, then the
      // arm on the dropped end; extend_record builds the same order.
      const bool left = arms == 5;
      const std::string& kept = left ? open : closed;
      const std::string& dropped = left ? closed : open;
      const std::string& end_arm = left ? a_closed : a_open;
      k = append_diagram_record(
          registry, counter, "~", {kept, a_middle, end_arm}, {left ? "左" : "右"},
          max_with_tolerance(w(registry, a_middle), w(registry, end_arm)) + wp + kTildeMargin,
          h(registry, a_middle) + max_with_tolerance(h(registry, end_arm), hp));
      rewrite = {{kept, k + "∧"}, {middle, ""}, {dropped, ""}};
      arm_goes(a_middle);
      arm_goes(end_arm);
      break;
    }
    default:
      return std::nullopt;
  }
  // Five pairs at a time, as one substitution and then the other arm's.
  rewrite_all_nets(nets, rewrite);
  // The caller gets the pairs as well, since `nets` may hold just the nodes near the part, and the
  // full list then needs the same rewrite.
  return rewrite;
}

// The record's name-end arms; 1 when the record was changed.
int extend_record(NetList& nets, PseudoRegistry& registry, PseudoComponentRecord& entry) {
  const std::string k = entry.name;
  if (entry.members.size() < 2 || entry.sides.empty()) return 0;
  const std::string b_up = arm_at(nets, k + std::string(kUp));
  const std::string b_down = arm_at(nets, k + std::string(kDown));
  if (b_up.empty() == b_down.empty()) return 0;
  const std::string side = entry.sides.at(1);
  const bool bang = entry.operator_code == "!";
  if (!(bang && (side == "左" || side == "右")) && !(entry.operator_code == "$" && side == "左")) return 0;
  const std::string m1 = entry.members.at(1), m2 = entry.members.at(2);
  const std::string p = component_of_terminal(m1);
  const double wp = w(registry, p, true), hp = h(registry, p, true);
  const std::string b = b_up.empty() ? b_down : b_up;
  const double wb = w(registry, b), hb = h(registry, b), w2 = w(registry, m2), h2 = h(registry, m2);
  // An arm on ∨ sits on the end that was still free, so ∧ keeps its meaning and its text. In a "^"
  // the arm on ○ comes before the one on ●, so an old arm with side 右 moves to third place.
  if (!b_down.empty()) {
    if (bang && side == "左") {
      entry = {k,
               "^",
               {m1, m2, b},
               {"左"},
               0.0,
               max_with_tolerance(w2, wp + wb) + 0.5,
               h2 + max_with_tolerance(hb, hp) + 0.125};
    } else if (bang) {
      entry = {k,
               "^",
               {m1, b, m2},
               {"左"},
               0.0,
               max_with_tolerance(wb, wp + w2) + 0.5,
               hb + max_with_tolerance(h2, hp) + 0.125};
    } else {
      entry = {k,
               "~",
               {m1, m2, b},
               {"左"},
               0.0,
               max_with_tolerance(w2, wb) + wp + kTildeMargin,
               h2 + max_with_tolerance(hb, hp)};
    }
    substitute_in_all_nets(nets, k + std::string(kDown), "", b, "", other_terminal(b), "");
    return 1;
  }
  // An arm on ∧ uses up the terminal that m1 names, so m1 must change to the end that is left. For
  // a "!" with 左, ○ has the old arm and ◎ the new one: P◎ becomes P● and the side 右, as in case 3
  // of reduce_part.
  if (bang) {
    entry = {k,
             "~",
             {replace_all(m1, "◎", side == "左" ? "●" : "○"), b, m2},
             {side == "左" ? "右" : "左"},
             0.0,
             max_with_tolerance(wb, w2) + wp + kTildeMargin,
             hb + max_with_tolerance(h2, hp)};
  } else {
    entry = {k,
             "~",
             {replace_all(m1, "○", "●"), m2, b},
             {"右"},
             0.0,
             max_with_tolerance(w2, wb) + wp + kTildeMargin,
             h2 + max_with_tolerance(hb, hp)};
  }
  // The old ∧ has to go before ∨ takes over its text; the other way round, this substitution would
  // clear the surviving end too.
  substitute_in_all_nets(nets, k + std::string(kUp), "", b, "", other_terminal(b), "");
  substitute_in_all_nets(nets, k + std::string(kDown), k + std::string(kUp));
  return 1;
}

}  // namespace

// `nets` may be a partial list, but it must include the nodes with the far ends of the arms:
// far_end_state takes a far end it cannot find for a dangling one, and a joined element would be
// folded away.
std::optional<TextRewrite> fire_first_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter,
                                                    const PartsToTry& parts) {
  TextList all;
  collect_three_terminal_parts(nets, all);
  for (const std::string& part : all)
    if (may_try(parts, part))
      if (std::optional<TextRewrite> rewrite = reduce_part(nets, registry, counter, part)) return rewrite;
  return std::nullopt;
}

// The limit to `parts` ends with the first firing, because a new record can itself dangle and be
// an arm of a part outside `parts`.
int reduce_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter, const PartsToTry& parts) {
  int result = 0;
  while (fire_first_dangling_arms(nets, registry, counter, result != 0 ? std::nullopt : parts)) result = 1;
  return result;
}

int reduce_dangling_arms(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_dangling_arms(nets, registry, counter, std::nullopt);
}

int extend_dangling_arm_records(NetList& nets, PseudoRegistry& registry, int&) {
  int result = 0;
  bool changed = true;
  // Starts again from the first record after a change, since a record that has lost its ∨ dangles
  // and may be the new arm of an earlier one. The loop ends because a changed record is "^" or
  // "~", which the search skips.
  while (changed) {
    changed = false;
    const std::size_t count = registry.size();
    for (std::size_t i = 1; i <= count && !changed; ++i) {
      PseudoComponentRecord& entry = registry.at(i);
      if (entry.operator_code != "!" && entry.operator_code != "$") continue;
      if (extend_record(nets, registry, entry)) changed = true;
    }
    if (changed) result = 1;
  }
  return result;
}

double max_of_five_reals(double a, double b, double c, int, double d, int, double e, int) {
  // The 0.0 defaults take part too: a = -2 and b = -3 alone give 0.0.
  double r = a;
  for (double value : {a, b, c, d, e}) r = max_with_tolerance(r, value);
  return r;
}

}  // namespace amp
