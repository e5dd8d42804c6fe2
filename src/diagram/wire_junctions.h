#pragma once
// Where the wires of a drawing meet, followed wire by wire as the drawing
// is made, from the pixels the thin pen paints (from a line's first point up
// to its last, which is left out). Two wires meet where a pixel of one lies
// on or beside a pixel of the other; a pixel from which three or more wires
// leave is a junction, unless it is where two wires cross with neither
// ending there. Each wire added tells what it completes, so that its marks
// are painted right after it, at the depth of the wires: the corner that it
// and an earlier wire both leave out (which would show a notch), and the
// junctions that no dot marks yet.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace amp {

struct WireLine {
  int x1, y1, x2, y2;
};

struct WirePoint {
  int x = 0, y = 0;
  bool operator==(const WirePoint&) const = default;
};

// The pixels a thin line paints, in order from its first point.
std::vector<WirePoint> painted_pixels(const WireLine& line);

class WireJoins {
 public:
  struct Marks {
    // The corner the wire and an earlier one both end on, unpainted: paint
    // it as one pixel (a thin line from it to the pixel on its right).
    std::vector<WirePoint> corners;
    // The junctions the wire (with its corner) completes, each to be marked
    // by a dot; every junction pixel then lies on or beside a dot.
    std::vector<WirePoint> dots;
  };

  // Adds a wire drawn with the thin pen; returns the marks it completes.
  Marks add(const WireLine& line);

 private:
  using Key = std::uint64_t;
  static Key key(int x, int y);
  // Paints the pixels (each joined to the one before it) and returns the
  // pixels whose joins or nearness to an end changed.
  void paint(const std::vector<WirePoint>& pixels, std::vector<WirePoint>& touched);
  bool near_end(const WirePoint& p) const;
  bool near_dot(const WirePoint& p) const;
  int joins_of(const WirePoint& p) const;

  // Every painted pixel with the directions (one bit each of the eight
  // neighbours) it is wired to.
  std::unordered_map<Key, std::uint8_t> links_;
  std::unordered_set<Key> ends_;           // the first and last pixel of every wire
  std::unordered_map<Key, int> left_out_;  // the last points of the wires, counted
  std::unordered_set<Key> dots_;
};

}  // namespace amp
