/*
 * Draws wires as polylines and a flask's enlarged thermometer. For the thermometer,
 * thermometer_reading() turns the temperature into a scale picture and a column height, and
 * draw_thermometer() places both inside the panel it has drawn first.
 */
#include "view/wire_drawing.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/numbers.h"
#include "platform/canvas.h"

namespace amp {
namespace {

constexpr int kLiquidStrip = 7;
constexpr double kFullColumn = 150.0;

struct ScaleSection {
  double lower_bound;  // degrees at the section's lowest mark
  int picture;
};

// Highest first: the first section whose lower bound the temperature reaches.
constexpr std::array<ScaleSection, 6> kScaleSections{{
    {70.0, 6},
    {60.0, 5},
    {50.0, 4},
    {40.0, 3},
    {30.0, 2},
    {20.0, 1},
}};

}  // namespace

void draw_wire_polyline(Canvas& canvas, const OneBased<Point>& points, int pen_width, int colour) {
  // The pen keeps this width and colour afterwards; unlike draw_thermometer(), nothing is restored
  // here.
  canvas.set_pen_width(pen_width);
  canvas.set_pen_colour(colour);
  std::vector<int> xy;
  xy.reserve(2 * points.size());
  // The canvas takes one flat array, x and y in turn, and the number of points, not of values.
  for (const Point& p : points) xy.insert(xy.end(), {p.x, p.y});
  canvas.polyline(xy.data(), static_cast<int>(points.size()));
}

ThermometerReading thermometer_reading(double temperature) {
  for (const ScaleSection& section : kScaleSections) {
    if (!approx_ge(temperature, section.lower_bound)) continue;
    // At 43.5 degrees the section starts at 40, so the column is 35 + 26 = 61 pixels. Only the top
    // section needs the limit: 85 degrees would give 176 and is held to 150.
    const double column =
        std::min(floor_rule((temperature - section.lower_bound) * 10.0) + 26.0, kFullColumn);
    return {section.picture, saturate_to_int(column)};
  }
  return {};
}

void draw_thermometer(Canvas& canvas, const PictureTable& pictures, const ThermometerBox& box,
                      double temperature) {
  const int saved_pen_width = canvas.pen_width();
  const int saved_pen_colour = canvas.pen_colour();
  const int saved_brush_colour = canvas.brush_colour();
  const bool saved_brush_filled = canvas.brush_filled();
  const int saved_text_colour = canvas.text_colour();

  const int x = box.x;
  const int y = box.y;
  const int panel_left = x + box.gap;
  canvas.set_pen_width(box.pen_width);
  canvas.set_pen_colour(box.pen_colour);
  canvas.set_brush(box.brush_colour);
  const int pointer[] = {x, y, panel_left, y, panel_left, y - 30};
  canvas.polygon(pointer, 3);
  canvas.round_rectangle(panel_left, y - box.rise + 60, panel_left + box.width, y + 59, 40, 40);
  // Wipe the panel's border where the pointer joins it.
  canvas.set_pen_colour(box.brush_colour);
  canvas.point(panel_left, y - 28, box.brush_colour);
  canvas.line(panel_left, y - 2, panel_left, y - 27);

  const ThermometerReading reading = thermometer_reading(temperature);
  // One pixel below the panel's top edge.
  const int section_top = y - box.rise + 61;
  if (pictures.contains_index(reading.section)) {
    canvas.picture(panel_left + 17, section_top, pictures[reading.section], 65, 150);
  }
  if (reading.column > 0 && pictures.contains_index(kLiquidStrip)) {
    // The strip is stretched to the column's height and its top moved down to match, so its foot
    // stays at the scale's lower edge: a column of 61 starts 89 pixels below section_top.
    canvas.picture(panel_left + 42, section_top + 150 - reading.column, pictures[kLiquidStrip], 15,
                   reading.column);
  }

  canvas.set_pen_width(saved_pen_width);
  canvas.set_pen_colour(saved_pen_colour);
  canvas.set_brush(saved_brush_colour, saved_brush_filled);
  canvas.set_text_colour(saved_text_colour);
}

}  // namespace amp
