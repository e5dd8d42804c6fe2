#include "app/program_start.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/app_state.h"
#include "support/fixture_files.h"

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

// A desktop finds the launcher of a window by the window's class on X11 (the
// application's name) and by its application id on Wayland (the desktop file's
// name): the installed desktop entry names both.
TEST(ProgramStart, WindowsNameTheDesktopEntryThatLaunchesThem) {
  name_application();
  const std::string entry = test_support::read_file_bytes(AMPELUNE_DESKTOP_ENTRY);
  ASSERT_FALSE(entry.empty());
  EXPECT_NE(entry.find("\nStartupWMClass=" + QCoreApplication::applicationName().toStdString() + "\n"),
            std::string::npos);
  EXPECT_EQ(QGuiApplication::desktopFileName() + ".desktop",
            QFileInfo(QString::fromUtf8(AMPELUNE_DESKTOP_ENTRY)).fileName());
}

// A screen reader names the program as the desktop lists it, while the
// settings and the cache stay under the application name they always had.
TEST(ProgramStart, AssistiveTechnologyReadsTheProgramsOwnName) {
  name_application();
  const std::string entry = test_support::read_file_bytes(AMPELUNE_DESKTOP_ENTRY);
  EXPECT_NE(entry.find("\nName=" + std::string(kProgramName) + "\n"), std::string::npos);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name).toStdString(), kProgramName);
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("pomrabent"));
  EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Brantivo"));
}

}  // namespace
}  // namespace amp
