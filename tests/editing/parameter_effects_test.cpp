// The settings panel and the parameter dialog on a computed experiment:
// opening the dialog from a field, applying what the user enters, and the
// recomputed readings, names, wires and instrument windows that follow.

#include "editing/parameter_effects.h"

#include <gtest/gtest.h>

#include <deque>

#include "editing/editing_fixture.h"
#include "editing/parameter_dialog_kinds.h"
#include "editing/settings_panel.h"
#include "model/component_factory.h"
#include "model/type_keys.h"
#include "view/experiment_renderer.h"
#include "view/needles.h"

namespace amp::test_support {
namespace {

// The panel double: keeps what it was asked to show, and answers the dialog
// with the scripted inputs, pressing OK until the dialog would close.
class ScriptedPanel final : public SettingsPanel {
 public:
  // Keeps a reference to the context, which therefore has to outlive the panel.
  explicit ScriptedPanel(AppContext& context) : context_(context) {}
  void mirror() override { ++mirrors; }
  void mirror_symbol_panel() override { ++symbol_mirrors; }
  void redraw_drawboard() override { ++board_redraws; }
  // Stands in for the modal dialog. The kind is dereferenced, so it must be set before the call.
  // Each input is taken off the queue before it is applied, so a refused one is not tried again
  // and the next takes its turn, as when a user corrects an entry. An accepted input closes the
  // dialog and leaves the rest queued for the next opening; an empty queue ends it like a cancel.
  void open_parameter_dialog() override {
    opened.push_back(std::string(dialog_kind_row(*context_.state.parameter_dialog_kind).caption));
    while (!inputs.empty()) {
      const DialogInput input = inputs.front();
      inputs.pop_front();
      if (apply_parameter_edit(context_, input)) return;
    }
  }

  // Queues the answer and opens nothing, so it has to come before the press that opens the dialog.
  void type(std::string text) {
    DialogInput input;
    input.text = std::move(text);
    inputs.push_back(input);
  }
  // The index counts from zero in the list that dialog_choices gives for the component's kind.
  void choose(int index) {
    DialogInput input;
    input.choice = index;
    inputs.push_back(input);
  }
  void choose_ideal() {
    DialogInput input;
    input.ideal_radio_checked = true;
    inputs.push_back(input);
  }

  // First in, first out. Inputs that no dialog took stay for the next one in the same test.
  std::deque<DialogInput> inputs;
  std::vector<std::string> opened;
  int mirrors = 0;
  int symbol_mirrors = 0;
  int board_redraws = 0;

 private:
  AppContext& context_;
};

// Runs edits through the real panel functions with ScriptedPanel in place of the window. A test
// adds parts, joins them by name, selects one, queues an answer and presses a row; the panel
// functions open the scripted dialog, which applies the answer to the shared state.
class PanelEdits : public EditingTest {
 protected:
  // The base class has built the context and the panel member is initialised before this body
  // runs, so both are ready to be linked.
  PanelEdits() { context.widgets.settings_panel = &panel; }

  // A component of the kind with the factory's defaults; returns its index.
  std::size_t add(std::string_view type_key) { return EditingTest::add(type_key, 100, 100); }
  // Ends are terminal names, the component's name followed by "∧" or "∨", so they must match the
  // name at the time of joining. The points are arbitrary, since these tests look at the
  // connections and not at the drawing. The wire is pushed straight into the state: nothing is
  // recomputed and the panel does not hear of it.
  void join(const std::string& a, const std::string& b) {
    WireRecord w;
    w.end_a = a;
    w.end_b = b;
    w.points = {Point{0, 0}, Point{9, 9}};
    state.experiment_wires.push_back(w);
  }
  // Counts from one and throws for a number out of range. Tests keep the number, not the
  // reference, because adding a part can move the records.
  ComponentRecord& at(std::size_t i) { return state.experiment_components.at(i); }
  void select(std::size_t i) { show_component_panel(context, Board::Experiment, static_cast<int>(i)); }
  void compute() { recompute_experiment(context); }

  ScriptedPanel panel{context};
};

TEST_F(PanelEdits, ThirdDryCellBrightensTheLamp) {
  const std::size_t source = add("电源");
  // word4 holds the number of cells and word8 the voltage, 1.5 V a cell: 2 cells give 3.0 V, and
  // the edit to 3 below must give 4.5 V.
  at(source).word4 = 2;
  at(source).word8 = 3.0;
  const std::size_t lamp = add("电灯");
  join("电源1∧", "电灯1∧");
  join("电灯1∨", "电源1∨");
  compute();
  const int class_on_two = at(lamp).word4;
  EXPECT_EQ(class_on_two, 1);  // 3 V on a 6 V lamp glows red

  // The cell count is edited while the source is unwired.
  const OneBased<WireRecord> unplugged = state.experiment_wires;
  // A wired source does not offer its cell count, so the wires are taken away and put back as they
  // were.
  state.experiment_wires.clear();
  select(source);
  panel.type("3");
  press_panel_row(context, PanelRow::Voltage);
  EXPECT_EQ(panel.opened, std::vector<std::string>{"修改干电池数"});
  EXPECT_EQ(at(source).word4, 3);
  EXPECT_DOUBLE_EQ(at(source).word8, 4.5);
  EXPECT_EQ(panel.view.field(PanelRow::Voltage).text, "3");

  state.experiment_wires = unplugged;
  // Putting the wires back does not change the lamp by itself; its brightness class in word4
  // follows only from a new computation.
  compute();
  EXPECT_EQ(at(lamp).word4, 2);  // 4.5 V: dim
}

TEST_F(PanelEdits, WiredCellCountIsNotOfferedAndFractionsAreRefused) {
  const std::size_t source = add("电源");
  at(source).word4 = 2;
  select(source);
  // One press uses up both entries: the refusal of 2.5 leaves the dialog open for 0.5. Hence two
  // message boxes and an unchanged count.
  panel.type("2.5");
  panel.type("0.5");
  press_panel_row(context, PanelRow::Voltage);
  EXPECT_EQ(at(source).word4, 2);  // both refused
  ASSERT_EQ(services.message_boxes.size(), 2u);
  EXPECT_EQ(services.message_boxes[0].text, "输入内容不正确，请重新输入。");
  EXPECT_EQ(services.message_boxes[0].icon, MessageIcon::Information);

  add("电灯");
  join("电源1∧", "电灯1∧");
  // The wire was pushed into the state behind the panel's back, so the fields have to be brought
  // up to date by hand.
  update_panel_edit_states(context);
  EXPECT_FALSE(panel.view.field(PanelRow::Voltage).enabled);
  EXPECT_FALSE(panel.view.category.enabled);
  panel.opened.clear();
  // The press itself must respect the disabled field: no dialog opens.
  press_panel_row(context, PanelRow::Voltage);
  EXPECT_TRUE(panel.opened.empty());
}

TEST_F(PanelEdits, AWiredDiodeKeepsItsPolarityWhateverItsNumber) {
  add("电源");
  // The second diode placed, after the first was deleted.
  const std::size_t diode = add("二极管");
  // The wire below names 二极管2, and the lock on the polarity has to find it by the component's own
  // name. A test for a fixed "二极管1" would leave the field enabled.
  at(diode).name = "二极管2";
  select(diode);
  ASSERT_TRUE(panel.view.field(PanelRow::Contact).enabled);
  join("电源1∧", "二极管2∧");
  update_panel_edit_states(context);
  EXPECT_FALSE(panel.view.field(PanelRow::Contact).enabled);
}

TEST_F(PanelEdits, LampRatingChangesItsBrightnessNotItsResistance) {
  const std::size_t source = add("电源");  // 6 V high-energy battery
  const std::size_t lamp = add("电灯");
  join("电源1∧", "电灯1∧");
  join("电灯1∨", "电源1∨");
  compute();
  // Brightness at the full rating, 6 V on a 6 V lamp, to compare with after the edit.
  const int class_at_rating = at(lamp).word4;
  select(lamp);
  panel.type("12");
  press_panel_row(context, PanelRow::RatedVoltage);
  EXPECT_DOUBLE_EQ(at(lamp).word14, 12.0);
  // The rating goes into word14 alone. Were the resistance worked out again from the new 12 V, the
  // circuit itself would change and not just the glow.
  EXPECT_DOUBLE_EQ(at(lamp).resistance, 10.0);
  EXPECT_LT(at(lamp).word4, class_at_rating);  // 6 V on a 12 V lamp glows less
  EXPECT_EQ(panel.view.field(PanelRow::RatedVoltage).text, "12");
  (void)source;
}

TEST_F(PanelEdits, MotorRatedPowerSetsItsResistance) {
  const std::size_t motor = add("电动机");
  at(motor).word14 = 6.0;
  select(motor);
  panel.type("3");
  // For a motor this row holds the rated power, kept in word16. The resistance is U²/P: 6² / 3 =
  // 12 Ω.
  press_panel_row(context, PanelRow::RatedCurrent);
  EXPECT_DOUBLE_EQ(at(motor).resistance, 12.0);
  EXPECT_DOUBLE_EQ(at(motor).word16, 3.0);
  // Worked out again from 9 V it would be 9² / 3 = 27 Ω, but only the entry of the power sets it.
  panel.type("9");  // the rated voltage alone leaves the resistance as it was
  press_panel_row(context, PanelRow::RatedVoltage);
  EXPECT_DOUBLE_EQ(at(motor).resistance, 12.0);
}

TEST_F(PanelEdits, AmmeterRangeChangeMovesTheNeedle) {
  add("电源");
  add("电阻");
  const std::size_t meter = add("流表双");
  select(meter);
  panel.choose(1);  // a general ammeter, range 1 A
  press_panel_category(context);
  ASSERT_EQ(at(meter).type_key, "流表单");
  // Read after the category change, which gives the meter a new name; wires joined to the old one
  // would hang loose.
  const std::string name = at(meter).name;
  join("电源1∧", name + "∧");
  join(name + "∨", "电阻1∧");
  join("电阻1∨", "电源1∨");
  compute();
  const MeterKind& kind = *find_meter_kind(Kind::Ammeter);
  // The needle while the range is still 1 A. The range then goes to 3 A with the current unchanged
  // at 1.2 A, so only the scale can move the tip.
  const Point tip_on_wide_range = meter_needle(at(meter), kind).tip;
  select(meter);
  panel.type("3");
  press_panel_row(context, PanelRow::RatedCurrent);
  EXPECT_DOUBLE_EQ(at(meter).word12, 3.0);
  EXPECT_NEAR(at(meter).current, 1.2, 1e-9);  // 6 V on 5 Ω: beyond the 1 A range
  EXPECT_NE(meter_needle(at(meter), kind).tip, tip_on_wide_range);
}

TEST_F(PanelEdits, VoltmeterMadeIdealKeepsItsWindowAndWires) {
  add("电源");
  const std::size_t meter = add("压表单");
  // A copy, because the edit below renames the record while the wires and windows are checked
  // against the old name.
  const std::string old_name = at(meter).name;
  at(meter).resistance = 1000.0;
  join("电源1∧", old_name + "∧");
  join(old_name + "∨", "电源1∨");
  // Both meter windows show the same meter, so that a rename reaching just one of them is noticed.
  windows.open(Instrument::Meter1);
  state.meter_window1_name = old_name;
  windows.open(Instrument::Meter2);
  state.meter_window2_name = old_name;
  compute();
  select(meter);
  panel.choose_ideal();
  // Making the meter ideal puts "理想" before its name. Wires and windows refer to a meter by name,
  // so each of them has to be rewritten in the same step, or the meter would drop out of the
  // circuit; the 6 V reading below shows that it has not.
  press_panel_row(context, PanelRow::Resistance);
  const std::string ideal = at(meter).name;
  EXPECT_EQ(ideal, "理想" + old_name);
  EXPECT_EQ(state.meter_window1_name, ideal);
  EXPECT_EQ(state.meter_window2_name, ideal);
  EXPECT_EQ(state.experiment_wires.at(1).end_b, ideal + "∧");
  EXPECT_EQ(state.experiment_wires.at(2).end_a, ideal + "∨");
  EXPECT_EQ(panel.view.field(PanelRow::Resistance).text, "∞");
  EXPECT_EQ(panel.view.resistance_colour, kPanelBlack);
  EXPECT_NEAR(at(meter).voltage, 6.0, 1e-6);

  panel.type("500");  // a typed resistance drops the prefix again
  press_panel_row(context, PanelRow::Resistance);
  EXPECT_EQ(at(meter).name, old_name);
  EXPECT_EQ(state.meter_window1_name, old_name);
  EXPECT_EQ(panel.view.resistance_colour, kPanelRed);
}

TEST_F(PanelEdits, CategoryChangeCarriesOrClosesTheMeterWindow) {
  const std::size_t meter = add("流表单");  // a general ammeter: 电流表1
  windows.open(Instrument::Meter1);
  state.meter_window1_name = at(meter).name;
  select(meter);
  // Going to the double-range meter, the window is carried along under the new name and the range
  // becomes 3 A. Going back, the range becomes 1 A, the window closes and its name is cleared, so
  // no window points at a name that is gone.
  panel.choose(0);  // "双量程电流表"
  press_panel_category(context);
  EXPECT_EQ(at(meter).type_key, "流表双");
  EXPECT_EQ(at(meter).name, "理想电流表1");
  EXPECT_DOUBLE_EQ(at(meter).word12, 3.0);
  EXPECT_EQ(state.meter_window1_name, "理想电流表1");
  panel.choose(1);  // back to "通用电流表": its window closes
  press_panel_category(context);
  EXPECT_EQ(at(meter).type_key, "流表单");
  EXPECT_DOUBLE_EQ(at(meter).word12, 1.0);
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));
  EXPECT_EQ(state.meter_window1_name, "");
}

TEST_F(PanelEdits, LampCategoryRenamesItsWireEnds) {
  add("电源");
  add("电灯");
  // The second lamp, so its name 电灯2 differs from its number 3 in the list. After the change it is
  // the first of its new kind and takes the number 1 there.
  const std::size_t lamp = add("电灯");  // 电灯2
  at(lamp).label = "L3";
  join("电源1∧", "电灯2∧");
  join("电灯2∨", "电源1∨");
  select(lamp);
  panel.choose(1);  // "变阻电灯"
  press_panel_category(context);
  EXPECT_EQ(at(lamp).name, "温变电灯1");
  EXPECT_EQ(at(lamp).label, "L3");
  EXPECT_EQ(state.experiment_wires.at(1).end_b, "温变电灯1∧");
  // The flag follows the board: set when a lamp becomes a temperature lamp, cleared when the last
  // one is changed back.
  EXPECT_EQ(state.temperature_lamp_present, 1);
  EXPECT_DOUBLE_EQ(at(lamp).word16, 10.0);
  // No compute() was called since the wires were joined: the category change has done it.
  EXPECT_GT(at(lamp).word4, 0);  // recomputed: it lights
  panel.choose(0);               // "常规电灯": the next lamp number
  press_panel_category(context);
  // The freed name 电灯2 is not taken again; the lamp gets the next number, and the wire ends follow
  // it once more.
  EXPECT_EQ(at(lamp).name, "电灯3");
  EXPECT_EQ(state.experiment_wires.at(2).end_a, "电灯3∨");
  EXPECT_EQ(state.temperature_lamp_present, 0);
}

TEST_F(PanelEdits, SourceCategoryGivesSixVolts) {
  const std::size_t source = add("电源");
  at(source).word4 = 2;
  at(source).resistance = 0.5;
  select(source);
  // Choosing the category the source already has must not reset it, so the two cells stay.
  panel.choose(0);  // already dry cells: nothing changes
  press_panel_category(context);
  EXPECT_EQ(at(source).word4, 2);
  panel.choose(1);  // storage cells
  press_panel_category(context);
  // A real change does reset the source: word4 becomes 7, the voltage 6 V, and the 0.5 Ω set above
  // goes back to 0.
  EXPECT_EQ(at(source).word4, 7);
  EXPECT_DOUBLE_EQ(at(source).word8, 6.0);
  EXPECT_DOUBLE_EQ(at(source).resistance, 0.0);
  EXPECT_EQ(panel.view.category.text, "蓄电池");
}

TEST_F(PanelEdits, RenamedLabelAppearsInTheHint) {
  add("电源");
  const std::size_t meter = add("流表单");
  add("电阻");
  join("电源1∧", at(meter).name + "∧");
  join(at(meter).name + "∨", "电阻1∧");
  join("电阻1∨", "电源1∨");
  compute();
  select(meter);
  // The label is stored without the space and in capitals, "a 9" as "A9", and label_ascii is set
  // for it.
  panel.type("a 9");
  press_panel_name(context);
  EXPECT_EQ(at(meter).label, "A9");
  EXPECT_EQ(at(meter).label_ascii, 1);
  EXPECT_EQ(panel.view.name, "A9");
  EXPECT_NE(state.hint_text.find("A9"), std::string::npos);
  // The refusal leaves the queue empty, so the dialog ends without a change and the earlier label
  // stays.
  panel.type("L■");  // a separator of the file is refused
  press_panel_name(context);
  EXPECT_EQ(at(meter).label, "A9");
  EXPECT_EQ(services.message_boxes.back().text, "输入内容不正确，请重新输入。");
}

TEST_F(PanelEdits, SymbolLabelOnTheBoard) {
  // Goes into the drawing board's own list, whose numbering from one is separate from the
  // experiment's.
  state.drawing_components.push_back(
      create_component_record(state, services.random(), "电阻", Board::Drawing, 1, 2, 2));
  show_component_panel(context, Board::Drawing, 1);
  EXPECT_EQ(state.selected_symbol, 1);
  EXPECT_EQ(panel.symbol_view.category, "电阻");
  // The test opens the dialog itself here, so it also has to set the kind, which
  // open_parameter_dialog() reads.
  state.parameter_dialog_kind = DialogKind::SymbolLabel;
  panel.type("r7");
  panel.open_parameter_dialog();
  EXPECT_EQ(state.drawing_components.at(1).label, "R7");
  EXPECT_EQ(panel.symbol_view.name, "R7");
  EXPECT_EQ(panel.board_redraws, 1);
  // Selecting a symbol must leave no component of the experiment selected, or an edit could go to
  // the wrong board.
  EXPECT_EQ(state.selected_component, 0);
}

TEST_F(PanelEdits, TestBenchLengthMovesTheClipsWithinTheBench) {
  const std::size_t bench = add("电阻测试");
  at(bench).resistance_hidden = 0;
  // word4 is the left clip and word5 the right one. They stand 29 px apart at length 0, and the
  // wire's length comes on top.
  at(bench).word4 = 106;
  select(bench);
  panel.type("50");
  press_panel_row(context, PanelRow::RatedVoltage);
  // 50 cm add 293 px to the 29, so the right clip goes to 428 while the left one stays at 106.
  EXPECT_EQ(at(bench).word5, 106 + 293 + 29);
  panel.type("82.4");
  press_panel_row(context, PanelRow::RatedVoltage);
  // The full length needs 525 - 15 = 510 px between the clips. From 106 the right clip would land
  // at 616, so it stops at 525 and the left clip is moved back to 15.
  EXPECT_EQ(at(bench).word5, 525);
  EXPECT_EQ(at(bench).word4, 15);
  EXPECT_DOUBLE_EQ(at(bench).resistance, wire_resistance(1, 82.4, at(bench).word12));
  panel.type("0");
  press_panel_row(context, PanelRow::RatedVoltage);
  // The left clip stays at 15 after the longest wire; only the right one returns, to 44, and a
  // wire of no length has no resistance.
  EXPECT_EQ(at(bench).word5, 15 + 29);
  EXPECT_DOUBLE_EQ(at(bench).resistance, 0.0);
  panel.choose(4);  // copper
  press_panel_row(context, PanelRow::Voltage);
  // word8 holds one more than the index in the list: choice 4 is stored as 5.
  EXPECT_DOUBLE_EQ(at(bench).word8, 5.0);
  EXPECT_EQ(panel.view.field(PanelRow::Voltage).text, "铜丝");
}

TEST_F(PanelEdits, StateChoiceAndPolarityFlip) {
  const std::size_t resistor = add("电阻");
  select(resistor);
  panel.choose(1);
  press_panel_row(context, PanelRow::Contact);
  EXPECT_EQ(at(resistor).word4, 1);
  EXPECT_EQ(panel.view.field(PanelRow::Contact).text, "断路");
  const std::size_t diode = add("二极管");
  select(diode);
  // Nothing is queued, so the change cannot come from a dialog: the press itself flips word5
  // between 0 and 1, and the field's sign with it.
  press_panel_row(context, PanelRow::Contact);
  EXPECT_EQ(at(diode).word5, 1);
  EXPECT_EQ(panel.view.field(PanelRow::Contact).text, "─");
  press_panel_row(context, PanelRow::Contact);
  EXPECT_EQ(at(diode).word5, 0);
  EXPECT_EQ(panel.view.field(PanelRow::Contact).text, "┼");
}

TEST_F(PanelEdits, HiddenParameterIcon) {
  const std::size_t source = add("电源");
  select(source);
  toggle_hidden_parameters(context);
  EXPECT_EQ(panel.view.icon, PanelIcon::Question);
  EXPECT_EQ(panel.view.field(PanelRow::Resistance).text, "未知");
  // Emptied, so that the check below sees only what the next press opens.
  panel.opened.clear();
  press_panel_row(context, PanelRow::Resistance);  // does nothing while hidden
  EXPECT_TRUE(panel.opened.empty());
  show_hidden_parameters_hint(context);
  EXPECT_EQ(state.hint_box_written, kHiddenParametersHint);
  toggle_hidden_parameters(context);
  EXPECT_EQ(panel.view.icon, PanelIcon::Tick);

  // Kinds with nothing to hide keep the tick and clear the flag.
  for (const char* kind : {"开关", "电阻箱", "二极管"}) {
    const std::size_t i = add(kind);
    // The flag is set before the component is selected, as if it had been left over. Toggling must
    // clear it and never show the question mark for these kinds.
    at(i).resistance_hidden = 1;
    select(i);
    toggle_hidden_parameters(context);
    EXPECT_EQ(at(i).resistance_hidden, 0) << kind;
    EXPECT_EQ(panel.view.icon, PanelIcon::Tick) << kind;
  }
}

TEST_F(PanelEdits, ResistanceBoxFieldOpensItsWindow) {
  const std::size_t box = add("电阻箱");
  select(box);
  // For this kind the row opens the instrument window in place of the dialog. The window finds its
  // box through resistance_box_name.
  press_panel_row(context, PanelRow::Resistance);
  EXPECT_EQ(state.resistance_box_name, at(box).name);
  EXPECT_TRUE(windows.is_open(Instrument::ResistanceBox));
  EXPECT_EQ(windows.at(Instrument::ResistanceBox).caption, at(box).label + "设置面板");
}

TEST_F(PanelEdits, DroppedWireFromTheLowPostPutsTheMeterBackOnItsLargestRange) {
  // Placed by the mouse helper and not by add(), since the clicks below must hit the posts at
  // their real positions.
  place("流表双", 574, 290);  // posts at (529, 339), (574, 339), (621, 339)
  state.current_tool = BoardTool{Tool::Wire};
  // Starting a wire on the middle post already takes it: word4 becomes 1 and the range 0.6 A,
  // before the wire has a second end.
  click(574, 339);
  ASSERT_EQ(component(1).word4, 1);
  EXPECT_DOUBLE_EQ(component(1).word12, 0.6);
  // The click is 14 px left of the start and 46 px below it, about 48 px away and so just inside
  // the 50. Dropping the wire has to give the post back too, or the meter would stay on 0.6 A with
  // nothing connected.
  click(560, 385);  // within 50 px of the start: the wire is dropped
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_EQ(component(1).word4, 0);
  EXPECT_DOUBLE_EQ(component(1).word12, 3.0);
  EXPECT_EQ(panel.view.field(PanelRow::RatedCurrent).text, "3");
  EXPECT_TRUE(panel.view.category.enabled);
  // and the other post takes a wire again
  click(621, 339);
  EXPECT_EQ(component(1).word4, 2);
}

}  // namespace
}  // namespace amp::test_support
