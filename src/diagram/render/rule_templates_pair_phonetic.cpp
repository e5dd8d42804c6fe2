/*
 * Builds drawing templates, one per phonetic code, as text in a small layout language, and appends
 * them to the caller's vector with a flag for how the lower half is obtained. A template goes from
 * member sizes to let lines that take the largest height of a row or width of a column, then
 * stubs, then the halves, where D places a member by x, y, width and height, H runs between two x
 * at one y, and V between two y at one x. Six helpers each write the text shared by two codes,
 * which differ in the RowEnd passed in. Rows flagged Mirrored hold an order line and an up block;
 * rows flagged Written hold up and down blocks and no order line. A member with a side is wired at
 * the middle of its top edge, or of its bottom edge when marked lead 1, so mark and wire must
 * change together.
 */
#include "diagram/render/rule_templates.h"

namespace amp {
namespace {

// ㄚ and ㄆ: member 5 above a row of 2 and the row end, which hangs on the
// right bus, over the row of 3, 1 and 4.
std::string upper_row_hanging(const RowEnd& e) {
  // Wire that carries the upper row on to the right bus when member 4 below is the wider. With a2
  // + widths = 5 and a4 = 8, c2 is 8 and the wire covers the last 3 units of the column; when they
  // are equal it is left out. Both codes use the same text, but the longer one writes it after the
  // extra member and riser. The down half needs no such test, because its wire from the row to the
  // middle of member 1 starts at the row's end and crosses the slack anyway. widths() is pasted
  // without brackets, so it may be added or compared but not halved.
  const std::string gap = "  if a2 + " + e.widths() +
                          " < c2\n"
                          "    H xl + a2 + " +
                          e.widths() +
                          " + c1, xr, y + b5 + r2/2\n"
                          "  end\n";
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b3, b4)\n"
      "let r2 = max(b2, " + e.heights() + ")\n"
      "let c1 = max(a5, a1 + a3)\n"
      "let c2 = max(a2 + " + e.widths() + ", a4)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + b5/2, y + H - r1/2\n" +
      hanging_bus(2, "xr", "b5 + r2/2", "y + H - r1/2") +
      "  D 3: xl, y + b5 + r2, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + b5 + r2, a1, r1 side s1\n"
      "  if a1 + a3 < c1\n"
      "    H xl + a1 + a3, xl + c1, y + H - r1/2\n"
      "  end\n"
      "  D 4: xl + c1, y + b5 + r2, c2, r1 side \"\"\n"
      "  V xl + a1/2 + a3, y + b5 + r2/2, y + b5 + r2\n"
      "  H xl + a1/2 + a3, xl + c1, y + b5 + r2/2\n"
      "  D 2: xl + c1, y + b5, a2, r2 side \"\"\n"
      "  D " + e.s2() + ": xl + a2 + c1, y + b5, " + e.width() + ", r2 side s2\n" +
      (e.longer ? "" : gap) +
      "  D 5: xl, y, c1, b5 side \"\"\n"
      "  H xl + c1, xl + a2 + " + e.width() + "/2 + c1, y + b5/2\n"
      "  V xl + a2 + " + e.width() + "/2 + c1, y + b5/2, y + b5\n" +
      e.extra(false, "xl + a2 + " + e.width() + " + c1", "y + b5", "r2") +
      (e.longer ? gap : "") +
      "end\n"
      "if down\n" +
      hanging_bus(2, "xl", "b5 + r2/2", "y + H - r1/2") +
      "  V xr, y + b5/2, y + H - r1/2\n"
      "  D 4 other: xl, y + b5 + r2, c2, r1 side \"\"\n" +
      e.extra(true, "xl", "y + b5", "r2") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + b5, " + e.width() + ", r2 side opp(s2)\n"
      "  D 2 other: xl + " + e.widths() + ", y + b5, a2, r2 side \"\"\n"
      "  D 5 other: xl + c2, y, c1, b5 side \"\"\n"
      "  V " + e.past("xl") + " + " + e.width() + "/2, y + b5/2, y + b5\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xl + c2, y + b5/2\n"
      "  H xl + a2 + " + e.widths() + ", xl + a1/2 + c2, y + b5 + r2/2\n"
      "  V xl + a1/2 + c2, y + b5 + r2/2, y + b5 + r2\n"
      "  D 1: xl + c2, y + b5 + r2, a1, r1 side opp(s1)\n"
      "  D 3 other: xl + a1 + c2, y + b5 + r2, a3, r1 side \"\"\n"
      "  if a1 + a3 < c1\n"
      "    H xl + a1 + a3 + c2, xr, y + H - r1/2\n"
      "  end\n" +
      "end\n";
  // clang-format on
}

// ㄉ and ㄞ: a row of 3, 1 and 4 below a row of 2 and the row end, both
// hanging from the top at v/8.
std::string lower_row_wide(const RowEnd& e) {
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b3, b4)\n"
      "let r2 = max(b2, " + e.heights() + ")\n"
      "let c1 = max(a2 + " + e.widths() + ", a4)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + v/8, y + H - r1/2\n"
      "  V xr, y + v/8 + r2/2, y + H - r1/2\n"
      "  D 3: xl, y + v/8 + r2, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8 + r2, a1, r1 side s1\n"
      "  D 4: xl + a1 + a3, y + v/8 + r2, c1, r1 side \"\"\n"
      "  V xl + a1/2 + a3, y + v/8 + r2/2, y + v/8 + r2\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + v/8 + r2/2\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r2 side \"\"\n"
      "  D " + e.s2() + ": xl + a1 + a2 + a3, y + v/8, " + e.width() + ", r2 side s2\n" +
      e.extra(false, "xl + a1 + a2 + a3 + " + e.width(), "y + v/8", "r2") +
      "  if a2 + " + e.widths() + " < c1\n"
      "    H xl + a1 + a2 + a3 + " + e.widths() + ", xr, y + v/8 + r2/2\n"
      "  end\n"
      "  H xl, xl + a1 + a2 + a3 + " + e.width() + "/2, y + v/8\n"
      "end\n"
      "if down\n"
      "  V xl, y + v/8 + r2/2, y + H - r1/2\n"
      "  V xr, y + v/8, y + H - r1/2\n"
      "  D 4 other: xl, y + v/8 + r2, c1, r1 side \"\"\n" +
      e.extra(true, "xl", "y + v/8", "r2") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + v/8, " + e.width() + ", r2 side opp(s2)\n"
      "  D 2 other: xl + " + e.widths() + ", y + v/8, a2, r2 side \"\"\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xr, y + v/8\n"
      "  H xl + a2 + " + e.widths() + ", xl + a1/2 + c1, y + v/8 + r2/2\n"
      "  V xl + a1/2 + c1, y + v/8 + r2/2, y + v/8 + r2\n"
      "  D 1: xl + c1, y + v/8 + r2, a1, r1 side opp(s1)\n"
      "  D 3 other: xl + a1 + c1, y + v/8 + r2, a3, r1 side \"\"\n"
      "end\n";
  // clang-format on
}

// ˇ and ㄢ: member 4 above a row of 2 and the row end, which hangs on the
// right bus, over the row of 3 and 1.
std::string upper_row_over_two(const RowEnd& e) {
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b2, " + e.heights() + ")\n"
      "let c1 = max(a4, a1 + a3)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + b4/2, y + H - r1/2\n" +
      hanging_bus(2, "xr", "b4 + r2/2", "y + H - r1/2") +
      "  D 3: xl, y + b4 + r2, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + b4 + r2, a1, r1 side s1\n"
      "  H xl + a1 + a3, xr, y + H - r1/2\n"
      "  V xl + a1/2 + a3, y + b4 + r2/2, y + b4 + r2\n"
      "  H xl + a1/2 + a3, xl + c1, y + b4 + r2/2\n"
      "  D 2: xl + c1, y + b4, a2, r2 side \"\"\n"
      "  D " + e.s2() + ": xl + a2 + c1, y + b4, " + e.width() + ", r2 side s2\n" +
      e.extra(false, "xl + a2 + " + e.width() + " + c1", "y + b4", "r2") +
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  H xl + c1, xl + a2 + " + e.width() + "/2 + c1, y + b4/2\n"
      "  V xl + a2 + " + e.width() + "/2 + c1, y + b4/2, y + b4\n" +
      "end\n"
      "if down\n" +
      hanging_bus(2, "xl", "b4 + r2/2", "y + H - r1/2") +
      "  V xr, y + b4/2, y + H - r1/2\n" +
      e.extra(true, "xl", "y + b4", "r2") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + b4, " + e.width() + ", r2 side opp(s2)\n"
      "  D 2 other: xl + " + e.widths() + ", y + b4, a2, r2 side \"\"\n"
      "  D 4 other: xl + a2 + " + e.widths() + ", y, c1, b4 side \"\"\n"
      "  V " + e.past("xl") + " + " + e.width() + "/2, y + b4/2, y + b4\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xl + a2 + " + e.widths() + ", y + b4/2\n"
      "  H xl + a2 + " + e.widths() + ", xl + a1/2 + a2 + " + e.widths() + ", y + b4 + r2/2\n"
      "  V xl + a1/2 + a2 + " + e.widths() + ", y + b4 + r2/2, y + b4 + r2\n"
      "  D 1: xl + a2 + " + e.widths() + ", y + b4 + r2, a1, r1 side opp(s1)\n"
      "  D 3 other: xl + a1 + a2 + " + e.widths() + ", y + b4 + r2, a3, r1 side \"\"\n"
      "  if a1 + a3 < c1\n"
      "    H xl + a1 + a2 + a3 + " + e.widths() + ", xr, y + H - r1/2\n"
      "  end\n"
      "  H xl, xl + a2 + " + e.widths() + ", y + H - r1/2\n" +
      "end\n";
  // clang-format on
}

// ㄓ and ㄦ: member 4 above a row of 2 and the row end, which hangs on the
// right bus, over the row of 1 and 3.
std::string upper_row_over_columns(const RowEnd& e) {
  // Closes the upper row to the right bus when member 3 below is wider than member 2 and the row
  // end. If a2 is 2, widths is 3 and a3 is 9, c2 becomes 9 and the wire spans the 4 units left
  // over. The line break after widths() ends the condition, so the H that follows is a statement
  // of its own. The shorter code writes this before member 4, the longer one after it. In the down
  // half the wire to the middle of member 1 covers the same slack without a test.
  const std::string gap = "  if c2 > a2 + " + e.widths() +
                          "\n"
                          "    H xl + a2 + " +
                          e.widths() +
                          " + c1, xr, y + b4 + r2/2\n"
                          "  end\n";
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b2, " + e.heights() + ")\n"
      "let c1 = max(a1, a4)\n"
      "let c2 = max(a2 + " + e.widths() + ", a3)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + b4/2, y + H - r1/2\n" +
      hanging_bus(2, "xr", "b4 + r2/2", "y + H - r1/2") +
      "  D 1: xl, y + b4 + r2, c1, r1 side s1\n"
      "  D 3: xl + c1, y + b4 + r2, c2, r1 side \"\"\n"
      "  V xl + c1/2, y + b4 + r2/2, y + b4 + r2\n"
      "  H xl + c1/2, xl + c1, y + b4 + r2/2\n"
      "  D 2: xl + c1, y + b4, a2, r2 side \"\"\n"
      "  D " + e.s2() + ": xl + a2 + c1, y + b4, " + e.width() + ", r2 side s2\n" +
      e.extra(false, "xl + a2 + " + e.width() + " + c1", "y + b4", "r2") +
      (e.longer ? "" : gap) +
      "  D 4: xl, y, c1, b4 side \"\"\n" +
      (e.longer ? gap : "") +
      "  H xl + c1, xl + a2 + " + e.width() + "/2 + c1, y + b4/2\n"
      "  V xl + a2 + " + e.width() + "/2 + c1, y + b4/2, y + b4\n" +
      "end\n"
      "if down\n" +
      hanging_bus(2, "xl", "b4 + r2/2", "y + H - r1/2") +
      "  V xr, y + b4/2, y + H - r1/2\n"
      "  D 3 other: xl, y + b4 + r2, c2, r1 side \"\"\n" +
      e.extra(true, "xl", "y + b4", "r2") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + b4, " + e.width() + ", r2 side opp(s2)\n"
      "  D 2 other: xl + " + e.widths() + ", y + b4, a2, r2 side \"\"\n"
      "  V " + e.past("xl") + " + " + e.width() + "/2, y + b4/2, y + b4\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xl + c2, y + b4/2\n"
      "  H xl + a2 + " + e.widths() + ", xl + c1/2 + c2, y + b4 + r2/2\n"
      "  V xl + c1/2 + c2, y + b4 + r2/2, y + b4 + r2\n"
      "  D 1: xl + c2, y + b4 + r2, c1, r1 side opp(s1)\n"
      "  D 4 other: xl + c2, y, c1, b4 side \"\"\n" +
      "end\n";
  // clang-format on
}

// ㄈ and ㄏ: member 5 above one row of 3, 1, 2 and the row end, member 4
// below its right half; the buses split around the row.
std::string one_row_split(const RowEnd& e) {
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b2, b3, " + e.heights() + ")\n"
      "let c1 = max(a5, a1 + a3)\n"
      "let c2 = max(a2 + " + e.widths() + ", a4)\n" +
      stubs() +
      "if up\n"
      "  D 5: xl, y, c1, b5 side \"\"\n"
      "  D 3: xl, y + b5, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + b5, a1, r1 lead 1 side s1\n"
      "  if a1 + a3 < c1\n"
      "    H xl + a1 + a3, xl + c1, y + b5 + r1/2\n"
      "  end\n"
      "  D 2: xl + c1, y + b5, a2, r1 side \"\"\n"
      "  D " + e.s2() + ": xl + a2 + c1, y + b5, " + e.width() + ", r1 side s2\n" +
      e.extra(false, "xl + a2 + " + e.width() + " + c1", "y + b5", "r1") +
      "  D 4: xl + c1, y + b5 + r1, c2, b4 side \"\"\n"
      "  if a2 + " + e.widths() + " < c2\n"
      "    H xl + a2 + " + e.widths() + " + c1, xr, y + b5 + r1/2\n"
      "  end\n" +
      split_buses(2, "xl", "y + b5/2", "xr", "y + b4/2 + b5 + r1", "b5 + r1/2") +
      "  H xl + c1, xl + a2 + " + e.width() + "/2 + c1, y + b5/2\n"
      "  V xl + a2 + " + e.width() + "/2 + c1, y + b5/2, y + b5\n"
      "  V xl + a1/2 + a3, y + b5 + r1, y + b4/2 + b5 + r1\n"
      "  H xl + a1/2 + a3, xl + c1, y + b4/2 + b5 + r1\n" +
      "end\n"
      "if down\n" +
      e.extra(true, "xl", "y + b5", "r1") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + b5, " + e.width() + ", r1 side opp(s2)\n"
      "  D 2 other: xl + " + e.widths() + ", y + b5, a2, r1 side \"\"\n"
      "  D 4 other: xl, y + b5 + r1, c2, b4 side \"\"\n"
      "  if a2 + " + e.widths() + " < c2\n"
      "    H xl + a2 + " + e.widths() + ", xl + c2, y + b5 + r1/2\n"
      "  end\n"
      "  D 5 other: xl + c2, y, c1, b5 side \"\"\n"
      "  D 1: xl + c2, y + b5, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + a1 + c2, y + b5, a3, r1 side \"\"\n"
      "  if c1 > a1 + a3\n"
      "    H xl + a1 + a3 + c2, xr, y + b5 + r1/2\n"
      "  end\n" +
      split_buses(2, "xr", "y + b5/2", "xl", "y + b4/2 + b5 + r1", "b5 + r1/2") +
      "  H xl + c2, xl + a1/2 + c2, y + b4/2 + b5 + r1\n"
      "  V xl + a1/2 + c2, y + b4/2 + b5 + r1, y + b5 + r1\n"
      "  V " + e.past("xl") + " + " + e.width() + "/2, y + b5/2, y + b5\n"
      "  H " + e.past("xl") + " + " + e.width() + "/2, xl + c2, y + b5/2\n" +
      "end\n";
  // clang-format on
}

// ㄣ and ㄋ: member 4 above one row of 2, 1 and the row end, member 3 below
// the row end; the shorter code's last member fills the column.
std::string one_row_split_column(const RowEnd& e) {
  // In the shorter code the member takes the whole column c2, so it touches both the neighbouring
  // column and the bus, and neither gap wire below is written. In the longer code it keeps its own
  // width because the extra member follows it. The riser has to meet the middle of whichever width
  // is used: with a3 = 8 and an own width of 4, c2 is 8 and the shorter code's riser stands at xl
  // + c1 + 4.
  const std::string fill = e.longer ? e.width() : "c2";  // the width the side-s2 member is drawn in
  // Used in the up half of the longer code, where member 3 below may be wider than the row end.
  // With widths = 5 and a3 = 9, c2 is 9 and the wire runs over the last 4 units to xr, at the
  // middle height of the row. Without it the row would stop short of the right bus.
  const std::string gap_right = "  if " + e.widths() +
                                " < c2\n"
                                "    H xl + " +
                                e.widths() +
                                " + c1, xr, y + b4 + r1/2\n"
                                "  end\n";
  // Counterpart for the down half. There the c2 column starts at xl, so the slack lies between the
  // row end and member 1, and the wire stops at xl + c2, where member 1 begins, instead of at a
  // bus. The strict comparison leaves out a wire of no length.
  const std::string gap_left = "  if " + e.widths() +
                               " < c2\n"
                               "    H xl + " +
                               e.widths() +
                               ", xl + c2, y + b4 + r1/2\n"
                               "  end\n";
  // clang-format off
  return member_sizes(e.last) +
      "let r1 = max(b1, b2, " + e.heights() + ")\n"
      "let c1 = max(a4, a1 + a2)\n"
      "let c2 = max(a3, " + e.widths() + ")\n" +
      stubs() +
      "if up\n"
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  D 2: xl, y + b4, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + b4, a1, r1 lead 1 side s1\n"
      "  if a1 + a2 < c1\n"
      "    H xl + a1 + a2, xl + c1, y + b4 + r1/2\n"
      "  end\n"
      "  D " + e.s2() + ": xl + c1, y + b4, " + fill + ", r1 side s2\n" +
      e.extra(false, "xl + " + e.width() + " + c1", "y + b4", "r1") +
      "  D 3: xl + c1, y + b4 + r1, c2, b3 side \"\"\n" +
      (e.longer ? gap_right : "") +
      split_buses(2, "xl", "y + b4/2", "xr", "y + b3/2 + b4 + r1", "b4 + r1/2") +
      "  H xl + c1, " + (e.longer ? "xl + " + e.width() + "/2 + c1" : "xl + c1 + c2/2") + ", y + b4/2\n"
      "  V " + (e.longer ? "xl + " + e.width() + "/2 + c1" : "xl + c1 + c2/2") + ", y + b4/2, y + b4\n"
      "  V xl + a1/2 + a2, y + b4 + r1, y + b3/2 + b4 + r1\n"
      "  H xl + a1/2 + a2, xl + c1, y + b3/2 + b4 + r1\n" +
      "end\n"
      "if down\n" +
      e.extra(true, "xl", "y + b4", "r1") +
      "  D " + e.s2() + ": " + e.past("xl") + ", y + b4, " + fill + ", r1 side opp(s2)\n"
      "  D 3 other: xl, y + b4 + r1, c2, b3 side \"\"\n" +
      (e.longer ? gap_left : "") +
      "  D 4 other: xl + c2, y, c1, b4 side \"\"\n"
      "  D 1: xl + c2, y + b4, a1, r1 lead 1 side opp(s1)\n"
      "  D 2 other: xl + a1 + c2, y + b4, a2, r1 side \"\"\n"
      "  if c1 > a1 + a2\n"
      "    H xl + a1 + a2 + c2, xr, y + b4 + r1/2\n"
      "  end\n" +
      split_buses(2, "xr", "y + b4/2", "xl", "y + b3/2 + b4 + r1", "b4 + r1/2") +
      "  H xl + c2, xl + a1/2 + c2, y + b3/2 + b4 + r1\n"
      "  V xl + a1/2 + c2, y + b3/2 + b4 + r1, y + b4 + r1\n"
      "  V " + e.past("xl") + " + " + fill + "/2, y + b4/2, y + b4\n"
      "  H " + e.past("xl") + " + " + fill + "/2, xl + c2, y + b4/2\n" +
      "end\n";
  // clang-format on
}

}  // namespace

// Pairs of three-terminal parts: the phonetic codes.
void add_pair_phonetic_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"ㄅ",
      member_sizes(4) +
      "let r1 = max(b2, b3, b4)\n" +
      stubs() +
      "order 3, 4, 2, 1\n"
      "if up\n"
      "  V xl, y + v/8, y + H - b1/2\n"
      "  V xr, y + v/8 + r1/2, y + H - b1/2\n"
      "  D 1: xl, y + v/8 + r1, a1, b1 side s1\n"
      "  H xl + a1, xr, y + H - b1/2\n"
      "  V xl + a1/2, y + v/8 + r1/2, y + v/8 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r1/2\n"
      "  D 2: xl + a1, y + v/8, a2, r1 side \"\"\n"
      "  D 4: xl + a1 + a2, y + v/8, a4, r1 side s2\n"
      "  D 3: xl + a1 + a2 + a4, y + v/8, a3, r1 side \"\"\n"
      "  H xl, xl + a1 + a2 + a4/2, y + v/8\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 is drawn in c1, the width of the upper row if that is larger. With a2 + widths = 6
  // and a4 = 10, the up half adds a 4-unit wire from the upper row to xr. The down half has no
  // test, since the wire from the upper row's end to the middle of member 1 already crosses that
  // stretch. Members 3 and 1 stay out of c1 because the upper row starts beyond them, at xl + a1 +
  // a3.
  rows.push_back({"ㄉ", lower_row_wide(RowEnd{5, false}), TemplateHalves::Written});
  // In the up half the lower row ends at xl + a1 + a3 and its wire to xr needs no test, because
  // the column of member 2 and the row end lies between them. In the down half that column moves
  // to the left, so two wires are needed: an untested one from xl under the column to member 1,
  // and a tested one from member 3 to xr that appears when a4 exceeds a1 + a3.
  rows.push_back({"ˇ", upper_row_over_two(RowEnd{5, false}), TemplateHalves::Written});
  // The two rows share no column: the upper one starts where the lower one ends, so there is no
  // width maximum and no slack to bridge. With a3 = 2, a1 = 3 and a2 = 4, member 2 starts at xl +
  // 5 and member 5 at xl + 9. The top feed stops at the middle of member 5, short of member 4,
  // which hangs on the right bus. The order line reads the same chain from right to left.
  rows.push_back({"ˋ",
      member_sizes(5) +
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b2, b4, b5)\n" +
      stubs() +
      "order 4, 5, 2, 1, 3\n"
      "if up\n"
      "  V xl, y + v/8, y + H - r1/2\n"
      "  V xr, y + v/8 + r2/2, y + H - r1/2\n"
      "  D 3: xl, y + v/8 + r2, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8 + r2, a1, r1 side s1\n"
      "  H xl + a1 + a3, xr, y + H - r1/2\n"
      "  V xl + a1/2 + a3, y + v/8 + r2/2, y + v/8 + r2\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + v/8 + r2/2\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r2 side \"\"\n"
      "  D 5: xl + a1 + a2 + a3, y + v/8, a5, r2 side s2\n"
      "  H xl, xl + a1 + a2 + a3 + a5/2, y + v/8\n"
      "  D 4: xl + a1 + a2 + a3 + a5, y + v/8, a4, r2 side \"\"\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 4 and 1 share a column of width c1, and both are stretched to it. The wire to member 1
  // therefore leaves at c1/2, not a1/2: with a1 = 4 and a4 = 10 the middle is at xl + 5, while
  // a1/2 would put it at xl + 2. Where a code draws member 1 in its own width a1, the wire uses
  // a1/2 instead.
  rows.push_back({"ㄓ", upper_row_over_columns(RowEnd{5, false}), TemplateHalves::Written});
  // Member 3 is stretched under the upper row of 2, 5 and 4, and a1 stays out of c1 because member
  // 1 stands beside that column. With a2 + a4 + a5 = 9 and a3 = 12, c1 is 12 and the up half
  // closes 3 units to xr. The down half has member 1 on that side, so its wire from xl + 9 to the
  // middle of member 1 crosses the 3 units and needs no condition.
  rows.push_back({"ˊ",
      member_sizes(5) +
      "let r1 = max(b1, b3)\n"
      "let r2 = max(b2, b4, b5)\n"
      "let c1 = max(a2 + a4 + a5, a3)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + v/8, y + H - r1/2\n"
      "  V xr, y + v/8 + r2/2, y + H - r1/2\n"
      "  D 1: xl, y + v/8 + r2, a1, r1 side s1\n"
      "  D 3: xl + a1, y + v/8 + r2, c1, r1 side \"\"\n"
      "  V xl + a1/2, y + v/8 + r2/2, y + v/8 + r2\n"
      "  H xl + a1/2, xl + a1, y + v/8 + r2/2\n"
      "  D 2: xl + a1, y + v/8, a2, r2 side \"\"\n"
      "  D 5: xl + a1 + a2, y + v/8, a5, r2 side s2\n"
      "  D 4: xl + a1 + a2 + a5, y + v/8, a4, r2 side \"\"\n"
      "  if c1 > a2 + a4 + a5\n"
      "    H xl + a1 + a2 + a4 + a5, xr, y + v/8 + r2/2\n"
      "  end\n"
      "  H xl, xl + a1 + a2 + a5/2, y + v/8\n"
      "end\n"
      "if down\n"
      "  V xl, y + v/8 + r2/2, y + H - r1/2\n"
      "  V xr, y + v/8, y + H - r1/2\n"
      "  D 4 other: xl, y + v/8, a4, r2 side \"\"\n"
      "  D 5: xl + a4, y + v/8, a5, r2 side opp(s2)\n"
      "  D 2 other: xl + a4 + a5, y + v/8, a2, r2 side \"\"\n"
      "  H xl + a4 + a5/2, xr, y + v/8\n"
      "  H xl + a2 + a4 + a5, xl + a1/2 + c1, y + v/8 + r2/2\n"
      "  V xl + a1/2 + c1, y + v/8 + r2/2, y + v/8 + r2\n"
      "  D 3 other: xl, y + v/8 + r2, c1, r1 side \"\"\n"
      "  D 1: xl + c1, y + v/8 + r2, a1, r1 side opp(s1)\n"
      "end\n",
      TemplateHalves::Written});
  // Three bands are stacked: b3 for member 3, r1 for the row of 2, 5 and 4, and b1 for member 1.
  // Member 3 is drawn last although it sits on top. Its right end at half of b3 is led across to
  // the middle of member 5 and then down to the row. Members 3 and 1 both take the width c1, so
  // they reach the row's left end without a gap test, and the bottom wire to xr passes under the
  // whole row.
  rows.push_back({"˙",
      member_sizes(5) +
      "let r1 = max(b2, b4, b5)\n"
      "let c1 = max(a1, a3)\n" +
      stubs() +
      "order 4, 5, 2, 1, 3\n"
      "if up\n"
      "  V xl, y + b3/2, y + H - b1/2\n" +
      hanging_bus(2, "xr", "b3 + r1/2", "y + H - b1/2") +
      "  D 1: xl, y + b3 + r1, c1, b1 side s1\n"
      "  H xl + c1, xr, y + H - b1/2\n"
      "  V xl + c1/2, y + b3 + r1/2, y + b3 + r1\n"
      "  H xl + c1/2, xl + c1, y + b3 + r1/2\n"
      "  D 2: xl + c1, y + b3, a2, r1 side \"\"\n"
      "  D 5: xl + a2 + c1, y + b3, a5, r1 side s2\n"
      "  D 4: xl + a2 + a5 + c1, y + b3, a4, r1 side \"\"\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  H xl + c1, xl + a2 + a5/2 + c1, y + b3/2\n"
      "  V xl + a2 + a5/2 + c1, y + b3/2, y + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Two slacks are tested separately here. Below, members 3 and 1 may be narrower than member 5:
  // with a5 = 10, a3 = 4 and a1 = 3, c1 is 10 and a wire joins xl + 7 to xl + 10, where member 4
  // starts. In the down half the same slack falls next to the right bus, so the wire ends at xr.
  // The other slack, in the upper row, is handled by the gap text of the helper.
  rows.push_back({"ㄚ", upper_row_hanging(RowEnd{6, false}), TemplateHalves::Written});
  // With the longer end, the up half places the extra member right after the side-s2 member. In
  // the down half the extra one goes in first at xl and the side-s2 member starts at past("xl").
  // The feed is measured from that same point plus half the member's width, so it keeps to the
  // middle of the side-s2 member whatever the extra one needs.
  rows.push_back({"ㄞ", lower_row_wide(RowEnd{6, true}), TemplateHalves::Written});
  // In the down half member 4 and the row of 1 and 3 start at xl + a2 + widths, so a longer row
  // end pushes them all right by the same amount. The offset has to be the same in each of those
  // lines; if one used width() alone, that member or wire would land on the extra member.
  rows.push_back({"ㄢ", upper_row_over_two(RowEnd{6, true}), TemplateHalves::Written});
  // Member 4 reaches the side-s2 member by a wire from its right end at half of b4 and a riser
  // down to y + b4, the top edge of the row. The riser is placed with width(), not widths(), so
  // that with an extra member present it still meets the middle of the side-s2 member and not the
  // middle of the pair.
  rows.push_back({"ㄦ", upper_row_over_columns(RowEnd{6, true}), TemplateHalves::Written});
  // Here the row end adds more to c2. With a2 = 3, widths = 7 and a4 = 6, c2 is 10, member 4 is
  // stretched from 6 to 10, and the gap test 10 < 10 fails, so the row meets the bus by itself. If
  // a4 were 14 the test would hold and a 4-unit wire would be drawn.
  rows.push_back({"ㄆ", upper_row_hanging(RowEnd{7, true}), TemplateHalves::Written});
  // Both members stand in one row, so a height maximum is enough. LINE takes two full points, x
  // and y each, where H takes two x and a single y. The top line feeds the middle of member 2 from
  // the left bus, and the bottom line takes the middle of member 1 to the right bus, so the buses
  // leave the row on opposite edges and run to ym.
  rows.push_back({"ㄊ",
      member_sizes(2) +
      "let r1 = max(b1, b2)\n" +
      stubs() +
      "order 2, 1\n"
      "if up\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + r1, ym\n"
      "  D 1: xl, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1, y + v/8, a2, r1 side s2\n"
      "  LINE xl, y + v/8, xl + a1 + a2/2, y + v/8\n"
      "  LINE xl + a1/2, y + v/8 + r1, xr, y + v/8 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The row reads 2, 1, 3, with plain sums for the x positions because nothing is stacked. With a2
  // = 4, a1 = 2 and a3 = 6, the top wire ends at xl + 9, the middle of member 3, and the bottom
  // wire starts at xl + 5, the middle of member 1. All three are drawn in r1, which puts their
  // bottom edges on the line of that wire.
  rows.push_back({"ㄍ",
      member_sizes(3) +
      "let r1 = max(b1, b2, b3)\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n"
      "  D 2: xl, y + v/8, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 3: xl + a1 + a2, y + v/8, a3, r1 side s2\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, ym, y + v/8 + r1\n"
      "  H xl, xl + a1 + a2 + a3/2, y + v/8\n"
      "  H xl + a1/2 + a2, xr, y + v/8 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 lies under member 3, and both are stretched to c1, so each meets the right bus
  // without a gap test. That bus joins their middles, r1/2 and r1 + b2/2 below the top line. r1
  // leaves out b2 because member 2 has a band to itself. Member 1's bottom wire drops to the
  // middle of member 2 and enters it from the left at xl + a1.
  rows.push_back({"ㄐ",
      member_sizes(3) +
      "let r1 = max(b1, b3)\n"
      "let c1 = max(a2, a3)\n" +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  D 1: xl, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 3: xl + a1, y + v/8, c1, r1 side s2\n"
      "  D 2: xl + a1, y + v/8 + r1, c1, b2 side \"\"\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + b2/2 + r1, y + v/8 + r1/2\n"
      "  H xl, xl + a1 + c1/2, y + v/8\n"
      "  V xl + a1/2, y + v/8 + r1, y + v/8 + b2/2 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + b2/2 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 2 stands before member 1, so a2 is added to the x of whatever follows. Members 4 and 3
  // share the column c1. With r1 = 6 and b3 = 4 the right bus runs from 3 to 8 below the top line,
  // the middles of the two. The drop from member 1 ends at that same 8, so it meets member 3 at
  // its left end.
  rows.push_back({"ㄔ",
      member_sizes(4) +
      "let r1 = max(b1, b2, b4)\n"
      "let c1 = max(a3, a4)\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n"
      "  D 2: xl, y + v/8, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 4: xl + a1 + a2, y + v/8, c1, r1 side s2\n"
      "  D 3: xl + a1 + a2, y + v/8 + r1, c1, b3 side \"\"\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  H xl, xl + a1 + a2 + c1/2, y + v/8\n"
      "  V xl + a1/2 + a2, y + v/8 + r1, y + v/8 + b3/2 + r1\n"
      "  H xl + a1/2 + a2, xl + a1 + a2, y + v/8 + b3/2 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 lies over the pair 2 and 1, and the left bus joins the middles of both levels. With
  // a3 = 9 and a1 + a2 = 6, c1 is 9 and a 3-unit wire closes the lower level. In the up half it
  // ends at xl + c1, where member 4 starts; in the down half member 4 is at the far left, so it
  // ends at xr. Drawing starts at y with no v/8 margin, since member 3's wire leaves at half of
  // b3.
  rows.push_back({"ㄗ",
      member_sizes(4) +
      "let r1 = max(b1, b2, b4)\n"
      "let c1 = max(a3, a1 + a2)\n" +
      stubs() +
      "if up\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  D 2: xl, y + b3, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + b3, a1, r1 lead 1 side s1\n"
      "  if c1 > a1 + a2\n"
      "    H xl + a1 + a2, xl + c1, y + b3 + r1/2\n"
      "  end\n"
      "  D 4: xl + c1, y + b3, a4, r1 side s2\n"
      "  V xl, y + b3/2, y + b3 + r1/2\n"
      "  V xr, ym, y + b3 + r1\n"
      "  H xl + c1, xl + a4/2 + c1, y + b3/2\n"
      "  V xl + a4/2 + c1, y + b3/2, y + b3\n"
      "  H xl + a1/2 + a2, xr, y + b3 + r1\n"
      "end\n"
      "if down\n"
      "  D 4: xl, y + b3, a4, r1 side opp(s2)\n"
      "  D 1: xl + a4, y + b3, a1, r1 lead 1 side opp(s1)\n"
      "  D 2 other: xl + a1 + a4, y + b3, a2, r1 side \"\"\n"
      "  if a1 + a2 < c1\n"
      "    H xl + a1 + a2 + a4, xr, y + b3 + r1/2\n"
      "  end\n"
      "  D 3 other: xl + a4, y, c1, b3 side \"\"\n"
      "  V xl, ym, y + b3 + r1\n"
      "  V xr, y + b3/2, y + b3 + r1/2\n"
      "  H xl + a4/2, xl + a4, y + b3/2\n"
      "  V xl + a4/2, y + b3/2, y + b3\n"
      "  H xl, xl + a1/2 + a4, y + b3 + r1\n"
      "end\n",
      TemplateHalves::Written});
  // Member 3 comes after the side-s2 member, so the top wire stops at a1 + a2 + a4/2, the middle
  // of member 4, and does not run to the row's end. Below, the wire from the middle of member 1
  // passes under members 4 and 3 to xr. The order line is the same row read from right to left,
  // and a change to the row has to be made in both places.
  rows.push_back({"ㄧ",
      member_sizes(4) +
      "let r1 = max(b1, b2, b3, b4)\n" +
      stubs() +
      "order 3, 4, 1, 2\n"
      "if up\n"
      "  D 2: xl, y + v/8, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 4: xl + a1 + a2, y + v/8, a4, r1 side s2\n"
      "  D 3: xl + a1 + a2 + a4, y + v/8, a3, r1 side \"\"\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, ym, y + v/8 + r1\n"
      "  H xl, xl + a1 + a2 + a4/2, y + v/8\n"
      "  H xl + a1/2 + a2, xr, y + v/8 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Two columns and three bands: member 3 top left, members 1 and 4 in the middle, member 2 bottom
  // right. Only the middle band is shared, so r1 takes b1 and b4 alone. With b3 = 4, r1 = 6 and b2
  // = 8, the middle of member 2 lies at 4 + 6 + 4 = 14 below y, which is the end given for the
  // right bus. Each member fills its column, so no gap wires are needed.
  rows.push_back({"ㄛ",
      member_sizes(4) +
      "let r1 = max(b1, b4)\n"
      "let c1 = max(a1, a3)\n"
      "let c2 = max(a2, a4)\n" +
      stubs() +
      "order 4, 2, 3, 1\n"
      "if up\n"
      "  D 3: xl, y, c1, b3 side \"\"\n"
      "  D 1: xl, y + b3, c1, r1 lead 1 side s1\n"
      "  D 4: xl + c1, y + b3, c2, r1 side s2\n"
      "  D 2: xl + c1, y + b3 + r1, c2, b2 side \"\"\n" +
      split_buses(2, "xl", "y + b3/2", "xr", "y + b2/2 + b3 + r1", "b3 + r1/2") +
      "  H xl + c1, xl + c1 + c2/2, y + b3/2\n"
      "  V xl + c1 + c2/2, y + b3/2, y + b3\n"
      "  V xl + c1/2, y + b3 + r1, y + b2/2 + b3 + r1\n"
      "  H xl + c1/2, xl + c1, y + b2/2 + b3 + r1\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The left column holds member 4 over 2 and 1, and c1 is the larger of the two levels, with a
  // tested wire for the lower one. In the down half split_buses gets the same heights with xl and
  // xr exchanged, because the columns change places while the bands stay where they are. Both
  // calls must keep the same middle height, b4 + r1/2, or the halves would no longer match.
  rows.push_back({"ㄣ", one_row_split_column(RowEnd{5, false}), TemplateHalves::Written});
  // Member 3 lies under 5 and 4 in the column c1. With a5 = 3, a4 = 2 and a3 = 9, c1 is 9 and 4
  // units remain beside the upper pair. The up half closes them against xr. In the down half the
  // pair comes first as 4, 5, and the wire ends at xl + c1, where member 1 begins. The down half's
  // top feed starts at the middle of member 5, a4 + a5/2, and runs right to xr.
  rows.push_back({"ㄇ",
      member_sizes(5) +
      "let r1 = max(b1, b2, b4, b5)\n"
      "let c1 = max(a3, a4 + a5)\n" +
      stubs() +
      "if up\n"
      "  D 2: xl, y + v/8, a2, r1 side \"\"\n"
      "  D 1: xl + a2, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 5: xl + a1 + a2, y + v/8, a5, r1 side s2\n"
      "  D 4: xl + a1 + a2 + a5, y + v/8, a4, r1 side \"\"\n"
      "  D 3: xl + a1 + a2, y + v/8 + r1, c1, b3 side \"\"\n"
      "  if a4 + a5 < c1\n"
      "    H xl + a1 + a2 + a4 + a5, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  H xl, xl + a1 + a2 + a5/2, y + v/8\n"
      "  V xl + a1/2 + a2, y + v/8 + r1, y + v/8 + b3/2 + r1\n"
      "  H xl + a1/2 + a2, xl + a1 + a2, y + v/8 + b3/2 + r1\n"
      "end\n"
      "if down\n"
      "  D 4 other: xl, y + v/8, a4, r1 side \"\"\n"
      "  D 5: xl + a4, y + v/8, a5, r1 side opp(s2)\n"
      "  D 3 other: xl, y + v/8 + r1, c1, b3 side \"\"\n"
      "  if a4 + a5 < c1\n"
      "    H xl + a4 + a5, xl + c1, y + v/8 + r1/2\n"
      "  end\n"
      "  D 1: xl + c1, y + v/8, a1, r1 lead 1 side opp(s1)\n"
      "  D 2 other: xl + a1 + c1, y + v/8, a2, r1 side \"\"\n"
      "  V xl, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  V xr, y + v/8, ym\n"
      "  V xl + a1/2 + c1, y + v/8 + r1, y + v/8 + b3/2 + r1\n"
      "  H xl + a1/2 + c1, xl + c1, y + v/8 + b3/2 + r1\n"
      "  H xl + a4 + a5/2, xr, y + v/8\n"
      "end\n",
      TemplateHalves::Written});
  // With the longer end the side-s2 member keeps its own width, so the riser is at half of that
  // width and both gap texts are written. Member 3 below still takes the full c2. The extra
  // member's height goes into r1 through heights(), which keeps the top edge of member 3 clear of
  // the row.
  rows.push_back({"ㄋ", one_row_split_column(RowEnd{6, true}), TemplateHalves::Written});
  // The down half is not a left-right mirror of the up half: both buses keep their lines, and the
  // members change roles. The row turns from 3, 2, 1 into 1, 2, 3, and lead 1 moves from member 3
  // to member 1, so the leftmost member has the bottom wire in both. That wire is placed from H,
  // at y + H - v/8, and it meets the member's bottom edge only if H equals r1 + v/4.
  rows.push_back({"ㄑ",
      member_sizes(3) +
      "let r1 = max(b1, b2, b3)\n" +
      stubs() +
      "if up\n"
      "  V xl, y + v/8, y + v/8 + r1/2\n"
      "  V xr, y + H - v/8, y + v/8 + r1/2\n"
      "  D 1: xl + a2 + a3, y + v/8, a1, r1 side s1\n"
      "  H xl, xl + a1/2 + a2 + a3, y + v/8\n"
      "  D 2: xl + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 3: xl, y + v/8, a3, r1 lead 1 side s2\n"
      "  H xr, xl + a3/2, y + H - v/8\n"
      "end\n"
      "if down\n"
      "  V xl, y + v/8, y + v/8 + r1/2\n"
      "  V xr, y + H - v/8, y + v/8 + r1/2\n"
      "  D 3: xl + a1 + a2, y + v/8, a3, r1 side opp(s2)\n"
      "  H xl, xl + a1 + a2 + a3/2, y + v/8\n"
      "  D 2 other: xl + a1, y + v/8, a2, r1 side \"\"\n"
      "  D 1: xl, y + v/8, a1, r1 lead 1 side opp(s1)\n"
      "  H xr, xl + a1/2, y + H - v/8\n"
      "end\n",
      TemplateHalves::Written});
  // Member 2 sits between the two sided members, so the chain runs 3, 1, 2, 4 in one line. With a3
  // = 2, a1 = 4, a2 = 3 and a4 = 6, the top wire reaches xl + 12, the middle of member 4, and the
  // bottom wire starts at xl + 4, the middle of member 1, and passes under 2 and 4 to xr.
  rows.push_back({"ㄕ",
      member_sizes(4) +
      "let r1 = max(b1, b2, b3, b4)\n" +
      stubs() +
      "order 4, 2, 1, 3\n"
      "if up\n"
      "  D 3: xl, y + v/8, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 4: xl + a1 + a2 + a3, y + v/8, a4, r1 side s2\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, ym, y + v/8 + r1\n"
      "  H xl, xl + a1 + a2 + a3 + a4/2, y + v/8\n"
      "  H xl + a1/2 + a3, xr, y + v/8 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 lies under 2 and 4 and is stretched to the wider level. With a2 = 3, a4 = 4 and a3 =
  // 10, c1 is 10 and 3 units need a wire: up to xr in the up half, from xl + 7 to xl + 10 in the
  // down half, where member 1 follows. The bus that joins the two levels is the right one in the
  // up half and the left one in the down half, so its middles r1/2 and r1 + b3/2 appear under both
  // names.
  rows.push_back({"ㄘ",
      member_sizes(4) +
      "let r1 = max(b1, b2, b4)\n"
      "let c1 = max(a2 + a4, a3)\n" +
      stubs() +
      "if up\n"
      "  D 1: xl, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1, y + v/8, a2, r1 side \"\"\n"
      "  D 4: xl + a1 + a2, y + v/8, a4, r1 side s2\n"
      "  D 3: xl + a1, y + v/8 + r1, c1, b3 side \"\"\n"
      "  if a2 + a4 < c1\n"
      "    H xl + a1 + a2 + a4, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + b3/2 + r1, y + v/8 + r1/2\n"
      "  H xl, xl + a1 + a2 + a4/2, y + v/8\n"
      "  V xl + a1/2, y + v/8 + r1, y + v/8 + b3/2 + r1\n"
      "  H xl + a1/2, xl + a1, y + v/8 + b3/2 + r1\n"
      "end\n"
      "if down\n"
      "  D 4: xl, y + v/8, a4, r1 side opp(s2)\n"
      "  D 2 other: xl + a4, y + v/8, a2, r1 side \"\"\n"
      "  D 3 other: xl, y + v/8 + r1, c1, b3 side \"\"\n"
      "  if a2 + a4 < c1\n"
      "    H xl + a2 + a4, xl + c1, y + v/8 + r1/2\n"
      "  end\n"
      "  D 1: xl + c1, y + v/8, a1, r1 lead 1 side opp(s1)\n"
      "  V xl, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  V xr, y + v/8, ym\n"
      "  H xl + c1, xl + a1/2 + c1, y + v/8 + b3/2 + r1\n"
      "  V xl + a1/2 + c1, y + v/8 + b3/2 + r1, y + v/8 + r1\n"
      "  H xl + a4/2, xr, y + v/8\n"
      "end\n",
      TemplateHalves::Written});
  // Members 3 and 1 come before the two-level part, so a1 and a3 stay out of c1 and only shift it:
  // member 4 starts at xl + a1 + a3. In the down half the two-level part starts at xl and c1 does
  // the shifting, which puts member 1 at xl + c1 and member 3 at xl + a1 + c1. Using a2 + a5 there
  // instead would overlap member 4 whenever it is the wider one.
  rows.push_back({"ㄨ",
      member_sizes(5) +
      "let r1 = max(b1, b2, b3, b5)\n"
      "let c1 = max(a2 + a5, a4)\n" +
      stubs() +
      "if up\n"
      "  D 3: xl, y + v/8, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 5: xl + a1 + a2 + a3, y + v/8, a5, r1 side s2\n"
      "  D 4: xl + a1 + a3, y + v/8 + r1, c1, b4 side \"\"\n"
      "  if a2 + a5 < c1\n"
      "    H xl + a1 + a2 + a3 + a5, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + b4/2 + r1\n"
      "  H xl, xl + a1 + a2 + a3 + a5/2, y + v/8\n"
      "  V xl + a1/2 + a3, y + v/8 + r1, y + v/8 + b4/2 + r1\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + v/8 + b4/2 + r1\n"
      "end\n"
      "if down\n"
      "  D 5: xl, y + v/8, a5, r1 side opp(s2)\n"
      "  D 2 other: xl + a5, y + v/8, a2, r1 side \"\"\n"
      "  D 4 other: xl, y + v/8 + r1, c1, b4 side \"\"\n"
      "  if a2 + a5 < c1\n"
      "    H xl + a2 + a5, xl + c1, y + v/8 + r1/2\n"
      "  end\n"
      "  D 1: xl + c1, y + v/8, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + a1 + c1, y + v/8, a3, r1 side \"\"\n"
      "  V xl, y + v/8 + r1/2, y + v/8 + b4/2 + r1\n"
      "  V xr, y + v/8, ym\n"
      "  V xl + a1/2 + c1, y + v/8 + r1, y + v/8 + b4/2 + r1\n"
      "  H xl + a1/2 + c1, xl + c1, y + v/8 + b4/2 + r1\n"
      "  H xl + a5/2, xr, y + v/8\n"
      "end\n",
      TemplateHalves::Written});
  // Member 4 spans only members 3 and 1, and its wire at half of b4 passes over member 2 to reach
  // the middle of member 5. The bottom wire from member 1 runs the other way round, under 2 and 5
  // to the bus. In the down half 5 and 2 come first, so member 4 starts at xl + a2 + a5. With a4 =
  // 8 and a1 + a3 = 5, 3 units are closed beside the lower level.
  rows.push_back({"ㄜ",
      member_sizes(5) +
      "let r1 = max(b1, b2, b3, b5)\n"
      "let c1 = max(a4, a1 + a3)\n" +
      stubs() +
      "if up\n"
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  D 3: xl, y + b4, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + b4, a1, r1 lead 1 side s1\n"
      "  if c1 > a1 + a3\n"
      "    H xl + a1 + a3, xl + c1, y + b4 + r1/2\n"
      "  end\n"
      "  D 2: xl + c1, y + b4, a2, r1 side \"\"\n"
      "  D 5: xl + a2 + c1, y + b4, a5, r1 side s2\n"
      "  V xl, y + b4/2, y + b4 + r1/2\n"
      "  V xr, ym, y + b4 + r1\n"
      "  H xl + c1, xl + a2 + a5/2 + c1, y + b4/2\n"
      "  V xl + a2 + a5/2 + c1, y + b4/2, y + b4\n"
      "  H xl + a1/2 + a3, xr, y + b4 + r1\n"
      "end\n"
      "if down\n"
      "  D 5: xl, y + b4, a5, r1 side opp(s2)\n"
      "  D 2 other: xl + a5, y + b4, a2, r1 side \"\"\n"
      "  D 1: xl + a2 + a5, y + b4, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + a1 + a2 + a5, y + b4, a3, r1 side \"\"\n"
      "  if a1 + a3 < c1\n"
      "    H xl + a1 + a2 + a3 + a5, xr, y + b4 + r1/2\n"
      "  end\n"
      "  D 4 other: xl + a2 + a5, y, c1, b4 side \"\"\n"
      "  V xl, ym, y + b4 + r1\n"
      "  V xr, y + b4/2, y + b4 + r1/2\n"
      "  H xl + a5/2, xl + a2 + a5, y + b4/2\n"
      "  V xl + a5/2, y + b4/2, y + b4\n"
      "  H xl, xl + a1/2 + a2 + a5, y + b4 + r1\n"
      "end\n",
      TemplateHalves::Written});
  // All five members share one band, so r1 is the largest of five heights and each is drawn in it.
  // With heights 2, 4, 6, 3 and 5, r1 is 6, and the bottom wire at 6 below the top line meets the
  // edge of member 1 although its own height is 2. Placing the wire from b1 would run it through
  // the row.
  rows.push_back({"ㄠ",
      member_sizes(5) +
      "let r1 = max(b1, b2, b3, b4, b5)\n" +
      stubs() +
      "order 4, 5, 2, 1, 3\n"
      "if up\n"
      "  D 3: xl, y + v/8, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 5: xl + a1 + a2 + a3, y + v/8, a5, r1 side s2\n"
      "  D 4: xl + a1 + a2 + a3 + a5, y + v/8, a4, r1 side \"\"\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, ym, y + v/8 + r1\n"
      "  H xl, xl + a1 + a2 + a3 + a5/2, y + v/8\n"
      "  H xl + a1/2 + a3, xr, y + v/8 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Both columns are stretched: member 1 to c1 under member 4, and member 3 to c2 under the pair 2
  // and 5. That pair is the one level that is not stretched, so it alone has a gap test. With a2 +
  // a5 = 6 and a3 = 10, 4 units are closed, to xr in the up half and to xl + c2 in the down half.
  // The riser to member 1 uses c1/2, since that is the width it is drawn in.
  rows.push_back({"ㄤ",
      member_sizes(5) +
      "let r1 = max(b1, b2, b5)\n"
      "let c1 = max(a1, a4)\n"
      "let c2 = max(a2 + a5, a3)\n" +
      stubs() +
      "if up\n"
      "  D 4: xl, y, c1, b4 side \"\"\n"
      "  D 1: xl, y + b4, c1, r1 lead 1 side s1\n"
      "  D 2: xl + c1, y + b4, a2, r1 side \"\"\n"
      "  D 5: xl + a2 + c1, y + b4, a5, r1 side s2\n"
      "  D 3: xl + c1, y + b4 + r1, c2, b3 side \"\"\n"
      "  if a2 + a5 < c2\n"
      "    H xl + a2 + a5 + c1, xr, y + b4 + r1/2\n"
      "  end\n" +
      split_buses(2, "xl", "y + b4/2", "xr", "y + b3/2 + b4 + r1", "b4 + r1/2") +
      "  H xl + c1, xl + a2 + a5/2 + c1, y + b4/2\n"
      "  V xl + a2 + a5/2 + c1, y + b4/2, y + b4\n"
      "  V xl + c1/2, y + b4 + r1, y + b3/2 + b4 + r1\n"
      "  H xl + c1/2, xl + c1, y + b3/2 + b4 + r1\n" +
      "end\n"
      "if down\n"
      "  D 5: xl, y + b4, a5, r1 side opp(s2)\n"
      "  D 2 other: xl + a5, y + b4, a2, r1 side \"\"\n"
      "  D 3 other: xl, y + b4 + r1, c2, b3 side \"\"\n"
      "  if a2 + a5 < c2\n"
      "    H xl + a2 + a5, xl + c2, y + b4 + r1/2\n"
      "  end\n"
      "  D 4 other: xl + c2, y, c1, b4 side \"\"\n"
      "  D 1: xl + c2, y + b4, c1, r1 lead 1 side opp(s1)\n" +
      split_buses(2, "xr", "y + b4/2", "xl", "y + b3/2 + b4 + r1", "b4 + r1/2") +
      "  H xl + c2, xl + c1/2 + c2, y + b3/2 + b4 + r1\n"
      "  V xl + c1/2 + c2, y + b3/2 + b4 + r1, y + b4 + r1\n"
      "  V xl + a5/2, y + b4/2, y + b4\n"
      "  H xl + a5/2, xl + c2, y + b4/2\n" +
      "end\n",
      TemplateHalves::Written});
  // The two halves of the row have separate slacks. With a5 = 9, a1 + a3 = 5, a2 + widths = 8 and
  // a4 = 8, c1 is 9 and the left part needs a 4-unit wire, while c2 is 8 and the right part needs
  // none. Member 4's left end is wired to the bottom of member 1, and member 5's right end to the
  // top of the side-s2 member, so the two wires run below and above the row.
  rows.push_back({"ㄈ", one_row_split(RowEnd{6, false}), TemplateHalves::Written});
  // Three members, 2, 6 and 5, stand over member 4, so c1 compares their sum with a4. With a2 = 2,
  // a6 = 4, a5 = 3 and a4 = 12, 3 units are closed beside the row. In the down half the three
  // reverse to 5, 6, 2 and the feed starts at a5 + a6/2, the middle of member 6, which is xl + 5
  // here. The up half puts that middle at a1 + a2 + a3 + a6/2.
  rows.push_back({"ㄌ",
      member_sizes(6) +
      "let r1 = max(b1, b2, b3, b5, b6)\n"
      "let c1 = max(a2 + a5 + a6, a4)\n" +
      stubs() +
      "if up\n"
      "  D 3: xl, y + v/8, a3, r1 side \"\"\n"
      "  D 1: xl + a3, y + v/8, a1, r1 lead 1 side s1\n"
      "  D 2: xl + a1 + a3, y + v/8, a2, r1 side \"\"\n"
      "  D 6: xl + a1 + a2 + a3, y + v/8, a6, r1 side s2\n"
      "  D 5: xl + a1 + a2 + a3 + a6, y + v/8, a5, r1 side \"\"\n"
      "  D 4: xl + a1 + a3, y + v/8 + r1, c1, b4 side \"\"\n"
      "  if a2 + a5 + a6 < c1\n"
      "    H xl + a1 + a2 + a3 + a5 + a6, xr, y + v/8 + r1/2\n"
      "  end\n"
      "  V xl, y + v/8, ym\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + b4/2 + r1\n"
      "  H xl, xl + a1 + a2 + a3 + a6/2, y + v/8\n"
      "  V xl + a1/2 + a3, y + v/8 + r1, y + v/8 + b4/2 + r1\n"
      "  H xl + a1/2 + a3, xl + a1 + a3, y + v/8 + b4/2 + r1\n"
      "end\n"
      "if down\n"
      "  D 5 other: xl, y + v/8, a5, r1 side \"\"\n"
      "  D 6: xl + a5, y + v/8, a6, r1 side opp(s2)\n"
      "  D 2 other: xl + a5 + a6, y + v/8, a2, r1 side \"\"\n"
      "  D 4 other: xl, y + v/8 + r1, c1, b4 side \"\"\n"
      "  if a2 + a5 + a6 < c1\n"
      "    H xl + a2 + a5 + a6, xl + c1, y + v/8 + r1/2\n"
      "  end\n"
      "  D 1: xl + c1, y + v/8, a1, r1 lead 1 side opp(s1)\n"
      "  D 3 other: xl + a1 + c1, y + v/8, a3, r1 side \"\"\n"
      "  V xl, y + v/8 + r1/2, y + v/8 + b4/2 + r1\n"
      "  V xr, y + v/8, ym\n"
      "  V xl + a1/2 + c1, y + v/8 + r1, y + v/8 + b4/2 + r1\n"
      "  H xl + a1/2 + c1, xl + c1, y + v/8 + b4/2 + r1\n"
      "  H xl + a5 + a6/2, xr, y + v/8\n"
      "end\n",
      TemplateHalves::Written});
  // The longer end enters r1 through heights() and c2 through widths(), so member 4, drawn below
  // at y + b5 + r1, stays clear of a tall extra member. In the down half the extra member is
  // written first, before the side-s2 member, while the tests for the two slacks remain the same
  // as in the up half.
  rows.push_back({"ㄏ", one_row_split(RowEnd{7, true}), TemplateHalves::Written});
  // Each member has a band of its own, so only the column of 1 and 3 needs a maximum. The right
  // bus has to reach both ym and the middle of member 1, so it starts at whichever is higher. With
  // H = 20, b2 = 8 and b1 = 6 that middle is at 11, below 10, and the bus starts at ym; with b1 =
  // 2 it is at 9 and the bus starts there. A second vertical at xl + a2 joins the left ends of 1
  // and 3.
  rows.push_back({"ㄒ",
      member_sizes(3) +
      "let c1 = max(a1, a3)\n" +
      stubs() +
      "order 1, 3, 2\n"
      "if up\n"
      "  V xl, y + b2/2, y + H - v/8\n"
      "  if b1/2 + b2 > H/2\n"
      "    V xr, ym, y + b1 + b2 + b3/2\n"
      "  else\n"
      "    V xr, y + b1/2 + b2, y + b1 + b2 + b3/2\n"
      "  end\n"
      "  D 2: xl, y, a2, b2 side \"\"\n"
      "  D 1: xl + a2, y + b2, c1, b1 side s1\n"
      "  D 3: xl + a2, y + b1 + b2, c1, b3 lead 1 side s2\n"
      "  H xl + a2, xl + a2 + c1/2, y + b2/2\n"
      "  V xl + a2 + c1/2, y + b2/2, y + b2\n"
      "  V xl + a2, y + b1/2 + b2, y + b1 + b2 + b3/2\n"
      "  H xl, xl + a2 + c1/2, y + b1 + b2 + b3\n"
      "  if b1/2 + b2 > H/2\n"
      "  else\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The column starts u/4 to the right of the left bus. That leaves room for the inner vertical
  // joining the left ends of members 1 and 3, which would otherwise lie on the bus and connect to
  // it. The bus itself feeds the top of member 1 and the bottom of member 3. Member 3 has only the
  // width c1, so an untested wire takes it under member 2's column to xr.
  rows.push_back({"ㄖ",
      member_sizes(3) +
      "let r1 = max(b1, b2)\n"
      "let c1 = max(a1, a3)\n" +
      stubs() +
      "order 2, 1, 3\n"
      "if up\n"
      "  V xl, y + v/8, y + H - v/8\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  D 1: xl + u/4, y + v/8, c1, r1 side s1\n"
      "  D 2: xl + u/4 + c1, y + v/8, a2, r1 side \"\"\n"
      "  D 3: xl + u/4, y + v/8 + r1, c1, b3 lead 1 side s2\n"
      "  H xl, xl + u/4 + c1/2, y + v/8\n"
      "  H xl, xl + u/4 + c1/2, y + v/8 + b3 + r1\n"
      "  V xl + u/4, y + v/8 + r1/2, y + v/8 + b3/2 + r1\n"
      "  H xl + u/4 + c1, xr, y + v/8 + b3/2 + r1\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The row of 1 and 3 starts below member 2, so its middle is at b2 + r1/2. The right bus starts
  // there or at ym, whichever is higher: with H = 24, b2 = 10 and r1 = 6 the middle is at 13, past
  // 12, so the bus starts at ym. It ends at the middle of member 4, which is brought to xr by a
  // wire under member 3. Member 4's bottom edge returns to the left bus.
  rows.push_back({"ㄙ",
      member_sizes(4) +
      "let r1 = max(b1, b3)\n"
      "let c1 = max(a1, a4)\n" +
      stubs() +
      "order 3, 1, 4, 2\n"
      "if up\n"
      "  V xl, y + b2/2, y + H - v/8\n"
      "  if b2 + r1/2 > H/2\n"
      "    V xr, ym, y + b2 + b4/2 + r1\n"
      "  else\n"
      "    V xr, y + b2 + r1/2, y + b2 + b4/2 + r1\n"
      "  end\n"
      "  D 2: xl, y, a2, b2 side \"\"\n"
      "  D 1: xl + a2, y + b2, c1, r1 side s1\n"
      "  D 3: xl + a2 + c1, y + b2, a3, r1 side \"\"\n"
      "  D 4: xl + a2, y + b2 + r1, c1, b4 lead 1 side s2\n"
      "  H xl + a2, xl + a2 + c1/2, y + b2/2\n"
      "  V xl + a2 + c1/2, y + b2/2, y + b2\n"
      "  V xl + a2, y + b2 + r1/2, y + b2 + b4/2 + r1\n"
      "  H xl, xl + a2 + c1/2, y + b2 + b4 + r1\n"
      "  H xl + a2 + c1, xr, y + b2 + b4/2 + r1\n"
      "  if b2 + r1/2 > H/2\n"
      "  else\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The right bus must cover ym and the middles of members 1 and 4, so there are three cases: ym
  // between the middles, ym at or above the first, ym at or below the second. With H = 20 and b2 =
  // b1 = b4 = 4 the middles are 6 and 10; 10 > 10 fails, so the last case draws from 6 to ym. The
  // left bus ends at H - b3/2, which meets member 3 only if the four heights add up to H.
  rows.push_back({"ㄩ",
      member_sizes(4) +
      "let c1 = max(a2, a3)\n"
      "let c2 = max(a1, a4)\n" +
      stubs() +
      "order 1, 4, 2, 3\n"
      "if up\n"
      "  V xl, y + b2/2, y + H - b3/2\n"
      "  if b1/2 + b2 < H/2 and b1 + b2 + b4/2 > H/2\n"
      "    V xr, y + b1/2 + b2, y + b1 + b2 + b4/2\n"
      "  else\n"
      "    if b1/2 + b2 >= H/2\n"
      "      V xr, ym, y + b1 + b2 + b4/2\n"
      "    else\n"
      "      if b1 + b2 + b4/2 <= H/2\n"
      "        V xr, y + b1/2 + b2, ym\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  D 2: xl, y, c1, b2 side \"\"\n"
      "  D 3: xl, y + b1 + b2 + b4, c1, b3 side \"\"\n"
      "  D 1: xl + c1, y + b2, c2, b1 side s1\n"
      "  D 4: xl + c1, y + b1 + b2, c2, b4 lead 1 side s2\n"
      "  H xl + c1, xl + c1 + c2/2, y + b2/2\n"
      "  V xl + c1 + c2/2, y + b2/2, y + b2\n"
      "  V xl + c1, y + b1/2 + b2, y + b1 + b2 + b4/2\n"
      "  H xl + c1, xl + c1 + c2/2, y + b1 + b2 + b3/2 + b4\n"
      "  V xl + c1 + c2/2, y + b1 + b2 + b4, y + b1 + b2 + b3/2 + b4\n"
      "  if b1/2 + b2 > H/2\n"
      "  else\n"
      "    if b1 + b2 + b4/2 < H/2\n"
      "    else\n"
      "    end\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 stands beside member 4 in the lower row, so it is member 1 that needs a wire to xr,
  // over member 3's column. The bottom wire uses r1 and not b4: with b3 = 8 and b4 = 5, member 4
  // is drawn 8 high and its bottom edge lies at b1 + b2 + 8. The right bus again starts at ym when
  // member 1's middle falls below half of H.
  rows.push_back({"ㄝ",
      member_sizes(4) +
      "let r1 = max(b3, b4)\n"
      "let c1 = max(a1, a4)\n" +
      stubs() +
      "order 3, 4, 1, 2\n"
      "if up\n"
      "  V xl, y + b2/2, y + H - v/8\n"
      "  if b1/2 + b2 > H/2\n"
      "    V xr, ym, y + b1 + b2 + r1/2\n"
      "  else\n"
      "    V xr, y + b1/2 + b2, y + b1 + b2 + r1/2\n"
      "  end\n"
      "  D 2: xl, y, a2, b2 side \"\"\n"
      "  D 1: xl + a2, y + b2, c1, b1 side s1\n"
      "  D 4: xl + a2, y + b1 + b2, c1, r1 lead 1 side s2\n"
      "  D 3: xl + a2 + c1, y + b1 + b2, a3, r1 side \"\"\n"
      "  H xl + a2, xl + a2 + c1/2, y + b2/2\n"
      "  V xl + a2 + c1/2, y + b2/2, y + b2\n"
      "  H xl + a2 + c1, xr, y + b1/2 + b2\n"
      "  V xl + a2, y + b1/2 + b2, y + b1 + b2 + r1/2\n"
      "  H xl, xl + a2 + c1/2, y + b1 + b2 + r1\n"
      "  if b1/2 + b2 > H/2\n"
      "  else\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // A grid of two rows and two columns in which each member fills its cell, so no gap wires are
  // needed. With b1 = 4, b2 = 6, b3 = 5 and b4 = 3, r1 is 6 and r2 is 5, and the right bus runs
  // from 3 to 8.5 below the top line. The u/4 offset keeps the inner vertical, which joins the
  // left ends of 1 and 4, apart from the left bus that feeds their outer edges.
  rows.push_back({"ㄡ",
      member_sizes(4) +
      "let r1 = max(b1, b2)\n"
      "let r2 = max(b3, b4)\n"
      "let c1 = max(a1, a4)\n"
      "let c2 = max(a2, a3)\n" +
      stubs() +
      "order 2, 3, 1, 4\n"
      "if up\n"
      "  V xl, y + v/8, y + H - v/8\n"
      "  V xr, y + v/8 + r1/2, y + v/8 + r1 + r2/2\n"
      "  D 1: xl + u/4, y + v/8, c1, r1 side s1\n"
      "  D 2: xl + u/4 + c1, y + v/8, c2, r1 side \"\"\n"
      "  D 4: xl + u/4, y + v/8 + r1, c1, r2 lead 1 side s2\n"
      "  D 3: xl + u/4 + c1, y + v/8 + r1, c2, r2 side \"\"\n"
      "  H xl, xl + u/4 + c1/2, y + v/8\n"
      "  H xl, xl + u/4 + c1/2, y + v/8 + r1 + r2\n"
      "  V xl + u/4, y + v/8 + r1/2, y + v/8 + r1 + r2/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Four bands: b2, the row r1 of members 1 and 3, b5 and b4. The right bus covers ym and the
  // middles of the row and of member 5, chosen in three cases. With H = 36, b2 = 14, r1 = 10, b5 =
  // 6 and b4 = 6, the middles are 19 and 27; 19 is past 18, so the bus runs from ym to 27. Member
  // 5 reaches it by a wire under member 3, and members 2 and 4 share c1 so that both end at the
  // column of 1 and 5.
  rows.push_back({"ㄥ",
      member_sizes(5) +
      "let r1 = max(b1, b3)\n"
      "let c1 = max(a2, a4)\n"
      "let c2 = max(a1, a5)\n" +
      stubs() +
      "order 3, 1, 5, 2, 4\n"
      "if up\n"
      "  V xl, y + b2/2, y + H - b4/2\n"
      "  if b2 + r1/2 < H/2 and b2 + b5/2 + r1 > H/2\n"
      "    V xr, y + b2 + r1/2, y + b2 + b5/2 + r1\n"
      "  else\n"
      "    if b2 + r1/2 >= H/2\n"
      "      V xr, ym, y + b2 + b5/2 + r1\n"
      "    else\n"
      "      if b2 + b5/2 + r1 <= H/2\n"
      "        V xr, y + b2 + r1/2, ym\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  D 2: xl, y, c1, b2 side \"\"\n"
      "  D 4: xl, y + b2 + b5 + r1, c1, b4 side \"\"\n"
      "  D 1: xl + c1, y + b2, c2, r1 side s1\n"
      "  D 3: xl + c1 + c2, y + b2, a3, r1 side \"\"\n"
      "  D 5: xl + c1, y + b2 + r1, c2, b5 lead 1 side s2\n"
      "  H xl + c1, xl + c1 + c2/2, y + b2/2\n"
      "  V xl + c1 + c2/2, y + b2/2, y + b2\n"
      "  V xl + c1, y + b2 + r1/2, y + b2 + b5/2 + r1\n"
      "  H xl + c1, xl + c1 + c2/2, y + b2 + b4/2 + b5 + r1\n"
      "  V xl + c1 + c2/2, y + b2 + b5 + r1, y + b2 + b4/2 + b5 + r1\n"
      "  H xl + c1 + c2, xr, y + b2 + b5/2 + r1\n"
      "  if b2 + r1/2 > H/2\n"
      "  else\n"
      "    if b2 + b5/2 + r1 < H/2\n"
      "    else\n"
      "    end\n"
      "  end\n"
      "end\n",
      TemplateHalves::Mirrored});
  // clang-format on
}

}  // namespace amp
