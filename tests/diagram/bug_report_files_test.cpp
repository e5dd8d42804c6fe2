// Circuits from bug reports that once froze the diagram builder: a wire from
// a terminal to itself made the parallel pass rename one element for ever.
// The build now ends at once, either drawn or refused with the builder's
// message. The fuzzer's finds were damaged files; the "-circuit" files hold
// the circuits an earlier reader made of them, which the builder met (today's
// reader skips their wires to parts the board has not).

#include <gtest/gtest.h>

#include "diagram/diagram_builder.h"
#include "support/earlier_circuits.h"
#include "support/fake_services.h"

namespace amp {
namespace {

TEST(BugReportFiles, DiagramBuildEndsDrawnOrRefused) {
  struct Case {
    const char* file;
    Board board;
  };
  for (const Case c : {Case{"cases/diagram-hang-min-circuit.aie", Board::Experiment},
                       Case{"cases/compute-hang-1-circuit.aie", Board::Experiment},
                       Case{"cases/compute-hang-2-circuit.aie", Board::Experiment},
                       Case{"cases/diagram-hang-min-circuit.aip", Board::Drawing}}) {
    const int source = static_cast<int>(c.board);
    SCOPED_TRACE(std::string(c.file) + " into board " + std::to_string(source));
    GlobalState state = test_support::earlier_circuit(c.file, c.board);
    test_support::FakeServices services;
    DiagramBuild build;
    if (build_diagram_tree(state, services, c.board, build) == 1) {
      ASSERT_EQ(services.message_boxes.size(), 1u);
      EXPECT_EQ(services.message_boxes[0].text, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
    } else {
      EXPECT_TRUE(services.message_boxes.empty());
      EXPECT_LE(build.reduced.size(), 2u);
    }
  }
}

}  // namespace
}  // namespace amp
