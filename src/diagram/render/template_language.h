#pragma once
// The small language in which the drawing template of every operator code
// is written, and its one interpreter. A template is a text of statements,
// one per line:
//
//   let NAME = EXPR                       a real variable (set or reset)
//   H X1, X2, Y    V X, Y1, Y2            horizontal and vertical lines
//   LINE X1, Y1, X2, Y2                   a straight line
//   D K [other]: X, Y, A, B [lead EXPR] [side SIDE]
//                                         member K (or its other terminal) in
//                                         the cell (X, Y, A, B)
//   for K = EXPR to EXPR ... end          also "downto"
//   if COND ... [else ...] end
//   order K, K, ...                       the order of the members in a
//                                         mirrored "∨" half
//   tie V ... / tie LINE ...              a tie to the cell's top edge: turned
//                                         over, it leaves one pixel below
//
// Junction dots are no statement: the renderer dots every place where three
// or more wires meet as it draws them.
// Every coordinate of H, V, LINE and of a member's left and top is
// truncated toward zero, after a mirrored or turned-over drawing has
// reflected it; a member's width and height are passed as reals.
// Expressions: numbers, + - * / and parentheses, max(a, b, ...) (a later
// value wins only when it exceeds the running one by more than 1e-7),
// int(e) (truncation), lead(X, A) (as a horizontal position: the middle
// lead of a member drawn from X, A wide, where its symbol is centred), and
// the names x y W H (the cell), wu hu (the entry's units), u = W / wu,
// v = H / hu, n (members), L (the node's lead direction), dir (power
// direction), w[K] h[K] or w1 h1 ... (member units).
// Conditions: comparisons > >= < <= == != (tolerant by 1e-7) joined by
// "and"; "up", "down" and "other" (the node's end mark); present(K) (member
// K is not empty); SIDE == SIDE and SIDE != SIDE.
// Sides: "" 左 右, s1 s2 ... or s[K] (the entry's sides), S (the node's own
// side), opp(SIDE), and stair(A, B): A for a member ending in "○", B for one
// ending in "●", otherwise (or when that side is "") the side of the member
// drawn before it with stair.
// "#" starts a comment that runs to the end of the line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace amp {

struct TemplateProgram;

// How a template's drawings relate.
enum class TemplateHalves {
  Written,   // the text draws each end mark itself
  Mirrored,  // the "∨" half is the mirror image of the "∧" half
  // No end-mark test: the side S "右" mirrors the drawing and the lead
  // direction L = 1 turns it upside down.
  Turned,
};

// A parsed template; parse errors name the line.
struct ParsedTemplate {
  std::shared_ptr<const TemplateProgram> program;  // null when the text does not parse
  std::string error;
};
ParsedTemplate parse_template(std::string_view text);

// What a template draws with: the interpreter calls back for lines and
// members, so the same program serves the canvas and the tests.
class TemplateTarget {
 public:
  virtual ~TemplateTarget() = default;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // Member `index` (1-based) drawn with `terminal` in the cell. `right` is
  // where the cell ends exactly: its left is truncated, so x + width may
  // fall short of the wire that meets its right end by the fraction cut
  // off, at each level of nesting.
  virtual void member(std::size_t index, const std::string& terminal, int x, int y, double width,
                      double height, int lead_direction, const std::string& side, double right) = 0;
};

// Everything a template reads about the node being drawn.
struct TemplateNode {
  int x = 0, y = 0;
  double width = 0.0, height = 0.0;  // W, H
  double right = 0.0;                // where the cell ends exactly, x + W or a little beyond
  double wu = 1.0, hu = 1.0;         // the entry's units
  std::string end_mark;              // "∧", "∨", or another mark
  int lead_direction = 0;            // L
  std::string side;                  // S
  int power_direction = 0;           // dir
  std::vector<std::string> members;  // m1, m2, ...
  std::vector<std::string> sides;    // s1, s2, ...
  std::vector<double> member_widths, member_heights;
  TemplateHalves halves = TemplateHalves::Written;
};

// Runs a parsed template; false when it read a member or side the node does
// not have (it then stops where it was).
bool run_template(const TemplateProgram& program, const TemplateNode& node, TemplateTarget& target);

// The middle of a member drawn from `left`, `width` wide: where its symbol is
// centred and its middle lead drawn, and where a wire meets that lead.
int member_lead_x(int left, double width);

}  // namespace amp
