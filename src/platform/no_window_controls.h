#pragma once
// The main window's controls when there is no window (an export from the
// command line): nothing is shown and no canvas has a picture.

#include <string>

#include "platform/app_context.h"

namespace amp {

class NoWindowControls : public MainWindowControls {
 public:
  void show_settings() override {}
  void show_palette() override {}
  void show_hint(const std::string&) override {}
  void show_tab_page(int) override {}
  void reset_experiment_panels() override {}
  void show_maximised() override {}
  void bring_forward() override {}
  Picture canvas_picture(PictureSource) override { return {}; }
  void popup_menu(int) override {}
  void show_about_window() override {}
};

}  // namespace amp
