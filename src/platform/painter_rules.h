#pragma once
// How the canvas's primitives are painted with a QPainter: the pen and brush
// of the canvas's settings, aliased; the thin pen that stops short of the
// last point; the round dot a wide pen leaves for a line of length zero; the
// pictures' transparent colour and raster operations; a text line in its
// box. ImageCanvas and PainterCanvas both paint through these, so an image
// painted by either holds the same pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>
#include <string>

#include "platform/canvas.h"

namespace amp {

// Conversions between the program's colour numbers and Qt's colours.
QColor qt_colour(int colour);
int colour_of(QRgb rgb);

QFont qt_font(const CanvasFont& font);

// The canvas's pen (in `colour`) and brush on the painter, drawing aliased.
void prepare_painter(QPainter& painter, const Canvas& settings, const QColor& colour);

// How the thin pen (width 0) draws. On an image it paints pixels and leaves
// out the line's last point, as the pictures and the diagrams expect pixel
// by pixel. On a vector device (a file, a printer) it draws the same pixels
// as one stroke a pixel wide, from the outer edge of the first to the outer
// edge of the last, so that lines whose pixels meet on the screen meet on
// paper too instead of leaving a gap as wide as a pixel is scaled there.
enum class ThinPen { Pixels, PixelStroke };

// A line with the canvas's pen, in `colour`.
void paint_line(QPainter& painter, const Canvas& settings, const QColor& colour, int x1, int y1, int x2,
                int y2, ThinPen thin = ThinPen::Pixels);
// A line of length zero with a pen wider than a pixel on a vector device:
// a filled circle as wide as the pen, centred on the pixel's centre, where
// the image has the pixels of that circle.
void paint_round_dot(QPainter& painter, const Canvas& settings, const QColor& colour, int x, int y);
// Boxes exclude their right and bottom edges, as the coordinates name pixel
// corners. With ThinPen::PixelStroke the thin pen draws the curve through
// the centres of the pixels it paints on an image, as a stroke a pixel
// wide, as wide as the thin pen's lines there.
void paint_ellipse(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2,
                   ThinPen thin = ThinPen::Pixels);
void paint_arc(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2, int start_x,
               int start_y, int end_x, int end_y, ThinPen thin = ThinPen::Pixels);
void paint_round_rectangle(QPainter& painter, const Canvas& settings, int x1, int y1, int x2, int y2,
                           int corner_width, int corner_height);
void paint_polygon(QPainter& painter, const Canvas& settings, const int* xy, int point_count);

// Larger pictures are never asked for by the drawing code; they are refused.
inline constexpr int kMaxPictureSide = 8192;

// The size a picture is drawn at; nothing for a null picture or one larger
// than the drawing code ever asks for (a size from a record or a file is
// checked before it allocates).
std::optional<QSize> drawn_picture_size(const Picture& picture, int width, int height);
// A picture as it is drawn: scaled to the drawn size, its transparent colour
// made see-through, premultiplied when it is copied (QPainter blends the same
// pixels from either form).
QImage prepared_picture(const Picture& picture, QSize size, int transparent_colour, bool copied);
// A prepared picture combined with the image beneath by a raster operation
// other than copying; a see-through pixel leaves the image alone.
void combine_picture(QImage& target, int x, int y, const QImage& source, int raster_op);

// One line of text in its box, with the font in `colour`.
void paint_text_line(QPainter& painter, const CanvasFont& font, const QColor& colour, const QRect& box,
                     const std::string& line);
// The box of one line of text (its advance and the font's height) on the device.
QSize text_line_size(const CanvasFont& font, const QPaintDevice& device, const std::string& line);
// Canvas::text_width and text_height on the device.
int text_width_on(const CanvasFont& font, const QPaintDevice& device, const std::string& text);
int text_height_on(const CanvasFont& font, const QPaintDevice& device, const std::string& text);

}  // namespace amp
