#pragma once
// Reads a drawing's wires pixel by pixel, as the thin pen paints them (its
// last point left out), and finds the wire ends that meet nothing (a hole
// of one pixel where two wires meet end to end is a loose end on each side)
// and the runs that step a pixel sideways.

#include <string>
#include <utility>
#include <vector>

#include "platform/recording_canvas.h"

namespace amp::test_support {

using Pixel = std::pair<int, int>;

struct PixelDrawing {
  struct Line {
    int x1, y1, x2, y2;
  };
  std::vector<Line> lines;   // thin lines, as drawn
  std::vector<Pixel> dots;   // junction dots, 5 pixels across
  std::vector<Pixel> joins;  // where something else meets a wire: a member's end, the node's own end
};

// The pixels of a thin line: from its first point up to its last, which is left out.
std::vector<Pixel> thin_line_pixels(const PixelDrawing::Line& line);

// Every end of a line that shares no pixel with another line, a dot or a
// join, nor touches one, diagonally included (two wires drawn into one
// corner both leave the corner out, yet they meet); and every straight run
// drawn as two lines along one axis where the second goes on a pixel to the
// side of the first (they touch, yet the wire has a kink); one sentence each.
std::vector<std::string> loose_wire_ends(const PixelDrawing& drawing);

// The black thin lines and wide dots of a canvas's calls.
PixelDrawing pixel_drawing_of(const std::vector<CanvasCall>& calls);

}  // namespace amp::test_support
