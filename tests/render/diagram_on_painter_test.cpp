// The diagrams of the demo files, drawn with their symbol pictures on an
// ImageCanvas and on a PainterCanvas over an image, from either side: the
// same pixels.

#include <gtest/gtest.h>

#include <string>

#include "diagram/diagram_builder.h"
#include "diagram/render/component_symbol.h"
#include "diagram/render/diagram_symbols.h"
#include "diagram/render/node_renderer.h"
#include "model/circuit_file.h"
#include "platform/image_canvas.h"
#include "platform/painter_canvas.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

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

}  // namespace
}  // namespace amp
