/*
 * Pins the needle's angle and its drawn line for the panel meters and for the multimeter. Tables
 * feed meter_needle and multimeter_needle one record per row and compare in degrees; separate
 * tests compare the whole-pixel start and tip for a few poses. Angles grow clockwise on the
 * screen: 180 points left and 270 straight up.
 */
#include "view/needles.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/geometry.h"
#include "model/numbers.h"
#include "model/part_identity.h"
#include "support/multimeter_setting.h"

namespace amp {
namespace {

double degrees(const Needle& needle) { return needle.radians / degrees_to_radians; }

// Fills current and voltage alike, and word12 and word14 alike, so that one helper serves meters
// reading either pair. The type key is set before identify_part runs on the record.
ComponentRecord needle_meter(const char* type_key, double reading, double range, double rest = 230.8) {
  ComponentRecord record;
  record.type_key = type_key;
  identify_part(record);
  record.x = 100;
  record.y = 200;
  record.word8 = rest;
  record.current = reading;
  record.voltage = reading;
  record.word12 = range;
  record.word14 = range;
  return record;
}

struct AngleCase {
  const char* type_key;
  double reading;
  double range;
  double rest;
  double expected_degrees;
};

// Full scale lies 77.7 degrees past the rest angle: 1.5 of 3 from rest 224.8 gives 224.8 + 38.85 =
// 263.65. A centre-zero meter starts half a sweep on, so 0 gives 269.65.
TEST(MeterNeedle, AngleFollowsTheFractionBetweenTheStops) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AngleCase cases[] = {
      {"流表单", 0.0, 3.0, 230.8, 230.8},
      {"流表双", 3.0, 3.0, 230.8, 308.5},          // exactly full scale
      {"流表单", 3.6, 3.0, 230.8, 315.5},          // 1.2 times the range: upper stop
      {"压表单", -1.0, 3.0, 230.8, 223.8},         // far below zero: lower stop
      {"压表双", -0.1, 3.0, 230.8, 230.8 - 2.59},  // a little below zero shows
      {"流计单", 0.0, 0.003, 230.8, 269.65},       // centre zero
      {"流计单", -0.003, 0.003, 230.8, 230.8},
      {"流表单", 0.0, 3.0, 224.8, 224.8},  // a zero error shows on the area too
      {"流表单", 1.5, 3.0, 224.8, 263.65},
      // A range of 0 or a reading that is no number never gives a NaN angle.
      {"流表单", 0.5, 0.0, 230.8, 315.5},
      {"流表单", -0.5, 0.0, 230.8, 223.8},
      {"流表单", 0.0, 0.0, 230.8, 230.8},
      {"流计单", 0.0, 0.0, 230.8, 230.8},
      {"压表单", nan, 3.0, 230.8, 230.8},
      {"压表单", inf, 3.0, 230.8, 315.5},
      {"压表单", -inf, 3.0, 230.8, 223.8},
  };
  for (const AngleCase& c : cases) {
    // The result of find_meter_kind is dereferenced, so a new row has to name a meter.
    const Needle needle = meter_needle(needle_meter(c.type_key, c.reading, c.range, c.rest),
                                       *find_meter_kind(kind_of(c.type_key)));
    EXPECT_NEAR(degrees(needle), c.expected_degrees, 1e-9)
        << c.type_key << " " << c.reading << "/" << c.range;
  }
}

TEST(MeterNeedle, LineRunsFromTheScaleEdgeToTheTip) {
  const MeterKind& ammeter = *find_meter_kind(Kind::Ammeter);
  // In the three poses the start stays on row 268 and slides along it, x = 150, 172, 200, while
  // the tip swings on an arc.
  const Needle at_rest = meter_needle(needle_meter("流表单", 0.0, 3.0), ammeter);
  EXPECT_EQ(at_rest.start, (Point{150, 268}));
  EXPECT_EQ(at_rest.tip, (Point{124, 236}));
  const Needle stopped = meter_needle(needle_meter("流表单", 9.0, 3.0), ammeter);
  EXPECT_EQ(stopped.start, (Point{200, 268}));
  EXPECT_EQ(stopped.tip, (Point{227, 241}));
  const Needle middle =
      meter_needle(needle_meter("流计单", 0.0, 0.003), *find_meter_kind(Kind::Galvanometer));
  EXPECT_EQ(middle.start, (Point{172, 268}));
  EXPECT_EQ(middle.tip, (Point{172, 219}));
}

TEST(NeedleLine, AFlatNeedleStartsAtThePivotColumn) {
  // At 180 degrees the line runs level and never meets the edge 5 above the pivot, so there is no
  // crossing to compute: the start takes the pivot's x.
  const Needle flat = needle_line({50, 50}, 10, 5, 180.0);
  EXPECT_EQ(flat.start, (Point{50, 45}));
  EXPECT_EQ(flat.tip, (Point{40, 50}));
}

struct MultimeterCase {
  int selector;
  double reading;  // into the word the selector reads
  double rest;
  // Degrees of full deflection on the ohm selectors: at 84, joined probes reach 225 + 84 = 309.
  double knob;
  double expected_degrees;
};

// On selector 4 the deflection is knob * centre / (centre + R): 2000 ohms give 90 * 2000 / 4000 =
// 45, so 270.
TEST(MultimeterNeedle, DeflectionBySelector) {
  const MultimeterCase cases[] = {
      {4, 0.0, 225.0, 90.0, 315.0},     // probes joined: full scale
      {4, 0.0, 225.0, 84.0, 309.0},     // knob short of adjusted
      {4, 2000.0, 225.0, 90.0, 270.0},  // centre value: half of word 10
      {2, 200000.0, 225.0, 90.0, 270.0}, {6, kInfiniteValue, 225.0, 90.0, 225.0},  // probes on nothing
      {16, 3.0, 225.0, 90.0, 321.0},  // 108 degrees asked, upper stop
      {15, 5.0, 225.0, 90.0, 270.0},     {20, 0.5, 225.0, 90.0, 270.0},
      {17, 0.0005, 225.0, 90.0, 270.0},  {13, -10.0, 222.6, 90.0, 219.0},  // lower stop is absolute
      {9, 5.0, 225.0, 90.0, 225.0},      {1, 5.0, 225.0, 90.0, 225.0},
      {4, -2000.0, 225.0, 90.0, 321.0},  // no division by R + centre = 0
  };
  for (const MultimeterCase& c : cases) {
    ComponentRecord record;
    // The helper takes the reading last while the table lists it second; these are doubles, so a
    // swapped pair would still compile.
    test_support::set_multimeter(record, c.selector, c.rest, c.knob, c.reading);
    EXPECT_NEAR(degrees(multimeter_needle(record)), c.expected_degrees, 1e-9)
        << c.selector << " " << c.reading;
  }
}

TEST(MultimeterNeedle, LineGeometry) {
  ComponentRecord record;
  record.x = 10;
  record.y = 20;
  record.word4 = 16;
  record.word8 = 225.0;
  // Half of selector 16's full scale of 2.5, so 225 + 45 = 270 and a vertical needle.
  record.voltage = 1.25;
  const Needle half = multimeter_needle(record);
  EXPECT_EQ(half.start, (Point{78, 93}));
  EXPECT_EQ(half.tip, (Point{78, 40}));
  record.voltage = 3.0;
  const Needle stopped = multimeter_needle(record);
  EXPECT_EQ(stopped.start, (Point{93, 93}));
  EXPECT_EQ(stopped.tip, (Point{129, 64}));
}

}  // namespace
}  // namespace amp
