#pragma once
// Drawing the reduced tree: a node named by a terminal text is either a
// registry entry, drawn by the template of its operator code with every
// member drawn into its own cell, or a real part (a leaf) with its leads,
// its third lead, its symbol and label, and the markers of the free circuits
// that hang on it. The layout's plan is carried out by draw_diagram.

#include <string>
#include <vector>

#include "compute/netlist.h"
#include "diagram/block_layout.h"
#include "diagram/diagram_layout.h"
#include "diagram/general_block.h"
#include "diagram/render/component_symbol.h"
#include "diagram/wire_junctions.h"

namespace amp {

// A leaf as drawn: where its leads end, for the checker of drawn diagrams.
struct DrawnLeaf {
  std::string terminal;  // the leaf text
  std::string side;      // the side it was drawn with
  int cx = 0, cy = 0;    // centre of the symbol
  bool third_lead = false;
  int lead_direction = 0;
};

struct DiagramRenderContext {
  Canvas& canvas;
  const PseudoRegistry& registry;
  NetList& markers;  // entry i: where free circuit i hangs; emptied once drawn
  SymbolSources symbols;
  int power_direction = 0;
  std::vector<DrawnLeaf>* leaves = nullptr;  // when set, every leaf drawn is appended
  // The general block's members and plan, when the build made one.
  const GeneralBlock* block = nullptr;
  const BlockPlan* block_plan = nullptr;
  // The wires drawn so far, where they meet; set while a diagram or a node
  // is drawn.
  WireJoins* wires = nullptr;
};

void draw_diagram_hline(Canvas& canvas, int x1, int x2, int y);
void draw_diagram_vline(Canvas& canvas, int x, int y1, int y2);
// A line of length zero: a round dot as wide as the pen.
void draw_diagram_dot(Canvas& canvas, int x, int y);
// A wire, with the thin black pen the caller has set, and what it completes
// painted right after it: the corner it and an earlier wire both leave out,
// a dot where it makes three or more wires meet.
void draw_diagram_wire(DiagramRenderContext& context, int x1, int y1, int x2, int y2);
// "右" for "左", "左" for "右", "" for any other text.
std::string opposite_side_text(const std::string& side);

// Draws the node `terminal` into the cell (x, y, width, height); its
// junctions and corners with the wires of the context's drawing, or with
// its own alone.
void draw_diagram_node(DiagramRenderContext& context, const std::string& terminal, int x, int y, double width,
                       double height, int marker_style, int lead_direction, const std::string& side);

// Clears the canvas and carries out the layout's steps, the junctions and
// corners of all their wires painted as the wires are drawn.
void draw_diagram(DiagramRenderContext& context, const DiagramLayout& layout);

}  // namespace amp
