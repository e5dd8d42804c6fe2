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
  EXPECT_EQ(state.drawing_wire_in_progress.points, (OneBased<Point>{Point{0, 0}}));
  EXPECT_EQ(state.multimeter_index, 0);
  EXPECT_EQ(state.selected_component, 0);
}

TEST(GlobalState, AnnotationsBeingTypedOwnTheirFonts) {
  GlobalState state;
  state.current_annotation.font.size = 20;
  state.drawing_current_annotation.font.bold = 1;
  EXPECT_EQ(state.default_annotation_font.size, 9);
  EXPECT_EQ(state.default_annotation_font.bold, 0);
  EXPECT_EQ(state.current_annotation.font.face, "宋体");
}

}  // namespace
}  // namespace amp
