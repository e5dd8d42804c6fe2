#pragma once
// Where the reduced tree goes on the diagram's picture: the size of the
// picture from the units of the main circuit and of the free circuits, the
// main circuit above the row of the pseudo source with the two buses that
// close the loop, and the numbered list of free circuits below. The plan is
// a list of drawing steps in order; the renderer carries them out.

#include <string>
#include <vector>

#include "compute/netlist.h"
#include "model/ui_text.h"

namespace amp {

inline constexpr int kDiagramUnitWidth = 96;   // px per width unit
inline constexpr int kDiagramUnitHeight = 56;  // px per height unit
inline constexpr int kDiagramMinWidth = 348;
inline constexpr int kDiagramMinHeight = 200;
// Over the numbered list of free circuits.
inline constexpr std::string_view kFreeCircuitHeading = AMP_TEXT("Diagram", "相关编号游离电路：");

struct LayoutStep {
  enum class Kind {
    Node,     // draw `text` in the cell (x, y, w, h) with `marker_style`
    Line,     // thin line (x, y) to (x2, y2)
    Text,     // `text` with its top-left at (x, y)
    Ellipse,  // inside the box (x, y)-(x2, y2)
  };
  Kind kind;
  std::string text;
  int x = 0, y = 0;
  int x2 = 0, y2 = 0;
  double w = 0.0, h = 0.0;
  int marker_style = 0;
  bool operator==(const LayoutStep&) const = default;
};

struct DiagramLayout {
  int width = kDiagramMinWidth;  // of the picture, px
  int height = kDiagramMinHeight;
  std::vector<LayoutStep> steps;
};

// The plan for a reduced list of 0, 1 or 2 nodes (two nodes of two texts
// each, unless one holds a pseudo-source end alone). `power_direction` 0
// draws the source and the main circuit from their "∧" side, 1 from "∨".
DiagramLayout plan_diagram_layout(const NetList& reduced, const PseudoRegistry& registry,
                                  const OneBased<FreeCircuit>& free_list, int power_direction);

}  // namespace amp
