/*
 * Keeps the artwork as a table of shapes on a 64 x 64 grid and turns it into either SVG text or a
 * painted image. Both public functions walk the table from top to bottom and take the rows whose
 * mask holds the bit that icon_bit gives for the icon. One path joins the strings from
 * svg_element, the other has paint_shape draw on a scaled painter. The two must read a row alike,
 * so a change to one usually needs its twin in the other.
 */
#include "assets/desktop_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

namespace amp {
namespace {

// Which icons a shape belongs to.
enum : unsigned {
  kProgram = 1,
  kExperiment = 2,
  kDrawing = 4,
  kLesson = 8,
  kFiles = kExperiment | kDrawing | kLesson
};

enum class Shape { RoundedBox, Polyline, Polygon, Circle };

// 0xRRGGBB; kNone leaves the fill or the outline out.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// Colours leave the top byte zero, which keeps white (0x00FFFFFF) distinct from kNone.
constexpr std::uint32_t kBlue = 0x1F5FA8, kWhite = 0xFFFFFF, kLamp = 0xFFD43B, kFilament = 0x7A4B00,
                        kPageEdge = 0x6B7280, kInk = 0x1F2937, kTick = 0x2E9E44;

struct Point {
  float x, y;
};

// One shape on the 64 x 64 grid. A rounded box is {left, top}, {width, height},
// {radius, 0}; a circle is {centre}, {radius, 0}; lines and polygons are their points.
struct IconShape {
  unsigned icons;
  Shape shape;
  std::array<Point, 6> points;
  // How many entries of points are in use, at most 6; the rest are zero and must not be drawn as
  // corners.
  int count;
  std::uint32_t fill;
  std::uint32_t stroke;
  // In grid units, so it scales with the icon; unused when stroke is kNone.
  float width;
};

// Row order is paint order: the tile and the page come before what lies on them, and the tick
// after the lamp. Polylines keep fill at kNone, because SVG would fill an open line's area while
// drawPolyline ignores the brush.
constexpr IconShape kShapes[] = {
    // The program: a lamp and a cell in one circuit on a blue tile.
    {kProgram, Shape::RoundedBox, {{{4, 4}, {56, 56}, {10, 0}}}, 3, kBlue, kNone, 0},
    {kProgram, Shape::Polyline, {{{28, 44}, {16, 44}, {16, 20}, {48, 20}, {48, 24}}}, 5, kNone, kWhite, 3},
    {kProgram, Shape::Polyline, {{{48, 40}, {48, 44}, {34, 44}}}, 3, kNone, kWhite, 3},
    {kProgram, Shape::Polyline, {{{28, 36}, {28, 52}}}, 2, kNone, kWhite, 3},
    {kProgram, Shape::Polyline, {{{34, 39}, {34, 49}}}, 2, kNone, kWhite, 5},
    {kProgram, Shape::Circle, {{{48, 32}, {8, 0}}}, 2, kLamp, kWhite, 3},
    {kProgram, Shape::Polyline, {{{43, 27}, {53, 37}}}, 2, kNone, kFilament, 2},
    {kProgram, Shape::Polyline, {{{53, 27}, {43, 37}}}, 2, kNone, kFilament, 2},
    // Both files: a page with a folded corner.
    {kFiles, Shape::Polygon, {{{12, 4}, {42, 4}, {54, 16}, {54, 60}, {12, 60}}}, 5, kWhite, kPageEdge, 2},
    {kFiles, Shape::Polyline, {{{42, 4}, {42, 16}, {54, 16}}}, 3, kNone, kPageEdge, 2},
    // An experiment, and a lesson over one: a lit lamp between two leads.
    {kExperiment | kLesson, Shape::Polyline, {{{18, 38}, {23, 38}}}, 2, kNone, kBlue, 3},
    {kExperiment | kLesson, Shape::Polyline, {{{43, 38}, {48, 38}}}, 2, kNone, kBlue, 3},
    {kExperiment | kLesson, Shape::Circle, {{{33, 38}, {10, 0}}}, 2, kLamp, kBlue, 3},
    {kExperiment | kLesson, Shape::Polyline, {{{26, 31}, {40, 45}}}, 2, kNone, kFilament, 2},
    {kExperiment | kLesson, Shape::Polyline, {{{40, 31}, {26, 45}}}, 2, kNone, kFilament, 2},
    // A lesson: its task ticked off.
    {kLesson, Shape::Polyline, {{{38, 52}, {44, 57}, {56, 43}}}, 3, kNone, kTick, 4},
    // A hand drawing: a resistor in a drawn loop.
    {kDrawing,
     Shape::Polyline,
     {{{22, 32}, {18, 32}, {18, 50}, {48, 50}, {48, 32}, {44, 32}}},
     6,
     kNone,
     kInk,
     2},
    {kDrawing, Shape::Polygon, {{{22, 27}, {44, 27}, {44, 37}, {22, 37}}}, 4, kNone, kInk, 2},
};

unsigned icon_bit(DesktopIcon icon) {
  switch (icon) {
    case DesktopIcon::Program:
      return kProgram;
    case DesktopIcon::ExperimentFile:
      return kExperiment;
    case DesktopIcon::DrawingFile:
      return kDrawing;
    case DesktopIcon::LessonFile:
      return kLesson;
  }
  // A value outside the enum matches no row, which leaves the icon empty.
  return 0;
}

std::string svg_colour(std::uint32_t colour) {
  if (colour == kNone) return "none";
  char text[12];
  // Padding to six digits keeps leading zeros: 0x00FF00 must give #00ff00, not #ff00.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
  return text;
}

std::string svg_number(float value) {
  char text[16];
  // %g drops trailing zeros, so 56.0f is written as 56.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string svg_points(std::span<const Point> points) {
  std::string text;
  // The space goes before all pairs but the first: {28, 36}, {28, 52} becomes "28,36 28,52".
  for (const Point& p : points) text += (text.empty() ? "" : " ") + svg_number(p.x) + "," + svg_number(p.y);
  return text;
}

std::string svg_element(const IconShape& s) {
  const Point* p = s.points.data();
  std::string element;
  switch (s.shape) {
    case Shape::RoundedBox:
      element = "<rect x=\"" + svg_number(p[0].x) + "\" y=\"" + svg_number(p[0].y) + "\" width=\"" +
                svg_number(p[1].x) + "\" height=\"" + svg_number(p[1].y) + "\" rx=\"" + svg_number(p[2].x) +
                "\"";
      break;
    case Shape::Circle:
      element = "<circle cx=\"" + svg_number(p[0].x) + "\" cy=\"" + svg_number(p[0].y) + "\" r=\"" +
                svg_number(p[1].x) + "\"";
      break;
    case Shape::Polyline:
    case Shape::Polygon:
      element = std::string(s.shape == Shape::Polygon ? "<polygon" : "<polyline") + " points=\"" +
                svg_points({p, static_cast<std::size_t>(s.count)}) + "\"";
      break;
  }
  // The tag is still open here, whichever case ran. A fill of "none" has to be written out, since
  // SVG fills with black by default; a missing stroke already means no outline.
  element += " fill=\"" + svg_colour(s.fill) + "\"";
  if (s.stroke != kNone)
    element += " stroke=\"" + svg_colour(s.stroke) + "\" stroke-width=\"" + svg_number(s.width) + "\"";
  return element + "/>\n";
}

// Sets the alpha byte to 255: 0x1F5FA8 becomes 0xFF1F5FA8. Callers test for kNone first, as it
// would come out as opaque white.
QColor qt_colour(std::uint32_t colour) { return QColor::fromRgb(static_cast<QRgb>(colour | 0xFF000000u)); }

// Sets both pen and brush for each shape, because the painter still holds those of the shape
// before.
void paint_shape(QPainter& painter, const IconShape& s) {
  const Point* p = s.points.data();
  if (s.stroke == kNone) {
    painter.setPen(Qt::NoPen);
  } else {
    // Round caps and joins match the attributes on the SVG root; Qt's defaults are square and
    // bevelled.
    painter.setPen(QPen(qt_colour(s.stroke), s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.setBrush(s.fill == kNone ? QBrush(Qt::NoBrush) : QBrush(qt_colour(s.fill)));
  QPolygonF polygon;
  for (int i = 0; i < s.count; ++i) polygon << QPointF(p[i].x, p[i].y);
  switch (s.shape) {
    case Shape::RoundedBox:
      painter.drawRoundedRect(QRectF(p[0].x, p[0].y, p[1].x, p[1].y), p[2].x, p[2].x);
      break;
    case Shape::Circle:
      painter.drawEllipse(QPointF(p[0].x, p[0].y), p[1].x, p[1].x);
      break;
    case Shape::Polyline:
      painter.drawPolyline(polygon);
      break;
    // Unlike the polyline, this joins the last point back to the first, as SVG's polygon does.
    case Shape::Polygon:
      painter.drawPolygon(polygon);
      break;
  }
}

}  // namespace

std::string desktop_icon_svg(DesktopIcon icon) {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\" "
      "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const IconShape& shape : kShapes)
    if (shape.icons & icon_bit(icon)) svg += svg_element(shape);
  return svg + "</svg>\n";
}

QImage paint_desktop_icon(DesktopIcon icon, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before shapes are blended onto it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  for (const IconShape& shape : kShapes)
    if (shape.icons & icon_bit(icon)) paint_shape(painter, shape);
  return image;
}

}  // namespace amp
