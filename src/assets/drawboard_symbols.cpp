#include "assets/drawboard_symbols.h"

#include <QPainter>
#include <QPicture>
#include <QPolygonF>
#include <QTransform>

#include "assets/art.h"
#include "platform/vector_form.h"

namespace amp {

namespace {

enum class Shape {
  cell,
  open_switch,
  closed_switch,
  double_throw,
  lamp,
  bell,
  resistor,
  resistance_box,
  rheostat,
  circle,
  diode
};

// How the upright shape (leads to the left and right, third terminal at the
// top, polarity or direction from left to right) is placed in the picture.
enum class Turn { none, mirror_left_right, mirror_top_bottom, transpose, clockwise, counterclockwise };

// The shape's leads that are shown, in the upright shape.
enum Leads : unsigned { kLeft = 1, kRight = 2, kTop = 4, kEnds = kLeft | kRight, kThree = kEnds | kTop };

struct SymbolRow {
  Shape shape;
  int variant;  // double-throw contact (0, 1, 3) or the letter in a circle
  Turn turn;
  unsigned leads;
  int marks;  // row of kPoleMarks, -1 none
};

using S = Shape;
using T = Turn;

// Row n is picture n.
constexpr auto kSymbols = std::to_array<SymbolRow>({
    {S::cell, 0, T::none, kEnds, -1},
    {S::cell, 0, T::mirror_left_right, kEnds, -1},
    {S::cell, 0, T::clockwise, kEnds, -1},
    {S::cell, 0, T::counterclockwise, kEnds, -1},
    {S::open_switch, 0, T::none, kEnds, -1},
    {S::closed_switch, 0, T::none, kEnds, -1},
    {S::open_switch, 0, T::clockwise, kEnds, -1},
    {S::closed_switch, 0, T::clockwise, kEnds, -1},
    {S::double_throw, 0, T::none, kThree, -1},
    {S::double_throw, 1, T::none, kThree, -1},
    {S::double_throw, 3, T::none, kThree, -1},
    {S::double_throw, 0, T::mirror_top_bottom, kThree, -1},
    {S::double_throw, 1, T::mirror_top_bottom, kThree, -1},
    {S::double_throw, 3, T::mirror_top_bottom, kThree, -1},
    {S::double_throw, 0, T::transpose, kThree, -1},
    {S::double_throw, 1, T::transpose, kThree, -1},
    {S::double_throw, 3, T::transpose, kThree, -1},
    {S::double_throw, 0, T::clockwise, kThree, -1},
    {S::double_throw, 1, T::clockwise, kThree, -1},
    {S::double_throw, 3, T::clockwise, kThree, -1},
    {S::lamp, 0, T::none, kEnds, -1},
    {S::lamp, 0, T::clockwise, kEnds, -1},
    {S::bell, 0, T::none, kEnds, -1},
    {S::bell, 0, T::clockwise, kEnds, -1},
    {S::resistor, 0, T::none, kEnds, -1},
    {S::resistor, 0, T::clockwise, kEnds, -1},
    {S::resistance_box, 0, T::none, kEnds, -1},
    {S::resistance_box, 0, T::clockwise, kEnds, -1},
    {S::rheostat, 0, T::none, kThree, -1},
    {S::rheostat, 0, T::mirror_top_bottom, kThree, -1},
    {S::rheostat, 0, T::transpose, kThree, -1},
    {S::rheostat, 0, T::clockwise, kThree, -1},
    {S::circle, 'M', T::none, kEnds, -1},
    {S::circle, 'M', T::clockwise, kEnds, -1},
    {S::circle, 'G', T::none, kEnds, 0},
    {S::circle, 'G', T::none, kEnds, 1},
    {S::circle, 'G', T::clockwise, kEnds, 2},
    {S::circle, 'G', T::clockwise, kEnds, 3},
    {S::circle, 'A', T::none, kEnds, 0},
    {S::circle, 'A', T::none, kEnds, 1},
    {S::circle, 'A', T::clockwise, kEnds, 2},
    {S::circle, 'A', T::clockwise, kEnds, 3},
    {S::circle, 'V', T::none, kEnds, 0},
    {S::circle, 'V', T::none, kEnds, 1},
    {S::circle, 'V', T::clockwise, kEnds, 2},
    {S::circle, 'V', T::clockwise, kEnds, 3},
    {S::diode, 0, T::none, kEnds, -1},
    {S::diode, 0, T::mirror_left_right, kEnds, -1},
    {S::diode, 0, T::clockwise, kEnds, -1},
    {S::diode, 0, T::counterclockwise, kEnds, -1},
    // Rheostats with one end hidden: odd without the "右∨" end (upright: right), even without "左∧" (left).
    {S::rheostat, 0, T::none, kLeft | kTop, -1},
    {S::rheostat, 0, T::none, kRight | kTop, -1},
    {S::rheostat, 0, T::mirror_top_bottom, kLeft | kTop, -1},
    {S::rheostat, 0, T::mirror_top_bottom, kRight | kTop, -1},
    {S::rheostat, 0, T::transpose, kLeft | kTop, -1},
    {S::rheostat, 0, T::transpose, kRight | kTop, -1},
    {S::rheostat, 0, T::clockwise, kLeft | kTop, -1},
    {S::rheostat, 0, T::clockwise, kRight | kTop, -1},
    // Blank circles for names written inside.
    {S::circle, 0, T::none, kEnds, -1},
    {S::circle, 0, T::clockwise, kEnds, -1},
    {S::circle, 0, T::none, kEnds, 0},
    {S::circle, 0, T::none, kEnds, 1},
    {S::circle, 0, T::clockwise, kEnds, 2},
    {S::circle, 0, T::clockwise, kEnds, 3},
});
static_assert(kSymbols.size() == kSymbolPictureCount);

// How far each shape's body reaches from the centre: along the leads to the
// left and right, and up to the third terminal.
struct ShapeReach {
  int ends;
  int top;
};
constexpr auto kReach = std::to_array<ShapeReach>({
    {4, 0},
    {12, 0},
    {12, 0},
    {14, 10},
    {12, 0},
    {10, 0},
    {15, 0},
    {15, 0},
    {15, 6},
    {14, 0},
    {7, 0},
});

// The lead through the middle of the square: picture pixel 29 lies on the
// grid line that the square's terminal points sit on.
constexpr int kCentre = 29;

QTransform turn_transform(Turn turn) {
  // (m11, m12, m21, m22): x' = m11 x + m21 y, y' = m12 x + m22 y about the centre.
  constexpr std::array<std::array<int, 4>, 6> kMatrices{{
      {1, 0, 0, 1},
      {-1, 0, 0, 1},
      {1, 0, 0, -1},
      {0, 1, 1, 0},
      {0, 1, -1, 0},
      {0, -1, 1, 0},
  }};
  const auto& m = kMatrices[static_cast<std::size_t>(turn)];
  QTransform t;
  t.translate(kCentre, kCentre);
  return QTransform(m[0], m[1], m[2], m[3], 0, 0) * t;
}

void dot(QPainter& p, QPointF centre, double radius, bool filled) {
  p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::white));
  p.drawEllipse(centre, radius, radius);
}

// The upright shape, drawn about the centre (0, 0); `square` places the
// picture's own pixels.
void draw_shape(QPainter& p, const SymbolRow& row, const QTransform& square) {
  p.setBrush(Qt::white);
  switch (row.shape) {
    case S::cell:
      p.drawLine(QPointF(-4, -12), QPointF(-4, 12));
      p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(5, -6), QPointF(5, 6));
      break;
    case S::open_switch:
    case S::closed_switch:
      p.drawLine(QPointF(-12, 0), row.shape == S::closed_switch ? QPointF(12, 0) : QPointF(10, -11));
      dot(p, {-12, 0}, 2.5, false);
      dot(p, {12, 0}, 2, true);
      break;
    case S::double_throw: {
      const QPointF tip = row.variant == 1   ? QPointF(-13, -1)
                          : row.variant == 3 ? QPointF(13, -1)
                                             : QPointF(0, 8);
      p.drawLine(QPointF(0, -10), tip);
      dot(p, {0, -10}, 2.5, false);
      dot(p, {-14, 0}, 2, true);
      dot(p, {14, 0}, 2, true);
      break;
    }
    case S::lamp:
      p.drawEllipse(QPointF(0, 0), 12, 12);
      p.drawLine(QPointF(-8.5, -8.5), QPointF(8.5, 8.5));
      p.drawLine(QPointF(-8.5, 8.5), QPointF(8.5, -8.5));
      break;
    case S::bell:
      p.drawLine(QPointF(-10, 0), QPointF(-10, -4));
      p.drawLine(QPointF(10, 0), QPointF(10, -4));
      p.drawChord(QRectF(-13, -17, 26, 26), 0, 180 * 16);
      break;
    case S::resistor:
      p.drawRect(QRectF(-15, -6, 30, 12));
      break;
    case S::resistance_box:
      p.drawRect(QRectF(-15, -6, 30, 12));
      p.drawLine(QPointF(-11, 10), QPointF(11, -10));
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygonF({QPointF(13, -12), QPointF(5, -10), QPointF(11, -4)}));
      break;
    case S::rheostat:
      p.drawRect(QRectF(-15, -6, 30, 12));
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygonF({QPointF(0, -6), QPointF(-3.5, -13), QPointF(3.5, -13)}));
      break;
    case S::circle:
      p.drawEllipse(QPointF(0, 0), 14, 14);
      if (row.variant != 0) {
        p.save();
        p.setTransform(square);  // the letter stays upright
        art::caption(p, QPointF(kCentre + 0.5, kCentre + 0.5), QString(QChar(row.variant)), 17);
        p.restore();
      }
      break;
    case S::diode:
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygonF({QPointF(-7, -8), QPointF(-7, 8), QPointF(6, 0)}));
      p.drawLine(QPointF(7, -8), QPointF(7, 8));
      break;
  }
}

// The leads from the square's edges to the body, drawn like the board's wires
// (2 px, not smoothed) so that they meet the stubs and wires exactly.
void draw_leads(QPainter& p, const SymbolRow& row) {
  const ShapeReach reach = kReach[static_cast<std::size_t>(row.shape)];
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  if (row.leads & kLeft) p.drawLine(-kCentre, 0, -reach.ends, 0);
  if (row.leads & kRight) p.drawLine(reach.ends, 0, kSymbolPictureSize - 1 - kCentre, 0);
  if (row.leads & kTop) p.drawLine(0, -kCentre, 0, -reach.top);
}

}  // namespace

int symbol_pole_marks(int code) {
  if (code < 1 || code > kSymbolPictureCount) return -1;
  return kSymbols[static_cast<std::size_t>(code - 1)].marks;
}

Picture paint_drawboard_symbol(int code) {
  QImage image = art::canvas(kSymbolPictureSize, kSymbolPictureSize, Qt::white);
  if (code < 1 || code > kSymbolPictureCount) return image;
  const SymbolRow& row = kSymbols[static_cast<std::size_t>(code - 1)];
  const auto paint = [&row](QPainter& p, const QTransform& square) {
    p.setTransform(turn_transform(row.turn) * square);
    draw_leads(p, row);
    art::smooth(p);
    p.setPen(QPen(Qt::black, 2));
    draw_shape(p, row, square);
    if (row.marks >= 0) {
      // The marks sit at the pixels the board paints over when poles are hidden
      // (the picture lies 1 px inside the square).
      p.resetTransform();
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
      for (const PoleMarkLine& l : kPoleMarks[static_cast<std::size_t>(row.marks)])
        p.drawLine(l.x1 - 1, l.y1 - 1, l.x2 - 1, l.y2 - 1);
    }
  };
  {
    QPainter p(&image);
    paint(p, QTransform());
  }
  // The same strokes for vector files and paper, on the white square that
  // hides the grid beneath the symbol as the bitmap does. A vector device
  // plays a picture's strokes half a pixel right and down, where an image's
  // one-pixel pen paints (the pole marks); the leads are as wide as the
  // wires and lie on the wires' own line, and the smoothed shapes where the
  // image has them, so all but the marks are played from half a pixel back.
  QPicture strokes;
  {
    QPainter p(&strokes);
    p.fillRect(QRectF(-0.5, -0.5, kSymbolPictureSize, kSymbolPictureSize), Qt::white);
    paint(p, QTransform::fromTranslate(-0.5, -0.5));
  }
  attach_vector_form(image, strokes);
  return image;
}

OneBased<Picture> paint_drawboard_symbols() {
  OneBased<Picture> pictures(kSymbolPictureCount);
  for (int code = 1; code <= kSymbolPictureCount; ++code)
    pictures.at(static_cast<std::size_t>(code)) = paint_drawboard_symbol(code);
  return pictures;
}

}  // namespace amp
