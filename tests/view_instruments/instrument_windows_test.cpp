// The instrument windows driven through their canvases with mouse events,
// as a user works them, offscreen.

#include "view/instrument_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/instrument_window_owner.h"
#include "assets/catalogue.h"
#include "editing/editing_fixture.h"
#include "model/component_factory.h"
#include "model/geometry.h"
#include "platform/app_state.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"
#include "view/experiment_renderer.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

using test_support::FakeServices;
using test_support::NullWindowControls;

// Delivers the event directly, so its handlers have finished when this returns and a test can
// check the state on the next line. Moves and presses report the left button as held, a release
// does not. A null widget fails the test and leaves only this helper, so the calling test goes on.
void mouse(QWidget* widget, QEvent::Type type, int x, int y) {
  ASSERT_NE(widget, nullptr);
  const QPointF at(x, y);
  QMouseEvent event(type, at, widget->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
void move_to(QWidget* w, int x, int y) { mouse(w, QEvent::MouseMove, x, y); }
void press(QWidget* w, int x, int y) { mouse(w, QEvent::MouseButtonPress, x, y); }
void release(QWidget* w, int x, int y) { mouse(w, QEvent::MouseButtonRelease, x, y); }

// Finds the canvas by its Qt object name and gives null for a null window or an unknown name,
// which the callers assert on.
CanvasView* canvas_named(QWidget* window, const char* name) {
  return window == nullptr ? nullptr : window->findChild<CanvasView*>(QString::fromUtf8(name));
}

// Saves a window's picture when AMPELUNE_SCREENSHOT_DIR names a folder.
void screenshot(QWidget* window, const char* file) {
  const char* folder = std::getenv("AMPELUNE_SCREENSHOT_DIR");
  // The result of the save is not checked, so a folder that cannot be written to does not fail a
  // test.
  if (folder != nullptr && window != nullptr) window->grab().save(QString::fromUtf8(folder) + "/" + file);
}

// QRect's right and bottom are inclusive, so QRect(215, 60, 40, 100) covers x 215 to 254 and y 60
// to 159. The match is exact: a pixel blended with its neighbour does not count.
bool has_colour(const ImageCanvas& canvas, QRect box, int colour) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (canvas.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

// Each test gets its own state and window owner. The owner is built on the context, so the free
// functions that receive only the context work on the same windows as the owner's own calls.
class InstrumentWindowsTest : public ::testing::Test {
 protected:
  InstrumentWindowsTest() { load_picture_sets(state); }
  ~InstrumentWindowsTest() override {
    // Closes the windows while the state, context and owner still exist, since members are
    // destroyed only after this body. Qt carries out deferred deletions from an event loop, which
    // the tests do not run, so the next call delivers them by hand.
    close_instrument_windows(context);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Returns the new component's index. The list counts from 1, so that is its size after the
  // insertion; erasing an earlier component would shift it.
  int add(std::string_view type_key, int x = 100, int y = 100) {
    ComponentRecord record =
        create_component_record(state, services.random(), type_key, Board::Experiment, 1, x, y);
    state.experiment_components.push_back(record);
    return static_cast<int>(state.experiment_components.size());
  }
  // Looks the record up anew on each call, so tests keep an index rather than a reference that a
  // later add could leave dangling.
  ComponentRecord& component(int index) {
    return state.experiment_components.at(static_cast<std::size_t>(index));
  }
  // Ends are named by component name plus a terminal mark, as in 电源1∧. The two points are
  // placeholders, as these tests use wires only for the circuit.
  void wire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.points = {{0, 0}, {1, 1}};
    w.end_a = a;
    w.end_b = b;
    state.experiment_wires.push_back(w);
  }

  AppState state;
  FakeServices services;
  NullWindowControls controls;
  AppContext context{state, services, controls};
  InstrumentWindowOwner owner{context, nullptr, nullptr};
};

TEST_F(InstrumentWindowsTest, MeterWindowTurnsItsZeroScrewWithTheMouse) {
  state.manual_zeroing = 1;
  const int meter = add("流表单");
  // 230.8 degrees is the needle's rest position. Adding half of 77.7 gives 269.65 degrees, almost
  // straight up on a canvas whose y grows downward, which is why the narrow box round the middle
  // must contain red.
  component(meter).word8 = 230.8;
  component(meter).word5 = 1;
  component(meter).word16 = (230.8 + 77.7 / 2) * degrees_to_radians;
  state.meter_window1_name = component(meter).name;
  state.last_meter_window = 1;
  owner.open(Instrument::Meter1);
  draw_instrument_meter(context, 1);
  QWidget* window = owner.window(Instrument::Meter1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(owner.is_open(Instrument::Meter1));
  EXPECT_EQ(window->windowTitle().toStdString(), component(meter).label);
  // Sized to its content: the 441 x 310 canvas at (4, 4).
  EXPECT_EQ(window->size(), QSize(449, 318));
  CanvasView* front = canvas_named(window, "前面画板1");
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->height(), 310);
  // The needle half way up the scale crosses the face in red.
  EXPECT_TRUE(has_colour(front->canvas(), QRect(215, 60, 40, 100), 255));

  press(front, 210, 275);  // no move over the screw yet: nothing turns
  EXPECT_EQ(component(meter).word8, 230.8);
  move_to(front, 210, 275);
  EXPECT_EQ(state.meter_window1_screw_hover, 1);
  screenshot(window, "meter_window.png");
  press(front, 400, 20);  // the press acts on the half the last move found
  // The last move was over the left half, so the press turns down by 0.6, from 230.8 to 230.2,
  // although it lands far from the screw. The screw's picture number goes back from 1 and wraps to
  // 10.
  EXPECT_NEAR(component(meter).word8, 230.2, 1e-9);
  EXPECT_EQ(component(meter).word5, 10);
  move_to(front, 230, 275);
  // Eleven presses of 0.6 lead from 230.2 to the upper limit of 236.8; the twelfth must change
  // nothing.
  for (int i = 0; i < 12; ++i) press(front, 230, 275);
  EXPECT_EQ(component(meter).word8, 236.8);

  // The watched meter is deleted: the next redraw closes the window.
  state.experiment_components.erase(static_cast<std::size_t>(meter));
  // The window remembers its meter by name. Once no component has that name, drawing closes the
  // window and also clears the name and the last-used window number.
  draw_instrument_meter(context, 1);
  EXPECT_EQ(owner.window(Instrument::Meter1), nullptr);
  EXPECT_FALSE(owner.is_open(Instrument::Meter1));
  EXPECT_EQ(state.meter_window1_name, "");
  EXPECT_EQ(state.last_meter_window, 0);
}

TEST_F(InstrumentWindowsTest, MeterWindowsPairAndShrinkWithTheSetting) {
  const int a = add("流表单");
  const int b = add("压表单");
  state.meter_window1_name = component(a).name;
  state.meter_window2_name = component(b).name;
  owner.open(Instrument::Meter1);
  owner.open(Instrument::Meter2);
  draw_instrument_meter(context, 2);
  const int middle = QGuiApplication::primaryScreen()->geometry().width() / 2;
  // The pair stands on both sides of the screen's middle, the second meter on the left. At 449
  // wide, the left one ends 13 pixels before the middle and the right one begins 6 after it.
  EXPECT_EQ(owner.window(Instrument::Meter2)->x(), middle - 462);
  EXPECT_EQ(owner.window(Instrument::Meter1)->x(), middle + 6);
  EXPECT_EQ(owner.window(Instrument::Meter1)->size(), QSize(449, 240));  // the face alone
  // Changing the setting alone does not resize an open window; the next draw does, adding the 78
  // pixels for the screw below the face.
  state.manual_zeroing = 1;
  draw_instrument_meter(context, 1);
  EXPECT_EQ(owner.window(Instrument::Meter1)->size(), QSize(449, 318));
  state.last_meter_window = 2;
  owner.close(Instrument::Meter2);
  EXPECT_EQ(owner.window(Instrument::Meter2), nullptr);
  // The remaining window moves to the centre, 228 left of the middle being about half its width,
  // and takes over as the last-used meter.
  EXPECT_EQ(owner.window(Instrument::Meter1)->x(), middle - 228);
  EXPECT_EQ(state.last_meter_window, 1);
}

TEST_F(InstrumentWindowsTest, MultimeterSelectorTurnsThroughEveryRangeAndRecomputes) {
  const int multimeter = add("多用表");
  state.multimeter_index = multimeter;
  component(multimeter).word4 = 1;
  component(multimeter).word8 = 225.0;
  owner.open(Instrument::Multimeter);
  QWidget* window = owner.window(Instrument::Multimeter);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), component(multimeter).label + "设置面板");
  CanvasView* face = canvas_named(window, "多用表面画板");
  ASSERT_NE(face, nullptr);
  const std::size_t draws_before = services.random_source.draws.size();  // the factory's zero error
  // Twenty presses from position 1 visit each position once and come back to 1, so the value 21
  // stands for the wrap.
  for (int position = 2; position <= 21; ++position) {
    move_to(face, 210, 440);
    press(face, 210, 440);
    const int expected = position > 20 ? 1 : position;
    // Stops at the first wrong position, because every later step builds on this one.
    ASSERT_EQ(component(multimeter).word4, expected);
    EXPECT_EQ(state.multimeter_window_selector, expected);
    // The computation's redraw stored the needle; nothing is measured, so it rests.
    EXPECT_NEAR(component(multimeter).word16, 225.0 * degrees_to_radians, 1e-9) << position;
  }
  EXPECT_EQ(services.random_source.draws.size() - draws_before, 5u);  // one ohm error per resistance range
  // The window keeps its own copy of the ohm knob's value, which has to follow the error drawn for
  // the component.
  EXPECT_DOUBLE_EQ(state.multimeter_window_ohm_knob, component(multimeter).resistance);
  EXPECT_EQ(state.selector_arc_shown, 1);
  EXPECT_TRUE(has_colour(face->canvas(), QRect(142, 409, 137, 50), rgb_colour(0, 136, 255)));
  // No move comes before this press, so the half is taken from the press point itself, unlike in
  // the meter window, where the last move decides.
  press(face, 210, 530);  // lower half: back from 1 to 20
  EXPECT_EQ(component(multimeter).word4, 20);
}

TEST_F(InstrumentWindowsTest, MultimeterOhmKnobAndZeroScrewRedrawWithoutComputing) {
  const int multimeter = add("多用表");
  state.multimeter_index = multimeter;
  component(multimeter).resistance = 95.4;
  component(multimeter).word8 = 219.0;
  component(multimeter).word5 = 1;
  owner.open(Instrument::Multimeter);
  CanvasView* face = canvas_named(owner.window(Instrument::Multimeter), "多用表面画板");
  ASSERT_NE(face, nullptr);
  move_to(face, 335, 355);
  EXPECT_TRUE(has_colour(face->canvas(), QRect(310, 346, 51, 51), rgb_colour(0, 136, 255)));
  press(face, 335, 355);
  // One press adds 0.6, from 95.4 to 96.0, which is also the knob's upper end.
  EXPECT_NEAR(component(multimeter).resistance, 96.0, 1e-9);
  screenshot(owner.window(Instrument::Multimeter), "multimeter_window.png");
  press(face, 335, 355);  // the knob stops at its end
  EXPECT_EQ(component(multimeter).resistance, 96.0);
  // Unlike the meter's screw, which stops at its limit, this one goes round: 219 is the lowest
  // angle and one step down leads to 231, 6 degrees above the middle of 225.
  press(face, 207, 300);  // the zero screw's lower half at 219 wraps round
  EXPECT_EQ(component(multimeter).word8, 231.0);
  EXPECT_EQ(component(multimeter).word5, 10);
  EXPECT_TRUE(state.hint_text.empty());  // no computation ran
  move_to(face, 5, 5);                   // leaving the controls removes the arcs
  // The box spans the zero screw, the ohm knob and the selector together, so an arc left at any of
  // the three would be found.
  EXPECT_FALSE(has_colour(face->canvas(), QRect(140, 260, 230, 300), rgb_colour(0, 136, 255)));
  EXPECT_FALSE(has_colour(face->canvas(), QRect(140, 260, 230, 300), rgb_colour(0, 96, 192)));

  // Components count from 1, so index 0 means that there is no multimeter, and the draw closes the
  // window.
  state.multimeter_index = 0;  // the multimeter was deleted
  owner.draw(Instrument::Multimeter);
  EXPECT_EQ(owner.window(Instrument::Multimeter), nullptr);
  EXPECT_FALSE(owner.is_open(Instrument::Multimeter));
}

// Esc closes the multimeter window: the way out where its title bar does not
// show (full screen), from its face as from the window.
TEST_F(InstrumentWindowsTest, EscClosesTheMultimeterWindow) {
  state.multimeter_index = add("多用表");
  for (const bool on_face : {true, false}) {
    owner.open(Instrument::Multimeter);
    QWidget* window = owner.window(Instrument::Multimeter);
    ASSERT_NE(window, nullptr);
    QTest::keyClick(on_face ? canvas_named(window, "多用表面画板") : window, Qt::Key_Escape);
    EXPECT_FALSE(owner.is_open(Instrument::Multimeter)) << on_face;
    // Removes the closed window before the second pass opens a new one, since no event loop runs
    // in between.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(InstrumentWindowsTest, ResistanceBoxKnobDragSetsTheBoxAndRecomputes) {
  // 6 V without internal resistance, through a galvanometer and the box.
  add("电源");
  const int box = add("电阻箱");
  const int meter = add("流计单");
  // The loop is in series and the galvanometer adds no resistance, so 6 V over 10 Ω gives the 0.6
  // A checked before the window opens.
  component(box).resistance = 10.0;
  wire("电源1∧", "理想电流计1∧");
  wire("理想电流计1∨", "电阻箱1∧");
  wire("电阻箱1∨", "电源1∨");
  recompute_experiment(context);
  ASSERT_NEAR(component(meter).current, 0.6, 1e-9);
  // The field stands alone, without a parent window, and is known only by its object name. It must
  // outlive the window's use of it, since the knobs write their new value back to it.
  auto field = std::make_unique<QLineEdit>();
  field->setObjectName(qstr(control_names::kResistanceField));
  field->setText(QStringLiteral("10"));
  state.selected_component = box;
  state.resistance_box_name = component(box).name;
  owner.open(Instrument::ResistanceBox);
  QWidget* window = owner.window(Instrument::ResistanceBox);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), QSize(500, 361));
  auto* status = window->findChild<QLabel*>(qstr(control_names::kResistanceBoxStatusBar));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text().toStdString(), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
  // Digits are stored from the lowest place up: tenths, units, tens, hundreds, thousands. 10.0
  // therefore puts its 1 at index 2.
  EXPECT_EQ(state.resistance_knob_digits, (std::array<int, 5>{0, 0, 1, 0, 0}));
  CanvasView* canvas = canvas_named(window, "电阻箱画板");
  // Units knob: the digit at the bottom dragged to the top.
  press(canvas, 331, 238 + 45);
  // Bottom to top is half a turn, five of the ten digits, so the units go from 0 to 5 and the box
  // from 10 to 15 Ω. Record, field, status text and current must all follow from this one release.
  release(canvas, 331, 238 - 45);
  EXPECT_EQ(component(box).resistance, 15.0);
  EXPECT_EQ(field->text().toStdString(), "15");
  EXPECT_EQ(status->text().toStdString(), "当前阻值为：15Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
  EXPECT_NEAR(component(meter).current, 6.0 / 15.0, 1e-9);
  // Tenths knob from 0 at the bottom to sector 9: 0.1 more.
  press(canvas, 165, 238 + 45);
  // The release point lies about 35 degrees from straight down, close to the 36 degrees of one
  // digit, so the tenths move by a single step.
  release(canvas, 165 - 26, 238 + 37);
  EXPECT_DOUBLE_EQ(component(box).resistance, 15.1);
  EXPECT_NEAR(component(meter).current, 6.0 / 15.1, 1e-9);
  screenshot(window, "resistance_box_window.png");
  // A drag that ends on another knob changes nothing.
  press(canvas, 331, 238 + 45);
  release(canvas, 165, 238 - 45);
  EXPECT_DOUBLE_EQ(component(box).resistance, 15.1);

  // A value the knobs cannot show opens clamped, not as its last digits.
  owner.close(Instrument::ResistanceBox);
  EXPECT_FALSE(owner.is_open(Instrument::ResistanceBox));
  // Closing clears the name, so it is set again below before the window is reopened.
  EXPECT_EQ(state.resistance_box_name, "");
  field->setText(QStringLiteral("12345.67"));
  state.resistance_box_name = component(box).name;
  owner.open(Instrument::ResistanceBox);
  // The box itself still holds 15.1, so these digits come from the text field. 12345.67 is above
  // the largest value five digits can show, 9999.9; cutting off the leading digit would have shown
  // 2345.6.
  EXPECT_EQ(state.resistance_knob_digits, (std::array<int, 5>{9, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace amp
