#pragma once
// A main window without widgets, for handlers that take the program's context
// but whose tests look only at the state.

#include <string>

#include "platform/app_context.h"

namespace amp::test_support {

class NullWindowControls final : public MainWindowControls {
 public:
  void show_settings() override {}
  void show_palette() override {}
  void show_hint(const std::string&) override {}
  void show_tab_page(int page) override { tab_page = page; }
  void reset_experiment_panels() override {}
  void show_maximised() override {}
  void bring_forward() override {}
  Picture canvas_picture(PictureSource) override { return {}; }
  void popup_menu(int) override {}
  void show_about_window() override {}
  int tab_page = 0;
};

}  // namespace amp::test_support
