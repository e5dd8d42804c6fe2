#pragma once
// The 59 symbol pictures of the simplified diagram (34 x 24, black on
// white, white drawn transparent), painted from one table: each row names a
// shape, its variant (blade, slider or letter), a horizontal or vertical
// mirror, and the extra wires that show how a three-terminal part is wired.

#include "model/one_based.h"
#include "platform/picture.h"

namespace amp {

inline constexpr int kDiagramSymbolCount = 59;
inline constexpr int kDiagramSymbolWidth = 34;
inline constexpr int kDiagramSymbolHeight = 24;

// Picture `number` (1 to 59).
Picture paint_diagram_symbol(int number);
// All 59, entry n for picture n.
OneBased<Picture> paint_diagram_symbols();

}  // namespace amp
