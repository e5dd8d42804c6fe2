// Painters of the power sources, switches, lamps, resistors, rheostat, motor,
// bell, diodes, binding post, test bench and heating flask. Every terminal
// post is drawn centred on the point where wires fasten to it.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <array>
#include <cmath>

#include "assets/art.h"
#include "assets/picture_tables.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

using art::polar;

const QColor kInk(40, 40, 40);

// A horizontal cylinder (a dry cell's body) in the box.
void cylinder(QPainter& p, const QRectF& box, QColor colour) {
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  shade.setColorAt(0, colour.lighter(150));
  shade.setColorAt(0.35, colour.lighter(115));
  shade.setColorAt(1, colour.darker(160));
  p.setPen(QPen(colour.darker(200), 1));
  p.setBrush(shade);
  p.drawRoundedRect(box, 3, 3);
}

// A glass bulb with filament for the lamps: look 0 dark, 1 red filament,
// 2 dim, 3 bright, 4 dazzling, 5 burnt out.
void bulb(QPainter& p, QPointF centre, double radius, int look) {
  struct Look {
    QColor glass;
    QColor filament;
    double glow;  // halo radius as a multiple of the bulb's
    QColor halo;
  };
  static const std::array<Look, 6> kLooks{{
      {QColor(225, 235, 245, 150), QColor(90, 90, 90), 0, QColor()},
      {QColor(235, 220, 215, 150), QColor(230, 30, 10), 0, QColor()},
      {QColor(255, 240, 170, 200), QColor(255, 150, 40), 1.25, QColor(255, 230, 120, 120)},
      {QColor(255, 250, 170, 230), QColor(255, 250, 200), 1.6, QColor(255, 240, 90, 170)},
      {QColor(255, 255, 235, 255), QColor(255, 255, 255), 2.1, QColor(255, 255, 150, 220)},
      {QColor(45, 40, 38, 235), QColor(20, 20, 20), 0, QColor()},
  }};
  const Look& l = kLooks[look];
  if (l.glow > 0) {
    QRadialGradient halo(centre, radius * l.glow);
    halo.setColorAt(0, l.halo);
    halo.setColorAt(1, QColor(l.halo.red(), l.halo.green(), l.halo.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * l.glow, radius * l.glow);
  }
  if (look == 4) {  // rays of a dazzling lamp
    p.setPen(QPen(QColor(255, 200, 0), 2));
    for (int k = 0; k < 12; ++k)
      if (k % 12 != 3) p.drawLine(polar(centre, radius * 1.25, k * 30), polar(centre, radius * 1.75, k * 30));
  }
  QPainterPath glass;
  glass.addEllipse(centre, radius, radius);
  glass.addRect(QRectF(centre.x() - radius * 0.45, centre.y() + radius * 0.6, radius * 0.9, radius * 0.75));
  glass.setFillRule(Qt::WindingFill);
  QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
  shine.setColorAt(0, l.glass.lighter(115));
  shine.setColorAt(1, l.glass);
  p.setPen(QPen(QColor(120, 130, 140), 1.2));
  p.setBrush(shine);
  p.drawPath(glass.simplified());
  // Supports and the coiled filament.
  const QPointF left = centre + QPointF(-radius * 0.45, -radius * 0.05);
  const QPointF right = centre + QPointF(radius * 0.45, -radius * 0.05);
  const double foot = centre.y() + radius * 1.3;
  p.setPen(QPen(QColor(110, 110, 110), 1.2));
  p.drawLine(left, QPointF(centre.x() - radius * 0.15, foot));
  p.drawLine(right, QPointF(centre.x() + radius * 0.15, foot));
  QPainterPath coil(left);
  const int turns = 7;
  for (int k = 1; k <= turns * 2; ++k) {
    const double x = left.x() + (right.x() - left.x()) * k / (turns * 2);
    const double y = left.y() + (k % 2 ? -radius * 0.16 : 0);
    if (look == 5 && k == turns) {  // a burnt filament is broken in the middle
      coil.moveTo(x + 3, y + 6);
      continue;
    }
    coil.lineTo(x, y);
  }
  p.setPen(QPen(l.filament, look >= 2 && look <= 4 ? 2.2 : 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(coil);
  if (look == 5) {  // soot on the glass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 10, 110));
    p.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.4), radius * 0.45, radius * 0.35);
  }
}

// A knife-switch blade hinged at `hinge`, `length` long, lifted `lift` degrees.
void blade(QPainter& p, QPointF hinge, double length, double degrees) {
  const QPointF tip = polar(hinge, length, degrees);
  p.setPen(QPen(QColor(90, 60, 20), 1));
  p.setPen(QPen(QColor(150, 110, 40), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hinge, tip);
  p.setPen(QPen(QColor(240, 200, 110), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hinge, tip);
  // Insulating handle across the free end.
  const QPointF grip = polar(tip, 7, degrees);
  p.setPen(QPen(QColor(20, 20, 20), 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(tip, grip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(hinge, 4, 4);
}

// Clip jaws that receive a blade at `at`.
void jaws(QPainter& p, QPointF at) {
  p.setPen(QPen(QColor(130, 90, 30), 1));
  p.setBrush(QColor(225, 180, 80));
  p.drawRect(QRectF(at.x() - 5, at.y() - 9, 3, 11));
  p.drawRect(QRectF(at.x() + 2, at.y() - 9, 3, 11));
}

// A ceramic base of the switches.
void porcelain(QPainter& p, const QRectF& box) {
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  shade.setColorAt(0, QColor(250, 250, 245));
  shade.setColorAt(1, QColor(205, 205, 195));
  p.setPen(QPen(QColor(150, 150, 140), 1.2));
  p.setBrush(shade);
  p.drawRoundedRect(box, 6, 6);
}

}  // namespace

QImage paint_high_energy_battery(int polarity, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const QRectF body(5, 12, 65, 96);
  QLinearGradient shade(body.topLeft(), body.topRight());
  shade.setColorAt(0, QColor(40, 70, 150));
  shade.setColorAt(0.4, QColor(80, 120, 210));
  shade.setColorAt(1, QColor(25, 45, 110));
  p.setPen(QPen(QColor(15, 25, 70), 1.2));
  p.setBrush(shade);
  p.drawRoundedRect(body, 5, 5);
  p.setBrush(QColor(30, 30, 35));
  p.drawRoundedRect(QRectF(3, 8, 69, 9), 3, 3);
  //: On the power supply's body: two lines one under the other, each about six letters at most.
  const QStringList name = qui("Picture", "高能\n电池").split(QLatin1Char('\n'));
  for (qsizetype line = 0; line < std::min<qsizetype>(name.size(), 2); ++line)
    art::caption(p, QPointF(37.5, 50 + 18 * line), name[line], 14, Qt::white, true);
  art::caption(p, QPointF(37.5, 92), "6V", 11, QColor(255, 220, 80), true);
  art::post(p, QPointF(21, 5), 5);
  art::post(p, QPointF(54, 5), 5);
  art::sign(p, QPointF(21, 24), polarity == 0);
  art::sign(p, QPointF(54, 24), polarity != 0);
  return image;
}

QImage paint_knife_switch(int closed, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  porcelain(p, QRectF(2, 44, 149, 34));
  const QPointF hinge(110, 56);
  const QPointF clip(44, 56);
  art::strap(p, QPointF(23, 62), clip + QPointF(0, 2), 4);
  art::strap(p, QPointF(129, 62), hinge, 4);
  jaws(p, clip);
  p.setPen(QPen(QColor(130, 90, 30), 1));
  p.setBrush(QColor(225, 180, 80));
  p.drawRect(QRectF(hinge.x() - 5, hinge.y() - 7, 10, 9));
  art::post(p, QPointF(23, 62), 8);
  art::post(p, QPointF(129, 62), 8);
  blade(p, hinge, hinge.x() - clip.x(), closed ? 180 : 218);
  return image;
}

QImage paint_double_throw_switch(int state, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  porcelain(p, QRectF(2, 44, 202, 34));
  const QPointF hinge(94, 56);
  const QPointF left_clip(40, 56);
  const QPointF right_clip(148, 56);
  art::strap(p, QPointF(23, 62), left_clip + QPointF(0, 2), 4);
  art::strap(p, QPointF(182, 62), right_clip + QPointF(0, 2), 4);
  art::strap(p, QPointF(94, 67), hinge, 4);
  jaws(p, left_clip);
  jaws(p, right_clip);
  art::post(p, QPointF(23, 62), 8);
  art::post(p, QPointF(182, 62), 8);
  art::post(p, QPointF(94, 67), 8);
  // States: raised toward the left, closed left, raised toward the right, closed right.
  static constexpr std::array<double, 4> kBladeAngles{215, 180, 325, 0};
  blade(p, hinge, 54, kBladeAngles[state]);
  return image;
}

QImage paint_lamp(int look, int temperature_lamp, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(1, 80, 151, 32), temperature_lamp ? QColor(150, 170, 200) : QColor(196, 150, 96));
  // Socket on the board and its wires to the posts.
  art::strap(p, QPointF(22, 96), QPointF(66, 84), 2.5);
  art::strap(p, QPointF(128, 96), QPointF(86, 84), 2.5);
  p.setPen(QPen(QColor(120, 90, 30), 1));
  p.setBrush(QColor(60, 60, 60));
  p.drawRoundedRect(QRectF(60, 78, 32, 12), 3, 3);
  QLinearGradient brass(QPointF(64, 0), QPointF(88, 0));
  brass.setColorAt(0, QColor(170, 130, 50));
  brass.setColorAt(0.4, QColor(250, 220, 140));
  brass.setColorAt(1, QColor(150, 110, 40));
  p.setBrush(brass);
  p.drawRect(QRectF(65, 62, 22, 17));
  p.setPen(QPen(QColor(130, 95, 35), 1));
  for (int k = 0; k < 3; ++k) p.drawLine(QPointF(65, 66 + 5 * k), QPointF(87, 64 + 5 * k));
  bulb(p, QPointF(76, 31), 25, look);
  art::post(p, QPointF(22, 96), 8);
  art::post(p, QPointF(128, 96), 8);
  //: On the board of the lamp whose resistance follows its temperature; about twelve letters at most.
  if (temperature_lamp)
    art::caption(p, QPointF(76, 101), qui("Picture", "温变"), 11, QColor(20, 30, 90), true);
  return image;
}

QImage paint_resistor(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(2, 6, 146, 33));
  art::strap(p, QPointF(26, 22), QPointF(123, 22), 2, QColor(150, 150, 150));
  const QRectF body(44, 13, 61, 18);
  cylinder(p, body, QColor(200, 170, 120));
  static const std::array<QColor, 4> kBands{QColor(150, 80, 20), QColor(20, 20, 20), QColor(220, 40, 20),
                                            QColor(210, 170, 40)};
  for (int k = 0; k < 4; ++k) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBands[k]);
    p.drawRect(QRectF(52 + 11 * k + (k == 3 ? 6 : 0), 13.5, 5, 17));
  }
  art::post(p, QPointF(26, 22), 8);
  art::post(p, QPointF(123, 22), 8);
  return image;
}

QImage paint_rheostat_body(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  // Two end blocks holding the coil and the slider bar.
  art::board(p, QRectF(20, 8, 22, 62), QColor(70, 70, 80));
  art::board(p, QRectF(168, 8, 22, 62), QColor(70, 70, 80));
  // Ceramic tube wound with resistance wire.
  const QRectF coil(36, 33, 138, 22);
  cylinder(p, coil, QColor(215, 200, 170));
  p.setPen(QPen(QColor(120, 95, 60), 1));
  for (double x = coil.left() + 3; x < coil.right() - 2; x += 3)
    p.drawLine(QPointF(x, coil.top() + 1), QPointF(x + 1.5, coil.bottom() - 1));
  // Slider bar and the wires from the coil's ends to their posts.
  p.setPen(QPen(QColor(90, 90, 95), 1));
  QLinearGradient steel(QPointF(0, 9), QPointF(0, 15));
  steel.setColorAt(0, QColor(235, 235, 240));
  steel.setColorAt(1, QColor(120, 120, 130));
  p.setBrush(steel);
  p.drawRect(QRectF(9, 9, 191, 6));
  art::strap(p, QPointF(48, 56), QPointF(40, 45), 2.5);
  art::strap(p, QPointF(160, 56), QPointF(170, 45), 2.5);
  art::post(p, QPointF(9, 12), 8);
  art::post(p, QPointF(200, 12), 8);
  art::post(p, QPointF(48, 56), 8);
  art::post(p, QPointF(160, 56), 8);
  return image;
}

QImage paint_rheostat_slider(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  // A block riding on the bar (rows 9 to 15) whose spring touches the coil below.
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(40, 40, 45));
  p.drawRoundedRect(QRectF(4, 4, 20, 16), 3, 3);
  p.setBrush(QColor(200, 40, 30));
  p.drawRoundedRect(QRectF(9, 0.5, 10, 6), 2, 2);
  p.setPen(QPen(QColor(200, 160, 60), 2));
  p.drawLine(QPointF(14, 20), QPointF(14, 32));
  p.drawLine(QPointF(9, 32), QPointF(19, 32));
  return image;
}

QImage paint_motor(int frame, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(2, 74, 135, 42));
  // Body: a cylinder with cooling ribs, seen from the side.
  QLinearGradient shade(QPointF(0, 12), QPointF(0, 72));
  shade.setColorAt(0, QColor(130, 170, 130));
  shade.setColorAt(0.4, QColor(70, 130, 80));
  shade.setColorAt(1, QColor(30, 70, 40));
  p.setPen(QPen(QColor(20, 50, 25), 1.2));
  p.setBrush(shade);
  p.drawRoundedRect(QRectF(22, 12, 88, 60), 10, 10);
  p.setPen(QPen(QColor(25, 60, 30), 1));
  for (int k = 0; k < 6; ++k) p.drawLine(QPointF(34 + 12 * k, 16), QPointF(34 + 12 * k, 68));
  art::caption(p, QPointF(66, 42), "M", 22, Qt::white, true);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(40, 70, 52, 8));
  // Shaft and a fan whose three blades turn a quarter of their spacing per frame.
  const QPointF hub(138, 42);
  art::strap(p, QPointF(110, 42), hub, 5, QColor(160, 160, 170));
  for (int k = 0; k < 3; ++k) {
    const double a = frame * 30.0 + k * 120.0;
    QPainterPath blade(hub);
    blade.lineTo(polar(hub, 26, a - 14));
    blade.quadTo(polar(hub, 30, a), polar(hub, 26, a + 14));
    blade.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(210, 50, 40));
    p.drawPath(blade);
  }
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(hub, 5, 5);
  art::strap(p, QPointF(28, 89), QPointF(45, 74), 2.5);
  art::strap(p, QPointF(104, 103), QPointF(88, 74), 2.5);
  art::post(p, QPointF(28, 89), 8);
  art::post(p, QPointF(104, 103), 8);
  art::sign(p, QPointF(28, 106), false);
  art::sign(p, QPointF(120, 103), true);
  return image;
}

QImage paint_dry_cells(int count_less_one, int polarity, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const int count = count_less_one + 1;
  // At polarity 0 the positive end of the row (each cell's nub) is on the left.
  const bool nub_left = polarity == 0;
  for (int k = 0; k < count; ++k) {
    const double left = 72.0 * k;
    const QRectF body(left + 7, 5, 58, 24);
    cylinder(p, body, QColor(30, 30, 30));
    // Coloured wrapper and the nub at the positive end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 190, 50));
    p.drawRect(QRectF(nub_left ? left + 9 : left + 36, 6, 27, 22));
    art::caption(p, QPointF(left + (nub_left ? 50 : 22), 17), "1.5V", 9, Qt::white, true);
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(nub_left ? left + 3 : left + 65, 12, 4, 10));
    art::sign(p, QPointF(left + (nub_left ? 22 : 50), 17), true, 8);
  }
  // Holder clips between the cells and at both ends.
  for (int k = 0; k <= count; ++k) {
    p.setPen(QPen(QColor(150, 150, 155), 2));
    p.drawLine(QPointF(72.0 * k, 3), QPointF(72.0 * k, 31));
  }
  art::post(p, QPointF(0, 17), 6);
  art::post(p, QPointF(72.0 * count, 17), 6);
  return image;
}

QImage paint_resistance_box(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(2, 22, 171, 88), QColor(150, 95, 55));
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(35, 35, 40));
  p.drawRoundedRect(QRectF(6, 25, 163, 44), 3, 3);
  // Four decade knobs, each with its dial of ten figures.
  static const std::array<const char*, 4> kMultipliers{"×1000", "×100", "×10", "×1"};
  for (int k = 0; k < 4; ++k) {
    const QPointF centre(46 + 28 * k, 84);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(QColor(240, 240, 235));
    p.drawEllipse(centre, 12.5, 12.5);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(centre, 8, 8);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(centre, polar(centre, 7, 270 + 36 * k));
    art::caption(p, centre + QPointF(0, 20), kMultipliers[k], 7, Qt::white);
  }
  //: On the resistance box's lid, between its two posts; about fifteen letters at most.
  art::caption(p, QPointF(87, 38), qui("Picture", "电阻箱"), 12, Qt::white, true);
  art::caption(p, QPointF(87, 55), "0~9999Ω", 10, QColor(255, 220, 120));
  art::post(p, QPointF(20, 48), 9);
  art::post(p, QPointF(154, 48), 9);
  return image;
}

QImage paint_bell(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(12, 70, 130, 49));
  // The gong: a shiny dome seen from the side.
  QRadialGradient shine(QPointF(64, 20), 50);
  shine.setColorAt(0, QColor(255, 250, 220));
  shine.setColorAt(0.5, QColor(225, 190, 80));
  shine.setColorAt(1, QColor(150, 110, 30));
  p.setPen(QPen(QColor(110, 80, 20), 1.2));
  p.setBrush(shine);
  QPainterPath dome;
  dome.moveTo(30, 58);
  dome.cubicTo(30, 4, 124, 4, 124, 58);
  dome.closeSubpath();
  p.drawPath(dome);
  p.setBrush(QColor(90, 70, 30));
  p.drawEllipse(QPointF(77, 12), 4, 3);
  // Electromagnet coils, the armature and the hammer.
  for (double x : {52.0, 84.0}) {
    p.setPen(QPen(QColor(80, 30, 10), 1));
    p.setBrush(QColor(190, 90, 40));
    p.drawRoundedRect(QRectF(x, 64, 18, 22), 3, 3);
  }
  p.setPen(QPen(QColor(60, 60, 70), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(48, 62), QPointF(108, 62));
  p.setPen(QPen(QColor(70, 70, 75), 2.5));
  p.drawLine(QPointF(108, 62), QPointF(118, 44));
  p.setBrush(QColor(50, 50, 55));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(119, 42), 5, 5);
  art::strap(p, QPointF(62, 105), QPointF(61, 86), 2.5);
  art::strap(p, QPointF(89, 105), QPointF(93, 86), 2.5);
  art::post(p, QPointF(62, 105), 8);
  art::post(p, QPointF(89, 105), 8);
  return image;
}

QImage paint_diode(int look, int, QSize size) {
  // look = 4 * colour + 2 * polarity + lit.
  static const std::array<QColor, 3> kColours{QColor(230, 20, 20), QColor(250, 210, 0), QColor(30, 90, 250)};
  const QColor colour = kColours[look / 4];
  const bool anode_left = (look / 2) % 2 == 0;
  const bool lit = look % 2 == 1;
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const QPointF dome(50, 55);
  if (lit) {
    QRadialGradient glow(dome, 50);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 230));
    glow.setColorAt(0.5, QColor(colour.red(), colour.green(), colour.blue(), 110));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(dome, 50, 50);
  }
  // The legs: the long one (anode, "+") ends at the bottom row, the short one 15 px higher.
  const double anode_x = anode_left ? 42 : 60;
  const double cathode_x = anode_left ? 58 : 43;
  p.setPen(QPen(QColor(150, 150, 155), 2.5));
  p.drawLine(QPointF(anode_x, 82), QPointF(anode_x, 152));
  p.drawLine(QPointF(cathode_x, 82), QPointF(cathode_x, 138));
  p.setPen(QPen(QColor(120, 120, 125), 1));
  p.setBrush(QColor(215, 215, 220));
  // Bent leg ends where the wires are fastened.
  p.drawRect(QRectF(anode_x - 4, 149, 8, 9));
  p.drawRect(QRectF(cathode_x - 4, 137, 8, 11));
  // Epoxy dome with its rim.
  QPainterPath body;
  body.moveTo(32, 84);
  body.lineTo(32, 55);
  body.arcTo(QRectF(32, 37, 36, 36), 180, -180);
  body.lineTo(68, 84);
  body.closeSubpath();
  QRadialGradient shine(QPointF(44, 50), 30);
  shine.setColorAt(0, lit ? QColor(255, 255, 240) : colour.lighter(170));
  shine.setColorAt(0.6, lit ? colour.lighter(130) : colour.darker(110));
  shine.setColorAt(1, lit ? colour : colour.darker(170));
  p.setPen(QPen(colour.darker(200), 1));
  p.setBrush(shine);
  p.drawPath(body);
  p.drawRect(QRectF(28, 82, 44, 6));
  art::sign(p, QPointF(anode_x + (anode_left ? -12 : 12), 120), true, 8);
  art::sign(p, QPointF(cathode_x + (anode_left ? 12 : -12), 120), false, 8);
  return image;
}

namespace {

// One storage cell: a box seen from above and to the front-left, its two
// posts on the top face at `left` and `right`, `depth` its front-to-back vector.
void storage_cell(QPainter& p, QPointF left, QPointF right, QPointF depth) {
  const QPointF along = (right - left) * 0.2;
  const QPointF front_left = left - along - depth * 0.5;
  const QPointF front_right = right + along - depth * 0.5;
  const QPointF back_left = front_left + depth;
  const QPointF back_right = front_right + depth;
  const QPointF down(0, 92);
  const QColor case_colour(30, 30, 34);
  p.setPen(QPen(QColor(10, 10, 10), 1));
  p.setBrush(case_colour.lighter(160));
  p.drawPolygon(QPolygonF({front_left, front_right, back_right, back_left}));
  p.setBrush(case_colour);
  p.drawPolygon(QPolygonF({front_left, front_right, front_right + down, front_left + down}));
  p.setBrush(case_colour.lighter(120));
  p.drawPolygon(QPolygonF({front_right, back_right, back_right + down, front_right + down}));
  // A label band across the front.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 200, 60));
  const QPointF band(0, 30);
  const QPointF thick(0, 16);
  p.drawPolygon(QPolygonF(
      {front_left + band, front_right + band, front_right + band + thick, front_left + band + thick}));
}

}  // namespace

QImage paint_storage_cells(int count_less_one, int polarity, QSize size) {
  // The anchors of the two terminals for one to three cells, positive first
  // (polarity 0); the other polarity exchanges the signs and sits 3 px lower.
  struct Layout {
    QPointF positive;
    QPointF negative;
  };
  static const std::array<std::array<Layout, 2>, 3> kLayouts{{
      {{{QPointF(115, 60), QPointF(38, 48)}, {QPointF(39, 51), QPointF(116, 63)}}},
      {{{QPointF(116, 60), QPointF(138, 47)}, {QPointF(137, 49), QPointF(116, 64)}}},
      {{{QPointF(115, 60), QPointF(84, 21)}, {QPointF(85, 23), QPointF(115, 63)}}},
  }};
  const Layout& anchors = kLayouts[count_less_one][polarity == 0 ? 0 : 1];
  const int count = count_less_one + 1;
  const QPointF shift = polarity == 0 ? QPointF(0, 0) : QPointF(1, 3);
  // Cell k's posts lie one cell depth behind the previous cell's.
  const QPointF depth(22, -13);
  const QPointF first_left = QPointF(38, 48) + shift;
  const QPointF first_right = QPointF(115, 60) + shift;
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  for (int k = count - 1; k >= 0; --k)
    storage_cell(p, first_left + depth * k, first_right + depth * k, depth);
  // Straps join the cells in series: left posts of cells 1-2, right posts of cells 2-3.
  for (int k = 0; k + 1 < count; ++k) {
    const QPointF a = (k % 2 == 0 ? first_left : first_right) + depth * k;
    art::strap(p, a, a + depth, 5, QColor(150, 150, 155));
  }
  for (int k = 0; k < count; ++k) {
    for (const QPointF& at : {first_left + depth * k, first_right + depth * k}) {
      const bool is_terminal = std::hypot(at.x() - anchors.positive.x(), at.y() - anchors.positive.y()) < 5 ||
                               std::hypot(at.x() - anchors.negative.x(), at.y() - anchors.negative.y()) < 5;
      if (!is_terminal) art::post(p, at, 5);
    }
  }
  art::post(p, anchors.positive, 7);
  art::post(p, anchors.negative, 7);
  art::sign(p, anchors.positive + QPointF(0, 13), true, 8);
  art::sign(p, anchors.negative + QPointF(0, 13), false, 8);
  return image;
}

QImage paint_binding_post(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(10, 6, 79, 34), QColor(40, 40, 45));
  art::post(p, QPointF(49, 23), 12);
  return image;
}

QImage paint_bench_bar(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(0, 4, size.width() - 1, 42), QColor(225, 195, 140));
  // Centimetre scale: 5.8625 px per cm, figures every 10 cm.
  constexpr double kPixelsPerCm = 5.8625;
  constexpr double kZero = 20;
  p.setPen(QPen(kInk, 1));
  for (int cm = 0; kZero + cm * kPixelsPerCm < size.width() - 4; ++cm) {
    const double x = kZero + cm * kPixelsPerCm;
    const double length = cm % 10 == 0 ? 10 : cm % 5 == 0 ? 7 : 4;
    p.drawLine(QPointF(x, 46 - length), QPointF(x, 45));
    if (cm % 10 == 0) art::caption(p, QPointF(x, 31), QString::number(cm), 9, kInk);
  }
  art::caption(p, QPointF(size.width() - 14.0, 31), "cm", 9, kInk);
  return image;
}

QImage paint_bench_clip(int right, int, QSize size) {
  // An alligator clip with its post; the jaw bites the wire at row 17.
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  const QColor colour = right ? QColor(30, 80, 220) : QColor(220, 30, 30);
  const double post_x = right ? 26 : 17;
  const double jaw_x = right ? 6 : 30;  // the end that holds the wire
  p.setPen(QPen(colour.darker(180), 1));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(post_x - 10, 24, 20, 22), 4, 4);
  p.setBrush(QColor(200, 200, 205));
  QPolygonF jaw({QPointF(post_x - 8, 9), QPointF(jaw_x, 14), QPointF(jaw_x, 20), QPointF(post_x - 8, 25),
                 QPointF(post_x + 8, 25), QPointF(post_x + 8, 9)});
  if (right)
    jaw = QPolygonF({QPointF(post_x + 8, 9), QPointF(jaw_x, 14), QPointF(jaw_x, 20), QPointF(post_x + 8, 25),
                     QPointF(post_x - 8, 25), QPointF(post_x - 8, 9)});
  p.drawPolygon(jaw);
  art::post(p, QPointF(post_x, 17), 7);
  return image;
}

QImage paint_flask(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height());
  QPainter p(&image);
  art::smooth(p);
  // Round-bottomed flask of water: neck below the stopper, bulb at the bottom.
  QPainterPath glass;
  glass.moveTo(44, 238);
  glass.lineTo(44, 300);
  glass.cubicTo(4, 318, 2, 414, 60, 414);
  glass.cubicTo(118, 414, 116, 318, 76, 300);
  glass.lineTo(76, 238);
  glass.closeSubpath();
  QPainterPath water;
  water.addRect(QRectF(0, 320, 120, 100));
  water = water.intersected(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 200, 245, 200));
  p.drawPath(water);
  p.setPen(QPen(QColor(70, 100, 130), 2));
  p.setBrush(QColor(220, 240, 255, 70));
  p.drawPath(glass);
  // Heating coil in the water, fed from the two posts through the stopper.
  p.setPen(QPen(QColor(120, 80, 40), 1.5));
  p.drawLine(QPointF(40, 225), QPointF(30, 345));
  p.drawLine(QPointF(80, 225), QPointF(90, 345));
  QPainterPath coil(QPointF(30, 345));
  for (int k = 0; k < 10; ++k) {
    const double x = 30 + 6 * k;
    coil.cubicTo(QPointF(x + 1, 333), QPointF(x + 7, 333), QPointF(x + 6, 345));
  }
  p.setPen(QPen(QColor(210, 70, 20), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(coil);
  // Rubber stopper carrying the posts and the thermometer.
  p.setPen(QPen(QColor(60, 20, 10), 1));
  p.setBrush(QColor(150, 50, 35));
  p.drawPolygon(QPolygonF({QPointF(16, 212), QPointF(104, 212), QPointF(96, 242), QPointF(24, 242)}));
  art::post(p, QPointF(40, 225), 9);
  art::post(p, QPointF(80, 225), 9);
  // Thermometer: glass tube x 55..65, bulb in the water; the red column is
  // drawn over it from row 209 upward at x 58..61 (2 px per degree, 0 degC at row 207).
  p.setPen(QPen(QColor(120, 120, 130), 1));
  p.setBrush(QColor(245, 248, 250));
  p.drawRoundedRect(QRectF(54, 20, 12, 340), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 20, 20));
  p.drawRect(QRectF(58, 209, 4, 146));
  p.drawEllipse(QPointF(60, 360), 6, 8);
  p.setPen(QPen(kInk, 1));
  for (int t = 0; t <= 86; t += 2) {
    const double y = 207 - 2 * t + 0.5;
    const double length = t % 10 == 0 ? 6 : 3;
    p.drawLine(QPointF(66, y), QPointF(66 + length, y));
    if (t % 20 == 0) art::caption(p, QPointF(84, y), QString::number(t), 9, kInk);
  }
  art::caption(p, QPointF(86, 28), "°C", 9, kInk);
  return image;
}

QImage paint_liquid_strip(int, int, QSize size) {
  return art::canvas(size.width(), size.height(), QColor(220, 20, 20));
}

}  // namespace amp
