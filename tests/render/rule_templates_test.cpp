/*
 * Runs the drawing templates of the operator codes without a canvas and checks where their wires
 * and members land. A Node turns a code and its member sizes into template arguments, taking the
 * cell's size from the code's units row, and a Recorder turns the template's output into steps.
 * The steps are then used in three ways: for bounds and contact checks over random sizes, for a
 * pixel check of the wires under the thin pen, and as text compared with worked coordinates.
 * Another test holds the units rows against the formulas of the part patterns, because the cell a
 * template is run in is sized from those rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compute/reduction.h"
#include "diagram/diagram_registry.h"
#include "diagram/general_block.h"
#include "diagram/render/diagram_templates.h"
#include "diagram/render/template_language.h"
#include "diagram/rules3/part_patterns.h"
#include "model/terminals.h"
#include "render/rule_template_units.h"
#include "support/wire_pixels.h"

namespace amp {
namespace {

// The codes drawn by the general templates.
const std::set<std::string_view> kGeneralCodes{"*", "-", "|", "#",  "@", "&", "$", "!",
                                               "^", "~", "≡", "\\", "/", "∴", "∵"};

using test_support::kUnits;
using test_support::mx;
using test_support::Units;
using test_support::units_row;
using test_support::UnitsRow;

// ---- drawing one node ----------------------------------------------------------

struct TemplateStep {
  enum class Kind { HLine, VLine, Line, Member };
  Kind kind = Kind::Line;
  // For a line these are its two ends in drawing order. For a member x1 and y1 are the top left
  // corner of its cell, and x2 and y2 stay 0.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int member = 0;
  // Set when the member is drawn by its ∨ terminal. In the worked examples a member with a side
  // text never has it set: mirroring exchanges its side instead.
  bool other = false;
  int lead = 0;
  std::string side;
  double width = 0, height = 0;
};
using Kind = TemplateStep::Kind;

// Keeps the steps in the order the template emits them, which the exact text comparisons and the
// member order test rely on.
struct Recorder final : TemplateTarget {
  std::vector<TemplateStep> steps;
  void line(int x1, int y1, int x2, int y2) override {
    // The equal-y test comes first, so a line of no length counts as horizontal. The ends are
    // stored as given and not sorted, because the thin pen leaves out a line's last point and the
    // pixel check therefore depends on direction.
    const Kind kind = y1 == y2 ? Kind::HLine : x1 == x2 ? Kind::VLine : Kind::Line;
    TemplateStep s;
    s.kind = kind;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    steps.push_back(s);
  }
  // The index counts members from 1, as the template text does. The last argument is not recorded,
  // so no comparison here covers it.
  void member(std::size_t index, const std::string& terminal, int x, int y, double width, double height,
              int lead, const std::string& side, double) override {
    TemplateStep s;
    s.kind = Kind::Member;
    s.x1 = x;
    s.y1 = y;
    s.member = static_cast<int>(index);
    s.other = terminal.ends_with("∨");
    s.lead = lead;
    s.side = side;
    s.width = width;
    s.height = height;
    steps.push_back(std::move(s));
  }
};

// A node of `code` whose members have the given units, in a cell of 96 px
// per width unit and 56 px per height unit at (x, y). Its two-terminal
// members are "Mk∧", its three-terminal ones "Mk○".
struct Node {
  std::string code;
  const TemplateProgram* program = nullptr;
  // Filled by node() from the template table. Turned codes are tried with two leads and two sides,
  // the others with the ends "∧" and "∨".
  TemplateHalves halves = TemplateHalves::Written;
  std::vector<double> widths, heights;
  std::vector<std::string> sides{"左", "右"};
  int x = 0, y = 0;
  // Drawn as the diagram's root: a root narrower than the narrowest diagram
  // is stretched to it, and its height is cut to whole pixels.
  bool root = false;

  // Builds the template's arguments from the member sizes. The code must have a units row, since
  // the cell's width and height come from it.
  TemplateNode arguments(std::string_view end_mark, int lead = 0, std::string_view side = "左") const {
    const UnitsRow* row = units_row(code);
    // The units formulas count members from 1, so a 0 fills index 0.
    std::vector<double> w{0}, h{0};
    w.insert(w.end(), widths.begin(), widths.end());
    h.insert(h.end(), heights.begin(), heights.end());
    const Units units = row->units(w.data(), h.data());
    TemplateNode a;
    a.x = x;
    a.y = y;
    a.wu = units.width;
    a.hu = units.height;
    // α with members of one unit is 2.75 units wide, 264 px inside a diagram. As a root, 264 + 60
    // = 324 is below 348, so its width becomes 348 - 60 = 288, about 104.7 px per unit, and the
    // points of the template fall between pixels.
    a.width = root ? std::max(std::floor(units.width * 96 + 60), 348.0) - 60 : 96 * units.width;
    a.height = root ? std::trunc(units.height * 56) : 56 * units.height;
    a.end_mark = std::string(end_mark);
    a.lead_direction = lead;
    a.side = std::string(side);
    a.halves = halves;
    for (std::size_t k = 1; k <= widths.size(); ++k) a.members.push_back("M" + std::to_string(k) + "∧");
    a.member_widths = widths;
    a.member_heights = heights;
    a.sides = sides;
    return a;
  }
  // A template that refuses its arguments gives an empty list. Steps recorded before the refusal
  // are dropped with it, so a caller cannot mistake a partial drawing for a complete one.
  std::vector<TemplateStep> draw(std::string_view end_mark, int lead = 0,
                                 std::string_view side = "左") const {
    Recorder out;
    if (!run_template(*program, arguments(end_mark, lead, side), out)) return {};
    return out.steps;
  }
};

// An empty list of sizes means one unit for each member, so a test can change the heights alone by
// passing {} for the widths. A code without a units row gets no default members.
Node node(std::string_view code, std::vector<double> widths = {}, std::vector<double> heights = {}) {
  Node n;
  n.code = std::string(code);
  n.program = diagram_template(code, &n.halves);
  const UnitsRow* row = units_row(code);
  const std::size_t count = row ? static_cast<std::size_t>(row->members) : 0;
  n.widths = widths.empty() ? std::vector<double>(count, 1.0) : widths;
  n.heights = heights.empty() ? std::vector<double>(count, 1.0) : heights;
  return n;
}

// The text form is what the worked examples compare. Sizes use the stream's default format, so
// 96.0 prints as 96, while a line's text keeps the direction it was drawn in.
std::string describe(const TemplateStep& s) {
  std::ostringstream o;
  switch (s.kind) {
    case Kind::HLine:
      o << "H(" << s.x1 << ", " << s.x2 << ", " << s.y1 << ")";
      break;
    case Kind::VLine:
      o << "V(" << s.x1 << ", " << s.y1 << ", " << s.y2 << ")";
      break;
    case Kind::Line:
      o << "LINE(" << s.x1 << ", " << s.y1 << ", " << s.x2 << ", " << s.y2 << ")";
      break;
    case Kind::Member:
      o << "D(" << s.member << (s.other ? " other" : "") << ": " << s.x1 << ", " << s.y1 << ", " << s.width
        << ", " << s.height << "; lead " << s.lead << "; side \"" << s.side << "\")";
      break;
  }
  return o.str();
}
std::vector<std::string> texts(const std::vector<TemplateStep>& steps) {
  std::vector<std::string> out;
  for (const TemplateStep& s : steps) out.push_back(describe(s));
  return out;
}
// Leaves the drawing order out of the comparison but still counts duplicates, so a wire drawn
// twice differs from the same wire drawn once.
std::multiset<std::string> lines_of(const std::vector<TemplateStep>& steps) {
  std::multiset<std::string> out;
  for (const TemplateStep& s : steps)
    if (s.kind != Kind::Member) out.insert(describe(s));
  return out;
}
// Keeps the members in drawing order, so that comparing two lists also compares the order.
std::vector<std::string> members_of(const std::vector<TemplateStep>& steps) {
  std::vector<std::string> out;
  for (const TemplateStep& s : steps)
    if (s.kind == Kind::Member) out.push_back(describe(s));
  return out;
}

// Every operator code has its template now, and every rule code the units
// its producer stores.
TEST(RuleTemplates, EveryOperatorCodeHasATemplate) {
  std::vector<std::string> missing;
  for (const OperatorCode& code : operator_codes()) {
    if (code.code == kGeneralBlockCode) continue;  // drawn from its own plan
    if (!diagram_template(code.code)) missing.emplace_back(code.code);
    if (!kGeneralCodes.contains(code.code)) {
      const UnitsRow* row = units_row(code.code);
      ASSERT_NE(row, nullptr) << code.code;
      EXPECT_EQ(row->members, code.members) << code.code;
    }
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
  // The 1 stands for the general block, which has neither a template nor a units row. Together
  // with the loop above, the sum also catches a units row or a general code left behind after its
  // operator code is gone.
  EXPECT_EQ(std::size(kUnits) + kGeneralCodes.size() + 1, operator_codes().size());
}

// An entry shorter than its code reads past its members: the template stops.
TEST(RuleTemplates, AnEntryShorterThanItsCodeIsRefused) {
  Node n = node("◆");
  // The complete entry has to draw first; otherwise the refusal below could come from a template
  // that draws nothing at all.
  ASSERT_FALSE(n.draw("∧").empty());
  Recorder out;
  TemplateNode shorter = n.arguments("∧");
  // The three lists are shortened together, so what the template meets is an entry with one member
  // fewer and not lists of unequal length.
  shorter.members.pop_back();
  shorter.member_widths.pop_back();
  shorter.member_heights.pop_back();
  EXPECT_FALSE(run_template(*n.program, shorter, out));
  TemplateNode no_second_side = node("а").arguments("∧");
  // а draws two members with a side text, 1 and 3, so a single stored side is one too few.
  no_second_side.sides = {"左"};
  EXPECT_FALSE(run_template(*node("а").program, no_second_side, out));
}

// ---- geometry over random member sizes ------------------------------------

struct Point {
  double x, y;
};

// Tests the point against the line's bounding box widened by the slack. For a horizontal or
// vertical line that box is the line itself; a slanted line would fill its whole box, so it never
// counts as a contact.
bool on_segment(const TemplateStep& s, Point p, double slack) {
  const double lo_x = std::min(s.x1, s.x2) - slack, hi_x = std::max(s.x1, s.x2) + slack;
  const double lo_y = std::min(s.y1, s.y2) - slack, hi_y = std::max(s.y1, s.y2) + slack;
  if (p.x < lo_x || p.x > hi_x || p.y < lo_y || p.y > hi_y) return false;
  if (s.kind == Kind::Line && s.x1 != s.x2 && s.y1 != s.y2) return false;  // no slanted lines here
  return true;
}

// Whether the template draws a member with a third lead (one drawn with a
// side text is a three-terminal part).
bool has_third_lead(const TemplateStep& m) { return !m.side.empty(); }

// Checks one drawing: everything inside the cell, each member once, and
// every member end and third lead met by a line, another member's end or
// the node's own end.
// Returns what is wrong, empty for a sound drawing.
std::vector<std::string> check_drawing(const TemplateNode& a, const std::vector<TemplateStep>& steps,
                                       int members, bool three_terminal_node) {
  std::vector<std::string> problems;
  const auto expect = [&](bool ok, const std::string& what) {
    if (!ok) problems.push_back(what);
  };
  // A line may end one pixel beyond the cell because its last point is not painted. So right and
  // bottom lie one past the edge, and right - 1 further down is the edge itself: for α at x = 30
  // and 264 wide, the edge is 294 and right is 295.
  const double left = a.x, top = a.y, right = a.x + a.width + 1, bottom = a.y + a.height + 1;
  // Enough to absorb points cut to whole pixels, yet far below a real displacement such as the
  // quarter unit, 24 px, tried further down. Gaps of a single pixel pass here and are left to the
  // pixel check.
  const double slack = 1.5;
  std::vector<TemplateStep> lines, cells;
  for (const TemplateStep& s : steps) {
    (s.kind == Kind::Member ? cells : lines).push_back(s);
  }
  for (const TemplateStep& s : lines) {
    expect(s.x1 >= left - 1 && s.x1 <= right && s.x2 >= left - 1 && s.x2 <= right, describe(s));
    expect(s.y1 >= top - 1 && s.y1 <= bottom && s.y2 >= top - 1 && s.y2 <= bottom, describe(s));
  }
  std::set<int> seen;
  std::vector<Point> ends;
  for (const TemplateStep& m : cells) {
    // insert reports false for an index already present, so a member drawn twice is named. The
    // count after the loop finds members that were left out.
    expect(seen.insert(m.member).second, std::string("twice: ") + describe(m));
    expect(m.x1 >= left - 1, "outside: " + describe(m));
    expect(m.y1 >= top - 1, "outside: " + describe(m));
    expect(m.x1 + m.width <= right + 1, "outside: " + describe(m));
    expect(m.y1 + m.height <= bottom + 1, "outside: " + describe(m));
    ends.push_back({m.x1 + 0.0, m.y1 + m.height / 2});
    ends.push_back({m.x1 + m.width, m.y1 + m.height / 2});
  }
  expect(static_cast<int>(seen.size()) == members, "members drawn: " + std::to_string(seen.size()));
  // The member itself is skipped, as it would otherwise meet its own ends. Third leads count as
  // terminals, so two parts placed lead to lead need no wire: in а at (30, 30), member 1's lead
  // goes down and member 3's goes up, and both end at (198, 86).
  const auto met = [&](Point p, const TemplateStep* self) {
    for (const TemplateStep& s : lines)
      if (on_segment(s, p, slack)) return true;
    for (const TemplateStep& m : cells) {
      if (&m == self) continue;
      std::vector<Point> terminals{{m.x1 + 0.0, m.y1 + m.height / 2}, {m.x1 + m.width, m.y1 + m.height / 2}};
      if (has_third_lead(m))
        terminals.push_back({m.x1 + m.width / 2, m.lead == 0 ? m.y1 + 0.0 : m.y1 + m.height});
      for (Point q : terminals)
        if (std::abs(q.x - p.x) <= slack && std::abs(q.y - p.y) <= slack) return true;
    }
    // The node's own ends at mid-height on its left and right edges, and the
    // third lead of a three-terminal node at the middle of its top or
    // bottom edge.
    const double mid = a.y + a.height / 2;
    if (std::abs(p.y - mid) <= slack &&
        (std::abs(p.x - left) <= slack || std::abs(p.x - (right - 1)) <= slack))
      return true;
    if (three_terminal_node && std::abs(p.x - (a.x + a.width / 2)) <= slack &&
        (std::abs(p.y - top) <= slack || std::abs(p.y - (bottom - 1)) <= slack))
      return true;
    return false;
  };
  for (const TemplateStep& m : cells) {
    expect(met({m.x1 + 0.0, m.y1 + m.height / 2}, &m), std::string("left end of ") + describe(m));
    expect(met({m.x1 + m.width, m.y1 + m.height / 2}, &m), std::string("right end of ") + describe(m));
    if (has_third_lead(m)) {
      const Point lead{m.x1 + m.width / 2, m.lead == 0 ? m.y1 + 0.0 : m.y1 + m.height};
      expect(met(lead, &m), std::string("third lead of ") + describe(m));
    }
  }
  // The node's ends are reached.
  for (double end_x : {left, right - 1}) {
    // Either a line or a member's end may reach the node's end. θ depends on the second: it has no
    // stubs, and its members start at x = 0 and end at x = 192.
    bool reached = false;
    for (const TemplateStep& s : lines)
      reached = reached || on_segment(s, {end_x, a.y + a.height / 2}, slack);
    for (Point e : ends)
      reached = reached || (std::abs(e.x - end_x) <= slack && std::abs(e.y - (a.y + a.height / 2)) <= slack);
    expect(reached, std::string("the node's end at x = ") + std::to_string(end_x));
  }
  return problems;
}

TEST(RuleTemplates, DrawingsFillTheirCellAndMeetEveryTerminal) {
  std::mt19937 random(19);
  std::uniform_int_distribution<int> quarter(2, 12);  // 0.5 to 3 units in quarters
  std::uniform_int_distribution<int> place(0, 200);
  for (const UnitsRow& row : kUnits) {
    for (int trial = 0; trial < 60; ++trial) {
      Node n = node(row.code);
      // Quarters are exact in binary, so the sizes themselves bring in no rounding.
      for (double& w : n.widths) w = quarter(random) / 4.0;
      for (double& h : n.heights) h = quarter(random) / 4.0;
      // The first trial uses one unit throughout, the size that many of the worked examples use.
      if (trial == 0) n.widths.assign(n.widths.size(), 1.0), n.heights.assign(n.heights.size(), 1.0);
      n.x = place(random);
      n.y = place(random);
      // The remainders by 2 and 3 go through the four pairs of sides: trials 0 to 3 give 左右, 右左,
      // 左左 and 右右. Equal sides matter too, since a template must not take the second side to be
      // the opposite of the first.
      n.sides = {trial % 2 ? "右" : "左", trial % 3 ? "左" : "右"};
      std::ostringstream sizes;
      for (std::size_t k = 0; k < n.widths.size(); ++k) sizes << " " << n.widths[k] << "x" << n.heights[k];
      const std::string what = std::string(row.code) + sizes.str();
      // A turned node has a third lead of its own, so the check is told to accept a member that
      // ends at the middle of the cell's top or bottom edge.
      if (n.halves == TemplateHalves::Turned) {
        for (int lead : {0, 1})
          for (std::string_view side : {"左", "右"})
            EXPECT_EQ(check_drawing(n.arguments("○", lead, side), n.draw("○", lead, side), row.members, true),
                      std::vector<std::string>{})
                << what << " L" << lead << " " << side;
      } else {
        for (std::string_view end : {"∧", "∨"})
          EXPECT_EQ(check_drawing(n.arguments(end), n.draw(end), row.members, false),
                    std::vector<std::string>{})
              << what << " " << end;
      }
      // Stops at the first failing size, because one bad template would otherwise report the same
      // fault for many sizes.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The drawing's wires as the thin pen paints them, with the pixels where a
// member's leads and the node's own ends meet them.
test_support::PixelDrawing pixels_of(const TemplateNode& a, const std::vector<TemplateStep>& steps) {
  test_support::PixelDrawing drawing;
  // The centre row and column are cut to whole pixels here: a cell 119 px high at y = 0 has its
  // middle at 59.5 and its join at row 59, where ㄅ draws its stubs.
  const int mid = static_cast<int>(a.y + a.height / 2);
  const int centre = static_cast<int>(a.x + a.width / 2);
  drawing.joins = {{a.x, mid}, {static_cast<int>(a.x + a.width), mid}};
  // A turned node can also be met at the middle of its top or bottom edge. The lower join lies one
  // pixel below the cell, the same row from which ┾ starts its tie when it is turned over.
  if (a.halves == TemplateHalves::Turned)
    drawing.joins.insert(drawing.joins.end(),
                         {{centre, a.y}, {centre, static_cast<int>(a.y + a.height) + 1}});
  for (const TemplateStep& s : steps) {
    if (s.kind != Kind::Member) {
      drawing.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    } else {
      // A leaf's leads start at its cell's left edge and end on its right
      // edge's pixel; its third lead starts at the top or bottom edge.
      const int row = static_cast<int>(std::floor(s.y1 + s.height / 2));
      // For α at (30, 30), member 1 at (78, 37) and 96 by 56 joins at row 37 + 28 = 65 in columns
      // 78 and 174. Column 174 is also member 2's left join, so the two members meet without a
      // wire.
      drawing.joins.push_back({s.x1, row});
      drawing.joins.push_back({static_cast<int>(s.x1 + s.width), row});
      if (has_third_lead(s))
        drawing.joins.push_back({static_cast<int>(std::floor(s.x1 + s.width / 2)),
                                 s.lead == 0 ? s.y1 : static_cast<int>(s.y1 + s.height)});
    }
  }
  return drawing;
}

// Every wire of both halves meets its neighbour pixel by pixel, for member
// sizes that put the template's points between pixels, inside a diagram and
// as its stretched root.
TEST(RuleTemplates, EveryWireMeetsItsNeighbour) {
  std::mt19937 random(23);
  std::uniform_int_distribution<int> quarter(2, 12);
  std::uniform_int_distribution<int> place(0, 200);
  for (const UnitsRow& row : kUnits) {
    bool loose = false;  // one failing drawing a code is enough to show
    for (int trial = 0; trial < 40 && !loose; ++trial) {
      Node n = node(row.code);
      // Trial 0 keeps one unit for each member in an ordinary cell; odd trials are drawn as a
      // stretched root, where points are most likely to fall between pixels.
      if (trial > 0) {
        for (double& w : n.widths) w = quarter(random) / 4.0;
        for (double& h : n.heights) h = quarter(random) / 4.0;
      }
      n.root = trial % 2 == 1;
      n.x = place(random);
      n.y = place(random);
      n.sides = {trial % 2 ? "右" : "左", trial % 3 ? "左" : "右"};
      // The arguments are built once more for pixels_of, which needs the cell to place the node's
      // own joins. The call to draw gets the same end, lead and side, so both describe one
      // drawing.
      const auto check = [&](std::string_view end, int lead, std::string_view side) {
        const TemplateNode a = n.arguments(end, lead, side);
        const std::vector<std::string> ends =
            test_support::loose_wire_ends(pixels_of(a, n.draw(end, lead, side)));
        loose = loose || !ends.empty();
        EXPECT_EQ(ends, std::vector<std::string>{})
            << row.code << " " << end << " lead " << lead << " " << side << ", cell " << a.x << ", " << a.y
            << ", " << a.width << " x " << a.height;
      };
      if (n.halves == TemplateHalves::Turned) {
        for (int lead : {0, 1})
          for (std::string_view side : {"左", "右"}) check("○", lead, side);
      } else {
        for (std::string_view end : {"∧", "∨"}) check(end, 0, "");
      }
    }
  }
}

// The check above fails for a template whose member misses its wire: α
// with its second member a quarter unit too far right.
TEST(RuleTemplates, TheGeometryCheckCatchesAMisplacedMember) {
  std::string text;
  for (const TemplateRow& row : diagram_template_rows())
    if (row.code == "α") text = row.text;
  const std::string member = "D 2: x + u/2 + a1,";
  // Makes sure the text to be changed is really there. Without it a reworded template would fail
  // later, with a less clear message.
  ASSERT_NE(text.find(member), std::string::npos);
  text.replace(text.find(member), member.size(), "D 2: x + u/2 + a1 + u/4,");
  const ParsedTemplate parsed = parse_template(text);
  ASSERT_TRUE(parsed.program) << parsed.error;
  Node n = node("α");
  // Only the template is exchanged; the units row, and with it the cell, stays that of α. The
  // program belongs to parsed, which has to outlive the drawing.
  n.program = parsed.program.get();
  const std::vector<std::string> problems = check_drawing(n.arguments("∧"), n.draw("∧"), 2, false);
  ASSERT_FALSE(problems.empty());
  // Member 2 moves from x = 48 + 96 = 144 to 168, while member 1 still ends at 144. The gap of 24
  // px is beyond the slack and no wire crosses it, so the left end of member 2 is reported.
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [](const std::string& p) { return p.starts_with("left end of D(2"); }));
}

// An end mark other than "∧" and "∨" draws only what comes before the test.
TEST(RuleTemplates, OtherEndMarksDrawOnlyTheStubs) {
  // а draws its two stubs before it looks at the end mark, so they remain for an unknown mark. θ
  // has no stubs, and for α nothing is left either.
  EXPECT_EQ(texts(node("а").draw("◎")), (std::vector<std::string>{"H(0, 24, 56)", "H(240, 216, 56)"}));
  EXPECT_TRUE(texts(node("θ").draw("○")).empty());
  EXPECT_TRUE(texts(node("α").draw("●")).empty());
  // ┿ goes by lead and side: a lead other than 0 or 1, or an empty side, stops it after the stubs.
  EXPECT_EQ(texts(node("┿").draw("○", 2, "左")),
            (std::vector<std::string>{"H(0, 24, 56)", "H(144, 120, 56)"}));
  EXPECT_EQ(texts(node("┿").draw("○", 0, "")).size(), 2u);
}

// ---- sizes agree with what the part pass stores ------------------------------

TEST(RuleTemplates, UnitsAgreeWithThePartPatterns) {
  std::mt19937 random(8);
  std::uniform_int_distribution<int> quarter(2, 12);
  // Maps a terminal to the element it belongs to: 0 for the part, 1 to 3 for its arms and 4 and 5
  // for the branches. A near and a far terminal of one arm or branch give the same index, because
  // width and height belong to the element, whichever end a member names.
  const auto element = [](PatternTerm t) {
    switch (t) {
      case PatternTerm::PartSlider:
      case PatternTerm::PartOpen:
      case PatternTerm::PartClosed:
      case PatternTerm::Part:
        return 0;
      case PatternTerm::ArmSlider:
      case PatternTerm::FarSlider:
        return 1;
      case PatternTerm::ArmOpen:
      case PatternTerm::FarOpen:
        return 2;
      case PatternTerm::ArmClosed:
      case PatternTerm::FarClosed:
        return 3;
      case PatternTerm::Branch1:
      case PatternTerm::FarBranch1:
        return 4;
      case PatternTerm::Branch2:
      case PatternTerm::FarBranch2:
        return 5;
    }
    return 0;
  };
  for (const PartPattern& pattern : part_patterns()) {
    const UnitsRow* row = units_row(pattern.code);
    ASSERT_NE(row, nullptr) << pattern.code;
    for (int trial = 0; trial < 20; ++trial) {
      // One size per element a pattern names: N, the three arms, the branches.
      double w[6], h[6];
      for (int i = 0; i < 6; ++i) w[i] = quarter(random) / 4.0, h[i] = quarter(random) / 4.0;
      // Lets the formulas ask for a size by its letter, w or h, and a terminal, and takes it from
      // the same random sizes that the members get below.
      const auto units = [&](char kind, PatternTerm t) {
        return kind == 'w' ? w[element(t)] : h[element(t)];
      };
      std::vector<double> mw{0}, mh{0};
      // Collects the sizes in the order in which the pattern lists its members. This is the order
      // the units row counts them in, with index 0 unused as elsewhere.
      for_each_symbol(pattern.members, [&](std::string_view symbol) {
        const int e = element(*pattern_term(symbol));
        mw.push_back(w[e]);
        mh.push_back(h[e]);
      });
      // The stored sizes come from the pattern's own formulas over its elements, the assumed ones
      // from the code's units row over its members. A pattern that listed its members in another
      // order than the row expects would show up here as a difference in size.
      const Units stored{*UnitFormula(pattern.width, 'w', units, max_with_tolerance).evaluate(),
                         *UnitFormula(pattern.height, 'h', units, max_with_tolerance).evaluate()};
      const Units assumed = row->units(mw.data(), mh.data());
      EXPECT_DOUBLE_EQ(assumed.width, stored.width) << "pattern " << pattern.number;
      EXPECT_DOUBLE_EQ(assumed.height, stored.height) << "pattern " << pattern.number;
    }
  }
}

// ---- worked examples -------------------------------------------------------------

TEST(RuleTemplateExamples, AlphaBothHalves) {
  // With u = 96 the stubs are u / 4 = 24 px long and member 1 starts at 30 + 48 = 78. The cell
  // ends at 30 + 264 = 294. Member 1's third lead goes up from (126, 37) to the wire at 33, which
  // the left vertical ties to the stub at row 65.
  Node n = node("α");
  n.x = 30;
  n.y = 30;
  EXPECT_EQ(texts(n.draw("∧")),
            (std::vector<std::string>{
                "H(30, 54, 65)", "V(54, 65, 33)", "D(1: 78, 37, 96, 56; lead 0; side \"左\")",
                "H(54, 126, 33)", "V(126, 33, 37)", "D(2: 174, 37, 96, 56; lead 0; side \"\")",
                "H(270, 294, 65)", "V(78, 65, 96)", "V(270, 65, 96)", "H(78, 270, 96)"}));
  // A member's mirrored x is 30 + 294 less its right edge: member 2, from 174 to 270, moves to 324
  // - 270 = 54, and member 1, from 78 to 174, to 150. The lines are compared without their order,
  // as this half emits them in another one.
  const std::vector<TemplateStep> down = n.draw("∨");
  EXPECT_EQ(members_of(down), (std::vector<std::string>{"D(2 other: 54, 37, 96, 56; lead 0; side \"\")",
                                                        "D(1: 150, 37, 96, 56; lead 0; side \"右\")"}));
  EXPECT_EQ(lines_of(down), (std::multiset<std::string>{
                                "H(270, 294, 65)", "V(270, 65, 33)", "H(198, 270, 33)", "V(198, 33, 37)",
                                "H(30, 54, 65)", "V(246, 65, 96)", "V(54, 65, 96)", "H(54, 246, 96)"}));
}

TEST(RuleTemplateExamples, ThetaDrawsNoStub) {
  Node n = node("θ");
  // The wire at row 3 joins the two third leads, which leave the members' tops at x = 48 and x =
  // 144.
  EXPECT_EQ(texts(n.draw("∧")),
            (std::vector<std::string>{"D(1: 0, 3, 96, 56; lead 0; side \"左\")",
                                      "D(2: 96, 3, 96, 56; lead 0; side \"右\")", "H(48, 144, 3)"}));
  // The mirrored half draws its members in its own order, after its lines,
  // and each line the other way round.
  EXPECT_EQ(texts(n.draw("∨")),
            (std::vector<std::string>{"H(48, 144, 3)", "D(2: 0, 3, 96, 56; lead 0; side \"左\")",
                                      "D(1: 96, 3, 96, 56; lead 0; side \"右\")"}));
}

TEST(RuleTemplateExamples, CyrillicABothHalves) {
  Node n = node("а");
  n.x = 30;
  n.y = 30;
  // The cell is 240 by 112 px, so the stubs lie at 30 + 56 = 86. The right stub is drawn from the
  // edge inwards so that the pixel at 270 is painted, since a line's first point is painted and
  // its last is not. The wire at row 114 carries the left vertical to member 3, which starts only
  // in the second column.
  EXPECT_EQ(texts(n.draw("∧")),
            (std::vector<std::string>{"H(30, 54, 86)", "H(270, 246, 86)", "V(54, 58, 114)", "V(246, 58, 114)",
                                      "D(2: 54, 30, 96, 56; lead 0; side \"\")",
                                      "D(1: 150, 30, 96, 56; lead 1; side \"左\")",
                                      "D(3: 150, 86, 96, 56; lead 0; side \"右\")", "H(54, 150, 114)"}));
  const std::vector<TemplateStep> down = n.draw("∨");
  EXPECT_EQ(members_of(down), (std::vector<std::string>{"D(2 other: 150, 30, 96, 56; lead 0; side \"\")",
                                                        "D(1: 54, 30, 96, 56; lead 1; side \"右\")",
                                                        "D(3: 54, 86, 96, 56; lead 0; side \"左\")"}));
  // The wire to member 3 changes sides with it: 54 to 150 becomes 300 - 150 = 150 to 300 - 54 =
  // 246.
  EXPECT_TRUE(lines_of(down).contains("H(150, 246, 114)"));
}

TEST(RuleTemplateExamples, CyrillicPeBusFollowsTheStub) {
  Node n = node("п");
  n.x = 30;
  n.y = 30;
  // Three rows have their centres at 58, 114 and 170, with the stub at 114. Member 3 sits in the
  // stub's row, so the right vertical only has to go from 114 down to member 1's wire at 170.
  EXPECT_EQ(texts(n.draw("∧")),
            (std::vector<std::string>{
                "H(30, 54, 114)", "H(270, 246, 114)", "V(54, 58, 170)", "V(246, 114, 170)",
                "D(1: 54, 142, 96, 56; lead 0; side \"左\")", "H(150, 246, 170)", "V(102, 114, 142)",
                "H(102, 150, 114)", "D(3: 150, 86, 96, 56; lead 0; side \"右\")",
                "D(2: 54, 30, 96, 56; lead 0; side \"\")", "H(150, 198, 58)", "V(198, 58, 86)"}));
  // Member 2 is now 112 px high, which puts its centre at 86, member 3's at 170 and member 1's at
  // 226, while the stub lies at 30 + 224 / 2 = 142. The right vertical must start at 142: from
  // member 3's row at 170 it would leave the stub hanging.
  Node tall = node("п", {}, {1, 2, 1});
  tall.x = 30;
  tall.y = 30;
  const std::multiset<std::string> lines = lines_of(tall.draw("∧"));
  for (const char* expected : {"V(246, 142, 226)", "V(54, 86, 226)"})
    EXPECT_TRUE(lines.contains(expected)) << expected;
}

TEST(RuleTemplateExamples, Omega) {
  Node n = node("ω");
  n.x = 30;
  n.y = 30;
  // Both third leads go to the left vertical. Member 1's leaves its top at (126, 37) and member
  // 3's leaves its bottom at (222, 149), so the vertical runs from 37 to 149, past the members'
  // own rows at 65 and 121.
  EXPECT_EQ(texts(n.draw("∧")),
            (std::vector<std::string>{"H(30, 54, 93)", "H(294, 270, 93)", "V(54, 37, 149)", "V(270, 65, 121)",
                                      "D(1: 78, 37, 96, 56; lead 0; side \"左\")", "H(54, 126, 37)",
                                      "H(174, 270, 65)", "V(78, 65, 121)",
                                      "D(2: 78, 93, 96, 56; lead 0; side \"\")",
                                      "D(3: 174, 93, 96, 56; lead 1; side \"右\")", "H(54, 222, 149)"}));
}

TEST(RuleTemplateExamples, BopomofoB) {
  const std::vector<std::string> up = texts(node("ㄅ").draw("∧"));
  // Member 4's third lead rises to the cell's top wire at row 7 and runs back to the left
  // vertical, over member 2. Member 1's leaves its top at (72, 63) and goes by way of row 35 to
  // member 2's left end.
  EXPECT_EQ(up, (std::vector<std::string>{"H(0, 24, 59)", "H(432, 408, 59)", "V(24, 7, 91)", "V(408, 35, 91)",
                                          "D(1: 24, 63, 96, 56; lead 0; side \"左\")", "H(120, 408, 91)",
                                          "V(72, 35, 63)", "H(72, 120, 35)",
                                          "D(2: 120, 7, 96, 56; lead 0; side \"\")",
                                          "D(4: 216, 7, 96, 56; lead 0; side \"右\")",
                                          "D(3: 312, 7, 96, 56; lead 0; side \"\")", "H(24, 264, 7)"}));
  const std::vector<TemplateStep> down = node("ㄅ").draw("∨");
  // In a cell 432 px wide member 1, from 24 to 120, lands at 432 - 120 = 312. The members with a
  // side exchange 左 and 右, while 2 and 3 are drawn by their other terminal.
  EXPECT_EQ(members_of(down), (std::vector<std::string>{"D(3 other: 24, 7, 96, 56; lead 0; side \"\")",
                                                        "D(4: 120, 7, 96, 56; lead 0; side \"左\")",
                                                        "D(2 other: 216, 7, 96, 56; lead 0; side \"\")",
                                                        "D(1: 312, 63, 96, 56; lead 0; side \"右\")"}));
  const std::multiset<std::string> lines = lines_of(down);
  EXPECT_TRUE(lines.contains("H(168, 408, 7)"));
  EXPECT_TRUE(lines.contains("H(24, 312, 91)"));
}

TEST(RuleTemplateExamples, BopomofoNarrowRowStaysAtItsColumnsLeftEdge) {
  // ˇ with member 4 three units wide: the bottom row of the "∨" half is not
  // the mirror image.
  Node n = node("ˇ", {1, 1, 1, 3, 1});
  // Members 3 and 1 fill only two of the three units of their column, 24 to 216, and a wire covers
  // the rest up to the right vertical at 504.
  EXPECT_EQ(n.arguments("∧").width, 528);
  const std::vector<std::string> up = members_of(n.draw("∧"));
  EXPECT_EQ(up[0], "D(3: 24, 112, 96, 56; lead 0; side \"\")");
  EXPECT_EQ(up[1], "D(1: 120, 112, 96, 56; lead 0; side \"左\")");
  EXPECT_TRUE(lines_of(n.draw("∧")).contains("H(216, 504, 140)"));
  // The column mirrored starts at 528 - 24 - 288 = 216, and the row starts there too: member 1 at
  // 216, member 3 at 312. A plain mirror image would have them at 312 and 408. The unit left free
  // stays on the right, so wires are needed on both sides, 24 to 216 and 408 to 504.
  const std::vector<TemplateStep> down = n.draw("∨");
  const std::vector<std::string> members = members_of(down);
  EXPECT_TRUE(std::find(members.begin(), members.end(), "D(1: 216, 112, 96, 56; lead 0; side \"右\")") !=
              members.end());
  EXPECT_TRUE(std::find(members.begin(), members.end(), "D(3 other: 312, 112, 96, 56; lead 0; side \"\")") !=
              members.end());
  EXPECT_TRUE(lines_of(down).contains("H(408, 504, 140)"));
  EXPECT_TRUE(lines_of(down).contains("H(24, 216, 140)"));
  // With every unit 1 the middle row's centre lies at the stub.
  const std::multiset<std::string> even = lines_of(node("ˇ").draw("∧"));
  EXPECT_TRUE(even.contains("V(408, 84, 140)"));
}

TEST(RuleTemplateExamples, LadderBus) {
  Node n = node("└");
  const std::vector<TemplateStep> up = n.draw("∧");
  EXPECT_EQ(members_of(up), (std::vector<std::string>{"D(3: 24, 0, 96, 56; lead 0; side \"\")",
                                                      "D(2: 120, 112, 96, 56; lead 0; side \"\")",
                                                      "D(1: 216, 56, 96, 56; lead 0; side \"左\")",
                                                      "D(4: 216, 112, 96, 56; lead 1; side \"右\")"}));
  // The right vertical joins the rows of members 1 and 4, whose centres are 56 + 28 = 84 and 112 +
  // 28 = 140.
  EXPECT_TRUE(lines_of(up).contains("V(312, 84, 140)"));
  // With member 3 three units high, member 1's centre moves down to 168 + 28 = 196 and member 4's
  // to 252. The vertical then starts above both, at 143, so that it still takes in the stub.
  Node tall = node("└", {}, {1, 1, 3, 1});
  EXPECT_TRUE(lines_of(tall.draw("∧")).contains("V(312, 143, 252)"));
  Node low = node("┍", {}, {1, 1, 1, 4, 1});
  EXPECT_TRUE(lines_of(low.draw("∧")).contains("V(312, 84, 196)"));
  EXPECT_EQ(members_of(n.draw("∨")),
            (std::vector<std::string>{"D(1: 24, 56, 96, 56; lead 0; side \"右\")",
                                      "D(4: 24, 112, 96, 56; lead 1; side \"左\")",
                                      "D(2 other: 120, 112, 96, 56; lead 0; side \"\")",
                                      "D(3 other: 216, 0, 96, 56; lead 0; side \"\")"}));
}

TEST(RuleTemplateExamples, StackKeepsItsMembersInTheOtherHalf) {
  Node n = node("┐");
  // The member texts hold terminal, lead and side as well as position, so this equality says that
  // only the wires change between the halves.
  EXPECT_EQ(members_of(n.draw("∨")), members_of(n.draw("∧")));
  const std::multiset<std::string> down = lines_of(n.draw("∨"));
  EXPECT_TRUE(down.contains("V(24, 175, 91)"));  // the left stub now feeds member 3 at the bottom
  EXPECT_TRUE(down.contains("V(168, 7, 91)"));
}

TEST(RuleTemplateExamples, BranchRowNarrowerThanItsColumn) {
  // ├ with w2 = 3: the top row (members 3 and 1, 2u) is narrower than K = 3u.
  Node n = node("├", {1, 3, 1, 1});
  const double u = 96, quarter = u / 4;
  const std::vector<TemplateStep> up = n.draw("∧");
  // The row is narrower than its column by one unit, and in this half it begins at the column's
  // left edge: member 3 at u / 2 = 48, member 1 right behind it.
  EXPECT_EQ(members_of(up)[0], "D(3: 48, 7, 96, 56; lead 0; side \"\")");
  EXPECT_EQ(members_of(up)[1], "D(1: 144, 7, 96, 56; lead 0; side \"左\")");
  const std::vector<std::string> down = members_of(n.draw("∨"));
  // Member 4 comes first in this half, from 24 to 120, and the column of three units follows, from
  // 120 to 408. The row again starts at the column's left edge and ends at 216 + 96 = 312.
  EXPECT_TRUE(std::find(down.begin(), down.end(), "D(1: 120, 7, 96, 56; lead 0; side \"右\")") != down.end());
  EXPECT_TRUE(std::find(down.begin(), down.end(), "D(3 other: 216, 7, 96, 56; lead 0; side \"\")") !=
              down.end());
  // With u = 96 this is H(312, 408, 35). It fills the free unit between member 3 and the column's
  // right edge; without it member 3's outer end would meet nothing.
  const std::string extension =
      "H(" + std::to_string(int(quarter + 3 * u)) + ", " + std::to_string(int(quarter + 4 * u)) + ", 35)";
  EXPECT_TRUE(lines_of(n.draw("∨")).contains(extension)) << extension;
  // Filled: no extension wire, and the halves mirror each other.
  Node filled = node("├", {1, 2, 1, 1});
  EXPECT_EQ(lines_of(filled.draw("∨")).size(), lines_of(filled.draw("∧")).size());
}

// The order in which a half draws its members ("o": by the other terminal):
// the leaf drawn first takes a free circuit's number.
std::string member_order(const std::vector<TemplateStep>& steps) {
  std::string out;
  for (const TemplateStep& s : steps)
    if (s.kind == Kind::Member)
      out += (out.empty() ? "" : " ") + std::to_string(s.member) + (s.other ? "o" : "");
  return out;
}

// The branch codes whose "∨" half places its top row at the mirrored
// column's left edge still draw their members in the order of their table.
TEST(RuleTemplateExamples, BranchCodesDrawTheirMembersInTheirOrder) {
  // The expected orders are written as member_order gives them: "4 1 3o 2o" means 4, 1, then 3 and
  // 2 by their other terminals.
  struct Case {
    const char* code;
    const char* up;
    const char* down;
  };
  const Case cases[] = {
      {"├", "3 1 2 4", "4 1 3o 2o"},           {"┥", "1 3 2 4", "4 3o 1 2o"},
      {"┞", "3 1 4 2 5", "5 4o 1 3o 2o"},      {"┧", "3 1 2 4 5", "5 4o 1 3o 2o"},
      {"┟", "3 1 2 4 5", "5 4o 1 3o 2o"},      {"┨", "1 3 2 4 5", "5 4o 3o 1 2o"},
      {"┠", "1 3 2 4 5", "5 4o 3o 1 2o"},      {"┡", "3 1 4 2 5 6", "6 5o 4o 1 3o 2o"},
      {"┪", "3 1 4 2 5 6", "6 5o 4o 1 3o 2o"}, {"┢", "3 1 2 5 4 6", "6 4o 5o 1 3o 2o"},
      {"┫", "1 3 2 5 4 6", "6 4o 5o 3o 1 2o"}, {"┣", "3 1 4 2 6 5 7", "7 5o 6o 4o 1 3o 2o"},
  };
  for (const Case& c : cases) {
    // The members keep their default of one unit, so the test fixes the drawing order only and
    // leaves the positions to the geometry tests.
    const Node n = node(c.code);
    EXPECT_EQ(member_order(n.draw("∧")), c.up) << c.code;
    EXPECT_EQ(member_order(n.draw("∨")), c.down) << c.code;
  }
}

TEST(RuleTemplateExamples, ArchAndDiagonal) {
  const std::vector<TemplateStep> arch = node("┴").draw("∧");
  const std::vector<std::string> arch_members = members_of(arch);
  EXPECT_TRUE(std::find(arch_members.begin(), arch_members.end(),
                        "D(2: 120, 7, 96, 56; lead 0; side \"\")") != arch_members.end());
  const std::vector<TemplateStep> diagonal = node("┹").draw("∧");
  const std::vector<std::string> members = members_of(diagonal);
  // Eleven characters hold the member's number and corner, so its size and side are left open
  // here.
  EXPECT_EQ(members[0].substr(0, 11), "D(1: 24, 0,");
  const std::multiset<std::string> lines = lines_of(diagonal);
  // The outer rows have their centres at 28 and 140 and the stubs lie halfway between, at 84. The
  // left vertical comes down from the top row, the right one goes up from the bottom row.
  EXPECT_TRUE(lines.contains("V(24, 28, 84)"));
  EXPECT_TRUE(lines.contains("V(312, 140, 84)"));
}

TEST(RuleTemplateExamples, ProportionalBusFollowsTheMiddleRow) {
  // ∝ with h2 = 2: N's row lies below the stub, so the left vertical starts
  // at the stub.
  const std::multiset<std::string> low = lines_of(node("∝", {}, {1, 2, 1, 1}).draw("∧"));
  EXPECT_TRUE(low.contains("V(24, 112, 196)"));
  // Here the lowest row is the high one: N's centre is 56 + 28 = 84, above the stub at 112, so the
  // vertical starts at N. The higher of the two rows is the start in either case.
  const std::multiset<std::string> high = lines_of(node("∝", {}, {1, 1, 2, 1}).draw("∧"));
  EXPECT_TRUE(high.contains("V(24, 84, 168)"));
  // With equal heights the stub and N's centre are both at 168 / 2 = 84.
  const std::multiset<std::string> even = lines_of(node("∝").draw("∧"));
  EXPECT_TRUE(even.contains("V(24, 84, 140)"));
}

TEST(RuleTemplateExamples, AbsorptionVariants) {
  // ┿ of a rheostat and a resistor in a cell 144 by 112.
  Node n = node("┿");
  n.x = 10;
  n.y = 20;
  // The rheostat's third lead leaves at the top of the cell in column 34 + 48 = 82, the cell's
  // middle 10 + 144 / 2, so it serves as the node's own third lead without a wire.
  EXPECT_EQ(texts(n.draw("○", 0, "左")),
            (std::vector<std::string>{"H(10, 34, 76)", "H(154, 130, 76)", "V(34, 48, 104)", "V(130, 48, 104)",
                                      "D(1: 34, 20, 96, 56; lead 0; side \"左\")",
                                      "D(2: 34, 76, 96, 56; lead 0; side \"\")"}));
  // Turned over: P below, drawn with its lead down; mirrored: the resistor
  // by its other terminal, P with the side "右".
  EXPECT_EQ(members_of(n.draw("○", 1, "右")),
            (std::vector<std::string>{"D(1: 34, 76, 96, 56; lead 1; side \"右\")",
                                      "D(2 other: 34, 20, 96, 56; lead 0; side \"\")"}));
  // ┾'s tie leaves the cell at the top, or one pixel below it when turned over.
  Node tie = node("┾");
  // Taken from the arguments and not written out, so that the tie is tested against the real lower
  // edge of the cell.
  const double height = tie.arguments("○").height;
  EXPECT_TRUE(lines_of(tie.draw("○", 0, "左")).contains("V(120, 0, 14)"));
  // Turned over, the tie starts one pixel below the cell, the row that pixels_of gives as the
  // node's lower join.
  EXPECT_TRUE(lines_of(tie.draw("○", 1, "左"))
                  .contains("V(120, " + std::to_string(int(height) + 1) + ", " +
                            std::to_string(int(height - 14)) + ")"));
  // ┾ with S = "右" puts Y at the upper right, by its other terminal.
  EXPECT_EQ(members_of(tie.draw("○", 0, "右"))[0], "D(2 other: 120, 21, 96, 56; lead 0; side \"\")");
  // 〓 exchanges its members' leads when turned over and their sides when mirrored.
  EXPECT_EQ(members_of(node("〓").draw("◎", 1, "右")),
            (std::vector<std::string>{"D(1: 48, 63, 96, 56; lead 1; side \"右\")",
                                      "D(2: 48, 7, 96, 56; lead 0; side \"左\")"}));
}

}  // namespace
}  // namespace amp
