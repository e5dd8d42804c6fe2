#include "diagram/render/diagram_symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <array>

#include "platform/vector_form.h"

namespace amp {
namespace {

enum class Shape {
  cell,
  knife,       // variant 0 open, 1 closed
  throw_pole,  // double-throw, pole at the top: variant 0 middle, 1 left, 2 right
  throw_side,  // pole on the right lead, blade pointing left: 0 middle, 1 down
  throw_half,  // pole on the left lead, upper contact free: 0 middle, 1 up, 2 down
  throw_stub,  // pole at the top wired to the left lead: 0 middle, 1 to the right lead
  lamp,
  bell,
  resistor,
  resistance_box,
  rheostat,          // slider from above
  rheostat_upright,  // body standing, ends joined around the left
  circle,            // variant: the letter (0 none)
  led,
  diode,
};

// Extra wires of a three-terminal symbol, as bits.
enum Wires : unsigned {
  kNone = 0,
  kTopToLeft = 1,   // the pole or slider joined along the top to the left lead
  kTopToRight = 2,  // ... to the right lead
  kNoLeftLead = 4,  // the body's left end has no lead; the top wire is the lead
};

struct SymbolRow {
  Shape shape;
  int variant;
  bool mirror_x;  // left and right exchanged
  bool mirror_y;  // top and bottom exchanged
  unsigned wires;
  int polarity;  // 1: "+" left, -1: "-" left, 0: no marks
};

using S = Shape;

constexpr auto kRows = std::to_array<SymbolRow>({
    {S::cell, 0, false, false, kNone, 0},                           // 1
    {S::cell, 0, true, false, kNone, 0},                            // 2
    {S::knife, 0, false, false, kNone, 0},                          // 3
    {S::knife, 1, false, false, kNone, 0},                          // 4
    {S::throw_pole, 0, false, false, kNone, 0},                     // 5
    {S::throw_pole, 1, false, false, kNone, 0},                     // 6
    {S::throw_pole, 2, false, false, kNone, 0},                     // 7
    {S::throw_pole, 0, false, true, kNone, 0},                      // 8
    {S::throw_pole, 1, false, true, kNone, 0},                      // 9
    {S::throw_pole, 2, false, true, kNone, 0},                      // 10
    {S::throw_pole, 0, false, false, kTopToLeft | kTopToRight, 0},  // 11
    {S::throw_pole, 1, false, false, kTopToLeft | kTopToRight, 0},  // 12
    {S::throw_pole, 2, false, false, kTopToLeft | kTopToRight, 0},  // 13
    {S::throw_pole, 0, false, false, kTopToLeft, 0},                // 14
    {S::throw_pole, 1, false, false, kTopToLeft, 0},                // 15
    {S::throw_pole, 2, false, false, kTopToLeft, 0},                // 16
    {S::throw_pole, 0, false, false, kTopToRight, 0},               // 17
    {S::throw_pole, 2, false, false, kTopToRight, 0},               // 18
    {S::throw_pole, 1, false, false, kTopToRight, 0},               // 19
    {S::throw_side, 0, false, false, kNone, 0},                     // 20
    {S::throw_side, 1, false, false, kNone, 0},                     // 21
    {S::throw_side, 0, true, false, kNone, 0},                      // 22
    {S::throw_side, 1, true, false, kNone, 0},                      // 23
    {S::throw_half, 0, false, false, kNone, 0},                     // 24
    {S::throw_half, 1, false, false, kNone, 0},                     // 25
    {S::throw_half, 2, false, false, kNone, 0},                     // 26
    {S::throw_half, 0, true, false, kNone, 0},                      // 27
    {S::throw_half, 1, true, false, kNone, 0},                      // 28
    {S::throw_half, 2, true, false, kNone, 0},                      // 29
    {S::throw_stub, 0, false, false, kNone, 0},                     // 30
    {S::throw_stub, 1, false, false, kNone, 0},                     // 31
    {S::lamp, 0, false, false, kNone, 0},                           // 32
    {S::bell, 0, false, false, kNone, 0},                           // 33
    {S::resistor, 0, false, false, kNone, 0},                       // 34
    {S::resistance_box, 0, false, false, kNone, 0},                 // 35
    {S::rheostat, 0, false, false, kNone, 0},                       // 36
    {S::rheostat, 0, false, true, kNone, 0},                        // 37
    {S::rheostat, 0, false, false, kTopToLeft | kTopToRight, 0},    // 38
    {S::rheostat, 0, false, false, kTopToLeft, 0},                  // 39
    {S::rheostat, 0, false, false, kTopToRight, 0},                 // 40
    {S::rheostat_upright, 0, false, false, kNone, 0},               // 41
    {S::rheostat_upright, 0, true, false, kNone, 0},                // 42
    {S::rheostat, 0, false, false, kTopToLeft | kNoLeftLead, 0},    // 43
    {S::rheostat, 0, true, false, kTopToLeft | kNoLeftLead, 0},     // 44
    {S::circle, 'M', false, false, kNone, 0},                       // 45
    {S::circle, 'G', false, false, kNone, 1},                       // 46
    {S::circle, 'G', false, false, kNone, -1},                      // 47
    {S::circle, 'A', false, false, kNone, 1},                       // 48
    {S::circle, 'A', false, false, kNone, -1},                      // 49
    {S::circle, 'V', false, false, kNone, 1},                       // 50
    {S::circle, 'V', false, false, kNone, -1},                      // 51
    {S::circle, 0, false, false, kNone, 1},                         // 52
    {S::circle, 0, false, false, kNone, -1},                        // 53
    {S::circle, 0x3A9, false, false, kNone, 1},                     // 54 Ω
    {S::circle, 0x3A9, false, false, kNone, -1},                    // 55
    {S::led, 0, false, false, kNone, 0},                            // 56
    {S::led, 0, true, false, kNone, 0},                             // 57
    {S::diode, 0, false, false, kNone, 0},                          // 58
    {S::diode, 0, true, false, kNone, 0},                           // 59
});
static_assert(kRows.size() == kDiagramSymbolCount);

constexpr int kW = kDiagramSymbolWidth;
constexpr int kH = kDiagramSymbolHeight;
constexpr int kMid = kH / 2;
// The label stands above the picture and its letters reach into the top
// rows: nothing is drawn above this row but where a third lead lands.
constexpr int kTop = 4;
// A third lead from above ends two rows into the picture (ten pixels above
// its centre, the last point left out); the landing carries it on to kTop.
constexpr int kLanding = 2;

void leads(QPainter& p, int left_end, int right_start, bool left = true) {
  if (left) p.drawLine(0, kMid, left_end, kMid);
  p.drawLine(right_start, kMid, kW - 1, kMid);
}

void contact(QPainter& p, int x, int y) { p.drawEllipse(QPointF(x, y), 1.5, 1.5); }

void arrow_head(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = (tip - from) / std::max(1.0, std::hypot((tip - from).x(), (tip - from).y()));
  const QPointF n(-d.y(), d.x());
  const QPointF base = tip - d * 4.0;
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({tip, base + n * 2.0, base - n * 2.0}));
  p.setBrush(Qt::NoBrush);
}

// The pole of a double-throw switch, at the top centre.
constexpr int kPoleY = kTop + 2;

// A double-throw blade from the pole down: 0 between the contacts, 1 to the
// left contact, 2 to the right one.
void pole_blade(QPainter& p, int variant) {
  leads(p, 9, 25);
  contact(p, 9, kMid + 5);
  contact(p, 25, kMid + 5);
  p.drawLine(9, kMid, 9, kMid + 4);
  p.drawLine(25, kMid, 25, kMid + 4);
  contact(p, 17, kPoleY);
  const int tip_x = variant == 1 ? 10 : variant == 2 ? 24 : 17;
  p.drawLine(17, kPoleY + 1, tip_x, kMid + 4);
}

// The wire along the top from the pole or the slider out to a lead.
void top_wire(QPainter& p, int to_x) {
  p.drawPolyline(QPolygonF({QPointF(17, kTop), QPointF(to_x, kTop), QPointF(to_x, kMid)}));
}

void paint_cell(QPainter& p, const SymbolRow&) {
  leads(p, 14, 19);
  p.drawLine(14, 3, 14, kH - 4);
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(19, 7, 19, kH - 8);
}

void paint_knife(QPainter& p, const SymbolRow& row) {
  leads(p, 9, 25);
  contact(p, 10, kMid);
  contact(p, 24, kMid);
  p.drawLine(11, kMid, row.variant ? 23 : 22, row.variant ? kMid : kTop);
}

void paint_throw_pole(QPainter& p, const SymbolRow& row) {
  pole_blade(p, row.variant);
  if (row.wires == kNone) p.drawLine(17, kLanding, 17, kPoleY - 2);  // the third lead's landing
  if (row.wires & kTopToLeft) top_wire(p, 2);
  if (row.wires & kTopToRight) top_wire(p, 31);
}

void paint_throw_side(QPainter& p, const SymbolRow& row) {
  // Pole on the right lead, contacts above and below on the left, both
  // wired around the left side to the left lead.
  p.drawLine(24, kMid, kW - 1, kMid);
  contact(p, 23, kMid);
  contact(p, 11, kTop + 2);
  contact(p, 11, kH - 7);
  p.drawPolyline(
      QPolygonF({QPointF(10, kTop + 2), QPointF(4, kTop + 2), QPointF(4, kH - 7), QPointF(10, kH - 7)}));
  p.drawLine(0, kMid, 4, kMid);
  p.drawLine(22, kMid, 12, row.variant ? kH - 8 : kMid);
}

void paint_throw_half(QPainter& p, const SymbolRow& row) {
  // Pole on the left lead, the upper contact free, the lower wired
  // around the right side to the right lead.
  p.drawLine(0, kMid, 9, kMid);
  contact(p, 10, kMid);
  contact(p, 23, kTop + 2);
  contact(p, 23, kH - 7);
  p.drawPolyline(
      QPolygonF({QPointF(24, kH - 7), QPointF(30, kH - 7), QPointF(30, kMid), QPointF(kW - 1, kMid)}));
  p.drawLine(11, kMid, 22, row.variant == 1 ? kTop + 3 : row.variant == 2 ? kH - 8 : kMid);
}

void paint_throw_stub(QPainter& p, const SymbolRow& row) {
  p.drawLine(25, kMid, kW - 1, kMid);
  contact(p, 25, kMid + 5);
  p.drawLine(25, kMid, 25, kMid + 4);
  contact(p, 9, kMid + 5);
  p.drawLine(6, kMid + 5, 8, kMid + 5);
  contact(p, 17, kPoleY);
  top_wire(p, 2);
  p.drawLine(2, kMid, 0, kMid);
  p.drawLine(17, kPoleY + 1, row.variant ? 24 : 17, kMid + 4);
}

void paint_lamp(QPainter& p, const SymbolRow&) {
  leads(p, 10, 24);
  p.drawEllipse(QPointF(17, kMid), 7, 7);
  p.drawLine(12, kMid - 5, 22, kMid + 5);
  p.drawLine(12, kMid + 5, 22, kMid - 5);
}

void paint_bell(QPainter& p, const SymbolRow&) {
  leads(p, 10, 24);
  p.drawLine(10, kMid, 10, kMid + 6);
  p.drawLine(24, kMid, 24, kMid + 6);
  QPainterPath dome;
  dome.moveTo(7, kMid + 6);
  dome.arcTo(QRectF(7, kMid - 8, 20, 28), 180, -180);
  dome.closeSubpath();
  p.drawPath(dome);
}

void paint_resistor(QPainter& p, const SymbolRow& row) {
  leads(p, 7, 27);
  p.drawRect(7, kMid - 4, 20, 8);
  if (row.shape == S::resistance_box)
    arrow_head(p, QPointF(25, kTop), QPointF(9, kH - 3)), p.drawLine(9, kH - 3, 24, kTop + 1);
}

void paint_rheostat(QPainter& p, const SymbolRow& row) {
  leads(p, 7, 27, !(row.wires & kNoLeftLead));
  p.drawRect(7, kMid - 3, 20, 7);
  // The slider: its arrow from kTop down onto the body, reached by the
  // third lead's landing or by a wire along kTop.
  arrow_head(p, QPointF(17, kMid - 4), QPointF(17, kTop));
  if (row.wires == kNone) p.drawLine(17, kLanding, 17, kTop);
  if (row.wires & kTopToLeft) top_wire(p, 1);
  if (row.wires & kTopToRight) top_wire(p, kW - 2);
}

void paint_rheostat_upright(QPainter& p, const SymbolRow&) {
  // Body standing; its two ends joined around the left to the left
  // lead; the slider comes from the right lead.
  p.drawRect(13, kTop + 2, 7, kH - kTop - 6);
  p.drawPolyline(QPolygonF({QPointF(16, kTop + 2), QPointF(16, kTop), QPointF(5, kTop), QPointF(5, kH - 1),
                            QPointF(16, kH - 1), QPointF(16, kH - 4)}));
  p.drawLine(0, kMid, 5, kMid);
  p.drawLine(kW - 1, kMid, 24, kMid);
  arrow_head(p, QPointF(20, kMid), QPointF(26, kMid));
}

void paint_circle(QPainter& p, const SymbolRow& row) {
  leads(p, 9, 25);
  p.drawEllipse(QPointF(17, kMid), 8, 8);
  if (row.variant) {
    QFont font("Arial");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(9, kMid - 8, 16, 16), Qt::AlignCenter, QString(QChar(row.variant)));
  }
  if (row.polarity) {
    // "+" on one side, "-" on the other, above the leads.
    const int plus_x = row.polarity > 0 ? 4 : 29;
    const int minus_x = row.polarity > 0 ? 29 : 4;
    p.drawLine(plus_x - 2, kTop + 2, plus_x + 2, kTop + 2);
    p.drawLine(plus_x, kTop, plus_x, kTop + 4);
    p.drawLine(minus_x - 2, kTop + 2, minus_x + 2, kTop + 2);
  }
}

void paint_diode(QPainter& p, const SymbolRow& row) {
  leads(p, 11, 22);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(11, kMid - 6), QPointF(11, kMid + 6), QPointF(21, kMid)}));
  p.setBrush(Qt::NoBrush);
  p.drawLine(21, kMid - 6, 21, kMid + 6);
  if (row.shape == S::led) {
    // The light leaves up and to the right, above the right lead.
    for (int tip_x : {28, 33}) {
      p.drawLine(tip_x - 5, kTop + 5, tip_x, kTop);
      p.drawLine(tip_x, kTop, tip_x - 2, kTop);
      p.drawLine(tip_x, kTop, tip_x, kTop + 2);
    }
  }
}

// Each shape has its painter; the compiler checks that none is missed.
void paint_shape(QPainter& p, const SymbolRow& row) {
  switch (row.shape) {
    case S::cell:
      return paint_cell(p, row);
    case S::knife:
      return paint_knife(p, row);
    case S::throw_pole:
      return paint_throw_pole(p, row);
    case S::throw_side:
      return paint_throw_side(p, row);
    case S::throw_half:
      return paint_throw_half(p, row);
    case S::throw_stub:
      return paint_throw_stub(p, row);
    case S::lamp:
      return paint_lamp(p, row);
    case S::bell:
      return paint_bell(p, row);
    case S::resistor:
    case S::resistance_box:
      return paint_resistor(p, row);
    case S::rheostat:
      return paint_rheostat(p, row);
    case S::rheostat_upright:
      return paint_rheostat_upright(p, row);
    case S::circle:
      return paint_circle(p, row);
    case S::led:
    case S::diode:
      return paint_diode(p, row);
  }
}

}  // namespace

Picture paint_diagram_symbol(int number) {
  Picture image(kW, kH, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (number < 1 || number > kDiagramSymbolCount) return image;
  const SymbolRow& row = kRows[static_cast<std::size_t>(number - 1)];
  const auto paint = [&row](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (row.mirror_x) painter.setTransform(QTransform(-1, 0, 0, 1, kW - 1, 0), true);
    // Top and bottom exchanged about the leads' row, which stays where the wires meet it.
    if (row.mirror_y) painter.setTransform(QTransform(1, 0, 0, -1, 0, 2 * kMid), true);
    painter.setPen(QPen(Qt::black, 1));
    paint_shape(painter, row);
  };
  {
    QPainter painter(&image);
    paint(painter);
  }
  // The same strokes for vector files, where the symbol stays a drawing.
  QPicture strokes;
  {
    QPainter painter(&strokes);
    paint(painter);
  }
  attach_vector_form(image, strokes);
  return image;
}

OneBased<Picture> paint_diagram_symbols() {
  OneBased<Picture> pictures;
  for (int n = 1; n <= kDiagramSymbolCount; ++n) pictures.push_back(paint_diagram_symbol(n));
  return pictures;
}

}  // namespace amp
