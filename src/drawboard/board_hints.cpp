#include "drawboard/board_hints.h"

#include "editing/arrow_panel.h"

namespace amp {

std::vector<std::string> every_board_hint() {
  using namespace board_hints;
  std::vector<std::string> hints;
  for (const std::string_view hint : {kSelect, kWire, kDelete, kPlace, kUnlabelledSymbol, kGridMark,
                                      kArrowColour, kAnnotationColour, kWireColour, kBrush})
    hints.emplace_back(hint);
  hints.push_back(arrow_shaft_limit_hint(kArrowHeadMax));  // the longest head has the largest limit
  hints.push_back(with_args(ui_text("Help", kWireCut), {"HA99", "HA99"}));  // a long label
  return hints;
}

}  // namespace amp
