#pragma once
// Who runs the reduction steps, and so which elements may merge.

namespace amp {

enum class ReductionMode {
  MainSolve = 1,   // everything but the power source
  Resistance = 2,  // everything but the multimeter
  Ammeters = 3,    // only ideal ammeters, galvanometers, pseudo-components
                   // (and the multimeter when its flag is 1)
  Diagram = 4,     // everything but the diagram's pseudo source
};

}  // namespace amp
