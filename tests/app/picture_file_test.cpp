// Picture files written from drawings: every format by its extension, the
// diagram and the experiment area redrawn as vectors, the experiment area
// exported from the command line as what is drawn on it.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalogue_loading.h"
#include "app/command_line_export.h"
#include "app/diagram_drawing.h"
#include "app/picture_export.h"
#include "app/print_commands.h"
#include "diagram/render/diagram_symbols.h"
#include "drawboard/drawboard_picture.h"
#include "drawboard/drawboard_render.h"
#include "model/circuit_file.h"
#include "platform/image_canvas.h"
#include "platform/painter_canvas.h"
#include "platform/print_page.h"
#include "recording_controls.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/picture_checks.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

using test_support::image_of;
using test_support::read_svg;

struct PictureFileFixture : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  test_support::RecordingControls controls;
  AppContext context{state, services, controls};

  void load(const char* fixture, Board board) {
    ASSERT_TRUE(load_circuit_file_bytes(state, board, test_support::read_fixture(fixture), kDefaultFileKey));
  }
  // The experiment area as the renderer draws it after computing.
  CanvasDrawing experiment_drawing() {
    ensure_picture_sets(state);
    load("experiment_series.aie", Board::Experiment);
    recompute_experiment(context);
    return {700, 500, [this](Canvas& canvas) { draw_experiment_scene(state, canvas); }};
  }
};

TEST_F(PictureFileFixture, DiagramIsWrittenInEveryFormatByItsExtension) {
  state.diagram_symbol_pictures = paint_diagram_symbols();
  load("experiment_series.aie", Board::Experiment);
  const std::optional<CanvasDrawing> drawing = simplified_diagram_drawing(state, services, Board::Experiment);
  ASSERT_TRUE(drawing);
  for (const char* name : {"d.bmp", "d.png", "d.jpg", "d.jpeg"}) {
    const std::optional<std::string> bytes = picture_file_bytes(*known_picture_file(name), *drawing);
    ASSERT_TRUE(bytes) << name;
    EXPECT_EQ(image_of(*bytes).size(), QSize(drawing->width, drawing->height)) << name;
  }
  const std::optional<std::string> svg = picture_file_bytes(*known_picture_file("d.SVG"), *drawing);
  ASSERT_TRUE(svg);
  const test_support::SvgContent content = read_svg(*svg);
  EXPECT_TRUE(content.well_formed);
  EXPECT_GT(content.strokes, 5) << "wires and symbols are vectors";
  EXPECT_GT(content.texts, 0) << "labels are text";
  EXPECT_EQ(content.images, 0) << "no bitmap inside";
  const std::optional<std::string> pdf = picture_file_bytes(*known_picture_file("d.pdf"), *drawing);
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->starts_with("%PDF"));
}

// A hand drawing prints sharp: its symbols are drawn as vectors in SVG and
// PDF, with no bitmap inside, and its grid stays dotted.
TEST_F(PictureFileFixture, AHandDrawingIsWrittenAsVectorsWithItsGridDotted) {
  ensure_drawboard_symbols(state);
  load("drawing_switch.aip", Board::Drawing);
  ASSERT_FALSE(state.drawing_components.empty());
  const CanvasDrawing drawing = drawboard_drawing(state);
  const std::optional<std::string> svg = picture_file_bytes(*known_picture_file("d.svg"), drawing);
  ASSERT_TRUE(svg);
  const test_support::SvgContent content = read_svg(*svg);
  EXPECT_TRUE(content.well_formed);
  EXPECT_EQ(content.images, 0) << "no bitmap inside";
  EXPECT_GT(content.strokes, 5);
  // The grid is dotted: its dots end flat, so that the gaps between them stay open.
  EXPECT_NE(svg->find("stroke-dasharray=\"1,2\""), std::string::npos);
  for (std::size_t at = svg->find("stroke-dasharray"); at != std::string::npos;
       at = svg->find("stroke-dasharray", at + 1))
    EXPECT_EQ(svg->substr(at, svg->find('>', at) - at).find("stroke-linecap=\"round\""), std::string::npos);
  const std::optional<std::string> pdf = picture_file_bytes(*known_picture_file("d.pdf"), drawing);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->find("/Subtype /Image"), std::string::npos) << "no image object inside";
}

// The board's own picture button and Print give that same drawing, cut to
// what is drawn, not a copy of the window's canvas.
TEST_F(PictureFileFixture, TheBoardSavesAndPrintsTheDrawingAsTheCommandLineExportsIt) {
  ensure_drawboard_symbols(state);
  load("drawing_switch.aip", Board::Drawing);
  controls.canvas = Picture(621, 537, QImage::Format_RGB32);  // the window's canvas
  controls.canvas.fill(Qt::white);
  const CanvasDrawing drawing = drawboard_drawing(state);
  ASSERT_LT(drawing.width, 621);

  services.dialog_answers.push_back("/p/board.svg");
  services.answers.push_back(MessageAnswer::No);
  save_canvas_picture(context, PictureSource::HandDrawing);
  const std::string& saved = services.files.at("/p/board.svg");
  EXPECT_EQ(read_svg(saved).images, 0) << "vectors, no bitmap inside";
  EXPECT_EQ(saved, *picture_file_bytes(*known_picture_file("d.svg"), drawing));

  QSize printed;
  services.on_print = [&](const PrintJob& job) { printed = QSize(job.drawing.width, job.drawing.height); };
  print_canvas_picture(context, PictureSource::HandDrawing);
  EXPECT_EQ(printed, QSize(drawing.width, drawing.height));
  EXPECT_TRUE(controls.picture_sources.empty()) << "the canvas is never copied";
}

TEST_F(PictureFileFixture, ExperimentKeepsItsPhotosAsImagesAndDrawsTheSamePixelsOnEitherCanvas) {
  const CanvasDrawing drawing = experiment_drawing();
  const test_support::SvgContent content =
      read_svg(*picture_file_bytes(*known_picture_file("e.svg"), drawing));
  EXPECT_TRUE(content.well_formed);
  EXPECT_GT(content.images, 0) << "the component photos stay embedded";
  EXPECT_GT(content.strokes, 0) << "the wires are vectors";

  ImageCanvas reference(drawing.width, drawing.height);
  drawing.draw(reference);
  QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
  {
    PainterCanvas canvas(image, drawing.width, drawing.height);
    drawing.draw(canvas);
  }
  EXPECT_EQ(image, reference.image());
}

TEST_F(PictureFileFixture, NoDrawingWritesNothingInAnyFormat) {
  for (const char* name : {"n.bmp", "n.svg", "n.pdf"})
    EXPECT_FALSE(picture_file_bytes(*known_picture_file(name), CanvasDrawing{})) << name;
}

TEST_F(PictureFileFixture, SaveDialogOffersTheVectorFormatsAndWritesThem) {
  controls.canvas = Picture(30, 20, QImage::Format_RGB32);
  controls.canvas.fill(Qt::blue);
  services.dialog_answers.push_back("/p/board.svg");
  services.answers.push_back(MessageAnswer::No);
  save_canvas_picture(context, PictureSource::HandDrawing);
  const std::string& filter = services.file_dialogs.at(0).filter;
  EXPECT_TRUE(filter.starts_with("图片文件(*.BMP)|*.BMP|")) << filter;
  EXPECT_TRUE(filter.ends_with("|所有文件(*.*)|*.*")) << filter;
  // Every pattern offered but the last names a format that is written, and every format is offered.
  const auto split = [](const std::string& text, char separator) {
    std::vector<std::string> parts{""};
    for (char c : text)
      if (c == separator)
        parts.emplace_back();
      else
        parts.back().push_back(c);
    return parts;
  };
  std::vector<std::string> patterns;
  const std::vector<std::string> parts = split(filter, '|');
  for (std::size_t i = 1; i + 2 < parts.size(); i += 2)
    for (const std::string& pattern : split(parts[i], ';')) patterns.push_back(pattern);
  for (const std::string& pattern : patterns) EXPECT_TRUE(known_picture_file(pattern)) << pattern;
  for (const char* pattern : {"*.bmp", "*.png", "*.jpg", "*.svg", "*.pdf"})
    EXPECT_NE(std::find(patterns.begin(), patterns.end(), pattern), patterns.end()) << pattern;
  EXPECT_TRUE(read_svg(services.files.at("/p/board.svg")).well_formed);
}

// A name of a format that is not written is refused, and the dialog comes
// back with the folder chosen, for another name or a cancel.
TEST_F(PictureFileFixture, ARefusedFormatBringsTheDialogBack) {
  controls.canvas = Picture(30, 20, QImage::Format_RGB32);
  controls.canvas.fill(Qt::blue);
  services.dialog_answers = {"/p/board.gif", "/p/board.png"};
  services.answers = {MessageAnswer::Ok, MessageAnswer::No};
  save_canvas_picture(context, PictureSource::HandDrawing);
  ASSERT_EQ(services.file_dialogs.size(), 2u);
  EXPECT_EQ(services.file_dialogs[1].folder, "/p");
  EXPECT_EQ(services.files.count("/p/board.png"), 1u);
  EXPECT_EQ(services.files.count("/p/board.gif"), 0u);
  ASSERT_EQ(services.message_boxes.size(), 2u);
  EXPECT_NE(services.message_boxes[0].text.find("board.gif"), std::string::npos) << "the refusal";

  services.dialog_answers = {"/p/board.gif"};  // then cancelled
  save_canvas_picture(context, PictureSource::HandDrawing);
  EXPECT_EQ(services.file_dialogs.size(), 4u);
  EXPECT_EQ(services.files.size(), 1u);
}

// A bitmap of more pixels than the budget is refused before anything is
// drawn (a big diagram's would take gigabytes), with its size and the vector
// formats in the message: the save dialog comes back, and SVG writes it.
// The command line's export (write_picture_file) says the same and fails.
TEST_F(PictureFileFixture, ABitmapOverTheBudgetIsRefusedAndTheVectorsOffered) {
  const struct {
    const char* name;
    int width, height;
    bool over;
  } budget[] = {{"a.png", 8000, 5000, false},
                {"a.png", 8000, 5001, true},
                {"a.bmp", 72108, 28136, true},
                {"a.svg", 72108, 28136, false},
                {"a.pdf", 72108, 28136, false}};
  for (const auto& c : budget)
    EXPECT_EQ(over_bitmap_budget(*known_picture_file(c.name), c.width, c.height), c.over)
        << c.name << " " << c.width << "x" << c.height;

  int drawn = 0;
  const CanvasDrawing big{72108, 28136, [&drawn](Canvas&) { ++drawn; }};
  EXPECT_FALSE(picture_file_bytes(*known_picture_file("big.png"), big));
  EXPECT_EQ(drawn, 0);
  controls.drawing = big;
  services.dialog_answers = {"/p/big.png", "/p/big.svg"};
  services.answers = {MessageAnswer::Ok, MessageAnswer::No};
  save_canvas_picture(context, PictureSource::Diagram);
  ASSERT_EQ(services.file_dialogs.size(), 2u);
  ASSERT_EQ(services.message_boxes.size(), 2u);
  const std::string refusal = services.message_boxes[0].text;
  EXPECT_NE(refusal.find("72108 × 28136"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("SVG"), std::string::npos) << refusal;
  EXPECT_EQ(services.files.count("/p/big.png"), 0u);
  EXPECT_TRUE(read_svg(services.files.at("/p/big.svg")).well_formed);
  EXPECT_EQ(drawn, 1);

  EXPECT_FALSE(write_picture_file(services, "/p/big.jpg", big));
  EXPECT_EQ(services.message_boxes.back().text, refusal);
  EXPECT_EQ(services.files.count("/p/big.jpg"), 0u);
  EXPECT_EQ(drawn, 1);
}

// Whatever corner of the board the parts stand in, the exported picture
// keeps one blank margin on all four sides of them; the tool bar's "实物图"
// saves that same picture, not the whole canvas the window shows.
TEST(ExportedExperimentPicture, IsCentredInOneMarginFromTheCommandLineAndTheToolBar) {
  for (const char* fixture : {"experiment_series.aie", "diode_beside_burnt_lamps.aie"}) {
    SCOPED_TRACE(fixture);
    AppState state;
    test_support::FakeServices services;
    services.files["/in.aie"] = test_support::read_fixture(fixture);
    ExportRequest request;
    request.kind = ExportKind::Picture;
    request.input = "/in.aie";
    request.output = "/out.png";
    ASSERT_EQ(run_command_line_export(request, state, services), 0);
    EXPECT_EQ(test_support::blank_border(image_of(services.files.at("/out.png")), kExperimentBackground),
              std::vector<int>(4, kDrawnMargin));

    test_support::RecordingControls window;
    window.canvas = Picture(1694, 913, QImage::Format_RGB32);
    window.canvas.fill(Qt::white);
    AppContext context{state, services, window};
    services.dialog_answers.push_back("/saved.png");
    save_canvas_picture(context, PictureSource::ExperimentArea);
    EXPECT_EQ(services.files.at("/saved.png"), services.files.at("/out.png"));
  }
}

}  // namespace
}  // namespace amp
