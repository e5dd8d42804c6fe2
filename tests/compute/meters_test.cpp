// The multimeter's ranges, ideal ammeters and voltmeters.

#include <gtest/gtest.h>

#include <cmath>

#include "compute/ammeters.h"
#include "compute/indexed_nets.h"
#include "compute/main_solve.h"
#include "compute/ohmmeter.h"
#include "compute/voltmeters.h"
#include "experiment_fixture.h"
#include "model/numbers.h"

namespace amp::test {
namespace {

// The multimeter on `selector`, no power source.
Experiment multimeter_on(int selector) {
  Experiment e;
  e.add("多用表");
  e.named("多用表1").word4 = selector;
  return e;
}

TEST(Ohmmeter, MeasuresTheResistorBetweenItsProbes) {
  Experiment e = multimeter_on(6);
  e.add("电阻");  // 5 Ω
  e.wire("多用表1∧", "电阻1∧");
  e.wire("多用表1∨", "电阻1∨");
  const ElementResults results = e.solve();
  const ComponentRecord& meter = e.named("多用表1");
  EXPECT_EQ(meter.multimeter_reading, 5.0);
  EXPECT_EQ(meter.in_circuit, 1);
  // 1.5 V behind 20 Ω: 0.06 A, 0.3 V across the resistor, at the "∨" probe.
  EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 0.3, 0.06));
  EXPECT_TRUE(result_is(results, 2, "电阻1", 0.0, 0.3, -0.06));
  EXPECT_EQ(results.at(2).ohmmeter, 1);
}

TEST(Ohmmeter, JoinedProbesReadZeroAndOpenProbesInfinity) {
  {
    Experiment e = multimeter_on(6);
    e.wire("多用表1∧", "多用表1∨");
    const ElementResults results = e.solve();
    EXPECT_EQ(e.named("多用表1").multimeter_reading, 0.0);
    EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 0.0, 0.075));
  }
  {
    Experiment e = multimeter_on(2);
    e.add("开关");  // open
    e.wire("多用表1∧", "开关1∧");
    e.wire("多用表1∨", "开关1∨");
    const ElementResults results = e.solve();
    EXPECT_EQ(e.named("多用表1").multimeter_reading, kInfiniteValue);
    EXPECT_EQ(e.named("多用表1").in_circuit, 1);
    EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 9.0, 0.0));
  }
}

TEST(Ohmmeter, DanglingResistorsLeaveTheProbesOpen) {
  Experiment e = multimeter_on(3);
  e.add("电阻");
  e.add("电阻");
  e.wire("多用表1∧", "电阻1∧");
  e.wire("多用表1∨", "电阻2∨");
  const ElementResults results = e.solve();
  EXPECT_EQ(e.named("多用表1").multimeter_reading, kInfiniteValue);
  EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 1.5, 0.0));
}

TEST(Ohmmeter, RunsBesideAnOpenSourceAndMeasuresNetworksBeyondTheReduction) {
  // A resistor on every edge of five nodes, the probes on two of them: 2R/5,
  // or the give-up message when only the reduction may solve.
  for (const int reduction_only : {1, 0}) {
    Experiment e = multimeter_on(6);
    e.add("电源");
    e.wire("电源1∧", "多用表1∧");  // the source is wired at one end only
    add_complete_graph(e, {{"多用表1∧"}, {"多用表1∨"}, {}, {}, {}});
    e.state.reduction_only = reduction_only;
    const ElementResults results = e.solve();
    EXPECT_EQ(e.named("多用表1").in_circuit, 1);
    if (reduction_only == 1) {
      EXPECT_TRUE(results.empty());
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::ProbesTooComplex);
      EXPECT_EQ(e.named("多用表1").multimeter_reading, kInfiniteValue);
      continue;
    }
    const double reading = 2.0 * e.named("电阻1").resistance / 5.0;
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
    EXPECT_EQ(e.state.nodal_analysis_used, 1);
    EXPECT_NEAR(e.named("多用表1").multimeter_reading, reading, 1e-12);
    const double current = 1.5 / (20.0 + reading);
    EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 1.5 - 20.0 * current, current));
    EXPECT_EQ(results.size(), 11u);
  }
}

TEST(Ohmmeter, ProbeInNoNetMeasuresAnOpenCircuit) {
  // A probe wire whose other end is free (as a file may hold) puts the probe
  // in no net.
  Experiment e = multimeter_on(6);
  e.add("电阻");
  e.wire("多用表1∧", "电阻1∧");
  e.wire("多用表1∨", "");
  const ElementResults results = e.solve();
  EXPECT_EQ(e.named("多用表1").multimeter_reading, kInfiniteValue);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 1.5, 0.0));
}

// Source and temperature-dependent lamp, the multimeter's probes across the
// lamp: the measured network holds the source.
Experiment live_measurement(std::string_view lamp_kind) {
  Experiment e = multimeter_on(6);
  e.add("电源");
  e.add(lamp_kind);
  const std::string lamp = e.state.experiment_components.back().name;
  e.wire("电源1∧", lamp + "∧");
  e.wire(lamp + "∨", "电源1∨");
  e.wire("多用表1∧", lamp + "∧");
  e.wire("多用表1∨", lamp + "∨");
  return e;
}

TEST(Ohmmeter, LiveNetworkLiftsTheProbesOncePerRun) {
  // The heating correction solves twice; the probes must rise 25 px once,
  // and the lamp heats by one step although the run computes twice.
  Experiment e = live_measurement("温变电灯");
  const ComponentRecord before = e.named("多用表1");
  e.solve();
  const ComponentRecord& meter = e.named("多用表1");
  EXPECT_EQ(meter.red_probe_y, before.red_probe_y - 25);
  EXPECT_EQ(meter.black_probe_y, before.black_probe_y - 25);
  EXPECT_EQ(meter.red_probe_x, before.red_probe_x);
  EXPECT_EQ(meter.in_circuit, 0);
  EXPECT_EQ(meter.multimeter_reading, kInfiniteValue);
  EXPECT_EQ(e.state.experiment_wires.size(), 2u);  // the probe wires are gone
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_EQ(e.named("温变电灯1").in_circuit, 1);
  EXPECT_DOUBLE_EQ(e.named("温变电灯1").resistance, 14.8);  // 10 Ω cold and 0.6 A: 10 + 0.8 × 10 × 0.6
}

TEST(Ohmmeter, LiveNetworkWithForwardDiodeDoesNotMeasureAgain) {
  // The diode's second solve rebuilds the nets after the probe wires went.
  Experiment e = multimeter_on(6);
  e.add("电源");
  e.add("二极管");
  e.add("电灯");
  e.wire("电源1∧", "二极管1∧");
  e.wire("二极管1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("多用表1∧", "电源1∧");
  e.wire("多用表1∨", "电灯1∧");
  const int y = e.named("多用表1").red_probe_y;
  const ElementResults results = e.solve();
  EXPECT_EQ(e.named("多用表1").red_probe_y, y - 25);
  EXPECT_EQ(e.named("二极管1").word4, 1);
  ASSERT_NE(find_result(results, "电灯1"), nullptr);
  EXPECT_NEAR(find_result(results, "电灯1")->current, 0.6, 1e-12);
}

TEST(Ohmmeter, LiveNetworkIsSolvedWithoutTheLiftedProbeWires) {
  // The source reaches the lamp only through the "∧" probe's tip. Once the
  // probes are lifted that path is gone: the lamp must not stay lit, and a
  // second run must find the same.
  Experiment e = multimeter_on(6);
  e.add("电源");
  e.add("电灯");
  e.wire("电源1∧", "多用表1∧");
  e.wire("多用表1∧", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("多用表1∨", "电灯1∨");
  const int y = e.named("多用表1").red_probe_y;
  for (int run = 1; run <= 2; ++run) {
    EXPECT_TRUE(e.solve().empty()) << run;  // the source is wired at one end only
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource) << run;
    EXPECT_EQ(e.state.experiment_wires.size(), 1u) << run;
    EXPECT_EQ(e.named("电灯1").word4, 0) << run;
    EXPECT_EQ(e.named("电灯1").in_circuit, 0) << run;
    EXPECT_EQ(e.named("多用表1").red_probe_y, y - 25) << run;
  }
}

TEST(NetworkContainsSource, LooksThroughNestedPseudoComponents) {
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.add("变阻器");
  PseudoRegistry registry;
  registry.push_back({"拟组件1", "-", {"电阻1∧", "电源1∨"}, {}, 0, 0, 0});
  registry.push_back({"拟组件2", "|", {"变阻器1左∧", "拟组件1∨"}, {}, 0, 0, 0});
  registry.push_back({"拟组件3", "|", {"变阻器1左∧", "电阻1∨"}, {}, 0, 0, 0});
  const ComponentTable c(e.state.experiment_components);
  EXPECT_TRUE(network_contains_source("拟组件2", c, registry));
  EXPECT_FALSE(network_contains_source("拟组件3", c, registry));
  EXPECT_FALSE(network_contains_source("变阻器1左", c, registry));
  EXPECT_TRUE(network_contains_source("电源1", c, registry));
}

TEST(Multimeter, CurrentAndVoltageRanges) {
  for (int selector : {20, 15}) {
    Experiment e = multimeter_on(selector);
    e.add("电源");
    e.add("电灯");
    if (selector == 20) {  // in series with the lamp
      e.wire("电源1∧", "多用表1∧");
      e.wire("多用表1∨", "电灯1∧");
    } else {  // across the lamp
      e.wire("电源1∧", "电灯1∧");
      e.wire("多用表1∧", "电灯1∧");
      e.wire("多用表1∨", "电灯1∨");
    }
    e.wire("电灯1∨", "电源1∨");
    e.solve();
    const ComponentRecord& meter = e.named("多用表1");
    EXPECT_EQ(meter.in_circuit, 1) << selector;
    EXPECT_NEAR(selector == 20 ? meter.current : meter.voltage, selector == 20 ? 0.6 : 6.0, 1e-12);
  }
}

// Source and 10 Ω resistor; the ammeters between the source's "∧" and the resistor.
Experiment ammeter_circuit(int ammeters, bool parallel, bool reversed = false) {
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.named("电阻1").resistance = 10.0;
  for (int i = 1; i <= ammeters; ++i) {
    e.add("流表双");
    const std::string a = "理想电流表" + std::to_string(i);
    const std::string up = reversed ? a + "∨" : a + "∧", down = reversed ? a + "∧" : a + "∨";
    const std::string before = parallel || i == 1 ? "电源1∧" : "理想电流表" + std::to_string(i - 1) + "∨";
    e.wire(before, up);
    if (parallel || i == ammeters) e.wire(down, "电阻1∧");
  }
  e.wire("电阻1∨", "电源1∨");
  return e;
}

TEST(Ammeters, ReadTheirBranchCurrents) {
  struct Case {
    int ammeters;
    bool parallel;
    bool reversed;
    double reading;
  };
  for (const Case& c : {Case{1, false, false, 0.6}, Case{1, false, true, -0.6}, Case{2, false, false, 0.6},
                        Case{2, true, false, 0.3}}) {
    Experiment e = ammeter_circuit(c.ammeters, c.parallel, c.reversed);
    e.solve();
    for (int i = 1; i <= c.ammeters; ++i) {
      const ComponentRecord& a = e.named("理想电流表" + std::to_string(i));
      EXPECT_NEAR(a.current, c.reading, 1e-12) << c.ammeters << c.parallel << c.reversed;
      EXPECT_EQ(a.in_circuit, 1);
    }
  }
}

TEST(Ammeters, ShortedOrIdleAmmeterKeepsItsResetValues) {
  Experiment e = ammeter_circuit(1, false);
  e.add("流表双");
  e.wire("理想电流表2∧", "理想电流表2∨");  // shorted by a wire
  e.add("流表双");
  e.add("电阻");
  e.wire("理想电流表3∧", "电阻2∧");  // in a branch of its own
  e.wire("理想电流表3∨", "电阻2∨");
  e.solve();
  for (const char* name : {"理想电流表2", "理想电流表3"}) {
    EXPECT_EQ(e.named(name).current, 0.0) << name;
    EXPECT_EQ(e.named(name).in_circuit, 0) << name;
  }
  EXPECT_NEAR(e.named("理想电流表1").current, 0.6, 1e-12);
}

TEST(Ammeters, PartsNamedLikeTheSourceOrAMeterReduceAsTheirKinds) {
  // A resistor across the ideal ammeter and one hanging from an open switch,
  // named plainly or by a pupil like an ideal ammeter and like the source:
  // the names change no reading and no result but the names.
  const auto solved = [](const char* across, const char* hanging) {
    Experiment e = ammeter_circuit(1, false);
    set_part_name(e.at(e.add("电阻")), across);
    e.wire(std::string(across) + "∧", "理想电流表1∧");
    e.wire(std::string(across) + "∨", "理想电流表1∨");
    set_part_name(e.at(e.add("电阻")), hanging);
    e.add("开关");  // open
    e.wire(std::string(hanging) + "∧", "电阻1∨");
    e.wire(std::string(hanging) + "∨", "开关1∧");
    e.wire("开关1∨", "电源1∧");
    ElementResults results = e.solve();
    for (ElementResult& r : results) r.name.clear();
    return std::pair{results, e.named("理想电流表1").current};
  };
  const auto plain = solved("电阻2", "电阻3");
  EXPECT_NEAR(plain.second, 0.6, 1e-12);
  EXPECT_EQ(solved("理想电流表9", "电源12"), plain);
}

TEST(Ammeters, PartOfNoResistanceBesideAnotherShortsAsAWireWould) {
  // The source's "∧" feeds a 10 Ω resistor and, beside it, a 0 Ω resistor
  // or a wire; the ammeter takes the current of both back to the source's
  // "∨". Both are the same short.
  for (const bool reversed : {false, true}) {
    const auto solved = [&](bool wire) {
      Experiment e;
      e.add("电源");
      e.add("电阻");
      e.add("电阻");
      e.add("流表双");
      e.named("电阻1").resistance = 10.0;
      e.named("电阻2").resistance = 0.0;
      const std::string up = reversed ? "理想电流表1∨" : "理想电流表1∧";
      const std::string down = reversed ? "理想电流表1∧" : "理想电流表1∨";
      e.wire("电源1∧", "电阻1∧");
      e.wire("电阻1∨", up);
      if (wire) {
        e.wire("电源1∧", up);
      } else {
        e.wire("电源1∧", "电阻2∧");
        e.wire("电阻2∨", up);
      }
      e.wire(down, "电源1∨");
      e.solve();
      return e;
    };
    const Experiment part = solved(false), wire = solved(true);
    EXPECT_EQ(part.state.circuit_message, CircuitMessage::Shorted) << reversed;
    EXPECT_EQ(part.state.circuit_message, wire.state.circuit_message) << reversed;
    const ComponentRecord& meter = part.state.experiment_components.at(4);
    EXPECT_EQ(meter.current, wire.state.experiment_components.at(4).current) << reversed;
    EXPECT_EQ(meter.in_circuit, wire.state.experiment_components.at(4).in_circuit) << reversed;
  }
}

TEST(Ammeters, InfiniteCurrentsCountByTheirSigns) {
  // The meter's "∧" post and the "∨" ends of three elements share one net, so
  // each element's current arrives at the meter unchanged.
  struct Case {
    double currents[3];
    double reading;
  };
  const double inf = kInfiniteValue;
  for (const Case& c :
       {Case{{inf, 0.25, 0.5}, inf}, Case{{inf, -inf, 0.25}, 0.25}, Case{{-inf, 0.5, inf}, 0.5},
        Case{{inf, inf, 0.5}, inf}, Case{{inf, -inf, -inf}, -inf}}) {
    Experiment e;
    e.add("流表双");
    const NetList nets{{"理想电流表1∧", "电阻1∨", "电阻2∨", "电阻3∨"},
                       {"理想电流表1∨", "电阻1∧", "电阻2∧", "电阻3∧"}};
    ElementResults results;
    for (int i = 0; i < 3; ++i) results.emplace_back("电阻" + std::to_string(i + 1), 0.0, 0.0, c.currents[i]);
    const ComponentTable parts(e.state.experiment_components);
    update_ammeters(nets, terminal_table_of(parts), e.state.experiment_components, results, 0);
    EXPECT_EQ(e.at(1).current, c.reading) << c.currents[0] << " " << c.currents[1] << " " << c.currents[2];
  }
}

TEST(DistributeBranchCurrent, SeriesPassesOnParallelShares) {
  PseudoRegistry registry;
  registry.push_back({"拟组件1", "|", {"理想电流表1∧", "理想电流表2∨"}, {}, 0, 0, 0});
  registry.push_back({"拟组件2", "-", {"拟组件1∨", "理想电流表3∧"}, {}, 0, 0, 0});
  BranchCurrents currents;
  distribute_branch_current("拟组件2", 0.8, registry, currents);
  const BranchCurrents expected{{"理想电流表1", -0.4}, {"理想电流表2", 0.4}, {"理想电流表3", 0.8}};
  EXPECT_EQ(currents, expected);
  currents.clear();
  distribute_branch_current("拟组件1", kInfiniteValue, registry, currents);
  EXPECT_EQ(currents, (BranchCurrents{{"理想电流表1", kInfiniteValue}, {"理想电流表2", -kInfiniteValue}}));
}

TEST(Voltmeters, ReadThroughIdleElementsAndNeedBothNodes) {
  // A voltmeter reaching the circuit through a resistor that hangs by one
  // end reads the node that resistor touches; one with a free terminal reads
  // nothing.
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.add("电阻");  // hangs from the source's "∧" node
  e.add("压表双");
  e.add("压表双");
  e.wire("电源1∧", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  e.wire("电阻2∧", "电源1∧");
  e.wire("理想电压表1∧", "电阻2∨");
  e.wire("理想电压表1∨", "电源1∨");
  e.wire("理想电压表2∨", "电源1∨");
  e.solve();
  EXPECT_NEAR(e.named("理想电压表1").voltage, 6.0, 1e-12);
  EXPECT_EQ(e.named("理想电压表1").in_circuit, 1);
  EXPECT_EQ(e.named("理想电压表2").voltage, 0.0);
  EXPECT_EQ(e.named("理想电压表2").in_circuit, 0);
}

TEST(Voltmeters, DiodeTestSwitchesOnlyAForwardDiode) {
  for (const auto& [up, switched] : {std::pair{0.5, 1}, std::pair{-0.5, 0}, std::pair{0.0, 0}}) {
    Experiment e;
    const std::size_t diode = e.add("二极管");
    const NetList nets{{"二极管1∧", "电阻1∧"}, {"二极管1∨", "电阻1∨"}};
    const ElementResults results{{"电阻1", up, 0.0, 0.1, 0}};
    EXPECT_EQ(update_voltmeters(nets, e.state.experiment_components, results, VoltmeterPass::DiodeTest),
              switched)
        << up;
    EXPECT_EQ(e.at(diode).word4, switched) << up;
    EXPECT_EQ(e.at(diode).voltage, up);
  }
}

TEST(Voltmeters, AcrossBothSolvesNeedACommonNode) {
  // The main solve's R1 and the measurement's R2 share the net of R1∨ and R2∧.
  Experiment e;
  e.add("压表双");
  const ElementResults results{{"电阻1", 6.0, 2.0, 0.2, 0}, {"电阻2", 0.5, 0.0, 0.05, 1}};
  const NetList joined{{"理想电压表1∧", "电阻1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "理想电压表1∨"}};
  update_voltmeters(joined, e.state.experiment_components, results, VoltmeterPass::MeterReadings);
  // 6 V is 4 V above the common node, which the measurement puts at 0.5 V.
  EXPECT_NEAR(e.at(1).voltage, 4.5, 1e-12);
  EXPECT_EQ(e.at(1).in_circuit, 1);
  const NetList apart{{"理想电压表1∧", "电阻1∧"}, {"电阻1∨"}, {"电阻2∧"}, {"电阻2∨", "理想电压表1∨"}};
  update_voltmeters(apart, e.state.experiment_components, results, VoltmeterPass::MeterReadings);
  EXPECT_EQ(e.at(1).voltage, 0.0);
  EXPECT_EQ(e.at(1).in_circuit, 0);
}

}  // namespace
}  // namespace amp::test
