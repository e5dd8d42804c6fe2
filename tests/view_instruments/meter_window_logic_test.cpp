/*
 * Drives the meter window's rules on a plain GlobalState, with no window opened. A hover stores
 * which half of the zeroing screw is under the pointer, and a turn takes its direction from that
 * stored half, so the tests hover or set the field before turning. The watched meter is looked up
 * by the name stored for the window.
 */
#include "view/instruments/meter_window_logic.h"

#include <gtest/gtest.h>

#include "model/part_identity.h"

namespace amp {
namespace {

// A state with one zeroed ammeter watched by window 1, zeroing by hand on.
GlobalState watched_meter_state() {
  GlobalState state;
  ComponentRecord meter;
  meter.name = "流表单1";
  meter.type_key = "流表单";
  identify_part(meter);
  meter.word5 = 1;
  meter.word8 = 230.8;
  // The list counts from 1, so this meter is part 1, and a lookup can return 0 for no meter.
  state.experiment_components.push_back(meter);
  state.manual_zeroing = 1;
  state.meter_window1_name = "流表单1";
  return state;
}

TEST(MeterScrewHover, RecordsTheHalfUnderThePointerAndReportsChanges) {
  GlobalState state = watched_meter_state();
  EXPECT_TRUE(hover_meter_screw(state, 1, 210, 275));
  EXPECT_EQ(state.meter_window1_screw_hover, 1);
  EXPECT_FALSE(hover_meter_screw(state, 1, 215, 270));  // same half: no redraw
  EXPECT_TRUE(hover_meter_screw(state, 1, 221, 275));
  EXPECT_EQ(state.meter_window1_screw_hover, 2);
  // The bound is inclusive: 24 px below y 275 misses the screw, while 23 px below still hits.
  EXPECT_TRUE(hover_meter_screw(state, 1, 221, 275 + 24));  // just off the 23 px disc
  EXPECT_EQ(state.meter_window1_screw_hover, 0);
  EXPECT_TRUE(hover_meter_screw(state, 1, 221, 275 + 23));  // on its edge
  EXPECT_EQ(state.meter_window2_screw_hover, 0);
}

TEST(MeterScrewHover, WithoutManualZeroingNothingIsHovered) {
  GlobalState state = watched_meter_state();
  state.manual_zeroing = 0;
  state.meter_window1_screw_hover = 2;
  // The stored half goes from 2 to 0 here, yet the call reports no change.
  EXPECT_FALSE(hover_meter_screw(state, 1, 210, 275));
  EXPECT_EQ(state.meter_window1_screw_hover, 0);
  EXPECT_FALSE(turn_meter_screw(state, 1));
}

TEST(MeterScrewTurn, TenStepsEachWayThenStopsExactlyAtTheLimit) {
  for (const int half : {1, 2}) {
    GlobalState state = watched_meter_state();
    state.meter_window1_screw_hover = half;
    // Each turn moves the angle by 0.6, so ten take 230.8 down to 224.8 for half 1 or up to 236.8
    // for half 2.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(turn_meter_screw(state, 1)) << i;
    const ComponentRecord& meter = state.experiment_components.at(1);
    // Ten steps turn the frame through all ten pictures back to the first.
    EXPECT_EQ(meter.word5, 1);
    EXPECT_NEAR(meter.word8, half == 1 ? 224.8 : 236.8, 1e-9);
    EXPECT_FALSE(turn_meter_screw(state, 1));
    // Exact, unlike the check after ten steps: the refused press must leave the limit itself,
    // without the rounding ten additions gather.
    EXPECT_EQ(meter.word8, half == 1 ? 224.8 : 236.8);
    EXPECT_EQ(meter.word5, 1);
  }
}

TEST(MeterScrewTurn, FrameStepsWithTheTurnAndAPressOffTheScrewDoesNothing) {
  GlobalState state = watched_meter_state();
  state.meter_window1_screw_hover = 1;
  EXPECT_TRUE(turn_meter_screw(state, 1));
  // Half 1 steps the frame back, and 1 wraps to 10; two turns on half 2 then go 10, 1, 2.
  EXPECT_EQ(state.experiment_components.at(1).word5, 10);
  state.meter_window1_screw_hover = 2;
  EXPECT_TRUE(turn_meter_screw(state, 1));
  EXPECT_TRUE(turn_meter_screw(state, 1));
  EXPECT_EQ(state.experiment_components.at(1).word5, 2);
  state.meter_window1_screw_hover = 0;
  EXPECT_FALSE(turn_meter_screw(state, 1));
}

TEST(MeterScrewTurn, AMissingMeterIsNeverIndexed) {
  GlobalState state = watched_meter_state();
  // A half is set so that the refusal below comes from the missing meter and not from an unhovered
  // screw.
  state.meter_window1_screw_hover = 2;
  state.meter_window1_name = "流表单9";
  EXPECT_EQ(find_watched_meter(state, 1), 0);
  EXPECT_FALSE(turn_meter_screw(state, 1));
  state.meter_window1_name.clear();
  EXPECT_EQ(find_watched_meter(state, 1), 0);
}

TEST(MeterWindowPlaces, SingleAndPairedPositionsFromTheScreenMiddle) {
  // The middle is a whole-number half: 1281 / 2 gives 640, so the window starts at 412.
  EXPECT_EQ(meter_window_left(MeterPlacement::Single, 1281), 640 - 228);
  EXPECT_EQ(meter_window_left(MeterPlacement::PairLeft, 1280), 640 - 462);
  EXPECT_EQ(meter_window_left(MeterPlacement::PairRight, 1280), 646);
}

TEST(MeterWindowClose, NextMeterGoesToTheWindowJustClosed) {
  struct Case {
    int closing;
    int other_open;
    int last_before;
    int last_after;
  };
  // With the other window open, the last-used number becomes that window's, whatever it was
  // before: closing 1 gives 2 and closing 2 gives 1. With none left open it becomes 0.
  for (const Case& c : {Case{1, 1, 1, 2}, Case{1, 1, 2, 2}, Case{2, 1, 2, 1}, Case{2, 1, 1, 1},
                        Case{1, 0, 1, 0}, Case{2, 0, 2, 0}}) {
    GlobalState state = watched_meter_state();
    meter_window_name(state, c.closing) = "流表单1";
    meter_window_screw_hover(state, c.closing) = 2;
    state.last_meter_window = c.last_before;
    forget_meter_window(state, c.closing, c.other_open == 1);
    EXPECT_EQ(meter_window_name(state, c.closing), "");
    EXPECT_EQ(meter_window_screw_hover(state, c.closing), 0);
    EXPECT_EQ(state.last_meter_window, c.last_after) << c.closing << c.other_open << c.last_before;
  }
}

}  // namespace
}  // namespace amp
