// The board's handlers driven as a teacher draws: a source, a switch and a
// lamp placed on the grid and wired into a loop, turned, dragged, deleted,
// cleared, annotated, saved and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_controls_double.h"
#include "compute/netlist.h"
#include "diagram/diagram_nets.h"
#include "drawboard/board_annotation_page.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_turns.h"
#include "drawboard_fixture.h"
#include "editing/parameter_effects.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "support/null_window_controls.h"

namespace amp {
namespace {

using test_support::FakeServices;

// The design-size canvas puts grid point (0, 0) at pixel (40, 41), cells 30 px.
int px(int column) { return 40 + 30 * column; }
int py(int row) { return 41 + 30 * row; }

struct Board : ::testing::Test, test::BoardBench {
  void tool(BoardTool t) { choose_drawboard_tool(context, t); }
  void press(int column, int row) { handle_drawboard_press(context, px(column), py(row)); }
  void drag(int from_x, int from_y, int to_x, int to_y) {
    handle_drawboard_press(context, from_x, from_y);
    handle_drawboard_move(context, (from_x + to_x) / 2, (from_y + to_y) / 2);
    handle_drawboard_move(context, to_x, to_y);
    handle_drawboard_release(context, to_x, to_y);
  }
  // Source at (2, 2), switch at (6, 2), lamp at (10, 2): terminals on row 3.
  void place_three() {
    tool(placing(Kind::PowerSource));
    press(3, 3);
    tool(placing(Kind::Switch));
    press(7, 3);
    tool(placing(Kind::Lamp));
    press(11, 3);
  }
  // Source to switch, switch to lamp, and back round below.
  void wire_loop() {
    tool({Tool::Wire});
    for (auto [c, r] :
         std::vector<std::pair<int, int>>{{4, 3}, {6, 3}, {8, 3}, {10, 3}, {12, 3}, {12, 6}, {2, 6}, {2, 3}})
      press(c, r);
  }
  // The joints as sets of terminal texts, each sorted, singles left out.
  std::vector<std::vector<std::string>> joints() const { return test::drawing_joints(state); }
  std::vector<std::vector<std::string>> nets() const {
    NetList list;
    build_drawing_node_list(state.drawing_wires, state.drawing_junction_nodes, list);
    std::vector<std::vector<std::string>> out;
    for (const Net& net : list) out.emplace_back(net.begin(), net.end());
    return out;
  }
  const ComponentRecord& symbol(std::size_t i) const { return state.drawing_components.at(i); }
};

TEST_F(Board, PlacesSymbolsCentredOnThePressRefusesASecondSourceAndWiresALoop) {
  place_three();
  ASSERT_EQ(state.drawing_components.size(), 3u);
  const std::vector<std::tuple<std::string, int, int, int>> expected = {
      {"电源1", 1, 2, 2}, {"开关1", 5, 6, 2}, {"电灯1", 21, 10, 2}};
  for (std::size_t i = 1; i <= 3; ++i) {
    const auto& [name, code, column, row] = expected[i - 1];
    EXPECT_EQ(symbol(i).name, name);
    EXPECT_EQ(symbol(i).word19, code);
    EXPECT_EQ(symbol(i).x, column);
    EXPECT_EQ(symbol(i).y, row);
  }
  EXPECT_EQ(state.selected_symbol, 3);

  tool(placing(Kind::PowerSource));
  press(15, 9);
  EXPECT_EQ(state.drawing_components.size(), 3u);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "手绘电路图目前只支持一个电源。");
  EXPECT_EQ(state.drawing_tool, BoardTool{});

  wire_loop();
  EXPECT_EQ(state.drawing_wire_active, 0);
  ASSERT_EQ(state.drawing_wires.size(), 3u);
  EXPECT_EQ(state.drawing_wires.at(3).points.size(), 4u);
  // What the diagram builder takes from the board: the three joints of the loop.
  EXPECT_EQ(nets(), (std::vector<std::vector<std::string>>{
                        {"电源1∨", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∧"}}));
}

TEST_F(Board, TheSettingsPanelShowsTheSymbolThatEachToolSelects) {
  const std::string& help = panel.drawboard_help_text;
  EXPECT_TRUE(help.starts_with("  翻转、旋转元件"));
  place_three();  // each placed symbol is shown; the lamp last
  EXPECT_EQ(panel.symbol_view, fill_symbol_panel(symbol(3), help));

  tool({});
  press(7, 3);  // the select tool's press on the switch
  EXPECT_EQ(state.selected_symbol, 2);
  EXPECT_EQ(panel.symbol_view.category, "开关");
  EXPECT_EQ(panel.symbol_view.description, "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n" + help);
  tool({Tool::Wire});
  press(3, 3);  // the wire tool on the middle of the source, away from its terminals
  EXPECT_EQ(state.selected_symbol, 1);
  EXPECT_EQ(state.drawing_tool, BoardTool{});
  EXPECT_EQ(panel.symbol_view.name, symbol(1).label);
  tool(placing(Kind::Resistor));
  press(11, 3);  // a placing press on a symbol selects it
  EXPECT_EQ(state.selected_symbol, 3);
  EXPECT_EQ(state.drawing_components.size(), 3u);
  // The main window's panel and its selection are left alone.
  EXPECT_EQ(state.selected_component, 0);
  EXPECT_EQ(panel.mirrors, 0);

  // Deleting another symbol keeps the selection on the lamp, now second.
  tool({Tool::Delete});
  press(7, 3);
  EXPECT_EQ(state.selected_symbol, 2);
  EXPECT_EQ(panel.symbol_view.name, symbol(2).label);
  // Deleting the shown symbol empties the panel: nothing of it stays.
  press(11, 3);
  EXPECT_EQ(state.selected_symbol, 0);
  EXPECT_EQ(panel.symbol_view, SymbolPanelView{});
}

TEST_F(Board, TheNameFieldRenamesTheSelectedSymbolThroughTheDialog) {
  place_three();
  tool({});
  press(7, 3);  // the switch
  std::string typed, offered;
  commands.answer_dialog = [&] {
    offered = state.parameter_dialog_start;
    DialogInput input;
    input.text = typed;
    apply_parameter_edit(context, input);  // OK once; a refusal is followed by cancel
  };
  typed = "k 2";
  const int shown = controls.shown;
  edit_symbol_name(context, commands);
  EXPECT_EQ(state.parameter_dialog_kind, DialogKind::SymbolLabel);
  EXPECT_EQ(symbol(2).label, "K2");
  EXPECT_EQ(symbol(2).name, "开关1");
  EXPECT_EQ(panel.symbol_view.name, "K2");
  EXPECT_GT(controls.shown, shown);  // the board is drawn again with the new label

  typed = "K■";  // a separator of the file is refused and the label stays
  edit_symbol_name(context, commands);
  EXPECT_EQ(offered, "K2") << "the box opens on the name it changes";
  EXPECT_EQ(symbol(2).label, "K2");
  ASSERT_FALSE(services.message_boxes.empty());
  EXPECT_EQ(services.message_boxes.back().text, "输入内容不正确，请重新输入。");

  const std::string bytes = circuit_file_bytes(state, amp::Board::Drawing, kDefaultFileKey);
  AppState opened;
  ASSERT_TRUE(load_circuit_file_bytes(opened, amp::Board::Drawing, bytes, kDefaultFileKey));
  EXPECT_EQ(opened.drawing_components.at(2).label, "K2");

  // A cell's name is never written on the drawing: the field says so and asks for none.
  commands.calls.clear();
  state.selected_symbol = 1;
  edit_symbol_name(context, commands);
  EXPECT_TRUE(commands.calls.empty());
  EXPECT_EQ(controls.hint, "电池符号旁不写名称，所以不能修改它的名称。");

  // With no symbol selected the field opens nothing.
  state.selected_symbol = 0;
  commands.calls.clear();
  edit_symbol_name(context, commands);
  EXPECT_TRUE(commands.calls.empty());
}

TEST_F(Board, TurnsAndMirrorsTheSelectedSymbolAndRejoinsItsTerminals) {
  place_three();
  wire_loop();
  state.selected_symbol = 1;
  flip_symbol_left_right(context);  // the source's plus goes to the right
  EXPECT_EQ(symbol(1).word19, 2);
  const std::vector<std::vector<std::string>> loop = {
      {"开关1∧", "电源1∧"}, {"开关1∨", "电灯1∧"}, {"电源1∨", "电灯1∨"}};
  EXPECT_EQ(joints(), loop);
  state.selected_symbol = 2;
  rotate_symbol_clockwise(context);  // a vertical switch leaves both wires loose
  EXPECT_EQ(symbol(2).word19, 7);
  EXPECT_EQ(joints(), (std::vector<std::vector<std::string>>{{"电源1∨", "电灯1∨"}}));
  rotate_symbol_counterclockwise(context);
  EXPECT_EQ(symbol(2).word19, 5);
  EXPECT_EQ(joints(), loop);
}

TEST_F(Board, DraggedSymbolLeavesItsWiresAndJoinsTheWireItIsDroppedOn) {
  place_three();
  wire_loop();
  tool({});
  // The lamp goes down onto the loop's bottom run, its centre on grid point (7, 6).
  drag(px(11), py(3), px(7), py(6));
  EXPECT_EQ(symbol(3).x, 6);
  EXPECT_EQ(symbol(3).y, 5);
  EXPECT_EQ(state.symbol_dragging, 0);
  // Its old joints are gone; the bottom run was cut at its terminals and its
  // left end now reaches the source's plus.
  EXPECT_EQ(joints(), (std::vector<std::vector<std::string>>{{"开关1∧", "电源1∨"}, {"电源1∧", "电灯1∧"}}));

  // A pan by 45 px scrolls the view with the pointer and moves nothing of
  // the drawing: it is no edit.
  mark_drawing_saved(state);
  const int column_before = symbol(1).x;
  drag(px(16), py(12), px(16) + 45, py(12) - 30);
  EXPECT_EQ(symbol(1).x, column_before);
  EXPECT_EQ(state.drawing_pan_x, 0);
  EXPECT_EQ(controls.scrolled, (Point{-45, 30}));
  EXPECT_FALSE(has_unsaved_changes(state, amp::Board::Drawing));
}

// A symbol dropped across a wire where it has no ends cuts the wire at its
// square's edges: the two cut ends are joined to nothing, and the hint box
// says so; dropped with its ends on a wire, it goes into the wire, silently.
TEST_F(Board, ASymbolDroppedAcrossAWireWhereItHasNoEndsSaysSo) {
  tool(placing(Kind::Lamp));
  press(3, 3);  // L1, ends at (2, 3) and (4, 3)
  tool(placing(Kind::Resistor));
  press(13, 3);  // R1, ends at (12, 3) and (14, 3)
  tool({Tool::Wire});
  for (const auto& [c, r] : std::vector<std::pair<int, int>>{{12, 3}, {8, 3}, {8, 10}}) press(c, r);
  handle_drawboard_right_press(context);
  tool({});
  controls.hint.clear();
  drag(px(3), py(3), px(8), py(6));  // across the upright run, its ends left and right of it
  EXPECT_EQ(controls.hint, "L1放在了导线上：导线在它的方框边上断开了，断开的两头没有连到L1上。");
  controls.hint.clear();
  drag(px(8), py(6), px(10), py(3));  // its ends on the level run: it goes into the wire
  EXPECT_EQ(controls.hint, "");
  EXPECT_EQ(joints(), (std::vector<std::vector<std::string>>{{"电灯1∨", "电阻1∧"}}));
}

// A symbol dragged away and back, or turned round and back, is joined as it
// was: nothing is left to save, and saving gives the bytes saved before.
TEST_F(Board, ASymbolMovedThereAndBackLeavesNothingToSave) {
  place_three();
  wire_loop();
  mark_drawing_saved(state);
  const std::string saved = circuit_file_bytes(state, amp::Board::Drawing, kDefaultFileKey);
  tool({});
  drag(px(7), py(3), px(7), py(4));  // the switch down a cell, off its wires
  EXPECT_TRUE(has_unsaved_changes(state, amp::Board::Drawing));
  drag(px(7), py(4), px(7), py(3));
  EXPECT_FALSE(has_unsaved_changes(state, amp::Board::Drawing));
  EXPECT_EQ(circuit_file_bytes(state, amp::Board::Drawing, kDefaultFileKey), saved);
  state.selected_symbol = 2;
  rotate_symbol_clockwise(context);
  rotate_symbol_counterclockwise(context);
  EXPECT_FALSE(has_unsaved_changes(state, amp::Board::Drawing));
  EXPECT_EQ(state.selected_symbol, 2);
}

TEST_F(Board, DeleteToolRemovesAWireAndItsNodeReferences) {
  place_three();
  wire_loop();
  tool({Tool::Delete});
  const int number = state.drawing_wires.at(1).number;
  press(5, 3);  // inside the first wire
  EXPECT_EQ(state.drawing_delete_hit, 1);
  EXPECT_EQ(state.drawing_wires.size(), 2u);
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    EXPECT_EQ(int_array_contains(node.starting_wires, number), 0);
    EXPECT_EQ(int_array_contains(node.ending_wires, number), 0);
  }
  // The double click that began with that press deletes nothing more.
  handle_drawboard_double_click(context, px(5), py(3));
  EXPECT_EQ(state.drawing_wires.size(), 2u);
}

TEST_F(Board, ClearingTheBoardKeepsTouchingSymbolsJoined) {
  tool(placing(Kind::PowerSource));
  press(3, 3);
  tool(placing(Kind::Switch));
  press(5, 3);  // the switch's left terminal lies on the source's right one
  tool(placing(Kind::Lamp));
  press(11, 3);
  tool({Tool::Wire});
  press(12, 3);
  press(12, 6);
  press(2, 6);
  press(2, 3);
  ASSERT_EQ(nets().size(), 2u);

  tool({Tool::Delete});
  press(16, 12);  // empty: removes nothing
  handle_drawboard_double_click(context, px(16), py(12));
  EXPECT_TRUE(state.drawing_wires.empty());
  EXPECT_EQ(state.drawing_components.size(), 3u);
  EXPECT_EQ(nets(), (std::vector<std::vector<std::string>>{{"电源1∨", "开关1∧"}}));
}

TEST_F(Board, NoteAndArrowAreKeptRelativeToTheGridOrigin) {
  state.drawing_sheet.box.line_height = 12;
  state.drawing_sheet.box.pad_width = 18;
  tool({Tool::Annotation});
  handle_drawboard_press(context, 200, 300);
  ASSERT_TRUE(controls.box_open);
  EXPECT_EQ(controls.box.top, 300 - 6);
  controls.box.text = "电源电压 3V";
  handle_drawboard_press(context, 400, 100);  // a press elsewhere commits it
  ASSERT_EQ(state.drawing_annotations.size(), 1u);
  const AnnotationRecord& note = state.drawing_annotations.at(1);
  EXPECT_EQ(note.x, 200 - 40 + 2);
  EXPECT_EQ(note.y, 294 - 41 + 3);
  EXPECT_EQ(note.text, "电源电压 3V");

  controls.box.text = "   ";  // blanks only: dropped
  drawboard_select_tool_reset(context);
  EXPECT_EQ(state.drawing_annotations.size(), 1u);

  tool({Tool::Arrow});
  handle_drawboard_press(context, 300, 200);
  handle_drawboard_move(context, 301, 200);  // under 2 px: no arrow yet
  EXPECT_EQ(state.drawing_arrow_active, 0);
  handle_drawboard_move(context, 340, 230);
  const int shown = controls.shown;
  handle_drawboard_release(context, 350, 240);
  ASSERT_EQ(state.drawing_arrows.size(), 1u);
  const ArrowRecord& arrow = state.drawing_arrows.at(1);
  EXPECT_EQ(std::vector<int>({arrow.start_x, arrow.start_y, arrow.dx, arrow.dy, arrow.head_length}),
            std::vector<int>({260, 159, 50, 40, 15}));
  EXPECT_GT(controls.shown, shown);  // the finished arrow is drawn at once
}

TEST_F(Board, SavedDrawingOpensWithTheSameRecords) {
  place_three();
  wire_loop();
  tool({Tool::Annotation});
  handle_drawboard_press(context, 200, 300);
  controls.box.text = "开关";
  tool({Tool::Arrow});
  handle_drawboard_press(context, 300, 200);
  handle_drawboard_move(context, 340, 230);
  handle_drawboard_release(context, 340, 230);

  const std::string bytes = circuit_file_bytes(state, amp::Board::Drawing, kDefaultFileKey);
  AppState opened;
  ASSERT_TRUE(load_circuit_file_bytes(opened, amp::Board::Drawing, bytes, kDefaultFileKey));
  ASSERT_EQ(opened.drawing_components.size(), 3u);
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(opened.drawing_components.at(i).name, symbol(i).name);
    EXPECT_EQ(opened.drawing_components.at(i).word19, symbol(i).word19);
    EXPECT_EQ(opened.drawing_components.at(i).x, symbol(i).x);
    EXPECT_EQ(opened.drawing_components.at(i).y, symbol(i).y);
  }
  EXPECT_EQ(opened.drawing_wires, state.drawing_wires);
  EXPECT_EQ(opened.drawing_junction_nodes, state.drawing_junction_nodes);
  EXPECT_EQ(opened.drawing_annotations, state.drawing_annotations);
  ASSERT_EQ(opened.drawing_arrows.size(), 1u);
  EXPECT_EQ(opened.drawing_arrows.at(1).dx, state.drawing_arrows.at(1).dx);
  EXPECT_EQ(opened.drawing_wire_max_number, state.drawing_wire_max_number);
}

TEST_F(Board, NoteTextTheFileCannotHoldIsRefusedAsItIsTyped) {
  tool({Tool::Annotation});
  handle_drawboard_press(context, 200, 300);
  controls.box.text = "电源";
  fit_drawing_annotation_box(context);
  for (const std::string bad : {"电源|R1", "电源‖", "电源😀"}) {
    controls.box.text = bad;
    fit_drawing_annotation_box(context);
    EXPECT_EQ(controls.box.text, "电源") << bad;
  }
  ASSERT_EQ(services.message_boxes.size(), 3u);
  EXPECT_EQ(services.message_boxes[0].text, "输入内容不正确，请重新输入。");
  handle_drawboard_press(context, 400, 100);  // commits the note

  // A new note starts from an empty box, not from the last note's text.
  handle_drawboard_press(context, 200, 400);
  controls.box.text = "|";
  fit_drawing_annotation_box(context);
  EXPECT_EQ(controls.box.text, "");

  const std::string bytes = circuit_file_bytes(state, amp::Board::Drawing, kDefaultFileKey);
  AppState opened;
  ASSERT_TRUE(load_circuit_file_bytes(opened, amp::Board::Drawing, bytes, kDefaultFileKey));
  ASSERT_EQ(opened.drawing_annotations.size(), 1u);
  EXPECT_EQ(opened.drawing_annotations.at(1).text, "电源");
}

TEST_F(Board, FontPageChangesTheBoxFontAndRefitsAnOpenBox) {
  choose_drawing_font_size(context, "11");
  EXPECT_EQ(controls.box.font.size, 11);
  EXPECT_EQ(controls.captions.second, "11");
  EXPECT_EQ(state.drawing_sheet.box.line_height, 14);  // the recording canvas: size + 3
  EXPECT_EQ(state.drawing_sheet.box.pad_width, 21);
  EXPECT_EQ(controls.box_focuses, 0);

  tool({Tool::Annotation});
  handle_drawboard_press(context, 200, 300);
  controls.box.text = "ab\r\ncdef";
  toggle_drawing_font_flag(context, FontFlag::Bold);
  EXPECT_EQ(controls.box.font.bold, 1);
  EXPECT_TRUE(controls.flags[FontFlag::Bold]);
  EXPECT_EQ(controls.box.width, 4 * 7 + 21);  // widest line plus "aaa"
  EXPECT_EQ(controls.box.height, 2 * 14 + 8);
  EXPECT_EQ(controls.box_focuses, 1);
  toggle_drawing_font_flag(context, FontFlag::Bold);
  EXPECT_FALSE(controls.flags[FontFlag::Bold]);

  choose_drawing_font_face(context, "黑体");
  EXPECT_EQ(controls.box.font.face, "黑体");
  EXPECT_EQ(controls.captions, std::make_pair(std::string("黑体"), std::string("11")));
}

TEST_F(Board, GridMarkHidesAndShowsTheGrid) {
  const int shown = controls.shown;
  toggle_drawing_grid(context);
  EXPECT_EQ(state.grid_visible, 0);
  EXPECT_FALSE(controls.grid_mark);
  toggle_drawing_grid(context);
  EXPECT_EQ(state.grid_visible, 1);
  EXPECT_TRUE(controls.grid_mark);
  EXPECT_EQ(controls.shown, shown + 2);
}

TEST_F(Board, ClosingAsksAboutUnsavedChanges) {
  EXPECT_TRUE(settle_unsaved_drawing(context, commands));  // nothing drawn: no question
  EXPECT_TRUE(services.message_boxes.empty());
  place_three();

  services.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(settle_unsaved_drawing(context, commands));
  services.answers = {MessageAnswer::Yes};
  commands.save_result = 0;  // the save dialog was cancelled
  EXPECT_FALSE(settle_unsaved_drawing(context, commands));
  services.answers = {MessageAnswer::No};
  EXPECT_TRUE(settle_unsaved_drawing(context, commands));
  ASSERT_EQ(services.message_boxes.size(), 3u);
  EXPECT_EQ(services.message_boxes[0].buttons, MessageButtons::YesNoCancel);

  services.answers = {MessageAnswer::Yes};
  commands.save_result = 1;
  EXPECT_TRUE(settle_unsaved_drawing(context, commands));
  EXPECT_TRUE(settle_unsaved_drawing(context, commands));  // saved: no further question
  EXPECT_EQ(services.message_boxes.size(), 4u);

  // New and open ask too; the close command leaves the window to ask in its close event.
  tool(placing(Kind::Resistor));
  press(15, 9);
  services.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(run_board_command(context, commands, BoardCommand::new_drawing));
  EXPECT_EQ(std::count(commands.calls.begin(), commands.calls.end(), "new"), 0);
}

TEST_F(Board, AWireBeingDrawnIsEndedBeforeACommandRuns) {
  place_three();
  tool({Tool::Wire});
  press(4, 3);
  press(4, 6);  // a bend: the wire goes on
  ASSERT_EQ(state.drawing_wire_active, 1);
  run_board_command(context, commands, BoardCommand::save_drawing);
  EXPECT_EQ(commands.wires_at_save, 1u);
  EXPECT_EQ(state.drawing_wire_active, 0);
  EXPECT_TRUE(state.drawing_wire_in_progress.points.empty());

  // A wire of one point is dropped, and no node keeps its number.
  press(8, 3);
  const int dropped = state.drawing_wire_in_progress.number;
  finish_drawboard_edits(context);
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes)
    EXPECT_EQ(int_array_contains(node.starting_wires, dropped), 0);
}

// A quick second right press reaches the canvas as a double click: it is a
// press all the same. The first ends the wire being drawn, the second
// returns to the select tool; other buttons draw nothing.
TEST_F(Board, AQuickSecondRightPressOnTheCanvasIsAPressToo) {
  place_three();
  tool({Tool::Wire});
  press(4, 3);
  press(4, 6);
  ASSERT_EQ(state.drawing_wire_active, 1);
  handle_drawboard_mouse(context, MouseAction::Press, MouseButton::Right, px(4), py(6));
  handle_drawboard_mouse(context, MouseAction::Release, MouseButton::Right, px(4), py(6));
  EXPECT_EQ(state.drawing_wire_active, 0);
  EXPECT_EQ(state.drawing_tool, BoardTool{Tool::Wire});
  handle_drawboard_mouse(context, MouseAction::DoubleClick, MouseButton::Right, px(4), py(6));
  EXPECT_EQ(state.drawing_tool, BoardTool{});

  tool(placing(Kind::Lamp));
  for (const MouseAction action : {MouseAction::Press, MouseAction::DoubleClick, MouseAction::Release})
    handle_drawboard_mouse(context, action, MouseButton::Other, px(11), py(8));
  EXPECT_EQ(state.drawing_components.size(), 3u);
  EXPECT_EQ(state.drawing_tool, placing(Kind::Lamp));
  handle_drawboard_mouse(context, MouseAction::Press, MouseButton::Left, px(11), py(8));
  EXPECT_EQ(state.drawing_components.size(), 4u);
}

TEST_F(Board, SnapsToTheNearestGridPointWithinReach) {
  // x halfway between columns goes left; y halfway between rows goes down.
  EXPECT_EQ(snap_to_grid(state, 40 + 15, 41), (Point{0, 0}));
  EXPECT_EQ(snap_to_grid(state, 40, 41 + 15), (Point{0, 1}));
  EXPECT_EQ(snap_to_grid(state, 40 - 15, 41), (Point{0, 0}));
  EXPECT_EQ(snap_to_grid(state, 40 - 16, 41), std::nullopt);
  // A placing press on grid point (0, 0) gives a square from (-1, -1); on the far corner it is held inside.
  tool(placing(Kind::Switch));
  press(18, 14);
  EXPECT_EQ(symbol(1).x, 16);
  EXPECT_EQ(symbol(1).y, 12);
  press(0, 0);
  EXPECT_EQ(symbol(2).x, -1);
}

TEST_F(Board, DoubleClickThrowsADoubleThrowSwitchToTheHalfClicked) {
  tool(placing(Kind::DoubleThrowSwitch));
  press(3, 3);  // square (2, 2): its centre line is x = 40 + 60 + 30
  tool({});
  const int centre = px(3);
  std::vector<int> codes;
  for (int x : {centre - 5, centre, centre + 5, centre - 5}) {
    handle_drawboard_double_click(context, x, py(3));
    codes.push_back(symbol(1).word19);
  }
  EXPECT_EQ(codes, (std::vector<int>{10, 9, 11, 10}));
  EXPECT_EQ(symbol(1).word4, 1);
}

}  // namespace
}  // namespace amp
