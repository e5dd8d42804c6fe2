#pragma once
// Where the wires of a drawing meet three or more at once, found from the
// pixels the thin pen paints (from a line's first point up to its last,
// which is left out): two wires meet where a pixel of one lies on or beside
// a pixel of the other, and a pixel from which three or more wires leave
// is a junction, unless it is where two wires cross with neither ending
// there. The pixels of one junction (a T may paint two of them
// side by side) are one place, reported once.

#include <vector>

namespace amp {

struct WireLine {
  int x1, y1, x2, y2;
};

struct WirePoint {
  int x = 0, y = 0;
  bool operator==(const WirePoint&) const = default;
};

// One place where three or more wires meet: its pixels, the one that most
// wires leave first.
struct WireJunction {
  std::vector<WirePoint> pixels;
  // Whether `p` is one of the junction's pixels or next to one, diagonally too.
  bool near(const WirePoint& p) const;
};

// The pixels a thin line paints, in order from its first point.
std::vector<WirePoint> painted_pixels(const WireLine& line);

std::vector<WireJunction> wire_junctions(const std::vector<WireLine>& lines);

// The points where two or more lines end (each leaving out its last point)
// and no line paints: a corner drawn as two lines into it, which would show
// a notch; each once, in the order of the lines.
std::vector<WirePoint> unpainted_corners(const std::vector<WireLine>& lines);

}  // namespace amp
