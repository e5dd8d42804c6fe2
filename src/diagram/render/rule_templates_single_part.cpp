/*
 * Builds template text for drawing one three-terminal part, member 1, together with the parts
 * joined to its terminals, and appends it to the caller's rows. Each text first declares sizes,
 * then derives shared column widths and row heights with let lines, then places cells with D and
 * lines with H and V, y growing downward. Nothing is evaluated here: the compiler sees only
 * strings, so an undeclared name or a wrong order of pieces still builds. Mirrored rows write the
 * up half alone and name their members in an order line, column by column from right to left;
 * Written rows spell out both halves.
 */
#include "diagram/render/rule_templates.h"

namespace amp {

namespace {

// T: the higher of the stub and the height `c` at which the left bus meets
// a row end; the bus starts there.
std::string bus_top(const std::string& c) {
  // The argument is pasted into the template as text, so the names in it must already be declared:
  // callers put this piece after the let lines it relies on. It adds the names c and T to the
  // template. With y = 0 and H = 100 the stub is at 50: c = 40 gives T = 40, so the bus starts at
  // the row and passes the stub on its way down, while c = 60 gives T = 50, so it starts at the
  // stub.
  return "let c = " + c + "\n" +  //
         "if c > y + H/2\n"
         "  let T = y + H/2\n"
         "else\n"
         "  let T = c\n"
         "end\n";
}

// ▲ and ◆: members 2 and 1 stepping down between two columns, the left of
// the lower member 3 under the upper member 4 (▲) or 5 (◆); the right column
// holds 5 alone (▲), whose row end the right bus reaches along the bottom,
// or 6 above 4 (◆).
std::string columns_beside_row(bool four_on_the_right) {
  // Both shapes share three levels: the top row of height P, member 2 of height b2, and the bottom
  // row of height Q. With P = 20, b2 = 30 and Q = 40 the bottom row starts at y + 50 and its
  // centre line is at y + 70. The down half swaps the outer columns but keeps 2 to the left of 1,
  // so it is not a mirror image of the up half and has to be written out.
  const bool four = four_on_the_right;
  // The member over 3. K and P already take its width and height into account, so only its number
  // changes in the D lines; its cell has the same size as the column and row it stands in.
  const std::string left_top = four ? "5" : "4";
  const std::string right_top = four ? "6" : "5";
  // Pasted into sums without brackets, so it must stay a single name. The choice also has to match
  // the let lines: L is declared for the six-member shape alone, and the five-member shape must
  // use a5 directly.
  const std::string right = four ? "L" : "a5";  // the right column's width
  // Joins the bottom of the left column to the left end of 1, passing beneath 2. Each shape emits
  // it once in its up half, but at a different point: the five-member shape puts it before the
  // drop onto 1, and the six-member shape puts it after. In the other slot the five-member shape
  // draws the run from the right bus under 5, which the six-member shape doesn't need because 4
  // fills that space.
  const std::string bottom_left = "  H x + u/4 + K, x + u/4 + K + a2, y + P + b2 + Q/2\n";
  // clang-format off
  return member_sizes(four ? 6 : 5) +
      (four ? "let K = max(a3, a5)\n"
              "let L = max(a4, a6)\n"
              "let P = max(b5, b6)\n"
              "let Q = max(b1, b3, b4)\n"
            : "let K = max(a3, a4)\n"
              "let P = max(b4, b5)\n"
              "let Q = max(b1, b3)\n") +
      stubs() +
      "if up\n"
      "  V x + u/4, y + P/2, y + P + b2 + Q/2\n"
      "  V x + W - u/4, y + P/2, y + P + b2 + Q/2\n"
      "  D " + left_top + ": x + u/4, y, K, P side \"\"\n"
      "  D 3: x + u/4, y + P + b2, K, Q side \"\"\n"
      "  D 2: x + u/4 + K, y + P, a2, b2 side \"\"\n"
      "  D 1: x + u/4 + K + a2, y + P + b2, a1, Q side s1\n"
      "  D " + right_top + ": x + u/4 + K + a2 + a1, y, " + right + ", P side \"\"\n" +
      (four ? "  D 4: x + u/4 + K + a2 + a1, y + P + b2, L, Q side \"\"\n" : "") +
      "  H x + u/4 + K, x + u/4 + K + a2 + a1, y + P/2\n"
      "  V x + u/4 + K, y + P/2, y + P + b2/2\n"
      "  H x + u/4 + K + a2, x + u/4 + K + a2 + a1/2, y + P + b2/2\n" +
      (four ? "" : bottom_left) +
      "  V x + u/4 + K + a2 + a1/2, y + P + b2/2, y + P + b2\n" +
      (four ? bottom_left : "  H x + W - u/4, x + W - u/4 - a5, y + P + b2 + Q/2\n") +
      "end\n"
      "if down\n"
      "  V x + u/4, y + P/2, y + P + b2 + Q/2\n"
      "  V x + W - u/4, y + P/2, y + P + b2 + Q/2\n"
      "  D " + right_top + " other: x + u/4, y, " + right + ", P side \"\"\n" +
      (four ? "  D 4 other: x + u/4, y + P + b2, L, Q side \"\"\n" : "") +
      "  D 2: x + u/4 + " + right + ", y + P, a2, b2 side \"\"\n"
      "  D 1: x + u/4 + " + right + " + a2, y + P + b2, a1, Q side opp(s1)\n"
      "  D " + left_top + " other: x + u/4 + " + right + " + a2 + a1, y, K, P side \"\"\n"
      "  D 3 other: x + u/4 + " + right + " + a2 + a1, y + P + b2, K, Q side \"\"\n"
      "  H x + u/4 + " + right + ", x + u/4 + " + right + " + a2 + a1, y + P/2\n"
      "  V x + u/4 + " + right + ", y + P/2, y + P + b2/2\n"
      "  H x + u/4 + " + right + " + a2, x + u/4 + " + right + " + a2 + a1/2, y + P + b2/2\n"
      "  V x + u/4 + " + right + " + a2 + a1/2, y + P + b2/2, y + P + b2\n"
      "  H x + u/4" + (four ? " + L" : "") + ", x + u/4 + " + right + " + a2, y + P + b2 + Q/2\n"
      "end\n";
  // clang-format on
}

}  // namespace

// One three-terminal part with the parts alone on its terminals.
void add_single_part_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"α",
      member_sizes(2) +
      "order 2, 1\n"
      "if up\n"
      "  H x, x + u/4, y + H/2\n"
      "  V x + u/4, y + H/2, y + v/16\n"
      "  D 1: x + u/2, y + v/8, a1, H - v/4 side s1\n"
      "  H x + u/4, x + u/2 + a1/2, y + v/16\n"
      "  V x + u/2 + a1/2, y + v/16, y + v/8\n"
      "  D 2: x + u/2 + a1, y + v/8, a2, H - v/4 side \"\"\n"
      "  H x + W - u/4, x + W, y + H/2\n"
      "  V x + u/2, y + H/2, y + H - v/16\n"
      "  V x + W - u/4, y + H/2, y + H - v/16\n"
      "  H x + u/2, x + W - u/4, y + H - v/16\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The part lies on the stubs' row, its slider's lead rising to the row of
  // the part on the slider: the part's cell reaches from that row down to the
  // stubs and as far again. Its other end returns to the right bus along the
  // stubs' row, or, when the part on the slider reaches below that row, along
  // the middle of the band beneath it.
  rows.push_back({"ε",
      member_sizes(2) +
      "let top = int(y + b2/2)\n"
      "H x, x + u/4, y + H/2\n"
      "H x + W - u/4, x + W, y + H/2\n"
      "order 2, 1\n"
      "if up\n"
      "  D 1: x + u/4, top, a1, 2*(int(y + H/2) - top) side s1\n"
      "  H lead(x + u/4, a1), x + u/4 + a1, top\n"
      "  D 2: x + u/4 + a1, y, a2, b2 side \"\"\n"
      "  if b2 > H/2\n"
      "    V x + u/4 + a1, y + H/2, y + b2 + b1/2\n"
      "    V x + u/4 + a1 + a2, top, y + b2 + b1/2\n"
      "    H x + u/4 + a1, x + u/4 + a1 + a2, y + b2 + b1/2\n"
      "  else\n"
      "    V x + u/4 + a1 + a2, top, y + H/2\n"
      "    H x + u/4 + a1, x + u/4 + a1 + a2, y + H/2\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // There is no left bus: 1 starts at x itself, and the cells are inset by v/8 above and below to
  // stay centred on the stub row, since v/8 + (H - v/4)/2 = H/2. The line from the top of 1 passes
  // over 2 and comes down at x + a1 + a2, which meets the right stub at x + W - u/4 only if W = a1
  // + a2 + u/4.
  rows.push_back({"γ",
      member_sizes(2) +
      "order 2, 1\n"
      "if up\n"
      "  D 1: x, y + v/8, a1, H - v/4 side s1\n"
      "  D 2: x + a1, y + v/8, a2, H - v/4 side \"\"\n"
      "  V x + a1/2, y + v/16, y + v/8\n"
      "  H x + a1/2, x + a1 + a2, y + v/16\n"
      "  V x + a1 + a2, y + v/16, y + H/2\n"
      "  H x + W - u/4, x + W, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 stands above 2 in a column of width K, and 1 shares the lower row with 2, so P makes
  // their centre lines agree. The line from the top of 1 goes up to the middle of 3 and turns
  // right to its left end. The stub lines are drawn inside the half here, without stubs(). With b3
  // = 30, P = 40 and H = 70 the row centres are y + 15 and y + 55, and the stub row at y + 35
  // falls between them.
  rows.push_back({"ζ",
      member_sizes(3) +
      "let K = max(a2, a3)\n"
      "let P = max(b1, b2)\n"
      "order 3, 2, 1\n"
      "if up\n"
      "  H x, x + u/4, y + H/2\n"
      "  V x + u/4, y + H/2, y + b3 + P/2\n"
      "  D 1: x + u/4, y + b3, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + b3/2, y + b3\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b3/2\n"
      "  D 3: x + u/4 + a1, y, K, b3 side \"\"\n"
      "  D 2: x + u/4 + a1, y + b3, K, P side \"\"\n"
      "  V x + W - u/4, y + b3/2, y + b3 + P/2\n"
      "  H x + W - u/4, x + W, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The three cells lie in one row, so two lines have to go around them: the left stub climbs to y
  // + v/16 and runs over 2 to the top of 1, and the left end of 2 drops to y + H - v/16 and runs
  // under the whole row to the right bus. The drop onto 1 and the end of the upper run use the
  // same int() expression; change both together or the corner opens.
  rows.push_back({"β",
      member_sizes(3) +
      "order 3, 1, 2\n"
      "if up\n"
      "  H x, x + u/4, y + H/2\n"
      "  V x + u/4, y + H/2, y + v/16\n"
      "  D 2: x + u/2, y + v/8, a2, H - v/4 side \"\"\n"
      "  V x + u/2, y + H/2, y + H - v/16\n"
      "  D 1: x + u/2 + a2, y + v/8, a1, H - v/4 side s1\n"
      "  V int(x + u/2 + a2) + a1/2, y + v/16, y + v/8\n"
      "  H x + u/4, int(x + u/2 + a2) + a1/2, y + v/16\n"
      "  D 3: x + u/2 + a2 + a1, y + v/8, a3, H - v/4 side \"\"\n"
      "  V x + W - u/4, y + H/2, y + H - v/16\n"
      "  H x + u/2, x + W - u/4, y + H - v/16\n"
      "  H x + W - u/4, x + W, y + H/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 1 hangs below the gap between 2 and 3, and the line bridging that gap feeds its top.
  // Its ends reach the buses by runs under 2 and 3. The right run is measured back from W, so it
  // meets 1 only if W = u/2 + a2 + a1 + a3: with u = 8, a2 = 20, a1 = 10 and a3 = 30, W is 64 and
  // the run goes from x + 62 to x + 32, where 1 ends.
  rows.push_back({"☆",
      member_sizes(3) +
      "let P = max(b2, b3)\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + P + b1/2\n"
      "  V x + W - u/4, y + P/2, y + P + b1/2\n"
      "  D 2: x + u/4, y, a2, P side \"\"\n"
      "  D 1: x + u/4 + a2, y + P, a1, b1 side s1\n"
      "  D 3: x + u/4 + a2 + a1, y, a3, P side \"\"\n"
      "  H x + u/4 + a2, x + u/4 + a2 + a1, y + P/2\n"
      "  H x + u/4, x + u/4 + a2, y + P + b1/2\n"
      "  H x + W - u/4, x + W - u/4 - a3, y + P + b1/2\n"
      "  V x + u/4 + a2 + a1/2, y + P/2, y + P\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Here 2 takes the place of the run between the left bus and 1, so the lower row needs a drawn
  // line only under 4. K gives 3 and 2 the same cell width, which makes the upper link and the
  // left edge of 1 start at the same x.
  rows.push_back({"△",
      member_sizes(4) +
      "let K = max(a2, a3)\n"
      "let P = max(b3, b4)\n"
      "let Q = max(b1, b2)\n" +
      stubs() +
      "order 4, 1, 3, 2\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + P + Q/2\n"
      "  V x + W - u/4, y + P/2, y + P + Q/2\n"
      "  D 3: x + u/4, y, K, P side \"\"\n"
      "  D 2: x + u/4, y + P, K, Q side \"\"\n"
      "  D 1: x + u/4 + K, y + P, a1, Q side s1\n"
      "  D 4: x + u/4 + K + a1, y, a4, P side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + a1, y + P/2\n"
      "  H x + W - u/4, x + W - u/4 - a4, y + P + Q/2\n"
      "  V x + u/4 + K + a1/2, y + P/2, y + P\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The lower row is filled from bus to bus by 2, 1 and 3, so no run is drawn in it. This depends
  // on both rows using the column widths K and L: with a3 = 20 and a5 = 30, a cell for 3 of its
  // own width would end 10 short of the right bus.
  rows.push_back({"◇",
      member_sizes(5) +
      "let K = max(a2, a4)\n"
      "let L = max(a3, a5)\n"
      "let P = max(b4, b5)\n"
      "let Q = max(b1, b2, b3)\n" +
      stubs() +
      "order 5, 3, 1, 4, 2\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + P + Q/2\n"
      "  V x + W - u/4, y + P/2, y + P + Q/2\n"
      "  D 4: x + u/4, y, K, P side \"\"\n"
      "  D 2: x + u/4, y + P, K, Q side \"\"\n"
      "  D 1: x + u/4 + K, y + P, a1, Q side s1\n"
      "  D 5: x + u/4 + K + a1, y, L, P side \"\"\n"
      "  D 3: x + u/4 + K + a1, y + P, L, Q side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + a1, y + P/2\n"
      "  V x + u/4 + K + a1/2, y + P/2, y + P\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The link between 3 and 4 drops at the left end of 2, and the right end of 2 leads on to the
  // top of 1, one level lower. With P = 20, b2 = 30 and b1 = 40 the link is at y + 10, the middle
  // of 2 at y + 35 and the bottom runs at y + 70. The down half exchanges 3 and 4 but still steps
  // from 2 to 1 rightward, so an edit to one half must be repeated in the other with a3 and a4
  // swapped.
  rows.push_back({"★",
      member_sizes(4) +
      "let P = max(b3, b4)\n" +
      stubs() +
      "if up\n"
      "  V x + u/4, y + P/2, y + P + b2 + b1/2\n"
      "  V x + W - u/4, y + P/2, y + P + b2 + b1/2\n"
      "  D 3: x + u/4, y, a3, P side \"\"\n"
      "  D 2: x + u/4 + a3, y + P, a2, b2 side \"\"\n"
      "  D 1: x + u/4 + a3 + a2, y + P + b2, a1, b1 side s1\n"
      "  D 4: x + u/4 + a3 + a2 + a1, y, a4, P side \"\"\n"
      "  H x + u/4 + a3, x + u/4 + a3 + a2 + a1, y + P/2\n"
      "  V x + u/4 + a3, y + P/2, y + P + b2/2\n"
      "  H x + u/4 + a3 + a2, x + u/4 + a3 + a2 + a1/2, y + P + b2/2\n"
      "  V x + u/4 + a3 + a2 + a1/2, y + P + b2/2, y + P + b2\n"
      "  H x + u/4, x + u/4 + a3 + a2, y + P + b2 + b1/2\n"
      "  H x + W - u/4, x + W - u/4 - a4, y + P + b2 + b1/2\n"
      "end\n"
      "if down\n"
      "  V x + u/4, y + P/2, y + P + b2 + b1/2\n"
      "  V x + W - u/4, y + P/2, y + P + b2 + b1/2\n"
      "  D 4 other: x + u/4, y, a4, P side \"\"\n"
      "  D 2: x + u/4 + a4, y + P, a2, b2 side \"\"\n"
      "  D 1: x + u/4 + a4 + a2, y + P + b2, a1, b1 side opp(s1)\n"
      "  D 3 other: x + u/4 + a4 + a2 + a1, y, a3, P side \"\"\n"
      "  H x + u/4 + a4, x + u/4 + a4 + a2 + a1, y + P/2\n"
      "  V x + u/4 + a4, y + P/2, y + P + b2/2\n"
      "  H x + u/4 + a4 + a2, x + u/4 + a4 + a2 + a1/2, y + P + b2/2\n"
      "  V x + u/4 + a4 + a2 + a1/2, y + P + b2/2, y + P + b2\n"
      "  H x + u/4, x + u/4 + a4 + a2, y + P + b2 + b1/2\n"
      "  H x + W - u/4, x + W - u/4 - a3, y + P + b2 + b1/2\n"
      "end\n",
      TemplateHalves::Written});
  // Five members: 4 over 3 on the left, 5 alone on the right. The text already holds both halves,
  // hence Written.
  rows.push_back({"▲", columns_beside_row(false), TemplateHalves::Written});
  // Six members: 5 over 3 on the left, 6 over 4 on the right, again with both halves in the text.
  rows.push_back({"◆", columns_beside_row(true), TemplateHalves::Written});
  // Member 1 stands on 2, and its right end drops to the point where 2 meets 3. Its top is level
  // with the start of the right bus, so one straight run joins them. Lines locate the lower row
  // from the bottom, as y + H - P/2, but cells from the top; they agree only if H = v/8 + b1 + P.
  // With v = 16, b1 = 40 and P = 30, H is 72 and both give y + 57.
  rows.push_back({"≮",
      member_sizes(3) +
      "let K = max(a1, a2)\n"
      "let P = max(b2, b3)\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8 + b1/2, y + H - P/2\n"
      "  V x + W - u/4, y + v/8, y + H - P/2\n"
      "  D 1: x + u/4, y + v/8, K, b1 side s1\n"
      "  D 2: x + u/4, y + v/8 + b1, K, P side \"\"\n"
      "  D 3: x + u/4 + K, y + v/8 + b1, a3, P side \"\"\n"
      "  H x + u/4 + K/2, x + W - u/4, y + v/8\n"
      "  V x + u/4 + K, y + v/8 + b1/2, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The right end of 1 drops to the lower row exactly where 4 begins, and the line under 1 brings
  // 3 to the same point. The run from the top of 1 to the right bus passes above 4, whose cell
  // starts a full row lower. Lines and cells of the lower row agree when H = v/8 + P + Q.
  rows.push_back({"∪",
      member_sizes(4) +
      "let K = max(a2, a3)\n"
      "let P = max(b1, b2)\n"
      "let Q = max(b3, b4)\n" +
      stubs() +
      "order 4, 1, 3, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8 + P/2, y + H - Q/2\n"
      "  V x + W - u/4, y + v/8, y + H - Q/2\n"
      "  D 3: x + u/4, y + v/8 + P, K, Q side \"\"\n"
      "  D 2: x + u/4, y + v/8, K, P side \"\"\n"
      "  D 1: x + u/4 + K, y + v/8, a1, P side s1\n"
      "  D 4: x + u/4 + K + a1, y + v/8 + P, a4, Q side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + a1, y + H - Q/2\n"
      "  H x + W - u/4, x + u/4 + K + a1/2, y + v/8\n"
      "  V x + u/4 + K + a1, y + v/8 + P/2, y + H - Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 has a level of its own above 1, so its left end can turn down onto the top of 1. That
  // extra level can push the middle of 1 below the stub, which is why the left bus starts at T:
  // with b2 = 60, b1 = 40, P = 20 and H = 120 the row is at y + 80 but the stub at y + 60, and a
  // bus starting at the row would miss the stub.
  rows.push_back({"∝",
      member_sizes(4) +
      "let K = max(a1, a3)\n"
      "let L = max(a2, a4)\n"
      "let P = max(b3, b4)\n" +
      bus_top("y + b2 + b1/2") +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n"
      "  V x + u/4, T, y + H - P/2\n"
      "  V x + W - u/4, y + b2/2, y + H - P/2\n"
      "  D 3: x + u/4, y + b2 + b1, K, P side \"\"\n"
      "  D 1: x + u/4, y + b2, K, b1 side s1\n"
      "  D 4: x + u/4 + K, y + b2 + b1, L, P side \"\"\n"
      "  D 2: x + u/4 + K, y, L, b2 side \"\"\n"
      "  H x + u/4 + K/2, x + u/4 + K, y + b2/2\n"
      "  V x + u/4 + K/2, y + b2/2, y + b2\n"
      "  V x + u/4 + K, y + b2 + b1/2, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Now 2 sits between the left bus and 1, so 1 has a column of its own and the bottom row needs a
  // line beneath it to join 4 and 5. The bus meets the row of 2, whose centre depends on Q; the
  // let line for Q must therefore stay ahead of bus_top.
  rows.push_back({"≌",
      member_sizes(5) +
      "let K = max(a2, a4)\n"
      "let L = max(a3, a5)\n"
      "let P = max(b4, b5)\n"
      "let Q = max(b1, b2)\n" +
      bus_top("y + b3 + Q/2") +
      stubs() +
      "order 5, 3, 1, 4, 2\n"
      "if up\n"
      "  V x + u/4, T, y + H - P/2\n"
      "  V x + W - u/4, y + b3/2, y + H - P/2\n"
      "  D 4: x + u/4, y + b3 + Q, K, P side \"\"\n"
      "  D 2: x + u/4, y + b3, K, Q side \"\"\n"
      "  D 1: x + u/4 + K, y + b3, a1, Q side s1\n"
      "  D 5: x + u/4 + K + a1, y + b3 + Q, L, P side \"\"\n"
      "  D 3: x + u/4 + K + a1, y, L, b3 side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + a1, y + H - P/2\n"
      "  H x + u/4 + K + a1/2, x + u/4 + K + a1, y + b3/2\n"
      "  V x + u/4 + K + a1/2, y + b3/2, y + b3\n"
      "  V x + u/4 + K + a1, y + b3 + Q/2, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The path runs rightward through 1, turns down at the right edge of the middle column, comes
  // back through 2 and drops at the left edge to the line joining 3 and 4. The right run ends over
  // the middle of 1 only if W = u/2 + a3 + K + a4: with u = 8, a3 = 20, K = 40 and a4 = 30, W is
  // 94 and both sides give x + 42.
  rows.push_back({"≯",
      member_sizes(4) +
      "let K = max(a1, a2)\n"
      "let P = max(b3, b4)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n"
      "  V x + u/4, y + v/8 + b1/2, y + H - P/2\n"
      "  V x + W - u/4, y + v/8, y + H - P/2\n"
      "  D 3: x + u/4, y + v/8 + b1 + b2, a3, P side \"\"\n"
      "  D 2: x + u/4 + a3, y + v/8 + b1, K, b2 side \"\"\n"
      "  D 1: x + u/4 + a3, y + v/8, K, b1 side s1\n"
      "  D 4: x + u/4 + a3 + K, y + v/8 + b1 + b2, a4, P side \"\"\n"
      "  H x + u/4, x + u/4 + a3, y + v/8 + b1/2\n"
      "  H x + W - u/4, x + W - u/4 - a4 - K/2, y + v/8\n"
      "  V x + u/4 + a3 + K, y + v/8 + b1/2, y + v/8 + b1 + b2/2\n"
      "  V x + u/4 + a3, y + v/8 + b1 + b2/2, y + H - P/2\n"
      "  H x + u/4 + a3, x + u/4 + a3 + K, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The same fold through 1 and 2, with 3 filling the space between the left bus and 1, so no run
  // is drawn there. K is the left column here and L the folded one. The space beside 2 stays empty
  // for its height b2, which the lower row must include in its offset.
  rows.push_back({"∩",
      member_sizes(5) +
      "let K = max(a3, a4)\n"
      "let L = max(a1, a2)\n"
      "let P = max(b1, b3)\n"
      "let Q = max(b4, b5)\n" +
      stubs() +
      "order 5, 2, 1, 4, 3\n"
      "if up\n"
      "  V x + u/4, y + v/8 + P/2, y + H - Q/2\n"
      "  V x + W - u/4, y + v/8, y + H - Q/2\n"
      "  D 4: x + u/4, y + v/8 + P + b2, K, Q side \"\"\n"
      "  D 3: x + u/4, y + v/8, K, P side \"\"\n"
      "  D 2: x + u/4 + K, y + v/8 + P, L, b2 side \"\"\n"
      "  D 1: x + u/4 + K, y + v/8, L, P side s1\n"
      "  D 5: x + u/4 + K + L, y + v/8 + P + b2, a5, Q side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + L, y + H - Q/2\n"
      "  H x + W - u/4, x + u/4 + K + L/2, y + v/8\n"
      "  V x + u/4 + K + L, y + v/8 + P/2, y + v/8 + P + b2/2\n"
      "  V x + u/4 + K, y + v/8 + P + b2/2, y + H - Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Four levels are stacked: 3, then 1, then 2, then the row of 4 and 5. With b3 = 20, b1 = 30, b2
  // = 40, P = 10 and H = 100 they start at y, y + 20, y + 50 and y + 90; the left bus would meet 1
  // at y + 35, above the stub at y + 50, so T is y + 35. L covers 3 and 5 because they share the
  // right column despite the gap between them.
  rows.push_back({"∞",
      member_sizes(5) +
      "let K = max(a1, a2)\n"
      "let L = max(a3, a5)\n"
      "let P = max(b4, b5)\n" +
      bus_top("y + b3 + b1/2") +
      stubs() +
      "order 5, 3, 2, 1, 4\n"
      "if up\n"
      "  V x + u/4, T, y + H - P/2\n"
      "  V x + W - u/4, y + b3/2, y + H - P/2\n"
      "  D 4: x + u/4, y + b3 + b1 + b2, a4, P side \"\"\n"
      "  D 2: x + u/4 + a4, y + b3 + b1, K, b2 side \"\"\n"
      "  D 1: x + u/4 + a4, y + b3, K, b1 side s1\n"
      "  D 5: x + u/4 + a4 + K, y + b3 + b1 + b2, L, P side \"\"\n"
      "  D 3: x + u/4 + a4 + K, y, L, b3 side \"\"\n"
      "  H x + u/4 + a4, x + u/4 + a4 + K, y + H - P/2\n"
      "  H x + u/4, x + u/4 + a4, y + b3 + b1/2\n"
      "  V x + u/4 + a4 + K/2, y + b3/2, y + b3\n"
      "  H x + u/4 + a4 + K/2, x + u/4 + a4 + K, y + b3/2\n"
      "  V x + u/4 + a4 + K, y + b3 + b1/2, y + b3 + b1 + b2/2\n"
      "  V x + u/4 + a4, y + b3 + b1 + b2/2, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The fullest shape, with K, L and M as the left, folded and right columns. Member 3 replaces
  // the run from the left bus to 1, and Q keeps the two on one centre line, so Q must be declared
  // before bus_top uses it. The bottom row's cells start at b4 + Q + b2, and its lines, measured
  // from H, match them only if H is that sum plus P.
  rows.push_back({"∽",
      member_sizes(6) +
      "let K = max(a3, a5)\n"
      "let L = max(a1, a2)\n"
      "let M = max(a4, a6)\n"
      "let P = max(b5, b6)\n"
      "let Q = max(b1, b3)\n" +
      bus_top("y + b4 + Q/2") +
      stubs() +
      "order 6, 4, 2, 1, 5, 3\n"
      "if up\n"
      "  V x + u/4, T, y + H - P/2\n"
      "  V x + W - u/4, y + b4/2, y + H - P/2\n"
      "  D 5: x + u/4, y + b4 + Q + b2, K, P side \"\"\n"
      "  D 3: x + u/4, y + b4, K, Q side \"\"\n"
      "  D 2: x + u/4 + K, y + b4 + Q, L, b2 side \"\"\n"
      "  D 1: x + u/4 + K, y + b4, L, Q side s1\n"
      "  D 6: x + u/4 + K + L, y + b4 + Q + b2, M, P side \"\"\n"
      "  D 4: x + u/4 + K + L, y, M, b4 side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + L, y + H - P/2\n"
      "  H x + u/4 + K + L/2, x + u/4 + K + L, y + b4/2\n"
      "  V x + u/4 + K + L/2, y + b4/2, y + b4\n"
      "  V x + u/4 + K + L, y + b4 + Q/2, y + b4 + Q + b2/2\n"
      "  V x + u/4 + K, y + b4 + Q + b2/2, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // clang-format on
}

}  // namespace amp
