// Printing from the main window and the diagram window: the tool bar's
// "打印" and the diagram window's "打印" hand the print preview a page that
// prints (here into a PDF file) with the file's name in its footer.

#include "app/print_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "app/diagram_window.h"
#include "app/diagram_window_names.h"
#include "app/example_menu.h"
#include "app/file_commands.h"
#include "app/lesson_commands.h"
#include "app/main_window.h"
#include "lesson/pupil_files.h"
#include "model/example_experiments.h"
#include "platform/control_names.h"
#include "platform/drawn_extent.h"
#include "platform/image_canvas.h"
#include "platform/lesson_file.h"
#include "platform/print_page.h"
#include "platform/qt_string.h"
#include "platform/recording_canvas.h"
#include "platform/shifted_canvas.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/picture_checks.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

struct Printed {
  std::string file_name;
  std::string document_name;
  QSize size;
  QImage picture;  // the job's drawing on an image
  std::string pdf;
  std::vector<std::string> worksheet;
  std::string name_caption;
  std::string pdf_file;
};

struct PrintFixture : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};
  QTemporaryDir folder;
  std::vector<Printed> printed;

  void SetUp() override {
    window.initialise();
    window.show();
    // What the preview's "print to file" does with the job.
    services.on_print = [this](const PrintJob& job) {
      const QString path = folder.filePath(QString::number(printed.size()) + ".pdf");
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      ASSERT_TRUE(print_job(printer, job));
      ImageCanvas picture(job.drawing.width, job.drawing.height);
      job.drawing.draw(picture);
      printed.push_back({job.file_name, job.document_name, QSize(job.drawing.width, job.drawing.height),
                         picture.image(), test_support::read_file_bytes(path.toStdString()), job.worksheet,
                         job.name_caption, job.pdf_file});
    };
  }
  void open_fixture(const std::string& path) {
    services.files[path] = test_support::read_fixture("experiment_series.aie");
    services.dialog_answers.push_back(path);
    open_circuit_file(window.context(), Board::Experiment);
    ASSERT_FALSE(state.experiment_components.empty());
  }
  static QWidget* diagram_window() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == qstr(control_names::kDiagramWindow) && top->isVisible()) return top;
    return nullptr;
  }
};

TEST_F(PrintFixture, ToolBarAndDiagramWindowPrintTheirPictures) {
  open_fixture("/lesson/experiment_series.aie");
  auto* print = window.findChild<QAction*>(QStringLiteral("print"));
  ASSERT_NE(print, nullptr);
  print->trigger();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].file_name, "experiment_series.aie");
  EXPECT_FALSE(printed[0].size.isEmpty());
  EXPECT_EQ(printed[0].pdf.substr(0, 4), "%PDF");
  // Texts and wires as vectors, the component photos as pictures.
  EXPECT_NE(printed[0].pdf.find("/Font"), std::string::npos);
  EXPECT_NE(printed[0].pdf.find("/Subtype /Image"), std::string::npos);

  show_diagram_window(window.context(), Board::Experiment);
  QWidget* diagram = diagram_window();
  ASSERT_NE(diagram, nullptr);
  auto* button = diagram->findChild<QPushButton*>(qstr(control_names::kDiagramPrint));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("打印"));
  button->click();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[1].file_name, "experiment_series.aie");
  EXPECT_EQ(printed[1].size, state.diagram_image.size());  // the picture is whole, not the view of it
  EXPECT_EQ(printed[1].pdf.substr(0, 4), "%PDF");
  // The diagram is vectors alone: its symbols too, no picture embedded.
  EXPECT_NE(printed[1].pdf.find("/Font"), std::string::npos);
  EXPECT_EQ(printed[1].pdf.find("/Subtype /Image"), std::string::npos);
  diagram->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Without its window there is no diagram to print.
  print_canvas_picture(window.context(), PictureSource::Diagram);
  EXPECT_EQ(services.print_previews, 2);
}

// The footer names the file as last opened or saved, "未命名" once there is none.
// With a lesson open the page is a worksheet a teacher can hand out: the
// lesson's title and its tasks above the board, each task after an empty box.
TEST_F(PrintFixture, ALessonPrintsItsTitleAndTasksAboveTheBoard) {
  open_fixture("/lesson/experiment_series.aie");
  Lesson lesson;
  lesson.title = "串联电路";
  lesson.tasks = {{"闭合开关S1", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}},
                  {"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}}};
  state.lesson_progress.lesson = lesson;
  window.findChild<QAction*>(QStringLiteral("print"))->trigger();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].worksheet, (std::vector<std::string>{"串联电路", "闭合开关S1", "使电灯L1发光"}));
  EXPECT_EQ(printed[0].pdf.substr(0, 4), "%PDF");
  // The board keeps clear of the worksheet's lines.
  const PrintPageLayout layout = layout_print_page(QSizeF(400, 600), QSizeF(400, 400), 10, 90);
  EXPECT_EQ(layout.header, (PageBox{0, 0, 400, 90}));
  EXPECT_GE(layout.picture.y, 90 + 5);
  EXPECT_LE(layout.picture.y + layout.picture.height, 600 - 10 - 5);
}

// A lesson opened prints its worksheet named by its title (its experiment
// has no file), with a line for the pupil's name, above the board's picture
// or above the simplified diagram.
TEST_F(PrintFixture, AWorksheetNamesItsLessonAndHasALineForThePupil) {
  services.files["/class/lesson.ail"] = lesson_file_bytes(test::three_task_lesson());
  ASSERT_TRUE(open_lesson_at(window.context(), "/class/lesson.ail"));
  print_canvas_picture(window.context(), PictureSource::ExperimentArea);
  show_diagram_window(window.context(), Board::Experiment);
  print_canvas_picture(window.context(), PictureSource::Diagram);
  ASSERT_EQ(printed.size(), 2u);
  for (const Printed& page : printed) {
    EXPECT_EQ(page.file_name, "并联电灯");
    EXPECT_EQ(page.worksheet,
              (std::vector<std::string>{"并联电灯", "电灯L1发光", "闭合开关,看\"灯\"", "至少两盏灯"}));
    EXPECT_EQ(page.name_caption, "姓名：");
  }
  EXPECT_EQ(printed[1].size, state.diagram_image.size());
  if (QWidget* diagram = diagram_window()) diagram->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PrintFixture, TheFooterNamesTheBoardsFile) {
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "未命名");
  open_fixture("C:\\lesson\\series.aie");
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "series.aie");
  services.dialog_answers.push_back("/home/t/saved.aie");
  ASSERT_EQ(save_circuit_file_as(window.context(), Board::Experiment), 1);
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "saved.aie");
  EXPECT_EQ(printed_file_name(state, Board::Drawing), "未命名");
  new_experiment(window.context());
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "未命名");
  // An example opens untitled.
  services.files["/examples/lamp.aie"] = test_support::read_fixture("experiment_series.aie");
  ASSERT_TRUE(open_circuit_file_at(window.context(), Board::Experiment, "/examples/lamp.aie"));
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "未命名");
}

// Printing to a PDF file offers the file beside the board's own, not in the
// home folder; a board without a file offers the folder last used.
TEST_F(PrintFixture, PrintingToAFileOffersTheFolderOfTheBoardsFile) {
  open_fixture("/class/week 1/series.aie");
  print_canvas_picture(window.context(), PictureSource::ExperimentArea);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].pdf_file, "/class/week 1/series.pdf");

  AppState board;
  struct Case {
    const char* file;
    const char* last_folder;
    const char* title;
    const char* offered;
  };
  for (const Case& c :
       {Case{"/series.aie", "", "series.aie", "/series.pdf"},
        Case{"", "/class", "未命名", "/class/未命名.pdf"},
        Case{"", "/class", "1.5V的电池", "/class/1.5V的电池.pdf"}, Case{"", "", "未命名", ""}}) {
    board.file_path(Board::Drawing) = c.file;
    board.last_file_folder = c.last_folder;
    EXPECT_EQ(offered_pdf_file(board, Board::Drawing, c.title), c.offered) << c.title;
  }
}

// The page shows what is drawn on the experiment area with one blank
// margin all round, however far from the window's corner it lies.
TEST_F(PrintFixture, TheExperimentAreaPrintsCentredInOneMargin) {
  open_fixture("/lesson/experiment_series.aie");
  print_canvas_picture(window.context(), PictureSource::ExperimentArea);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(test_support::blank_border(printed[0].picture, kExperimentBackground),
            std::vector<int>(4, kDrawnMargin));
}

// A part moved beyond the window's right edge, or so near the top edge that
// it sticks out above the board, is on the page whole: the page is what is
// drawn, not what the window shows of it.
TEST_F(PrintFixture, PartsOutOfTheWindowsSightArePrinted) {
  auto* canvas = window.findChild<QWidget*>(qstr(control_names::kCanvas));
  ASSERT_NE(canvas, nullptr);
  const struct {
    const char* where;
    int dx, top;  // the move right, and the part's new top
  } moves[] = {{"beyond the right edge", canvas->width(), 100}, {"above the top edge", 0, -40}};
  open_fixture("/lesson/experiment_series.aie");
  const ComponentRecord home = state.experiment_components.at(1);
  for (const auto& move : moves) {
    SCOPED_TRACE(move.where);
    printed.clear();
    ComponentRecord& part = state.experiment_components.at(1);
    part = home;
    part.x += move.dx;
    part.y = move.top;
    print_canvas_picture(window.context(), PictureSource::ExperimentArea);
    ASSERT_EQ(printed.size(), 1u);
    // The scene drawn with room on every side.
    constexpr int kRoom = 500;
    ImageCanvas whole(4 * canvas->width(), 4 * canvas->height(), kExperimentBackground);
    ShiftedCanvas shifted(whole, kRoom, kRoom);
    draw_experiment_scene(state, shifted);
    const QRect drawn = drawn_bounds(whole.image(), kExperimentBackground).translated(-kRoom, -kRoom);
    ASSERT_TRUE(drawn.right() > canvas->width() || drawn.top() < 0);
    EXPECT_EQ(printed[0].size, drawn.size() + QSize(2 * kDrawnMargin, 2 * kDrawnMargin));
    EXPECT_EQ(test_support::blank_border(printed[0].picture, kExperimentBackground),
              std::vector<int>(4, kDrawnMargin));
  }
}

// The size of every picture in a PDF, and whether any is held as JPEG.
struct PdfImages {
  std::multiset<std::pair<int, int>> sizes;
  bool jpeg = false;
};
PdfImages images_of(const std::string& pdf) {
  PdfImages images;
  const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
  static const QRegularExpression image(QStringLiteral("<<[^>]*/Subtype /Image[^>]*>>"));
  static const QRegularExpression width(QStringLiteral("/Width (\\d+)")),
      height(QStringLiteral("/Height (\\d+)"));
  for (const QRegularExpressionMatch& match : image.globalMatch(text)) {
    const QString object = match.captured();
    // A picture's transparency is a picture of its own, grey or a mask.
    if (!object.contains(QStringLiteral("/DeviceRGB"))) continue;
    images.sizes.insert({width.match(object).captured(1).toInt(), height.match(object).captured(1).toInt()});
    images.jpeg = images.jpeg || object.contains(QStringLiteral("/DCTDecode"));
  }
  return images;
}

// The component photos go on paper as they are: every pixel, nothing lost to JPEG.
TEST_F(PrintFixture, PhotosPrintLosslessAtTheirOwnSize) {
  open_fixture("/lesson/experiment_series.aie");
  print_canvas_picture(window.context(), PictureSource::ExperimentArea);
  ASSERT_EQ(printed.size(), 1u);
  RecordingCanvas scene;
  draw_experiment_scene(state, scene);
  std::multiset<std::pair<int, int>> photos;
  for (const CanvasCall& call : scene.calls_of("picture")) photos.insert({call.args[6], call.args[7]});
  const PdfImages images = images_of(printed[0].pdf);
  ASSERT_FALSE(photos.empty());
  EXPECT_EQ(images.sizes, photos);
  EXPECT_FALSE(images.jpeg);
}

// An example opened from the menu is named by its title until it is saved.
TEST_F(PrintFixture, AnExamplePrintsUnderItsTitle) {
  const ExampleExperiment& bridge = kExampleExperiments.at(13);
  const std::string name(bridge.file_name);
  services.files[examples_folder(services) + "/" + name] =
      test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + name);
  open_example(window.context(), 13);
  ASSERT_FALSE(state.experiment_components.empty());
  print_canvas_picture(window.context(), PictureSource::ExperimentArea);
  show_diagram_window(window.context(), Board::Experiment);
  QWidget* diagram = diagram_window();
  ASSERT_NE(diagram, nullptr);
  print_canvas_picture(window.context(), PictureSource::Diagram);
  diagram->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(printed.size(), 2u);
  for (const Printed& page : printed) {
    EXPECT_EQ(page.file_name, bridge.title);
    EXPECT_EQ(page.document_name, bridge.title);
  }
  services.dialog_answers.push_back("/home/t/bridge.aie");
  ASSERT_EQ(save_circuit_file(window.context(), Board::Experiment), 1);
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "bridge.aie");
  new_experiment(window.context());
  EXPECT_EQ(printed_file_name(state, Board::Experiment), "未命名");
}

}  // namespace
}  // namespace amp
