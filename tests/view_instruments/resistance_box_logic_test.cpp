/*
 * Checks the resistance box's arithmetic and its mouse and key handling without a window. A value
 * is split into five knob digits, tenths first, and built back from them. A drag stores the knob
 * and sector at the press, and the release turns the shown digit by the difference, so the digits
 * have to be shown before a drag. Key steps work on the value itself and carry between knobs.
 */
#include "view/instruments/resistance_box_logic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace amp {
namespace {

// Units knob centre.
constexpr Point kUnits{331, 238};

// The point `radius` px from the units knob's centre, `degrees` anticlockwise
// on screen from straight down (where the sector of that digit lies).
Point on_units_ring(double degrees, double radius = 45) {
  // Screen y grows downward, so 0 degrees lies below the centre and 90 degrees to its right: (376,
  // 238) at the default radius.
  const double r = degrees * 3.14159265358979 / 180.0;
  return {kUnits.x + static_cast<int>(std::lround(radius * std::sin(r))),
          kUnits.y + static_cast<int>(std::lround(radius * std::cos(r)))};
}

TEST(ResistanceBoxDigits, ArithmeticDigitsOfTheClampedRoundedValue) {
  struct Case {
    double value;
    KnobDigits digits;  // tenths, units, tens, hundreds, thousands
    double shown;
  };
  // Values are rounded to tenths and held between 0 and 9999.9. So 1234.56 reads 6, 4, 3, 2, 1
  // from the tenths up, 9999.96 cannot roll over to 10000.0, and negative values and NAN give
  // zero.
  for (const Case& c : {Case{10.0, {0, 0, 1, 0, 0}, 10.0}, Case{0.5, {5, 0, 0, 0, 0}, 0.5},
                        Case{1e-5, {0, 0, 0, 0, 0}, 0.0},  // its text "1e-005" is no digit 5
                        Case{12345.67, {9, 9, 9, 9, 9}, 9999.9}, Case{9999.96, {9, 9, 9, 9, 9}, 9999.9},
                        Case{1234.56, {6, 4, 3, 2, 1}, 1234.6}, Case{-3.0, {0, 0, 0, 0, 0}, 0.0},
                        Case{NAN, {0, 0, 0, 0, 0}, 0.0}}) {
    EXPECT_EQ(resistance_box_digits(c.value), c.digits) << c.value;
    EXPECT_DOUBLE_EQ(resistance_box_value(c.value), c.shown) << c.value;
  }
  EXPECT_DOUBLE_EQ(resistance_from_digits({9, 9, 9, 9, 9}), 9999.9);
  // Compared exactly: in doubles 3 * 0.1 is slightly more than 0.3, so the tenths must not be
  // summed that way.
  EXPECT_EQ(resistance_from_digits({3, 0, 0, 0, 0}), 0.3);
}

TEST(ResistanceBoxDigits, StatusTextShowsTheValueTheKnobsMake) {
  EXPECT_EQ(resistance_status_text(10.0), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
  EXPECT_EQ(resistance_status_text(12345.67), "当前阻值为：9999.9Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

TEST(ResistanceBoxKnobs, TurnMovesThePressedDigitToTheRelease) {
  // The arguments are the digit, the press sector and the release sector; the result is digit +
  // press - release, modulo 10. Here 3 + 0 - 1 gives 2, and further down 3 + 0 - 5 = -2 wraps to
  // 8.
  EXPECT_EQ(turn_knob_digit(3, 0, 1), 2);
  EXPECT_EQ(turn_knob_digit(3, 1, 0), 4);
  EXPECT_EQ(turn_knob_digit(3, 0, 5), 8);
  EXPECT_EQ(turn_knob_digit(3, 9, 0), 2);
  EXPECT_EQ(turn_knob_digit(0, 0, 9), 1);
}

TEST(ResistanceBoxKnobs, SectorsGoAnticlockwiseFromStraightDown) {
  for (int s = 0; s < 10; ++s) {
    const Point p = on_units_ring(36.0 * s);
    const KnobSector hit = drag_resistance_box_knob(p.x, p.y);
    EXPECT_EQ(hit.knob, "个位钮");
    EXPECT_EQ(hit.sector, s) << s;
  }
  // On the axes through the centre.
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 40).sector, 0);
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y - 40).sector, 5);
  // Sectors are 36 degrees wide and centred on multiples of 36, so straight right (90 degrees) is
  // the border of 2 and 3 and counts as 2. Straight left, at 270, is the border of 7 and 8 and
  // counts as 8.
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x + 40, kUnits.y).sector, 2);
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x - 40, kUnits.y).sector, 8);
}

TEST(ResistanceBoxKnobs, RingBoundsAndEachKnobFound) {
  // The ring takes in both bounds, 33 and 56 px from the centre; one pixel beyond either gives an
  // empty name and sector -1.
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 33).knob, "个位钮");
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 56).knob, "个位钮");
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 32).knob, "");
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 32).sector, -1);
  EXPECT_EQ(drag_resistance_box_knob(kUnits.x, kUnits.y + 57).knob, "");
  for (const ResistanceKnob& knob : kResistanceKnobs) {
    EXPECT_EQ(drag_resistance_box_knob(knob.centre.x + 40, knob.centre.y).knob, knob.name);
  }
}

TEST(ResistanceBoxDrag, PressAndReleaseOnOneKnobTurnIt) {
  GlobalState state;
  // The release works from the digits last shown: units digit 3, pressed in sector 0 and released
  // in sector 5, gives 8.
  show_resistance_digits(state, resistance_box_digits(3.0));
  const Point bottom = on_units_ring(0);
  const Point top = on_units_ring(180);
  press_resistance_box(state, bottom.x, bottom.y);
  EXPECT_EQ(state.resistance_press_knob, "个位钮");
  EXPECT_EQ(state.resistance_press_sector, 0);
  EXPECT_EQ(release_resistance_box(state, top.x, top.y), 8.0);
  // Same sector, another knob, or off every ring: nothing.
  EXPECT_EQ(release_resistance_box(state, bottom.x + 1, bottom.y), std::nullopt);
  EXPECT_EQ(release_resistance_box(state, 165, 238 + 45), std::nullopt);
  EXPECT_EQ(release_resistance_box(state, 5, 5), std::nullopt);
  // A press off the rings replaces the earlier one, so a later release on a knob has no starting
  // sector and turns nothing.
  press_resistance_box(state, 5, 5);
  EXPECT_EQ(state.resistance_press_sector, -1);
  EXPECT_EQ(release_resistance_box(state, top.x, top.y), std::nullopt);
}

TEST(ResistanceBoxDrag, FirstDrawingShowsAllKnobsThenOnlyChangedOnes) {
  GlobalState state;
  EXPECT_EQ(show_resistance_digits(state, resistance_box_digits(10.0)), (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(show_resistance_digits(state, resistance_box_digits(10.0)), std::vector<int>{});
  // From 10.0 to 1012.5 the tenths, units and thousands change, while the tens stay 1 and the
  // hundreds stay 0.
  EXPECT_EQ(show_resistance_digits(state, resistance_box_digits(1012.5)), (std::vector<int>{0, 1, 4}));
  state.resistance_face_drawn = 0;  // the window was reopened
  EXPECT_EQ(show_resistance_digits(state, resistance_box_digits(1012.5)).size(), 5u);
}

TEST(ResistanceBoxDrag, TheWindowSetsTheNamedBoxOnly) {
  GlobalState state;
  ComponentRecord box;
  box.name = "电阻箱1";
  // An unnamed part comes first, so a cleared box name must be refused outright and not matched to
  // it.
  state.experiment_components.push_back(ComponentRecord{});
  state.experiment_components.push_back(box);
  state.resistance_box_name = "电阻箱1";
  EXPECT_EQ(resistance_box_shown(state), 2u);
  state.resistance_box_name = "电阻箱2";
  EXPECT_EQ(resistance_box_shown(state), 0u);
  state.resistance_box_name.clear();
  EXPECT_EQ(resistance_box_shown(state), 0u);
}

// A key's step of one knob is carried into the others, as a sum, and stops
// at what the box can show.
TEST(ResistanceBoxKeys, AStepOfAKnobCarries) {
  // The step is added at the knob's place value: 95.0 plus one ten is 105.0. The start is first
  // clamped and rounded, so -3.0 counts as 0 and gives 1.0, and 12.34 counts as 12.3 and gives
  // 12.4.
  const struct {
    double value;
    std::size_t knob;  // 0 the tenths' to 4 the thousands'
    int steps;
    double after;
  } cases[] = {
      {15.0, 1, 1, 16.0},     {9.9, 0, 1, 10.0},   {95.0, 2, 1, 105.0},    {0.3, 0, -1, 0.2},
      {1000.0, 1, -1, 999.0}, {0.5, 1, -1, 0.0},   {9999.0, 3, 1, 9999.9}, {2500.0, 4, -1, 1500.0},
      {-3.0, 1, 1, 1.0},      {12.34, 0, 1, 12.4},
  };
  // Results are compared exactly, so 0.3 less a tenth must come out as 0.2, which plain
  // subtraction of doubles misses.
  for (const auto& c : cases)
    EXPECT_EQ(step_resistance_box(c.value, c.knob, c.steps), c.after)
        << c.value << " knob " << c.knob << " by " << c.steps;
}

}  // namespace
}  // namespace amp
