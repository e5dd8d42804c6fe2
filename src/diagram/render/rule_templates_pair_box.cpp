/*
 * Builds the layout scripts for pairs of three-terminal parts and appends one row per box-drawing
 * code to the caller's vector. Each script reads the member sizes, takes maxima for shared columns
 * (K, L, M) and rows (P, Q, R), adds the stubs, then places members (D) and wires (H, V) at
 * coordinates that must agree for the ends to meet. Rows tagged Mirrored hold the "up" half and an
 * order line; rows tagged Written spell out both halves and have no order line. Member 1 takes s1
 * and the highest-numbered member s2, or their opposites in the turned halves.
 */
#include "diagram/render/rule_templates.h"

namespace amp {

namespace {

// Members 1 and 3 side by side along the top, member 3 first or member 1
// first, with a wire from the left bus to the middle of member 1, in the "∧"
// half: the row starts at x + u/2, and `middle` is where the wire ends when
// member 3 comes first.
std::string top_row_up(bool three_first, const std::string& middle = "x + u/2 + a1/2 + a3") {
  // With u = 8, a3 = 6 and a1 = 10 the row starts at x + 4, member 3 covers x + 4 to x + 10 and
  // member 1 covers x + 10 to x + 20, so the default `middle` gives x + 4 + 5 + 6 = x + 15, the
  // centre of member 1. A caller that passes its own `middle` must keep to that value;
  // top_pair_six passes the same sum with the terms in another order.
  if (three_first)
    return "  H x + u/4, " + middle + ", y + v/8\n" +
           "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
           "  D 1: x + u/2 + a3, y + v/8, a1, P side s1\n";
  // `middle` is ignored here, as member 1 opens the row and its centre does not depend on a3. Both
  // orders end at x + u/2 + a1 + a3, so the wire that callers start at the end of the row fits
  // either one.
  return "  H x + u/4, x + u/2 + a1/2, y + v/8\n"
         "  D 1: x + u/2, y + v/8, a1, P side s1\n"
         "  D 3: x + u/2 + a1, y + v/8, a3, P side \"\"\n";
}

// The same row in the "∨" half, where it starts `offset` right of x + u/4
// and the wire comes from the right bus.
std::string top_row_down(bool three_first, const std::string& offset) {
  // Left edge of the row. `offset` must be the summed width of the members that stand left of the
  // row in this half, such as "a4" for ├ or "a5 + a4" for ┟. The text is pasted into longer sums
  // without brackets, which works because it is itself a plain sum.
  const std::string at = "x + u/4 + " + offset;
  // Turning the half round reverses the order, so "member 3 first" means member 1 comes first from
  // the left here, and member 1 takes opp(s1) in place of s1. The row stays flush with its left
  // edge, so spare width falls to its right; the callers close that gap with a wire of their own
  // when a1 + a3 < K.
  if (three_first)
    return "  H x + W - u/4, " + at + " + a1/2, y + v/8\n" +     //
           "  D 1: " + at + ", y + v/8, a1, P side opp(s1)\n" +  //
           "  D 3 other: " + at + " + a1, y + v/8, a3, P side \"\"\n";
  // Member 1 now begins a3 further right, so the wire from the right bus ends at a3 + a1/2. With
  // the row starting at 20, a3 = 6 and a1 = 10, member 3 covers 20 to 26, member 1 covers 26 to 36
  // and the wire stops at 31.
  return "  H x + W - u/4, " + at + " + a3 + a1/2, y + v/8\n" +   //
         "  D 3 other: " + at + ", y + v/8, a3, P side \"\"\n" +  //
         "  D 1: " + at + " + a3, y + v/8, a1, P side opp(s1)\n";
}

// The crossed codes (┐ ┙ ┑ ┛ ┓): in the "∧" half the left bus runs up from
// the stub to a wire along the top and the right bus down to a wire along the
// bottom, the two wires meeting at `middle`; the "∨" half swaps top and
// bottom. The members and their own wires (`members`) are drawn alike in both.
std::string crossed_halves(const std::string& middle, const std::string& members) {
  // Each outer bus runs from its given height to the stub level y + H/2, and both horizontal wires
  // stop at the same x. `middle` must therefore be the centre of the column that holds member 1 at
  // the top and the last member at the bottom. `members` must end in a newline, because "end" is
  // pasted straight after it.
  const auto half = [&](const std::string& left, const std::string& right) {
    return "  V x + u/4, " + left + ", y + H/2\n" +         //
           "  V x + W - u/4, " + right + ", y + H/2\n" +    //
           "  H x + u/4, " + middle + ", " + left + "\n" +  //
           "  H " + middle + ", x + W - u/4, " + right + "\n" + members;
  };
  // With v = 8 and H = 42 the two heights are y + 1 and y + 41. The "∧" half gives y + 1 to the
  // left bus and y + 41 to the right one; the "∨" half passes the same strings the other way
  // round. A row built on this function thus carries both halves and is tagged Written.
  return "if up\n" + half("y + v/8", "y + H - v/8") + "end\nif down\n" + half("y + H - v/8", "y + v/8") +
         "end\n";
}

// ├ and ┥: members 1 and 3 along the top, member 2 below them and member 4
// at the bottom right. The two codes differ only in the order of 1 and 3.
std::string top_pair_four(bool three_first) {
  // clang-format off
  return
    member_sizes(4) +
    "let K = max(w2, w1 + w3)*u\n"
    "let P = max(h1, h3)*v\n" +
    stubs() +
    "if up\n"
    "  V x + u/4, y + v/8, y + H/2\n"
    "  V x + W - u/4, y + H - b4/2, y + H/2\n" +
    top_row_up(three_first) +
    "  H x + u/2 + a1 + a3, x + u/2 + K + a4/2, y + v/8 + P/2\n"
    "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b2 + b4/2\n"
    "  V x + u/2 + K + a4/2, y + v/8 + P/2, y + v/8 + P + b2\n"
    "  D 2: x + u/2, y + v/8 + P, K, b2 side \"\"\n"
    "  H x + u/2 + K, x + u/2 + K + a4/2, y + v/8 + P + b2/2\n"
    "  D 4: x + u/2 + K, y + v/8 + P + b2, a4, b4 side s2\n"
    "  H x + u/2, x + u/2 + K, y + v/8 + P + b2 + b4/2\n"
    "end\n"
    "if down\n"
    "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
    "  V 2*x + W - (x + W - u/4), y + H - b4/2, y + H/2\n"
    "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + v/8 + P + b2 + b4/2\n"
    "  V 2*x + W - (x + u/2 + K + a4/2), y + v/8 + P/2, y + v/8 + P + b2\n"
    "  D 4: 2*x + W - (x + u/2 + K) - (a4), y + v/8 + P + b2, a4, b4 side opp(s2)\n"
    "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a4/2), y + v/8 + P + b2/2\n" +
    top_row_down(three_first, "a4") +
    "  H x + u/4 + a4/2, x + u/4 + a4, y + v/8 + P/2\n"
    "  if a1 + a3 < K\n"
    "    H x + u/4 + a4 + a1 + a3, x + u/4 + a4 + K, y + v/8 + P/2\n"
    "  end\n"
    "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, b2 side \"\"\n"
    "  H 2*x + W - (x + u/2), 2*x + W - (x + u/2 + K), y + v/8 + P + b2 + b4/2\n"
    "end\n";
  // clang-format on
}

// ┟ and ┠: members 1 and 3 along the top, members 2 and 4 below them and
// member 5 at the bottom right. The two codes differ only in the order of 1 and 3.
std::string top_pair_five_step(bool three_first) {
  // clang-format off
  return
    member_sizes(5) +
    "let K = max(w1 + w3, w2)*u\n"
    "let P = max(h1, h3)*v\n"
    "let Q = max(h2, h4)*v\n" +
    stubs() +
    "if up\n"
    "  V x + u/4, y + v/8, y + H/2\n"
    "  V x + W - u/4, y + H - b5/2, y + H/2\n" +
    top_row_up(three_first) +
    "  if a1 + a3 < K\n"
    "    H x + u/2 + a1 + a3, x + u/2 + K, y + v/8 + P/2\n"
    "  end\n"
    "  V x + u/2, y + v/8 + P/2, y + H - b5/2\n"
    "  V x + u/2 + K, y + v/8 + P/2, y + v/8 + P + Q/2\n"
    "  D 2: x + u/2, y + v/8 + P, K, Q side \"\"\n"
    "  D 4: x + u/2 + K, y + v/8 + P, a4, Q side \"\"\n"
    "  H x + u/2 + K + a4, x + u/2 + K + a4 + a5/2, y + v/8 + P + Q/2\n"
    "  V x + u/2 + K + a4 + a5/2, y + v/8 + P + Q/2, y + v/8 + P + Q\n"
    "  D 5: x + u/2 + K + a4, y + v/8 + P + Q, a5, b5 side s2\n"
    "  H x + u/2, x + u/2 + K + a4, y + v/8 + P + Q + b5/2\n"
    "end\n"
    "if down\n"
    "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
    "  V 2*x + W - (x + W - u/4), y + H - b5/2, y + H/2\n"
    "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - b5/2\n"
    "  V 2*x + W - (x + u/2 + K), y + v/8 + P/2, y + v/8 + P + Q/2\n"
    "  D 5: 2*x + W - (x + u/2 + K + a4) - (a5), y + v/8 + P + Q, a5, b5 side opp(s2)\n"
    "  D 4 other: 2*x + W - (x + u/2 + K) - (a4), y + v/8 + P, a4, Q side \"\"\n"
    "  H 2*x + W - (x + u/2 + K + a4), 2*x + W - (x + u/2 + K + a4 + a5/2), y + v/8 + P + Q/2\n"
    "  V 2*x + W - (x + u/2 + K + a4 + a5/2), y + v/8 + P + Q/2, y + v/8 + P + Q\n" +
    top_row_down(three_first, "a5 + a4") +
    "  if a1 + a3 < K\n"
    "    H x + u/4 + a5 + a4 + a1 + a3, x + u/4 + a5 + a4 + K, y + v/8 + P/2\n"
    "  end\n"
    "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, Q side \"\"\n"
    "  H 2*x + W - (x + u/2), 2*x + W - (x + u/2 + K + a4), y + v/8 + P + Q + b5/2\n"
    "end\n";
  // clang-format on
}

// ┧ and ┨: members 1 and 3 along the top, member 2 below them and members
// 4 and 5 along the bottom. The two codes differ only in the order of 1 and 3.
std::string top_pair_five_base(bool three_first) {
  // clang-format off
  return
    member_sizes(5) +
    "let K = max(w1 + w3, w2, w4)*u\n"
    "let P = max(h1, h3)*v\n"
    "let Q = max(h4, h5)*v\n" +
    stubs() +
    "if up\n"
    "  V x + u/4, y + v/8, y + H/2\n"
    "  V x + W - u/4, y + H - Q/2, y + H/2\n" +
    top_row_up(three_first) +
    "  H x + u/2 + a1 + a3, x + u/2 + K + a5/2, y + v/8 + P/2\n"
    "  V x + u/2, y + v/8 + P/2, y + H - Q/2\n"
    "  V x + u/2 + K + a5/2, y + v/8 + P/2, y + v/8 + P + b2\n"
    "  D 2: x + u/2, y + v/8 + P, K, b2 side \"\"\n"
    "  H x + u/2 + K, x + u/2 + K + a5/2, y + v/8 + P + b2/2\n"
    "  D 4: x + u/2, y + v/8 + P + b2, K, Q side \"\"\n"
    "  D 5: x + u/2 + K, y + v/8 + P + b2, a5, Q side s2\n"
    "end\n"
    "if down\n"
    "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
    "  V 2*x + W - (x + W - u/4), y + H - Q/2, y + H/2\n"
    "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - Q/2\n"
    "  V 2*x + W - (x + u/2 + K + a5/2), y + v/8 + P/2, y + v/8 + P + b2\n"
    "  D 5: 2*x + W - (x + u/2 + K) - (a5), y + v/8 + P + b2, a5, Q side opp(s2)\n"
    "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a5/2), y + v/8 + P + b2/2\n"
    "  D 4 other: 2*x + W - (x + u/2) - (K), y + v/8 + P + b2, K, Q side \"\"\n" +
    top_row_down(three_first, "a5") +
    "  H x + u/4 + a5/2, x + u/4 + a5, y + v/8 + P/2\n"
    "  if a1 + a3 < K\n"
    "    H x + u/4 + a5 + a1 + a3, x + u/4 + a5 + K, y + v/8 + P/2\n"
    "  end\n"
    "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, b2 side \"\"\n"
    "end\n";
  // clang-format on
}

// ┢ and ┫: members 1 and 3 along the top, members 2 and 5 below them and
// members 4 and 6 along the bottom. The two codes differ only in the order of 1 and 3.
std::string top_pair_six(bool three_first) {
  // clang-format off
  return
    member_sizes(6) +
    "let K = max(w1 + w3, w2, w4)*u\n"
    "let P = max(h1, h3)*v\n"
    "let Q = max(h2, h5)*v\n"
    "let R = max(h4, h6)*v\n" +
    stubs() +
    "if up\n"
    "  V x + u/4, y + v/8, y + H/2\n"
    "  V x + W - u/4, y + H - R/2, y + H/2\n" +
    top_row_up(three_first, "x + u/2 + a3 + a1/2") +
    "  if a1 + a3 < K\n"
    "    H x + u/2 + a1 + a3, x + u/2 + K, y + v/8 + P/2\n"
    "  end\n"
    "  V x + u/2, y + v/8 + P/2, y + H - R/2\n"
    "  V x + u/2 + K, y + v/8 + P/2, y + v/8 + P + Q/2\n"
    "  D 2: x + u/2, y + v/8 + P, K, Q side \"\"\n"
    "  D 5: x + u/2 + K, y + v/8 + P, a5, Q side \"\"\n"
    "  H x + u/2 + K + a5, x + u/2 + K + a5 + a6/2, y + v/8 + P + Q/2\n"
    "  V x + u/2 + K + a5 + a6/2, y + v/8 + P + Q/2, y + v/8 + P + Q\n"
    "  D 4: x + u/2, y + v/8 + P + Q, K, R side \"\"\n"
    "  D 6: x + u/2 + K + a5, y + v/8 + P + Q, a6, R side s2\n"
    "  H x + u/2 + K, x + u/2 + K + a5, y + v/8 + P + Q + R/2\n"
    "end\n"
    "if down\n"
    "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
    "  V 2*x + W - (x + W - u/4), y + H - R/2, y + H/2\n"
    "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - R/2\n"
    "  V 2*x + W - (x + u/2 + K), y + v/8 + P/2, y + v/8 + P + Q/2\n"
    "  D 6: 2*x + W - (x + u/2 + K + a5) - (a6), y + v/8 + P + Q, a6, R side opp(s2)\n"
    "  D 4 other: 2*x + W - (x + u/2) - (K), y + v/8 + P + Q, K, R side \"\"\n"
    "  H 2*x + W - (x + u/2 + K + a5), 2*x + W - (x + u/2 + K + a5 + a6/2), y + v/8 + P + Q/2\n"
    "  V 2*x + W - (x + u/2 + K + a5 + a6/2), y + v/8 + P + Q/2, y + v/8 + P + Q\n"
    "  D 5 other: 2*x + W - (x + u/2 + K) - (a5), y + v/8 + P, a5, Q side \"\"\n" +
    top_row_down(three_first, "a5 + a6") +
    "  if a1 + a3 < K\n"
    "    H x + u/4 + a5 + a6 + a1 + a3, x + u/4 + a5 + a6 + K, y + v/8 + P/2\n"
    "  end\n"
    "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, Q side \"\"\n"
    "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a5), y + v/8 + P + Q + R/2\n"
    "end\n";
  // clang-format on
}

}  // namespace

// Pairs of three-terminal parts: the box-drawing codes.
void add_pair_box_templates(std::vector<TemplateRow>& rows) {
  // clang-format off
  rows.push_back({"└",
      member_sizes(4) +
      "let K = max(w1, w4)*u\n"
      "let P = max(h2, h4)*v\n" +
      stubs() +
      "order 1, 4, 2, 3\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - v/8\n" +
      bus(2, "x + W - u/4", "y + b1/2 + b3", "y + P/2 + b1 + b3") +
      "  H x + u/4 + a3, x + u/4 + a2 + a3, y + b1/2 + b3\n"
      "  D 3: x + u/4, y, a3, b3 side \"\"\n"
      "  D 2: x + u/4 + a3, y + b1 + b3, a2, P side \"\"\n"
      "  D 1: x + u/4 + a2 + a3, y + b3, K, b1 side s1\n"
      "  D 4: x + u/4 + a2 + a3, y + b1 + b3, K, P lead 1 side s2\n"
      "  H x + u/4 + a3, x + u/4 + K/2 + a2 + a3, y + b3/2\n"
      "  V x + u/4 + K/2 + a2 + a3, y + b3/2, y + b3\n"
      "  V x + u/4 + a3, y + b1/2 + b3, y + P/2 + b1 + b3\n"
      "  H x + u/4, x + u/4 + K/2 + a2 + a3, y + P + b1 + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 1 stands over member 4 in column K; 1 and 3 share row P, 2 and 4 share row Q. The bare
  // wires along the top and bottom take v/8 of margin each, so the coordinates close when W = a2 +
  // K + a3 + 3u/4 and H = P + Q + v/4. Member 4 reaches the right bus by a wire below member 3,
  // and member 1 reaches the inner vertical at x + u/2 by a wire above member 2. That vertical
  // lies u/4 right of the left bus, which keeps the two apart.
  rows.push_back({"┌",
      member_sizes(4) +
      "let K = max(w1, w4)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4)*v\n" +
      stubs() +
      "order 3, 1, 4, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H - v/8\n"
      "  V x + W - u/4, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 2: x + u/2, y + v/8 + P, a2, Q side \"\"\n"
      "  D 1: x + u/2 + a2, y + v/8, K, P side s1\n"
      "  D 3: x + u/2 + K + a2, y + v/8, a3, P side \"\"\n"
      "  D 4: x + u/2 + a2, y + v/8 + P, K, Q lead 1 side s2\n"
      "  H x + u/2, x + u/2 + a2, y + v/8 + P/2\n"
      "  H x + u/4, x + u/2 + K/2 + a2, y + v/8\n"
      "  H x + u/4, x + u/2 + K/2 + a2, y + v/8 + P + Q\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  H x + u/2 + K + a2, x + W - u/4, y + v/8 + P + Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 takes a row of its own in the top left corner, so everything else is shifted down by
  // b3 and no v/8 margin is needed at the top. Its wire at y + b3/2 runs to the centre of column K
  // and drops into the top of member 1. The bottom wire goes straight from the left bus to the
  // underside of member 5, and it meets the end of the bus when H = b3 + P + Q + v/8.
  rows.push_back({"┕",
      member_sizes(5) +
      "let K = max(w1, w5)*u\n"
      "let P = max(h1, h4)*v\n"
      "let Q = max(h2, h5)*v\n" +
      stubs() +
      "order 4, 1, 5, 2, 3\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - v/8\n" +
      bus(2, "x + W - u/4", "y + P/2 + b3", "y + P + Q/2 + b3") +
      "  D 3: x + u/4, y, a3, b3 side \"\"\n"
      "  D 2: x + u/4 + a3, y + P + b3, a2, Q side \"\"\n"
      "  D 1: x + u/4 + a2 + a3, y + b3, K, P side s1\n"
      "  D 4: x + u/4 + K + a2 + a3, y + b3, a4, P side \"\"\n"
      "  D 5: x + u/4 + a2 + a3, y + P + b3, K, Q lead 1 side s2\n"
      "  H x + u/4 + a3, x + u/4 + a2 + a3, y + P/2 + b3\n"
      "  H x + u/4 + a3, x + u/4 + K/2 + a2 + a3, y + b3/2\n"
      "  V x + u/4 + K/2 + a2 + a3, y + b3/2, y + b3\n"
      "  V x + u/4 + a3, y + P/2 + b3, y + P + Q/2 + b3\n"
      "  H x + u/4, x + u/4 + K/2 + a2 + a3, y + P + Q + b3\n"
      "  H x + u/4 + K + a2 + a3, x + W - u/4, y + P + Q/2 + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3 and 4 fill the two left corners and are both drawn K wide, so their right ends line
  // up at x + u/4 + K. The left bus spans their mid-heights, which holds when H = b3 + b1 + P +
  // b4. With b3 = 8, b1 = 16, P = 16 and b4 = 8, H is 48, the bus ends at y + 48 - 4 = y + 44, and
  // the wire out of member 4 lies at y + 16 + 16 + 8 + 4 = y + 44.
  rows.push_back({"┍",
      member_sizes(5) +
      "let K = max(w3, w4)*u\n"
      "let L = max(w1, w5)*u\n"
      "let P = max(h2, h5)*v\n" +
      stubs() +
      "order 1, 5, 2, 3, 4\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - b4/2\n" +
      bus(2, "x + W - u/4", "y + b1/2 + b3", "y + P/2 + b1 + b3") +
      "  D 3: x + u/4, y, K, b3 side \"\"\n"
      "  D 4: x + u/4, y + P + b1 + b3, K, b4 side \"\"\n"
      "  D 2: x + u/4 + K, y + b1 + b3, a2, P side \"\"\n"
      "  D 1: x + u/4 + K + a2, y + b3, L, b1 side s1\n"
      "  D 5: x + u/4 + K + a2, y + b1 + b3, L, P lead 1 side s2\n"
      "  H x + u/4 + K, x + u/4 + K + a2, y + b1/2 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + b3/2\n"
      "  V x + u/4 + K + L/2 + a2, y + b3/2, y + b3\n"
      "  V x + u/4 + K, y + b1/2 + b3, y + P/2 + b1 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + P + b1 + b3 + b4/2\n"
      "  V x + u/4 + K + L/2 + a2, y + P + b1 + b3, y + P + b1 + b3 + b4/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 stands beside member 5 in the lower row, not beside member 1, so P covers h2, h4 and
  // h5 while member 1 keeps its own height b1. The upper row therefore needs a wire of length a4
  // from member 1 to the right bus. The two heights given to `bus` are the mid-heights of the rows
  // and must follow any change to b1, b3 or P.
  rows.push_back({"┖",
      member_sizes(5) +
      "let K = max(w1, w5)*u\n"
      "let P = max(h2, h4, h5)*v\n" +
      stubs() +
      "order 4, 5, 2, 1, 3\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - v/8\n" +
      bus(2, "x + W - u/4", "y + b1/2 + b3", "y + P/2 + b1 + b3") +
      "  D 3: x + u/4, y, a3, b3 side \"\"\n"
      "  D 2: x + u/4 + a3, y + b1 + b3, a2, P side \"\"\n"
      "  D 1: x + u/4 + a2 + a3, y + b3, K, b1 side s1\n"
      "  D 5: x + u/4 + a2 + a3, y + b1 + b3, K, P lead 1 side s2\n"
      "  D 4: x + u/4 + K + a2 + a3, y + b1 + b3, a4, P side \"\"\n"
      "  H x + u/4 + a3, x + u/4 + a2 + a3, y + b1/2 + b3\n"
      "  H x + u/4 + a3, x + u/4 + K/2 + a2 + a3, y + b3/2\n"
      "  V x + u/4 + K/2 + a2 + a3, y + b3/2, y + b3\n"
      "  H x + u/4 + K + a2 + a3, x + W - u/4, y + b1/2 + b3\n"
      "  V x + u/4 + a3, y + b1/2 + b3, y + P/2 + b1 + b3\n"
      "  H x + u/4, x + u/4 + K/2 + a2 + a3, y + P + b1 + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3 and 4 stack in column L, so both rows reach the right bus with a member and need no
  // wire there, unlike ┌, where member 4 ends a3 short of it. With a3 = 8 and a4 = 20, L is 20 and
  // both are drawn 20 wide. The coordinates close when W = a2 + K + L + 3u/4 and H = P + Q + v/4.
  rows.push_back({"┎",
      member_sizes(5) +
      "let K = max(w1, w5)*u\n"
      "let L = max(w3, w4)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4, h5)*v\n" +
      stubs() +
      "order 3, 4, 1, 5, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H - v/8\n"
      "  V x + W - u/4, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 1: x + u/2 + a2, y + v/8, K, P side s1\n"
      "  D 3: x + u/2 + K + a2, y + v/8, L, P side \"\"\n"
      "  D 2: x + u/2, y + v/8 + P, a2, Q side \"\"\n"
      "  D 5: x + u/2 + a2, y + v/8 + P, K, Q lead 1 side s2\n"
      "  D 4: x + u/2 + K + a2, y + v/8 + P, L, Q side \"\"\n"
      "  H x + u/2, x + u/2 + a2, y + v/8 + P/2\n"
      "  H x + u/4, x + u/2 + K/2 + a2, y + v/8\n"
      "  H x + u/4, x + u/2 + K/2 + a2, y + v/8 + P + Q\n"
      "  V x + u/2, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The inner vertical stands at x + u/4 + K, the same x at which the wires from members 3 and 5
  // start. They stay separate only because the vertical covers y + P/2 + b3 to y + P + Q/2 + b3,
  // while those wires lie above it at y + b3/2 and below it at y + P + Q + b3 + b5/2. Making it
  // longer would join the left ends of members 1 and 2 to them.
  rows.push_back({"┗",
      member_sizes(6) +
      "let K = max(w3, w5)*u\n"
      "let L = max(w1, w6)*u\n"
      "let P = max(h1, h4)*v\n"
      "let Q = max(h2, h6)*v\n" +
      stubs() +
      "order 4, 1, 6, 2, 3, 5\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - b5/2\n" +
      bus(2, "x + W - u/4", "y + P/2 + b3", "y + P + Q/2 + b3") +
      "  D 3: x + u/4, y, K, b3 side \"\"\n"
      "  D 5: x + u/4, y + P + Q + b3, K, b5 side \"\"\n"
      "  D 1: x + u/4 + K + a2, y + b3, L, P side s1\n"
      "  D 4: x + u/4 + K + L + a2, y + b3, a4, P side \"\"\n"
      "  D 2: x + u/4 + K, y + P + b3, a2, Q side \"\"\n"
      "  D 6: x + u/4 + K + a2, y + P + b3, L, Q lead 1 side s2\n"
      "  H x + u/4 + K, x + u/4 + K + a2, y + P/2 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + b3/2\n"
      "  V x + u/4 + K + L/2 + a2, y + b3/2, y + b3\n"
      "  V x + u/4 + K, y + P/2 + b3, y + P + Q/2 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + P + Q + b3 + b5/2\n"
      "  V x + u/4 + K + L/2 + a2, y + P + Q + b3, y + P + Q + b3 + b5/2\n"
      "  H x + u/4 + K + L + a2, x + W - u/4, y + P + Q/2 + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 stands over member 5 in column L, so each row ends on the right bus without a wire. Q
  // has to cover h2, h5 and h6, as all three stand in the lower row: with b2 = 8, b5 = 24 and b6 =
  // 16 each is drawn 24 tall, and their mid-heights meet at y + b3 + P + 12. Only member 3 has a
  // row above, so H closes at b3 + P + Q + v/8.
  rows.push_back({"┏",
      member_sizes(6) +
      "let K = max(w1, w6)*u\n"
      "let L = max(w4, w5)*u\n"
      "let P = max(h1, h4)*v\n"
      "let Q = max(h2, h5, h6)*v\n" +
      stubs() +
      "order 4, 5, 1, 6, 2, 3\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - v/8\n" +
      bus(2, "x + W - u/4", "y + P/2 + b3", "y + P + Q/2 + b3") +
      "  D 3: x + u/4, y, a3, b3 side \"\"\n"
      "  D 1: x + u/4 + a2 + a3, y + b3, K, P side s1\n"
      "  D 4: x + u/4 + K + a2 + a3, y + b3, L, P side \"\"\n"
      "  D 2: x + u/4 + a3, y + P + b3, a2, Q side \"\"\n"
      "  D 6: x + u/4 + a2 + a3, y + P + b3, K, Q lead 1 side s2\n"
      "  D 5: x + u/4 + K + a2 + a3, y + P + b3, L, Q side \"\"\n"
      "  H x + u/4 + a3, x + u/4 + a2 + a3, y + P/2 + b3\n"
      "  H x + u/4 + a3, x + u/4 + K/2 + a2 + a3, y + b3/2\n"
      "  V x + u/4 + K/2 + a2 + a3, y + b3/2, y + b3\n"
      "  V x + u/4 + a3, y + P/2 + b3, y + P + Q/2 + b3\n"
      "  H x + u/4, x + u/4 + K/2 + a2 + a3, y + P + Q + b3\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // Corners and both right-hand places are all filled, so the left bus ends on members 3 and 5 and
  // the right bus on members 4 and 6. The sizes that close are W = K + a2 + L + M + u/2 and H = b3
  // + P + Q + b5. The order line takes the columns from right to left: 4 and 6, then 1 and 7, then
  // 2, then 3 and 5.
  rows.push_back({"┘",
      member_sizes(7) +
      "let K = max(w3, w5)*u\n"
      "let L = max(w1, w7)*u\n"
      "let M = max(w4, w6)*u\n"
      "let P = max(h1, h4)*v\n"
      "let Q = max(h2, h6, h7)*v\n" +
      stubs() +
      "order 4, 6, 1, 7, 2, 3, 5\n"
      "if up\n"
      "  V x + u/4, y + b3/2, y + H - b5/2\n" +
      bus(2, "x + W - u/4", "y + P/2 + b3", "y + P + Q/2 + b3") +
      "  D 3: x + u/4, y, K, b3 side \"\"\n"
      "  D 5: x + u/4, y + P + Q + b3, K, b5 side \"\"\n"
      "  D 1: x + u/4 + K + a2, y + b3, L, P side s1\n"
      "  D 4: x + u/4 + K + L + a2, y + b3, M, P side \"\"\n"
      "  D 2: x + u/4 + K, y + P + b3, a2, Q side \"\"\n"
      "  D 7: x + u/4 + K + a2, y + P + b3, L, Q lead 1 side s2\n"
      "  D 6: x + u/4 + K + L + a2, y + P + b3, M, Q side \"\"\n"
      "  H x + u/4 + K, x + u/4 + K + a2, y + P/2 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + b3/2\n"
      "  V x + u/4 + K + L/2 + a2, y + b3/2, y + b3\n"
      "  V x + u/4 + K, y + P/2 + b3, y + P + Q/2 + b3\n"
      "  H x + u/4 + K, x + u/4 + K + L/2 + a2, y + P + Q + b3 + b5/2\n"
      "  V x + u/4 + K + L/2 + a2, y + P + Q + b3, y + P + Q + b3 + b5/2\n" +
      "end\n",
      TemplateHalves::Mirrored});
  // The three members are stacked at one width K, between rails at x + u/2 and x + W - u/2 that
  // join their left ends and their right ends; this needs W = K + u. The rails run from the middle
  // of member 1 to the middle of member 3. With v = 8, b1 = b3 = 16 and b2 = 8 they cover y + 9 to
  // y + 33, and H must be 42 so that the bottom wire at y + 41 touches the lower edge of member 3.
  rows.push_back({"┐",
      member_sizes(3) +
      "let K = max(w1, w2, w3)*u\n" +
      stubs() +
      crossed_halves("x + u/2 + K/2",
          "  D 1: x + u/2, y + v/8, K, b1 side s1\n"
          "  V x + u/2, y + v/8 + b1/2, y + v/8 + b1 + b2 + b3/2\n"
          "  V x + W - u/2, y + v/8 + b1/2, y + v/8 + b1 + b2 + b3/2\n"
          "  D 2: x + u/2, y + v/8 + b1, K, b2 side \"\"\n"
          "  D 3: x + u/2, y + v/8 + b1 + b2, K, b3 lead 1 side s2\n"),
      TemplateHalves::Written});
  // Member 3 goes between the left rail and member 1, which pushes column K right by a3. Members 2
  // and 4 stay in that column, so each needs a wire of length a3 back to the left rail. The centre
  // passed to crossed_halves carries the same + a3; without it the two outer wires would miss
  // members 1 and 4.
  rows.push_back({"┙",
      member_sizes(4) +
      "let K = max(w1, w2, w4)*u\n"
      "let P = max(h1, h3)*v\n" +
      stubs() +
      crossed_halves("x + u/2 + K/2 + a3",
          "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
          "  D 1: x + u/2 + a3, y + v/8, K, P side s1\n"
          "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b2 + b4/2\n"
          "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + b2 + b4/2\n"
          "  D 2: x + u/2 + a3, y + v/8 + P, K, b2 side \"\"\n"
          "  H x + u/2, x + u/2 + a3, y + v/8 + P + b2/2\n"
          "  D 4: x + u/2 + a3, y + v/8 + P + b2, K, b4 lead 1 side s2\n"
          "  H x + u/2, x + u/2 + a3, y + v/8 + P + b2 + b4/2\n"),
      TemplateHalves::Written});
  // Column K now has member 3 on its left and member 4 on its right, both only in the top row, so
  // members 2 and 5 need a wire on each side. The right-hand wires are written from the rail
  // inwards, from x + W - u/2 back by a4, and meet the column when W = a3 + K + a4 + u.
  rows.push_back({"┑",
      member_sizes(5) +
      "let K = max(w1, w2, w5)*u\n"
      "let P = max(h1, h3, h4)*v\n" +
      stubs() +
      crossed_halves("x + u/2 + K/2 + a3",
          "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
          "  D 1: x + u/2 + a3, y + v/8, K, P side s1\n"
          "  D 4: x + u/2 + K + a3, y + v/8, a4, P side \"\"\n"
          "  V x + u/2, y + v/8 + P/2, y + v/8 + P + b2 + b5/2\n"
          "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + b2 + b5/2\n"
          "  D 2: x + u/2 + a3, y + v/8 + P, K, b2 side \"\"\n"
          "  H x + u/2, x + u/2 + a3, y + v/8 + P + b2/2\n"
          "  H x + W - u/2, x + W - u/2 - a4, y + v/8 + P + b2/2\n"
          "  D 5: x + u/2 + a3, y + v/8 + P + b2, K, b5 lead 1 side s2\n"
          "  H x + u/2, x + u/2 + a3, y + v/8 + P + b2 + b5/2\n"
          "  H x + W - u/2, x + W - u/2 - a4, y + v/8 + P + b2 + b5/2\n"),
      TemplateHalves::Written});
  // Member 5 fills the place below member 3, so both are drawn K wide and member 6 needs no wire
  // on its left. Nothing stands below member 4, so members 2 and 6 still need wires of length a4
  // to the right rail. The rails end at y + v/8 + P + Q/2 + b2, the middle of the bottom row; H
  // closes at P + b2 + Q + v/4.
  rows.push_back({"┛",
      member_sizes(6) +
      "let K = max(w3, w5)*u\n"
      "let L = max(w1, w2, w6)*u\n"
      "let P = max(h1, h3, h4)*v\n"
      "let Q = max(h5, h6)*v\n" +
      stubs() +
      crossed_halves("x + u/2 + K + L/2",
          "  D 3: x + u/2, y + v/8, K, P side \"\"\n"
          "  D 1: x + u/2 + K, y + v/8, L, P side s1\n"
          "  D 4: x + u/2 + K + L, y + v/8, a4, P side \"\"\n"
          "  V x + u/2, y + v/8 + P/2, y + v/8 + P + Q/2 + b2\n"
          "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + Q/2 + b2\n"
          "  D 2: x + u/2 + K, y + v/8 + P, L, b2 side \"\"\n"
          "  H x + u/2, x + u/2 + K, y + v/8 + P + b2/2\n"
          "  H x + W - u/2, x + W - u/2 - a4, y + v/8 + P + b2/2\n"
          "  D 5: x + u/2, y + v/8 + P + b2, K, Q side \"\"\n"
          "  D 6: x + u/2 + K, y + v/8 + P + b2, L, Q lead 1 side s2\n"
          "  H x + W - u/2, x + W - u/2 - a4, y + v/8 + P + Q/2 + b2\n"),
      TemplateHalves::Written});
  // All four places beside members 1 and 7 are filled, which leaves only member 2 with wires to
  // the rails, K long on the left and M long on the right. The right wire goes back from the rail
  // by M, the shared width, and not by a4 or a6: with a4 = 8 and a6 = 12, a wire of 8 would stop 4
  // short of member 2.
  rows.push_back({"┓",
      member_sizes(7) +
      "let K = max(w3, w5)*u\n"
      "let L = max(w1, w2, w7)*u\n"
      "let M = max(w4, w6)*u\n"
      "let P = max(h1, h3, h4)*v\n"
      "let Q = max(h5, h6, h7)*v\n" +
      stubs() +
      crossed_halves("x + u/2 + K + L/2",
          "  D 3: x + u/2, y + v/8, K, P side \"\"\n"
          "  D 1: x + u/2 + K, y + v/8, L, P side s1\n"
          "  D 4: x + u/2 + K + L, y + v/8, M, P side \"\"\n"
          "  V x + u/2, y + v/8 + P/2, y + v/8 + P + Q/2 + b2\n"
          "  V x + W - u/2, y + v/8 + P/2, y + v/8 + P + Q/2 + b2\n"
          "  D 2: x + u/2 + K, y + v/8 + P, L, b2 side \"\"\n"
          "  H x + u/2, x + u/2 + K, y + v/8 + P + b2/2\n"
          "  H x + W - u/2, x + W - u/2 - M, y + v/8 + P + b2/2\n"
          "  D 5: x + u/2, y + v/8 + P + b2, K, Q side \"\"\n"
          "  D 7: x + u/2 + K, y + v/8 + P + b2, L, Q lead 1 side s2\n"
          "  D 6: x + u/2 + K + L, y + v/8 + P + b2, M, Q side \"\"\n"),
      TemplateHalves::Written});
  // The right ends of members 1 and 2 are both led to a vertical over the centre of member 3,
  // which drops into its top edge, while the rail at x + u/2 joins the left ends of all three.
  // With u = 8, K = 16 and a3 = 16, member 3 covers x + 20 to x + 36 and the vertical stands at x
  // + 28; its right end meets the right bus at x + W - 2 when W = 38, that is K + a3 + 3u/4.
  rows.push_back({"┤",
      member_sizes(3) +
      "let K = max(w1, w2)*u\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - b3/2, y + H/2\n"
      "  H x + u/4, x + u/2 + K/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, K, b1 side s1\n"
      "  H x + u/2 + K, x + u/2 + K + a3/2, y + v/8 + b1/2\n"
      "  V x + u/2, y + v/8 + b1/2, y + v/8 + b1 + b2 + b3/2\n"
      "  V x + u/2 + K + a3/2, y + v/8 + b1/2, y + v/8 + b1 + b2\n"
      "  D 2: x + u/2, y + v/8 + b1, K, b2 side \"\"\n"
      "  H x + u/2 + K, x + u/2 + K + a3/2, y + v/8 + b1 + b2/2\n"
      "  D 3: x + u/2 + K, y + v/8 + b1 + b2, a3, b3 side s2\n"
      "  H x + u/2, x + u/2 + K, y + v/8 + b1 + b2 + b3/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // In the "down" half, 2*x + W - (e) reflects the position e about the middle of the box. A
  // member also subtracts its width, because D takes a left edge: member 4 goes from x + u/2 + K
  // to x + W - u/2 - K - a4, which is x + u/4 when W = K + a4 + 3u/4. The same W puts the left
  // edge of member 2 at x + u/4 + a4, where top_row_down starts its row. Member 3 stands left of
  // member 1 in the "up" half and right of it in the "down" half.
  rows.push_back({"├", top_pair_four(true), TemplateHalves::Written});
  // Spare width in the top row falls to its right in both halves, which a pure reflection would
  // not give, so both halves are written out. With a1 = 10, a3 = 6 and a2 = 24, K is 24 and the
  // row fills 16 of it; in the "down" half a wire closes the last 8. In the "up" half no test is
  // needed, as the wire from the row has to go on to the vertical over member 4 anyway.
  rows.push_back({"┥", top_pair_four(false), TemplateHalves::Written});
  // Member 3 lies under member 2 in column K and touches member 4, so the left rail ends at the
  // middle of member 3 and no bottom wire is drawn, unlike ┤. P must cover both h3 and h4: the
  // rail, the right bus and both members all use the mid-height y + H - P/2, which is the middle
  // of the bottom row when H = b1 + b2 + P + v/8.
  rows.push_back({"┝",
      member_sizes(4) +
      "let K = max(w1, w2, w3)*u\n"
      "let P = max(h3, h4)*v\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  H x + u/4, x + u/2 + K/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, K, b1 side s1\n"
      "  H x + u/2 + K, x + u/2 + K + a4/2, y + v/8 + b1/2\n"
      "  V x + u/2, y + v/8 + b1/2, y + H - P/2\n"
      "  V x + u/2 + K + a4/2, y + v/8 + b1/2, y + v/8 + b1 + b2\n"
      "  D 2: x + u/2, y + v/8 + b1, K, b2 side \"\"\n"
      "  H x + u/2 + K, x + u/2 + K + a4/2, y + v/8 + b1 + b2/2\n"
      "  D 3: x + u/2, y + v/8 + b1 + b2, K, P side \"\"\n"
      "  D 4: x + u/2 + K, y + v/8 + b1 + b2, a4, P side s2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The vertical at x + u/2 + K stands where members 2 and 3 touch and leads up to the right end
  // of member 1, so all three ends share one node. Member 3 then leads on to the vertical that
  // drops into the top of member 4. The bottom wire takes the left rail to member 4 and must span
  // K + a3, passing below both.
  rows.push_back({"┦",
      member_sizes(4) +
      "let K = max(w1, w2)*u\n"
      "let P = max(h2, h3)*v\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - b4/2, y + H/2\n"
      "  H x + u/4, x + u/2 + K/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, K, b1 side s1\n"
      "  V x + u/2, y + v/8 + b1/2, y + H - b4/2\n"
      "  V x + u/2 + K, y + v/8 + b1/2, y + v/8 + P/2 + b1\n"
      "  D 2: x + u/2, y + v/8 + b1, K, P side \"\"\n"
      "  D 3: x + u/2 + K, y + v/8 + b1, a3, P side \"\"\n"
      "  H x + u/2 + K + a3, x + u/2 + K + a3 + a4/2, y + v/8 + P/2 + b1\n"
      "  V x + u/2 + K + a3 + a4/2, y + v/8 + P/2 + b1, y + v/8 + P + b1\n"
      "  D 4: x + u/2 + K + a3, y + v/8 + P + b1, a4, b4 side s2\n"
      "  H x + u/2, x + u/2 + K + a3, y + v/8 + P + b1 + b4/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Three members share the top row, so K is the larger of w2 and w1 + w3 + w4, and the two-member
  // row helpers do not fit. From the left the "up" half has 3, 1, 4 and the "down" half 4, 1, 3.
  // With a1 = 10, a3 = 6, a4 = 8 and a2 = 30 the row is 24 wide and K is 30, so the "down" half
  // draws a wire of 6 behind member 3. If the row fills K, the test leaves out a wire of no
  // length.
  rows.push_back({"┞",
      member_sizes(5) +
      "let K = max(w2, w1 + w3 + w4)*u\n"
      "let P = max(h1, h3, h4)*v\n" +
      stubs() +
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - b5/2, y + H/2\n"
      "  H x + u/4, x + u/2 + a1/2 + a3, y + v/8\n"
      "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
      "  D 1: x + u/2 + a3, y + v/8, a1, P side s1\n"
      "  D 4: x + u/2 + a1 + a3, y + v/8, a4, P side \"\"\n"
      "  H x + u/2 + a1 + a3 + a4, x + u/2 + K + a5/2, y + v/8 + P/2\n"
      "  V x + u/2, y + v/8 + P/2, y + H - b5/2\n"
      "  V x + u/2 + K + a5/2, y + v/8 + P/2, y + v/8 + P + b2\n"
      "  D 2: x + u/2, y + v/8 + P, K, b2 side \"\"\n"
      "  H x + u/2 + K, x + u/2 + K + a5/2, y + v/8 + P + b2/2\n"
      "  D 5: x + u/2 + K, y + v/8 + P + b2, a5, b5 side s2\n"
      "  H x + u/2, x + u/2 + K, y + v/8 + P + b2 + b5/2\n"
      "end\n"
      "if down\n"
      "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
      "  V 2*x + W - (x + W - u/4), y + H - b5/2, y + H/2\n"
      "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - b5/2\n"
      "  V 2*x + W - (x + u/2 + K + a5/2), y + v/8 + P/2, y + v/8 + P + b2\n"
      "  D 5: 2*x + W - (x + u/2 + K) - (a5), y + v/8 + P + b2, a5, b5 side opp(s2)\n"
      "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a5/2), y + v/8 + P + b2/2\n"
      "  H x + W - u/4, x + u/4 + a5 + a4 + a1/2, y + v/8\n"
      "  D 4 other: x + u/4 + a5, y + v/8, a4, P side \"\"\n"
      "  D 1: x + u/4 + a5 + a4, y + v/8, a1, P side opp(s1)\n"
      "  D 3 other: x + u/4 + a5 + a4 + a1, y + v/8, a3, P side \"\"\n"
      "  H x + u/4 + a5/2, x + u/4 + a5, y + v/8 + P/2\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/4 + a5 + a1 + a3 + a4, x + u/4 + a5 + K, y + v/8 + P/2\n"
      "  end\n"
      "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, b2 side \"\"\n"
      "  H 2*x + W - (x + u/2), 2*x + W - (x + u/2 + K), y + v/8 + P + b2 + b5/2\n"
      "end\n",
      TemplateHalves::Written});
  // Member 4 runs along the bottom at the full width K and touches member 5, so K also covers w4
  // and no bottom wire is needed. The vertical over member 5 joins the right ends of the top row
  // and of member 2. In the "down" half it stands at x + u/4 + a5/2, and a short wire of a5/2
  // brings it to the row, which starts at x + u/4 + a5.
  rows.push_back({"┧", top_pair_five_base(true), TemplateHalves::Written});
  // Member 4 continues the row of member 2 and member 5 stands one step further down and right, so
  // two widths separate the top row from the left bus in the "down" half, hence the offset "a5 +
  // a4". The vertical at x + u/2 + K joins the top row to the point where members 2 and 4 meet.
  // The right-hand parts line up when W = K + a4 + a5 + 3u/4.
  rows.push_back({"┟", top_pair_five_step(true), TemplateHalves::Written});
  // The sizes are the same sums as for ┧, since the row is a1 + a3 wide in either order. Only the
  // outer wire at y + v/8 changes its length, as it must end over the centre of member 1: at x +
  // u/2 + a1/2 here, and a3 further right when member 3 comes first.
  rows.push_back({"┨", top_pair_five_base(false), TemplateHalves::Written});
  // In the "up" half the wire behind the top row is drawn only when a1 + a3 < K, because the
  // vertical it leads to stands exactly at x + u/2 + K. A row that already fills K touches that
  // vertical by itself, for example when a1 = 10, a3 = 6 and a2 = 12 give K = 16.
  rows.push_back({"┠", top_pair_five_step(false), TemplateHalves::Written});
  // Members 1, 2 and 3 are stacked in column K, with member 4 beside member 2 and member 5 one
  // step down beside the row of member 3. Member 3 ends a4 short of member 5, and the wire at y +
  // H - Q/2 closes that gap below member 4. It lies at the middle of row Q only when H = b1 + P +
  // Q + v/8.
  rows.push_back({"┩",
      member_sizes(5) +
      "let K = max(w1, w2, w3)*u\n"
      "let P = max(h2, h4)*v\n"
      "let Q = max(h3, h5)*v\n" +
      stubs() +
      "order 5, 3, 4, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  H x + u/4, x + u/2 + K/2, y + v/8\n"
      "  D 1: x + u/2, y + v/8, K, b1 side s1\n"
      "  V x + u/2, y + v/8 + b1/2, y + H - Q/2\n"
      "  V x + u/2 + K, y + v/8 + b1/2, y + v/8 + P/2 + b1\n"
      "  D 2: x + u/2, y + v/8 + b1, K, P side \"\"\n"
      "  D 3: x + u/2, y + v/8 + P + b1, K, Q side \"\"\n"
      "  H x + u/2 + K, x + u/2 + K + a4, y + H - Q/2\n"
      "  D 4: x + u/2 + K, y + v/8 + b1, a4, P side \"\"\n"
      "  H x + u/2 + K + a4, x + u/2 + K + a4 + a5/2, y + v/8 + P/2 + b1\n"
      "  V x + u/2 + K + a4 + a5/2, y + v/8 + P/2 + b1, y + v/8 + P + b1\n"
      "  D 5: x + u/2 + K + a4, y + v/8 + P + b1, a5, Q side s2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Laid out as ┞ with member 5 added along the bottom: it is drawn K wide and reaches member 6
  // directly, where ┞ draws a wire. K must cover w5 as well, or member 5 would run into member 6.
  // The left rail and the right bus both end at y + H - Q/2, the shared middle of members 5 and 6.
  // In the "down" half the top row starts at x + u/4 + a6, right of member 6.
  rows.push_back({"┡",
      member_sizes(6) +
      "let K = max(w1 + w3 + w4, w2, w5)*u\n"
      "let P = max(h1, h3, h4)*v\n"
      "let Q = max(h5, h6)*v\n" +
      stubs() +
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  H x + u/4, x + u/2 + a1/2 + a3, y + v/8\n"
      "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
      "  D 1: x + u/2 + a3, y + v/8, a1, P side s1\n"
      "  D 4: x + u/2 + a1 + a3, y + v/8, a4, P side \"\"\n"
      "  H x + u/2 + a1 + a3 + a4, x + u/2 + K + a6/2, y + v/8 + P/2\n"
      "  V x + u/2, y + v/8 + P/2, y + H - Q/2\n"
      "  V x + u/2 + K + a6/2, y + v/8 + P/2, y + v/8 + P + b2\n"
      "  D 2: x + u/2, y + v/8 + P, K, b2 side \"\"\n"
      "  H x + u/2 + K, x + u/2 + K + a6/2, y + v/8 + P + b2/2\n"
      "  D 5: x + u/2, y + v/8 + P + b2, K, Q side \"\"\n"
      "  D 6: x + u/2 + K, y + v/8 + P + b2, a6, Q side s2\n"
      "end\n"
      "if down\n"
      "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
      "  V 2*x + W - (x + W - u/4), y + H - Q/2, y + H/2\n"
      "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - Q/2\n"
      "  V 2*x + W - (x + u/2 + K + a6/2), y + v/8 + P/2, y + v/8 + P + b2\n"
      "  D 6: 2*x + W - (x + u/2 + K) - (a6), y + v/8 + P + b2, a6, Q side opp(s2)\n"
      "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a6/2), y + v/8 + P + b2/2\n"
      "  D 5 other: 2*x + W - (x + u/2) - (K), y + v/8 + P + b2, K, Q side \"\"\n"
      "  H x + W - u/4, x + u/4 + a6 + a4 + a1/2, y + v/8\n"
      "  D 4 other: x + u/4 + a6, y + v/8, a4, P side \"\"\n"
      "  D 1: x + u/4 + a6 + a4, y + v/8, a1, P side opp(s1)\n"
      "  D 3 other: x + u/4 + a6 + a4 + a1, y + v/8, a3, P side \"\"\n"
      "  H x + u/4 + a6/2, x + u/4 + a6, y + v/8 + P/2\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/4 + a6 + a1 + a3 + a4, x + u/4 + a6 + K, y + v/8 + P/2\n"
      "  end\n"
      "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, b2 side \"\"\n"
      "end\n",
      TemplateHalves::Written});
  // Member 5 continues the row of member 2, so Q covers h2 and h5, and the vertical from the top
  // row stops at x + u/2 + K where the two meet. That is why the closing wire is tested against K
  // in both halves here, while ┞ and ┡ test it only in the "down" half. Members 5 and 6 both stand
  // left of the row in the "down" half, so its positions start from x + u/4 + a5 + a6.
  rows.push_back({"┪",
      member_sizes(6) +
      "let K = max(w1 + w3 + w4, w2)*u\n"
      "let P = max(h1, h3, h4)*v\n"
      "let Q = max(h2, h5)*v\n" +
      stubs() +
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - b6/2, y + H/2\n"
      "  H x + u/4, x + u/2 + a3 + a1/2, y + v/8\n"
      "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
      "  D 1: x + u/2 + a3, y + v/8, a1, P side s1\n"
      "  D 4: x + u/2 + a1 + a3, y + v/8, a4, P side \"\"\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/2 + a1 + a3 + a4, x + u/2 + K, y + v/8 + P/2\n"
      "  end\n"
      "  V x + u/2, y + v/8 + P/2, y + H - b6/2\n"
      "  V x + u/2 + K, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 2: x + u/2, y + v/8 + P, K, Q side \"\"\n"
      "  D 5: x + u/2 + K, y + v/8 + P, a5, Q side \"\"\n"
      "  H x + u/2 + K + a5, x + u/2 + K + a5 + a6/2, y + v/8 + P + Q/2\n"
      "  V x + u/2 + K + a5 + a6/2, y + v/8 + P + Q/2, y + v/8 + P + Q\n"
      "  D 6: x + u/2 + K + a5, y + v/8 + P + Q, a6, b6 side s2\n"
      "  H x + u/2, x + u/2 + K + a5, y + H - b6/2\n"
      "end\n"
      "if down\n"
      "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
      "  V 2*x + W - (x + W - u/4), y + H - b6/2, y + H/2\n"
      "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - b6/2\n"
      "  V 2*x + W - (x + u/2 + K), y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 6: 2*x + W - (x + u/2 + K + a5) - (a6), y + v/8 + P + Q, a6, b6 side opp(s2)\n"
      "  D 5 other: 2*x + W - (x + u/2 + K) - (a5), y + v/8 + P, a5, Q side \"\"\n"
      "  H 2*x + W - (x + u/2 + K + a5), 2*x + W - (x + u/2 + K + a5 + a6/2), y + v/8 + P + Q/2\n"
      "  V 2*x + W - (x + u/2 + K + a5 + a6/2), y + v/8 + P + Q/2, y + v/8 + P + Q\n"
      "  H x + W - u/4, x + u/4 + a5 + a6 + a4 + a1/2, y + v/8\n"
      "  D 4 other: x + u/4 + a5 + a6, y + v/8, a4, P side \"\"\n"
      "  D 1: x + u/4 + a5 + a6 + a4, y + v/8, a1, P side opp(s1)\n"
      "  D 3 other: x + u/4 + a5 + a6 + a4 + a1, y + v/8, a3, P side \"\"\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/4 + a5 + a6 + a1 + a3 + a4, x + u/4 + a5 + a6 + K, y + v/8 + P/2\n"
      "  end\n"
      "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, Q side \"\"\n"
      "  H 2*x + W - (x + u/2), 2*x + W - (x + u/2 + K + a5), y + H - b6/2\n"
      "end\n",
      TemplateHalves::Written});
  // Three rows: 1 and 3 in P, 2 and 5 in Q, 4 and 6 in R. Members 4 and 6 do not touch, as member
  // 5 pushes member 6 right by a5, so a wire of that length joins them at the middle of row R. The
  // coordinates close when W = K + a5 + a6 + 3u/4 and H = P + Q + R + v/8.
  rows.push_back({"┢", top_pair_six(true), TemplateHalves::Written});
  // With member 1 first, the wire end that top_pair_six hands to top_row_up goes unused, and the
  // outer wire stops at x + u/2 + a1/2. In the "down" half the row then reads 3, 1 from the left,
  // starting at x + u/4 + a5 + a6, and the rest of the script is the same text as for ┢.
  rows.push_back({"┫", top_pair_six(false), TemplateHalves::Written});
  // The top row holds 3, 1, 4 in the "up" half and 4, 1, 3 in the "down" half, over members 2 and
  // 5 at the full width K. With a1 = 10, a3 = 6, a4 = 8, a2 = 20 and a5 = 28, K is 28 and a wire
  // of 4 closes the top row. Members 6 and 7 step down to the right, and the wire under member 6
  // joins members 5 and 7 in row R. W closes at K + a6 + a7 + 3u/4.
  rows.push_back({"┣",
      member_sizes(7) +
      "let K = max(w1 + w3 + w4, w2, w5)*u\n"
      "let P = max(h1, h3, h4)*v\n"
      "let Q = max(h2, h6)*v\n"
      "let R = max(h5, h7)*v\n" +
      stubs() +
      "if up\n"
      "  V x + u/4, y + v/8, y + H/2\n"
      "  V x + W - u/4, y + H - R/2, y + H/2\n"
      "  H x + u/4, x + u/2 + a3 + a1/2, y + v/8\n"
      "  D 3: x + u/2, y + v/8, a3, P side \"\"\n"
      "  D 1: x + u/2 + a3, y + v/8, a1, P side s1\n"
      "  D 4: x + u/2 + a1 + a3, y + v/8, a4, P side \"\"\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/2 + a1 + a3 + a4, x + u/2 + K, y + v/8 + P/2\n"
      "  end\n"
      "  V x + u/2, y + v/8 + P/2, y + H - R/2\n"
      "  V x + u/2 + K, y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 2: x + u/2, y + v/8 + P, K, Q side \"\"\n"
      "  D 6: x + u/2 + K, y + v/8 + P, a6, Q side \"\"\n"
      "  H x + u/2 + K + a6, x + u/2 + K + a6 + a7/2, y + v/8 + P + Q/2\n"
      "  V x + u/2 + K + a6 + a7/2, y + v/8 + P + Q/2, y + v/8 + P + Q\n"
      "  D 5: x + u/2, y + v/8 + P + Q, K, R side \"\"\n"
      "  D 7: x + u/2 + K + a6, y + v/8 + P + Q, a7, R side s2\n"
      "  H x + u/2 + K, x + u/2 + K + a6, y + H - R/2\n"
      "end\n"
      "if down\n"
      "  V 2*x + W - (x + u/4), y + v/8, y + H/2\n"
      "  V 2*x + W - (x + W - u/4), y + H - R/2, y + H/2\n"
      "  V 2*x + W - (x + u/2), y + v/8 + P/2, y + H - R/2\n"
      "  V 2*x + W - (x + u/2 + K), y + v/8 + P/2, y + v/8 + P + Q/2\n"
      "  D 7: 2*x + W - (x + u/2 + K + a6) - (a7), y + v/8 + P + Q, a7, R side opp(s2)\n"
      "  D 5 other: 2*x + W - (x + u/2) - (K), y + v/8 + P + Q, K, R side \"\"\n"
      "  H 2*x + W - (x + u/2 + K + a6), 2*x + W - (x + u/2 + K + a6 + a7/2), y + v/8 + P + Q/2\n"
      "  V 2*x + W - (x + u/2 + K + a6 + a7/2), y + v/8 + P + Q/2, y + v/8 + P + Q\n"
      "  D 6 other: 2*x + W - (x + u/2 + K) - (a6), y + v/8 + P, a6, Q side \"\"\n"
      "  H x + W - u/4, x + u/4 + a6 + a7 + a4 + a1/2, y + v/8\n"
      "  D 4 other: x + u/4 + a6 + a7, y + v/8, a4, P side \"\"\n"
      "  D 1: x + u/4 + a6 + a7 + a4, y + v/8, a1, P side opp(s1)\n"
      "  D 3 other: x + u/4 + a6 + a7 + a4 + a1, y + v/8, a3, P side \"\"\n"
      "  if a1 + a3 + a4 < K\n"
      "    H x + u/4 + a6 + a7 + a1 + a3 + a4, x + u/4 + a6 + a7 + K, y + v/8 + P/2\n"
      "  end\n"
      "  D 2 other: 2*x + W - (x + u/2) - (K), y + v/8 + P, K, Q side \"\"\n"
      "  H 2*x + W - (x + u/2 + K), 2*x + W - (x + u/2 + K + a6), y + H - R/2\n"
      "end\n",
      TemplateHalves::Written});
  // Members 1 and 3 stand at the bottom corners with member 2 raised between them. The top wire
  // joins the tops of 1 and 3 to the left end of member 2, whose right end drops to the wire
  // between 1 and 3. Positions counted from the right edge agree with those from the left only if
  // W = a1 + a2 + a3 + u/2: with u = 8, a1 = a3 = 16 and a2 = 8, W is 44 and the centre of member
  // 3 is x + 26 + 8 = x + 34 = x + 44 - 2 - 8.
  rows.push_back({"┴",
      member_sizes(3) +
      "let P = max(h1, h3)*v\n" +
      stubs() +
      "order 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + v/8 + b2, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + v/8, y + v/8 + b2\n"
      "  D 3: x + u/4 + a1 + a2, y + v/8 + b2, a3, P side s2\n"
      "  V x + u/4 + a1 + a2 + a3/2, y + v/8, y + v/8 + b2\n"
      "  D 2: x + u/4 + a1, y + v/8, a2, b2 side \"\"\n"
      "  V x + u/4 + a1, y + v/8, y + v/8 + b2/2\n"
      "  V x + u/4 + a1 + a2, y + H - P/2, y + v/8 + b2/2\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a3/2, y + v/8\n"
      "  H x + u/4 + a1, x + W - u/4 - a3, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 stands at the foot of member 1 and pushes member 2 right by a3, so the bottom wire
  // starts at x + u/4 + a1 + a3 instead of at member 1. Starting it further left would run it
  // through member 3 and short its two ends. P covers all three members of the bottom row, and H
  // closes at b2 + P + v/8.
  rows.push_back({"┬",
      member_sizes(4) +
      "let P = max(h1, h3, h4)*v\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + v/8 + b2, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + v/8, y + v/8 + b2\n"
      "  D 3: x + u/4 + a1, y + v/8 + b2, a3, P side \"\"\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y + v/8 + b2, a4, P side s2\n"
      "  V x + u/4 + a1 + a2 + a3 + a4/2, y + v/8, y + v/8 + b2\n"
      "  D 2: x + u/4 + a1 + a3, y + v/8, a2, b2 side \"\"\n"
      "  V x + u/4 + a1 + a3, y + v/8, y + v/8 + b2/2\n"
      "  V x + u/4 + a1 + a2 + a3, y + H - P/2, y + v/8 + b2/2\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a4/2, y + v/8\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a4, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 now lies in the top wire, which therefore moves to y + b3/2 and is drawn in two
  // pieces, one on each side of it. A single wire would bridge member 3. Member 2 hangs from the
  // right-hand piece. The bottom wire runs unbroken from member 1 to member 4, since nothing
  // stands between them in that row.
  rows.push_back({"┵",
      member_sizes(4) +
      "let P = max(h1, h4)*v\n" +
      stubs() +
      "order 4, 3, 1, 2\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 3: x + u/4 + a1, y, a3, b3 side \"\"\n"
      "  D 1: x + u/4, y + b2 + b3, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + b3/2, y + b2 + b3\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y + b2 + b3, a4, P side s2\n"
      "  V x + u/4 + a1 + a2 + a3 + a4/2, y + b3/2, y + b2 + b3\n"
      "  D 2: x + u/4 + a1 + a3, y + b3, a2, b2 side \"\"\n"
      "  V x + u/4 + a1 + a3, y + b3/2, y + b3 + b2/2\n"
      "  V x + u/4 + a1 + a2 + a3, y + H - P/2, y + b3 + b2/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b3/2\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a4/2, y + b3/2\n"
      "  H x + u/4 + a1, x + W - u/4 - a4, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 4 and 3 take the same column K, one in the top wire and one in the bottom row, so
  // their right ends line up with the left end of member 2. Both wires can then start at x + u/4 +
  // K + a1. With a3 = 12 and a4 = 20, both members are drawn 20 wide. The heights close when H =
  // b4 + b2 + P.
  rows.push_back({"┭",
      member_sizes(5) +
      "let K = max(w3, w4)*u\n"
      "let P = max(h1, h3, h5)*v\n" +
      stubs() +
      "order 5, 2, 4, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + b2 + b4, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + b4/2, y + b2 + b4\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b4/2\n"
      "  D 3: x + u/4 + a1, y + b2 + b4, K, P side \"\"\n"
      "  D 4: x + u/4 + a1, y, K, b4 side \"\"\n"
      "  D 5: x + u/4 + K + a1 + a2, y + b2 + b4, a5, P side s2\n"
      "  V x + u/4 + K + a1 + a2 + a5/2, y + b4/2, y + b2 + b4\n"
      "  D 2: x + u/4 + K + a1, y + b4, a2, b2 side \"\"\n"
      "  V x + u/4 + K + a1, y + b4/2, y + b4 + b2/2\n"
      "  V x + u/4 + K + a1 + a2, y + H - P/2, y + b4 + b2/2\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a5/2, y + b4/2\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a5, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 lies in the top wire on the far side of member 2, and member 3 at the foot of member
  // 1. The top wire passes over 3 and 2 without a break, and the left end of member 2 joins it on
  // the way; member 4 then leads to the top of member 5. The bottom wire starts behind member 3
  // and runs on below member 4 to member 5.
  rows.push_back({"┶",
      member_sizes(5) +
      "let P = max(h1, h3, h5)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + b2 + b4, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + b4/2, y + b2 + b4\n"
      "  H x + u/4 + a1/2, x + u/4 + a1 + a2 + a3, y + b4/2\n"
      "  D 3: x + u/4 + a1, y + b2 + b4, a3, P side \"\"\n"
      "  D 2: x + u/4 + a1 + a3, y + b4, a2, b2 side \"\"\n"
      "  V x + u/4 + a1 + a3, y + b4/2, y + b4 + b2/2\n"
      "  V x + u/4 + a1 + a2 + a3, y + H - P/2, y + b4 + b2/2\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y, a4, b4 side \"\"\n"
      "  D 5: x + u/4 + a1 + a2 + a3 + a4, y + b2 + b4, a5, P side s2\n"
      "  V x + W - u/4 - a5/2, y + b4/2, y + b2 + b4\n"
      "  H x + W - u/4 - a5, x + W - u/4 - a5/2, y + b4/2\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a5, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3 and 4 both stand in the bottom row, one on each side of member 2, so the bottom wire
  // spans only a2, from the right end of 3 to the left end of 4. Its right end is written as x + W
  // - u/4 - a4 - a5, which equals x + u/4 + a1 + a3 + a2 when W is the sum of the five widths plus
  // u/2. The top wire is bare and keeps the v/8 margin.
  rows.push_back({"┮",
      member_sizes(5) +
      "let P = max(h1, h3, h4, h5)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + v/8 + b2, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + v/8, y + v/8 + b2\n"
      "  D 3: x + u/4 + a1, y + v/8 + b2, a3, P side \"\"\n"
      "  D 2: x + u/4 + a1 + a3, y + v/8, a2, b2 side \"\"\n"
      "  V x + u/4 + a1 + a3, y + v/8, y + v/8 + b2/2\n"
      "  V x + u/4 + a1 + a2 + a3, y + H - P/2, y + v/8 + b2/2\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y + v/8 + b2, a4, P side \"\"\n"
      "  D 5: x + u/4 + a1 + a2 + a3 + a4, y + v/8 + b2, a5, P side s2\n"
      "  V x + W - u/4 - a5/2, y + v/8, y + v/8 + b2\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a5/2, y + v/8\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a4 - a5, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3 and 4 both lie in the top wire, so it is drawn in three pieces at y + P/2: member 1
  // to 3, 3 to 4 above member 2, and 4 to 5. P is the larger of their heights, so that all the
  // pieces meet them at the middle. The left end of member 2 hangs from the second piece, and the
  // bottom wire is unbroken.
  rows.push_back({"┷",
      member_sizes(5) +
      "let P = max(h3, h4)*v\n"
      "let Q = max(h1, h5)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - Q/2, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  D 1: x + u/4, y + P + b2, a1, Q side s1\n"
      "  V x + u/4 + a1/2, y + P/2, y + P + b2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P/2\n"
      "  D 3: x + u/4 + a1, y, a3, P side \"\"\n"
      "  D 2: x + u/4 + a1 + a3, y + P, a2, b2 side \"\"\n"
      "  V x + u/4 + a1 + a3, y + P/2, y + P + b2/2\n"
      "  V x + u/4 + a1 + a2 + a3, y + H - Q/2, y + P + b2/2\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y, a4, P side \"\"\n"
      "  H x + u/4 + a1 + a3, x + u/4 + a1 + a2 + a3, y + P/2\n"
      "  D 5: x + u/4 + a1 + a2 + a3 + a4, y + P + b2, a5, Q side s2\n"
      "  V x + W - u/4 - a5/2, y + P/2, y + P + b2\n"
      "  H x + W - u/4 - a5/2, x + W - u/4 - a5, y + P/2\n"
      "  H x + u/4 + a1, x + W - u/4 - a5, y + H - Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 lies in the top wire over member 3 in column K, and member 5 in the top wire on the
  // other side of member 2. The bottom wire thus starts at x + u/4 + K + a1, behind member 3, but
  // runs below member 5 all the way to member 6. P is the height of the top row and Q of the
  // bottom row, so H closes at P + b2 + Q.
  rows.push_back({"┯",
      member_sizes(6) +
      "let K = max(w3, w4)*u\n"
      "let P = max(h4, h5)*v\n"
      "let Q = max(h1, h3, h6)*v\n" +
      stubs() +
      "order 6, 5, 2, 4, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - Q/2, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  D 1: x + u/4, y + P + b2, a1, Q side s1\n"
      "  V x + u/4 + a1/2, y + P/2, y + P + b2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P/2\n"
      "  D 3: x + u/4 + a1, y + P + b2, K, Q side \"\"\n"
      "  D 4: x + u/4 + a1, y, K, P side \"\"\n"
      "  D 2: x + u/4 + K + a1, y + P, a2, b2 side \"\"\n"
      "  V x + u/4 + K + a1, y + P/2, y + P + b2/2\n"
      "  V x + u/4 + K + a1 + a2, y + H - Q/2, y + P + b2/2\n"
      "  D 5: x + u/4 + K + a1 + a2, y, a5, P side \"\"\n"
      "  H x + u/4 + K + a1, x + u/4 + K + a1 + a2, y + P/2\n"
      "  D 6: x + u/4 + K + a1 + a2 + a5, y + P + b2, a6, Q side s2\n"
      "  V x + W - u/4 - a6/2, y + P/2, y + P + b2\n"
      "  H x + W - u/4 - a6/2, x + W - u/4 - a6, y + P/2\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a6, y + H - Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Here member 5 stands in the bottom row, so the top wire runs unbroken from member 4 to the top
  // of member 6, while the bottom wire spans only a2 between members 3 and 5. Member 4 is alone in
  // the top row and uses its own height b4; P covers the four members of the bottom row. H closes
  // at b4 + b2 + P.
  rows.push_back({"┸",
      member_sizes(6) +
      "let K = max(w3, w4)*u\n"
      "let P = max(h1, h3, h5, h6)*v\n" +
      stubs() +
      "order 6, 5, 2, 4, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - P/2, y + H/2\n"
      "  V x + W - u/4, y + H - P/2, y + H/2\n"
      "  D 1: x + u/4, y + b2 + b4, a1, P side s1\n"
      "  V x + u/4 + a1/2, y + b4/2, y + b2 + b4\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b4/2\n"
      "  D 3: x + u/4 + a1, y + b2 + b4, K, P side \"\"\n"
      "  D 4: x + u/4 + a1, y, K, b4 side \"\"\n"
      "  D 2: x + u/4 + K + a1, y + b4, a2, b2 side \"\"\n"
      "  V x + u/4 + K + a1, y + b4/2, y + b4 + b2/2\n"
      "  V x + u/4 + K + a1 + a2, y + H - P/2, y + b4 + b2/2\n"
      "  D 5: x + u/4 + K + a1 + a2, y + b2 + b4, a5, P side \"\"\n"
      "  D 6: x + u/4 + K + a1 + a2 + a5, y + b2 + b4, a6, P side s2\n"
      "  V x + W - u/4 - a6/2, y + b4/2, y + b2 + b4\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a6/2, y + b4/2\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a5 - a6, y + H - P/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Both sides of member 2 have a member above and one below, in columns K and L. Between the
  // columns the two wires each span only a2. The bottom one ends at x + W - u/4 - L - a7: with a7
  // = 16 and L = 12 that is 28 left of the right bus, the left end of member 6. Using a5 or a6 in
  // place of L would miss it when their widths differ.
  rows.push_back({"┰",
      member_sizes(7) +
      "let K = max(w3, w4)*u\n"
      "let L = max(w5, w6)*u\n"
      "let P = max(h4, h5)*v\n"
      "let Q = max(h1, h3, h6, h7)*v\n" +
      stubs() +
      "order 7, 6, 5, 2, 4, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + H - Q/2, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  D 1: x + u/4, y + P + b2, a1, Q side s1\n"
      "  V x + u/4 + a1/2, y + P/2, y + P + b2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P/2\n"
      "  D 3: x + u/4 + a1, y + P + b2, K, Q side \"\"\n"
      "  D 4: x + u/4 + a1, y, K, P side \"\"\n"
      "  D 2: x + u/4 + K + a1, y + P, a2, b2 side \"\"\n"
      "  V x + u/4 + K + a1, y + P/2, y + P + b2/2\n"
      "  V x + u/4 + K + a1 + a2, y + H - Q/2, y + P + b2/2\n"
      "  D 5: x + u/4 + K + a1 + a2, y, L, P side \"\"\n"
      "  H x + u/4 + K + a1, x + u/4 + K + a1 + a2, y + P/2\n"
      "  D 6: x + u/4 + K + a1 + a2, y + P + b2, L, Q side \"\"\n"
      "  D 7: x + u/4 + K + L + a1 + a2, y + P + b2, a7, Q side s2\n"
      "  V x + W - u/4 - a7/2, y + P/2, y + P + b2\n"
      "  H x + W - u/4 - a7/2, x + W - u/4 - a7, y + P/2\n"
      "  H x + u/4 + K + a1, x + W - u/4 - L - a7, y + H - Q/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The members step down from left to right. Member 1 is marked lead 1 and its middle wire leaves
  // from the lower edge at y + b1; member 3 has no such mark and its wire enters at the upper
  // edge. Member 2 links the two verticals at y + b1 + b2/2. With b1 = b3 = 16 and b2 = 8, H must
  // be 40: the bottom wire is at y + 32, the same as y + b1 + b2 + b3/2.
  rows.push_back({"┹",
      member_sizes(3) +
      stubs() +
      "order 3, 2, 1\n"
      "if up\n"
      "  V x + u/4, y + b1/2, y + H/2\n"
      "  V x + W - u/4, y + H - b3/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, b1 lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + b1, y + b1 + b2 + b3/2\n"
      "  H x + u/4 + a1, x + W - u/4 - a3/2, y + b1/2\n"
      "  D 2: x + u/4 + a1, y + b1, a2, b2 side \"\"\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b1 + b2/2\n"
      "  H x + u/4 + a1 + a2, x + u/4 + a1 + a2 + a3/2, y + b1 + b2/2\n"
      "  D 3: x + u/4 + a1 + a2, y + b1 + b2, a3, b3 side s2\n"
      "  V x + W - u/4 - a3/2, y + b1/2, y + b1 + b2\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a3, y + H - b3/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 goes in front of the upper wire, beside member 1 and over member 2, so both are drawn
  // K wide and their right ends line up for the two wires that go to the vertical over member 4.
  // One wire ends at x + W - u/4 - a4/2, the other at x + u/4 + K + a1 + a4/2; they reach the same
  // vertical when W = a1 + K + a4 + u/2.
  rows.push_back({"┱",
      member_sizes(4) +
      "let K = max(w2, w3)*u\n"
      "let P = max(h1, h3)*v\n" +
      stubs() +
      "order 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - b4/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + b2 + b4/2\n"
      "  D 3: x + u/4 + a1, y, K, P side \"\"\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a4/2, y + P/2\n"
      "  D 2: x + u/4 + a1, y + P, K, b2 side \"\"\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + b2/2\n"
      "  H x + u/4 + K + a1, x + u/4 + K + a1 + a4/2, y + P + b2/2\n"
      "  D 4: x + u/4 + K + a1, y + P + b2, a4, b4 side s2\n"
      "  V x + W - u/4 - a4/2, y + P/2, y + P + b2\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a4, y + H - b4/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 3 stands between the vertical under member 1 and member 2, in one row of height P. The
  // bottom wire to member 4 leaves from the point where 3 and 2 meet, so the vertical under member
  // 1 stops at y + b1 + P/2. Carrying it down to the bottom wire, as ┹ does, would bridge member
  // 3.
  rows.push_back({"┺",
      member_sizes(4) +
      "let P = max(h2, h3)*v\n" +
      stubs() +
      "order 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + b1/2, y + H/2\n"
      "  V x + W - u/4, y + H - b4/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, b1 lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + b1, y + b1 + P/2\n"
      "  H x + u/4 + a1, x + W - u/4 - a4/2, y + b1/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b1 + P/2\n"
      "  D 3: x + u/4 + a1, y + b1, a3, P side \"\"\n"
      "  D 2: x + u/4 + a1 + a3, y + b1, a2, P side \"\"\n"
      "  V x + u/4 + a1 + a3, y + b1 + P/2, y + H - b4/2\n"
      "  H x + u/4 + a1 + a2 + a3, x + W - u/4 - a4/2, y + b1 + P/2\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y + P + b1, a4, b4 side s2\n"
      "  V x + W - u/4 - a4/2, y + b1/2, y + P + b1\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a4, y + H - b4/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 4 stands left of member 2 and member 3 above it, so the top row has an empty place of
  // width a4 that a wire fills between members 1 and 3. The vertical at x + u/4 + a1 + a4 starts
  // at the middle of row Q, where 4 and 2 meet; started any higher it would come nearer the left
  // end of member 3, which is a separate node.
  rows.push_back({"┲",
      member_sizes(5) +
      "let K = max(w2, w3)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4)*v\n" +
      stubs() +
      "order 5, 2, 3, 4, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - b5/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a4, y + P/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  D 3: x + u/4 + a1 + a4, y, K, P side \"\"\n"
      "  H x + u/4 + K + a1 + a4, x + W - u/4 - a5/2, y + P/2\n"
      "  D 4: x + u/4 + a1, y + P, a4, Q side \"\"\n"
      "  D 2: x + u/4 + a1 + a4, y + P, K, Q side \"\"\n"
      "  V x + u/4 + a1 + a4, y + P + Q/2, y + H - b5/2\n"
      "  H x + u/4 + K + a1 + a4, x + W - u/4 - a5/2, y + P + Q/2\n"
      "  D 5: x + u/4 + K + a1 + a4, y + P + Q, a5, b5 side s2\n"
      "  V x + W - u/4 - a5/2, y + P/2, y + P + Q\n"
      "  H x + u/4 + a1 + a4, x + W - u/4 - a5, y + H - b5/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3, 2 and 4 are stacked at one width K between members 1 and 5. The vertical under
  // member 1 feeds the left ends of 2 and 4 by two wires of a1/2, and the vertical over member 5
  // takes the right ends of 3 and 2. Member 4 touches member 5, so no wire is drawn there. H
  // closes at P + b2 + Q.
  rows.push_back({"┻",
      member_sizes(5) +
      "let K = max(w2, w3, w4)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h4, h5)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - Q/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + b2 + Q/2\n"
      "  D 3: x + u/4 + a1, y, K, P side \"\"\n"
      "  H x + u/4 + K + a1, x + W - u/4 - a5/2, y + P/2\n"
      "  D 2: x + u/4 + a1, y + P, K, b2 side \"\"\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + b2/2\n"
      "  H x + u/4 + K + a1, x + u/4 + K + a1 + a5/2, y + P + b2/2\n"
      "  D 4: x + u/4 + a1, y + P + b2, K, Q side \"\"\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + H - Q/2\n"
      "  D 5: x + u/4 + K + a1, y + P + b2, a5, Q side s2\n"
      "  V x + W - u/4 - a5/2, y + P/2, y + P + b2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The vertical at x + u/4 + K + a1 joins the right ends of members 3 and 2 to the left end of
  // member 4. Only the far end of member 4 goes on to the vertical that drops into member 5, so
  // that vertical starts at y + P + Q/2 and not at y + P/2 as in ┱; longer, it would still touch
  // nothing else, but the upper wire must not be carried across to it.
  rows.push_back({"┳",
      member_sizes(5) +
      "let K = max(w2, w3)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - b5/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q + b5/2\n"
      "  D 3: x + u/4 + a1, y, K, P side \"\"\n"
      "  V x + u/4 + K + a1, y + P/2, y + P + Q/2\n"
      "  D 2: x + u/4 + a1, y + P, K, Q side \"\"\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  D 4: x + u/4 + K + a1, y + P, a4, Q side \"\"\n"
      "  H x + W - u/4 - a5/2, x + W - u/4 - a5, y + P + Q/2\n"
      "  D 5: x + u/4 + K + a1 + a4, y + P + Q, a5, b5 side s2\n"
      "  V x + W - u/4 - a5/2, y + P + Q/2, y + P + Q\n"
      "  H x + u/4 + a1/2, x + W - u/4 - a5, y + H - b5/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3, 2 and 4 stand in one row of height P, with a vertical at each end of member 2. The
  // left one goes down to the bottom wire and member 5, the right one up to the wire from member 1
  // at y + b1/2. They must keep to their own side of the row: meeting at the same x would short
  // member 2.
  rows.push_back({"╄",
      member_sizes(5) +
      "let P = max(h2, h3, h4)*v\n" +
      stubs() +
      "order 5, 4, 2, 3, 1\n"
      "if up\n"
      "  V x + u/4, y + b1/2, y + H/2\n"
      "  V x + W - u/4, y + H - b5/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, b1 lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + b1, y + b1 + P/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a2 + a3, y + b1/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + b1 + P/2\n"
      "  D 3: x + u/4 + a1, y + b1, a3, P side \"\"\n"
      "  D 2: x + u/4 + a1 + a3, y + b1, a2, P side \"\"\n"
      "  V x + u/4 + a1 + a3, y + b1 + P/2, y + H - b5/2\n"
      "  D 4: x + u/4 + a1 + a2 + a3, y + b1, a4, P side \"\"\n"
      "  V x + u/4 + a1 + a2 + a3, y + b1/2, y + b1 + P/2\n"
      "  H x + W - u/4 - a5, x + W - u/4 - a5/2, y + b1 + P/2\n"
      "  D 5: x + u/4 + a1 + a2 + a3 + a4, y + P + b1, a5, b5 side s2\n"
      "  V x + W - u/4 - a5/2, y + b1 + P/2, y + P + b1\n"
      "  H x + u/4 + a1 + a3, x + W - u/4 - a5, y + H - b5/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Members 3, 2 and 5 are stacked in column K, with member 4 beside member 2 on the left. The
  // vertical at x + u/4 + a1 + a4 joins the left ends of 2 and 5 to member 4, and member 5 touches
  // member 6. The three rows give H = P + Q + R; with P = 16, Q = 8 and R = 16 that vertical runs
  // from y + 20 to y + 32.
  rows.push_back({"┼",
      member_sizes(6) +
      "let K = max(w2, w3, w5)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4)*v\n"
      "let R = max(h5, h6)*v\n" +
      stubs() +
      "order 6, 5, 2, 3, 4, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - R/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a4, y + P/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  D 3: x + u/4 + a1 + a4, y, K, P side \"\"\n"
      "  H x + u/4 + K + a1 + a4, x + W - u/4 - a6/2, y + P/2\n"
      "  D 4: x + u/4 + a1, y + P, a4, Q side \"\"\n"
      "  D 2: x + u/4 + a1 + a4, y + P, K, Q side \"\"\n"
      "  V x + u/4 + a1 + a4, y + P + Q/2, y + H - R/2\n"
      "  H x + u/4 + K + a1 + a4, x + W - u/4 - a6/2, y + P + Q/2\n"
      "  D 5: x + u/4 + a1 + a4, y + P + Q, K, R side \"\"\n"
      "  D 6: x + u/4 + K + a1 + a4, y + P + Q, a6, R side s2\n"
      "  V x + W - u/4 - a6/2, y + P/2, y + P + Q\n"
      "end\n",
      TemplateHalves::Mirrored});
  // The middle row holds 4, 2, 5, so Q covers their three heights, and a vertical stands at each
  // end of member 2. The left one leads down to the bottom wire, the right one up to the right end
  // of member 3. Member 5 then leads to the top of member 6. W closes at a1 + a4 + K + a5 + a6 +
  // u/2, which the wires measured from the right edge rely on.
  rows.push_back({"╅",
      member_sizes(6) +
      "let K = max(w2, w3)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4, h5)*v\n" +
      stubs() +
      "order 6, 5, 2, 3, 4, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - b6/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a4, y + P/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  D 3: x + u/4 + a1 + a4, y, K, P side \"\"\n"
      "  D 4: x + u/4 + a1, y + P, a4, Q side \"\"\n"
      "  D 2: x + u/4 + a1 + a4, y + P, K, Q side \"\"\n"
      "  V x + u/4 + a1 + a4, y + P + Q/2, y + H - b6/2\n"
      "  D 5: x + u/4 + K + a1 + a4, y + P, a5, Q side \"\"\n"
      "  V x + u/4 + K + a1 + a4, y + P/2, y + P + Q/2\n"
      "  H x + W - u/4 - a6, x + W - u/4 - a6/2, y + P + Q/2\n"
      "  D 6: x + u/4 + K + a1 + a4 + a5, y + P + Q, a6, b6 side s2\n"
      "  V x + W - u/4 - a6/2, y + P + Q/2, y + P + Q\n"
      "  H x + u/4 + a1 + a4, x + W - u/4 - a6, y + H - b6/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // Member 5 is added under member 2, so the bottom wire spans only the gap below member 6, from x
  // + u/4 + K + a1 + a4 to the left end of member 7. With a1 = 16, a4 = 8, K = 12, a6 = 8, a7 = 16
  // and u = 8, W is 64; the wire starts at x + 2 + 36 = x + 38 and ends at x + 64 - 2 - 16 = x +
  // 46, a length of a6.
  rows.push_back({"┽",
      member_sizes(7) +
      "let K = max(w2, w3, w5)*u\n"
      "let P = max(h1, h3)*v\n"
      "let Q = max(h2, h4, h6)*v\n"
      "let R = max(h5, h7)*v\n" +
      stubs() +
      "order 7, 6, 5, 2, 3, 4, 1\n"
      "if up\n"
      "  V x + u/4, y + P/2, y + H/2\n"
      "  V x + W - u/4, y + H - R/2, y + H/2\n"
      "  D 1: x + u/4, y, a1, P lead 1 side s1\n"
      "  V x + u/4 + a1/2, y + P, y + P + Q/2\n"
      "  H x + u/4 + a1, x + u/4 + a1 + a4, y + P/2\n"
      "  H x + u/4 + a1/2, x + u/4 + a1, y + P + Q/2\n"
      "  D 3: x + u/4 + a1 + a4, y, K, P side \"\"\n"
      "  D 4: x + u/4 + a1, y + P, a4, Q side \"\"\n"
      "  D 2: x + u/4 + a1 + a4, y + P, K, Q side \"\"\n"
      "  V x + u/4 + a1 + a4, y + P + Q/2, y + H - R/2\n"
      "  D 5: x + u/4 + a1 + a4, y + P + Q, K, R side \"\"\n"
      "  D 6: x + u/4 + K + a1 + a4, y + P, a6, Q side \"\"\n"
      "  V x + u/4 + K + a1 + a4, y + P/2, y + P + Q/2\n"
      "  H x + W - u/4 - a7, x + W - u/4 - a7/2, y + P + Q/2\n"
      "  D 7: x + u/4 + K + a1 + a4 + a6, y + P + Q, a7, R side s2\n"
      "  V x + W - u/4 - a7/2, y + P + Q/2, y + P + Q\n"
      "  H x + u/4 + K + a1 + a4, x + W - u/4 - a7, y + H - R/2\n"
      "end\n",
      TemplateHalves::Mirrored});
  // clang-format on
}

}  // namespace amp
