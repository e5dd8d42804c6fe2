// Circuits a pupil builds with the less common parts: the rheostat as a
// potentiometer, the double-throw switch, general meters, the multimeter on
// every selector position, the diode beside other loads, parallel branches
// that open; and random wirings of every kind, which must obey Kirchhoff's
// laws and give ideal meters the readings of nearly ideal general ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "compute/loads.h"
#include "compute/main_solve.h"
#include "compute/nets.h"
#include "experiment_fixture.h"
#include "model/circuit_file.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "nodal_reference.h"
#include "random_experiment.h"

namespace amp::test {
namespace {

double lamp_voltage(const ElementResults& results, std::string_view lamp) {
  const ElementResult* r = find_result(results, lamp);
  return r == nullptr ? 0.0 : r->potential_up - r->potential_down;
}

TEST(PupilCircuits, RheostatAsPotentiometerAndWithBothEndsTied) {
  // 6 V across the 50 Ω coil; the lamp (10 Ω) between the slider and the
  // coil's right end, or, with both coil ends tied to the source, between
  // the slider and the source's "∨".
  for (bool both_ends : {false, true})
    for (int position : {0, 30, 50, 100}) {
      Experiment e;
      e.add("电源");
      e.add("变阻器");
      e.add("电灯");
      e.named("变阻器1").word4 = position;
      e.wire("电源1∧", "变阻器1左∧");
      e.wire("变阻器1左∨", "电灯1∧");
      if (both_ends) {
        e.wire("变阻器1左∧", "变阻器1右∨");
        e.wire("电灯1∨", "电源1∨");
      } else {
        e.wire("变阻器1右∨", "电源1∨");
        e.wire("电灯1∨", "变阻器1右∨");
      }
      const double left = 50.0 * position / 100.0, right = 50.0 - left;
      const double lamp_part = both_ends ? 10.0 : right * 10.0 / (right + 10.0);
      const double coil_part = both_ends ? left * right / 50.0 : left;  // the halves side by side
      const double expected = 6.0 * lamp_part / (coil_part + lamp_part);
      const ElementResults results = e.solve();
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed) << both_ends << position;
      EXPECT_NEAR(lamp_voltage(results, "电灯1"), expected, 1e-12) << both_ends << position;
      EXPECT_EQ(e.named("电灯1").in_circuit, expected > 0 ? 1 : 0) << both_ends << position;
    }
}

TEST(PupilCircuits, DoubleThrowSwitchLightsTheLampOfItsClosedContact) {
  struct Case {
    int state;
    int lamp1;  // brightness class
    int lamp2;
    CircuitMessage message;
  };
  for (const Case& c : {Case{0, 0, 0, CircuitMessage::OpenSource}, Case{1, 3, 0, CircuitMessage::Closed},
                        Case{2, 0, 0, CircuitMessage::OpenSource}, Case{3, 0, 3, CircuitMessage::Closed}}) {
    Experiment e;
    e.add("电源");
    e.add("双掷");
    e.add("电灯");
    e.add("电灯");
    e.named("双掷开关1").word4 = c.state;
    e.wire("电源1∧", "双掷开关1左∨");  // the common pole
    e.wire("双掷开关1左∧", "电灯1∧");  // the left contact
    e.wire("双掷开关1右∨", "电灯2∧");  // the right contact
    e.wire("电灯1∨", "电源1∨");
    e.wire("电灯2∨", "电源1∨");
    e.solve();
    EXPECT_EQ(e.state.circuit_message, c.message) << c.state;
    EXPECT_EQ(e.named("电灯1").word4, c.lamp1) << c.state;
    EXPECT_EQ(e.named("电灯2").word4, c.lamp2) << c.state;
  }
}

TEST(PupilCircuits, GeneralMetersAreResistorsThatShowTheirOwnResult) {
  // Source with r = 1 Ω; ammeter 2 Ω, then R1 10 Ω with a 1000 Ω voltmeter
  // and a 100 Ω galvanometer across it.
  Experiment e;
  e.add("电源");
  e.add("流表双");
  e.add("压表双");
  e.add("流计单");
  e.add("电阻");
  const auto make_general = [&](std::string_view ideal, std::string_view type_key, double resistance) {
    ComponentRecord& meter = e.named(ideal);
    set_part_name(meter, meter.name.substr(std::string_view("理想").size()));
    set_part_kind(meter, kind_of(type_key));
    meter.resistance = resistance;
  };
  make_general("理想电流表1", "流表单", 2.0);
  make_general("理想电压表1", "压表单", 1000.0);
  make_general("理想电流计1", "流计单", 100.0);
  e.named("电源1").resistance = 1.0;
  e.named("电阻1").resistance = 10.0;
  e.wire("电源1∧", "电流表1∧");
  e.wire("电流表1∨", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  e.wire("电压表1∧", "电阻1∧");
  e.wire("电压表1∨", "电阻1∨");
  e.wire("电流计1∨", "电阻1∧");  // turned round
  e.wire("电流计1∧", "电阻1∨");
  // Nodes: 0 the source's "∧", 1 the resistor's "∧", 2 the source's "∨".
  NodalCircuit nodal{3, 0, 2, 6.0, 1.0, {}};
  nodal.elements = {
      {"电流表1", 0, 1, 2.0}, {"电阻1", 1, 2, 10.0}, {"电压表1", 1, 2, 1000.0}, {"电流计1", 2, 1, 100.0}};
  const NodalSolution solution = solve_nodal(nodal);
  const ElementResults results = e.solve();
  const std::vector<std::string> differences = compare_with_nodal(results, nodal, solution);
  EXPECT_TRUE(differences.empty()) << differences.front();
  const double across = solution.potential[1];
  EXPECT_NEAR(e.named("电流表1").current, -solution.source_current, 1e-12);
  EXPECT_NEAR(e.named("电压表1").voltage, across, 1e-12);
  EXPECT_NEAR(e.named("电流计1").current, -across / 100.0, 1e-12);
  for (const char* meter : {"电流表1", "电压表1", "电流计1"})
    EXPECT_EQ(e.named(meter).in_circuit, 1) << meter;
}

TEST(PupilCircuits, MultimeterOnEverySelectorPosition) {
  // The multimeter across a 10 Ω resistor on the 6 V source, or in series
  // with it.
  enum class Reads { Nothing, Lifted, Volts, Amperes };
  struct Range {
    int first;
    int last;
    Reads across;
    Reads series;
  };
  constexpr std::array<Range, 5> kRanges{{{1, 1, Reads::Nothing, Reads::Nothing},
                                          {2, 6, Reads::Lifted, Reads::Lifted},
                                          {7, 11, Reads::Nothing, Reads::Nothing},
                                          {12, 16, Reads::Volts, Reads::Volts},
                                          {17, 20, Reads::Amperes, Reads::Amperes}}};
  for (const Range& range : kRanges)
    for (int selector = range.first; selector <= range.last; ++selector)
      for (bool series : {false, true}) {
        Experiment e;
        e.add("电源");
        e.add("电阻");
        e.add("多用表");
        e.named("电阻1").resistance = 10.0;
        ComponentRecord& meter = e.named("多用表1");
        meter.word4 = selector;
        const int probe_y = meter.red_probe_y;
        if (series) {
          e.wire("电源1∧", "多用表1∧");
          e.wire("多用表1∨", "电阻1∧");
        } else {
          e.wire("电源1∧", "电阻1∧");
          e.wire("多用表1∧", "电阻1∧");
          e.wire("多用表1∨", "电阻1∨");
        }
        e.wire("电阻1∨", "电源1∨");
        e.solve();
        const Reads reads = series ? range.series : range.across;
        const std::string what = std::to_string(selector) + (series ? " series" : " across");
        const ComponentRecord& m = e.named("多用表1");
        EXPECT_EQ(m.in_circuit, reads == Reads::Volts || reads == Reads::Amperes ? 1 : 0) << what;
        EXPECT_EQ(m.red_probe_y, reads == Reads::Lifted ? probe_y - 25 : probe_y) << what;
        EXPECT_EQ(m.multimeter_reading, kInfiniteValue) << what;
        EXPECT_EQ(m.voltage, reads == Reads::Volts ? 6.0 : 0.0) << what;
        // Across the resistor a current range is a short of the source.
        const double amperes = series ? 0.6 : kInfiniteValue;
        EXPECT_NEAR(m.current, reads == Reads::Amperes ? amperes : 0.0, 1e-12) << what;
        EXPECT_EQ(e.state.short_circuit, reads == Reads::Amperes && !series ? 1 : 0) << what;
        const bool lit = series ? reads == Reads::Amperes : reads != Reads::Amperes;
        EXPECT_EQ(e.named("电阻1").in_circuit, lit ? 1 : 0) << what;
      }
}

TEST(PupilCircuits, DiodeBesideOtherLoads) {
  // A: the diode in series with lamp 1, lamp 2 straight on the source.
  // B: lamp 1 then the diode, with the bell across the diode.
  struct Case {
    bool bell_across;
    bool reversed;
    int diode;
    int lamp1;
    int other;  // lamp 2's class, or 1 when the bell rings
  };
  for (const Case& c : {Case{false, false, 1, 3, 3}, Case{false, true, 0, 0, 3}, Case{true, false, 1, 3, 0},
                        Case{true, true, 0, 2, 1}}) {
    Experiment e;
    e.add("电源");
    e.add("二极管");
    e.add("电灯");
    const std::string up = c.reversed ? "二极管1∨" : "二极管1∧", down = c.reversed ? "二极管1∧" : "二极管1∨";
    std::string other;
    if (c.bell_across) {
      other = e.at(e.add("电铃")).name;
      e.wire("电源1∧", "电灯1∧");
      e.wire("电灯1∨", up);
      e.wire(down, "电源1∨");
      e.wire(other + "∧", "电灯1∨");
      e.wire(other + "∨", "电源1∨");
    } else {
      other = e.at(e.add("电灯")).name;
      e.wire("电源1∧", up);
      e.wire(down, "电灯1∧");
      e.wire("电灯1∨", "电源1∨");
      e.wire("电源1∧", other + "∧");
      e.wire(other + "∨", "电源1∨");
    }
    e.solve();
    const std::string what = std::string(c.bell_across ? "bell" : "lamp") + (c.reversed ? " reversed" : "");
    EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed) << what;
    EXPECT_EQ(e.named("二极管1").word4, c.diode) << what;
    EXPECT_EQ(e.named("电灯1").word4, c.lamp1) << what;
    EXPECT_EQ(e.named(other).word4, c.other) << what;
  }
}

TEST(PupilCircuits, DiodeWhoseLampBurnsStaysInTheCircuit) {
  // A pupil's board: the diode lights lamp 2 (rated 1.53 V) from a node fed
  // through a resistor and a lamp side by side; lamp 2 burns with lamp 4 in
  // the first pass. In the next pass lamp 2 no longer leads anywhere, so the
  // diode's new decision finds no potential on its "∨" side and it ends
  // blocking, yet in the circuit as the pass before left it.
  std::ifstream in(std::string(AMPELUNE_FIXTURES) + "/diode_beside_burnt_lamps.aie", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Experiment e;
  ASSERT_TRUE(load_circuit_file_bytes(e.state, Board::Experiment, bytes, kDefaultFileKey).has_value());
  const ElementResults results = e.solve();
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_EQ(e.named("电灯2").word4, kLampBurnt);
  EXPECT_EQ(e.named("电灯4").word4, kLampBurnt);
  EXPECT_EQ(find_result(results, "电灯2"), nullptr);
  const ComponentRecord& diode = e.named("二极管1");
  EXPECT_EQ(diode.word4, 0);
  EXPECT_EQ(diode.in_circuit, 1);
  EXPECT_EQ(diode.voltage, 0.0);
}

TEST(PupilCircuits, BranchesThatOpenAndAmmetersThatShort) {
  // An ideal ammeter feeds lamp 1 and, through switch 1, lamp 2 in parallel;
  // r = 0.5 Ω. Last, an ideal ammeter is laid across lamp 1.
  struct Case {
    const char* what;
    int switch_state;
    int lamp1_state;
    bool ammeter_across_lamp1;
    double reading;  // of 理想电流表1
    double lamp2_volts;
  };
  const double r = 0.5, one = 6.0 / 10.5, two = 6.0 / 5.5;
  for (const Case& c :
       {Case{"switch open", 0, 0, false, one, 0.0}, Case{"switch closed", 1, 0, false, two, 5.0 * two},
        Case{"lamp 1 burnt", 1, 5, false, one, 10.0 * one},
        Case{"ammeter across lamp 1", 0, 0, true, 6.0 / r, 0.0}}) {
    Experiment e;
    e.add("电源");
    e.add("流表双");
    e.add("电灯");
    e.add("电灯");
    e.add("开关");
    e.named("电源1").resistance = r;
    for (const char* lamp : {"电灯1", "电灯2"}) e.named(lamp).word14 = 100.0;
    e.named("开关1").word4 = c.switch_state;
    e.named("电灯1").word4 = c.lamp1_state;
    e.wire("电源1∧", "理想电流表1∧");
    e.wire("理想电流表1∨", "电灯1∧");
    e.wire("电灯1∨", "电源1∨");
    e.wire("理想电流表1∨", "开关1∧");
    e.wire("开关1∨", "电灯2∧");
    e.wire("电灯2∨", "电源1∨");
    if (c.ammeter_across_lamp1) {
      e.add("流表双");
      e.wire("理想电流表2∧", "电灯1∧");
      e.wire("理想电流表2∨", "电灯1∨");
    }
    const ElementResults results = e.solve();
    EXPECT_NEAR(e.named("理想电流表1").current, c.reading, 1e-12) << c.what;
    EXPECT_NEAR(lamp_voltage(results, "电灯2"), c.lamp2_volts, 1e-12) << c.what;
    if (c.ammeter_across_lamp1) {
      EXPECT_EQ(e.state.circuit_message, CircuitMessage::Shorted);
      EXPECT_NEAR(e.named("理想电流表2").current, 6.0 / r, 1e-12);
      EXPECT_EQ(e.named("电灯1").in_circuit, 0);
    }
  }
}

// ---- random wirings ----

// A source and up to five random parts in random states, wired at random
// from what is already joined to the source.
Experiment drawn_experiment(unsigned seed) {
  std::mt19937 rng(seed);
  return random_experiment([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
}

// Every result finite; at every node of the final nets the currents of each
// solve's results sum to zero and their terminals agree on the potential.
std::string kirchhoff_violation(const Experiment& e, const ElementResults& results) {
  for (const ElementResult& r : results)
    if (!std::isfinite(r.potential_up) || !std::isfinite(r.potential_down) || !std::isfinite(r.current))
      return "non-finite result of " + r.name;
  for (const ComponentRecord& c : e.state.experiment_components)
    if (!std::isfinite(c.current) || !std::isfinite(c.voltage) || !std::isfinite(c.multimeter_reading))
      return "non-finite words of " + c.name;
  if (e.state.short_circuit == 1) return "";
  NetList ammeter_nets, nets;
  build_nets(e.state.experiment_wires, e.state.experiment_components, 0, ammeter_nets, nets);
  for (int solve = 0; solve <= 1; ++solve)
    for (const Net& net : nets) {
      double sum = 0.0, scale = 1.0, potential = 0.0;
      bool seen = false;
      for (const std::string& text : net)
        for (const ElementResult& r : results) {
          if (r.ohmmeter != solve || (text != r.name + "∧" && text != r.name + "∨")) continue;
          const bool up = text == r.name + "∧";
          sum += up ? -r.current : r.current;
          scale = std::max(scale, std::fabs(r.current));
          const double v = up ? r.potential_up : r.potential_down;
          if (seen && std::fabs(v - potential) > 1e-9 * std::max(1.0, std::fabs(v)))
            return "two potentials at " + text;
          seen = true;
          potential = v;
        }
      if (std::fabs(sum) > 1e-9 * scale) return "currents do not sum to zero at " + net.front();
    }
  return "";
}

// The experiment with every meter that `is_meter` picks turned into a
// general one of `resistance` named `prefix` + number (wire ends follow).
Experiment with_general_meters(Experiment e, bool (*is_meter)(const ComponentRecord&),
                               std::string_view prefix, std::string_view type_key, double resistance,
                               std::map<std::string, std::string>& renamed) {
  int serial = 90;
  for (ComponentRecord& c : e.state.experiment_components) {
    if (!is_meter(c)) continue;
    const std::string name = std::string(prefix) + std::to_string(++serial);
    renamed[c.name] = name;
    set_part_name(c, name);
    set_part_kind(c, kind_of(type_key));
    c.resistance = resistance;
  }
  for (WireRecord& w : e.state.experiment_wires)
    for (std::string* end : {&w.end_a, &w.end_b})
      if (const auto found = renamed.find(component_of_terminal(*end));
          !end->empty() && found != renamed.end())
        *end = found->second + end->substr(found->first.size());
  return e;
}

bool is_ideal_ammeter(const ComponentRecord& c) {
  return c.name.starts_with("理想电流") || (c.type_key == "多用表" && c.word4 >= 17);
}
bool is_ideal_voltmeter(const ComponentRecord& c) {
  return c.name.starts_with("理想电压") || (c.type_key == "多用表" && c.word4 >= 12 && c.word4 <= 16);
}
bool holds(const Experiment& e, std::string_view type_key) {
  for (const ComponentRecord& c : e.state.experiment_components)
    if (c.type_key == type_key) return true;
  return false;
}
bool lamp_burnt(const Experiment& e) {
  for (const ComponentRecord& c : e.state.experiment_components)
    if ((c.type_key == "电灯" || c.type_key == "温变电灯") && c.word4 == kLampBurnt) return true;
  return false;
}

TEST(RandomWirings, ObeyKirchhoffAndReadLikeNearlyIdealMeters) {
  int ammeters = 0, voltmeters = 0;
  for (unsigned seed = 1; seed <= 30000; ++seed) {
    const Experiment start = drawn_experiment(seed);
    Experiment e = start;
    const ElementResults results = e.solve();
    const std::string violation = kirchhoff_violation(e, results);
    ASSERT_EQ(violation, "") << "seed " << seed;
    // Ideal diodes switch on any forward voltage, however small, and hot or
    // burnt lamps depend on the run before: those draws are left out.
    if (e.state.short_circuit == 1 || holds(e, "二极管") || holds(e, "温变电灯") || lamp_burnt(e)) continue;
    const bool closed = e.state.circuit_message == CircuitMessage::Closed;
    // An ideal ammeter reads what a 0.1 mΩ one carries; an ideal voltmeter
    // what a 1 GΩ one shows, wherever it can read at all.
    for (const bool ammeter : {true, false}) {
      if (ammeter && !closed) continue;
      std::map<std::string, std::string> renamed;
      Experiment twin =
          ammeter ? with_general_meters(start, is_ideal_ammeter, "电流表", "流表单", 1e-4, renamed)
                  : with_general_meters(start, is_ideal_voltmeter, "电压表", "压表单", 1e9, renamed);
      if (renamed.empty()) continue;
      const ElementResults twin_results = twin.solve();
      if ((ammeter && twin.state.circuit_message != CircuitMessage::Closed) ||
          twin.state.short_circuit == 1 || twin.state.circuit_message == CircuitMessage::TooComplex ||
          lamp_burnt(twin))
        continue;
      for (const auto& [ideal, general] : renamed) {
        const ComponentRecord& meter = e.named(ideal);
        if (!ammeter && meter.in_circuit == 0) continue;
        const ElementResult* r = find_result(twin_results, general);
        const double expected = r == nullptr ? 0.0
                                : ammeter    ? r->current
                                             : r->potential_up - r->potential_down;
        const double got = ammeter ? meter.current : meter.voltage;
        EXPECT_NEAR(got, expected, 1e-3 * (1.0 + std::fabs(expected))) << "seed " << seed << " " << ideal;
        ++(ammeter ? ammeters : voltmeters);
      }
    }
  }
  // The draws reach meters often enough for the comparison to mean something.
  EXPECT_GT(ammeters, 100);
  EXPECT_GT(voltmeters, 60);
}

TEST(RandomWirings, CheckerCatchesABrokenLaw) {
  Experiment e = source_loop("电阻");
  ElementResults results = e.solve();
  ASSERT_EQ(kirchhoff_violation(e, results), "");
  results.at(2).current *= 2.0;
  EXPECT_NE(kirchhoff_violation(e, results), "");
  results = e.solve();
  results.at(2).potential_down = 0.5;
  EXPECT_NE(kirchhoff_violation(e, results), "");
}

}  // namespace
}  // namespace amp::test
