/*
 * Paints a tool's palette icon as its circuit symbol with the caption to the right. draw_glyph
 * sets a common pen and brush and hands over to the painter for the entry's Glyph, and these
 * painters draw in a 23 x 23 square. Without translations the symbol keeps its full size and the
 * caption gets a fixed font size. With translations the symbol is scaled down and the caption goes
 * through palette_caption, which narrows the font and lets fitted_caption choose the line break
 * and size.
 */
#include "assets/catalogue_icons.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "assets/art.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// The leads are drawn first because they need the pen set by draw_glyph, which the plates then
// replace: a thin plate 15 high and a thick one 7 high.
void draw_cell_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawLine(QPointF(1, 11.5), QPointF(9, 11.5));
  p.drawLine(QPointF(14, 11.5), QPointF(22, 11.5));
  p.setPen(QPen(Qt::black, 1.4));
  p.drawLine(QPointF(9, 4), QPointF(9, 19));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(14, 8), QPointF(14, 15));
}

// The lever ends 8 pixels above the right contact, so the switch is shown open.
void draw_switch_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawLine(QPointF(1, 15), QPointF(6, 15));
  p.drawLine(QPointF(6, 15), QPointF(17, 7));
  p.drawLine(QPointF(17, 15), QPointF(22, 15));
  p.drawEllipse(QPointF(6, 15), 1.5, 1.5);
  p.drawEllipse(QPointF(17, 15), 1.5, 1.5);
}

void draw_double_throw_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawLine(QPointF(1, 12), QPointF(6, 12));
  p.drawLine(QPointF(6, 12), QPointF(18, 6));
  p.drawLine(QPointF(18, 5), QPointF(22, 5));
  p.drawLine(QPointF(18, 18), QPointF(22, 18));
  p.drawEllipse(QPointF(6, 12), 1.5, 1.5);
}

// The letter must not be null, since its first character is read to see whether there is one; an
// empty string leaves the lamp plain.
void draw_lamp_glyph(QPainter& p, const CatalogueEntry& entry) {
  p.drawEllipse(QPointF(11.5, 11.5), 8, 8);
  p.drawLine(QPointF(6, 6), QPointF(17, 17));
  p.drawLine(QPointF(17, 6), QPointF(6, 17));
  if (*entry.letter) art::caption(p, QPointF(20, 4), entry.letter, 8, QColor(200, 0, 0), true);
}

void draw_bell_glyph(QPainter& p, const CatalogueEntry&) {
  // Qt counts arc angles in sixteenths of a degree from three o'clock, anticlockwise, so this is
  // the upper half of the circle; the next line closes it at the circle's middle, y 12.5.
  p.drawArc(QRectF(3, 4, 17, 17), 0, 180 * 16);
  p.drawLine(QPointF(3, 12.5), QPointF(20, 12.5));
  p.drawLine(QPointF(8, 12.5), QPointF(8, 20));
  p.drawLine(QPointF(15, 12.5), QPointF(15, 20));
}

// Three glyphs share the box and its leads; the rheostat adds an arrow coming down on the box, and
// the resistor box a slanting arrow across it.
void draw_resistor_glyph(QPainter& p, const CatalogueEntry& entry) {
  p.drawLine(QPointF(0, 11.5), QPointF(4, 11.5));
  p.drawLine(QPointF(19, 11.5), QPointF(23, 11.5));
  p.drawRect(QRectF(4, 8, 15, 7));
  if (entry.glyph == Glyph::Rheostat) {
    p.drawLine(QPointF(11.5, 2), QPointF(11.5, 7));
    p.drawLine(QPointF(9, 5), QPointF(11.5, 7.5));
    p.drawLine(QPointF(14, 5), QPointF(11.5, 7.5));
  }
  if (entry.glyph == Glyph::ResistorBox) {
    p.drawLine(QPointF(3, 20), QPointF(20, 3));
    p.drawLine(QPointF(20, 3), QPointF(15, 4));
    p.drawLine(QPointF(20, 3), QPointF(19, 8));
  }
}

// The letter is drawn without a check, so each Meter entry of the catalogue needs one.
void draw_meter_glyph(QPainter& p, const CatalogueEntry& entry) {
  p.drawEllipse(QPointF(11.5, 11.5), 9, 9);
  art::caption(p, QPointF(11.5, 11.5), entry.letter, 12, Qt::black, true);
}

void draw_diode_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawLine(QPointF(0, 11.5), QPointF(23, 11.5));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(6, 17), QPointF(15, 11.5)}));
  p.drawLine(QPointF(15, 5), QPointF(15, 18));
  p.drawLine(QPointF(16, 4), QPointF(20, 0.5));
}

void draw_post_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawLine(QPointF(1, 11.5), QPointF(7, 11.5));
  p.setBrush(QColor(214, 170, 60));
  p.drawEllipse(QPointF(12, 11.5), 5, 5);
}

void draw_bench_glyph(QPainter& p, const CatalogueEntry&) {
  p.drawRect(QRectF(1, 13, 21, 6));
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(QPointF(5, 6), QPointF(5, 13));
  p.setPen(QPen(QColor(0, 60, 220), 2));
  p.drawLine(QPointF(18, 6), QPointF(18, 13));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.drawLine(QPointF(5, 9), QPointF(18, 9));
}

// The outline is left open at the top of the neck: the fill closes the shape by itself, but no
// line is drawn across the mouth. The red stem comes last so that the water colour does not cover
// it.
void draw_flask_glyph(QPainter& p, const CatalogueEntry&) {
  QPainterPath flask(QPointF(9, 2));
  flask.lineTo(9, 9);
  flask.cubicTo(1, 12, 3, 22, 11.5, 22);
  flask.cubicTo(20, 22, 22, 12, 14, 9);
  flask.lineTo(14, 2);
  p.setBrush(QColor(160, 210, 250));
  p.drawPath(flask);
  p.setPen(QPen(QColor(220, 20, 20), 1.5));
  p.drawLine(QPointF(11.5, 0), QPointF(11.5, 18));
}

void draw_text_glyph(QPainter& p, const CatalogueEntry&) {
  art::caption(p, QPointF(11.5, 11.5), "A", 17, QColor(20, 60, 160), true);
}

// The shaft runs to x 16, two pixels into the head that starts at 14, so no gap shows between
// them.
void draw_arrow_glyph(QPainter& p, const CatalogueEntry&) {
  p.setPen(QPen(QColor(200, 0, 0), 2.5));
  p.drawLine(QPointF(2, 11.5), QPointF(16, 11.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  p.drawPolygon(QPolygonF({QPointF(14, 5), QPointF(22, 11.5), QPointF(14, 18)}));
}

// The symbol in the 23 x 23 square at the icon's left.
void draw_glyph(QPainter& p, const CatalogueEntry& entry) {
  // The symbol painters rely on this start: those that set no pen draw in this ink, and those that
  // set no brush leave their shapes hollow.
  const QPen ink(Qt::black, 1.4);
  p.setPen(ink);
  p.setBrush(Qt::NoBrush);
  switch (entry.glyph) {
    case Glyph::Cell:
      return draw_cell_glyph(p, entry);
    case Glyph::Switch:
      return draw_switch_glyph(p, entry);
    case Glyph::DoubleThrow:
      return draw_double_throw_glyph(p, entry);
    case Glyph::Lamp:
      return draw_lamp_glyph(p, entry);
    case Glyph::Bell:
      return draw_bell_glyph(p, entry);
    case Glyph::Resistor:
    case Glyph::ResistorBox:
    case Glyph::Rheostat:
      return draw_resistor_glyph(p, entry);
    case Glyph::Meter:
      return draw_meter_glyph(p, entry);
    case Glyph::Diode:
      return draw_diode_glyph(p, entry);
    case Glyph::Post:
      return draw_post_glyph(p, entry);
    case Glyph::Bench:
      return draw_bench_glyph(p, entry);
    case Glyph::Flask:
      return draw_flask_glyph(p, entry);
    case Glyph::Text:
      return draw_text_glyph(p, entry);
    case Glyph::Arrow:
      return draw_arrow_glyph(p, entry);
  }
}

}  // namespace

// Lists the caption on one line and then every way to break it in two, and tries them all at each
// size from 12 down to 8. Size counts before layout: two lines at 11 win over one line at 10, but
// at equal size the single line is tried first.
FittedCaption fitted_caption(const QString& caption, QFont font, QSize room) {
  constexpr QChar kSoftHyphen(0x00AD);
  QStringList layouts{QString(caption).remove(kSoftHyphen)};
  for (qsizetype at = 0; at < caption.size(); ++at) {
    // The character at the break is left out of both halves: a space becomes the line break, and
    // either kind of hyphen is written back as a visible one. "multi", a soft hyphen and "meter"
    // give "multi-" over "meter".
    const QString before = caption.left(at).remove(kSoftHyphen);
    const QString after = caption.mid(at + 1).remove(kSoftHyphen);
    if (caption[at] == u' ') layouts << before + u'\n' + after;
    if (caption[at] == u'-' || caption[at] == kSoftHyphen) layouts << before + QStringLiteral("-\n") + after;
  }
  for (int size = 12; size > 7; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    for (const QString& layout : layouts) {
      const QStringList lines = layout.split(u'\n');
      int widest = 0;
      for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
      if (widest <= room.width() && lines.size() * metrics.lineSpacing() <= room.height())
        return {layout, size};
    }
  }
  // Nothing fitted at 8 or more, so the unbroken caption is returned at 7 without being measured;
  // it may be wider than the room.
  return {layouts.front(), 7};
}

// Qt tries the families in order, so the font's own families still serve where the condensed face
// is not installed.
QFont narrow_caption_font(QFont font) {
  QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
  families.prepend(QStringLiteral("DejaVu Sans Condensed"));
  font.setFamilies(families);
  return font;
}

PaletteCaption palette_caption(const QString& caption) {
  // As art::caption writes it, narrowed.
  QFont font = narrow_caption_font(ui_font(QStringLiteral("宋体")));
  const FittedCaption fitted = fitted_caption(caption, font, QSize(catalogue_caption_room(true), kIconHeight));
  // fitted_caption worked on its own copy of the font, so the chosen size has to be set here as
  // well.
  font.setPixelSize(fitted.size);
  return {fitted, font};
}

QImage paint_catalogue_icon(const CatalogueEntry& entry) {
  QImage image = art::canvas(kIconWidth, kIconHeight);
  QPainter p(&image);
  art::smooth(p);
  const std::string_view shown = experiment_tool_row(entry.tool).shown;
  const QString caption = qui("Controls", shown);
  // The room beside the symbol was made for the Chinese names.
  const bool translated = !installed_ui_language().translations.empty();
  const int left = catalogue_caption_left(translated);
  // Dividing by 2.0 keeps the half pixel: untranslated, left is 24 and the centre 24 + 47 / 2 =
  // 47.5; translated, it is 21 + 50 / 2 = 46.
  const QPointF centre(left + (kIconWidth - left) / 2.0, kIconHeight / 2.0);
  if (!translated) {
    draw_glyph(p, entry);
    art::caption(p, centre, caption, caption.size() > 3 ? 11 : 12);
    return image;
  }
  // The saved state keeps the scaling, and the pens and brushes of the symbol, away from the
  // caption.
  p.save();
  constexpr double kScale = double(kTranslatedGlyphSquare) / kGlyphSquare;
  // The shift comes before the scaling so that it counts in icon pixels: (23 - 20) / 2 = 1.5 down
  // centres the reduced symbol in the icon's height.
  p.translate(0, (kIconHeight - kTranslatedGlyphSquare) / 2.0);
  p.scale(kScale, kScale);
  draw_glyph(p, entry);
  p.restore();
  const PaletteCaption shown_caption = palette_caption(caption);
  art::caption(p, centre, shown_caption.fitted.text, shown_caption.font);
  return image;
}

}  // namespace amp
