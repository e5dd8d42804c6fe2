#pragma once
// Small painting helpers shared by the picture painters: every constant
// picture of the program is drawn with these, so posts, screws, signs and
// boards look alike on every component.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "model/needle_geometry.h"

namespace amp::art {

// A new picture of the size, filled with the background (transparent by default).
QImage canvas(int width, int height, QColor background = Qt::transparent);
// Sets a painter up for smooth artwork.
void smooth(QPainter& painter);

// A binding post seen from above: a knurled brass nut with a slotted screw, centred at `centre`.
void post(QPainter& painter, QPointF centre, double radius);
// "+" (red) or "−" (blue-black) of the given size centred at `centre`.
void sign(QPainter& painter, QPointF centre, bool positive, double size = 7);
// A wooden board with a darker rim.
void board(QPainter& painter, const QRectF& box, QColor wood = QColor(196, 150, 96));
// A copper connecting strip or wire from a to b.
void strap(QPainter& painter, QPointF a, QPointF b, double width = 3, QColor colour = QColor(184, 115, 51));
// A slotted screw head of the given radius with its slot at `degrees` (screen clockwise from east).
void screw_head(QPainter& painter, QPointF centre, double radius, double degrees);
// Text centred on a point in the given pixel size. Every word a picture
// shows is painted here; words (not figures or unit symbols) come through
// the lookup of the user interface's language (qui, context "Picture").
void caption(QPainter& painter, QPointF centre, const QString& text, int pixel_size,
             QColor colour = Qt::black, bool bold = false);
// The same in a font of the caller's (its pixel size set).
void caption(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
             QColor colour = Qt::black);
// Hands every text `caption` paints to a sink as well, when one is installed
// (what a test of the pictures' words installs). Returns the sink it
// replaces (null: none).
using CaptionSink = void (*)(const QString& text);
CaptionSink install_caption_sink(CaptionSink sink);
// A point at `radius` from `centre` in the direction `degrees` (screen clockwise from east).
QPointF polar(QPointF centre, double radius, double degrees);
// Where the needle of a mount turns.
QPointF pivot(const NeedleMount& mount);

}  // namespace amp::art
