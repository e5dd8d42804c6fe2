// Painters of the needle meters, their enlarged faces, the multimeter with its
// selector knob, the zero screws and the thermometer's enlarged scale.

#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "assets/art.h"
#include "assets/instrument_art.h"
#include "assets/picture_tables.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

using art::polar;

const QColor kPanel(42, 44, 50);  // meter bodies around their zero screws
const QColor kMultimeterPanel(34, 34, 38);
const QColor kDialPaper(252, 250, 240);

// One linear scale of a dial: labels from `low` to `high` with `divisions`
// marks, a figure on every `label_every`-th mark.
struct DialScale {
  double low;
  double high;
  int divisions;
  int label_every;
};

struct MeterDial {
  const char* letter;
  const char* unit;
  DialScale outer;
  DialScale inner;  // divisions 0: none
};

// Bodies 18 to 22: galvanometer, ammeter, voltmeter, dual-range ammeter, dual-range voltmeter.
constexpr std::array<MeterDial, 5> kMeterDials{{
    {"G", "mA", {-3, 3, 30, 5}, {0, 0, 0, 1}},
    //: Under the letter of an enlarged single-range meter: its scale's 0 to 1 times the range.
    {"A", QT_TRANSLATE_NOOP("Picture", "×量程"), {0, 1, 50, 10}, {0, 0, 0, 1}},
    {"V", QT_TRANSLATE_NOOP("Picture", "×量程"), {0, 1, 50, 10}, {0, 0, 0, 1}},
    {"A", "A", {0, 3, 30, 10}, {0, 0.6, 30, 10}},
    {"V", "V", {0, 15, 30, 10}, {0, 3, 30, 10}},
}};
// The enlarged faces come in the order galvanometer, dual ammeter, dual
// voltmeter, ammeter, voltmeter.
constexpr std::array<int, 5> kFaceDials{0, 3, 4, 1, 2};

QString figure(double value) {
  return QString::number(std::round(value * 100) / 100, 'g', 4).replace('-', QChar(0x2212));
}

// Marks of one scale at `radius` from the pivot (long marks `mark` pixels),
// figures outward (`outside`) or inward of the marks.
void draw_scale(QPainter& p, QPointF pivot, double zero_angle, double sweep, double radius, double mark,
                const DialScale& scale, bool outside, int pixel_size) {
  p.setPen(QPen(Qt::black, std::max(1.0, mark / 8)));
  p.setBrush(Qt::NoBrush);
  const double span = sweep * 16;
  const QRectF ring(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
  p.drawArc(ring, static_cast<int>(-zero_angle * 16), static_cast<int>(-span));
  for (int k = 0; k <= scale.divisions; ++k) {
    const double angle = zero_angle + sweep * k / scale.divisions;
    const bool major = k % scale.label_every == 0;
    const bool half = !major && scale.label_every % 2 == 0 && k % (scale.label_every / 2) == 0;
    const double length = major ? mark : half ? mark * 0.7 : mark * 0.45;
    const double from = outside ? radius : radius - length;
    p.drawLine(polar(pivot, from, angle), polar(pivot, from + length, angle));
    if (!major) continue;
    const double value = scale.low + (scale.high - scale.low) * k / scale.divisions;
    const double at = outside ? radius + mark + pixel_size * 0.8 : radius - mark - pixel_size * 0.8;
    art::caption(p, polar(pivot, at, angle), figure(value), pixel_size);
  }
}

// A meter's dial: paper, one or two scales, the letter.
void draw_meter_dial(QPainter& p, QPointF pivot, double radius, double mark, const MeterDial& dial,
                     int pixel_size, QPointF letter_at, int letter_size) {
  draw_scale(p, pivot, kMeterZeroedRest, kMeterSweep, radius, mark, dial.outer, true, pixel_size);
  if (dial.inner.divisions > 0)
    draw_scale(p, pivot, kMeterZeroedRest, kMeterSweep, radius - mark * 0.4, mark, dial.inner, false,
               pixel_size);
  art::caption(p, letter_at, dial.letter, letter_size, Qt::black, true);
  if (letter_size >= 20)
    art::caption(p, letter_at + QPointF(0, letter_size * 0.9), qui("Picture", dial.unit), letter_size / 2);
}

// A meter's case with its dial window; the needle shows only inside the window.
void instrument_case(QPainter& p, const QRectF& body, QColor panel, const QRectF& window) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(panel);
  p.drawRoundedRect(body, 10, 10);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(kDialPaper);
  p.drawRoundedRect(window, 5, 5);
}

}  // namespace

QImage paint_meter_body(int kind, int, QSize size) {
  const MeterDial& dial = kMeterDials[kind];
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  art::smooth(p);
  instrument_case(p, QRectF(2, 2, 145, 176), kPanel, QRectF(8, 8, 133, scale_edge(kAreaMeterNeedle) - 8));
  const QPointF pivot = art::pivot(kAreaMeterNeedle);
  draw_meter_dial(p, pivot, 62, 7, dial, 8, QPointF(pivot.x(), 61), 11);
  // Posts: "-" on the left, then one or two positive posts.
  const bool dual = dial.inner.divisions > 0;
  art::post(p, QPointF(kMeterLeftPostX, kMeterPostsY), 10);
  art::post(p, QPointF(kMeterRightPostX, kMeterPostsY), 10);
  if (dual) art::post(p, QPointF(74, kMeterPostsY), 10);
  art::sign(p, QPointF(29, 161), false, 9);
  if (dual) {
    art::caption(p, QPointF(74, 162), figure(dial.inner.high), 11, Qt::white, true);
    art::caption(p, QPointF(121, 162), figure(dial.outer.high), 11, Qt::white, true);
  } else {
    art::sign(p, QPointF(121, 161), true, 9);
  }
  return image;
}

QImage paint_meter_face(int kind, int, QSize size) {
  const MeterDial& dial = kMeterDials[kFaceDials[kind]];
  QImage image = art::canvas(size.width(), size.height(), kDialPaper);
  QPainter p(&image);
  art::smooth(p);
  p.setPen(QPen(QColor(60, 60, 60), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
  const QPointF pivot = art::pivot(kMeterWindowNeedle);
  // A mirror strip under the marks helps reading without parallax.
  p.setPen(QPen(QColor(190, 200, 210), 6));
  const double mirror = 175;
  p.drawArc(QRectF(pivot.x() - mirror, pivot.y() - mirror, 2 * mirror, 2 * mirror),
            static_cast<int>(-kMeterZeroedRest * 16), static_cast<int>(-kMeterSweep * 16));
  draw_meter_dial(p, pivot, 200, 18, dial, 16, QPointF(pivot.x(), 150), 40);
  return image;
}

QImage paint_multimeter_body(int, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  art::smooth(p);
  instrument_case(p, QRectF(1, 1, 138, 249), kMultimeterPanel,
                  QRectF(7, 7, 126, scale_edge(kAreaMultimeterNeedle) - 7));
  const QPointF pivot = art::pivot(kAreaMultimeterNeedle);
  // Ohm scale (centre value 20 on the x1 range): infinity on the left, 0 on the right.
  p.setPen(QPen(QColor(0, 120, 40), 1));
  const double ohm_radius = 58;
  p.drawArc(QRectF(pivot.x() - ohm_radius, pivot.y() - ohm_radius, 2 * ohm_radius, 2 * ohm_radius),
            static_cast<int>(-kMultimeterRest * 16), static_cast<int>(-kMultimeterFullScale * 16));
  for (const double ohms : {1e9, 100.0, 50.0, 20.0, 10.0, 5.0, 0.0}) {
    const double angle = kMultimeterRest + kMultimeterFullScale * 20 / (ohms + 20);
    p.setPen(QPen(QColor(0, 120, 40), 1));
    p.drawLine(polar(pivot, ohm_radius, angle), polar(pivot, ohm_radius + 4, angle));
    art::caption(p, polar(pivot, ohm_radius + 9, angle), ohms > 1e6 ? "∞" : QString::number(ohms), 7,
                 QColor(0, 110, 40));
  }
  // Linear scale for volts and milliamperes.
  draw_scale(p, pivot, kMultimeterRest, kMultimeterFullScale, 50, 4, {0, 10, 50, 10}, false, 7);
  art::caption(p, QPointF(pivot.x(), 60), "Ω  V  mA", 8, Qt::black, true);
  // Selector sectors around the knob: position n points at 270 + 18 (n - 1) degrees.
  struct Sector {
    int first;
    int last;
    QColor colour;
    const char* caption;
  };
  static const std::array<Sector, 5> kSectors{{{1, 1, QColor(200, 200, 200), "OFF"},
                                               {2, 6, QColor(60, 200, 90), "Ω"},
                                               {7, 11, QColor(150, 150, 150), "V~"},
                                               {12, 16, QColor(240, 70, 60), "V"},
                                               {17, 20, QColor(80, 150, 255), "mA"}}};
  const QPointF knob = multimeter_knob_centre_on_body();
  for (const Sector& sector : kSectors) {
    for (int n = sector.first; n <= sector.last; ++n) {
      const double angle = kSelectorFirstAngle + kSelectorStep * (n - 1);
      p.setPen(Qt::NoPen);
      p.setBrush(sector.colour);
      p.drawEllipse(polar(knob, 36, angle), 2, 2);
    }
    const double middle = kSelectorFirstAngle + kSelectorStep * ((sector.first + sector.last) / 2.0 - 1);
    art::caption(p, polar(knob, 46, middle), sector.caption, 9, sector.colour, true);
  }
  // Probe sockets: black (common) and red.
  for (const auto& [x, colour] :
       {std::pair{41.0, QColor(20, 20, 20)}, std::pair{98.0, QColor(210, 30, 30)}}) {
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, 211), 8, 8);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QPointF(x, 211), 3, 3);
  }
  art::caption(p, QPointF(41, 230), "COM", 9, Qt::white, true);
  art::caption(p, QPointF(98, 230), "+", 12, QColor(255, 90, 90), true);
  return image;
}

QPointF multimeter_knob_centre_on_body() { return QPointF(37 + 32.5, 126 + 32); }

QImage paint_multimeter_knob(int position_less_one, int, QSize size) {
  QImage image = art::canvas(size.width(), size.height(), kMultimeterPanel);
  QPainter p(&image);
  art::smooth(p);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const double radius = std::min(size.width(), size.height()) * 0.42;
  QLinearGradient shade(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
  shade.setColorAt(0, QColor(120, 120, 125));
  shade.setColorAt(1, QColor(20, 20, 22));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
  // The grip bar across the knob, its white pointer toward the chosen position.
  const double angle = kSelectorFirstAngle + kSelectorStep * position_less_one;
  QPainterPath bar;
  const QPointF tip = polar(centre, radius * 0.95, angle);
  const QPointF tail = polar(centre, radius * 0.95, angle + 180);
  const QPointF side = polar(QPointF(0, 0), radius * 0.22, angle + 90);
  bar.moveTo(tip + side);
  bar.lineTo(tail + side);
  bar.lineTo(tail - side);
  bar.lineTo(tip - side);
  bar.closeSubpath();
  p.setBrush(QColor(60, 60, 64));
  p.drawPath(bar);
  p.setPen(QPen(Qt::white, std::max(2.0, radius / 9), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(polar(centre, radius * 0.35, angle), polar(centre, radius * 0.9, angle));
  return image;
}

QImage paint_zero_screw(int frame_less_one, int background, QSize size) {
  static const std::array<QColor, 3> kBackgrounds{Qt::transparent, kPanel, kMultimeterPanel};
  QImage image = art::canvas(size.width(), size.height(), kBackgrounds[background]);
  QPainter p(&image);
  art::smooth(p);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  art::screw_head(p, centre, std::min(size.width(), size.height()) / 2.0 - 1,
                  90 + kScrewStep * frame_less_one);
  return image;
}

QImage paint_thermometer_section(int section_less_one, int, QSize size) {
  // The lower bound's mark 26 px above the bottom edge, 10 px per degree.
  QImage image = art::canvas(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  art::smooth(p);
  const int low = 20 + 10 * section_less_one;
  p.setPen(QPen(QColor(150, 150, 160), 1));
  p.setBrush(QColor(235, 245, 250));
  p.drawRect(QRectF(24, 0, 16, size.height() - 1));
  for (int t = 0; t <= 10; ++t) {
    const double y = size.height() - 26 - 10 * t + 0.5;
    const bool major = t % 5 == 0;
    p.setPen(QPen(Qt::black, major ? 1.5 : 1));
    p.drawLine(QPointF(major ? 12 : 17, y), QPointF(24, y));
    p.drawLine(QPointF(40, y), QPointF(major ? 52 : 47, y));
    if (major) art::caption(p, QPointF(8, y), QString::number(low + t), 10, Qt::black, true);
  }
  art::caption(p, QPointF(57, 8), "°C", 10);
  return image;
}

}  // namespace amp
