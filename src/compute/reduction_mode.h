#pragma once
// Who runs the reduction steps, and so which elements may merge.

namespace amp {

enum class ReductionMode {
  MainSolve = 1,   // everything but the power source "电源1"
  Resistance = 2,  // everything but the multimeter "多用表1"
  Ammeters = 3,    // only ideal ammeters, galvanometers, pseudo-components
                   // (and the multimeter when its flag is 1)
  Diagram = 4,     // everything but the pseudo source "拟电源1"
};

}  // namespace amp
