// Every pair rule's record, drawn by its code's template, joins the
// terminals of its members as the net list the rule fired on joins them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/canonical_pair_nets.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"
#include "model/terminals.h"
#include "support/diagram_checker.h"

namespace amp {
namespace {

using test_support::check_drawn_diagram;
using test_support::DrawnDiagram;

// The net list restricted to the parts a record holds: what its drawing
// must show joined.
NetList nets_of_parts(const NetList& nets, const TextList& parts) {
  NetList out;
  for (const Net& net : nets) {
    Net kept;
    for (const std::string& text : net)
      if (list_contains_text(parts, component_of_terminal(text))) kept.push_back(text);
    if (!kept.empty()) out.push_back(kept);
  }
  return out;
}

// Draws the node `terminal` of the build's last record alone, in a cell of
// 96 px per width unit and 56 px per height unit, or stretched as a node is
// when its row is wider than it (units then fall between pixels).
DrawnDiagram draw_record(const DiagramBuild& build, const OneBased<ThreeTerminalCase>& cases,
                         const std::string& terminal, int lead, const std::string& side, double stretch) {
  const PseudoComponentRecord& k = build.registry.at(build.registry.size());
  DrawnDiagram drawn;
  RecordingCanvas canvas(2000, 2000);
  static const OneBased<Picture> no_pictures;
  NetList markers;
  DiagramRenderContext context{canvas,  build.registry,
                               markers, {build.components, cases, no_pictures, Board::Experiment, 0},
                               0,       &drawn.leaves};
  draw_diagram_node(context, terminal, 21, 23, stretch * 96 * k.width_units, stretch * 56 * k.height_units, 0,
                    lead, side);
  drawn.calls = canvas.calls();
  return drawn;
}

TEST(PairRuleDrawings, EveryRuleIsDrawnAsItsMembersAreJoined) {
  OneBased<ThreeTerminalCase> cases;
  for (std::string_view part : {kA, kB}) cases.push_back({std::string(part), 0, 0, 0});
  for (const PairRule& rule : pair_rules()) {
    DiagramBuild build;
    NetList nets = CanonicalNets(rule).nets();
    build.registry.push_back({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
    int counter = 1;
    const NetList before = nets;
    ASSERT_EQ(reduce_three_terminal_pairs(nets, build.registry, counter), 1) << rule.number;
    const PseudoComponentRecord& k = build.registry.at(build.registry.size());
    TextList parts;
    for (const std::string& member : k.members) parts.push_back(component_of_terminal(member));
    build.prepared = nets_of_parts(before, parts);
    const bool three_terminal = rule.code == "〓";
    for (const std::string& end : three_terminal ? TextList{"○"} : TextList{"∧", "∨"})
      for (int lead : three_terminal ? std::vector<int>{0, 1} : std::vector<int>{0})
        for (const std::string& side : three_terminal ? TextList{"左", "右"} : TextList{""})
          for (double stretch : {1.0, 1.2}) {
            const DrawnDiagram drawn = draw_record(build, cases, k.name + end, lead, side, stretch);
            EXPECT_EQ(check_drawn_diagram(build, drawn), std::vector<std::string>{})
                << "rule " << rule.number << " " << rule.code << " drawn by its " << end << " end, lead "
                << lead << " side " << side << " stretch " << stretch << "; nets " << describe(before);
          }
  }
}

}  // namespace
}  // namespace amp
