/*
 * Draws the pieces that pictures are composed of, each at a place given in the painter's own
 * coordinates. Helpers that change pen, brush or font do so between save() and restore(), so one
 * can call another, as post() does with screw_head(), without disturbing its caller. The render
 * hints of smooth() are meant to stay and have no such bracket. The only state kept between calls
 * is the caption sink.
 */
#include "assets/art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <utility>

#include "model/geometry.h"
#include "platform/ui_language.h"

namespace amp::art {

namespace {
CaptionSink caption_sink = nullptr;
}  // namespace

// Handing back the former sink lets a caller put it back when done.
CaptionSink install_caption_sink(CaptionSink sink) { return std::exchange(caption_sink, sink); }

QImage canvas(int width, int height, QColor background) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so even a transparent canvas must be filled.
  image.fill(background);
  return image;
}

void smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF polar(QPointF centre, double radius, double degrees) {
  const double r = degrees * degrees_to_radians;
  // Screen y grows downwards, so 90 degrees points below the centre: radius 10 around (0, 0) gives
  // (0, 10).
  return centre + QPointF(std::cos(r) * radius, std::sin(r) * radius);
}

QPointF pivot(const NeedleMount& mount) { return QPointF(mount.pivot.x, mount.pivot.y); }

void post(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  // The gradient's centre lies up and to the left of the post's, which makes the light seem to
  // fall from there.
  QRadialGradient brass(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  brass.setColorAt(0, QColor(255, 240, 170));
  brass.setColorAt(0.6, QColor(214, 170, 60));
  brass.setColorAt(1, QColor(140, 100, 30));
  painter.setPen(QPen(QColor(90, 64, 20), 1));
  painter.setBrush(brass);
  painter.drawEllipse(centre, radius, radius);
  // Knurls around the rim.
  painter.setPen(QPen(QColor(120, 86, 28), 1));
  // One knurl every 30 degrees; at radius 10 each runs from 7.8 to 9.8, just inside the rim.
  for (int k = 0; k < 12; ++k)
    painter.drawLine(polar(centre, radius * 0.78, k * 30), polar(centre, radius * 0.98, k * 30));
  screw_head(painter, centre, radius * 0.5, 60);
  painter.restore();
}

void screw_head(QPainter& painter, QPointF centre, double radius, double degrees) {
  painter.save();
  QRadialGradient steel(centre - QPointF(radius / 3, radius / 3), radius * 1.5);
  steel.setColorAt(0, QColor(250, 250, 250));
  steel.setColorAt(1, QColor(130, 130, 135));
  painter.setPen(QPen(QColor(70, 70, 75), std::max(1.0, radius / 6)));
  painter.setBrush(steel);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(40, 40, 45), std::max(1.0, radius / 3.5), Qt::SolidLine, Qt::FlatCap));
  // Two points half a turn apart put the slot through the centre; at 0.85 of the radius it ends
  // short of the rim.
  painter.drawLine(polar(centre, radius * 0.85, degrees), polar(centre, radius * 0.85, degrees + 180));
  painter.restore();
}

void sign(QPainter& painter, QPointF centre, bool positive, double size) {
  painter.save();
  // The stroke grows with the sign but stays at least 1.5 wide: size 7 gives 1.75, size 4 gives
  // 1.5.
  painter.setPen(QPen(positive ? QColor(220, 0, 0) : QColor(40, 90, 230), std::max(1.5, size / 4),
                      Qt::SolidLine, Qt::FlatCap));
  const double h = size / 2;
  painter.drawLine(centre - QPointF(h, 0), centre + QPointF(h, 0));
  if (positive) painter.drawLine(centre - QPointF(0, h), centre + QPointF(0, h));
  painter.restore();
}

void board(QPainter& painter, const QRectF& box, QColor wood) {
  painter.save();
  QLinearGradient grain(box.topLeft(), box.bottomLeft());
  grain.setColorAt(0, wood.lighter(118));
  grain.setColorAt(1, wood.darker(112));
  painter.setPen(QPen(wood.darker(170), 1.2));
  painter.setBrush(grain);
  painter.drawRoundedRect(box, 4, 4);
  painter.restore();
}

void strap(QPainter& painter, QPointF a, QPointF b, double width, QColor colour) {
  painter.save();
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(a, b);
  painter.restore();
}

void caption(QPainter& painter, QPointF centre, const QString& text, int pixel_size, QColor colour,
             bool bold) {
  QFont font = ui_font(QStringLiteral("宋体"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  caption(painter, centre, text, font, colour);
}

void caption(QPainter& painter, QPointF centre, const QString& text, const QFont& font, QColor colour) {
  // Both overloads end here, so a text reaches the sink once, whichever was called.
  if (caption_sink != nullptr) caption_sink(text);
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  // The box only places the text: centred on it, every line shows whole
  // however many lines the text has (a palette's name broken in two).
  const int pixel_size = font.pixelSize();
  // The font's size must be set in pixels, since pixelSize() is -1 for one set in points. At 12 px
  // the box is 400 x 24, reaching 200 to each side of the centre and 12 above and below.
  const QRectF box(centre.x() - 200, centre.y() - pixel_size, 400, 2 * pixel_size);
  painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
  painter.restore();
}

}  // namespace amp::art
