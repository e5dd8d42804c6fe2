// The delete tool and the brush on a headless experiment area: what a press
// removes or paints, and what deleting a part takes with it.

#include "editing/deleting.h"

#include <gtest/gtest.h>

#include "editing/area_hit_tests.h"
#include "editing/editing_fixture.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/part_identity.h"

namespace amp::test_support {
namespace {

// The helpers write wires, notes and arrows straight into the state, so each test knows their
// positions and array order exactly, while presses go through the area's own mouse handling.
class Deleting : public EditingTest {
 protected:
  // A wire of stored points between two end texts ("" for a free end).
  void join(const std::string& a, const std::string& b, OneBased<Point> points = {{0, 0}}) {
    WireRecord w;
    w.end_a = a;
    w.end_b = b;
    w.points = std::move(points);
    state.experiment_wires.push_back(w);
  }
  void note(int x, int y) {
    AnnotationRecord a;
    a.x = x;
    a.y = y;
    a.width = 60;
    a.height = 20;
    a.text = "看这里";
    state.experiment_annotations.push_back(a);
  }
  void arrow(int x, int y) {
    ArrowRecord a;
    a.start_x = x;
    a.start_y = y;
    a.dx = 70;
    state.experiment_arrows.push_back(a);
  }
  // The tool is set before each press because a deletion can change it: removing the last part
  // switches to placing a power source.
  void press_with(Tool tool, Point at) {
    state.current_tool = {tool};
    press(at.x, at.y);
    release(at.x, at.y);
  }
  // A free end is an empty text, so a wire free at both ends reads "-".
  std::vector<std::string> wire_ends() const {
    std::vector<std::string> ends;
    for (const WireRecord& w : state.experiment_wires) ends.push_back(w.end_a + "-" + w.end_b);
    return ends;
  }
};

TEST_F(Deleting, APartGoesWithItsWiresWhileNotesArrowsAndTheRestStay) {
  add("电源", 90, 83);
  const std::size_t lamp = add("电灯", 400, 300);
  add("电阻", 700, 300);
  // The first three wires close a loop through source, lamp and resistor. Deleting the lamp takes
  // each wire that names it at either end, the probe's included, and leaves only the one from
  // resistor to source.
  join("电源1∧", "电灯1∧");
  join("电灯1∨", "电阻1∧");
  join("电阻1∨", "电源1∨");
  join("多用表1∧", "电灯1∨", {});  // a probe on the lamp goes with it
  note(50, 500);
  arrow(50, 600);
  // The resistor stands behind the lamp in the list, so it moves from 3 to 2 when the lamp goes,
  // and the selection has to follow.
  state.selected_component = 3;
  press_with(Tool::Delete, inside(lamp));
  EXPECT_EQ(state.delete_press_hit, 1);
  ASSERT_EQ(state.experiment_components.size(), 2u);
  EXPECT_EQ(component(2).name, "电阻1");
  EXPECT_EQ(state.selected_component, 2);  // still the resistor
  EXPECT_EQ(wire_ends(), std::vector<std::string>{"电阻1∨-电源1∨"});
  EXPECT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.experiment_arrows.size(), 1u);
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Delete});
  EXPECT_EQ(state.experiment_counters.at(3), 1);  // resistors and lamps are not renumbered

  press_with(Tool::Delete, {600, 700});  // empty space
  EXPECT_EQ(state.delete_press_hit, 0);
  EXPECT_EQ(state.experiment_components.size(), 2u);
}

TEST_F(Deleting, TheLastPartLeavesNotesArrowsAndFreeWiresAndTakesThePowerSourceTool) {
  const std::size_t lamp = add("电灯", 400, 300);
  // One end on the lamp is enough for this wire to go with it. The next one belongs to no part, so
  // its empty ends must not be taken for a match.
  join("电灯1∧", "", {{445, 339}, {300, 339}});
  join("", "", {{100, 100}, {200, 200}});  // a free wire on its own
  note(50, 500);
  arrow(50, 600);
  press_with(Tool::Delete, inside(lamp));
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_EQ(wire_ends(), std::vector<std::string>{"-"});
  EXPECT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.experiment_arrows.size(), 1u);
  EXPECT_EQ(state.current_tool, placing(Kind::PowerSource));
  // The catalogue may have no buttons on a headless area; if it has, the first must show as
  // selected.
  EXPECT_TRUE(state.catalogue_buttons.empty() || state.catalogue_buttons.at(1).selected);
  EXPECT_TRUE(services.message_boxes.empty());
}

TEST_F(Deleting, OneOnlyPartsAndTheirWindowsGoAndStartTheirCountAgain) {
  // The parts take indices 1 to 4 in this order. They are deleted as 3 (multimeter), 3 again (the
  // diode, moved down), 2 and 1, so the indices kept in box and meter stay valid throughout.
  const std::size_t meter = add("流表双", 100, 100);
  const std::size_t box = add("电阻箱", 400, 100);
  const std::size_t multimeter = add("多用表", 700, 100);
  const std::size_t diode = add("二极管", 900, 100);
  // Both ends name the same part, so the wire matches twice but must be removed just once.
  join("多用表1∧", "多用表1∨", {});  // shorted probes
  state.probe_state = 2;
  // The meter and the resistance box are tied to their windows by name, and deleting the part has
  // to close its window.
  state.meter_window1_name = component(meter).name;
  windows.open(Instrument::Meter1);
  state.resistance_box_name = component(box).name;
  windows.open(Instrument::ResistanceBox);
  windows.open(Instrument::Multimeter);
  state.selected_component = static_cast<int>(diode);

  delete_component(context, multimeter);
  EXPECT_FALSE(windows.is_open(Instrument::Multimeter));
  EXPECT_EQ(state.multimeter_index, 0);
  EXPECT_EQ(state.probe_state, 0);
  EXPECT_TRUE(state.experiment_wires.empty());
  EXPECT_EQ(state.selected_component, 3);  // the diode moved down one
  // This time the selected part itself goes, which leaves 0 for no selection.
  delete_component(context, 3);
  EXPECT_EQ(state.selected_component, 0);
  delete_component(context, box);
  EXPECT_FALSE(windows.is_open(Instrument::ResistanceBox));
  EXPECT_EQ(state.resistance_box_name, "");
  // Closing one part's window must leave those of the others open.
  EXPECT_TRUE(windows.is_open(Instrument::Meter1));
  delete_component(context, meter);
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));

  // Placing the two kinds again gives names ending in 1, which shows that their numbering started
  // over.
  for (const Kind kind : {Kind::Multimeter, Kind::Diode}) {
    state.current_tool = placing(kind);
    click(500, 400);
  }
  EXPECT_EQ(component(1).name, "多用表1");
  EXPECT_EQ(component(2).name, "二极管1");
}

TEST_F(Deleting, APressRemovesOneThingInTheOrderArrowAnnotationWireComponent) {
  const std::size_t resistor = add("电阻", 100, 100);
  const Point spot = inside(resistor);
  join("", "", {{spot.x + 10, spot.y + 10}});  // 10 px off in both axes: within reach
  join("", "", {{spot.x, spot.y}});
  // The note's box begins 5 px up and left of the spot, so the spot lies inside it. The arrow
  // starts exactly on the spot, and so all five things lie under one press.
  note(spot.x - 5, spot.y - 5);
  arrow(spot.x, spot.y);
  const auto counts = [this] {
    return std::vector<std::size_t>{state.experiment_arrows.size(), state.experiment_annotations.size(),
                                    state.experiment_wires.size(), state.experiment_components.size()};
  };
  press_with(Tool::Delete, spot);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 2, 1}));
  press_with(Tool::Delete, spot);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 2, 1}));
  press_with(Tool::Delete, spot);  // the first wire in array order, not the nearest
  EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 1, 1}));
  // The wire left over is the one exactly on the spot, so the one 10 px away was taken first.
  EXPECT_EQ(state.experiment_wires.at(1).points.front(), spot);
  // One press for the remaining wire and one for the resistor, which is reached only when nothing
  // else is left there.
  press_with(Tool::Delete, spot);
  press_with(Tool::Delete, spot);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 0, 0}));
}

TEST_F(Deleting, WiresAreReachedByTheirStoredPointsOnly) {
  join("", "", {{100, 100}, {200, 100}});  // the line passes (150, 100), no point does
  // 11 px below the line and 50 px from either stored point.
  EXPECT_EQ(delete_wire_at_point(context, 150, 111), 0);
  // One pixel beyond the delete tool's reach of 10 px, though right on the line.
  EXPECT_EQ(delete_wire_at_point(context, 111, 100), 0);
  EXPECT_EQ(paint_wire_at_point(context, 115, 115), 1);  // the brush reaches 15 px
  // The reach is measured on each axis by itself: 10 px off in both is still a hit, although the
  // straight distance is about 14 px. Painting is tried before this, as the wire is gone
  // afterwards.
  EXPECT_EQ(delete_wire_at_point(context, 110, 110), 1);
  EXPECT_TRUE(state.experiment_wires.empty());
}

TEST_F(Deleting, BrushColoursWiresArrowsAndNotesButNoPart) {
  const std::size_t lamp = add("电灯", 400, 300);
  join("", "", {{100, 100}, {105, 100}});
  note(300, 50);
  arrow(600, 50);
  // The brush takes its colour from the sheet, so this must be set before the presses.
  state.experiment_sheet.colour = 0x00FF00;
  press_with(Tool::Brush, inside(lamp));
  EXPECT_EQ(component(lamp), state.experiment_components.at(1));
  EXPECT_EQ(state.experiment_wires.at(1).colour, 0);
  // 5 px and 12 px from the second point, inside the brush's 15 px but outside the 10 px of the
  // delete tool.
  press_with(Tool::Brush, {110, 112});
  // Inside the note's box, which spans x 300 to 360 and y 50 to 70.
  press_with(Tool::Brush, {320, 60});
  // 40 px along the arrow's 70 px and 2 px below its start.
  press_with(Tool::Brush, {640, 52});
  EXPECT_EQ(state.experiment_wires.at(1).colour, 0x00FF00);
  EXPECT_EQ(state.experiment_annotations.at(1).colour, 0x00FF00);
  EXPECT_EQ(state.experiment_arrows.at(1).colour, 0x00FF00);

  // The colour is saved with the wire and comes back when the file is opened.
  const std::string bytes = circuit_file_bytes(state, Board::Experiment, "vshtczp");
  // A fresh state, so the colour can only have come from the bytes.
  AppState reopened;
  ASSERT_TRUE(load_circuit_file_bytes(reopened, Board::Experiment, bytes, "vshtczp"));
  ASSERT_EQ(reopened.experiment_wires.size(), 1u);
  EXPECT_EQ(reopened.experiment_wires.at(1).colour, 0x00FF00);
}

TEST(PictureHitTest, PowerSourceIsSizedByItsCellsAndOtherKindsByTheirPicture) {
  struct Case {
    const char* type_key;
    int state;
    int x, y;
    bool hit;
  };
  // For the power source the state is its number of cells. Edges count as hits: four cells reach
  // to x 288 and miss at 289, and the resistor's picture reaches to y 45. A cell count without a
  // picture (8 or -1) and an unknown kind are missed even at the corner.
  const Case cases[] = {
      {"电源", 4, 288, 34, true},    {"电源", 4, 289, 0, false},     {"电源", 7, 200, 200, true},
      {"电源", 5, 10, 29, false},    {"电源", 5, 10, 30, true},      {"电源", 8, 0, 0, false},
      {"电源", -1, 0, 0, false},     {"电阻", 0, 150, 45, true},     {"电阻", 0, 150, 46, false},
      {"电热烧瓶", 0, 0, 416, true}, {"电阻测试", 0, 579, 0, false}, {"不明", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    GlobalState state;
    ComponentRecord record;
    record.type_key = c.type_key;
    // Has to follow the type key, which is all the record holds so far to tell its kind.
    identify_part(record);
    record.word4 = c.state;
    // The part stands away from the origin, so the test fails if the table's offsets are taken as
    // positions on the board.
    record.x = 1000;
    record.y = 2000;
    state.experiment_components.push_back(record);
    EXPECT_EQ(hit_test_component(state, 1, 1000 + c.x, 2000 + c.y), c.hit) << c.type_key << c.state << c.x;
  }
}

}  // namespace
}  // namespace amp::test_support
