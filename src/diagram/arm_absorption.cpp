/*
 * Works in rounds, each of which replaces one three-terminal part and the elements across its
 * terminal pairs by a single new pseudo-component. A round looks for the elements by the nets
 * their terminals share with the part's, sizes and records the result, then rewrites the nets. The
 * rounds end when no part is left or none has such an element.
 */
#include "diagram/arm_absorption.h"

#include <array>
#include <string>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "model/terminals.h"

namespace amp {
namespace {

// Which pairs of terminals carry an element, as bits: X (○ ●) 1, Y (○ ◎) 2,
// Z (● ◎) 4; the code, and the margins of the units.
struct AbsorbRow {
  int pairs;
  std::string_view code;
};

// Each mask from 1 to 7 has a row, so the look-up by `pairs` finds a code once 0 is ruled out.
constexpr std::array<AbsorbRow, 7> kAbsorbRows{{
    {1, "┿"},
    {2, "┾"},
    {4, "╆"},
    {6, "╀"},
    {3, "╁"},
    {5, "╉"},
    {7, "╂"},
}};

// Width and height units of the new pseudo-component from those of the part
// and of its non-empty pair elements.
struct Units {
  double w, h;
};

// Y and Z lie beside the part, so their widths add up and the greater height counts; X is stacked,
// so its height adds up. With all three, a part 2 wide and 1 high, X and Y 1 by 1 and Z 1 wide and
// 2 high give a width of 4 + 0.5 and a height of 1 + 1 + 2 + 0.375.
Units absorbed_units(int pairs, Units p, Units x, Units y, Units z) {
  const double side_w = p.w + ((pairs & 2) ? y.w : 0.0) + ((pairs & 4) ? z.w : 0.0);
  const double side_h = (pairs & 6) == 6 ? max_with_tolerance(y.h, z.h)
                        : (pairs & 2)    ? y.h
                        : (pairs & 4)    ? z.h
                                         : 0.0;
  if (pairs == 1) return {max_with_tolerance(p.w, x.w) + 0.5, p.h + x.h};
  if (!(pairs & 1)) return {side_w + 0.5, p.h + side_h + 0.375};
  return {max_with_tolerance(x.w, side_w) + 0.5, p.h + x.h + side_h + 0.375};
}

}  // namespace

int absorb_arm_into_three_terminal_part(NetList& nets, PseudoRegistry& registry, int& counter) {
  int result = 0;
  bool built = true;
  while (built) {
    built = false;
    TextList parts;
    collect_three_terminal_parts(nets, parts);
    if (parts.empty()) return result;
    TextList names;
    components_in_nets(nets, names);
    for (const std::string& p : parts) {
      const std::string open = p + "○", closed = p + "●", middle = p + "◎";
      // Holds the element's terminal at ○ for X and Y, at ◎ for Z, which records the way round it
      // lies. Of several elements across one pair the last in `names` is taken; the others stay in
      // the nets.
      std::array<std::string, 3> pair_texts;  // X, Y, Z
      for (const std::string& q : names) {
        if (q == kPseudoSourceName || q == p) continue;
        const std::string up = q + "∧", down = q + "∨";
        const auto join = [&](const std::string& a, const std::string& b) {
          return nodes_join(nets, a, b) == 1;
        };
        if (join(open, up) && join(closed, down))
          pair_texts[0] = up;
        else if (join(open, down) && join(closed, up))
          pair_texts[0] = down;
        else if (join(open, up) && join(middle, down))
          pair_texts[1] = up;
        else if (join(open, down) && join(middle, up))
          pair_texts[1] = down;
        else if (join(closed, up) && join(middle, down))
          pair_texts[2] = down;
        else if (join(closed, down) && join(middle, up))
          pair_texts[2] = up;
      }
      int pairs = 0;
      // The part's own ○ comes first, then the elements found in the order X, Y, Z; X and Z alone
      // give the mask 1 + 4 = 5.
      TextList members{open};
      std::array<Units, 3> units{};
      for (std::size_t i = 0; i < 3; ++i) {
        if (pair_texts[i].empty()) continue;
        pairs |= 1 << i;
        members.push_back(pair_texts[i]);
        const std::string name = component_of_terminal(pair_texts[i]);
        units[i] = {pseudo_component_width(name, registry), pseudo_component_height(name, registry)};
      }
      if (pairs == 0) continue;
      std::string_view code;
      for (const AbsorbRow& row : kAbsorbRows)
        if (row.pairs == pairs) code = row.code;
      const Units size =
          absorbed_units(pairs, {pseudo_component_width(p, registry), pseudo_component_height(p, registry)},
                         units[0], units[1], units[2]);
      const std::string k =
          append_diagram_record(registry, counter, code, std::move(members), {"左"}, size.w, size.h);
      // The new component takes over the part's three nodes, and both terminals of each absorbed
      // element are blanked; left in, they would still lie across the same nodes.
      substitute_in_all_nets(nets, open, k + "○", closed, k + "●", middle, k + "◎");
      for (const std::string& text : pair_texts)
        if (!text.empty()) substitute_in_all_nets(nets, text, "", other_terminal(text), "");
      // `parts` and `names` were read before the nets changed, so the search starts afresh.
      built = true;
      result = 1;
      break;
    }
  }
  return result;
}

}  // namespace amp
