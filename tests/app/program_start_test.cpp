#include <gtest/gtest.h>

#include "platform/app_state.h"

namespace amp {
namespace {

TEST(ProgramStart, StateLivesFromInitToFree) {
  EXPECT_FALSE(app_state_exists());
  init_globals();
  ASSERT_TRUE(app_state_exists());
  AppState& state = app_state();
  EXPECT_EQ(state.component_pictures.size(), 67u);
  EXPECT_EQ(state.multimeter_knob_pictures.size(), 20u);
  EXPECT_EQ(state.thermometer_pictures.size(), 7u);
  EXPECT_EQ(state.experiment_counters.size(), 18u);
  ComponentRecord resistor;
  resistor.name = "电阻1";
  state.experiment_components.push_back(resistor);
  free_globals();
  EXPECT_FALSE(app_state_exists());
}

}  // namespace
}  // namespace amp
