#include "assets/instruments/instrument_window_art.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <tuple>

#include "assets/art.h"
#include "assets/instrument_art.h"
#include "assets/instruments/instrument_window_layout.h"
#include "model/needle_geometry.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

using art::polar;

const QColor kMultimeterPanel(34, 34, 38);  // as the multimeter body and its knob
const QColor kDialPaper(252, 250, 240);
const QColor kOhmGreen(0, 120, 40);
const QColor kBakelite(28, 26, 24);

QPointF window_pivot() { return art::pivot(kMultimeterWindowNeedle); }

// The needle's angle for a deflection of `degrees` from the rest.
double dial_angle(double degrees) { return kMultimeterRest + degrees; }

void draw_dial_arc(QPainter& p, double radius) {
  const QPointF pivot = window_pivot();
  p.drawArc(QRectF(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius),
            static_cast<int>(-kMultimeterRest * 16), static_cast<int>(-kMultimeterFullScale * 16));
}

// Ohm scale of the x1 range (centre 20): infinity at the rest, 0 at full scale.
// 500 gets a mark but no figure: it would run into the infinity sign.
constexpr std::array<double, 12> kOhmMarks{1e12, 500, 200, 100, 50, 30, 20, 15, 10, 5, 2, 0};
constexpr std::array<double, 11> kOhmFigures{1e12, kOhmsHighestFigure, 100, 50, 30, 20, 15, 10, 5, 2, 0};

double ohm_angle(double ohms) {
  return dial_angle(kMultimeterFullScale * kOhmsTimesOneCentre / (ohms + kOhmsTimesOneCentre));
}

void draw_ohm_scale(QPainter& p, double radius) {
  const QPointF pivot = window_pivot();
  p.setPen(QPen(kOhmGreen, 2));
  draw_dial_arc(p, radius);
  for (const double ohms : kOhmMarks)
    p.drawLine(polar(pivot, radius, ohm_angle(ohms)), polar(pivot, radius + 10, ohm_angle(ohms)));
  for (double ohms = 1; ohms < 10; ++ohms)  // fine marks where the scale is open
    p.drawLine(polar(pivot, radius, ohm_angle(ohms)), polar(pivot, radius + 5, ohm_angle(ohms)));
  for (const double ohms : kOhmFigures) {
    const bool infinite = ohms > 1e9;
    art::caption(p, polar(pivot, radius + 20, ohm_angle(ohms)), infinite ? "∞" : QString::number(ohms),
                 infinite ? 20 : 13, kOhmGreen, true);
  }
  art::caption(p, QPointF(44, 40), "Ω", 18, kOhmGreen, true);
}

// One row of figures of the linear scale: 0 to `full` at every tenth of the
// sweep, for the ranges whose full scale is that number times a power of ten.
struct LinearRow {
  int full;
  double inset;  // below the scale's arc
  int size;
  QColor colour;
};
const std::array<LinearRow, 3> kLinearRows{{
    {50, 22, 12, Qt::black},             // 50 V, 500 V
    {250, 40, 11, QColor(200, 30, 30)},  // 2.5 V, 250 V
    {10, 57, 11, QColor(30, 80, 200)},   // 10 V and the milliampere ranges
}};

// Linear scale for volts and milliamperes: 50 divisions and a row of figures
// for each family of ranges.
void draw_linear_scale(QPainter& p, double radius) {
  const QPointF pivot = window_pivot();
  p.setPen(QPen(Qt::black, 1.5));
  draw_dial_arc(p, radius);
  for (int k = 0; k <= 50; ++k) {
    const double angle = dial_angle(kMultimeterFullScale * k / 50);
    const double length = k % 10 == 0 ? 12 : k % 5 == 0 ? 8 : 5;
    p.drawLine(polar(pivot, radius, angle), polar(pivot, radius - length, angle));
  }
  for (const LinearRow& row : kLinearRows) {
    for (int k = 0; k <= 5; ++k) {
      const double angle = dial_angle(kMultimeterFullScale * k / 5);
      art::caption(p, polar(pivot, radius - row.inset, angle), QString::number(row.full * k / 5), row.size,
                   row.colour);
    }
  }
  art::caption(p, polar(pivot, radius - 82, 270), "V  mA", 14, Qt::black, true);
}

struct SelectorCaption {
  int first;
  int last;
  std::array<const char*, 5> labels;
  const char* group;
  QPointF group_at;  // on the face, clear of the knob's picture and the ohm-adjust knob
  QColor colour;
  double label_radius;  // from the knob's centre; "OFF" stands higher, clear of "1000"
};
const std::array<SelectorCaption, 5> kSelectorCaptions{{
    {1, 1, {"OFF"}, "", {}, QColor(200, 200, 200), 84},
    {2, 6, {"10k", "1k", "100", "10", "1"}, "×Ω", {335, 428}, QColor(80, 220, 110), 76},
    {7, 11, {"", "", "", "", ""}, "V~", {335, 545}, QColor(150, 150, 150), 76},
    {12, 16, {"500", "250", "50", "10", "2.5"}, "V", {85, 535}, QColor(255, 90, 80), 76},
    {17, 20, {"1", "10", "100", "1000"}, "mA", {85, 415}, QColor(110, 170, 255), 76},
}};

double selector_angle(int position) { return kSelectorFirstAngle + kSelectorStep * (position - 1); }

}  // namespace

QImage paint_multimeter_window_face() {
  QImage image = art::canvas(kMultimeterFaceWidth, kMultimeterFaceHeight, Qt::white);
  QPainter p(&image);
  art::smooth(p);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(kMultimeterPanel);
  p.drawRoundedRect(QRectF(1, 1, kMultimeterFaceWidth - 2, kMultimeterFaceHeight - 2), 24, 24);
  // The dial window ends where the needle comes into view.
  const int dial_bottom = scale_edge(kMultimeterWindowNeedle);
  p.setPen(QPen(QColor(120, 120, 120), 2));
  p.setBrush(kDialPaper);
  p.drawRoundedRect(QRectF(16, 16, kMultimeterFaceWidth - 32, dial_bottom - 16), 10, 10);
  draw_ohm_scale(p, 168);
  draw_linear_scale(p, 140);
  // Seat of the zero screw.
  const ControlSpot& screw = kMultimeterControls[2];
  p.setPen(QPen(QColor(90, 90, 95), 2));
  p.setBrush(QColor(55, 55, 60));
  p.drawEllipse(QPointF(screw.cx, screw.cy), screw.radius + 4, screw.radius + 4);
  // The ohm-adjust knob is part of the face: a ridged knob on its hot circle.
  const ControlSpot& ohm = kMultimeterControls[1];
  const QPointF ohm_centre(ohm.cx, ohm.cy);
  QRadialGradient grip(ohm_centre - QPointF(8, 8), ohm.radius * 1.4);
  grip.setColorAt(0, QColor(130, 130, 135));
  grip.setColorAt(1, QColor(25, 25, 28));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(grip);
  p.drawEllipse(ohm_centre, ohm.radius - 5, ohm.radius - 5);
  p.setPen(QPen(QColor(15, 15, 15), 2));
  for (int k = 0; k < 24; ++k)
    p.drawLine(polar(ohm_centre, ohm.radius - 10, k * 15), polar(ohm_centre, ohm.radius - 5, k * 15));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(ohm_centre, polar(ohm_centre, ohm.radius - 12, 270));
  //: Over the multimeter's ohms zero-adjust knob; about ten letters at most.
  art::caption(p, ohm_centre - QPointF(0, ohm.radius + 10), qui("Picture", "Ω调零"), 13, Qt::white, true);
  // Group captions around the selector, outside its picture.
  for (const SelectorCaption& caption : kSelectorCaptions) {
    if (caption.group[0] != '\0') art::caption(p, caption.group_at, caption.group, 18, caption.colour, true);
  }
  // Probe sockets: black (common) and red.
  for (const auto& [x, colour, label] :
       {std::tuple{52.0, QColor(20, 20, 20), "COM"}, std::tuple{368.0, QColor(210, 30, 30), "+"}}) {
    p.setPen(QPen(QColor(160, 160, 160), 3));
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, 560), 16, 16);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QPointF(x, 560), 6, 6);
    art::caption(p, QPointF(x, 590), label, 13, Qt::white, true);
  }
  return image;
}

QImage paint_multimeter_window_knob(int position) {
  const int size = kMultimeterWindowKnobSize;
  QImage image = art::canvas(size, size, kMultimeterPanel);
  QPainter p(&image);
  art::smooth(p);
  const QPointF centre(size / 2.0, size / 2.0);
  // The knob first: its square picture would hide the marks on the diagonals.
  const int knob = 112;
  p.drawImage(QPointF(centre.x() - knob / 2.0, centre.y() - knob / 2.0),
              paint_multimeter_knob(position - 1, 0, QSize(knob, knob)));
  for (const SelectorCaption& caption : kSelectorCaptions) {
    for (int n = caption.first; n <= caption.last; ++n) {
      const double angle = selector_angle(n);
      p.setPen(Qt::NoPen);
      p.setBrush(caption.colour);
      p.drawEllipse(polar(centre, 62, angle), 2.5, 2.5);
      art::caption(p, polar(centre, caption.label_radius, angle),
                   caption.labels[static_cast<std::size_t>(n - caption.first)], 10, caption.colour, true);
    }
  }
  return image;
}

QImage paint_resistance_box_face() {
  QImage image = art::canvas(kResistanceFaceWidth, kResistanceFaceHeight, Qt::white);
  QPainter p(&image);
  art::smooth(p);
  art::board(p, QRectF(0.5, 0.5, kResistanceFaceWidth - 1, kResistanceFaceHeight - 1));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(kBakelite);
  p.drawRoundedRect(QRectF(10, 8, kResistanceFaceWidth - 20, kResistanceFaceHeight - 16), 8, 8);
  static const std::array<const char*, 5> kMultipliers{"×0.1", "×1", "×10", "×100", "×1000"};
  for (std::size_t i = 0; i < kResistanceKnobs.size(); ++i) {
    const ResistanceKnob& knob = kResistanceKnobs[i];
    const QPointF centre(knob.centre.x, knob.centre.y);
    // The seat under the digit ring, then the knob's cap with its grip.
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.setBrush(QColor(48, 46, 44));
    p.drawEllipse(centre, kKnobRingOuter, kKnobRingOuter);
    QRadialGradient cap(centre - QPointF(9, 9), kKnobRingInner * 1.3);
    cap.setColorAt(0, QColor(110, 104, 98));
    cap.setColorAt(1, QColor(20, 18, 16));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(cap);
    p.drawEllipse(centre, kKnobRingInner - 3, kKnobRingInner - 3);
    // The mark under the knob points at the digit it shows.
    const double tip = centre.y() + kKnobRingOuter + 2;
    const QPointF mark[3] = {{centre.x(), tip}, {centre.x() - 6, tip + 10}, {centre.x() + 6, tip + 10}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(mark, 3);
    const QPointF label =
        i < 2 ? centre + QPointF(kKnobRingOuter + 28, 0) : centre + QPointF(0, kKnobRingOuter + 22);
    art::caption(p, label, kMultipliers[i], 15, QColor(240, 220, 150), true);
  }
  //: Across the enlarged resistance box's face, under its knobs.
  art::caption(p, QPointF(250, 172), qui("Picture", "电阻箱  0～9999.9Ω"), 15, QColor(240, 220, 150), true);
  art::post(p, QPointF(44, 286), 18);
  art::post(p, QPointF(456, 286), 18);
  return image;
}

QImage paint_resistance_knob(int bottom_digit) {
  QImage image = art::canvas(kResistanceKnobSize, kResistanceKnobSize, Qt::black);
  QPainter p(&image);
  art::smooth(p);
  // The picture's place puts its point (49, 52) on the knob's centre.
  const ResistanceKnob& any = kResistanceKnobs[0];
  const QPointF centre(any.centre.x - any.place.x, any.centre.y - any.place.y);
  // The centre lies 48 px above the picture's lower edge: the digits stand on
  // the inner part of the ring so that the one under the mark is not cut.
  const double radius = kKnobRingInner + 7;
  for (int digit = 0; digit < 10; ++digit) {
    const int sector = ((digit - bottom_digit) % 10 + 10) % 10;
    art::caption(p, polar(centre, radius, 90 - 36.0 * sector), QString::number(digit), 15, Qt::white, true);
  }
  return image;
}

}  // namespace amp
