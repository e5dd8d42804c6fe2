/*
 * Presses and hovers over the multimeter window at fixed pixel positions and checks both the
 * part's record and the action returned for redrawing and recomputing. A press finds the control
 * and half under the point, changes the multimeter's own record and refreshes the window's copy of
 * the setting. Several tests make that copy differ from the record first, to prove that the record
 * is the one read. Random draws go through a fake that replays given picks and logs the bounds
 * asked for.
 */
#include "view/instruments/multimeter_window_logic.h"

#include <gtest/gtest.h>

#include "model/part_identity.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FixedRandom;

// One point in each half of the three controls. The halves divide at y 476 for the selector, 370
// for the ohm knob and 286 for the zero screw, with the dividing row itself in the upper half.
constexpr Point kSelectorUpper{210, 420};
constexpr Point kSelectorLower{210, 530};
constexpr Point kOhmUpper{335, 350};
constexpr Point kOhmLower{335, 390};
constexpr Point kScrewUpper{207, 275};
constexpr Point kScrewLower{207, 300};

GlobalState multimeter_state(int selector) {
  GlobalState state;
  ComponentRecord other;
  other.name = "电阻1";
  // A resistor goes in first so that the multimeter is part 2; code that took the first part would
  // change the wrong record.
  state.experiment_components.push_back(other);
  ComponentRecord multimeter;
  multimeter.name = "多用表1";
  multimeter.type_key = "多用表";
  identify_part(multimeter);
  multimeter.word4 = selector;
  multimeter.word5 = 1;
  multimeter.word8 = 225.0;
  multimeter.resistance = 90.0;
  state.experiment_components.push_back(multimeter);
  state.multimeter_index = 2;
  // The copies are loaded last, since this needs both the part in the list and its index in the
  // state.
  EXPECT_TRUE(load_multimeter_window_copies(state));
  return state;
}

const ComponentRecord& multimeter_of(const GlobalState& state) { return state.experiment_components.at(2); }

TEST(MultimeterControls, HotCirclesInOrderWithTheirHalves) {
  struct Case {
    Point point;
    MultimeterControl control;
    bool upper;
  };
  for (const Case& c :
       {Case{kSelectorUpper, MultimeterControl::Selector, true},
        Case{{210, 476}, MultimeterControl::Selector, true},  // the centre row counts as upper
        Case{{210, 477}, MultimeterControl::Selector, false},
        Case{{210 + 93, 476}, MultimeterControl::Selector, true},
        Case{{335, 370}, MultimeterControl::OhmKnob, true},
        Case{{335, 371}, MultimeterControl::OhmKnob, false},
        Case{{207, 286}, MultimeterControl::ZeroScrew, true},
        Case{{207, 287}, MultimeterControl::ZeroScrew, false},
        Case{{207 + 24, 287}, MultimeterControl::None, false},
        Case{{10, 10}, MultimeterControl::None, false}}) {
    const ControlHit hit = hit_multimeter_control(c.point.x, c.point.y);
    EXPECT_EQ(hit.control, c.control) << c.point.x << "," << c.point.y;
    // Off the controls the half has no meaning, so it is left unchecked.
    if (c.control != MultimeterControl::None) {
      EXPECT_EQ(hit.upper, c.upper);
    }
  }
}

// The window's copy of the selector is stale (an undo while it stood open):
// the selector turns on from the multimeter's own position.
TEST(MultimeterSelector, WrapsBothWaysAndAlwaysRecomputes) {
  FixedRandom random;
  GlobalState state = multimeter_state(20);
  state.multimeter_window_selector = 5;
  MultimeterAction action = press_multimeter_control(state, random, kSelectorUpper.x, kSelectorUpper.y);
  // From the record's 20 the selector wraps to 1; starting from the stale copy's 5 would have
  // given 6. The lower half then wraps 1 back to 20.
  EXPECT_EQ(multimeter_of(state).word4, 1);
  EXPECT_TRUE(action.recompute);
  EXPECT_EQ(action.arcs, MultimeterControl::Selector);
  EXPECT_TRUE(action.upper);
  action = press_multimeter_control(state, random, kSelectorLower.x, kSelectorLower.y);
  EXPECT_EQ(multimeter_of(state).word4, 20);
  EXPECT_EQ(state.multimeter_window_selector, 20);
  EXPECT_TRUE(action.recompute);
  EXPECT_FALSE(action.upper);
  EXPECT_EQ(state.selector_arc_shown, 1);
  EXPECT_EQ(state.selector_arc_upper, 0);
  // Neither turn landed on a resistance range, so no ohm error may be drawn.
  EXPECT_TRUE(random.draws.empty());
}

TEST(MultimeterSelector, EveryTurnOntoAResistanceRangeDrawsANewOhmError) {
  // The error for each pick from 1 to 8, in order: pick 1 turns the knob from 90.0 to 91.8, and
  // pick 2 to 87.0.
  const double errors[] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
  for (int pick = 1; pick <= 8; ++pick) {
    FixedRandom random({pick});
    GlobalState state = multimeter_state(3);
    press_multimeter_control(state, random, kSelectorUpper.x, kSelectorUpper.y);
    // An assertion that ends the test, because the next lines index the first draw.
    ASSERT_EQ(random.draws.size(), 1u);
    EXPECT_EQ(random.draws[0].lo, 1);
    EXPECT_EQ(random.draws[0].hi, 8);
    EXPECT_DOUBLE_EQ(multimeter_of(state).resistance, 90.0 + errors[pick - 1]);
    EXPECT_DOUBLE_EQ(state.multimeter_window_ohm_knob, multimeter_of(state).resistance);
  }
  FixedRandom random({1});
  GlobalState state = multimeter_state(6);
  // A value other than the starting 90.0, so that a knob reset or redrawn on the turn from 6 to 7
  // would show.
  state.experiment_components.at(2).resistance = 93.0;
  press_multimeter_control(state, random, kSelectorUpper.x, kSelectorUpper.y);
  EXPECT_EQ(multimeter_of(state).word4, 7);
  EXPECT_EQ(multimeter_of(state).resistance, 93.0);
}

// The window's copy of the knob is stale (an undo while it stood open): the
// knob turns from the multimeter's own angle.
TEST(MultimeterOhmKnob, TurnsBetween84And96AndStopsThereWithoutRecomputing) {
  FixedRandom random;
  GlobalState state = multimeter_state(4);
  state.experiment_components.at(2).resistance = 95.4;
  state.multimeter_window_ohm_knob = 90.0;
  MultimeterAction action = press_multimeter_control(state, random, kOhmUpper.x, kOhmUpper.y);
  // One press adds 0.6, so 95.4 becomes 96.0. The tolerance allows for the addition's rounding;
  // the next press must then leave exactly 96.0, because the value is held at the limit.
  EXPECT_NEAR(multimeter_of(state).resistance, 96.0, 1e-9);
  // Turning the knob asks for redrawing alone, whereas a selector turn also asks for the circuit
  // to be recomputed.
  EXPECT_FALSE(action.recompute);
  EXPECT_TRUE(action.redraw_area);
  EXPECT_TRUE(action.redraw_window);
  EXPECT_EQ(action.arcs, MultimeterControl::OhmKnob);
  // A press past its end leaves it there: no jump to the other end.
  press_multimeter_control(state, random, kOhmUpper.x, kOhmUpper.y);
  EXPECT_EQ(multimeter_of(state).resistance, 96.0);
  EXPECT_EQ(state.multimeter_window_ohm_knob, 96.0);
  press_multimeter_control(state, random, kOhmLower.x, kOhmLower.y);
  EXPECT_NEAR(multimeter_of(state).resistance, 95.4, 1e-9);
  // The same check at the low end: 84.6 less 0.6 gives 84.0, and one more press stays there.
  state.experiment_components.at(2).resistance = 84.6;
  press_multimeter_control(state, random, kOhmLower.x, kOhmLower.y);
  EXPECT_NEAR(multimeter_of(state).resistance, 84.0, 1e-9);
  press_multimeter_control(state, random, kOhmLower.x, kOhmLower.y);
  EXPECT_EQ(multimeter_of(state).resistance, 84.0);
}

TEST(MultimeterZeroScrew, LowerHalfAtTheBottomWrapsRestAndFrame) {
  FixedRandom random;
  GlobalState state = multimeter_state(1);
  // The lowest rest angle. Unlike the ohm knob, this screw does not stop at its end: the lower
  // half jumps to 231.0 and takes frame 1 to 10, and the upper half brings both back.
  state.experiment_components.at(2).word8 = 219.0;
  // The window's copy is set to a mid-range angle, which would not wrap if the press started from
  // it.
  state.multimeter_window_rest_angle = 225.0;
  press_multimeter_control(state, random, kScrewLower.x, kScrewLower.y);
  EXPECT_EQ(multimeter_of(state).word8, 231.0);
  EXPECT_EQ(multimeter_of(state).word5, 10);
  press_multimeter_control(state, random, kScrewUpper.x, kScrewUpper.y);
  EXPECT_EQ(multimeter_of(state).word8, 219.0);
  EXPECT_EQ(multimeter_of(state).word5, 1);
  EXPECT_EQ(state.zero_screw_arc_shown, 1);
  EXPECT_EQ(state.zero_screw_arc_upper, 1);
}

TEST(MultimeterHover, RedrawsOnlyWhenTheHighlightedHalfChanges) {
  FixedRandom random;
  GlobalState state = multimeter_state(1);
  MultimeterAction first = hover_multimeter_control(state, kOhmUpper.x, kOhmUpper.y);
  EXPECT_TRUE(first.redraw_window);
  EXPECT_EQ(first.arcs, MultimeterControl::OhmKnob);
  // One pixel on is still the same half, so a moving pointer does not cause a redraw at each step.
  EXPECT_FALSE(hover_multimeter_control(state, kOhmUpper.x + 1, kOhmUpper.y).redraw_window);
  MultimeterAction crossed = hover_multimeter_control(state, kOhmLower.x, kOhmLower.y);
  EXPECT_TRUE(crossed.redraw_window);
  EXPECT_FALSE(crossed.upper);
  MultimeterAction other = hover_multimeter_control(state, kSelectorLower.x, kSelectorLower.y);
  EXPECT_EQ(other.arcs, MultimeterControl::Selector);
  // Moving straight to another control must clear the previous one's arc, or two would be
  // highlighted together.
  EXPECT_EQ(state.ohm_knob_arc_shown, 0);
  MultimeterAction away = hover_multimeter_control(state, 5, 5);
  // Leaving the controls needs one redraw to remove the arc; the next move outside finds none
  // shown and asks for nothing.
  EXPECT_TRUE(away.redraw_window);
  EXPECT_EQ(away.arcs, MultimeterControl::None);
  EXPECT_FALSE(hover_multimeter_control(state, 6, 5).redraw_window);
  // A press away from the controls removes arcs only when some were shown.
  EXPECT_FALSE(press_multimeter_control(state, random, 5, 5).redraw_window);
}

TEST(MultimeterWindow, WithoutAMultimeterNothingIsIndexed) {
  FixedRandom random;
  GlobalState state = multimeter_state(5);
  // Parts count from 1, so 0 stands for no multimeter even though one is still in the list.
  state.multimeter_index = 0;
  EXPECT_EQ(window_multimeter(state), nullptr);
  EXPECT_FALSE(load_multimeter_window_copies(state));
  const MultimeterAction action = press_multimeter_control(state, random, kSelectorUpper.x, kSelectorUpper.y);
  EXPECT_FALSE(action.recompute);
  // The list holds two parts, so the lookup has to check the upper bound as well as zero.
  state.multimeter_index = 3;  // stale index past the end
  EXPECT_EQ(window_multimeter(state), nullptr);
}

}  // namespace
}  // namespace amp
