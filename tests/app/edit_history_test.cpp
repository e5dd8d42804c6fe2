// Undo and redo on both boards through the handlers, and the question asked
// before an experiment's changes are lost.

#include <gtest/gtest.h>

#include <optional>

#include "app/board_fixtures.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/settings_menus.h"
#include "drawboard/board_drag.h"
#include "editing/deleting.h"
#include "editing/panel_fill.h"
#include "editing/parameter_effects.h"
#include "editing/terminal_hit_test.h"
#include "model/board_edits.h"
#include "model/circuit_text.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "platform/recording_canvas.h"
#include "support/fixture_files.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

using test_support::Area;
using test_support::DrawingBoard;

// Drives edits on the experiment and drawing boards and checks that undo, redo and the
// unsaved-changes question follow them. Most edits are made inside recorded(), which opens and
// closes one history entry around an action, and the board is then compared through its circuit
// text, its records or what it shows. Tables of actions feed expect_table_undoes(), which needs a
// fresh fixture per row because each check expects exactly one entry. The long lesson test instead
// builds up a single history and unwinds it step by step. The last tests leave the history aside
// and ask whether the board differs from its last saved or opened state.
std::string text_of(const AppState& state, Board board) { return build_circuit_text(state, board); }

// A user action as the edit recorder wraps it: one transaction.
template <typename Board_, typename Action>
void recorded(Board_& b, Board board, Action action) {
  // The action has to run between these two calls: whatever it changes before end_edit becomes one
  // entry, and an action that changes nothing leaves the undo list as it was.
  begin_edit(b.state, board);
  action(b);
  end_edit(b.state, board);
}

// Undo gives the text before the action byte for byte, redo the text after
// it, and the tool tip names the action.
template <typename Board_>
void expect_undo_and_redo(Board_& b, Board board, const std::string& before, const std::string& label) {
  const std::string after = text_of(b.state, board);
  // An action that did nothing would make the byte comparisons below pass trivially, so the text
  // must differ first.
  EXPECT_NE(after, before);
  EXPECT_EQ(undo_step(b.state, board).tip, "撤销：" + label);
  undo_edit(b.context, board);
  EXPECT_EQ(text_of(b.state, board), before);
  // Holds only if the action added a single entry and the setup added none, so the one undo
  // empties the list.
  EXPECT_FALSE(undo_step(b.state, board).enabled);
  EXPECT_EQ(redo_step(b.state, board).tip, "重做：" + label);
  redo_edit(b.context, board);
  EXPECT_EQ(text_of(b.state, board), after);
  EXPECT_FALSE(redo_step(b.state, board).enabled);
}

// One action of a table: what the board holds first, the action and its name.
template <typename Fixture>
struct Action {
  // Serves twice: as the trace shown on failure and as the exact name expected in the undo and
  // redo tips, so changing it changes the expectation.
  const char* label;
  void (*setup)(Fixture&);
  void (*action)(Fixture&);
};

// Each action, done once on a fresh board, is one entry that undoes and redoes byte for byte.
template <typename Fixture, std::size_t N>
void expect_table_undoes(const Action<Fixture> (&actions)[N], Board board) {
  for (const Action<Fixture>& row : actions) {
    SCOPED_TRACE(row.label);
    Fixture b;
    // Runs outside recorded(), and the text is taken only afterwards, so undo is expected to stop
    // at the prepared board and not at an empty one.
    row.setup(b);
    const std::string before = text_of(b.state, board);
    recorded(b, board, row.action);
    expect_undo_and_redo(b, board, before, row.label);
  }
}

void nothing(Area&) {}
void lamp(Area& a) { a.part("电灯"); }
// Leaves two parts, a wire with a bend and an arrow, so one fixture serves both the move that
// drags wires along and the clearing of wires and arrows. The Arrow tool is still chosen at the
// end, so an action that needs another tool must choose it itself.
void wired_source_and_switch(Area& a) {
  a.source_and_switch();
  a.wire(Area::kSourceUp, Area::kSwitchUp, {{90, 200}});
  a.state.current_tool = BoardTool{Tool::Arrow};
  a.drag({500, 500}, {600, 550});
}
void use_delete_tool(Area& a) { a.state.current_tool = BoardTool{Tool::Delete}; }

const Action<Area> kExperimentActions[] = {
    {"放置电灯1", nothing, [](Area& a) { a.place("电灯", 300, 300); }},
    {"连接导线", [](Area& a) { a.source_and_switch(); },
     [](Area& a) {
       a.wire(Area::kSourceUp, Area::kSwitchUp, {{90, 200}});
     }},
    {"移动电灯1", lamp,
     [](Area& a) {
       a.drag(a.inside(1), {a.inside(1).x + 100, a.inside(1).y});
     }},
    {"移动开关1", wired_source_and_switch,  // its wires follow it
     [](Area& a) {
       a.state.current_tool = BoardTool{Tool::Select};
       a.drag(a.inside(2), {a.inside(2).x + 100, a.inside(2).y});
     }},
    {"修改变阻器1", [](Area& a) { a.part("变阻器"); },
     [](Area& a) {
       // Both ends of the drag are worked out from word4 before the drag can change it. The press
       // lands 55 to the right of x + word4 and the release 30 further on, and the result must be
       // named a change of the part, not a move.
       const ComponentRecord& c = a.component(1);
       a.drag({c.x + c.word4 + 55, c.y + 16}, {c.x + c.word4 + 85, c.y + 16});
     }},
    {"删除电灯1", lamp,
     [](Area& a) {
       use_delete_tool(a);
       a.click(a.inside(1).x, a.inside(1).y);
     }},
    {"删除导线等", wired_source_and_switch,
     [](Area& a) {
       use_delete_tool(a);
       // Double-clicks away from the parts with the delete tool, which clears the wires and the
       // arrow in one entry; hence the 等 in its name.
       a.double_click(800, 700);
     }},
    {"修改开关1", [](Area& a) { a.part("开关"); }, [](Area& a) { a.double_click_on(1); }},
    {"修改电灯1", lamp, [](Area& a) { a.right_click_on(1); }},
    {"画箭头", nothing,
     [](Area& a) {
       a.state.current_tool = BoardTool{Tool::Arrow};
       a.drag({300, 300}, {400, 350});
     }},
};

TEST(EditHistory, EveryExperimentActionUndoesAndRedoesByteForByte) {
  expect_table_undoes(kExperimentActions, Board::Experiment);
}

TEST(EditHistory, TheClearingDoubleClickUndoneBringsEveryWireAndArrowBack) {
  Area a;
  wired_source_and_switch(a);
  // Copies, not references: the action empties the lists in the state, and these are what the
  // undone lists are compared with.
  const OneBased<WireRecord> wires = a.state.experiment_wires;
  const OneBased<ArrowRecord> arrows = a.state.experiment_arrows;
  // With nothing to delete, the comparisons at the end would hold even if undo restored nothing.
  ASSERT_FALSE(wires.empty());
  ASSERT_FALSE(arrows.empty());
  recorded(a, Board::Experiment, [](Area& b) {
    use_delete_tool(b);
    b.double_click(800, 700);
  });
  ASSERT_TRUE(a.state.experiment_wires.empty());
  undo_edit(a.context, Board::Experiment);
  EXPECT_EQ(a.state.experiment_wires, wires);
  EXPECT_EQ(a.state.experiment_arrows, arrows);
}

TEST(EditHistory, GesturesThatChangeNothingAddNoEntry) {
  Area a;
  lamp(a);
  recorded(a, Board::Experiment, [](Area& b) { b.click(b.inside(1).x, b.inside(1).y); });  // selects it
  // Press and release at the same point, a move of zero length.
  recorded(a, Board::Experiment, [](Area& b) { b.drag(b.inside(1), b.inside(1)); });
  EXPECT_FALSE(undo_step(a.state, Board::Experiment).enabled);
}

TEST(EditHistory, ANewActionAfterAnUndoDropsTheRedoList) {
  Area a;
  recorded(a, Board::Experiment, [](Area& b) { b.place("电灯", 300, 300); });
  undo_edit(a.context, Board::Experiment);
  ASSERT_TRUE(redo_step(a.state, Board::Experiment).enabled);
  // A different part from the undone one, so the board cannot simply return to the state the redo
  // entry held.
  recorded(a, Board::Experiment, [](Area& b) { b.place("电阻", 300, 300); });
  EXPECT_FALSE(redo_step(a.state, Board::Experiment).enabled);
}

// A source, a lamp and an ammeter in one loop.
void metered_loop(Area& a) {
  // The parts get the indices 1 to 3 in this order, and callers rely on 3 being the ammeter.
  a.add("电源", 100, 100);
  a.component(1).word4 = 2;  // two dry cells
  a.component(1).word8 = 3.0;
  a.add("电灯", 300, 100);
  a.add("流表双", 300, 300);
  const std::pair<const char*, const char*> ends[] = {
      {"电源1∧", "电灯1∧"}, {"电灯1∨", "理想电流表1∧"}, {"理想电流表1∨", "电源1∨"}};
  for (const auto& [a_end, b_end] : ends) {
    WireRecord wire;
    // The points are placeholders: the loop is closed by the terminal names in end_a and end_b,
    // not by where the wire runs.
    wire.points.push_back({0, 0});
    wire.points.push_back({10, 10});
    wire.end_a = a_end;
    wire.end_b = b_end;
    a.state.experiment_wires.push_back(wire);
  }
  // Parts and wires were written straight into the state, so the currents have to be computed here
  // before a test reads them.
  recompute_experiment(a.context);
}

TEST(EditHistory, ADeletedMeterUndoneReadsAgainAndItsWindowStaysClosed) {
  Area a;
  metered_loop(a);
  const double reading = a.component(3).current;
  // A reading of zero would also match a restored meter that was never recomputed.
  ASSERT_GT(std::abs(reading), 0.0) << a.state.hint_text;
  a.right_click_on(3);
  ASSERT_TRUE(a.windows.is_open(Instrument::Meter1));
  recorded(a, Board::Experiment, [](Area& b) { delete_component(b.context, 3); });
  EXPECT_FALSE(a.windows.is_open(Instrument::Meter1));
  undo_edit(a.context, Board::Experiment);
  // Stops the test here if the meter did not come back, since part 3 is read next.
  ASSERT_EQ(a.state.experiment_components.size(), 3u);
  EXPECT_DOUBLE_EQ(a.component(3).current, reading);
  EXPECT_FALSE(a.windows.is_open(Instrument::Meter1));
  // Undoing the meter's placement closes the window that shows it.
  a.right_click_on(3);
  // The redo deletes part 3 again while the window just reopened shows it, so closing is checked
  // on the redo path as well as on the first deletion.
  redo_edit(a.context, Board::Experiment);
  EXPECT_FALSE(a.windows.is_open(Instrument::Meter1));
}

// What the experiment shows: every call that draws its area, the hint box,
// and the settings panel of each part as selecting it would show it.
struct Shown {
  std::vector<CanvasCall> drawn;
  std::string hint;
  std::vector<SettingsPanelView> panels;
  bool operator==(const Shown&) const = default;
};

// Fills a panel for each part whether it is selected or not, so a parameter that neither the
// drawing nor the hint reveals still counts as shown.
Shown shown(const AppState& state) {
  RecordingCanvas canvas(1200, 900);
  draw_experiment_scene(state, canvas);
  Shown now{canvas.calls(), state.hint_text, {}};
  for (const ComponentRecord& c : state.experiment_components)
    now.panels.push_back(fill_settings_panel(c, terminal_has_wire(state.experiment_wires, c.name),
                                             state.temperature_lamp_present == 1));
  return now;
}

// A lesson on a ladder of resistors that only nodal analysis solves: the
// third resistor of its upper chain gives way to an ammeter and a part of
// the kind `key`, which the lesson names `part`.
struct Lesson : Area {
  explicit Lesson(const char* kind) : key(kind) {}
  // Returns a one-based index. An unknown name fails the test but still yields 1, so the gesture
  // can carry on.
  std::size_t named(std::string_view name) const {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
      if (component(i).name == name) return i;
    ADD_FAILURE() << "no " << name;
    return 1;
  }
  // This overload hides the one of Area that takes an index, so the base version has to be called
  // by its qualified name.
  Point inside(std::string_view name) const { return Area::inside(named(name)); }
  void click_on(std::string_view name) { click(inside(name).x, inside(name).y); }
  void wire_between(std::string_view from, std::string_view to) {
    const auto end = [&](std::string_view terminal) {
      // A terminal's name is its part's name followed by a mark: 电阻2∨ splits into 电阻2 and ∨. The
      // part must have that terminal, as the result is dereferenced at once.
      const std::string name = component_of_terminal(terminal);
      return terminal_with_mark(component(named(name)), terminal.substr(name.size()))->anchor;
    };
    wire(end(from), end(to));
  }
  void use(Tool tool) { state.current_tool = {tool}; }
  void choose(const char* item) { choose_setting_item(context, *find_setting_item(item)); }
  // The entry's name with "{}" standing for the part.
  std::string entry(std::string_view text) const {
    // With part 电灯1, 放置{} becomes 放置电灯1; a text without the braces comes back unchanged.
    const std::size_t at = text.find("{}");
    return at == text.npos ? std::string(text)
                           : std::string(text.substr(0, at)) + part + std::string(text.substr(at + 2));
  }

  // The type key is fixed for the whole lesson, while part stays empty until the gesture that
  // places it stores the name the program gave.
  std::string key;
  std::string part;
};

// Each gesture of the lesson with the entry it adds ("" none).
const struct {
  const char* entry;
  void (*gesture)(Lesson&);
} kLessonGestures[] = {
    {"",
     [](Lesson& l) {
       l.services.files["/lab/ladder.aie"] = test_support::read_fixture("cases/refused-ladder.aie");
       l.services.dialog_answers.push_back("/lab/ladder.aie");
       open_circuit_file(l.context, Board::Experiment);
     }},
    {"修改电阻1",
     [](Lesson& l) {
       // The click selects the resistor, and the dialog's edit then applies to the selected part.
       l.click_on("电阻1");
       l.state.parameter_dialog_kind = DialogKind::Resistance;
       DialogInput typed;
       typed.text = "1";
       apply_parameter_edit(l.context, typed);
     }},
    {"放置理想电流表1", [](Lesson& l) { l.place("流表双", 820, 250); }},
    {"删除电阻3",
     [](Lesson& l) {
       l.use(Tool::Delete);
       l.click_on("电阻3");
     }},
    {"放置{}",
     [](Lesson& l) {
       l.place(l.key, 650, 150);
       // A newly placed part is the last in the list, so its name, number included, is read from
       // there.
       l.part = l.state.experiment_components.back().name;
     }},
    {"连接导线", [](Lesson& l) { l.wire_between("电阻2∨", l.part + "∧"); }},
    {"连接导线", [](Lesson& l) { l.wire_between(l.part + "∨", "理想电流表1∧"); }},
    {"连接导线", [](Lesson& l) { l.wire_between("理想电流表1∨", "电源1∨"); }},
    {"",
     [](Lesson& l) {
       l.use(Tool::Select);
       l.right_click(l.inside("理想电流表1").x, l.inside("理想电流表1").y);
     }},
    {"", [](Lesson& l) { l.choose("仅用化简求解"); }},
    {"", [](Lesson& l) { l.choose("节点电压法求解"); }},
    {"", [](Lesson& l) { l.click(950, 30); }},
};

// Every gesture adds the entry it should and no other, and every entry's
// undo changes what the experiment shows, down to the ladder as opened.
TEST(EditHistory, EveryEntryOfALessonUndoesToSomethingShown) {
  for (const char* kind : {"电阻", "电灯", "温变电灯", "电铃", "电动机"}) {
    SCOPED_TRACE(kind);
    Lesson l(kind);
    std::optional<Shown> opened;
    for (const auto& [entry, gesture] : kLessonGestures) {
      SCOPED_TRACE(entry);
      // Count and tip are taken before the gesture, so a row with an empty entry can be held to
      // leaving both unchanged.
      const std::size_t entries = l.state.experiment_history.undo_count();
      const std::string tip = undo_step(l.state, Board::Experiment).tip;
      recorded(l, Board::Experiment, gesture);
      const bool adds = *entry != '\0';
      EXPECT_EQ(l.state.experiment_history.undo_count(), entries + (adds ? 1 : 0));
      // The name is filled in only after the gesture has run, because the placing row sets the
      // part it needs.
      EXPECT_EQ(undo_step(l.state, Board::Experiment).tip, adds ? "撤销：" + l.entry(entry) : tip);
      // Set once, after the first row has opened the file, so the baseline is the opened ladder
      // and not the empty board.
      if (!opened) opened = shown(l.state);
    }
    // The new chain must really carry the meter; otherwise undoing its wires might change nothing
    // that is shown.
    ASSERT_EQ(l.component(l.named("理想电流表1")).in_circuit, 1) << l.state.hint_text;
    ASSERT_TRUE(l.windows.is_open(Instrument::Meter1));
    // Seven rows of the table name an entry, so this runs seven times, newest first, and each step
    // has to be visible.
    while (undo_step(l.state, Board::Experiment).enabled) {
      SCOPED_TRACE(undo_step(l.state, Board::Experiment).tip);
      const Shown before = shown(l.state);
      undo_edit(l.context, Board::Experiment);
      EXPECT_NE(shown(l.state), before);
    }
    EXPECT_EQ(shown(l.state), opened);
  }
}

TEST(EditHistory, UndoKeepsTheSelectedPartWhileItExists) {
  Area a;
  lamp(a);
  recorded(a, Board::Experiment, [](Area& b) { b.place("电阻", 500, 500); });
  a.state.selected_component = 1;
  undo_edit(a.context, Board::Experiment);
  EXPECT_EQ(a.state.selected_component, 1);
  a.state.selected_component = 1;
  redo_edit(a.context, Board::Experiment);
  a.state.selected_component = 2;
  undo_edit(a.context, Board::Experiment);
  // Part 2 was selected and the undo removed it, so the selection falls back to 0, no part, and
  // does not keep an index past the end of the list.
  EXPECT_EQ(a.state.selected_component, 0);
}

TEST(EditHistory, NewAndOpenClearTheirBoardsHistory) {
  Area a;
  recorded(a, Board::Experiment, [](Area& b) { b.place("电灯", 300, 300); });
  a.services.dialog_answers.push_back("/lab/a.aie");
  ASSERT_EQ(save_circuit_file(a.context, Board::Experiment), 1);
  recorded(a, Board::Experiment, [](Area& b) { b.place("电阻", 500, 500); });
  // Two queues are answered here: No to the question about the unsaved resistor, then the path for
  // the open dialog.
  a.services.answers.push_back(MessageAnswer::No);
  a.services.dialog_answers.push_back("/lab/a.aie");
  open_circuit_file(a.context, Board::Experiment);
  // One part means the saved file replaced the board, which held two.
  EXPECT_EQ(a.state.experiment_components.size(), 1u);
  EXPECT_FALSE(undo_step(a.state, Board::Experiment).enabled);
  // Gives the history an entry again, so that the check after new_experiment is not met by a list
  // that was already empty.
  recorded(a, Board::Experiment, [](Area& b) { b.place("电阻", 500, 500); });
  new_experiment(a.context);
  EXPECT_FALSE(undo_step(a.state, Board::Experiment).enabled);

  DrawingBoard b;
  recorded(b, Board::Drawing, [](DrawingBoard& d) { d.source_and_switch(); });
  ASSERT_TRUE(undo_step(b.state, Board::Drawing).enabled);
  new_drawing(b.context);
  EXPECT_FALSE(undo_step(b.state, Board::Drawing).enabled);
}

void source_and_switch(DrawingBoard& b) { b.source_and_switch(); }
void wired(DrawingBoard& b) {
  b.source_and_switch();
  b.wire_source_to_switch();
}

const Action<DrawingBoard> kDrawingActions[] = {
    {"放置电灯1", [](DrawingBoard&) {},
     [](DrawingBoard& b) {
       b.tool(placing(Kind::Lamp));
       // Positions on this board are given in grid units; px() and py() turn them into the pixels
       // the handlers take.
       b.press(3, 3);
     }},
    {"连接导线", source_and_switch, [](DrawingBoard& b) { b.wire_source_to_switch(); }},
    {"修改开关1", source_and_switch,
     [](DrawingBoard& b) {
       b.tool({});
       handle_drawboard_double_click(b.context, DrawingBoard::px(7), DrawingBoard::py(3));
     }},
    {"删除导线", wired,
     [](DrawingBoard& b) {
       b.tool({Tool::Delete});
       // A double click arrives after an ordinary press at the same spot, so both are sent, and
       // together they must add only one entry.
       b.press(15, 12);
       handle_drawboard_double_click(b.context, DrawingBoard::px(15), DrawingBoard::py(12));
     }},
};

TEST(EditHistory, EveryDrawingActionUndoesAndRedoesByteForByte) {
  expect_table_undoes(kDrawingActions, Board::Drawing);
}

// The experiment's question on "开始新的实验": each answer, and whether the parts stay.
struct QuestionCase {
  const char* name;
  MessageAnswer answer;
  // Empty stands for a cancelled save dialog, and also marks the cases in which no file may be
  // written.
  std::optional<std::string> save_path;
  bool emptied;
};

TEST(UnsavedExperiment, NewAsksAndFollowsTheAnswer) {
  const QuestionCase cases[] = {
      {"yes saves, then empties", MessageAnswer::Yes, "/lab/s.aie", true},
      {"yes with the save dialog cancelled keeps it", MessageAnswer::Yes, std::nullopt, false},
      {"no empties without saving", MessageAnswer::No, std::nullopt, true},
      {"cancel keeps it", MessageAnswer::Cancel, std::nullopt, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Area a;
    a.place("电灯", 300, 300);
    a.services.answers.push_back(c.answer);
    a.services.dialog_answers.push_back(c.save_path);
    start_new_experiment(a.context);
    // Exactly one question per attempt, even when the save that follows it is cancelled.
    ASSERT_EQ(a.services.message_boxes.size(), 1u);
    EXPECT_EQ(a.services.message_boxes[0].text, "当前实验已修改，是否保存？");
    EXPECT_EQ(a.services.message_boxes[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(a.state.experiment_components.empty(), c.emptied);
    EXPECT_EQ(a.services.files.count("/lab/s.aie"), c.save_path ? 1u : 0u);
  }
}

TEST(UnsavedExperiment, OnlyChangesSinceTheLastSaveOrOpenAreAskedAbout) {
  Area a;
  // True means the caller may go on. That no question was raised here or later is checked by the
  // empty message_boxes near the end.
  EXPECT_TRUE(settle_unsaved_experiment(a.context));  // a fresh, untouched board
  recorded(a, Board::Experiment, [](Area& b) { b.place("电灯", 300, 300); });
  a.services.dialog_answers.push_back("/lab/s.aie");
  save_circuit_file(a.context, Board::Experiment);
  EXPECT_FALSE(has_unsaved_changes(a.state, Board::Experiment));
  recorded(a, Board::Experiment, [](Area& b) { b.drag(b.inside(1), {b.inside(1).x + 50, b.inside(1).y}); });
  EXPECT_TRUE(has_unsaved_changes(a.state, Board::Experiment));
  // Undoing back to the saved content clears the unsaved state, so it depends on what the board
  // holds and not on whether an edit was made.
  undo_edit(a.context, Board::Experiment);  // back to the saved state
  EXPECT_FALSE(has_unsaved_changes(a.state, Board::Experiment));
  a.services.dialog_answers.push_back("/lab/s.aie");
  open_circuit_file(a.context, Board::Experiment);
  EXPECT_TRUE(a.services.message_boxes.empty());
  EXPECT_FALSE(has_unsaved_changes(a.state, Board::Experiment));
}

TEST(UnsavedExperiment, ATurningMotorIsNoChange) {
  Area a;
  a.part("电动机");
  mark_saved(a.state, Board::Experiment);
  a.component(1).word4 = 1;
  const std::string still = edit_text(a.state, Board::Experiment);
  const std::string file_text = text_of(a.state, Board::Experiment);
  // Advances word8 and word19 as a running motor would. edit_text must ignore both, while the
  // circuit text must still differ.
  a.component(1).word8 += 3;
  a.component(1).word19 += 1;
  EXPECT_EQ(edit_text(a.state, Board::Experiment), still);
  EXPECT_NE(text_of(a.state, Board::Experiment), file_text);  // the file keeps the turning
}

TEST(UnsavedExperiment, QuittingAsksAndCancelKeepsTheWindow) {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  window.show();
  ComponentRecord lamp;
  lamp.name = "电灯1";
  lamp.type_key = "电灯";
  identify_part(lamp);
  // Goes straight into the state without any edit entry, so the question on closing has to come
  // from the board's content.
  state.experiment_components.push_back(lamp);
  services.answers.push_back(MessageAnswer::Cancel);
  // close() returns false when the window refuses to close, which is what Cancel must bring about.
  EXPECT_FALSE(window.close());
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "当前实验已修改，是否保存？");
}

}  // namespace
}  // namespace amp
