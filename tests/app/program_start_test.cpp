#include <QApplication>
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/main_window.h"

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
  EXPECT_EQ(state.resistance_box_picture_data.size(), 10u);
  EXPECT_EQ(state.experiment_counters.size(), 18u);
  ComponentRecord resistor;
  resistor.name = "电阻1";
  state.experiment_components.push_back(resistor);
  free_globals();
  EXPECT_FALSE(app_state_exists());
}

TEST(ProgramStart, MainWindowHasItsNameAndCaption) {
  int argc = 1;
  char name[] = "app_tests";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  MainWindow window;
  EXPECT_EQ(window.objectName(), QStringLiteral("窗口"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ampelune V5.6"));
}

}  // namespace
}  // namespace amp
