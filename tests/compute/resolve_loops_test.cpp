// The re-solve loops of one computation (diode, heating, burn-out) and the
// cases that must never stop a computation or leak a NaN.

#include <gtest/gtest.h>

#include <cmath>

#include "compute/main_solve.h"
#include "experiment_fixture.h"
#include "model/numbers.h"

namespace amp::test {
namespace {

TEST(HeatingCorrection, HotResistanceComesFromTheFirstSolve) {
  Experiment e = source_loop("温变电灯");
  const ElementResults first = e.solve();
  // 0.6 A cold: 10 + 0.8 × 10 × 0.6 = 14.8 Ω, solved again with that.
  EXPECT_DOUBLE_EQ(e.named("温变电灯1").resistance, 14.8);
  EXPECT_NEAR(find_result(first, "温变电灯1")->current, 6.0 / 14.8, 1e-12);
  // The next run starts from the hot resistance, so an unchanged circuit
  // reads differently from run to run.
  const ElementResults second = e.solve();
  EXPECT_NEAR(e.named("温变电灯1").resistance, 10.0 + 8.0 * 6.0 / 14.8, 1e-12);
  EXPECT_GT(find_result(second, "温变电灯1")->current, find_result(first, "温变电灯1")->current);
}

TEST(HeatingCorrection, LampOutsideTheCircuitStaysCold) {
  Experiment e = source_loop("电灯");
  const std::size_t lamp = e.add("温变电灯");
  e.at(lamp).resistance = 13.0;    // hot from an earlier run
  e.wire("电源1∧", "温变电灯1∧");  // hangs by one end
  e.solve();
  EXPECT_EQ(e.at(lamp).resistance, 10.0);
  EXPECT_EQ(e.at(lamp).word4, 0);
}

// Source, forward diode, then the load part between the diode's "∨" and the source's "∨".
struct DiodeCase {
  const char* what;
  double emf;
  bool temperature_lamp;
  bool second_lamp;  // a lamp rated 12 V beside the first
};

TEST(DiodeInLaterPasses, StateMatchesTheLastSolve) {
  for (const DiodeCase& c :
       {DiodeCase{"heating", 6.0, true, false}, DiodeCase{"burn-out", 12.0, false, true}}) {
    Experiment e;
    e.add("电源");
    e.named("电源1").word8 = c.emf;
    e.add("二极管");
    e.add(c.temperature_lamp ? "温变电灯" : "电灯");
    const std::string lamp = c.temperature_lamp ? "温变电灯1" : "电灯1";
    e.wire("电源1∧", "二极管1∧");
    e.wire("二极管1∨", lamp + "∧");
    e.wire(lamp + "∨", "电源1∨");
    if (c.second_lamp) {
      e.add("电灯");
      e.named("电灯2").word14 = 12.0;
      e.wire("二极管1∨", "电灯2∧");
      e.wire("电灯2∨", "电源1∨");
    }
    const ElementResults results = e.solve();
    EXPECT_EQ(e.named("二极管1").word4, 1) << c.what;
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed) << c.what;
    const ElementResult* lit = find_result(results, c.second_lamp ? "电灯2" : lamp);
    ASSERT_NE(lit, nullptr) << c.what;
    EXPECT_GT(lit->current, 0.1) << c.what;
    if (c.second_lamp) {
      EXPECT_EQ(e.named("电灯1").word4, 5);
    }
  }
}

TEST(BurnOut, OnlyStrictlyAboveTheLimitAndCascading) {
  // A lamp at exactly 1.2 times its rating survives.
  {
    Experiment e = source_loop("电灯");
    e.named("电源1").word8 = 7.2;
    e.solve();
    EXPECT_EQ(e.named("电灯1").word4, 4);
  }
  // Two lamps in parallel, in series with a third: when the weaker parallel
  // lamp burns, more voltage reaches the other, which burns in the next pass.
  {
    Experiment e;
    e.add("电源");
    for (int i = 0; i < 3; ++i) e.add("电灯");
    e.named("电源1").word8 = 12.0;
    e.named("电灯1").word14 = 4.0;  // gets 4 V of 12, then 6 V
    e.named("电灯2").word14 = 3.0;  // gets 4 V > 3.6 V: burns first
    e.named("电灯3").word14 = 20.0;
    e.wire("电源1∧", "电灯1∧");
    e.wire("电源1∧", "电灯2∧");
    e.wire("电灯1∨", "电灯3∧");
    e.wire("电灯2∨", "电灯3∧");
    e.wire("电灯3∨", "电源1∨");
    e.solve();
    EXPECT_EQ(e.named("电灯2").word4, 5);
    EXPECT_EQ(e.named("电灯1").word4, 5);
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::OpenSource);
  }
}

TEST(MainSolve, UnreducibleNetworkAsideDoesNotStopTheSource) {
  Experiment e = source_loop("电灯");
  add_complete_graph(e, std::vector<std::vector<std::string>>(5));  // joined to nothing else
  const ElementResults results = e.solve();
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_TRUE(result_is(results, 2, "电灯1", 6, 0, 0.6));
  EXPECT_EQ(results.size(), 2u);
}

bool all_finite(const ElementResults& results, const OneBased<ComponentRecord>& components) {
  for (const ElementResult& r : results)
    if (!std::isfinite(r.potential_up) || !std::isfinite(r.potential_down) || !std::isfinite(r.current))
      return false;
  for (const ComponentRecord& c : components)
    if (!std::isfinite(c.current) || !std::isfinite(c.voltage) || !std::isfinite(c.multimeter_reading) ||
        !std::isfinite(c.resistance))
      return false;
  return true;
}

TEST(ZeroResistance, NeverDividesByZero) {
  struct Case {
    const char* what;
    double r;
    std::vector<double> resistors;  // in parallel on the source
    CircuitMessage message;
    double source_current;
  };
  for (const Case& c : {Case{"lone 0 Ω resistor", 0.0, {0.0}, CircuitMessage::Shorted, -kInfiniteValue},
                        Case{"0 Ω beside 10 Ω", 0.0, {0.0, 10.0}, CircuitMessage::Shorted, -kInfiniteValue},
                        Case{"0 Ω beside 10 Ω behind 1 Ω", 1.0, {0.0, 10.0}, CircuitMessage::Shorted, -6.0},
                        Case{"two 0 Ω behind 1 Ω", 1.0, {0.0, 0.0}, CircuitMessage::Shorted, -6.0}}) {
    Experiment e;
    e.add("电源");
    e.named("电源1").resistance = c.r;
    for (double r : c.resistors) {
      ComponentRecord& resistor = e.at(e.add("电阻"));
      resistor.resistance = r;
      e.wire("电源1∧", resistor.name + "∧");
      e.wire(resistor.name + "∨", "电源1∨");
    }
    const ElementResults results = e.solve();
    EXPECT_EQ(e.state.circuit_message, c.message) << c.what;
    ASSERT_FALSE(results.empty()) << c.what;
    EXPECT_NEAR(results.at(1).current, c.source_current, 1e-9) << c.what;
    EXPECT_TRUE(all_finite(results, e.state.experiment_components)) << c.what;
  }
}

}  // namespace
}  // namespace amp::test
