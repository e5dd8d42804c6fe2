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
#include "render/block_circuits.h"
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

// In a file the symbols' leads lie on the line of their wires, a junction
// dot is one round shape and every stroke, a hop's half circle too, is at
// least as wide as a wire: the worked diagrams, and the general blocks whose
// wires hop.
TEST(DiagramOnPainterCanvas, VectorDrawingJoinsOnOneLineWithRoundDotsAndNoHairlines) {
  const OneBased<Picture> symbols = paint_diagram_symbols();
  struct Drawn {
    std::string name;
    GlobalState state;
    Board board;
  };
  std::vector<Drawn> drawings;
  for (const std::string& file : worked_diagram_files()) {
    const Board board = file.ends_with(".aip") ? Board::Drawing : Board::Experiment;
    Drawn drawn{file, {}, board};
    if (load_circuit_file_bytes(drawn.state, board, test_support::read_file_bytes(file), kDefaultFileKey))
      drawings.push_back(std::move(drawn));
  }
  for (const test_support::BlockCircuit& circuit : test_support::block_circuits())
    drawings.push_back({circuit.name, test_support::experiment_of(circuit), Board::Experiment});
  int hops = 0;
  for (Drawn& drawn : drawings) {
    test_support::FakeServices services;
    DiagramBuild build;
    if (build_diagram_tree(drawn.state, services, drawn.board, build) != 0) continue;
    const DiagramLayout layout = plan_diagram_layout(build.reduced, build.registry, build.free_list, 0);
    test_support::VectorRecordingDevice device(layout.width, layout.height);
    {
      PainterCanvas canvas(device, layout.width, layout.height);
      draw(canvas, build, drawn.state, layout, symbols, drawn.board, 0);
    }
    for (const BlockLine& line : build.block_plan.lines) hops += static_cast<int>(line.hops.size());
    EXPECT_EQ(test_support::vector_join_faults(device.recording()), std::vector<std::string>{}) << drawn.name;
  }
  EXPECT_GT(hops, 0);
}

// The join check finds a lead half a pixel off its wire, a hairline and a dot
// filled row by row.
TEST(DiagramOnPainterCanvas, VectorJoinCheckFindsWhatDoesNotJoin) {
  test_support::VectorRecordingDevice device(100, 100);
  {
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(10, 20.5), QPointF(30, 20.5));
    painter.translate(30, 0);
    painter.drawLine(QPointF(0, 20), QPointF(10, 20));
    painter.resetTransform();
    painter.setPen(QPen(Qt::black, 0));
    painter.drawArc(QRectF(50, 50, 9, 9), 0, 180 * 16);
    painter.fillRect(QRectF(70, 70, 3, 1), Qt::black);
  }
  EXPECT_EQ(test_support::vector_join_faults(device.recording()),
            (std::vector<std::string>{
                "hairline curve in (50, 50)", "dot row at (70, 70)",
                "wire (10, 20.5)-(30, 20.5) meets lead (30, 20)-(40, 20) 0.5 px off its line"}));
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
