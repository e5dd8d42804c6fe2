/*
 * Appends drawing templates to the caller's vector, one row per Greek letter, leaving whatever the
 * vector already holds in place, so a second call on the same vector adds them again. Each row is
 * a small text program: member sizes first, then shared maxima, then an order line and an "if up"
 * block; there is no block for the other direction, and the row is tagged Mirrored. In the block,
 * D places a member by left, top, width and height, V takes one x and two y values, and H takes
 * two x values and one y. Adjacent literals join before + applies, so each statement needs its own
 * newline.
 */
#include "diagram/render/rule_templates.h"

namespace amp {

// Pairs of three-terminal parts: the Greek codes.
void add_pair_greek_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"θ",
      member_sizes(2) +
      "let P = max(b1, b2)\n"
      "order 2, 1\n"
      "if up\n"
      "  D 1: x, y + v/16, a1, P side s1\n"
      "  D 2: x + a1, y + v/16, a2, P side s2\n"
      "  H x + a1/2, x + a1 + a2/2, y + v/16\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Three members abut in one row of shared height P, each left edge being the sum of the widths
  // before it. The line runs along their top edge from the centre of 1 to the centre of 3: widths
  // 40, 60 and 40 give x + 20 to x + 120.
  rows.push_back({"μ",
      member_sizes(3) +
      "let P = max(b1, b2, b3)\n"
      "order 3, 2, 1\n"
      "if up\n"
      "  D 1: x, y + v/16, a1, P side s1\n"
      "  D 2: x + a1, y + v/16, a2, P side \"\"\n"
      "  D 3: x + a1 + a2, y + v/16, a3, P side s2\n"
      "  H x + a1/2, x + a1 + a2 + a3/2, y + v/16\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 sits above the gap between 1 and 3, so b2 stays out of P and instead sets how far the
  // lower row drops. The last H bridges that gap at mid-row. Each riser and the H that meets it
  // start from the same int() expression, which keeps their corner on one x.
  rows.push_back({"ν",
      member_sizes(3) +
      "let P = max(b1, b3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + b2 + P/2\n"
      "  V x + W - u/4, y + H/2, y + b2 + P/2\n"
      "  D 1: x + u/4, y + b2, a1, P side s1\n"
      "  V int(x + u/4) + a1/2, y + b2/2, y + b2\n"
      "  H int(x + u/4) + a1/2, int(x + u/4) + a1, y + b2/2\n"
      "  D 2: x + u/4 + a1, y, a2, b2 side \"\"\n"
      "  D 3: x + u/4 + a1 + a2, y + b2, a3, P side s2\n"
      "  V int(x + u/4 + a1 + a2) + a3/2, y + b2/2, y + b2\n"
      "  H int(x + u/4 + a1 + a2) + a3/2, x + u/4 + a1 + a2, y + b2/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a2, y + b2 + P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Like ν, but member 3 fills the gap under 2, so no bridging line is needed. Both take the
  // column width K: with a2 = 50 and a3 = 70, each is drawn 70 wide and member 4 starts 70 past
  // the right edge of 1.
  rows.push_back({"σ",
      member_sizes(4) +
      "let K = max(a2, a3)\n"
      "let P = max(b1, b3, b4)\n" +
      stubs() +
      "order 4, 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + b2 + P/2\n"
      "  V x + W - u/4, y + H/2, y + b2 + P/2\n"
      "  D 1: x + u/4, y + b2, a1, P side s1\n"
      "  V int(x + u/4) + a1/2, y + b2/2, y + b2\n"
      "  H int(x + u/4) + a1/2, int(x + u/4) + a1, y + b2/2\n"
      "  D 2: x + u/4 + a1, y, K, b2 side \"\"\n"
      "  D 3: x + u/4 + a1, y + b2, K, P side \"\"\n"
      "  D 4: x + u/4 + a1 + K, y + b2, a4, P side s2\n"
      "  V int(x + u/4 + a1 + K) + a4/2, y + b2/2, y + b2\n"
      "  H int(x + u/4 + a1 + K) + a4/2, x + u/4 + a1 + K, y + b2/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The members touch corner to corner, 2 below and right of 1. One line drops from the bottom
  // centre of 1 and turns into the left edge of 2; the other leaves the right edge of 1 and drops
  // onto the top centre of 2. With b1 = 40 and b2 = 60, the outer verticals end at y + 20 and y +
  // 70, the two mid-heights.
  rows.push_back({"ι",
      member_sizes(2) +
      stubs() +
      "order 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + b1/2\n"
      "  V x + W - u/4, y + H/2, y + b1 + b2/2\n"
      "  D 1: x + u/4, y, a1, b1 lead 1 side s1\n"
      "  D 2: x + u/4 + a1, y + b1, a2, b2 side s2\n"
      "  V x + u/4 + a1/2, y + b1, y + b1 + b2/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b1 + b2/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a2/2, y + b1/2\n"
      "  V x + u/4 + a1 + a2/2, y + b1/2, y + b1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The ι wiring with members 1 and 2 sharing the upper row. The lower line must therefore pass
  // under 2 to reach member 3, and the upper one starts at the right edge of 2. Only b1 and b2
  // enter P, because 3 has its own row.
  rows.push_back({"ξ",
      member_sizes(3) +
      "let P = max(b1, b2)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + P/2\n"
      "  V x + W - u/4, y + H/2, y + P + b3/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  D 2: x + u/4 + a1, y, a2, P side \"\"\n"
      "  D 3: x + u/4 + a1 + a2, y + P, a3, b3 side s2\n"
      "  V x + u/4 + a1/2, y + P, y + P + b3/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1 + a2, y + P + b3/2\n"
      "  H x + u/4 + a1 + a2, x + u/4 + a1 + a2 + a3/2, y + P/2\n"
      "  V x + u/4 + a1 + a2 + a3/2, y + P/2, y + P\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 2 and 3 are stacked in a middle column of width K, while P and Q level the upper and
  // lower rows. With a1 = 30, a2 = 40 and a3 = 60, K is 60 and member 4 starts 90 right of member
  // 1's left edge.
  rows.push_back({"τ",
      member_sizes(4) +
      "let K = max(a2, a3)\n"
      "let P = max(b1, b2)\n"
      "let Q = max(b3, b4)\n" +
      stubs() +
      "order 4, 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + P/2\n"
      "  V x + W - u/4, y + H/2, y + P + Q/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  D 2: x + u/4 + a1, y, K, P side \"\"\n"
      "  D 3: x + u/4 + a1, y + P, K, Q side \"\"\n"
      "  D 4: x + u/4 + a1 + K, y + P, a4, Q side s2\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  H x + u/4 + a1 + K, x + u/4 + a1 + K + a4/2, y + P/2\n"
      "  V x + u/4 + a1 + K + a4/2, y + P/2, y + P\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The outer verticals meet the top edge through the member centres, while a separate loop joins
  // the outer sides underneath. Members end at y + v/8 + P and the loop at y + P + 3*v/16, so it
  // clears them by v/16, or 2 when v is 32. Right-hand points are measured back from x + W and
  // meet member 2 only if W equals a1 + a2 + u.
  rows.push_back({"η",
      member_sizes(2) +
      "let P = max(b1, b2)\n" +
      stubs() +
      "order 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  V x + W - u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, P side s1\n"
      "  D 2: x + u/2 + a1, y + v/8, a2, P side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  H x + W - u/2 - a2/2, x + W - u/4, y + v/8\n"
      "  V x + u/2, y + v/8 + P/2, y + P + 3*v/16\n"
      "  V x + W - u/2, y + v/8 + P/2, y + P + 3*v/16\n"
      "  H x + u/2, x + W - u/2, y + P + 3*v/16\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 hangs below the gap between 1 and 3, with an H bridging that gap at P/2. The outer
  // sides of 1 and 3 run down to the mid-height of 2 and then inward to its edges. Some H lines on
  // the right are written from the outside in, so their first x is the larger one.
  rows.push_back({"λ",
      member_sizes(3) +
      "let P = max(b1, b3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  V x + W - u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, P side s1\n"
      "  D 2: x + u/2 + a1, y + v/8 + P, a2, b2 side \"\"\n"
      "  D 3: x + u/2 + a1 + a2, y + v/8, a3, P side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  H x + u/2 + a1, x + u/2 + a1 + a2, y + v/8 + P/2\n"
      "  H x + W - u/4, x + W - u/2 - a3/2, y + v/8\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b2/2\n"
      "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + b2/2\n"
      "  H x + u/2, x + u/2 + a1, y + v/8 + P + b2/2\n"
      "  H x + W - u/2, x + W - u/2 - a3, y + v/8 + P + b2/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 spans the full width beneath the row of 1, 2 and 4. With a1 = 30, a2 = 40 and a4 =
  // 30, an a3 of 80 gives K = 100, while an a3 of 140 gives K = 140 and leaves the upper row 40
  // short. The H at P/2 covers that shortfall back to the right edge of 4.
  rows.push_back({"ρ",
      member_sizes(4) +
      "let K = max(a3, a1 + a2 + a4)\n"
      "let P = max(b1, b2, b4)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  V x + W - u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, P side s1\n"
      "  D 2: x + u/2 + a1, y + v/8, a2, P side \"\"\n"
      "  D 4: x + u/2 + a1 + a2, y + v/8, a4, P side s2\n"
      "  D 3: x + u/2, y + v/8 + P, K, b3 side \"\"\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  H x + W - u/4, x + u/2 + a1 + a2 + a4/2, y + v/8\n"
      "  H x + W - u/2, x + u/2 + a1 + a2 + a4, y + v/8 + P/2\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b3/2\n"
      "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + b3/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The diagonal of ι, but the left vertical feeds the top centre of 1, leaving the left side of 1
  // free for the line down to 2. With v = 32, b1 = 40 and b2 = 20, that line runs from y + 24 to y
  // + 54. The right-hand points assume the right edge of 2 lies at x + W - u/4.
  rows.push_back({"κ",
      member_sizes(2) +
      stubs() +
      "order 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, b1 side s1\n"
      "  D 2: x + u/2 + a1, y + v/8 + b1, a2, b2 side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  V x + u/2, y + v/8 + b1/2, y + v/8 + b1 + b2/2\n"
      "  H x + u/2, x + u/2 + a1, y + v/8 + b1 + b2/2\n"
      "  H x + u/2 + a1, x + W - u/4 - a2/2, y + v/8 + b1/2\n"
      "  V x + W - u/4 - a2/2, y + v/8 + b1/2, y + v/8 + b1\n"
      "  V x + W - u/4, y + v/8 + b1 + b2/2, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The κ wiring with members 1 and 2 as the upper row. The return line passes beneath both to the
  // left edge of 3, and the line into the top of 3 starts at the right edge of 2.
  rows.push_back({"π",
      member_sizes(3) +
      "let P = max(b1, b2)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, P side s1\n"
      "  D 2: x + u/2 + a1, y + v/8, a2, P side \"\"\n"
      "  D 3: x + u/2 + a1 + a2, y + v/8 + P, a3, b3 side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b3/2\n"
      "  H x + u/2, x + u/2 + a1 + a2, y + v/8 + P + b3/2\n"
      "  H x + u/2 + a1 + a2, x + W - u/4 - a3/2, y + v/8 + P/2\n"
      "  V x + W - u/4 - a3/2, y + v/8 + P/2, y + v/8 + P\n"
      "  V x + W - u/4, y + v/8 + P + b3/2, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Here the lower row holds the pair, so P comes from b2 and b3, and b1 alone sets the drop. The
  // line from the right side of 1 crosses above member 2, at b1/2, before dropping onto the top
  // centre of 3.
  rows.push_back({"ο",
      member_sizes(3) +
      "let P = max(b2, b3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, b1 side s1\n"
      "  D 2: x + u/2 + a1, y + v/8 + b1, a2, P side \"\"\n"
      "  D 3: x + u/2 + a1 + a2, y + v/8 + b1, a3, P side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  V x + u/2, y + v/8 + b1/2, y + v/8 + b1 + P/2\n"
      "  H x + u/2, x + u/2 + a1, y + v/8 + b1 + P/2\n"
      "  H x + u/2 + a1, x + W - u/4 - a3/2, y + v/8 + b1/2\n"
      "  V x + W - u/4 - a3/2, y + v/8 + b1/2, y + v/8 + b1\n"
      "  V x + W - u/4, y + v/8 + b1 + P/2, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 lies flush left under 1 and 2, so the return line reaches its left edge without an H.
  // K may exceed a1 + a2; the line towards member 4 still starts at a1 + a2, the actual right edge
  // of 2, so no gap opens when a3 is the wider.
  rows.push_back({"υ",
      member_sizes(4) +
      "let K = max(a3, a1 + a2)\n"
      "let P = max(b1, b2)\n"
      "let Q = max(b3, b4)\n" +
      stubs() +
      "order 4, 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + H/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, a1, P side s1\n"
      "  D 2: x + u/2 + a1, y + v/8, a2, P side \"\"\n"
      "  D 3: x + u/2, y + v/8 + P, K, Q side \"\"\n"
      "  D 4: x + u/2 + K, y + v/8 + P, a4, Q side s2\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  H x + u/2 + a1 + a2, x + W - u/4 - a4/2, y + v/8 + P/2\n"
      "  V x + W - u/4 - a4/2, y + v/8 + P/2, y + v/8 + P\n"
      "  V x + W - u/4, y + v/8 + P + Q/2, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 1, 3, 5 and 4 form a two-by-two grid, with 2 above and to the left of it. Pairing
  // widths by column and heights by row keeps the cells flush: a2 = 20, a1 = 30 and a5 = 40 put
  // both 3 and 4 at xl + 60. The right bus is given the two row mid-heights; the left gets the
  // middle of 2 and the grid's bottom edge, where the last H meets the centre of 5.
  rows.push_back({"φ",
      member_sizes(5) +
      "let c1 = max(a1, a5)\n"
      "let r1 = max(b1, b3)\n"
      "let c2 = max(a3, a4)\n"
      "let r2 = max(b4, b5)\n" +
      stubs() +
      "order 3, 4, 1, 5, 2\n"
      "if up\n" +
      bus(2, "xl", "y + b2/2", "y + b2 + r1 + r2") +
      bus(2, "xr", "y + b2 + r1/2", "y + b2 + r1 + r2/2") +
      "  D 2: xl, y, a2, b2 side \"\"\n"
      "  D 1: xl + a2, y + b2, c1, r1 side s1\n"
      "  D 3: xl + a2 + c1, y + b2, c2, r1 side \"\"\n"
      "  D 5: xl + a2, y + b2 + r1, c1, r2 lead 1 side s2\n"
      "  D 4: xl + a2 + c1, y + b2 + r1, c2, r2 side \"\"\n"
      "  H xl + a2, xl + a2 + c1/2, y + b2/2\n"
      "  V xl + a2 + c1/2, y + b2/2, y + b2\n"
      "  V xl + a2, y + b2 + r1/2, y + b2 + r1 + r2/2\n"
      "  H xl, xl + a2 + c1/2, y + b2 + r1 + r2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The φ grid with member 4 added below it, in the same column as 2. Column names shift: c1 is
  // now the 2 and 4 column, and the grid uses c2 and c3. With b2 = 20, r1 = 40, r2 = 30 and b4 =
  // 20, member 4 starts at y + 90 and its line runs at y + 100, then up to the bottom centre of 6.
  rows.push_back({"ψ",
      member_sizes(6) +
      "let c1 = max(a2, a4)\n"
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b5, b6)\n"
      "let c2 = max(a1, a6)\n"
      "let c3 = max(a3, a5)\n" +
      stubs() +
      "order 3, 5, 1, 6, 2, 4\n"
      "if up\n" +
      bus(2, "xl", "y + b2/2", "y + b2 + r1 + r2 + b4/2") +
      bus(2, "xr", "y + b2 + r1/2", "y + b2 + r1 + r2/2") +
      "  D 2: xl, y, c1, b2 side \"\"\n"
      "  D 4: xl, y + b2 + r1 + r2, c1, b4 side \"\"\n"
      "  D 1: xl + c1, y + b2, c2, r1 side s1\n"
      "  D 3: xl + c1 + c2, y + b2, c3, r1 side \"\"\n"
      "  D 6: xl + c1, y + b2 + r1, c2, r2 lead 1 side s2\n"
      "  D 5: xl + c1 + c2, y + b2 + r1, c3, r2 side \"\"\n"
      "  H xl + c1, xl + c1 + c2/2, y + b2/2\n"
      "  V xl + c1 + c2/2, y + b2/2, y + b2\n"
      "  V xl + c1, y + b2 + r1/2, y + b2 + r1 + r2/2\n"
      "  H xl + c1, xl + c1 + c2/2, y + b2 + r1 + r2 + b4/2\n"
      "  V xl + c1 + c2/2, y + b2 + r1 + r2, y + b2 + r1 + r2 + b4/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Members 1 and 2 share column c1, with 3 to the right of 2, so the line from 1 to xr crosses
  // the empty corner above 3. The bottom H ends at xr - a3/2, which is the centre of 3 only while
  // its right edge lies on xr; keep c1, a3 and xr in step.
  rows.push_back({"ω",
      member_sizes(3) +
      "let c1 = max(a1, a2)\n"
      "let r1 = max(b2, b3)\n" +
      stubs() +
      "order 1, 2, 3\n"
      "if up\n" +
      bus(2, "xl", "y + v/8", "y + v/8 + b1 + r1") +
      bus(2, "xr", "y + v/8 + b1/2", "y + v/8 + b1 + r1/2") +
      "  D 1: x + u/2, y + v/8, c1, b1 side s1\n"
      "  H xl, x + u/2 + c1/2, y + v/8\n"
      "  H x + u/2 + c1, xr, y + v/8 + b1/2\n"
      "  V x + u/2, y + v/8 + b1/2, y + v/8 + b1 + r1/2\n"
      "  D 2: x + u/2, y + v/8 + b1, c1, r1 side \"\"\n"
      "  D 3: x + u/2 + c1, y + v/8 + b1, a3, r1 lead 1 side s2\n"
      "  H xl, xr - a3/2, y + v/8 + b1 + r1\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // clang-format on
}

}  // namespace amp
