#pragma once
// A real part in the simplified diagram: its label above and one of the 59
// symbol pictures, chosen by its kind, state, the end by which the tree
// reaches it and, for rheostats and double-throw switches, how their three
// terminals are wired.

#include <string>

#include "model/global_state.h"
#include "platform/canvas.h"
#include "view/labels.h"

namespace amp {

// What the component drawing reads besides the leaf.
struct SymbolSources {
  const OneBased<ComponentRecord>& components;  // the build's copy of the board
  const OneBased<ThreeTerminalCase>& cases;
  const OneBased<Picture>& pictures;  // the 59 symbol pictures
  Board diagram_source = Board::Experiment;
  int multimeter_selector = 0;  // the experiment's multimeter selector, 0 when there is none
};

// The multimeter's selector for a diagram of `source`: read from the
// experiment's multimeter only for a diagram of the experiment, and only
// when `multimeter_index` names a multimeter record; otherwise 0.
int diagram_multimeter_selector(const GlobalState& state, Board source);

// Which picture (1 to 59) a leaf draws and where its label goes; picture 0
// draws none, and `label` false writes none.
struct SymbolChoice {
  int picture = 0;
  bool label = true;
  int label_x = 0;  // relative to the centre, for a label as wide as its length's estimate
  // A label written wider than that grows away from the landing it is
  // beside: to the left, but for one written right of a landing.
  LabelGrowth label_growth = LabelGrowth::Left;
};
SymbolChoice choose_diagram_symbol(const std::string& leaf, int lead_direction, const std::string& side,
                                   int state, int label_length, const SymbolSources& sources);

// Draws the symbol centred on (cx, cy) with its label above; leaves the pen
// and text colours black and the pen width as it was.
void draw_diagram_component(Canvas& canvas, const std::string& leaf, int cx, int cy, int lead_direction,
                            const std::string& side, const SymbolSources& sources);

}  // namespace amp
