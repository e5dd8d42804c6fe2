/*
 * Turns a reduced node list into a picture size and an ordered list of drawing steps. The size is
 * settled first, from the largest width and the summed heights, because cell widths and the
 * right-hand bus are measured from it. Two nodes of two texts each give a main circuit above the
 * source row, joined by two buses; otherwise the source row is drawn alone, closed by a loop if
 * one node holds both its ends. Either way the free circuits come last, below the rest.
 */
#include "diagram/diagram_layout.h"

#include <algorithm>
#include <string_view>

#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/general_block.h"
#include "model/numbers.h"

namespace amp {
namespace {

using Kind = LayoutStep::Kind;

// Picture sizes pass through floor_rule first, positions do not; both end in saturate_to_int, so
// the narrowing from double is done in one place.
int floor_px(double value) { return saturate_to_int(floor_rule(value)); }
int trunc_px(double value) { return saturate_to_int(value); }

// Collects steps in drawing order. Fields a step kind does not use stay 0, so two plans can be
// compared step by step with ==.
struct Planner {
  DiagramLayout layout;

  void node(std::string text, int x, int y, double w, double h, int marker_style) {
    layout.steps.push_back({Kind::Node, std::move(text), x, y, 0, 0, w, h, marker_style});
  }
  void line(int x1, int y1, int x2, int y2) { layout.steps.push_back({Kind::Line, {}, x1, y1, x2, y2}); }
  void text(std::string text, int x, int y) { layout.steps.push_back({Kind::Text, std::move(text), x, y}); }
  void ellipse(int x1, int y1, int x2, int y2) {
    layout.steps.push_back({Kind::Ellipse, {}, x1, y1, x2, y2});
  }

  // The numbered list of free circuits, each drawn from the end it hangs by.
  void free_circuits(const OneBased<FreeCircuit>& free_list, int heading_y, double top) {
    if (free_list.empty()) return;
    text(ui_text("Diagram", kFreeCircuitHeading), 30, heading_y);
    int y = trunc_px(top);
    for (std::size_t i = 1; i <= free_list.size(); ++i) {
      const FreeCircuit& circuit = free_list.at(i);
      // Middle of the cell, to which number and dot are aligned: a circuit one unit high at y =
      // 115 has c = 143, its number at 137 and its dot from 141 to 146.
      const double c = y + circuit.height_units * kDiagramUnitHeight / 2.0;
      text(format_int(static_cast<long long>(i)), 30, trunc_px(c - 6));
      ellipse(36, trunc_px(c - 2), 41, trunc_px(c + 3));
      node(circuit.terminal, 40, y, circuit.width_units * kDiagramUnitWidth,
           circuit.height_units * kDiagramUnitHeight, 0);
      // The next cell starts 15 px below this one, counted from the truncated y: 115 with 1.3
      // units gives 202.8, so 202. Fractions are dropped per circuit, so the list never outgrows
      // the height reserved from the untruncated sum.
      y = trunc_px(y + circuit.height_units * kDiagramUnitHeight + 15);
    }
  }
};

// The element drawn as the main circuit: the other text of the node that
// holds the chosen pseudo-source end.
std::string main_circuit_root(const NetList& reduced, std::string_view key) {
  // Needs nodes of exactly two texts, which the caller has checked; in a longer node "the other
  // text" would be ambiguous. Gives "" when no node holds the key.
  for (const Net& net : reduced)
    for (std::size_t i = 1; i <= net.size(); ++i)
      if (net.at(i) == key) return net.at(i == 1 ? 2 : 1);
  return {};
}

}  // namespace

DiagramLayout plan_diagram_layout(const NetList& reduced, const PseudoRegistry& registry,
                                  const OneBased<FreeCircuit>& free_list, int power_direction) {
  double widest = 0.0;
  double free_height = 0.0;
  for (const FreeCircuit& circuit : free_list) {
    if (circuit.width_units - widest > kTolerance) widest = circuit.width_units;
    free_height += circuit.height_units;
  }
  const double n = static_cast<double>(free_list.size());
  const std::string key(power_direction == 1 ? kPseudoSourceDown : kPseudoSourceUp);
  Planner plan;
  DiagramLayout& layout = plan.layout;
  const bool main_circuit = reduced.size() == 2 && !has_lone_pseudo_source_terminal(reduced) &&
                            reduced.at(1).size() == 2 && reduced.at(2).size() == 2;
  if (main_circuit) {
    const std::string root = main_circuit_root(reduced, key);
    const std::string element = component_of_terminal(root);
    const double wu = pseudo_component_width(element, registry);
    const double hu = pseudo_component_height(element, registry);
    // The 60 px are a 30 px margin on each side; 3 units give 3 * 96 + 60 = 348, just the minimum
    // width.
    layout.width =
        std::max(kDiagramMinWidth, floor_px(max_with_tolerance(wu, widest) * kDiagramUnitWidth + 60.0));
    layout.height = std::max(kDiagramMinHeight,
                             floor_px((hu + free_height + 1.0) * kDiagramUnitHeight + n * 15.0 + 80.0));
    const int main_width = layout.width - 60;
    const int main_height = trunc_px(hu * kDiagramUnitHeight);
    plan.node(root, 30, 30, main_width, main_height, 0);
    // A general block's outer bars reach its bottom; any other element's
    // ends are halfway down its cell.
    const std::size_t position = registry_position(registry, element);
    const bool block = position != 0 && registry.at(position).operator_code == kGeneralBlockCode;
    // For an element one unit high the buses start at 58 and end at 134, the middle of the source
    // row that begins at 106.
    const int bus_top = block ? 30 + main_height : trunc_px(main_height / 2.0 + 30);
    const int bus_bottom = trunc_px(main_height + kDiagramUnitHeight / 2.0 + 50);
    plan.line(30, bus_top, 30, bus_bottom);
    plan.line(layout.width - 30, bus_top, layout.width - 30, bus_bottom);
    plan.node(key, 30, main_height + 50, main_width, kDiagramUnitHeight, 0);
    plan.free_circuits(free_list, main_height + 95, main_height + 115);
    return layout;
  }
  layout.width = std::max(kDiagramMinWidth, floor_px(widest * kDiagramUnitWidth + 60.0));
  // The extra unit is the source row. Each circuit brings its 15 px gap, and 16 px remain under
  // the last cell when no fraction is cut.
  layout.height =
      std::max(kDiagramMinHeight, floor_px((free_height + 1.0) * kDiagramUnitHeight + n * 15.0 + 60.0));
  const bool source_shorted = reduced.size() == 1 && reduced.at(1).size() == 2 &&
                              list_contains_text(reduced.at(1), kPseudoSourceUp) &&
                              list_contains_text(reduced.at(1), kPseudoSourceDown);
  plan.node(key, 30, 30, layout.width - 60, kDiagramUnitHeight, source_shorted ? 0 : 1);
  if (source_shorted) {
    // Close the row into a loop below it.
    const int row_middle = trunc_px(kDiagramUnitHeight / 2.0 + 30);
    // The loop runs 20 px below the middle of the row, at 78 against 58.
    const int loop = trunc_px(kDiagramUnitHeight / 2.0 + 50);
    plan.line(30, row_middle, 30, loop);
    plan.line(layout.width - 30, row_middle, layout.width - 30, loop);
    plan.line(30, loop, layout.width - 30, loop);
  }
  plan.free_circuits(free_list, 95, 115);
  return layout;
}

}  // namespace amp
