#pragma once
// Printing one picture on one page: the picture as large as the page allows,
// centred, its proportions kept, and below it a small footer line with the
// file's name and the date. With a lesson open, its worksheet stands above
// the picture: the title with a line for the pupil's name beside it, then
// each task after an empty box to tick.

#include <QSizeF>
#include <string>
#include <vector>

#include "platform/canvas_drawing.h"

class QPrinter;

namespace amp {

// A box on the page, in the page's units from the printable area's top left.
struct PageBox {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PageBox&) const = default;
};

struct PrintPageLayout {
  PageBox header;    // the worksheet's lines, across the top of the page
  PageBox picture;   // where the picture goes
  PageBox footer;    // the footer line, across the bottom of the page
  double scale = 0;  // page units per picture pixel
};

// The picture fills the page above the footer (and a gap of half a footer
// line) as far as its proportions allow and is centred in what it leaves: a
// picture smaller than the page is scaled up too, so that a small diagram
// prints as large as a big one. An empty picture, or a page with no room
// above its footer, gets an empty box at the centre of that room. A header
// as high as `header_height` (and a gap of half a footer line) comes first.
PrintPageLayout layout_print_page(QSizeF page, QSizeF picture, double footer_height,
                                  double header_height = 0);

// What to print: a picture as its drawing, and the texts of its footer.
struct PrintJob {
  std::string document_name;  // what the print queue calls it
  std::string file_name;      // left in the footer
  std::string date;           // right in the footer
  CanvasDrawing drawing;
  // The open lesson's title and then its tasks, printed above the picture;
  // empty with no lesson open.
  std::vector<std::string> worksheet = {};
  // Right of the worksheet's title: what the line for the pupil's name is captioned.
  std::string name_caption = {};
  // The file that printing to a PDF file offers to write; empty for the
  // toolkit's own offer.
  std::string pdf_file = {};
};

// Lays the job out on the printer's page and draws it, lines and text as
// vectors; false when the printer cannot start (an output file that cannot be
// written).
bool print_job(QPrinter& printer, const PrintJob& job);

}  // namespace amp
