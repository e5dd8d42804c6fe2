/*
 * Checks the values a new program state starts with, and that groups of its members can be reset
 * by assignment. The reset test first dirties members of several groups, assigns each group an
 * empty value through its accessor, and then compares with a newly built state, since some start
 * values are not zero or empty.
 */
#include "model/global_state.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

TEST(GlobalState, StartsEmptyWithItsFixedTables) {
  const GlobalState state;
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_TRUE(state.drawing_junction_nodes.empty());
  EXPECT_EQ(state.experiment_counters, OneBased<int>(18, 0));
  EXPECT_EQ(state.drawing_counters, OneBased<int>(15, 0));
  EXPECT_EQ(state.catalogue_names.size(), 20u);
  EXPECT_EQ(state.default_annotation_font.face, "宋体");
  EXPECT_EQ(state.default_annotation_font.size, 9);
  // The wire starts with one point at the origin, not with an empty list, so clearing the list is
  // not the same as resetting it.
  EXPECT_EQ(state.drawing_wire_in_progress.points, (OneBased<Point>{Point{0, 0}}));
  EXPECT_EQ(state.multimeter_index, 0);
  EXPECT_EQ(state.selected_component, 0);
}

TEST(GlobalState, AnnotationsBeingTypedStartInTheDefaultFont) {
  const GlobalState state;
  EXPECT_EQ(state.experiment_sheet.typed_annotation.font, default_font());
  EXPECT_EQ(state.drawing_sheet.typed_annotation.font, default_font());
}

// A reset assigns a group a fresh value: every member of the group is back at
// its start value, whatever a reset by hand would have missed, and the members
// outside the group keep theirs.
TEST(GlobalState, AResetGivesItsGroupTheStartValues) {
  GlobalState state;
  state.experiment_components.push_back(ComponentRecord{});
  state.experiment_counters = OneBased<int>(3, 7);
  state.hint_text = "提示";
  state.multimeter_index = 1;
  // Emptied on purpose: the reset has to bring the starting point back.
  state.drawing_wire_in_progress.points.clear();
  state.drawing_pan_x = 40;
  state.wire_in_progress = 1;
  state.wire_points_in_progress.push_back(Point{1, 2});
  state.multimeter_window_selector = 9;
  state.resistance_press_sector = 3;
  state.wire_width = 3;
  state.next_wire_id = 12;

  // Each accessor must return a reference to the group inside the state; with a copy, the
  // assignment would compile and change nothing.
  state.experiment_records() = {};
  state.drawing_gestures() = {};
  state.experiment_gestures() = {};
  state.instrument_windows() = {};

  const GlobalState fresh;
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_EQ(state.experiment_counters, fresh.experiment_counters);
  EXPECT_EQ(state.hint_text, "");
  EXPECT_EQ(state.multimeter_index, 0);
  EXPECT_EQ(state.drawing_wire_in_progress.points, fresh.drawing_wire_in_progress.points);
  EXPECT_EQ(state.drawing_pan_x, 0);
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_TRUE(state.wire_points_in_progress.empty());
  EXPECT_EQ(state.multimeter_window_selector, fresh.multimeter_window_selector);
  EXPECT_EQ(state.resistance_press_sector, fresh.resistance_press_sector);
  // Width and next wire number belong to none of the four groups, so they keep the values set
  // above.
  EXPECT_EQ(state.wire_width, 3);
  EXPECT_EQ(state.next_wire_id, 12);
}

}  // namespace
}  // namespace amp
