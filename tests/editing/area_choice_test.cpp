// The chosen item on a headless experiment area: each way of choosing (a
// click on a part, a wire, a note or nothing, a right click, a part placed,
// an arrow drawn, a press on the settings panel) decides what the Delete key removes and
// what the panel shows.

#include "editing/area_choice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editing/area_hit_tests.h"
#include "editing/area_keys.h"
#include "editing/attached_wires.h"
#include "editing/editing_fixture.h"
#include "editing/settings_panel.h"
#include "model/circuit_file.h"
#include "support/fixture_files.h"

namespace amp::test_support {
namespace {

enum class Gesture {
  ClickWire,
  ClickNote,
  ClickNothing,
  RightClickLamp,
  RightClickSource,
  PlaceResistor,
  DrawArrow,
  PressPanel
};

struct ChoiceCase {
  const char* description;
  Gesture gesture;
  const char* deleted_part;  // with its wires; "" for none
  int deleted_wires;         // wires alone
  int deleted_notes;
  int deleted_arrows;
  const char* panel_part;  // the part the panel shows after the gesture
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.description; }

// The example "电灯和开关" as opening it leaves the area: its first item, the
// switch, focused.
class AreaChoice : public EditingTest, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  AreaChoice() {
    const std::string bytes = read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/01_lamp_and_switch.aie");
    EXPECT_TRUE(load_circuit_file_bytes(state, Board::Experiment, bytes, "vshtczp").has_value());
    focus_area_item(context, items_in_reading_order(state).front());
  }
  std::size_t part(std::string_view name) const {
    const std::size_t i = position_named(state.experiment_components, name);
    EXPECT_NE(i, 0u) << name;
    return i;
  }
  bool on_a_part(const Point& p) const {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
      if (hit_test_component(state, i, p.x, p.y)) return true;
    return false;
  }
  // A point of the first wire away from every part.
  Point on_wire() const {
    for (const Point& p : wire_at(1).points)
      if (!on_a_part(p)) return p;
    ADD_FAILURE() << "every point of the wire lies on a part";
    return {};
  }
  void right_click_on(std::string_view name) { right_click(inside(part(name)).x, inside(part(name)).y); }
  void perform(Gesture gesture) {
    state.current_tool = BoardTool{};
    switch (gesture) {
      case Gesture::ClickWire:
        return click(on_wire().x, on_wire().y);
      case Gesture::ClickNote: {
        const AnnotationRecord& note = state.experiment_annotations.at(1);
        return click(note.x + 5, note.y + 5);
      }
      case Gesture::ClickNothing:
        ASSERT_FALSE(on_a_part({990, 790}));
        return click(990, 790);
      case Gesture::RightClickLamp:
        return right_click_on("电灯1");
      case Gesture::RightClickSource:
        return right_click_on("电源1");
      case Gesture::PlaceResistor:
        return place("电阻", 700, 600);
      case Gesture::DrawArrow:
        // Chosen last: the lamp.
        right_click_on("电灯1");
        state.current_tool = BoardTool{Tool::Arrow};
        return drag({600, 500}, {680, 540});
      case Gesture::PressPanel:
        // The lamp clicked, then a wire: the panel still shows the lamp.
        click(inside(part("电灯1")).x, inside(part("电灯1")).y);
        click(on_wire().x, on_wire().y);
        return press_panel_name(context);
    }
  }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const ComponentRecord& c : state.experiment_components) all.push_back(c.name);
    return all;
  }
  std::size_t wires_of(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(state.experiment_wires.begin(), state.experiment_wires.end(), [&](const WireRecord& w) {
          return terminal_owner_name(w.end_a) == name || terminal_owner_name(w.end_b) == name;
        }));
  }
};

TEST_P(AreaChoice, DeleteRemovesWhatTheGestureChose) {
  const ChoiceCase& c = GetParam();
  perform(c.gesture);
  ASSERT_TRUE(state.experiment_components.contains_index(state.selected_component));
  EXPECT_EQ(component(static_cast<std::size_t>(state.selected_component)).name, c.panel_part);
  std::vector<std::string> parts = names();
  std::size_t wires = state.experiment_wires.size() - static_cast<std::size_t>(c.deleted_wires);
  const std::size_t notes = state.experiment_annotations.size() - static_cast<std::size_t>(c.deleted_notes);
  const std::size_t arrows = state.experiment_arrows.size() - static_cast<std::size_t>(c.deleted_arrows);
  if (*c.deleted_part != '\0') {
    std::erase(parts, c.deleted_part);
    wires -= wires_of(c.deleted_part);
  }
  run_area_key(context, *area_key_row(Qt::Key_Delete, Qt::NoModifier));
  EXPECT_EQ(names(), parts);
  EXPECT_EQ(state.experiment_wires.size(), wires);
  EXPECT_EQ(state.experiment_annotations.size(), notes);
  EXPECT_EQ(state.experiment_arrows.size(), arrows);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, AreaChoice,
    ::testing::Values(
        ChoiceCase{"a click on a wire chooses the wire", Gesture::ClickWire, "", 1, 0, 0, "开关1"},
        ChoiceCase{"a click on the note chooses the note", Gesture::ClickNote, "", 0, 1, 0, "开关1"},
        ChoiceCase{"a click on nothing chooses nothing", Gesture::ClickNothing, "", 0, 0, 0, "开关1"},
        ChoiceCase{"a right click chooses the part", Gesture::RightClickLamp, "电灯1", 0, 0, 0, "电灯1"},
        ChoiceCase{"a right click that does nothing leaves the choice", Gesture::RightClickSource, "开关1", 0,
                   0, 0, "开关1"},
        ChoiceCase{"a part placed is chosen", Gesture::PlaceResistor, "电阻1", 0, 0, 0, "电阻1"},
        ChoiceCase{"an arrow drawn is chosen", Gesture::DrawArrow, "", 0, 0, 1, "电灯1"},
        ChoiceCase{"a press on the panel chooses the part it shows", Gesture::PressPanel, "电灯1", 0, 0, 0,
                   "电灯1"}));

}  // namespace
}  // namespace amp::test_support
