// Experiments from bug reports that once froze the computation: a wire from
// a terminal to itself made the parallel step rename one element for ever.
// Each now computes at once, to a result or to the give-up message.

#include <gtest/gtest.h>

#include "compute/compute_circuit.h"
#include "compute/experiment_fixture.h"
#include "compute/main_solve.h"
#include "model/circuit_file.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

TEST(BugReportFiles, ComputeToAMessage) {
  struct Case {
    const char* file;
    std::string_view message;
  };
  for (const Case c : {Case{"cases/compute-hang-1.aie", kMessageClosed},
                       Case{"cases/compute-hang-2.aie", kMessageTooComplex},
                       Case{"cases/diagram-hang-min.aie", kMessageOpenSource}}) {
    SCOPED_TRACE(c.file);
    GlobalState state;
    ASSERT_TRUE(load_circuit_file_bytes(state, Board::Experiment, test_support::read_fixture(c.file),
                                        kDefaultFileKey));
    ASSERT_FALSE(state.experiment_wires.empty());
    test::RecordingObserver view;
    compute_circuit(state, view);
    EXPECT_EQ(state.circuit_message, c.message);
    EXPECT_EQ(view.calls.back(), "render with hints");
    EXPECT_EQ(state.compute_busy, 0);
  }
}

}  // namespace
}  // namespace amp
