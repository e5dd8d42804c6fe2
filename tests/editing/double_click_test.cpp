// The double click on a headless experiment area: the select tool's
// shortcuts as one table of rows, the first row that applies ending the
// search, and the delete tool's clearing; the same gestures through the
// canvas's own event hook.

#include "editing/double_click.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWidget>

#include "editing/editing_fixture.h"
#include "editing/experiment_canvas_hook.h"
#include "editing/parameter_dialog_kinds.h"
#include "editing/settings_panel.h"
#include "model/component_factory.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"

namespace amp::test_support {
namespace {

// Records the parameter dialogs opened, with the part selected at the time.
class DialogPanel final : public SettingsPanel {
 public:
  // The panel keeps a reference, not a copy, so each recorded entry shows the selection at the
  // moment the dialog opens.
  explicit DialogPanel(const AppState& state) : state_(state) {}
  void mirror() override {}
  void mirror_symbol_panel() override {}
  void redraw_drawboard() override {}
  void open_parameter_dialog() override {
    // An entry reads caption, "@", index. The dialog kind is dereferenced here, so the code under
    // test must set it before it opens the dialog.
    opened.push_back(std::string(dialog_kind_row(*state_.parameter_dialog_kind).caption) + "@" +
                     std::to_string(state_.selected_component));
  }
  std::vector<std::string> opened;

 private:
  const AppState& state_;
};

// Runs on the base fixture's state and context. The select tool is in force unless a test sets
// current_tool itself.
class DoubleClick : public EditingTest {
 protected:
  DoubleClick() { context.widgets.settings_panel = &panel; }
  // The offsets count from the picture's top-left corner. The whole gesture is sent, so the
  // ordinary press and release handlers run around the double click too.
  void double_click_on(std::size_t i, int dx = 10, int dy = 10) {
    double_click(component(i).x + dx, component(i).y + dy);
  }
  // Makes part i count as wired by naming its "∧" terminal as one end; the other end stays free.
  // The name is copied now, so a part renamed later would no longer match its wire.
  void wire_up(std::size_t i) {
    WireRecord w;
    w.points = {{0, 0}};
    w.end_a = component(i).name + "∧";
    w.end_b = "";
    state.experiment_wires.push_back(w);
  }
  // Declared in the derived fixture, so the base's state already exists when the panel binds to
  // it.
  DialogPanel panel{state};
};

TEST_F(DoubleClick, StateShortcutsOfSwitchesResistorsAndLamps) {
  struct Case {
    const char* kind;
    int before;
    int dx;  // from the picture's left edge
    int after;
  };
  // The double-throw switch is split by position: at 103 px it swaps 0 and 1, while one pixel
  // further 1 and 2 both go to 3, and 3 goes to 2. For the lamp only 5 goes to 0; 3 and -1 both go
  // to 5.
  const Case cases[] = {
      {"开关", 0, 10, 1},  {"开关", 1, 10, 0},     {"双掷", 1, 103, 0}, {"双掷", 0, 103, 1},
      {"双掷", 1, 104, 3}, {"双掷", 3, 104, 2},    {"双掷", 2, 104, 3}, {"电阻", 1, 10, 0},
      {"电阻", 0, 10, 1},  {"电阻", -1, 10, 1},    {"电灯", 5, 10, 0},  {"电灯", 3, 10, 5},
      {"电灯", -1, 10, 5}, {"温变电灯", 5, 10, 0},
  };
  for (const Case& c : cases) {
    const std::size_t i = add(c.kind, 300, 300);
    component(i).word4 = c.before;
    double_click_on(i, c.dx);
    EXPECT_EQ(component(i).word4, c.after) << c.kind << " " << c.before << " at " << c.dx;
    EXPECT_EQ(state.selected_component, static_cast<int>(i)) << c.kind;
    // Leaves the board empty, so the next row's part is again alone under the point and again has
    // index 1.
    state.experiment_components.erase(i);
  }
}

TEST_F(DoubleClick, UnwiredMetersSwapKindWithTheirZeroError) {
  struct Case {
    const char* from;
    const char* to;
    double ammeter_range;
    double voltmeter_range;
    int zeroing;
    double rest;  // with the first zero error of its table drawn
  };
  // Each direction appears once. With manual zeroing off the needle rests at the zeroed position;
  // with it on, the drawn error shifts it, by 4.2 for the ammeter row and 3.6 for the voltmeter
  // row.
  const Case cases[] = {
      {"流表单", "流表双", 3.0, 0.0, 0, kMeterZeroedRest},
      {"流表双", "流表单", 1.0, 0.0, 1, kMeterZeroedRest - 4.2},
      {"压表单", "压表双", 0.0, 15.0, 1, kMeterZeroedRest - 3.6},
      {"压表双", "压表单", 0.0, 10.0, 0, kMeterZeroedRest},
  };
  for (const Case& c : cases) {
    const std::size_t i = add(c.from, 300, 300);
    // The checks below read through this reference, so they rely on the swap rewriting the record
    // in place rather than erasing it and adding another.
    ComponentRecord& meter = component(i);
    meter.name = "A理想1";
    // These start values all differ from the expected ones, so a field the swap forgot to reset
    // would show. Both ranges start at 0, so a nonzero range can only come from the swap.
    meter.resistance = 50.0;
    meter.word4 = 2;
    meter.word5 = 7;
    meter.word12 = meter.word14 = 0.0;
    meter.resistance_hidden = 1;
    state.manual_zeroing = c.zeroing;
    // Queued before the gesture so that the zero error drawn is a known one.
    services.random_source.push(1);
    double_click_on(i);
    EXPECT_EQ(meter.type_key, c.to);
    EXPECT_EQ(meter.name, "理想A1");
    EXPECT_DOUBLE_EQ(meter.word12, c.ammeter_range) << c.from;
    EXPECT_DOUBLE_EQ(meter.word14, c.voltmeter_range) << c.from;
    EXPECT_NEAR(meter.word8, c.rest, 1e-9) << c.from;
    EXPECT_EQ(meter.resistance, 0.0);
    EXPECT_EQ(meter.word4, 0);
    EXPECT_EQ(meter.word5, 1);
    EXPECT_EQ(meter.resistance_hidden, 0);
    state.experiment_components.erase(i);
  }
}

TEST_F(DoubleClick, UnwiredSourceStepsThroughItsThreeKindsAt6Volts) {
  const std::size_t source = add("电源", 300, 300);
  component(source).word4 = 2;  // two dry cells
  component(source).word8 = 3.0;
  component(source).word5 = 1;
  component(source).resistance = 0.5;
  // The steps build on each other: 2 goes to 7, 7 to 0, 0 to 4. The first pass also has to replace
  // the 3 V, the 0.5 resistance and the word5 of 1; the later passes show that the reset values
  // hold.
  for (const int expected : {7, 0, 4}) {
    double_click_on(source);
    EXPECT_EQ(component(source).word4, expected);
    EXPECT_EQ(component(source).word8, 6.0);
    EXPECT_EQ(component(source).word5, 0);
    EXPECT_EQ(component(source).resistance, 0.0);
  }
}

TEST_F(DoubleClick, WiredMetersAndSourcesArePassedOverToThePartBelow) {
  // All three parts share one corner, so a single point hits them all, and they are tried in the
  // order added.
  const std::size_t meter = add("流表双", 300, 300);
  const std::size_t source = add("电源", 300, 300);
  const std::size_t lamp = add("电灯", 300, 300);
  wire_up(meter);
  wire_up(source);
  double_click_on(meter);
  EXPECT_EQ(component(meter).type_key, "流表双");
  EXPECT_EQ(component(source).word4, 4);
  EXPECT_EQ(component(lamp).word4, 5);  // the first part whose row applies
  state.experiment_wires.clear();
  // With its wire gone the meter qualifies again. Had the search gone on to the lamp, its 5 would
  // have turned to 0.
  double_click_on(meter);
  EXPECT_EQ(component(meter).type_key, "流表单");
  EXPECT_EQ(component(lamp).word4, 5);  // the search ended at the meter
}

TEST_F(DoubleClick, ALampOverASwitchOnlyTogglesTheLamp) {
  const std::size_t lamp = add("电灯", 300, 300);
  const std::size_t sw = add("开关", 300, 300);
  // The switch lies under the same point and would go from 0 to 1 if the search went on past the
  // lamp.
  double_click_on(lamp);
  EXPECT_EQ(component(lamp).word4, 5);
  EXPECT_EQ(component(sw).word4, 0);
}

TEST_F(DoubleClick, FlaskValueOpensTheDialogOnThatFlaskAndEndsTheSearch) {
  const std::size_t lamp = add("电灯", 0, 0);
  const std::size_t flask = add("电热烧瓶", 300, 300);
  add("电热烧瓶", 300, 300);        // a second flask under the point gets no dialog
  double_click_on(flask, 60, 300);  // on the bulb, off its value
  EXPECT_TRUE(panel.opened.empty());
  // Selects another part first, so the flask's index in the recorded entry proves that the
  // selection moved before the dialog opened.
  state.selected_component = static_cast<int>(lamp);
  // Calls the handler alone: without a press, nothing else can change the selection just made.
  handle_experiment_double_click(context, component(flask).x + 30, component(flask).y + 400);
  EXPECT_EQ(panel.opened, std::vector<std::string>{"修改电阻值@" + std::to_string(flask)});
}

TEST_F(DoubleClick, OtherToolsChangeNothing) {
  const std::size_t sw = add("开关", 300, 300);
  for (const BoardTool tool :
       {BoardTool{Tool::Wire}, BoardTool{Tool::Brush}, placing(Kind::Lamp), BoardTool{Tool::Arrow}}) {
    state.current_tool = tool;
    // Only the double click handler is called, since a full gesture would also let each tool act
    // on its own press.
    handle_experiment_double_click(context, component(sw).x + 10, component(sw).y + 10);
    EXPECT_EQ(component(sw).word4, 0) << static_cast<int>(tool.tool);
  }
}

TEST_F(DoubleClick, DeleteToolOnEmptySpaceClearsWiresNotesAndArrowsOnly) {
  add("开关", 300, 300);
  // Indices start at 1, so this is the switch just added. Its wire is cleared although the switch
  // itself stays.
  wire_up(1);
  state.experiment_annotations.push_back(AnnotationRecord{});
  state.experiment_arrows.push_back(ArrowRecord{});
  state.current_tool = BoardTool{Tool::Delete};
  double_click(900, 700);
  EXPECT_TRUE(state.experiment_wires.empty());
  EXPECT_TRUE(state.experiment_annotations.empty());
  EXPECT_TRUE(state.experiment_arrows.empty());
  EXPECT_EQ(state.experiment_components.size(), 1u);
}

// The canvas's event hook on a window of its own: a double click arrives as
// press, release, double click, release, with no second press.
class CanvasHook : public DoubleClick {
 protected:
  CanvasHook() {
    // The canvas and the radio button are children of window_, which deletes them.
    canvas_ = new QWidget(&window_);
    canvas_->setObjectName(qstr(control_names::kCanvas));
    canvas_->setGeometry(0, 0, 1000, 800);
    auto* select = new QRadioButton(&window_);
    select->setObjectName(qstr(control_names::kSelectRadio));
    select->setChecked(true);
    new ExperimentCanvasHook(canvas_, context);
  }
  void send(QEvent::Type type, Qt::MouseButton button, int x, int y) {
    const QPointF at(x, y);
    // Qt's button state on a release leaves out the button just released, hence NoButton there.
    // sendEvent delivers at once and takes no ownership, so a local event will do.
    QMouseEvent event(type, at, canvas_->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &event);
  }
  void double_click_through_hook(Point p) {
    send(QEvent::MouseButtonPress, Qt::LeftButton, p.x, p.y);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, p.x, p.y);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, p.x, p.y);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, p.x, p.y);
  }

  // As a member of the derived fixture it is destroyed before the base's context, which the hook
  // was given.
  QWidget window_;
  QWidget* canvas_ = nullptr;
};

TEST_F(CanvasHook, DeleteToolDoubleClickOnAPartDeletesThatPartAndNothingElse) {
  const std::size_t lamp = add("电灯", 300, 300);
  add("开关", 600, 300);
  // The wire belongs to the switch, not to the lamp, so deleting the lamp gives no reason to
  // remove it.
  wire_up(2);
  state.experiment_annotations.push_back(AnnotationRecord{});
  state.experiment_arrows.push_back(ArrowRecord{});
  state.current_tool = BoardTool{Tool::Delete};
  // Once the lamp is gone the same point is empty space, where a delete double click clears wires,
  // notes and arrows. The gesture must not count as one of those.
  double_click_through_hook(inside(lamp));
  ASSERT_EQ(state.experiment_components.size(), 1u);
  // The switch has moved up from index 2 to 1.
  EXPECT_EQ(component(1).name, "开关1");
  EXPECT_EQ(state.experiment_wires.size(), 1u);
  EXPECT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.experiment_arrows.size(), 1u);
}

TEST_F(CanvasHook, RightButtonReachesItsHandlers) {
  const std::size_t lamp = add("电灯", 300, 300);
  state.current_tool = BoardTool{};
  send(QEvent::MouseButtonPress, Qt::RightButton, inside(lamp).x, inside(lamp).y);
  send(QEvent::MouseButtonRelease, Qt::RightButton, inside(lamp).x, inside(lamp).y);
  EXPECT_EQ(component(lamp).word4, -1);
  // Away from any part, a right click with the wire tool and no wire begun returns to the default
  // tool.
  state.current_tool = BoardTool{Tool::Wire};
  send(QEvent::MouseButtonPress, Qt::RightButton, 5, 5);
  send(QEvent::MouseButtonRelease, Qt::RightButton, 5, 5);
  EXPECT_EQ(state.current_tool, BoardTool{});
}

TEST_F(CanvasHook, QuickSecondRightPressLeavesTheWireToolAfterDroppingTheWire) {
  add("电源", 300, 300);
  state.current_tool = BoardTool{Tool::Wire};
  // Sets up by hand a wire begun at the source's "∧", so that the first right press has something
  // to drop.
  state.wire_in_progress = 1;
  state.wire_start_terminal = "电源1∧";
  state.wire_points_in_progress.push_back(Point{310, 310});
  send(QEvent::MouseButtonPress, Qt::RightButton, 500, 500);
  send(QEvent::MouseButtonRelease, Qt::RightButton, 500, 500);
  EXPECT_EQ(state.wire_in_progress, 0);
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Wire});
  // Qt reports a quick second press as a double click, with no press event, so the hook has to
  // treat it as a right press or the wire tool would stay chosen.
  send(QEvent::MouseButtonDblClick, Qt::RightButton, 500, 500);
  send(QEvent::MouseButtonRelease, Qt::RightButton, 500, 500);
  EXPECT_EQ(state.current_tool, BoardTool{});
  EXPECT_EQ(state.right_press_consumed, 0);
}

}  // namespace
}  // namespace amp::test_support
