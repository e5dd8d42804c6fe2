/*
 * Checks the template language end to end: text goes through parse_template, the resulting program
 * runs against a hand-built node, and a recording target captures the lines and members it emits
 * for comparison with literal values. Further cases cover parse errors, runs that must fail and
 * mirrored drawing. The last test parses the built-in template table and compares it with the
 * operator codes.
 */
#include "diagram/render/template_language.h"

#include <gtest/gtest.h>

#include "diagram/diagram_registry.h"
#include "diagram/general_block.h"
#include "diagram/render/diagram_templates.h"

namespace amp {
namespace {

// Keeps lines and members in separate lists, so the order between a line and a member is not
// checked.
struct Recorder final : TemplateTarget {
  std::vector<std::vector<int>> lines;
  std::vector<std::string> members;
  void line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
  void member(std::size_t i, const std::string& terminal, int x, int y, double w, double h, int lead,
              const std::string& side, double) override {
    // Packs a call as "index terminal x,y WxH lead+side", with sizes cut to whole numbers; the
    // final double is ignored.
    members.push_back(std::to_string(i) + " " + terminal + " " + std::to_string(x) + "," + std::to_string(y) +
                      " " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + " " +
                      std::to_string(lead) + side);
  }
};

// With wu = 2 the node spans x 10 to 202 and y 20 to 76, and each member has width and height
// factor 1.
TemplateNode node_of(std::vector<std::string> members, double wu, std::string end = "∧") {
  TemplateNode node;
  node.x = 10;
  node.y = 20;
  node.wu = wu;
  node.hu = 1.0;
  node.width = 96 * wu;
  node.height = 56;
  node.end_mark = std::move(end);
  // Copied rather than moved, because the size is read again below.
  node.members = members;
  node.sides = {"左"};
  node.member_widths.assign(members.size(), 1.0);
  node.member_heights.assign(members.size(), 1.0);
  return node;
}

TEST(TemplateLanguage, StatementsTruncateCoordinatesAndCallMembers) {
  const ParsedTemplate parsed = parse_template(
      "let a = u/3   # a third of a unit\n"
      "H x, x + a, y + H/2\n"
      "for k = n downto 1\n"
      "  if k > 1 and s1 == 左\n"
      "    D k other: x + (k - 1)*u, y, u*w[k], v*h2 lead 1 side opp(s1)\n"
      "  else\n"
      "    LINE int(x + 0.9) + 0.9, max(1, 1.00000001, 3), x, y\n"
      "  end\n"
      "end\n");
  // Fatal on failure, since the program is dereferenced next.
  ASSERT_TRUE(parsed.program) << parsed.error;
  Recorder out;
  EXPECT_TRUE(run_template(*parsed.program, node_of({"A∧", "B∧"}, 2.0), out));
  // H runs from 10 to 10 + 96/3 = 42 at y 20 + 56/2 = 48. LINE comes from the k = 1 pass: 10 + 0.9
  // is cut to 10, not rounded to 11.
  EXPECT_EQ(out.lines, (std::vector<std::vector<int>>{{10, 48, 42, 48}, {10, 3, 10, 20}}));
  // Only k = 2 takes the D branch: x is 10 + 1*96 = 106, "other" turns B∧ into B∨, and opp gives 右
  // for 左.
  EXPECT_EQ(out.members, (std::vector<std::string>{"2 B∨ 106,20 96x56 1右"}));
}

TEST(TemplateLanguage, ErrorsNameTheLineAndReadsOutsideTheNodeStop) {
  for (const char* text : {"H x, y\n", "for k = 1 to 2\nH x, x, y\n", "end\n", "D 1 x, y, 1, 1\n", "Q x\n"}) {
    const ParsedTemplate parsed = parse_template(text);
    EXPECT_FALSE(parsed.program) << text;
    EXPECT_TRUE(parsed.error.starts_with("line")) << parsed.error;
  }
  // Parsing accepts member 3 because the member count is known only at run time; the two-member
  // node then makes the run fail.
  const ParsedTemplate third = parse_template("D 3: x, y, u, v\n");
  ASSERT_TRUE(third.program);
  Recorder out;
  EXPECT_FALSE(run_template(*third.program, node_of({"A∧", "B∧"}, 2.0), out));
  EXPECT_TRUE(out.members.empty());
  // Likewise for sides: the node has one, so s2 fails.
  const ParsedTemplate side = parse_template("D 1: x, y, u, v side s2\n");
  EXPECT_FALSE(run_template(*side.program, node_of({"A∧"}, 1.0), out));
}

TEST(TemplateLanguage, MirroredHalfReflectsPositionsAndSides) {
  const ParsedTemplate parsed =
      parse_template("H x, x + u/4, y\nD 1: x + u/2, y, u, v side s1\nD 2: x, y, u, v\n");
  TemplateNode node = node_of({"P○", "A∧"}, 2.0, "∨");
  node.halves = TemplateHalves::Mirrored;
  Recorder out;
  ASSERT_TRUE(run_template(*parsed.program, node, out));
  // The reflected line runs the other way, leaving out the pixel its image leaves out.
  EXPECT_EQ(out.lines, (std::vector<std::vector<int>>{{178, 20, 202, 20}}));
  // Mirroring maps a box to 212 - x - width: member 1 stays at 212 - 58 - 96 = 58 but swaps side,
  // while member 2 moves from 10 to 106 and its ∧ becomes ∨.
  EXPECT_EQ(out.members, (std::vector<std::string>{"1 P○ 58,20 96x56 0右", "2 A∨ 106,20 96x56 0"}));
}

// The operator codes without a template yet: the later issue fills them.
TEST(DiagramTemplates, EveryRowParsesAndTheCodesStillWithoutATemplateAreListed) {
  for (const TemplateRow& row : diagram_template_rows()) {
    EXPECT_TRUE(find_operator_code(row.code)) << row.code;
    EXPECT_TRUE(parse_template(row.text).program) << row.code << ": " << parse_template(row.text).error;
  }
  std::vector<std::string> missing;
  for (const OperatorCode& code : operator_codes())
    if (code.code != kGeneralBlockCode && !diagram_template(code.code)) missing.emplace_back(code.code);
  // Non-fatal, so the missing codes are still printed below when this fails.
  EXPECT_EQ(missing, std::vector<std::string>{});
  for (std::string_view drawn : {"*", "-", "|", "#", "@", "&", "$", "!", "^", "~", "≡", "\\", "/", "∴", "∵"})
    EXPECT_TRUE(diagram_template(drawn)) << drawn;
  std::string listed;
  for (const std::string& code : missing) listed += code + " ";
  std::printf("operator codes without a template (%zu): %s\n", missing.size(), listed.c_str());
}

}  // namespace
}  // namespace amp
