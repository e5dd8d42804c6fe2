#pragma once
// A headless experiment area: the program state with recording doubles of
// the main window's controls, the tool controls and the desktop services,
// and mouse gestures fed straight to the canvas handlers.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "editing/double_click.h"
#include "editing/experiment_move.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/right_button.h"
#include "model/component_factory.h"
#include "model/type_keys.h"
#include "platform/app_context.h"
#include "platform/experiment_area_controls.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "support/null_window_controls.h"

namespace amp::test_support {

class FakeAreaControls final : public ExperimentAreaControls {
 public:
  void set_canvas_pointer(PointerShape shape) override { canvas_pointer = shape; }
  void set_colour_bar_pointer(std::string_view, PointerShape) override {}
  void set_tool_radios(bool select, bool, bool) override { select_checked = select; }
  bool select_radio_checked() override { return select_checked; }
  Point open_annotation_box(int, int, int, int, int) override { return {}; }
  void show_wire_trail(const OneBased<Point>&, int, int) override { ++trail_draws; }
  void show_arrow_preview(int type, int colour, int head_length, int shaft_width) override {
    arrow_previews.push_back({type, colour, head_length, shaft_width});
  }
  int canvas_width() override { return 1000; }
  int canvas_height() override { return 800; }

  PointerShape canvas_pointer = PointerShape::Hand;
  bool select_checked = true;
  int trail_draws = 0;
  std::vector<std::vector<int>> arrow_previews;  // type, colour, head length, shaft width
};

class EditingTest : public ::testing::Test {
 protected:
  EditingTest() {
    context.widgets.experiment_area = &area;
    state.wire_width = 4;
  }

  void press(int x, int y) { handle_experiment_press(context, x, y); }
  void move(int x, int y) { handle_experiment_move(context, x, y); }
  void release(int x, int y) { handle_experiment_release(context, x, y); }
  void click(int x, int y) {
    press(x, y);
    release(x, y);
  }
  // A double click as the window system delivers it: press, release, double click, release.
  void double_click(int x, int y) {
    click(x, y);
    handle_experiment_double_click(context, x, y);
    release(x, y);
  }
  void right_click(int x, int y) {
    handle_experiment_right_press(context);
    handle_experiment_right_release(context, x, y);
  }
  void drag(Point from, Point to) {
    press(from.x, from.y);
    move((from.x + to.x) / 2, (from.y + to.y) / 2);
    move(to.x, to.y);
    release(to.x, to.y);
  }

  // Appends a part of the kind with its top-left corner at (x, y), as placing
  // names it; returns its index.
  std::size_t add(std::string_view type_key, int x, int y) {
    int& counter =
        state.experiment_counters.at(static_cast<std::size_t>(find_type_key(type_key)->counter_index));
    state.experiment_components.push_back(
        create_component_record(state, services.random(), type_key, Board::Experiment, ++counter, x, y));
    const std::size_t i = state.experiment_components.size();
    if (kind_of(type_key) == Kind::Multimeter) state.multimeter_index = static_cast<int>(i);
    return i;
  }
  void place(std::string_view type_key, int x, int y) {
    state.current_tool = placing(kind_of(type_key));
    click(x, y);
  }
  // Draws a wire with the wire tool from one terminal anchor to another,
  // the pointer passing the given points.
  void wire(Point from, Point to, std::initializer_list<Point> via = {}) {
    state.current_tool = BoardTool{Tool::Wire};
    click(from.x, from.y);
    for (const Point& p : via) move(p.x, p.y);
    move(to.x, to.y);
    click(to.x, to.y);
  }

  // A source, a rheostat (corner (196, 413)) and a lamp (corner (623, 243))
  // placed and wired: the source to a coil end, the slider post to the lamp,
  // the lamp back to the source.
  void place_rheostat_circuit() {
    place("电源", 200, 100);
    place("变阻器", 300, 450);
    place("电灯", 700, 300);
    wire({90, 100}, {244, 469}, {{90, 469}});
    wire({205, 425}, {645, 339}, {{205, 380}, {645, 380}});
    wire({751, 339}, {378, 100}, {{751, 100}});
  }

  const ComponentRecord& component(std::size_t i) const { return state.experiment_components.at(i); }
  ComponentRecord& component(std::size_t i) { return state.experiment_components.at(i); }
  // A point 10 px inside the top-left corner of component i's picture.
  Point inside(std::size_t i) const { return {component(i).x + 10, component(i).y + 10}; }
  const WireRecord& wire_at(std::size_t i) const { return state.experiment_wires.at(i); }

  AppState state;
  FakeServices services;
  NullWindowControls controls;
  FakeAreaControls area;
  AppContext context{state, services, controls};
  FakeInstrumentWindows windows{context};
};

}  // namespace amp::test_support
