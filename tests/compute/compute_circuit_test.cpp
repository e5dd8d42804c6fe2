// The computation of whole experiments: the examples a pupil meets first.

#include "compute/compute_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "compute/main_solve.h"
#include "experiment_fixture.h"
#include "model/circuit_file.h"
#include "model/numbers.h"
#include "support/fixture_files.h"

namespace amp::test {
namespace {

// The factory source gives 6 V with no resistance of its own and the cold lamp has 10 Ω, so the
// loop carries 6 / 10 = 0.6 A. Later tests rest on the same values unless they set others.
TEST(ComputeCircuit, SourceAndLampLightsTheLamp) {
  Experiment e = source_loop("电灯");
  RecordingObserver observer;
  // The observer is pointed at the state's own flag before the computation starts, so it can note
  // the flag's value at the moment of rendering: 1 then, and 0 again once compute_circuit returns.
  observer.busy = &e.state.compute_busy;
  compute_circuit(e.state, observer);
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_EQ(observer.calls, (std::vector<std::string>{"clear", "render with hints"}));
  EXPECT_EQ(observer.busy_while_rendering, 1);
  EXPECT_EQ(e.state.compute_busy, 0);
  const ComponentRecord& lamp = e.named("电灯1");
  // For a lamp word4 holds its brightness class. In these tests 2 V gives 1, 4 V gives 2, 6 V
  // gives 3, and 12 V burns it out with 5.
  EXPECT_EQ(lamp.word4, 3);
  EXPECT_EQ(lamp.in_circuit, 1);

  const ElementResults results = e.solve();
  ASSERT_EQ(results.size(), 2u);
  // The arguments after the name are the potentials at "∧" and "∨", then the current counted from
  // "∧" to "∨" through the element. The source drives its current out at "∧", so its own is
  // negative.
  EXPECT_TRUE(result_is(results, 1, "电源1", 6, 0, -0.6));
  EXPECT_TRUE(result_is(results, 2, "电灯1", 6, 0, 0.6));
}

// With the lamp turned round its "∨" end lies at 6 V, so the current is (0 - 6) / 10 = -0.6 A. The
// brightness class stays 3, as it does not depend on the direction.
TEST(ComputeCircuit, ReversedLampGetsNegativeCurrent) {
  Experiment e = source_loop("电灯", true);
  const ElementResults results = e.solve();
  EXPECT_TRUE(result_is(results, 2, "电灯1", 0, 6, -0.6));
  EXPECT_EQ(e.named("电灯1").word4, 3);
}

TEST(ComputeCircuit, IdealMetersReadSeriesCircuit) {
  // EMF 6 V, r = 1 Ω; ideal ammeter, R1 = R2 = 10 Ω, ideal voltmeter across R2.
  Experiment e;
  e.add("电源");
  e.add("流表双");
  e.add("电阻");
  e.add("电阻");
  e.add("压表双");
  e.named("电源1").resistance = 1.0;
  e.named("电阻1").resistance = 10.0;
  e.named("电阻2").resistance = 10.0;
  e.wire("电源1∧", "理想电流表1∧");
  e.wire("理想电流表1∨", "电阻1∧");
  e.wire("电阻1∨", "电阻2∧");
  e.wire("电阻2∨", "电源1∨");
  // The voltmeter's "∧" sits on the higher end of R2, so the reading is positive. It must not load
  // R2: the current stays 6 / (1 + 10 + 10) = 0.2857 A and R2 drops ten times that, 2.857 V.
  e.wire("理想电压表1∧", "电阻2∧");
  e.wire("理想电压表1∨", "电阻2∨");
  e.solve();
  EXPECT_EQ(format_real(e.named("理想电流表1").current), "0.2857142857143");
  EXPECT_EQ(e.named("理想电流表1").in_circuit, 1);
  EXPECT_EQ(format_real(e.named("理想电压表1").voltage), "2.857142857143");
  // An ideal voltmeter counts as in the circuit although it draws no current from it.
  EXPECT_EQ(e.named("理想电压表1").in_circuit, 1);
}

// Three lamps of 10 Ω share 6 V: 0.2 A and 2 V each, with the potentials falling 6, 4, 2, 0. The
// tolerance allows for rounding in the differences.
TEST(ComputeCircuit, ThreeLampsInSeriesGlowRed) {
  Experiment e;
  e.add("电源");
  for (int i = 0; i < 3; ++i) e.add("电灯");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电灯1∨", "电灯2∧");
  e.wire("电灯2∨", "电灯3∧");
  e.wire("电灯3∨", "电源1∨");
  const ElementResults results = e.solve();
  for (const char* lamp : {"电灯1", "电灯2", "电灯3"}) {
    const ElementResult* r = find_result(results, lamp);
    ASSERT_NE(r, nullptr) << lamp;
    EXPECT_NEAR(r->potential_up - r->potential_down, 2.0, 1e-12) << lamp;
    EXPECT_EQ(e.named(lamp).word4, 1) << lamp;
  }
}

TEST(ComputeCircuit, BellAtTwoThirdsOfItsRatingRings) {
  // Bell 5 Ω rated 3 V in series with the 10 Ω lamp: 2.0 V on the bell.
  Experiment e;
  e.add("电源");
  e.add("电铃");
  e.add("电灯");
  e.wire("电源1∧", "电铃1∧");
  e.wire("电铃1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.solve();
  // The current is 6 / (5 + 10) = 0.4 A, which leaves 2 V on the bell, just enough to ring, and 4
  // V on the lamp, hence its middle class 2.
  EXPECT_EQ(e.named("电铃1").word4, 1);
  EXPECT_EQ(e.named("电铃1").in_circuit, 1);
  EXPECT_EQ(e.named("电灯1").word4, 2);
}

// Expected values for one slider position. At 30 the left half has 15 Ω, so the current is 6 / (15
// + 10) = 0.24 A and the lamp gets 2.4 V. At 0 the half has no resistance and the lamp gets the
// full 6 V.
struct RheostatCase {
  int position;
  double half_down;  // potential of 变阻器1左∨
  double current;
  int lamp_class;
};

// Only the left half is wired. It shows up in the results as an element of its own, named after
// the rheostat with "左" added, and its "∨" end shares a node with the lamp's "∧".
TEST(ComputeCircuit, RheostatAsVariableResistor) {
  for (const RheostatCase& c : {RheostatCase{30, 2.4, 0.24, 1}, RheostatCase{0, 6.0, 0.6, 3}}) {
    Experiment e;
    e.add("电源");
    e.add("变阻器");
    e.add("电灯");
    e.named("变阻器1").word4 = c.position;
    e.wire("电源1∧", "变阻器1左∧");
    e.wire("变阻器1左∨", "电灯1∧");
    e.wire("电灯1∨", "电源1∨");
    const ElementResults results = e.solve();
    const ElementResult* lamp = find_result(results, "电灯1");
    ASSERT_NE(lamp, nullptr) << c.position;
    EXPECT_NEAR(lamp->current, c.current, 1e-12) << c.position;
    EXPECT_NEAR(lamp->potential_up, c.half_down, 1e-12) << c.position;
    EXPECT_EQ(e.named("电灯1").word4, c.lamp_class) << c.position;
    if (c.position == 30) {
      EXPECT_TRUE(result_is(results, 2, "变阻器1左", 6, 2.4, 0.24));
    }
  }
}

TEST(ComputeCircuit, LampBurnsOutAndOpensTheCircuit) {
  Experiment e = source_loop("电灯");
  // word8 is the source's voltage. Twice the usual 6 V is too much for the lamp.
  e.named("电源1").word8 = 12.0;
  const ElementResults results = e.solve();
  EXPECT_EQ(e.named("电灯1").word4, 5);
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
  // The results describe the circuit after the burn-out, not the moment before it: the lamp has no
  // entry, and the source keeps its 12 V across open ends with no current.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(result_is(results, 1, "电源1", 12, 0, 0));
}

TEST(ComputeCircuit, WireAcrossTheSourceIsAShort) {
  // With 0.5 Ω inside, the source drives 6 / 0.5 = 12 A. With none the quotient has no finite
  // value, and kInfiniteValue is reported with the source's usual minus sign.
  for (const auto& [r, current] : {std::pair{0.5, -12.0}, std::pair{0.0, -kInfiniteValue}}) {
    Experiment e;
    e.add("电源");
    e.named("电源1").resistance = r;
    e.wire("电源1∧", "电源1∨");
    const ElementResults results = e.solve();
    EXPECT_EQ(e.state.short_circuit, 1);
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Shorted);
    // Both potentials are 0 because the wire makes one node of the two terminals.
    EXPECT_TRUE(result_is(results, 1, "电源1", 0, 0, current));
  }
}

// A part of no resistance switched across the source beside a lamp: a
// resistor read so from a file, or an old file's general ammeter.
TEST(ComputeCircuit, PartOfNoResistanceAcrossTheSourceIsAShort) {
  for (const char* kind : {"电阻", "流表单"}) {
    Experiment e;
    e.add("电源");
    e.add("开关");
    e.add("电灯");
    e.add("流表双");
    const std::string part = e.at(e.add(kind)).name;
    e.named(part).resistance = 0.0;
    // Closes the switch; with it open the part would not lie across the source and the lamp would
    // light.
    e.named("开关1").word4 = 1;
    e.wire("电源1∧", "理想电流表1∧");
    e.wire("理想电流表1∨", "电灯1∧");
    e.wire("电灯1∨", "电源1∨");
    e.wire("电源1∧", "开关1∧");
    e.wire("开关1∨", part + "∧");
    e.wire(part + "∨", "电源1∨");
    const ElementResults results = e.solve();
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Shorted) << kind;
    EXPECT_EQ(e.state.short_circuit, 1) << kind;
    EXPECT_EQ(e.named("电灯1").word4, 0) << kind;
    EXPECT_TRUE(result_is(results, 1, "电源1", 0, 0, -kInfiniteValue)) << kind;
    // The source is the one element listed: the lamp and the ideal ammeter beside the short get no
    // entry.
    EXPECT_EQ(results.size(), 1u) << kind;
  }
}

TEST(ComputeCircuit, SourceWiredAtOneEndOnlyIsNotSolved) {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电源1∨", "");
  // Not even the source is listed here, unlike the burnt-out lamp's circuit, where both of its
  // ends are wired and it keeps an entry with zero current.
  EXPECT_TRUE(e.solve().empty());
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
  EXPECT_EQ(e.named("电灯1").in_circuit, 0);
}

TEST(ComputeCircuit, DiodeConductsOnlyForward) {
  for (bool forward : {true, false}) {
    Experiment e;
    e.add("电源");
    e.add("二极管");
    e.add("电灯");
    // Forward means the diode's "∧" faces the source's "∧". It then drops no voltage, so the lamp
    // gets the same 0.6 A as it would alone.
    e.wire("电源1∧", forward ? "二极管1∧" : "二极管1∨");
    e.wire(forward ? "二极管1∨" : "二极管1∧", "电灯1∧");
    e.wire("电灯1∨", "电源1∨");
    const ElementResults results = e.solve();
    const ElementResult* lamp = find_result(results, "电灯1");
    if (forward) {
      EXPECT_EQ(e.named("二极管1").word4, 1);
      ASSERT_NE(lamp, nullptr);
      EXPECT_NEAR(lamp->current, 0.6, 1e-12);
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
    } else {
      EXPECT_EQ(e.named("二极管1").word4, 0);
      // A blocking diode opens the only path, so the lamp has no entry and find_result gives null.
      // That is why the pointer is asserted in the forward branch alone.
      EXPECT_EQ(lamp, nullptr);
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
    }
  }
}

TEST(ComputeCircuit, CompleteGraphOfFiveNodesIsBeyondTheReductionAndSolvedByNodalAnalysis) {
  // Source across nodes 1 and 2, a resistor on every edge of the five nodes:
  // 2R/5 between any two of them.
  for (const int reduction_only : {1, 0}) {
    Experiment e;
    e.add("电源");
    // The braces name what else hangs on each node: the source's ends on the first two, nothing on
    // the other three. Five nodes have 5 * 4 / 2 = 10 edges, which with the source makes the 11
    // results expected below.
    add_complete_graph(e, {{"电源1∧"}, {"电源1∨"}, {}, {}, {}});
    e.state.reduction_only = reduction_only;
    const ElementResults results = e.solve();
    // Reduction alone must give up with a message and no results, and must not fall back on nodal
    // analysis.
    if (reduction_only == 1) {
      EXPECT_TRUE(results.empty());
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::TooComplex);
      EXPECT_EQ(e.state.nodal_analysis_used, 0);
      continue;
    }
    const ComponentRecord& source = e.named("电源1");
    const double current = source.word8 / (source.resistance + 2.0 * e.named("电阻1").resistance / 5.0);
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
    EXPECT_EQ(e.state.nodal_analysis_used, 1);
    ASSERT_EQ(results.size(), 11u);
    EXPECT_NEAR(results.at(1).current, -current, 1e-12);
  }
}

// A ladder of 30 000 rungs (one resistor along, one down to the source's
// "∨" end, and again) nests its records 30 000 deep: the potentials are
// handed down them without a call for each level, and every resistor's
// current is the one its voltage drives.
TEST(ComputeCircuit, ALadderNestedThirtyThousandDeepIsSolved) {
  Experiment e;
  e.add("电源");
  // The factory's resistor, copied under each name (the factory looks
  // through every part for a free number).
  const ComponentRecord resistor = e.at(e.add("电阻"));
  // Numbering starts at 2 because the factory's own resistor is number 1. Odd numbers run along
  // the ladder, even ones are the rungs.
  for (int k = 2; k <= 60000; ++k) {
    ComponentRecord copy = resistor;
    copy.name = "电阻" + std::to_string(k);
    e.state.experiment_components.push_back(copy);
  }
  std::string at = "电源1∧";
  for (int k = 1; k <= 60000; k += 2) {
    const std::string along = "电阻" + std::to_string(k), rung = "电阻" + std::to_string(k + 1);
    e.wire(at, along + "∧");
    e.wire(along + "∨", rung + "∧");
    e.wire(rung + "∨", "电源1∨");
    // The next resistor along starts where this one ended, so that node joins three resistors,
    // except at the last rung.
    at = along + "∨";
  }
  const ElementResults results = e.solve();
  ASSERT_EQ(results.size(), 60001u);
  std::unordered_map<std::string, double> resistance_of;
  // A map by name spares a search through some 60 000 records for each result.
  for (const ComponentRecord& c : e.state.experiment_components) resistance_of[c.name] = c.resistance;
  int obeying = 0;
  for (const ElementResult& r : results) {
    // The source is skipped, since its voltage is not its current times its resistance.
    if (!r.name.starts_with("电阻")) continue;
    const double resistance = resistance_of.at(r.name);
    obeying += std::fabs((r.potential_up - r.potential_down) - r.current * resistance) <= 1e-9 ? 1 : 0;
  }
  // Counting the resistors that obey Ohm's law gives one failure message instead of up to 60 000.
  EXPECT_EQ(obeying, 60000);
}

TEST(ComputeCircuit, NothingToSolveCoolsLampAndFlasks) {
  Experiment e;
  e.add("电源");
  e.add("温变电灯");
  e.add("电热烧瓶");
  // The references are taken after the last add, as a growing list may move its records.
  ComponentRecord& lamp = e.named("温变电灯1");
  lamp.resistance = 17.0;
  ComponentRecord& flask = e.named("电热烧瓶1");
  flask.word4 = 1;
  flask.word14 = 120.0;
  flask.word16 = 55.0;
  e.solve();  // no wires at all
  // The values set above stand for the heat of an earlier run. Finding nothing to solve must still
  // reset them: the lamp to its cold 10 Ω, the flask's word16 to 20 rather than 0.
  EXPECT_EQ(lamp.resistance, 10.0);
  EXPECT_EQ(flask.word4, 0);
  EXPECT_EQ(flask.word14, 0.0);
  EXPECT_EQ(flask.word16, 20.0);
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
}

// Every reading of every example is 0 or a real share of the largest of its
// quantity in the circuit: the balanced bridge's galvanometer reads exactly 0
// where the arithmetic left a residue, in the words every reading, needle and
// grade shows and in the results the current's flows are made of.
TEST(ComputeCircuit, RoundingResidueReadsZero) {
  // A NaN fails both comparisons and so counts as unsettled.
  const auto settled = [](double value, double largest) {
    return value == 0.0 || std::fabs(value) >= kNegligibleShare * largest;
  };
  // Infinite values count as 0 here. Otherwise one short-circuit current would become the largest,
  // and ordinary readings beside it would look like residue.
  const auto magnitude = [](double value) {
    return std::isfinite(value) && std::fabs(value) < kInfiniteValue ? std::fabs(value) : 0.0;
  };
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AMPELUNE_EXAMPLES)) {
    if (entry.path().extension() != ".aie") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++examples;
    GlobalState state;
    ASSERT_TRUE(load_circuit_file_bytes(
        state, Board::Experiment, test_support::read_file_bytes(entry.path().string()), kDefaultFileKey));
    RecordingObserver observer;
    RecomputeMemo memo;
    compute_circuit(state, observer, memo);
    // Currents and voltages each have their own largest value, taken from the results. The
    // components' readings are then held against the same two.
    double largest_current = 0.0, largest_voltage = 0.0;
    for (const ElementResult& r : memo.results) {
      largest_current = std::max(largest_current, magnitude(r.current));
      largest_voltage = std::max(largest_voltage, magnitude(r.potential_up - r.potential_down));
    }
    for (const ElementResult& r : memo.results) EXPECT_TRUE(settled(r.current, largest_current)) << r.name;
    for (const ComponentRecord& c : state.experiment_components) {
      EXPECT_TRUE(settled(c.current, largest_current)) << c.name << " " << c.current;
      EXPECT_TRUE(settled(c.voltage, largest_voltage)) << c.name << " " << c.voltage;
      if (entry.path().filename() == "14_wheatstone_bridge.aie" && c.kind == Kind::Galvanometer) {
        // Being in the circuit shows that the zero below is a computed reading and not that of a
        // meter left out.
        EXPECT_EQ(c.in_circuit, 1);
        EXPECT_EQ(c.current, 0.0) << "the bridge is balanced";
      }
    }
  }
  // Guards against a missing or nearly empty examples folder, where the loop would check little or
  // nothing and still pass.
  EXPECT_GE(examples, 15);
}

}  // namespace
}  // namespace amp::test
