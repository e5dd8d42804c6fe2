/*
 * Builds text templates that place numbered members and the wires between them, and appends one
 * row per Cyrillic code to the caller's vector. In the text, aN and bN serve as the width and
 * height of member N, cN as a column's width and rN as a row's height; D places a member in a box,
 * H draws across between two x values, and V draws down between two y values. Templates tagged
 * Mirrored hold an order line and an "if up" branch. Those tagged Written hold both branches, and
 * they are the ones where a column maximum includes a sum of widths.
 */
#include "diagram/render/rule_templates.h"

namespace amp {
namespace {

// к and л: a row of 3, 1 and 4 above member 2, whose right end drops to the
// row end; member 5 fills the left below.
std::string row_end_below(const RowEnd& e) {
  // Mid-height of the bottom row, measured past the top row and member 2. Both buses in both
  // branches end here, and the bottom-row wires repeat the same sum, so the two must change
  // together. With r1 = 40, b2 = 20 and r2 = 30 it is y + 75. It is kept as an expression rather
  // than a number because the template's own let lines define r1 and r2.
  const std::string rows_bus = "y + r1 + b2 + r2/2";
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b3, b4)\n"
      "let c1 = max(a5, a1 + a3)\n"
      "let r2 = max(b5, " + e.heights() + ")\n"
      "let c2 = max(a4, a2 + " + e.widths() + ")\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + r1/2", rows_bus) +
      bus(2, "xr", "y + r1/2", rows_bus) +
      "  D 3: xl, y, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y, a1, r1 lead 1 side s1\n"
      "  if a5 > a1 + a3\n"
      "    H xl + a1 + a3, xl + c1, y + r1/2\n"
      "  end\n"
      "  D 5: xl, y + r1 + b2, c1, r2 side \"\"\n"
      "  D 4: xl + c1, y, c2, r1 side \"\"\n"
      "  V xl + a1/2 + a3, y + r1, y + r1 + b2/2\n"
      "  H xl + a1/2 + a3, xl + c1, y + r1 + b2/2\n"
      "  D 2: xl + c1, y + r1, a2, b2 side \"\"\n"
      "  H xl + c1 + a2, xl + c1 + a2 + " + e.width() + "/2, y + r1 + b2/2\n"
      "  V xl + c1 + a2 + " + e.width() + "/2, y + r1 + b2/2, y + r1 + b2\n"
      "  D " + e.s2() + ": xl + c1 + a2, y + r1 + b2, " + e.width() + ", r2 side s2\n" +
      e.extra(false, "xl + c1 + a2 + " + e.width(), "y + r1 + b2", "r2") +
      "  H xl + c1, xl + c1 + a2, y + r1 + b2 + r2/2\n"
      "  if a4 > a2 + " + e.widths() + "\n"
      "    H xl + c1 + a2 + " + e.widths() + ", xr, y + r1 + b2 + r2/2\n"
      "  end\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + r1/2", rows_bus) +
      bus(2, "xr", "y + r1/2", rows_bus) +
      "  D 4 other: xl, y, c2, r1 side \"\"\n" +
      e.extra(true, "xl", "y + r1 + b2", "r2") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + r1 + b2, " + e.width() + ", r2 side opp(s2)\n"
      "  H xl + " + e.widths() + ", xr - c1, y + r1 + b2 + r2/2\n"
      "  V " + e.past("xl") + " + " + e.width() + "/2, y + r1 + b2, y + r1 + b2/2\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xl + " + e.widths() + ", y + r1 + b2/2\n"
      "  D 2 other: xl + " + e.widths() + ", y + r1, a2, b2 side \"\"\n"
      "  H xl + a2 + " + e.widths() + ", xl + c2 + a1/2, y + r1 + b2/2\n"
      "  V xl + c2 + a1/2, y + r1 + b2/2, y + r1\n"
      "  D 1: xl + c2, y, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + c2 + a1, y, a3, r1 side \"\"\n"
      "  D 5 other: xl + c2, y + r1 + b2, c1, r2 side \"\"\n"
      "  if a5 > a1 + a3\n"
      "    H xl + c2 + a1 + a3, xr, y + r1/2\n"
      "  end\n" +
      "end\n";
  // clang-format on
}

}  // namespace

// Pairs of three-terminal parts: the Cyrillic codes.
void add_pair_cyrillic_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"а",
      member_sizes(3) +
      "let r1 = max(b1, b2)\n"
      "let c1 = max(a1, a3)\n" +
      stubs() +
      "order 2, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b3/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b3/2") +
      "  D 2: xl, y, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y, c1, r1 lead 1 side s1\n"
      "  D 3: xl + a2, y + r1, c1, b3 side s2\n"
      "  H xl, xl + a2, y + r1 + b3/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 sits only under the middle column, so two wires carry the bottom level out to the
  // buses beneath members 2 and 3. With a1 = 40 and a4 = 60, c1 is 60 and both members get a 60
  // wide box, which leaves no gap between them and those wires. The right-hand wire is measured
  // back from xr, so it meets member 4 only while the total width is a2 + c1 + a3.
  rows.push_back({"б",
      member_sizes(4) +
      "let r1 = max(b1, b2, b3)\n"
      "let c1 = max(a1, a4)\n" +
      stubs() +
      "order 3, 1, 2, 4\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b4/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b4/2") +
      "  D 2: xl, y, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y, c1, r1 lead 1 side s1\n"
      "  D 3: xl + c1 + a2, y, a3, r1 side \"\"\n"
      "  D 4: xl + a2, y + r1, c1, b4 side s2\n"
      "  H xl, xl + a2, y + r1 + b4/2\n"
      "  H xr, xr - a3, y + r1 + b4/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // A full two by two grid: 2 and 1 above, 3 and 4 below. Since each box takes its whole column
  // width and row height, neighbours touch and both rows reach both buses, so no H or V line is
  // needed. Using a member's own a or b here instead of c or r would open gaps that nothing fills.
  rows.push_back({"в",
      member_sizes(4) +
      "let c1 = max(a2, a3)\n"
      "let r1 = max(b1, b2)\n"
      "let c2 = max(a1, a4)\n"
      "let r2 = max(b3, b4)\n" +
      stubs() +
      "order 1, 2, 4, 3\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + r2/2") +
      "  D 2: xl, y, c1, r1 side \"\"\n"
      "  D 1: xl + c1, y, c2, r1 lead 1 side s1\n"
      "  D 3: xl, y + r1, c1, r2 side \"\"\n"
      "  D 4: xl + c1, y + r1, c2, r2 side s2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The lower row is shifted one column right of the upper one, and only members 1 and 4 share a
  // column. That leaves two empty corners, each closed by a wire at its own row's mid-height:
  // lower left under member 2, upper right above member 3. Members 2 and 3 therefore keep their
  // own widths and need no maximum.
  rows.push_back({"г",
      member_sizes(4) +
      "let r1 = max(b1, b2)\n"
      "let c1 = max(a1, a4)\n"
      "let r2 = max(b3, b4)\n" +
      stubs() +
      "order 1, 2, 4, 3\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + r2/2") +
      "  D 2: xl, y, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y, c1, r1 lead 1 side s1\n"
      "  D 4: xl + a2, y + r1, c1, r2 side s2\n"
      "  D 3: xl + c1 + a2, y + r1, a3, r2 side \"\"\n"
      "  H xl, xl + a2, y + r1 + r2/2\n"
      "  H xr, xr - a3, y + r1/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Two columns are shared, 2 over 4 and 1 over 5, while member 3 stands alone at the top right.
  // The single wire runs under member 3 from the right edge of 5 to xr. Its length is a3, so
  // widening the box of member 3 means changing that wire as well.
  rows.push_back({"д",
      member_sizes(5) +
      "let c1 = max(a2, a4)\n"
      "let r1 = max(b1, b2, b3)\n"
      "let c2 = max(a1, a5)\n"
      "let r2 = max(b4, b5)\n" +
      stubs() +
      "order 3, 1, 2, 5, 4\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + r2/2") +
      "  D 2: xl, y, c1, r1 side \"\"\n"
      "  D 1: xl + c1, y, c2, r1 lead 1 side s1\n"
      "  D 3: xl + c1 + c2, y, a3, r1 side \"\"\n"
      "  D 4: xl, y + r1, c1, r2 side \"\"\n"
      "  D 5: xl + c1, y + r1, c2, r2 side s2\n"
      "  H xr, xr - a3, y + r1 + r2/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // All three columns are shared, so both rows span the full width and no wires are drawn. The
  // lower row reads 4, 6, 5 from left to right, not in number order. Member 6 takes s2, following
  // the pattern in the templates spelled out here: member 1 carries s1 and the highest-numbered
  // member carries s2, while the rest have an empty side.
  rows.push_back({"е",
      member_sizes(6) +
      "let c1 = max(a2, a4)\n"
      "let r1 = max(b1, b2, b3)\n"
      "let c2 = max(a1, a6)\n"
      "let c3 = max(a3, a5)\n"
      "let r2 = max(b4, b5, b6)\n" +
      stubs() +
      "order 3, 1, 2, 5, 6, 4\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + r2/2") +
      "  D 2: xl, y, c1, r1 side \"\"\n"
      "  D 1: xl + c1, y, c2, r1 lead 1 side s1\n"
      "  D 3: xl + c1 + c2, y, c3, r1 side \"\"\n"
      "  D 4: xl, y + r1, c1, r2 side \"\"\n"
      "  D 6: xl + c1, y + r1, c2, r2 side s2\n"
      "  D 5: xl + c1 + c2, y + r1, c3, r2 side \"\"\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // A staircase going down to the right with one member per row and column, so no maxima are
  // needed. Each link leaves the bottom centre of one member or enters the top centre of the next,
  // and meets member 2 at mid-height. With a1 = 40, b1 = 20 and b2 = 30, the first drop is at xl +
  // 20 from y + 20 to y + 35, then runs right to xl + 40. The top level continues to xr past
  // member 1, and the bottom level starts at xl under members 1 and 2.
  rows.push_back({"ё",
      member_sizes(3) +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n" +
      bus(2, "xl", "y + b1/2", "y + b1 + b2 + b3/2") +
      bus(2, "xr", "y + b1/2", "y + b1 + b2 + b3/2") +
      "  D 1: xl, y, a1, b1 lead 1 side s1\n"
      "  H xl + a1, xr, y + b1/2\n"
      "  V xl + a1/2, y + b1, y + b1 + b2/2\n"
      "  H xl + a1/2, xl + a1, y + b1 + b2/2\n"
      "  D 2: xl + a1, y + b1, a2, b2 side \"\"\n"
      "  H xl + a1 + a2 + a3/2, xl + a1 + a2, y + b1 + b2/2\n"
      "  V xr - a3/2, y + b1 + b2, y + b1 + b2/2\n"
      "  D 3: xl + a1 + a2, y + b1 + b2, a3, b3 side s2\n"
      "  H xl, xr - a3, y + b1 + b2 + b3/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The same staircase with member 3 placed before member 1 in the top row. Every x to the right
  // of it is therefore shifted by a3, and the drop from member 1 starts at xl + a3 + a1/2. Members
  // 1 and 3 share r1, so the drop starts at the bottom of the taller of the two, where both boxes
  // end.
  rows.push_back({"ж",
      member_sizes(4) +
      "let r1 = max(b1, b3)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + b4/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + b4/2") +
      "  D 3: xl, y, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y, a1, r1 lead 1 side s1\n"
      "  H xl + a1 + a3, xr, y + r1/2\n"
      "  V xl + a1/2 + a3, y + r1, y + r1 + b2/2\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + r1 + b2/2\n"
      "  D 2: xl + a1 + a3, y + r1, a2, b2 side \"\"\n"
      "  H xl + a1 + a2 + a3, xl + a1 + a2 + a3 + a4/2, y + r1 + b2/2\n"
      "  V xr - a4/2, y + r1 + b2/2, y + r1 + b2\n"
      "  D 4: xl + a1 + a2 + a3, y + r1 + b2, a4, b4 side s2\n"
      "  H xl, xr - a4, y + r1 + b2 + b4/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 lies above both 2 and 5, so its column is the larger of a4 and a2 + a5. With a2 = 40,
  // a5 = 30 and a4 = 100, c1 is 100 and the up branch closes the last 30 units of the bottom row
  // with the conditional wire; when the sum is at least a4, member 5 already reaches xr. The down
  // branch is not a plain reflection: 5 and 2 stay packed against xl, and the slack falls inside
  // the wire from 2 to 1. Members other than 1 and 5 are marked "other" there, and the sides
  // become opp(s1) and opp(s2).
  rows.push_back({"з",
      member_sizes(5) +
      "let r1 = max(b1, b3, b4)\n"
      "let c1 = max(a4, a2 + a5)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + b5/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + b5/2") +
      "  D 3: xl, y, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y, a1, r1 lead 1 side s1\n"
      "  D 4: xl + a1 + a3, y, c1, r1 side \"\"\n"
      "  V xl + a1/2 + a3, y + r1, y + r1 + b2/2\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + r1 + b2/2\n"
      "  D 2: xl + a1 + a3, y + r1, a2, b2 side \"\"\n"
      "  H xl + a1 + a2 + a3, xl + a1 + a2 + a3 + a5/2, y + r1 + b2/2\n"
      "  V xl + a1 + a2 + a3 + a5/2, y + r1 + b2/2, y + r1 + b2\n"
      "  D 5: xl + a1 + a2 + a3, y + r1 + b2, a5, b5 side s2\n"
      "  H xl, xl + a1 + a2 + a3, y + r1 + b2 + b5/2\n"
      "  if a4 > a2 + a5\n"
      "    H xl + a1 + a2 + a3 + a5, xr, y + r1 + b2 + b5/2\n"
      "  end\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + b5/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + b5/2") +
      "  D 4 other: xl, y, c1, r1 side \"\"\n"
      "  D 5: xl, y + r1 + b2, a5, b5 side opp(s2)\n"
      "  H xl + a5, xr, y + r1 + b2 + b5/2\n"
      "  V xl + a5/2, y + r1 + b2, y + r1 + b2/2\n"
      "  H xl + a5/2, xl + a5, y + r1 + b2/2\n"
      "  D 2 other: xl + a5, y + r1, a2, b2 side \"\"\n"
      "  H xl + c1 + a1/2, xl + a2 + a5, y + r1 + b2/2\n"
      "  V xl + c1 + a1/2, y + r1 + b2/2, y + r1\n"
      "  D 1: xl + c1, y, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xr - a3, y, a3, r1 side \"\"\n" +
      "end\n",
      TemplateHalves::Written});
  // Here the shared column is on the left, with 3 and 1 above member 4. With a1 = 40, a3 = 30 and
  // a4 = 100, the up branch leaves 30 units between member 1 and member 2, bridged by the link
  // that runs from xl + 50 to xl + 100. Going down, the row is packed from the left as 5, 2, 1, 3,
  // so the same 30 units end up at the far right, and the top row needs the conditional wire to
  // reach xr.
  rows.push_back({"и",
      member_sizes(5) +
      "let r1 = max(b1, b3)\n"
      "let c1 = max(a4, a1 + a3)\n"
      "let r2 = max(b4, b5)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + r2/2") +
      "  D 3: xl, y, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y, a1, r1 lead 1 side s1\n"
      "  H xl + a1 + a3, xr, y + r1/2\n"
      "  V xl + a1/2 + a3, y + r1, y + r1 + b2/2\n"
      "  H xl + a1/2 + a3, xl + c1, y + r1 + b2/2\n"
      "  D 2: xl + c1, y + r1, a2, b2 side \"\"\n"
      "  H xl + c1 + a2, xl + c1 + a2 + a5/2, y + r1 + b2/2\n"
      "  V xr - a5/2, y + r1 + b2/2, y + r1 + b2\n"
      "  D 4: xl, y + r1 + b2, c1, r2 side \"\"\n"
      "  D 5: xl + c1 + a2, y + r1 + b2, a5, r2 side s2\n"
      "  H xl + c1, xr - a5, y + r1 + b2 + r2/2\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + r2/2") +
      "  D 5: xl, y + r1 + b2, a5, r2 side opp(s2)\n"
      "  H xl + a5, xr - c1, y + r1 + b2 + r2/2\n"
      "  V xl + a5/2, y + r1 + b2/2, y + r1 + b2\n"
      "  H xl + a5/2, xl + a5, y + r1 + b2/2\n"
      "  D 2 other: xl + a5, y + r1, a2, b2 side \"\"\n"
      "  H xl + a1/2 + a2 + a5, xl + a2 + a5, y + r1 + b2/2\n"
      "  V xl + a1/2 + a2 + a5, y + r1 + b2/2, y + r1\n"
      "  D 1: xl + a2 + a5, y, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + a1 + a2 + a5, y, a3, r1 side \"\"\n"
      "  if a4 > a1 + a3\n"
      "    H xl + a1 + a2 + a3 + a5, xr, y + r1/2\n"
      "  end\n"
      "  D 4 other: xr - c1, y + r1 + b2, c1, r2 side \"\"\n"
      "  H xl + a5, xl + a2 + a5, y + r1 + b2 + r2/2\n"
      "  H xl, xl + a2 + a5, y + r1/2\n" +
      "end\n",
      TemplateHalves::Written});
  // Member 5 starts where member 2 ends and nothing lies above 5 or 4, so the widths simply add up
  // and no column maximum exists. The top wire has to run from member 1 over 2, 5 and 4 to xr.
  // Member 4 is placed from xr and member 5 from xl, so they touch only if the width is the sum of
  // all five.
  rows.push_back({"й",
      member_sizes(5) +
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b4, b5)\n" +
      stubs() +
      "order 4, 5, 2, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + r1/2", "y + r1 + b2 + r2/2") +
      bus(2, "xr", "y + r1/2", "y + r1 + b2 + r2/2") +
      "  D 3: xl, y, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y, a1, r1 lead 1 side s1\n"
      "  H xl + a1 + a3, xr, y + r1/2\n"
      "  V xl + a1/2 + a3, y + r1, y + r1 + b2/2\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + r1 + b2/2\n"
      "  D 2: xl + a1 + a3, y + r1, a2, b2 side \"\"\n"
      "  H xl + a1 + a2 + a3, xl + a1 + a2 + a3 + a5/2, y + r1 + b2/2\n"
      "  V xl + a1 + a2 + a3 + a5/2, y + r1 + b2/2, y + r1 + b2\n"
      "  D 5: xl + a1 + a2 + a3, y + r1 + b2, a5, r2 side s2\n"
      "  D 4: xr - a4, y + r1 + b2, a4, r2 side \"\"\n"
      "  H xl, xl + a1 + a2 + a3, y + r1 + b2 + r2/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Differs from the next code only in the RowEnd values; the layout itself is in row_end_below.
  // There c1 covers 5 against 1 and 3, and c2 covers 4 against member 2 plus the row end. With a1
  // = 40, a3 = 30 and a5 = 90, c1 is 90, and going up the gap from xl + 70 to xl + 90 is closed by
  // a wire in the top row. Going down, that gap moves to the right-hand end.
  rows.push_back({"к", row_end_below(RowEnd{6, false}), TemplateHalves::Written});
  // The row end may take more room than the s2 member alone, so the shared layout uses heights()
  // for r2 and widths() for c2 rather than one member's size. Going up, the extra text is given
  // the x just right of the s2 member. Going down it is given xl, and past("xl") supplies where
  // the s2 member starts. An edit to row_end_below changes both codes, so check it against each
  // RowEnd.
  rows.push_back({"л", row_end_below(RowEnd{7, true}), TemplateHalves::Written});
  // From here on member 1 is in the bottom row, and its D line has no "lead 1". With no member
  // above the s2 member, the layout starts v/8 below y, and the upper left wire runs along the top
  // edge of member 2 to its centre. With v = 80 and b2 = 30, the left bus starts at y + 10, the
  // right bus at y + 25 and member 1 at y + 40.
  rows.push_back({"м",
      member_sizes(2) +
      stubs() +
      "order 2, 1\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + b2 + b1/2") +
      bus(2, "xr", "y + v/8 + b2/2", "y + v/8 + b2 + b1/2") +
      "  D 1: xl, y + v/8 + b2, a1, b1 side s1\n"
      "  H xl + a1, xr, y + v/8 + b2 + b1/2\n"
      "  V xl + a1/2, y + v/8 + b2/2, y + v/8 + b2\n"
      "  H xl + a1/2, xl + a1, y + v/8 + b2/2\n"
      "  D 2: xl + a1, y + v/8, a2, b2 side s2\n"
      "  H xl, xr - a2/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The link rises from the top centre of member 1 to the mid-height of member 3. With a2 = 30 and
  // a1 = 40 it stands at xl + 50 and turns right to meet member 3 at xl + 70. Nothing lies under
  // member 3, so the bottom level needs its own wire from member 1 to xr.
  rows.push_back({"н",
      member_sizes(3) +
      "let r1 = max(b1, b2)\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + b3 + r1/2") +
      bus(2, "xr", "y + v/8 + b3/2", "y + v/8 + b3 + r1/2") +
      "  D 2: xl, y + v/8 + b3, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8 + b3, a1, r1 side s1\n"
      "  H xl + a1 + a2, xr, y + v/8 + b3 + r1/2\n"
      "  V xl + a2 + a1/2, y + v/8 + b3/2, y + v/8 + b3\n"
      "  H xl + a2 + a1/2, xl + a1 + a2, y + v/8 + b3/2\n"
      "  D 3: xl + a1 + a2, y + v/8, a3, b3 side s2\n"
      "  H xl, xr - a3/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 fills the space under member 3, so the bottom row reaches xr without a wire. The top
  // wire stops at xr - c1/2 because member 3 is given the whole column. With a3 = 30 and a2 = 50
  // its centre is 25 from xr; using a3/2 would end the wire 10 units off.
  rows.push_back({"о",
      member_sizes(3) +
      "let r1 = max(b1, b2)\n"
      "let c1 = max(a2, a3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + b3 + r1/2") +
      bus(2, "xr", "y + v/8 + b3/2", "y + v/8 + b3 + r1/2") +
      "  D 1: xl, y + v/8 + b3, a1, r1 side s1\n"
      "  D 2: xl + a1, y + v/8 + b3, c1, r1 side \"\"\n"
      "  V xl + a1/2, y + v/8 + b3/2, y + v/8 + b3\n"
      "  H xl + a1/2, xl + a1, y + v/8 + b3/2\n"
      "  D 3: xl + a1, y + v/8, c1, b3 side s2\n"
      "  H xl, xr - c1/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 on top takes the place of the v/8 offset, and the three rows stack as b2, b3, b1.
  // With heights 20, 40 and 30, the left bus starts at y + 10, the right bus starts at y + 40 and
  // both end at y + 75. The wire from member 2 turns down at the centre of member 3 and stops at
  // its top edge, y + b2.
  rows.push_back({"п",
      member_sizes(3) +
      "let c1 = max(a1, a2)\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n" +
      bus(2, "xl", "y + b2/2", "y + b2 + b3 + b1/2") +
      bus(2, "xr", "y + b2 + b3/2", "y + b2 + b3 + b1/2") +
      "  D 1: xl, y + b2 + b3, c1, b1 side s1\n"
      "  H xl + c1, xr, y + b2 + b3 + b1/2\n"
      "  V xl + c1/2, y + b2 + b3/2, y + b2 + b3\n"
      "  H xl + c1/2, xl + c1, y + b2 + b3/2\n"
      "  D 3: xl + c1, y + b2, a3, b3 side s2\n"
      "  D 2: xl, y, c1, b2 side \"\"\n"
      "  H xl + c1, xl + c1 + a3/2, y + b2/2\n"
      "  V xl + c1 + a3/2, y + b2/2, y + b2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The top wire ends at the centre of member 3 and does not go on over member 2, which follows to
  // its right. The right bus starts at the mid-height of that upper row, where member 2 ends.
  // Since both upper boxes use r1, the link from member 1 and the bus sit at the same height even
  // when b2 and b3 differ.
  rows.push_back({"р",
      member_sizes(3) +
      "let r1 = max(b2, b3)\n" +
      stubs() +
      "order 2, 3, 1\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + b1/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + b1/2") +
      "  D 1: xl, y + v/8 + r1, a1, b1 side s1\n"
      "  H xl + a1, xr, y + v/8 + r1 + b1/2\n"
      "  V xl + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r1/2\n"
      "  D 3: xl + a1, y + v/8, a3, r1 side s2\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  H xl, xl + a1 + a3/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The bottom row 2, 1, 3 spans the full width, and member 4 sits over member 3 only. Both take
  // c1, which is why no bottom wire is drawn and why the top wire ends at half of c1 rather than
  // half of a4.
  rows.push_back({"с",
      member_sizes(4) +
      "let r1 = max(b1, b2, b3)\n"
      "let c1 = max(a3, a4)\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + b4 + r1/2") +
      bus(2, "xr", "y + v/8 + b4/2", "y + v/8 + b4 + r1/2") +
      "  D 2: xl, y + v/8 + b4, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8 + b4, a1, r1 side s1\n"
      "  D 3: xl + a1 + a2, y + v/8 + b4, c1, r1 side \"\"\n"
      "  V xl + a2 + a1/2, y + v/8 + b4/2, y + v/8 + b4\n"
      "  H xl + a2 + a1/2, xl + a1 + a2, y + v/8 + b4/2\n"
      "  D 4: xl + a1 + a2, y + v/8, c1, b4 side s2\n"
      "  H xl, xl + a1 + a2 + c1/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 lies over 2 and 1, so c1 is the larger of a3 and a1 + a2. With a1 = 40, a2 = 30 and
  // a3 = 100, the up branch leaves 30 units after member 1. The bottom wire covers them without a
  // condition because it has to pass under member 4 to xr anyway. Going down, members 1 and 2
  // start right after 4 and the 30 units fall at xr, so there the wire is conditional: without
  // slack it would have no length.
  rows.push_back({"т",
      member_sizes(4) +
      "let c1 = max(a3, a1 + a2)\n"
      "let r1 = max(b1, b2)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + b3/2", "y + b3 + b4 + r1/2") +
      bus(2, "xr", "y + b3 + b4/2", "y + b3 + b4 + r1/2") +
      "  D 4: xl + c1, y + b3, a4, b4 side s2\n"
      "  D 2: xl, y + b3 + b4, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + b3 + b4, a1, r1 side s1\n"
      "  H xl + a1 + a2, xr, y + b3 + b4 + r1/2\n"
      "  V xl + a2 + a1/2, y + b3 + b4/2, y + b3 + b4\n"
      "  H xl + a2 + a1/2, xl + c1, y + b3 + b4/2\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  H xl + c1, xl + c1 + a4/2, y + b3/2\n"
      "  V xl + c1 + a4/2, y + b3/2, y + b3\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + b3 + b4/2", "y + b3 + b4 + r1/2") +
      bus(2, "xr", "y + b3/2", "y + b3 + b4 + r1/2") +
      "  D 4: xl, y + b3, a4, b4 side opp(s2)\n"
      "  D 3 other: xl + a4, y, c1, b3 side \"\"\n"
      "  V xl + a4/2, y + b3/2, y + b3\n"
      "  H xl + a4/2, xl + a4, y + b3/2\n"
      "  H xl + a4, xl + a4 + a1/2, y + b3 + b4/2\n"
      "  V xl + a4 + a1/2, y + b3 + b4/2, y + b3 + b4\n"
      "  D 1: xl + a4, y + b3 + b4, a1, r1 side opp(s1)\n"
      "  D 2 other: xl + a1 + a4, y + b3 + b4, a2, r1 side \"\"\n"
      "  if a3 > a1 + a2\n"
      "    H xl + a1 + a2 + a4, xr, y + b3 + b4 + r1/2\n"
      "  end\n"
      "  H xl, xl + a4, y + b3 + b4 + r1/2\n" +
      "end\n",
      TemplateHalves::Written});
  // The names run against the reading order: r1 is the upper row, holding 4 and 3, and r2 the
  // lower one, holding 2 and 1. No member has another above it, so all four widths add up. The top
  // wire ends over member 4, the first in the upper row, and the right bus starts where member 3
  // ends.
  rows.push_back({"у",
      member_sizes(4) +
      "let r1 = max(b3, b4)\n"
      "let r2 = max(b1, b2)\n" +
      stubs() +
      "order 3, 4, 1, 2\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      "  D 2: xl, y + v/8 + r1, a2, r2 side \"\"\n"
      "  D 1: xl + a2, y + v/8 + r1, a1, r2 side s1\n"
      "  H xl + a1 + a2, xr, y + v/8 + r1 + r2/2\n"
      "  V xl + a2 + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a2 + a1/2, xl + a1 + a2, y + v/8 + r1/2\n"
      "  D 4: xl + a1 + a2, y + v/8, a4, r1 side s2\n"
      "  H xl, xl + a1 + a2 + a4/2, y + v/8\n"
      "  D 3: xl + a1 + a2 + a4, y + v/8, a3, r1 side \"\"\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The left column holds 3 at the top and 1 at the bottom with an empty middle cell, which the
  // link from member 1 to member 4 crosses. The wire from member 3 drops at c1 + c2/2, the centre
  // of the box given to member 4. If a2 is larger than a4, that point moves with the column, so
  // a4/2 would be wrong here.
  rows.push_back({"ф",
      member_sizes(4) +
      "let c1 = max(a1, a3)\n"
      "let r1 = max(b1, b2)\n"
      "let c2 = max(a2, a4)\n" +
      stubs() +
      "order 2, 4, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + b3/2", "y + b3 + b4 + r1/2") +
      bus(2, "xr", "y + b3 + b4/2", "y + b3 + b4 + r1/2") +
      "  D 1: xl, y + b3 + b4, c1, r1 side s1\n"
      "  D 2: xl + c1, y + b3 + b4, c2, r1 side \"\"\n"
      "  V xl + c1/2, y + b3 + b4/2, y + b3 + b4\n"
      "  H xl + c1/2, xl + c1, y + b3 + b4/2\n"
      "  D 4: xl + c1, y + b3, c2, b4 side s2\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  H xl + c1, xl + c1 + c2/2, y + b3/2\n"
      "  V xl + c1 + c2/2, y + b3/2, y + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 lies under both 4 and 3. With a4 = 40, a3 = 30 and a2 = 100, the up branch closes the
  // last 30 units of the upper row with the conditional wire. Going down, 3 and 4 start at xl and
  // end at xl + 70, and the link to member 1 runs from there to xl + 100 + a1/2. It bridges the
  // slack on its way, so no condition is needed.
  rows.push_back({"х",
      member_sizes(4) +
      "let r1 = max(b3, b4)\n"
      "let r2 = max(b1, b2)\n"
      "let c1 = max(a2, a3 + a4)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      "  D 1: xl, y + v/8 + r1, a1, r2 side s1\n"
      "  D 2: xl + a1, y + v/8 + r1, c1, r2 side \"\"\n"
      "  V xl + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r1/2\n"
      "  D 4: xl + a1, y + v/8, a4, r1 side s2\n"
      "  D 3: xl + a1 + a4, y + v/8, a3, r1 side \"\"\n"
      "  if a2 > a3 + a4\n"
      "    H xl + a1 + a3 + a4, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  H xl, xl + a1 + a4/2, y + v/8\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8", "y + v/8 + r1 + r2/2") +
      "  D 3 other: xl, y + v/8, a3, r1 side \"\"\n"
      "  D 4: xl + a3, y + v/8, a4, r1 side opp(s2)\n"
      "  H xl + a3 + a4/2, xr, y + v/8\n"
      "  H xl + a3 + a4, xl + c1 + a1/2, y + v/8 + r1/2\n"
      "  V xl + c1 + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  D 2 other: xl, y + v/8 + r1, c1, r2 side \"\"\n"
      "  D 1: xl + c1, y + v/8 + r1, a1, r2 side opp(s1)\n" +
      "end\n",
      TemplateHalves::Written});
  // Members 2 and 1 share the left column, but with the middle row between them, so the height is
  // b2 + r1 + b1. The wire from member 2 drops into member 4, the nearer of the middle pair, and
  // does not pass over member 3. The bottom wire runs under both of them to xr.
  rows.push_back({"ц",
      member_sizes(4) +
      "let c1 = max(a1, a2)\n"
      "let r1 = max(b3, b4)\n" +
      stubs() +
      "order 3, 4, 1, 2\n"
      "if up\n" +
      bus(2, "xl", "y + b2/2", "y + b2 + r1 + b1/2") +
      bus(2, "xr", "y + b2 + r1/2", "y + b2 + r1 + b1/2") +
      "  D 2: xl, y, c1, b2 side \"\"\n"
      "  D 1: xl, y + b2 + r1, c1, b1 side s1\n"
      "  H xl + c1, xr, y + b2 + r1 + b1/2\n"
      "  V xl + c1/2, y + b2 + r1/2, y + b2 + r1\n"
      "  H xl + c1/2, xl + c1, y + b2 + r1/2\n"
      "  D 4: xl + c1, y + b2, a4, r1 side s2\n"
      "  D 3: xl + c1 + a4, y + b2, a3, r1 side \"\"\n"
      "  H xl + c1, xl + c1 + a4/2, y + b2/2\n"
      "  V xl + c1 + a4/2, y + b2/2, y + b2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Two columns with different rules: c1 weighs member 4 against 1 and 2 together, while c2 is a
  // plain maximum of 3 and 5. With a1 = 40, a2 = 30 and a4 = 100, going up leaves 30 units in the
  // bottom row between 1 and 3, closed by the conditional wire. Going down, that row reads 3, 1, 2
  // and the gap follows member 2, ending at xl + c2 + c1. The condition is the same in both
  // branches, only the place differs.
  rows.push_back({"ч",
      member_sizes(5) +
      "let r1 = max(b1, b2, b3)\n"
      "let c1 = max(a4, a1 + a2)\n"
      "let c2 = max(a3, a5)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + b4/2", "y + b4 + b5 + r1/2") +
      bus(2, "xr", "y + b4 + b5/2", "y + b4 + b5 + r1/2") +
      "  D 2: xl, y + b4 + b5, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + b4 + b5, a1, r1 side s1\n"
      "  if a4 > a1 + a2\n"
      "    H xl + a1 + a2, xl + c1, y + b4 + b5 + r1/2\n"
      "  end\n"
      "  D 3: xl + c1, y + b4 + b5, c2, r1 side \"\"\n"
      "  V xl + a2 + a1/2, y + b4 + b5/2, y + b4 + b5\n"
      "  H xl + a2 + a1/2, xl + c1, y + b4 + b5/2\n"
      "  D 5: xl + c1, y + b4, c2, b5 side s2\n"
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  H xl + c1, xl + c1 + c2/2, y + b4/2\n"
      "  V xl + c1 + c2/2, y + b4/2, y + b4\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + b4 + b5/2", "y + b4 + b5 + r1/2") +
      bus(2, "xr", "y + b4/2", "y + b4 + b5 + r1/2") +
      "  D 3 other: xl, y + b4 + b5, c2, r1 side \"\"\n"
      "  D 5: xl, y + b4, c2, b5 side opp(s2)\n"
      "  D 4 other: xl + c2, y, c1, b4 side \"\"\n"
      "  V xl + c2/2, y + b4/2, y + b4\n"
      "  H xl + c2/2, xl + c2, y + b4/2\n"
      "  H xl + c2, xl + c2 + a1/2, y + b4 + b5/2\n"
      "  V xl + c2 + a1/2, y + b4 + b5/2, y + b4 + b5\n"
      "  D 1: xl + c2, y + b4 + b5, a1, r1 side opp(s1)\n"
      "  D 2 other: xl + c2 + a1, y + b4 + b5, a2, r1 side \"\"\n"
      "  if a4 > a1 + a2\n"
      "    H xl + c2 + a1 + a2, xl + c2 + c1, y + b4 + b5 + r1/2\n"
      "  end\n" +
      "end\n",
      TemplateHalves::Written});
  // Slack arises only in the upper row, when member 3 is wider than 5 and 4 together. Going up it
  // lies after member 4, and the conditional wire carries the row's mid-height to xr. Going down,
  // 4 and 5 are packed at xl, and the link from 5 to the centre of member 1 spans any slack. The
  // bottom row always fills the width, as member 3 is given all of c1.
  rows.push_back({"ш",
      member_sizes(5) +
      "let r1 = max(b4, b5)\n"
      "let r2 = max(b1, b2, b3)\n"
      "let c1 = max(a3, a4 + a5)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      "  D 2: xl, y + v/8 + r1, a2, r2 side \"\"\n"
      "  D 1: xl + a2, y + v/8 + r1, a1, r2 side s1\n"
      "  D 3: xl + a1 + a2, y + v/8 + r1, c1, r2 side \"\"\n"
      "  V xl + a2 + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a2 + a1/2, xl + a1 + a2, y + v/8 + r1/2\n"
      "  D 5: xl + a1 + a2, y + v/8, a5, r1 side s2\n"
      "  D 4: xl + a1 + a2 + a5, y + v/8, a4, r1 side \"\"\n"
      "  if a3 > a4 + a5\n"
      "    H xl + a1 + a2 + a4 + a5, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  H xl, xl + a1 + a2 + a5/2, y + v/8\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8", "y + v/8 + r1 + r2/2") +
      "  D 3 other: xl, y + v/8 + r1, c1, r2 side \"\"\n"
      "  D 4 other: xl, y + v/8, a4, r1 side \"\"\n"
      "  D 5: xl + a4, y + v/8, a5, r1 side opp(s2)\n"
      "  H xl + a4 + a5/2, xr, y + v/8\n"
      "  H xl + a4 + a5, xl + c1 + a1/2, y + v/8 + r1/2\n"
      "  V xl + c1 + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  D 1: xl + c1, y + v/8 + r1, a1, r2 side opp(s1)\n"
      "  D 2 other: xl + c1 + a1, y + v/8 + r1, a2, r2 side \"\"\n" +
      "end\n",
      TemplateHalves::Written});
  // Three rows: 3 on top, 5 and 4 in the middle, 2 and 1 at the bottom. Members 4 and 5 have
  // nothing above or below them, so their widths are used as they are and the down branch offsets
  // the rest by a4 + a5. If a3 exceeds a1 + a2, the slack going up is crossed by the link and by
  // the bottom wire. Going down it follows member 2 and needs the conditional wire to xr.
  rows.push_back({"щ",
      member_sizes(5) +
      "let r1 = max(b4, b5)\n"
      "let r2 = max(b1, b2)\n"
      "let c1 = max(a3, a1 + a2)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + b3/2", "y + b3 + r1 + r2/2") +
      bus(2, "xr", "y + b3 + r1/2", "y + b3 + r1 + r2/2") +
      "  D 2: xl, y + b3 + r1, a2, r2 side \"\"\n"
      "  D 1: xl + a2, y + b3 + r1, a1, r2 side s1\n"
      "  H xl + a1 + a2, xr, y + b3 + r1 + r2/2\n"
      "  V xl + a2 + a1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  H xl + a2 + a1/2, xl + c1, y + b3 + r1/2\n"
      "  D 5: xl + c1, y + b3, a5, r1 side s2\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  D 4: xl + c1 + a5, y + b3, a4, r1 side \"\"\n"
      "  H xl + c1, xl + c1 + a5/2, y + b3/2\n"
      "  V xl + c1 + a5/2, y + b3/2, y + b3\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + b3 + r1/2", "y + b3 + r1 + r2/2") +
      bus(2, "xr", "y + b3/2", "y + b3 + r1 + r2/2") +
      "  D 4 other: xl, y + b3, a4, r1 side \"\"\n"
      "  D 5: xl + a4, y + b3, a5, r1 side opp(s2)\n"
      "  D 3 other: xl + a4 + a5, y, c1, b3 side \"\"\n"
      "  V xl + a4 + a5/2, y + b3/2, y + b3\n"
      "  H xl + a4 + a5/2, xl + a4 + a5, y + b3/2\n"
      "  H xl + a4 + a5, xl + a4 + a5 + a1/2, y + b3 + r1/2\n"
      "  V xl + a4 + a5 + a1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  D 1: xl + a4 + a5, y + b3 + r1, a1, r2 side opp(s1)\n"
      "  D 2 other: xl + a1 + a4 + a5, y + b3 + r1, a2, r2 side \"\"\n"
      "  if a3 > a1 + a2\n"
      "    H xl + a1 + a2 + a4 + a5, xr, y + b3 + r1 + r2/2\n"
      "  end\n"
      "  H xl, xl + a4 + a5, y + b3 + r1 + r2/2\n" +
      "end\n",
      TemplateHalves::Written});
  // Members 3 and 1 share c1, and member 2 is weighed against 4 and 5 together for c2. With a4 =
  // 30, a5 = 40 and a2 = 100, going up leaves 30 units after member 4 for the conditional wire.
  // Going down, two wires cross that slack: the one from member 3 ends at xl + 50, the centre of
  // 5, and the link to member 1 leaves 5 at xl + 70. Both are measured to c2, so they stay joined
  // at any width.
  rows.push_back({"ъ",
      member_sizes(5) +
      "let r1 = max(b4, b5)\n"
      "let c1 = max(a1, a3)\n"
      "let r2 = max(b1, b2)\n"
      "let c2 = max(a2, a4 + a5)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + b3/2", "y + b3 + r1 + r2/2") +
      bus(2, "xr", "y + b3 + r1/2", "y + b3 + r1 + r2/2") +
      "  D 1: xl, y + b3 + r1, c1, r2 side s1\n"
      "  D 2: xl + c1, y + b3 + r1, c2, r2 side \"\"\n"
      "  V xl + c1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  H xl + c1/2, xl + c1, y + b3 + r1/2\n"
      "  D 5: xl + c1, y + b3, a5, r1 side s2\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  D 4: xl + c1 + a5, y + b3, a4, r1 side \"\"\n"
      "  if a2 > a4 + a5\n"
      "    H xl + c1 + a4 + a5, xr, y + b3 + r1/2\n"
      "  end\n"
      "  H xl + c1, xl + c1 + a5/2, y + b3/2\n"
      "  V xl + c1 + a5/2, y + b3/2, y + b3\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + b3 + r1/2", "y + b3 + r1 + r2/2") +
      bus(2, "xr", "y + b3/2", "y + b3 + r1 + r2/2") +
      "  D 2 other: xl, y + b3 + r1, c2, r2 side \"\"\n"
      "  D 4 other: xl, y + b3, a4, r1 side \"\"\n"
      "  D 5: xl + a4, y + b3, a5, r1 side opp(s2)\n"
      "  V xl + a4 + a5/2, y + b3/2, y + b3\n"
      "  H xl + a4 + a5/2, xl + c2, y + b3/2\n"
      "  H xl + a4 + a5, xl + c2 + c1/2, y + b3 + r1/2\n"
      "  V xl + c2 + c1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  D 1: xl + c2, y + b3 + r1, c1, r2 side opp(s1)\n"
      "  D 3 other: xl + c2, y, c1, b3 side \"\"\n" +
      "end\n",
      TemplateHalves::Written});
  // Both columns can have slack independently: c1 when member 4 is wider than 1 and 2, c2 when
  // member 3 is wider than 5 and 6. Going up, each case has its own conditional wire, one in the
  // bottom row before member 3 and one in the middle row before xr. Going down, only the c1 slack
  // needs a condition, since it falls at xr after member 2. The c2 slack lies between member 6 and
  // the right column, where the wires to 4 and 1 pass in any case.
  rows.push_back({"ы",
      member_sizes(6) +
      "let r1 = max(b5, b6)\n"
      "let r2 = max(b1, b2, b3)\n"
      "let c1 = max(a4, a1 + a2)\n"
      "let c2 = max(a3, a5 + a6)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + b4/2", "y + b4 + r1 + r2/2") +
      bus(2, "xr", "y + b4 + r1/2", "y + b4 + r1 + r2/2") +
      "  D 2: xl, y + b4 + r1, a2, r2 side \"\"\n"
      "  D 1: xl + a2, y + b4 + r1, a1, r2 side s1\n"
      "  if a4 > a1 + a2\n"
      "    H xl + a1 + a2, xl + c1, y + b4 + r1 + r2/2\n"
      "  end\n"
      "  D 3: xl + c1, y + b4 + r1, c2, r2 side \"\"\n"
      "  V xl + a2 + a1/2, y + b4 + r1/2, y + b4 + r1\n"
      "  H xl + a2 + a1/2, xl + c1, y + b4 + r1/2\n"
      "  D 6: xl + c1, y + b4, a6, r1 side s2\n"
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  H xl + c1, xl + c1 + a6/2, y + b4/2\n"
      "  V xl + c1 + a6/2, y + b4/2, y + b4\n"
      "  D 5: xl + c1 + a6, y + b4, a5, r1 side \"\"\n"
      "  if a3 > a5 + a6\n"
      "    H xl + c1 + a5 + a6, xr, y + b4 + r1/2\n"
      "  end\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + b4 + r1/2", "y + b4 + r1 + r2/2") +
      bus(2, "xr", "y + b4/2", "y + b4 + r1 + r2/2") +
      "  D 3 other: xl, y + b4 + r1, c2, r2 side \"\"\n"
      "  D 5 other: xl, y + b4, a5, r1 side \"\"\n"
      "  D 6: xl + a5, y + b4, a6, r1 side opp(s2)\n"
      "  D 4 other: xl + c2, y, c1, b4 side \"\"\n"
      "  V xl + a5 + a6/2, y + b4/2, y + b4\n"
      "  H xl + a5 + a6/2, xl + c2, y + b4/2\n"
      "  H xl + a5 + a6, xl + c2 + a1/2, y + b4 + r1/2\n"
      "  V xl + c2 + a1/2, y + b4 + r1/2, y + b4 + r1\n"
      "  D 1: xl + c2, y + b4 + r1, a1, r2 side opp(s1)\n"
      "  D 2 other: xl + c2 + a1, y + b4 + r1, a2, r2 side \"\"\n"
      "  if a4 > a1 + a2\n"
      "    H xl + c2 + a1 + a2, xr, y + b4 + r1 + r2/2\n"
      "  end\n" +
      "end\n",
      TemplateHalves::Written});
  // The s2 member is at the far right with member 2 between it and member 1. The top wire
  // therefore runs along the upper edge of the row, over member 2, and ends at xr - a3/2. The link
  // from member 1 goes into member 2, not member 3.
  rows.push_back({"ь",
      member_sizes(3) +
      "let r1 = max(b2, b3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + b1/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + b1/2") +
      "  D 1: xl, y + v/8 + r1, a1, b1 side s1\n"
      "  H xl + a1, xr, y + v/8 + r1 + b1/2\n"
      "  V xl + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r1/2\n"
      "  D 2: xl + a1, y + v/8, a2, r1 side \"\"\n"
      "  D 3: xl + a1 + a2, y + v/8, a3, r1 side s2\n"
      "  H xl, xr - a3/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 precedes member 1 in the lower row, which shifts the link and the upper row right by
  // a3. The rows pair 2 with 4 and 1 with 3, so each maximum skips a number; changing a member's
  // row means changing both of them.
  rows.push_back({"э",
      member_sizes(4) +
      "let r1 = max(b2, b4)\n"
      "let r2 = max(b1, b3)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      "  D 3: xl, y + v/8 + r1, a3, r2 side \"\"\n"
      "  D 1: xl + a3, y + v/8 + r1, a1, r2 side s1\n"
      "  H xl + a1 + a3, xr, y + v/8 + r1 + r2/2\n"
      "  V xl + a3 + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a3 + a1/2, xl + a1 + a3, y + v/8 + r1/2\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 4: xl + a1 + a2 + a3, y + v/8, a4, r1 side s2\n"
      "  H xl, xr - a4/2, y + v/8\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 lies under 2 and 4. With a2 = 30, a4 = 40 and a3 = 100, going up leaves 30 units
  // after member 4 for the conditional wire. Going down, the upper row is packed as 4, 2 from xl,
  // and the link from member 2 runs from xl + 70 to the centre of member 1. Its end is written as
  // xl + c1 + a1/2 and the drop as xr - a1/2; these agree because the width is c1 + a1.
  rows.push_back({"ю",
      member_sizes(4) +
      "let r1 = max(b2, b4)\n"
      "let r2 = max(b1, b3)\n"
      "let c1 = max(a3, a2 + a4)\n" +
      stubs() +
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      "  D 1: xl, y + v/8 + r1, a1, r2 side s1\n"
      "  D 3: xl + a1, y + v/8 + r1, c1, r2 side \"\"\n"
      "  V xl + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r1/2\n"
      "  D 2: xl + a1, y + v/8, a2, r1 side \"\"\n"
      "  D 4: xl + a1 + a2, y + v/8, a4, r1 side s2\n"
      "  if a3 > a2 + a4\n"
      "    H xl + a1 + a2 + a4, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  H xl, xl + a1 + a2 + a4/2, y + v/8\n" +
      "end\n"
      "if down\n" +
      bus(2, "xl", "y + v/8 + r1/2", "y + v/8 + r1 + r2/2") +
      bus(2, "xr", "y + v/8", "y + v/8 + r1 + r2/2") +
      "  D 3 other: xl, y + v/8 + r1, c1, r2 side \"\"\n"
      "  D 4: xl, y + v/8, a4, r1 side opp(s2)\n"
      "  D 2 other: xl + a4, y + v/8, a2, r1 side \"\"\n"
      "  H xl + a2 + a4, xl + c1 + a1/2, y + v/8 + r1/2\n"
      "  V xr - a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  D 1: xl + c1, y + v/8 + r1, a1, r2 side opp(s1)\n"
      "  H xl + a4/2, xr, y + v/8\n" +
      "end\n",
      TemplateHalves::Written});
  // Member 3 on top shares the left column with member 1 at the bottom, and 2 and 4 fill the
  // middle row to the right. The wire from member 3 passes over member 2 and drops at the centre
  // of member 4. With c1 = 60, a2 = 30 and a4 = 40 that is xl + 110. The link from member 1 ends
  // at member 2, and the bottom wire runs under both to xr.
  rows.push_back({"я",
      member_sizes(4) +
      "let r1 = max(b2, b4)\n"
      "let c1 = max(a1, a3)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n" +
      bus(2, "xl", "y + b3/2", "y + b3 + r1 + b1/2") +
      bus(2, "xr", "y + b3 + r1/2", "y + b3 + r1 + b1/2") +
      "  D 1: xl, y + b3 + r1, c1, b1 side s1\n"
      "  H xl + c1, xr, y + b3 + r1 + b1/2\n"
      "  V xl + c1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  H xl + c1/2, xl + c1, y + b3 + r1/2\n"
      "  D 2: xl + c1, y + b3, a2, r1 side \"\"\n"
      "  D 4: xl + c1 + a2, y + b3, a4, r1 side s2\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  H xl + c1, xl + c1 + a2 + a4/2, y + b3/2\n"
      "  V xl + c1 + a2 + a4/2, y + b3/2, y + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // clang-format on
}

}  // namespace amp
