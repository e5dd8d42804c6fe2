/*
 * Appends one template row per absorption code, each placing member 1 with the node's own lead
 * direction and side and wiring the other members around it. The stubs are drawn in any case; the
 * rest needs L from 0 to 1 and a side text. In all rows but the first, a wire from the cell's top
 * centre feeds the third-lead column within the top v/4. Some wire ends are measured from the
 * cell's top and others from its bottom or right edge, so they meet only while W and H match the
 * members' sizes plus the margins.
 */
#include "diagram/render/rule_templates.h"

namespace amp {

// The absorption codes: a three-terminal part with the elements across two of its terminals.
void add_absorption_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"┿",
      member_sizes(2) +
      "let M = u*max(w1, w2)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + v*h1/2, y + H - v*h2/2\n"
      "  V x + W - u/4, y + v*h1/2, y + H - v*h2/2\n"
      "  D 1: x + u/4, y, M, v*h1 lead L side S\n"
      "  D 2: x + u/4, y + v*h1, M, v*h2 side \"\"\n"
      "end\n",
      TemplateHalves::Turned});
  // Member 2 sits upper left, between the left bus and member 1's third-lead column; member 1 sits
  // lower right, its left lead running beneath member 2. The left bus ends at a height taken from
  // the bottom edge, so H must be v*(h1 + h2 + 3/8): with v = 80 and both heights 1, H is 190 and
  // both ways give 150.
  rows.push_back({"┾",
      member_sizes(2) +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + 3*v/8 + v*h2/2, y + H - v*h1/2\n"
      "  V x + W - u/4, y + H - v*h1/2, y + H/2\n"
      "  D 2: x + u/4, y + 3*v/8, u*w2, v*h2 side \"\"\n"
      "  H x + u/4 + u*w2, x + u/4 + u*w2 + u*w1/2, y + 3*v/8 + v*h2/2\n"
      "  D 1: x + u/4 + u*w2, y + 3*v/8 + v*h2, u*w1, v*h1 lead L side S\n"
      "  H x + u/4, x + u/4 + u*w2, y + 3*v/8 + v*h2 + v*h1/2\n"
      "  V x + u/4 + u*w2 + u*w1/2, y + v/4, y + 3*v/8 + v*h2\n"
      "  H x + W/2, x + u/4 + u*w2 + u*w1/2, y + v/4\n"
      "  tie V x + W/2, y, y + v/4\n"
      "end\n",
      TemplateHalves::Turned});
  // The left-right counterpart of "┾": member 2 now joins the third-lead column to the right bus,
  // and member 1's right lead passes beneath it. With u = 100 and both widths 1, member 1 spans 25
  // to 125, member 2 spans 125 to 225, and the bus stands at 225 when W is 250.
  rows.push_back({"╆",
      member_sizes(2) +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + H - v*h1/2, y + H/2\n"
      "  V x + W - u/4, y + 3*v/8 + v*h2/2, y + H - v*h1/2\n"
      "  D 1: x + u/4, y + 3*v/8 + v*h2, u*w1, v*h1 lead L side S\n"
      "  H x + u/4 + u*w1, x + u/4 + u*w1 + u*w2, y + 3*v/8 + v*h2 + v*h1/2\n"
      "  D 2: x + u/4 + u*w1, y + 3*v/8, u*w2, v*h2 side \"\"\n"
      "  H x + u/4 + u*w1/2, x + u/4 + u*w1, y + 3*v/8 + v*h2/2\n"
      "  V x + u/4 + u*w1/2, y + v/4, y + 3*v/8 + v*h2\n"
      "  H x + W/2, x + u/4 + u*w1/2, y + v/4\n"
      "  tie LINE x + W/2, y, x + W/2, y + v/4\n"
      "end\n",
      TemplateHalves::Turned});
  // Members 2 and 3 share the height R so that their leads lie on one line: with v = 80 and
  // heights 1 and 2, R is 160 and the line is at 110. The third-lead column is drawn in two parts
  // that both end on that line, so the wires meet there instead of merely crossing.
  rows.push_back({"╀",
      member_sizes(3) +
      "let R = v*max(h2, h3)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + 3*v/8 + R/2, y + H - v*h1/2\n"
      "  V x + W - u/4, y + 3*v/8 + R/2, y + H - v*h1/2\n"
      "  D 2: x + u/4, y + 3*v/8, u*w2, R side \"\"\n"
      "  D 1: x + u/4 + u*w2, y + 3*v/8 + R, u*w1, v*h1 lead L side S\n"
      "  D 3: x + u/4 + u*w2 + u*w1, y + 3*v/8, u*w3, R side \"\"\n"
      "  H x + u/4 + u*w2, x + u/4 + u*w2 + u*w1, y + 3*v/8 + R/2\n"
      "  H x + u/4, x + u/4 + u*w2, y + 3*v/8 + R + v*h1/2\n"
      "  H x + W - u/4, x + W - u/4 - u*w3, y + 3*v/8 + R + v*h1/2\n"
      "  V x + u/4 + u*w2 + u*w1/2, y + v/4, y + 3*v/8 + R/2\n"
      "  V x + u/4 + u*w2 + u*w1/2, y + 3*v/8 + R/2, y + 3*v/8 + R\n"
      "  H x + u/4 + u*w2 + u*w1/2, x + W/2, y + v/4\n"
      "  tie V x + W/2, y + v/4, y\n"
      "end\n",
      TemplateHalves::Turned});
  // `c` is the offset of member 1's leads, and the right bus starts at the higher of c and the
  // stub. With v = 80 and all heights 1, c is 150 and H/2 is 135, so it starts at the stub; with
  // h2 = 2, H/2 is 175 and it starts at c. When member 2 is wider than members 3 and 1 together, a
  // wire fills the gap out to E.
  rows.push_back({"╁",
      member_sizes(3) +
      "let c = 3*v/8 + v*h3 + v*h1/2\n"
      "let E = u*max(w2, w1 + w3)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + 3*v/8 + v*h3/2, y + H - v*h2/2\n"
      "  if c > H/2\n"
      "    V x + W - u/4, y + H/2, y + H - v*h2/2\n"
      "  else\n"
      "    V x + W - u/4, y + c, y + H - v*h2/2\n"
      "  end\n"
      "  D 3: x + u/4, y + 3*v/8, u*w3, v*h3 side \"\"\n"
      "  D 1: x + u/4 + u*w3, y + 3*v/8 + v*h3, u*w1, v*h1 lead L side S\n"
      "  H x + u/4, x + u/4 + u*w3, y + c\n"
      "  if u*w3 + u*w1 < E\n"
      "    H x + u/4 + u*w3 + u*w1, x + u/4 + E, y + c\n"
      "  end\n"
      "  D 2: x + u/4, y + 3*v/8 + v*h3 + v*h1, E, v*h2 side \"\"\n"
      "  H x + u/4 + u*w3, x + u/4 + u*w3 + u*w1/2, y + 3*v/8 + v*h3/2\n"
      "  V x + u/4 + u*w3 + u*w1/2, y + v/4, y + 3*v/8 + v*h3\n"
      "  H x + u/4 + u*w3 + u*w1/2, x + W/2, y + v/4\n"
      "  tie V x + W/2, y + v/4, y\n"
      "  if c > H/2\n"
      "  else\n"
      "  end\n"
      "end\n",
      TemplateHalves::Turned});
  // Member 3 moves to the right of the third-lead column, so the choice between c and the stub
  // falls on the left bus. The filler wire now extends member 3's line: with u = 100, w1 = w3 = 1
  // and w2 = 3, it runs from 225 to 325, while member 1's right lead runs from 125 to 325.
  rows.push_back({"╉",
      member_sizes(3) +
      "let c = 3*v/8 + v*h3 + v*h1/2\n"
      "let E = u*max(w2, w1 + w3)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + W - u/4, y + 3*v/8 + v*h3/2, y + H - v*h2/2\n"
      "  if c > H/2\n"
      "    V x + u/4, y + H/2, y + H - v*h2/2\n"
      "  else\n"
      "    V x + u/4, y + c, y + H - v*h2/2\n"
      "  end\n"
      "  D 3: x + u/4 + u*w1, y + 3*v/8, u*w3, v*h3 side \"\"\n"
      "  if u*w3 + u*w1 < E\n"
      "    H x + u/4 + u*w3 + u*w1, x + u/4 + E, y + 3*v/8 + v*h3/2\n"
      "  end\n"
      "  D 1: x + u/4, y + 3*v/8 + v*h3, u*w1, v*h1 lead L side S\n"
      "  H x + u/4 + u*w1, x + u/4 + E, y + c\n"
      "  D 2: x + u/4, y + 3*v/8 + v*h3 + v*h1, E, v*h2 side \"\"\n"
      "  H x + u/4 + u*w1/2, x + u/4 + u*w1, y + 3*v/8 + v*h3/2\n"
      "  V x + u/4 + u*w1/2, y + v/4, y + 3*v/8 + v*h3\n"
      "  H x + u/4 + u*w1/2, x + W/2, y + v/4\n"
      "  tie V x + W/2, y + v/4, y\n"
      "  if c > H/2\n"
      "  else\n"
      "  end\n"
      "end\n",
      TemplateHalves::Turned});
  // Members 3 and 4 flank the third-lead column, member 1 hangs below between them, and member 2
  // spans the bottom at width E. The buses need no case for the stub: with v = 80 and all heights
  // 1 they run from 70 to 230 and the stub lies at 135.
  rows.push_back({"╂",
      member_sizes(4) +
      "let A = v*max(h3, h4)\n"
      "let c = 3*v/8 + A + v*h1/2\n"
      "let E = u*max(w2, w1 + w3 + w4)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + 3*v/8 + A/2, y + H - v*h2/2\n"
      "  V x + W - u/4, y + 3*v/8 + A/2, y + H - v*h2/2\n"
      "  D 3: x + u/4, y + 3*v/8, u*w3, A side \"\"\n"
      "  D 1: x + u/4 + u*w3, y + 3*v/8 + A, u*w1, v*h1 lead L side S\n"
      "  D 4: x + u/4 + u*w3 + u*w1, y + 3*v/8, u*w4, A side \"\"\n"
      "  D 2: x + u/4, y + 3*v/8 + v*h1 + A, E, v*h2 side \"\"\n"
      "  H x + u/4 + u*w3, x + u/4 + u*w3 + u*w1, y + 3*v/8 + A/2\n"
      "  if u*w3 + u*w1 + u*w4 < E\n"
      "    H x + u/4 + u*w3 + u*w1 + u*w4, x + u/4 + E, y + 3*v/8 + A/2\n"
      "  end\n"
      "  H x + u/4, x + u/4 + u*w3, y + c\n"
      "  H x + u/4 + E, x + u/4 + u*w1 + u*w3, y + c\n"
      "  V x + u/4 + u*w3 + u*w1/2, y + v/4, y + 3*v/8 + A/2\n"
      "  V x + u/4 + u*w3 + u*w1/2, y + 3*v/8 + A/2, y + 3*v/8 + A\n"
      "  H x + u/4 + u*w3 + u*w1/2, x + W/2, y + v/4\n"
      "  tie V x + W/2, y + v/4, y\n"
      "end\n",
      TemplateHalves::Turned});
  // Both members take the width M, so their right ends line up, and they get opposite lead
  // directions, L and 1 - L. The wiring is crossed: member 1's third lead joins member 2's right
  // end, and member 2's third lead joins member 1's right end through the bottom wire and the
  // right bus. The two left ends share the left bus.
  rows.push_back({"〓",
      member_sizes(2) +
      "let M = u*max(w1, w2)\n" +
      stubs() +
      "if L >= 0 and L <= 1 and S != \"\"\n"
      "  V x + u/4, y + v/4 + v*h1/2, y + v/4 + v*h1 + v*h2/2\n"
      "  V x + W - u/4, y + v/4 + v*h1/2, y + v/4 + v*h1 + v*h2\n"
      "  V x + W/2, y, y + v/4\n"
      "  H x + u/4 + M/2, x + u/4 + M + u/8, y + v/4\n"
      "  H x + u/4 + M, x + W - u/4, y + v/4 + v*h1/2\n"
      "  D 1: x + u/4, y + v/4, M, v*h1 lead L side s1\n"
      "  D 2: x + u/4, y + v/4 + v*h1, M, v*h2 lead 1 - L side s2\n"
      "  H x + u/4 + M/2, x + W - u/4, y + H - v/8\n"
      "  # The wire from the third leads down to member 2's right end crosses\n"
      "  # member 1's right-hand wire u/8 beyond member 1's end, so the two\n"
      "  # stay apart.\n"
      "  V x + u/4 + M + u/8, y + v/4, y + v/4 + v*h1 + v*h2/2\n"
      "  H x + u/4 + M, x + u/4 + M + u/8, y + v/4 + v*h1 + v*h2/2\n"
      "end\n",
      TemplateHalves::Turned});
  // clang-format on
}

}  // namespace amp
