// The diagrams of the demo files, drawn with their symbol pictures on an
// ImageCanvas and on a PainterCanvas over an image, from either side: the
// same pixels. Drawn as vectors, their wires meet as they do on screen.

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "diagram/diagram_builder.h"
#include "diagram/render/component_symbol.h"
#include "diagram/render/diagram_symbols.h"
#include "diagram/render/node_renderer.h"
#include "model/circuit_file.h"
#include "platform/image_canvas.h"
#include "platform/painter_canvas.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/vector_recording.h"

namespace amp {
namespace {

void draw(Canvas& canvas, const DiagramBuild& build, const GlobalState& state, const DiagramLayout& layout,
          const OneBased<Picture>& symbols, Board source, int direction) {
  NetList markers = build.markers;
  DiagramRenderContext context{canvas,
                               build.registry,
                               markers,
                               {build.components, state.three_terminal_cases, symbols, source,
                                diagram_multimeter_selector(state, source)},
                               direction};
  context.block = &build.block;
  context.block_plan = &build.block_plan;
  draw_diagram(context, layout);
}

TEST(DiagramOnPainterCanvas, SamePixelsAsOnTheImageCanvas) {
  const OneBased<Picture> symbols = paint_diagram_symbols();
  const struct {
    const char* file;
    Board board;
  } files[] = {{"experiment_series.aie", Board::Experiment},
               {"diode_beside_burnt_lamps.aie", Board::Experiment},
               {"cases/gap-mirrored-potentiometer.aie", Board::Experiment},
               {"drawing_switch.aip", Board::Drawing}};
  for (const auto& [file, board] : files) {
    GlobalState state;
    test_support::FakeServices services;
    ASSERT_TRUE(load_circuit_file_bytes(state, board, test_support::read_fixture(file), kDefaultFileKey))
        << file;
    DiagramBuild build;
    ASSERT_EQ(build_diagram_tree(state, services, board, build), 0) << file;
    for (const int direction : {0, 1}) {
      const DiagramLayout layout =
          plan_diagram_layout(build.reduced, build.registry, build.free_list, direction);
      ImageCanvas reference(layout.width, layout.height);
      draw(reference, build, state, layout, symbols, board, direction);
      QImage image(layout.width, layout.height, QImage::Format_RGB32);
      {
        PainterCanvas canvas(image, layout.width, layout.height);
        draw(canvas, build, state, layout, symbols, board, direction);
      }
      EXPECT_EQ(image, reference.image()) << file << ", power direction " << direction;
    }
  }
}

// Every demo file whose diagram is drawn: the fixtures and the examples.
std::vector<std::string> worked_diagram_files() {
  std::vector<std::string> files;
  for (const char* folder : {AMPELUNE_FIXTURES, AMPELUNE_FIXTURES "/cases", AMPELUNE_EXAMPLES}) {
    const QDir dir(QString::fromUtf8(folder));
    for (const QString& name :
         dir.entryList({QStringLiteral("*.aie"), QStringLiteral("*.aip")}, QDir::Files, QDir::Name))
      files.push_back(dir.filePath(name).toStdString());
  }
  return files;
}

// On paper the image's pixel rules do not hold: a wire that stops a pixel
// short of the next, as the thin pen paints it on screen, leaves a gap.
TEST(DiagramOnPainterCanvas, WiresMeetInTheVectorDrawingOfEveryWorkedDiagram) {
  const OneBased<Picture> symbols = paint_diagram_symbols();
  int drawn = 0;
  for (const std::string& file : worked_diagram_files()) {
    const Board board = file.ends_with(".aip") ? Board::Drawing : Board::Experiment;
    GlobalState state;
    test_support::FakeServices services;
    DiagramBuild build;
    if (!load_circuit_file_bytes(state, board, test_support::read_file_bytes(file), kDefaultFileKey) ||
        build_diagram_tree(state, services, board, build) != 0)
      continue;  // files that open or draw nothing are the export tests' to check
    ++drawn;
    for (const int direction : {0, 1}) {
      const DiagramLayout layout =
          plan_diagram_layout(build.reduced, build.registry, build.free_list, direction);
      test_support::VectorRecordingDevice device(layout.width, layout.height);
      {
        PainterCanvas canvas(device, layout.width, layout.height);
        draw(canvas, build, state, layout, symbols, board, direction);
      }
      ImageCanvas screen(layout.width, layout.height);
      draw(screen, build, state, layout, symbols, board, direction);
      EXPECT_EQ(test_support::loose_vector_wire_ends(device.recording(), screen.image()),
                std::vector<std::string>{})
          << file << ", power direction " << direction;
    }
  }
  EXPECT_GE(drawn, 15);
}

// The check itself: two thin wires into one corner between two dots meet;
// the same wires each stopping a pixel short, as hairlines, do not.
TEST(DiagramOnPainterCanvas, VectorWireCheckFindsWiresThatStopShort) {
  const auto corner = [](test_support::VectorRecordingDevice& device, bool hairlines) {
    PainterCanvas canvas(device, 100, 100);
    canvas.set_pen_width(5);
    canvas.line(10, 10, 10, 10);
    canvas.line(50, 40, 50, 40);
    canvas.set_pen_width(0);
    if (!hairlines) {
      canvas.line(10, 10, 50, 10);
      canvas.line(50, 10, 50, 40);
    }
  };
  test_support::VectorRecordingDevice whole(100, 100);
  corner(whole, false);
  EXPECT_EQ(test_support::loose_vector_wire_ends(whole.recording()), std::vector<std::string>{});
  test_support::VectorRecordingDevice short_of(100, 100);
  corner(short_of, true);
  {
    QPainter painter(&short_of);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(10, 10, 49, 10);
    painter.drawLine(50, 10, 50, 39);
  }
  EXPECT_EQ(test_support::loose_vector_wire_ends(short_of.recording()),
            (std::vector<std::string>{"wire (10, 10)-(49, 10) ends at (49, 10) meeting nothing",
                                      "wire (50, 10)-(50, 39) ends at (50, 10) meeting nothing"}));
}

}  // namespace
}  // namespace amp
