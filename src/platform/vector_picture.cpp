/*
 * Turns a drawing into SVG or PDF bytes by running its draw function on a Qt paint device that
 * writes into a memory buffer. Both routes go through draw_on at 96 dots per inch, so one canvas
 * pixel is one device unit, and a refused painter yields nothing instead of a half-made file.
 */
#include "platform/vector_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/painter_canvas.h"

namespace amp {
namespace {

constexpr int kCanvasDpi = 96;

// Draws on the device; false when the device refused the painter.
bool draw_on(QPaintDevice& device, const CanvasDrawing& drawing) {
  PainterCanvas canvas(device, drawing.width, drawing.height);
  if (!canvas.active()) return false;
  drawing.draw(canvas);
  return true;
}

}  // namespace

std::optional<std::string> svg_bytes(const CanvasDrawing& drawing) {
  if (drawing.empty()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(kCanvasDpi);
  generator.setSize(QSize(drawing.width, drawing.height));
  generator.setViewBox(QRect(0, 0, drawing.width, drawing.height));
  if (!draw_on(generator, drawing)) return std::nullopt;
  return bytes.toStdString();
}

std::optional<std::string> pdf_bytes(const CanvasDrawing& drawing) {
  if (drawing.empty()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer's scope ends before the bytes are read, because the PDF may be completed only
    // when the writer is destroyed.
    QPdfWriter writer(&buffer);
    writer.setResolution(kCanvasDpi);
    // A width of 960 pixels becomes 960 * 72 / 96 = 720 points.
    const QSizeF points(drawing.width * 72.0 / kCanvasDpi, drawing.height * 72.0 / kCanvasDpi);
    // ExactMatch keeps a size close to a standard sheet from being taken for that sheet.
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!draw_on(writer, drawing)) return std::nullopt;
  }
  return bytes.toStdString();
}

}  // namespace amp
