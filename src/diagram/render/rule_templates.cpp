/*
 * Assembles the text fragments that the rule template rows concatenate; nothing is drawn or parsed
 * here. The bus helpers emit text that reads ym, so member_sizes has to stand earlier in the same
 * row. Arguments are pasted in as expressions, and each fragment ends its lines itself so that
 * pieces can be joined with plain +.
 */
#include "diagram/render/rule_templates.h"

namespace amp {

// For two members this gives a1, b1, a2, b2 and then xl, xr, ym; for zero members only the last
// three remain.
std::string member_sizes(int members) {
  std::string text;
  for (int k = 1; k <= members; ++k) {
    const std::string i = std::to_string(k);
    text += "let a" + i + " = u*w" + i + "\nlet b" + i + " = v*h" + i + "\n";
  }
  return text + "let xl = x + u/4\nlet xr = x + W - u/4\nlet ym = y + H/2\n";
}

std::string stubs() { return "H x, x + u/4, y + H/2\nH x + W, x + W - u/4, y + H/2\n"; }

namespace {

// Puts `indent` spaces before every line of `text`.
std::string indented(int indent, const std::string& text) {
  const std::string p(static_cast<std::size_t>(indent), ' ');
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    // The newline is copied with its line, so every text passed in must end in one: for "ab\ncd\n"
    // `at` goes 0, 3, 6 and the loop stops at the size.
    out += p + text.substr(at, end - at + 1);
    at = end + 1;
  }
  return out;
}

}  // namespace

std::string bus(int indent, const std::string& x, const std::string& a, const std::string& b) {
  // With ym = 50, ends 20 and 80 give 20 to 80, ends 60 and 80 give 50 to 80, and ends 20 and 40
  // give 20 to 50.
  return indented(indent, "if " + a + " < ym and " + b + " > ym\n" +     //
                              "  V " + x + ", " + a + ", " + b + "\n" +  //
                              "else\n" +                                 //
                              "  if " + a + " >= ym\n" +                 //
                              "    V " + x + ", ym, " + b + "\n" +       //
                              "  else\n" +                               //
                              "    V " + x + ", " + a + ", ym\n" +       //
                              "  end\n" +                                //
                              "end\n");
}

std::string hanging_bus(int indent, const std::string& x, const std::string& row, const std::string& bottom) {
  // `row` is an offset from y, so it is compared with H/2, while `bottom` is a full height like
  // ym.
  return indented(indent, "if " + row + " <= H/2\n" +                               //
                              "  V " + x + ", y + " + row + ", " + bottom + "\n" +  //
                              "else\n" +                                            //
                              "  V " + x + ", " + bottom + ", ym\n" +               //
                              "end\n");
}

std::string split_buses(int indent, const std::string& first, const std::string& top,
                        const std::string& second, const std::string& bottom, const std::string& row) {
  // With y = 0, H = 100 and row 30, the first bus stops at 50 and the second at 30. A row level
  // with the stub gives the same lines in either branch.
  return indented(indent, "if " + row + " < H/2\n" +                                     //
                              "  V " + first + ", " + top + ", ym\n" +                   //
                              "  V " + second + ", " + bottom + ", y + " + row + "\n" +  //
                              "else\n" +                                                 //
                              "  V " + first + ", " + top + ", y + " + row + "\n" +      //
                              "  V " + second + ", " + bottom + ", ym\n" +               //
                              "end\n");
}

std::string RowEnd::s2() const { return std::to_string(last); }
std::string RowEnd::width() const { return "a" + s2(); }

std::string RowEnd::widths() const {
  // The sum carries no parentheses, so text that multiplies or subtracts it must add them.
  return longer ? "a" + std::to_string(last - 1) + " + " + width() : width();
}

std::string RowEnd::heights() const {
  return longer ? "b" + std::to_string(last - 1) + ", b" + s2() : "b" + s2();
}

std::string RowEnd::past(const std::string& x) const {
  return longer ? x + " + a" + std::to_string(last - 1) : x;
}

std::string RowEnd::extra(bool other, const std::string& x, const std::string& y,
                          const std::string& height) const {
  // The empty string leaves no line behind, so rows can append this for both codes of a pair.
  if (!longer) return "";
  const std::string k = std::to_string(last - 1);
  return "  D " + k + (other ? " other: " : ": ") + x + ", " + y + ", a" + k + ", " + height + " side \"\"\n";
}

}  // namespace amp
