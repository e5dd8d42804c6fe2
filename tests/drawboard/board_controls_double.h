#pragma once
// A board window without widgets: it paints on a recording canvas of the
// design size and remembers what the handlers asked of its controls; and the
// settings panel and application as the board sees them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drawboard/board_menus.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_controls.h"
#include "editing/settings_panel.h"
#include "platform/app_state.h"
#include "platform/recording_canvas.h"
#include "support/fake_services.h"
#include "support/null_window_controls.h"

namespace amp::test {

class BoardControlsDouble final : public DrawboardControls {
 public:
  Canvas& back_canvas() override { return canvas; }
  void show_back_canvas() override { ++shown; }
  void show_rubber_band(Point from, Point to, int) override { rubber_band = {from, to}; }
  void scroll_view_by(int dx, int dy) override {
    scrolled.x += dx;
    scrolled.y += dy;
  }
  void show_tab_page(int p) override { page = p; }
  void set_canvas_pointer(PointerShape shape) override { pointer = shape; }
  void set_colour_bar_pointer(std::string_view, PointerShape) override {}
  void set_tool_radios(bool select, bool erase, bool wire) override { radios = {select, erase, wire}; }
  void show_palette() override {}
  void set_hint(const std::string& text) override { hint = text; }
  void show_arrow_preview(int, int, int, int, bool) override {}
  void show_arrow_values(int, int) override {}
  void show_drawing_colour(int) override {}
  void show_display_settings() override {}
  void set_font_captions(const std::string& face, const std::string& size) override {
    captions = {face, size};
  }
  void show_font_flag(FontFlag flag, bool on) override { flags[flag] = on; }
  void show_grid_mark(bool shown) override { grid_mark = shown; }
  bool annotation_box_visible() override { return box_open; }
  AnnotationBox annotation_box() override { return box; }
  Point open_annotation_box(int left, int top, int width, int height, int) override {
    box_open = true;
    box.left = left;
    box.top = top;
    box.width = width;
    box.height = height;
    return {2, 3};
  }
  void hide_annotation_box() override { box_open = false; }
  void set_annotation_box_text(const std::string& text) override { box.text = text; }
  void set_annotation_box_font(const FontRecord& font) override { box.font = font; }
  void resize_annotation_box(int width, int height) override {
    box.width = width;
    box.height = height;
  }
  Point refocus_annotation_box() override {
    ++box_focuses;
    return {2, 3};
  }

  RecordingCanvas canvas{621, 502};
  int shown = 0;
  std::vector<Point> rubber_band;
  Point scrolled;
  int page = -1;
  PointerShape pointer = PointerShape::Arrow;
  std::vector<bool> radios;
  std::string hint;
  bool box_open = false;
  AnnotationBox box;
  int box_focuses = 0;
  std::pair<std::string, std::string> captions;
  std::map<FontFlag, bool> flags;
  bool grid_mark = true;
};

// The settings panel as the board uses it: it keeps the symbol panel's view
// and, as the main window's panel does, redraws the board after a new label.
class BoardPanelDouble final : public SettingsPanel {
 public:
  explicit BoardPanelDouble(AppContext& context) : context_(context) {}
  void mirror() override { ++mirrors; }
  void mirror_symbol_panel() override {}
  void redraw_drawboard() override { render_drawboard(context_); }
  void open_parameter_dialog() override {}

  int mirrors = 0;  // of the main window's panel

 private:
  AppContext& context_;
};

// Records the commands the board asks for; saving notes the drawing as saved.
class BoardCommandsDouble final : public DrawboardCommands {
 public:
  explicit BoardCommandsDouble(AppState& state) : state_(state) {}
  void new_drawing() override { calls.push_back("new"); }
  void open_drawing() override { calls.push_back("open"); }
  int save_drawing() override {
    calls.push_back("save");
    wires_at_save = state_.drawing_wires.size();
    if (save_result == 1) mark_drawing_saved(state_);
    return save_result;
  }
  int save_drawing_as() override {
    calls.push_back("save as");
    return save_result;
  }
  void save_drawing_picture() override { calls.push_back("picture"); }
  void show_diagram_from_drawing() override { calls.push_back("diagram"); }
  void raise_main_window() override { calls.push_back("main"); }
  void open_help() override { calls.push_back("help"); }
  void open_parameter_dialog() override {
    calls.push_back("dialog");
    if (answer_dialog) answer_dialog();
  }
  void undo_edit() override { calls.push_back("undo"); }
  void redo_edit() override { calls.push_back("redo"); }
  void print_drawing() override { calls.push_back("print"); }

  std::vector<std::string> calls;
  std::function<void()> answer_dialog;  // what the user does in the parameter dialog
  std::size_t wires_at_save = 0;
  int save_result = 1;

 private:
  AppState& state_;
};

// The board's handlers with every double in place, as a new window starts
// them, on the design-size canvas: grid point (0, 0) at pixel (40, 41),
// cells 30 px.
struct BoardBench {
  BoardBench() {
    context.drawboard = &controls;
    context.widgets.settings_panel = &panel;
    init_drawboard_state(context);
    render_drawboard(context);  // lays out the grid
  }
  ~BoardBench() {
    context.drawboard = nullptr;
    context.widgets.settings_panel = nullptr;
  }
  BoardBench(const BoardBench&) = delete;
  BoardBench& operator=(const BoardBench&) = delete;

  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls window;
  AppContext context{state, services, window};
  BoardControlsDouble controls;
  BoardPanelDouble panel{context};
  BoardCommandsDouble commands{state};
};

}  // namespace amp::test
