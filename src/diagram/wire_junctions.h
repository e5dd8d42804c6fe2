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
//
// A junction lies on or beside a wire's end, so only the pixels near ends
// are ever looked at, and the wires are kept as lines, not pixels: the
// straight runs that level and upright lines paint, merged row by row and
// column by column; a slanting line (which also joins pixels corner to
// corner) filed under the squares of the drawing it passes; the ends by row,
// by column and by square. The cost follows the wires and their ends, not
// the pixels they paint.

#include <cstdint>
#include <map>
#include <set>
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
  // Painted runs along one row or column: first pixel to last, merged
  // where they overlap or touch.
  using Runs = std::map<int, int>;

  // Paints a line's pixels (a corner as a line of one pixel).
  void paint(const WireLine& line);
  void add_end(const WirePoint& end);
  bool painted(const WirePoint& p) const;
  // One bit for each of the eight neighbours a painted pixel is wired to:
  // the pixels before and after it on a line, and the painted pixels beside
  // it (left, right, above, below).
  std::uint8_t links_of(const WirePoint& p) const;
  int joins_of(const WirePoint& p) const;
  bool near_end(const WirePoint& p) const;
  bool near_dot(const WirePoint& p) const;
  // The ends on or near (two pixels at most) a pixel `line` paints.
  std::vector<WirePoint> ends_near(const WireLine& line) const;
  // The pixels of `line` near an end (on, beside or next but one to it),
  // with the painted pixels beside them: all its pixels that a junction
  // could be on.
  void pixels_near_ends(const WireLine& line, std::vector<WirePoint>& out) const;

  std::unordered_map<int, Runs> rows_;     // by y: what level lines paint
  std::unordered_map<int, Runs> columns_;  // by x: what upright lines paint
  std::vector<WireLine> slanting_;         // every slanting line, in the order painted
  // Under each square of the drawing: the slanting lines that pass it (by
  // their place in slanting_) and the wire ends on it.
  struct Square {
    std::vector<std::size_t> lines;
    std::vector<WirePoint> ends;
  };
  std::unordered_map<Key, Square> squares_;
  std::unordered_set<Key> ends_;                        // the first and last pixel of every wire
  std::unordered_map<int, std::set<int>> end_rows_;     // by y, their x
  std::unordered_map<int, std::set<int>> end_columns_;  // by x, their y
  std::unordered_map<Key, int> left_out_;               // the last points of the wires, counted
  std::unordered_set<Key> dots_;
};

}  // namespace amp
