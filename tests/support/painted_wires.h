#pragma once
// Reads a diagram's wires back from what the canvas paints, pixel by pixel:
// a thin black line paints from its first point up to its last, which is
// left out; two wires are joined only where their painted pixels touch side
// by side (a pixel of one next to a pixel of the other, or shared), so a
// lead that stops a pixel short of the bar it meets, or two wires that both
// leave out the corner they turn at, are apart. A hop (a black arc) joins
// its two ends and nothing else. Junction dots join nothing: they only mark
// where three or more wires meet, and must stand at every such place and
// nowhere else.

#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace amp::test_support {

// Where a symbol's picture meets a wire: the outermost pixel of its lead
// (x, y) and the direction (dx, dy) into the picture; the lead's first two
// pixels are painted by the picture.
struct PictureLead {
  int x, y, dx, dy;
};

struct PaintedWires {
  // For each lead, in the order given, the number of its net; leads of one
  // net share a number, and a lead that meets no wire has a net of its own.
  std::vector<int> net_of_lead;
  // A place where three or more wires meet with no dot, a dot where fewer
  // meet; one sentence each.
  std::vector<std::string> faults;
};

PaintedWires read_painted_wires(const std::vector<CanvasCall>& calls, const std::vector<PictureLead>& leads);

}  // namespace amp::test_support
