// Experiments from bug reports: some once froze the computation (a wire from
// a terminal to itself made the parallel step rename one element for ever)
// and now compute at once, to a result or to the give-up message; others
// gave meters wrong readings.

#include <gtest/gtest.h>

#include "compute/compute_circuit.h"
#include "compute/experiment_fixture.h"
#include "compute/main_solve.h"
#include "model/circuit_file.h"
#include "model/numbers.h"
#include "support/earlier_circuits.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

void load_case(GlobalState& state, const char* file) {
  ASSERT_TRUE(
      load_circuit_file_bytes(state, Board::Experiment, test_support::read_fixture(file), kDefaultFileKey));
  ASSERT_FALSE(state.experiment_wires.empty());
}

// The fuzzer's finds were damaged files; the "-circuit" files hold the
// circuits an earlier reader made of them, which the computation met
// (today's reader skips their wires to parts the board has not).
TEST(BugReportFiles, ComputeToAMessage) {
  struct Case {
    const char* file;
    CircuitMessage message;
  };
  for (const Case c : {Case{"cases/compute-hang-1-circuit.aie", CircuitMessage::Closed},
                       Case{"cases/compute-hang-2-circuit.aie", CircuitMessage::Closed},
                       Case{"cases/diagram-hang-min-circuit.aie", CircuitMessage::OpenSource}}) {
    SCOPED_TRACE(c.file);
    GlobalState state = test_support::earlier_circuit(c.file, Board::Experiment);
    ASSERT_FALSE(state.experiment_wires.empty());
    test::RecordingObserver view;
    compute_circuit(state, view);
    EXPECT_EQ(state.circuit_message, c.message);
    EXPECT_EQ(view.calls.back(), "render with hints");
    EXPECT_EQ(state.compute_busy, 0);
  }
}

// Readings as the hint box shows them, to the last digit.
TEST(BugReportFiles, AmmeterReadings) {
  struct Case {
    const char* file;
    const char* meter;
    const char* reading;
  };
  for (const Case c : {
           // The source (r = 0) is shorted through ammeter 2; ammeter 1 lies in
           // a branch beside that short. Its node sees the short's infinite
           // current arrive and leave: no current, not an infinite one.
           Case{"cases/ammeter-beside-shorting-ammeter.aie", "理想电流表1", "0"},
           Case{"cases/ammeter-beside-shorting-ammeter.aie", "理想电流表2", "91929394959"},
           // Rheostats at 28 % of 100 Ω and at 46 % of 10 Ω: the last digits of
           // their left halves show in readings that should be zero. (Ammeters
           // 2 to 4 of the first file close a loop: ammeter_loops_test.)
           Case{"cases/ammeter-sum-order-1.aie", "理想电流表1", "-0.00241508920132"},
           Case{"cases/ammeter-sum-order-2.aie", "理想电流表1", "-4.440892098501e-016"},
           Case{"cases/ammeter-sum-order-2.aie", "理想电流表2", "-4.440892098501e-016"},
           Case{"cases/ammeter-sum-order-2.aie", "理想电流表3", "1.914893617021"},
       }) {
    SCOPED_TRACE(std::string(c.file) + " " + c.meter);
    GlobalState state;
    ASSERT_NO_FATAL_FAILURE(load_case(state, c.file));
    solve_experiment(state);
    const ComponentRecord* meter = nullptr;
    for (const ComponentRecord& component : state.experiment_components)
      if (component.name == c.meter) meter = &component;
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(format_real(meter->current), c.reading);
    EXPECT_EQ(meter->in_circuit, 1);
  }
}

}  // namespace
}  // namespace amp
