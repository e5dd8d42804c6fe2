#include "platform/print_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <algorithm>

#include "platform/painter_canvas.h"
#include "platform/qt_text.h"

namespace amp {
namespace {

constexpr double kFooterPointSize = 8;
constexpr double kWorksheetPointSize = 11;

// How long the line for the pupil's name is, in worksheet lines.
constexpr double kNameLineLength = 6;

// The worksheet's lines from the top of the page: the title in bold with the
// captioned line for the pupil's name at its right, then each task after an
// empty box.
void draw_worksheet(QPainter& painter, const PrintJob& job, QFont font, double line) {
  const std::vector<std::string>& lines = job.worksheet;
  if (lines.empty()) return;
  painter.save();
  const double width = painter.device()->width();
  const double name_width = QFontMetricsF(font, painter.device()).horizontalAdvance(qstr(job.name_caption)) +
                            line * kNameLineLength;
  painter.setFont(font);
  painter.drawText(QRectF(width - name_width, 0, name_width, line), Qt::AlignLeft | Qt::AlignVCenter,
                   qstr(job.name_caption));
  painter.drawLine(QPointF(width - line * kNameLineLength, line * 0.8), QPointF(width, line * 0.8));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    font.setBold(i == 0);
    painter.setFont(font);
    const double top = line * static_cast<double>(i);
    double left = 0;
    double right = width;
    if (i > 0) {
      const double box = line * 0.45;
      painter.drawRect(QRectF(0, top + (line - box) / 2, box, box));
      left = line;
    } else {
      right -= name_width + line;
    }
    painter.drawText(QRectF(left, top, std::max(0.0, right - left), line), Qt::AlignLeft | Qt::AlignVCenter,
                     qstr(lines[i]));
  }
  painter.restore();
}

}  // namespace

PrintPageLayout layout_print_page(QSizeF page, QSizeF picture, double footer_height, double header_height) {
  PrintPageLayout layout;
  const double page_width = std::max(0.0, page.width());
  const double footer_top = std::max(0.0, page.height() - footer_height);
  layout.footer = {0, footer_top, page_width, std::max(0.0, page.height()) - footer_top};
  const double header = header_height > 0 ? std::min(footer_top, header_height + footer_height / 2) : 0.0;
  layout.header = {0, 0, page_width, std::min(footer_top, std::max(0.0, header_height))};
  const double room_height = std::max(0.0, footer_top - header - footer_height / 2);
  if (picture.width() > 0 && picture.height() > 0)
    layout.scale = std::min(page_width / picture.width(), room_height / picture.height());
  const double width = std::max(0.0, picture.width()) * layout.scale;
  const double height = std::max(0.0, picture.height()) * layout.scale;
  layout.picture = {(page_width - width) / 2, header + (room_height - height) / 2, width, height};
  return layout;
}

bool print_job(QPrinter& printer, const PrintJob& job) {
  // The canvas draws at the picture's own size on a recording, which the
  // printer's painter replays scaled onto the page.
  const CanvasDrawing& drawing = job.drawing;
  const QSize size = drawing.empty() ? QSize() : QSize(drawing.width, drawing.height);
  QPicture recording;
  if (!drawing.empty()) {
    PainterCanvas canvas(recording, drawing.width, drawing.height);
    drawing.draw(canvas);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::LosslessImageRendering);
  QFont font = painter.font();
  font.setPointSizeF(kFooterPointSize);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  QFont sheet_font = font;
  sheet_font.setPointSizeF(kWorksheetPointSize);
  const double sheet_line = QFontMetricsF(sheet_font, &printer).height() * 1.5;
  const PrintPageLayout layout =
      layout_print_page(QSizeF(printer.width(), printer.height()), QSizeF(size), metrics.height(),
                        sheet_line * static_cast<double>(job.worksheet.size()));
  draw_worksheet(painter, job, sheet_font, sheet_line);
  painter.save();
  painter.translate(layout.picture.x, layout.picture.y);
  painter.scale(layout.scale, layout.scale);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  // A recording replays at its own resolution's physical size: undone, so
  // that one picture pixel is one unit of the scale above.
  painter.scale(double(recording.logicalDpiX()) / printer.logicalDpiX(),
                double(recording.logicalDpiY()) / printer.logicalDpiY());
  painter.drawPicture(0, 0, recording);
  painter.restore();
  const QRectF footer(layout.footer.x, layout.footer.y, layout.footer.width, layout.footer.height);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, qstr(job.file_name));
  painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, qstr(job.date));
  return painter.end();
}

}  // namespace amp
