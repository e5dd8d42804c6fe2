/*
 * Each override notes its call in a public counter or list and does no widget work, so a test runs
 * a handler and then reads the fields. Nothing here clears them, so counts add up over the
 * object's lifetime.
 */
#pragma once
// A main-window double for handler tests: counts what the handlers ask of
// the widgets and hands out a fixed canvas picture (or drawing).

#include <optional>
#include <string>
#include <vector>

#include "app/main_layout.h"
#include "platform/app_context.h"

namespace amp::test_support {

class RecordingControls final : public MainWindowControls {
 public:
  void show_settings() override { ++settings_shown; }
  void show_palette() override { ++palette_shown; }
  void apply_layout(const std::vector<ControlSetting>& settings) override {
    // Keeps a copy of the whole list per call, so the outer size is the number of calls.
    applied_layouts.push_back(settings);
  }
  void show_hint(const std::string& text) override { hints.push_back(text); }
  // Call order is kept: pages 2 then 0 leave {2, 0}.
  void show_tab_page(int page) override { tab_pages.push_back(page); }
  void reset_experiment_panels() override { ++panel_resets; }
  void show_maximised() override { ++maximised; }
  void bring_forward() override { ++brought_forward; }
  Picture canvas_picture(PictureSource source) override {
    picture_sources.push_back(source);
    return canvas;
  }
  CanvasDrawing canvas_drawing(PictureSource source) override {
    // With `drawing` empty the base class answers before anything is noted here, so
    // `picture_sources` grows only if the base comes back through canvas_picture.
    if (!drawing) return MainWindowControls::canvas_drawing(source);
    picture_sources.push_back(source);
    return *drawing;
  }
  void popup_menu(int index) override { popups.push_back(index); }
  void show_about_window() override { ++about_shown; }
  void show_lesson_tasks() override { ++lesson_tasks_shown; }

  int settings_shown = 0;
  int palette_shown = 0;
  std::vector<std::vector<ControlSetting>> applied_layouts;
  std::vector<std::string> hints;
  std::vector<int> tab_pages;
  int panel_resets = 0;
  int maximised = 0;
  int brought_forward = 0;
  // Shared by canvas_picture and canvas_drawing, so an entry does not tell which was called.
  std::vector<PictureSource> picture_sources;
  std::vector<int> popups;
  int about_shown = 0;
  int lesson_tasks_shown = 0;
  Picture canvas;
  std::optional<CanvasDrawing> drawing;  // handed out in place of `canvas` when set
};

}  // namespace amp::test_support
