// One picture on one page: fitted, centred, its proportions kept, above a
// footer it never overlaps; and the page printed into a PDF file.

#include "platform/print_page.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

TEST(PrintPageLayout, FitsCentresAndKeepsClearOfTheFooter) {
  // The smaller of the two side ratios sets the scale. For 400 x 200 in 1000 x 1370 that is 2.5
  // rather than 6.85, giving 1000 x 500, centred at y = (1370 - 500) / 2 = 435.
  const struct {
    const char* what;
    QSizeF page, picture;
    PageBox expected;
  } cases[] = {
      // Room above a 20-high footer and its 10-high gap: 1000 x 1370.
      {"wide picture on a tall page", {1000, 1400}, {400, 200}, {0, 435, 1000, 500}},
      {"smaller than the page: scaled up", {1000, 1400}, {100, 50}, {0, 435, 1000, 500}},
      {"larger than the page: scaled down", {1000, 1400}, {4000, 2000}, {0, 435, 1000, 500}},
      // Room 1400 x 970: the height decides, 485 x 970.
      {"tall picture on a wide page", {1400, 1000}, {200, 400}, {457.5, 0, 485, 970}},
      {"empty picture", {1000, 1400}, {0, 0}, {500, 685, 0, 0}},
      {"no room above the footer", {100, 10}, {40, 30}, {50, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PrintPageLayout layout = layout_print_page(c.page, c.picture, 20);
    EXPECT_NEAR(layout.picture.x, c.expected.x, 1e-9);
    EXPECT_NEAR(layout.picture.y, c.expected.y, 1e-9);
    EXPECT_NEAR(layout.picture.width, c.expected.width, 1e-9);
    EXPECT_NEAR(layout.picture.height, c.expected.height, 1e-9);
    // On a page lower than the footer, the footer shrinks to the page: 10 high in the last case,
    // which leaves the picture a zero box at the top centre.
    const double footer_height = std::min(20.0, c.page.height());
    EXPECT_EQ(layout.footer, (PageBox{0, c.page.height() - footer_height, c.page.width(), footer_height}));
    EXPECT_LE(layout.picture.y + layout.picture.height, layout.footer.y);
    EXPECT_GE(layout.picture.x, 0);
    EXPECT_LE(layout.picture.x + layout.picture.width, c.page.width());
    // An empty picture has no proportions to check. The case without room is still checked, and
    // its zero-sized box requires a scale of 0.
    if (!c.picture.isEmpty()) {
      EXPECT_DOUBLE_EQ(layout.picture.width, c.picture.width() * layout.scale);
      EXPECT_DOUBLE_EQ(layout.picture.height, c.picture.height() * layout.scale);
    }
  }
}

TEST(PrintJob, WritesAPdfWithTheFooterTextAndReportsAnUnwritableFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  // Counted through a reference held by the job's callback, and checked before the second
  // print_job uses the same job.
  int draws = 0;
  PrintJob job{"试验", "串联.aie", "2026-12-13", {300, 200, [&draws](Canvas& canvas) {
                                                    ++draws;
                                                    canvas.line(0, 0, 300, 200);
                                                    canvas.text(10, 10, "电灯1");
                                                  }}};
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(print_job(printer, job));
  EXPECT_EQ(draws, 1);
  // Read while printer still exists, so print_job itself must have finished the file by the time
  // it returns.
  const std::string pdf = test_support::read_file_bytes(path.toStdString());
  EXPECT_EQ(pdf.substr(0, 4), "%PDF");
  EXPECT_NE(pdf.find("/Font"), std::string::npos);  // the footer is text, not pixels
  // A page painted as pixels would carry an image object; without one, the line and the label went
  // in as vector drawing and text.
  EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);

  QPrinter nowhere(QPrinter::HighResolution);
  nowhere.setOutputFormat(QPrinter::PdfFormat);
  // The subfolder is never created, so the PDF cannot be opened for writing and print_job has to
  // return false.
  nowhere.setOutputFileName(folder.filePath(QStringLiteral("missing/page.pdf")));
  EXPECT_FALSE(print_job(nowhere, job));
}

}  // namespace
}  // namespace amp
