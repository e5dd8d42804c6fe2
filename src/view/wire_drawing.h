#pragma once
// Wires as chains of straight segments, and the enlarged thermometer of a
// heating flask.

#include "model/one_based.h"
#include "model/records.h"
#include "platform/picture.h"
#include "platform/picture_table.h"

namespace amp {

class Canvas;

// Joins consecutive points with lines of the given width and colour; fewer
// than two points draw nothing.
void draw_wire_polyline(Canvas& canvas, const OneBased<Point>& points, int pen_width, int colour);

// Where the thermometer zoom stands and how it looks: the pointer's tip at
// (x, y), `gap` the pointer's width, `width` and `rise` the panel's.
struct ThermometerBox {
  int x = 0;
  int y = 0;
  int gap = 30;
  int width = 100;
  int rise = 154;
  int pen_width = 2;
  int pen_colour = 0;
  int brush_colour = 0;
};

// The scale section (1 to 6, 0 for none) and the column height in pixels
// that a temperature shows: 26 px at the section's lower mark, 10 px per
// degree, at most 150. Below 20 degrees, or for a temperature that is no
// number, there is no section and the column is empty.
struct ThermometerReading {
  int section = 0;
  int column = 0;
};
ThermometerReading thermometer_reading(double temperature);

// Draws the zoom: pointer, rounded panel, scale section and liquid column
// (`pictures` holds the six sections and the liquid strip). The canvas's pen,
// brush and text colour are as before afterwards.
void draw_thermometer(Canvas& canvas, const PictureTable& pictures, const ThermometerBox& box,
                      double temperature);

}  // namespace amp
