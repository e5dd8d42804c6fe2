#pragma once
// Arrows on any canvas: the experiment area's, the hand drawing's and the
// previews of the arrow settings.

namespace amp {

class Canvas;

// Arc sine and arc cosine as the arrow head needs them, exact at -1 and +1.
double arc_sine(double v);
double arc_cosine(double v);

// Draws an arrow from (x, y) to (x + dx, y + dy) with its head at the end.
// Type 0: a filled head of half-angle 20 degrees on a line shaft, or from a
// shaft width of 4 on a filled quadrilateral; type 1: an open head of two
// strokes of half-angle 30 degrees on a line shaft; any other type draws
// nothing. Leaves the pen and brush colour at `colour` and the pen width at 1
// (type 0) or the shaft width (type 1).
void draw_arrow(Canvas& canvas, int type, int colour, int head_length, int shaft_width, int x, int y, int dx,
                int dy);

}  // namespace amp
