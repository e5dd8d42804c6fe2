// Lamp classes, the bell, the motor and the load update.

#include "compute/loads.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "experiment_fixture.h"

namespace amp::test {
namespace {

// Class bounds scale with the rating and belong to the class below: for 6 V, a quarter (1.5 V)
// still gives 0, half (3.0 V) gives 1 and three quarters (4.5 V) gives 2. The last two cases
// bracket the tolerance: 0.9e-7 V past a bound still counts as on it, 1.1e-7 V does not.
TEST(LampBrightnessClass, BoundsAreInclusiveWithinTheTolerance) {
  struct Case {
    double volts;
    int expected;
  };
  for (const Case& c :
       {Case{1.5, 0}, Case{1.6, 1}, Case{3.0, 1}, Case{3.1, 2}, Case{4.5, 2}, Case{6.6, 3}, Case{7.2, 4},
        Case{7.3, 5}, Case{-3.1, 2}, Case{1.5 + 0.9e-7, 0}, Case{1.5 + 1.1e-7, 1}}) {
    EXPECT_EQ(lamp_brightness_class(6.0, c.volts, 0.0, 0), c.expected) << c.volts;
    // Swapping the two potentials and starting from class 3 must change nothing: the size of the
    // drop decides, not its sign or the lamp's previous class.
    EXPECT_EQ(lamp_brightness_class(6.0, 0.0, c.volts, 3), c.expected) << -c.volts;
  }
  // These two states outlast the voltage: 3.0 V would give an ordinary lamp class 1, yet each
  // comes back unchanged.
  EXPECT_EQ(lamp_brightness_class(6.0, 3.0, 0.0, kLampBurnt), kLampBurnt);
  EXPECT_EQ(lamp_brightness_class(6.0, 3.0, 0.0, kLampShorted), kLampShorted);
}

TEST(Bell, RingsFromTwoThirdsOfItsRating) {
  Experiment e;
  const std::size_t bell = e.add("电铃");  // rated 3 V
  // The bell is reused, so 1.99 V must also clear the 1 left by the case before it.
  for (const auto& [volts, rings] : {std::pair{2.0, 1}, std::pair{-2.0, 1}, std::pair{1.99, 0}}) {
    update_bell(static_cast<int>(bell), e.state.experiment_components, volts, 0.0);
    EXPECT_EQ(e.at(bell).word4, rings) << volts;
  }
}

// The tick count falls as the voltage rises, and its bounds are inclusive: 2.0 V, a third of the
// rating, still gives 6, and 4.0 V, two thirds, still gives 3. The sign only picks the direction,
// 1 or 2; at 0 V both words are 0.
TEST(Motor, StepAndDirectionFollowTheVoltage) {
  struct Case {
    double volts;
    int ticks;
    int direction;
  };
  Experiment e;
  const std::size_t motor = e.add("电动机");  // rated 6 V
  for (const Case& c : {Case{0.0, 0, 0}, Case{2.0, 6, 1}, Case{2.5, 3, 1}, Case{4.0, 3, 1}, Case{4.5, 1, 1},
                        Case{-3.0, 3, 2}}) {
    update_motor(static_cast<int>(motor), e.state.experiment_components, c.volts, 0.0);
    EXPECT_EQ(e.at(motor).word4, c.ticks) << c.volts;
    EXPECT_EQ(e.at(motor).word5, c.direction) << c.volts;
  }
}

TEST(UpdateLoads, NamedComponentsGetReadingsOthersTheirIdleValues) {
  Experiment e;
  const std::size_t lamp = e.add("电灯");
  const std::size_t hot = e.add("温变电灯");
  const std::size_t flask = e.add("电热烧瓶");
  const std::size_t cold_flask = e.add("电热烧瓶");
  const std::size_t ammeter = e.add("流表双");
  const std::size_t ideal = e.add("流表双");
  const std::size_t voltmeter = e.add("压表双");
  const std::size_t dark = e.add("电灯");
  const std::size_t motor = e.add("电动机");
  set_part_name(e.at(ammeter), "电流表1");  // a general meter
  set_part_name(e.at(voltmeter), "电压表1");
  e.at(hot).resistance = 14.0;
  // Stale values from an earlier run, on parts that get no result below, so that the idle values
  // checked later have to be written by the update.
  e.at(dark).word4 = 3;
  e.at(motor).word4 = 6;
  e.at(motor).word5 = 1;
  e.at(cold_flask).word4 = 1;
  e.at(cold_flask).word16 = 40.0;
  e.at(flask).word16 = 35.0;

  // A row holds the name, the potentials at the "∧" and "∨" ends, the current and the ohmmeter
  // flag. The second flask, the second lamp and the motor have no row and so count as idle.
  const ElementResults results{
      {"电灯1", 4.0, 0.0, 0.4, 0},    {"温变电灯1", 0.5, 0.0, 0.05, 0},  {"电热烧瓶1", 3.0, 0.5, 0.5, 0},
      {"电流表1", 1.0, 1.0, 0.25, 0}, {"理想电流表2", 1.0, 1.0, 9.0, 0}, {"电压表1", 1.0, 3.5, 0.0, 0},
  };
  update_loads(results, e.state.experiment_components);

  EXPECT_EQ(e.at(lamp).word4, 2);
  EXPECT_EQ(e.at(hot).word4, 0);
  EXPECT_EQ(e.at(hot).resistance, 10.0);  // dark: back to its cold resistance
  EXPECT_EQ(e.at(flask).word4, 1);
  EXPECT_EQ(e.at(flask).current, 0.5);
  EXPECT_EQ(e.at(flask).word16, 35.0);  // heating keeps its temperature
  EXPECT_EQ(e.at(cold_flask).word4, 0);
  // An idle flask falls back from 40.0 to 20.0, unlike the heated one above.
  EXPECT_EQ(e.at(cold_flask).word16, 20.0);
  EXPECT_EQ(e.at(ammeter).current, 0.25);
  EXPECT_EQ(e.at(ideal).current, 0.0);  // ideal meters are read elsewhere, but it is named
  EXPECT_EQ(e.at(ideal).in_circuit, 1);
  // "∧" minus "∨": 1.0 - 3.5 = -2.5, so the sign shows the polarity.
  EXPECT_EQ(e.at(voltmeter).voltage, -2.5);
  EXPECT_EQ(e.at(dark).word4, 0);
  EXPECT_EQ(e.at(dark).in_circuit, 0);
  EXPECT_EQ(e.at(motor).word4, 0);
  EXPECT_EQ(e.at(motor).word5, 0);
  for (std::size_t i : {lamp, hot, flask, ammeter, voltmeter}) EXPECT_EQ(e.at(i).in_circuit, 1) << i;
}

// A result whose first component the table's catalog found reaches every
// component so named from there; one found elsewhere, or not at all, is
// found by its name.
TEST(UpdateLoads, ResultsReachTheirComponentsWhereverTheirFirstWasFound) {
  Experiment e;
  const std::size_t other = e.add("电灯");
  const std::size_t first = e.add("电灯");
  const std::size_t twin = e.add("电灯");
  set_part_name(e.at(twin), e.at(first).name);
  const ComponentTable table(e.state.experiment_components);
  const std::uint64_t here = table.catalog().serial();
  struct Case {
    std::size_t component;
    std::uint64_t catalog;
  };
  // Only the first case may use its index directly. The next two point at the wrong lamp under a
  // serial that is not this table's, and 0 and 99 lie outside the one-based list of three; these
  // four must fall back to the name.
  for (const Case c :
       {Case{first, here}, Case{other, here + 1}, Case{other, 0}, Case{0, here}, Case{99, here}}) {
    // Cleared each round, or a 2 from the previous case would hide a result that never arrived.
    for (const std::size_t i : {first, twin, other}) e.at(i).word4 = 0;
    const ElementResults results{{e.at(first).name, 4.0, 0.0, 0.4, 0}};
    update_loads(results, {{c.component, c.catalog}}, e.state.experiment_components, table);
    EXPECT_EQ(e.at(first).word4, 2) << c.component;
    EXPECT_EQ(e.at(twin).word4, 2) << c.component;
    EXPECT_EQ(e.at(other).word4, 0) << c.component;
  }
}

// An empty result list leaves even a lit lamp alone, whereas a lamp merely absent from a non-empty
// list is reset, as the dark lamp above is.
TEST(UpdateLoads, NoResultsChangeNothing) {
  Experiment e;
  const std::size_t lamp = e.add("电灯");
  e.at(lamp).word4 = 3;
  update_loads({}, e.state.experiment_components);
  EXPECT_EQ(e.at(lamp).word4, 3);
}

}  // namespace
}  // namespace amp::test
