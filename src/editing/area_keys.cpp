#include "editing/area_keys.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editing/area_descriptions.h"
#include "editing/attached_wires.h"
#include "editing/deleting.h"
#include "editing/double_click.h"
#include "editing/experiment_move.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "editing/kind_editing.h"
#include "editing/lesson_guard.h"
#include "editing/right_button.h"
#include "editing/select_press.h"
#include "editing/select_tool.h"
#include "editing/settings_panel.h"
#include "model/hand_settings.h"
#include "model/needle_geometry.h"
#include "model/numbers.h"
#include "model/ui_text.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/instruments/instrument_steps.h"
#include "view/instruments/meter_window_logic.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/instruments/resistance_box_logic.h"

namespace amp {

namespace {

using A = AreaKeyAction;
constexpr int kPlain = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kAlt = Qt::AltModifier;
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kStep = 10;  // an arrow key's move; with Shift one pixel
constexpr const char* kNoSlider =
    QT_TRANSLATE_NOOP("AreaKeys", "%1没有可用这几个键调节的滑片、夹子、旋钮或选择开关");
constexpr const char* kNoSecondClip = QT_TRANSLATE_NOOP("AreaKeys", "%1没有左夹子，也没有可选的旋钮");
constexpr const char* kNoScrew = QT_TRANSLATE_NOOP("AreaKeys", "%1不是多用表：Ctrl键只转动多用表的调零螺丝");

constexpr AreaKeyRow kRows[] = {
    {Qt::Key_Tab, kPlain, A::Next, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "Tab"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "焦点移到下一个元件、注释、箭头或导线（从上到下、从左到右），最后一个之后离开实验区")},
    {Qt::Key_Backtab, kShift, A::Previous, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "Shift+Tab"),
     QT_TRANSLATE_NOOP("AreaKeys", "焦点移到上一个")},
    {Qt::Key_Left, kPlain, A::Move, -kStep, 0, QT_TRANSLATE_NOOP("AreaKeys", "方向键"),
     QT_TRANSLATE_NOOP("AreaKeys", "把焦点所在的元件、注释或箭头移动10像素，导线跟着走，如同拖动")},
    {Qt::Key_Right, kPlain, A::Move, kStep, 0},
    {Qt::Key_Up, kPlain, A::Move, 0, -kStep},
    {Qt::Key_Down, kPlain, A::Move, 0, kStep},
    {Qt::Key_Left, kShift, A::Move, -1, 0, QT_TRANSLATE_NOOP("AreaKeys", "Shift+方向键"),
     QT_TRANSLATE_NOOP("AreaKeys", "移动1像素")},
    {Qt::Key_Right, kShift, A::Move, 1, 0},
    {Qt::Key_Up, kShift, A::Move, 0, -1},
    {Qt::Key_Down, kShift, A::Move, 0, 1},
    {Qt::Key_Space, kPlain, A::Act, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "空格"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "相当于用选择工具双击元件：开关闭合或断开，双掷开关扳向左侧，电表换量程，电灯、电阻损坏或复原…"),
     QT_TRANSLATE_NOOP("AreaKeys", "空格对%1不起作用")},
    {Qt::Key_Space, kShift, A::ActRightHalf, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "Shift+空格"),
     QT_TRANSLATE_NOOP("AreaKeys", "相当于双击双掷开关的右半侧"),
     QT_TRANSLATE_NOOP("AreaKeys", "空格对%1不起作用")},
    {Qt::Key_Return, kPlain, A::Settings, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "Enter"),
     QT_TRANSLATE_NOOP("AreaKeys", "焦点移到该元件的设置面板；在面板中按 Esc 回到元件")},
    {Qt::Key_Enter, kPlain, A::Settings},
    {Qt::Key_Menu, kPlain, A::ContextMenu, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "菜单键 或 Shift+F10"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "打开该元件的操作菜单：右击的作用（打开电表、多用表或电阻箱的窗口，把电灯或电阻短路或复原…）、"
         "双击的作用、连线、设置和删除")},
    {Qt::Key_F10, kShift, A::ContextMenu},
    {Qt::Key_Delete, kPlain, A::Delete, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "Delete"),
     QT_TRANSLATE_NOOP("AreaKeys", "删除焦点所在的元件（连同它的导线）、导线、注释或箭头")},
    {Qt::Key_W, kPlain, A::Wire, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "W"),
     QT_TRANSLATE_NOOP("AreaKeys", "连线：从该元件的一个接线柱连到另一个接线柱（也可用菜单“连线…”）")},
    {Qt::Key_P, kPlain, A::Probes, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "P"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "表笔：把多用表的红表笔或黑表笔放到一个接线柱上、放到另一支表笔的笔尖上（两表笔短接）或拿开"
         "（也可用多用表的菜单“表笔…”）"),
     QT_TRANSLATE_NOOP("AreaKeys", "%1没有表笔：P只对多用表起作用")},
    {Qt::Key_Left, kAlt, A::Walk, -1, 0, QT_TRANSLATE_NOOP("AreaKeys", "Alt+方向键"),
     QT_TRANSLATE_NOOP("AreaKeys", "焦点沿导线移到该方向上与此元件相连的元件"),
     QT_TRANSLATE_NOOP("AreaKeys", "%1左边没有用导线与它相连的元件")},
    {Qt::Key_Right, kAlt, A::Walk, 1, 0, "", "",
     QT_TRANSLATE_NOOP("AreaKeys", "%1右边没有用导线与它相连的元件")},
    {Qt::Key_Up, kAlt, A::Walk, 0, -1, "", "",
     QT_TRANSLATE_NOOP("AreaKeys", "%1上边没有用导线与它相连的元件")},
    {Qt::Key_Down, kAlt, A::Walk, 0, 1, "", "",
     QT_TRANSLATE_NOOP("AreaKeys", "%1下边没有用导线与它相连的元件")},
    {Qt::Key_PageUp, kPlain, A::Slide, 1, 0, QT_TRANSLATE_NOOP("AreaKeys", "Page Up／Page Down"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "把变阻器的滑片向右或向左移动一格（5%），测试台的右夹子移动一格（约5厘米），如同拖动；"
         "电阻箱的阻值增减一格（开始时每格1欧，可用Shift+Page Up／Page Down改变），"
         "多用表的选择开关转到后一挡或前一挡；需手动调零时，电表的调零螺丝转一步，指针向右或向左"),
     kNoSlider},
    {Qt::Key_PageDown, kPlain, A::Slide, -1, 0, "", "", kNoSlider},
    {Qt::Key_Home, kPlain, A::SlideToEnd, -1, 0, QT_TRANSLATE_NOOP("AreaKeys", "Home／End"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "把滑片或右夹子移到最左端或最右端，电阻箱调到0欧或最大值，多用表的选择开关转到OFF挡或最后一挡，"
         "电表的调零螺丝转到头"),
     kNoSlider},
    {Qt::Key_End, kPlain, A::SlideToEnd, 1, 0, "", "", kNoSlider},
    {Qt::Key_PageUp, kShift, A::Slide, 1, 1,
     QT_TRANSLATE_NOOP("AreaKeys", "Shift+Page Up／Page Down／Home／End"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "同样移动测试台的左夹子；在电阻箱上选择Page Up／Page Down转动的旋钮：大一位、小一位、"
                       "最大的一位或最小的一位；转动多用表的欧姆调零旋钮"),
     kNoSecondClip},
    {Qt::Key_PageDown, kShift, A::Slide, -1, 1, "", "", kNoSecondClip},
    {Qt::Key_Home, kShift, A::SlideToEnd, -1, 1, "", "", kNoSecondClip},
    {Qt::Key_End, kShift, A::SlideToEnd, 1, 1, "", "", kNoSecondClip},
    {Qt::Key_PageUp, kCtrl, A::Slide, 1, 2,
     QT_TRANSLATE_NOOP("AreaKeys", "Ctrl+Page Up／Page Down／Home／End"),
     QT_TRANSLATE_NOOP("AreaKeys", "转动多用表的调零螺丝：指针向右或向左一步，或转到头"), kNoScrew},
    {Qt::Key_PageDown, kCtrl, A::Slide, -1, 2, "", "", kNoScrew},
    {Qt::Key_Home, kCtrl, A::SlideToEnd, -1, 2, "", "", kNoScrew},
    {Qt::Key_End, kCtrl, A::SlideToEnd, 1, 2, "", "", kNoScrew},
    {Qt::Key_Question, kPlain, A::Help, 0, 0, QT_TRANSLATE_NOOP("AreaKeys", "?"),
     QT_TRANSLATE_NOOP("AreaKeys", "显示键盘操作说明（也可用菜单“帮助”→“键盘操作”）")},
};

// What the slide keys adjust on a part of each kind, as the mouse adjusts
// it: a handle dragged on the area (one step a percent of the slider's
// travel, pixels of a clip's: 5 cm of the wire), the resistance box's value
// by the knob the keys turn and the choice of that knob, the multimeter's
// selector one position in the dial's order, and the controls of the
// instrument windows that set a needle's zero a step of their turn.
enum class Adjusts { Drag, BoxValue, BoxKnob, Selector, MeterScrew, OhmKnob, MultimeterScrew };
struct HandleRow {
  Kind kind;             // Kind::None: every part whose right click opens a meter window
  int which;             // the key row's dy: 0 without a modifier, 1 with Shift, 2 with Ctrl
  LessonChange gesture;  // the hand's gesture the keys make (model's kHandRows)
  Adjusts adjusts;
  PartHandle handle = PartHandle::Slider;  // what a drag grabs
  int step = 0;                            // how far a drag goes
};
constexpr HandleRow kHandles[] = {
    {Kind::Rheostat, 0, LessonChange::Slider, Adjusts::Drag, PartHandle::Slider, 5},
    {Kind::TestBench, 0, LessonChange::Clips, Adjusts::Drag, PartHandle::RightClip, 29},
    {Kind::TestBench, 1, LessonChange::Clips, Adjusts::Drag, PartHandle::LeftClip, 29},
    {Kind::ResistanceBox, 0, LessonChange::Knobs, Adjusts::BoxValue},
    {Kind::ResistanceBox, 1, LessonChange::Knobs, Adjusts::BoxKnob},
    {Kind::Multimeter, 0, LessonChange::Selector, Adjusts::Selector},
    {Kind::Multimeter, 1, LessonChange::NeedleZero, Adjusts::OhmKnob},
    {Kind::Multimeter, 2, LessonChange::NeedleZero, Adjusts::MultimeterScrew},
    {Kind::None, 0, LessonChange::NeedleZero, Adjusts::MeterScrew},
};
// The keys make no gesture the hand's table does not give the kind.
static_assert(std::ranges::all_of(kHandles, [](const HandleRow& h) {
  return (h.kind == Kind::None ? is_hand_gesture(h.gesture) : hand_takes(h.kind, h.gesture)) &&
         (h.adjusts != Adjusts::Drag || handle_gesture(h.handle) == h.gesture);
}));

bool handle_fits(const HandleRow& h, Kind kind) {
  return hand_takes(kind, h.gesture) &&
         (h.kind == Kind::None ? right_release(kind) == RightRelease::Meter : h.kind == kind);
}

// How far a needle stands off its mark, told after each turn of a zero
// screw or of the ohm-adjust knob, %1 the part's title and %2 the degrees.
struct OffMarkWords {
  const char* left;
  const char* right;
  const char* on_mark;
};
constexpr OffMarkWords kNeedleZero{
    QT_TRANSLATE_NOOP("AreaKeys", "%1：指针零点偏左%2度"),
    QT_TRANSLATE_NOOP("AreaKeys", "%1：指针零点偏右%2度"),
    QT_TRANSLATE_NOOP("AreaKeys", "%1：指针已调零"),
};
constexpr OffMarkWords kOhmZero{
    QT_TRANSLATE_NOOP("AreaKeys", "%1：欧姆调零偏左%2度"),
    QT_TRANSLATE_NOOP("AreaKeys", "%1：欧姆调零偏右%2度"),
    QT_TRANSLATE_NOOP("AreaKeys", "%1：欧姆调零已调好"),
};
// Further than any handle goes: the drag stops it at its end.
constexpr int kFarthest = 100000;
constexpr int kLastKnob = static_cast<int>(kResistanceKnobs.size()) - 1;

std::size_t place_in(const std::vector<AreaItem>& order, const AreaItem& item) {
  return static_cast<std::size_t>(std::find(order.begin(), order.end(), item) - order.begin());
}

bool step_focus(AppContext& context, bool forward) {
  const std::vector<AreaItem> order = items_in_reading_order(context.state);
  if (order.empty()) return false;
  const std::size_t here = place_in(order, focused_item(context.state));
  std::size_t next = 0;
  if (here == order.size()) {
    next = forward ? 0 : order.size() - 1;
  } else if (forward ? here + 1 < order.size() : here > 0) {
    next = forward ? here + 1 : here - 1;
  } else {
    return false;  // past the end: the window moves the focus on
  }
  focus_area_item(context, order[next]);
  return true;
}

// Where the item is held for a drag: a part's and a note's corner, an arrow's start.
Point grip_of(const AppState& state, const AreaItem& item) {
  switch (item.kind) {
    case AreaItemKind::Part:
      return {state.experiment_components.at(item.index).x, state.experiment_components.at(item.index).y};
    case AreaItemKind::Note:
      return {state.experiment_annotations.at(item.index).x, state.experiment_annotations.at(item.index).y};
    case AreaItemKind::Arrow:
      return {state.experiment_arrows.at(item.index).start_x, state.experiment_arrows.at(item.index).start_y};
    case AreaItemKind::Wire:
    case AreaItemKind::None:
      break;
  }
  return {};
}

// A drag by the select tool from the item's grip, moved (dx, dy) and let go.
void drag_item(AppContext& context, const AreaItem& item, int dx, int dy) {
  if (item.kind == AreaItemKind::Wire) return;
  const Point grip = grip_of(context.state, item);
  start_experiment_press(context, grip.x, grip.y);
  select_press_on_item(context, item, grip.x, grip.y);
  handle_experiment_move(context, grip.x + dx, grip.y + dy);
  handle_experiment_release(context, grip.x + dx, grip.y + dy);
  context.state.key_move_burst = true;
}

// The delete tool on the item; the focus goes on to the item that took its
// place in reading order.
void delete_item(AppContext& context, const AreaItem& item) {
  const std::vector<AreaItem> before = items_in_reading_order(context.state);
  const std::size_t place = place_in(before, item);
  delete_area_item(context, item);
  const std::vector<AreaItem> after = items_in_reading_order(context.state);
  if (after.size() == before.size()) return;  // refused
  if (after.empty()) return leave_area_focus(context);
  focus_area_item(context, after[std::min(place, after.size() - 1)]);
}

// The select tool's drag of the part's handle `by` pixels or percent, which
// keeps it in its travel.
void drag_handle(AppContext& context, std::size_t part, PartHandle handle, int by) {
  start_experiment_press(context, 0, 0);
  select_press_on_handle(context, part, handle);
  handle_experiment_move(context, by, 0);
  handle_experiment_release(context, by, 0);
}

// Where the multimeter's probes stand, their tips from the meter's corner,
// and the wire ends they hold: a move that changes it lifted them.
struct ProbeHold {
  Point red, black;
  std::vector<std::pair<std::string, std::string>> ends;
  bool operator==(const ProbeHold&) const = default;
};
ProbeHold probe_hold(const AppState& state, const ComponentRecord& m) {
  ProbeHold hold{
      {m.red_probe_x - m.x, m.red_probe_y - m.y}, {m.black_probe_x - m.x, m.black_probe_y - m.y}, {}};
  for (const WireRecord& w : state.experiment_wires)
    if (is_probe_terminal(w.end_a) || is_probe_terminal(w.end_b))
      hold.ends.emplace_back(w.end_a, w.end_b);
  return hold;
}

// The box's value a step of the keys' knob up or down, with carry, or at its
// end, as its knobs set it.
void turn_box(AppContext& context, std::size_t box, int direction, bool to_end) {
  const double was = context.state.experiment_components.at(box).resistance;
  const std::size_t knob = static_cast<std::size_t>(context.state.key_knob);
  const double end = direction > 0 ? kResistanceBoxMaximum : 0.0;
  const double value = to_end ? end : step_resistance_box(was, knob, direction);
  if (value == was) return;
  set_resistance_box(context, box, value);
  show_component_panel(context, Board::Experiment, static_cast<int>(box));
}

// The selector a position on in the dial's order, or at its first or last.
void turn_selector(AppContext& context, std::size_t multimeter, int direction, bool to_end) {
  ComponentRecord& m = context.state.experiment_components.at(multimeter);
  const int end = direction > 0 ? kSelectorPositions : 1;
  const int position = to_end ? end : step_frame(m.word4, kSelectorPositions, direction > 0);
  if (position == m.word4) return;
  set_multimeter_selector(context.state, m, context.services.random(), position);
  recompute_circuit(context);
}

// Says to a listening screen reader what a key met, after the key.
void tell_reader(AppContext& context, const std::string& said) {
  if (AreaReader* reader = context.widgets.area_reader; reader != nullptr && reader->listening())
    reader->lead_next_confirmation(said);
}

// Tells how far the part's needle stands off its mark, in tenths of a degree.
void tell_off_mark(AppContext& context, std::size_t part, const OffMarkWords& words, double off) {
  const double tenths = std::round(off * 10.0) / 10.0;
  const char* text = tenths < 0.0 ? words.left : tenths > 0.0 ? words.right : words.on_mark;
  tell_reader(context, with_args(ui_text("AreaKeys", text),
                                 {describe_area_item(context.state, {AreaItemKind::Part, part}).title,
                                  format_real(std::fabs(tenths))}));
}

// Turns of a step each that a control makes to go from `value` to `end`.
int turns_to(double value, double end, double step) {
  return static_cast<int>(std::lround(std::fabs(end - value) / step));
}

// A meter's zero screw a step, or as far as it goes, while meters are
// zeroed by hand; else the reader hears that the meters are zeroed.
void turn_meter_screw_by_key(AppContext& context, std::size_t meter, int direction, bool to_end) {
  if (context.state.manual_zeroing != 1) {
    //: Page Up on a meter while the settings zero the meters themselves.
    tell_reader(context, with_args(ui_text("AreaKeys", "%1已经调零：选择“需手动调零”后才能转动调零螺丝"),
                                   {describe_area_item(context.state, {AreaItemKind::Part, meter}).title}));
    return;
  }
  ComponentRecord& m = context.state.experiment_components.at(meter);
  const bool up = direction > 0;
  const int turns =
      to_end ? turns_to(m.word8, up ? kMeterHighestRest : kMeterLowestRest, kMeterScrewStep) : 1;
  for (int k = 0; k < turns; ++k)
    if (!turn_zero_screw(m, up)) break;
  render_experiment(context, RenderMode::Picture);
  refresh_instrument_windows(context);
  tell_off_mark(context, meter, kNeedleZero, m.word8 - kMeterZeroedRest);
}

// The multimeter's controls that set its needle's zero: the angle each keeps
// on the part, its turn's ends, its mark, the words that tell it and a step.
struct ZeroControl {
  Adjusts adjusts;
  double ComponentRecord::*angle;
  double low, high, mark;
  const OffMarkWords* words;
  void (*turn)(GlobalState&, ComponentRecord&, bool up);
};
constexpr ZeroControl kZeroControls[] = {
    {Adjusts::OhmKnob, &ComponentRecord::resistance, kOhmKnobLow, kOhmKnobHigh, kOhmKnobAdjusted, &kOhmZero,
     turn_ohm_knob},
    {Adjusts::MultimeterScrew, &ComponentRecord::word8, kMultimeterRestLow, kMultimeterRestHigh,
     kMultimeterRest, &kNeedleZero, turn_multimeter_screw},
};

// The multimeter's ohm-adjust knob or zero screw a step, or to the end of its turn.
void turn_multimeter_control(AppContext& context, std::size_t multimeter, Adjusts adjusts, int direction,
                             bool to_end) {
  const ZeroControl& control = *std::find_if(std::begin(kZeroControls), std::end(kZeroControls),
                                             [&](const ZeroControl& c) { return c.adjusts == adjusts; });
  ComponentRecord& m = context.state.experiment_components.at(multimeter);
  const bool up = direction > 0;
  const int turns =
      to_end ? turns_to(m.*control.angle, up ? control.high : control.low, kMultimeterTurnStep) : 1;
  for (int k = 0; k < turns; ++k) control.turn(context.state, m, up);
  render_experiment(context, RenderMode::Picture);
  refresh_instrument_windows(context);
  tell_off_mark(context, multimeter, *control.words, m.*control.angle - control.mark);
}

// The knob the box's keys turn, one bigger or smaller, or the biggest or smallest.
void choose_knob(AppContext& context, std::size_t box, int direction, bool to_end) {
  int& knob = context.state.key_knob;
  knob = to_end ? (direction > 0 ? kLastKnob : 0) : std::clamp(knob + direction, 0, kLastKnob);
  //: The resistance box (%1) that Page Up and Page Down now change by %2 ohm a press.
  tell_reader(context, with_args(ui_text("AreaKeys", "%1：Page Up／Page Down每次改变%2欧"),
                                 {describe_area_item(context.state, {AreaItemKind::Part, box}).title,
                                  format_real(kResistanceKnobs[static_cast<std::size_t>(knob)].step)}));
}

// What the slide keys adjust on the part, one step or to its end; false
// when the part has nothing they adjust.
bool slide_handle(AppContext& context, std::size_t part, const AreaKeyRow& row) {
  const Kind kind = context.state.experiment_components.at(part).kind;
  const auto found = std::find_if(std::begin(kHandles), std::end(kHandles), [&](const HandleRow& h) {
    return handle_fits(h, kind) && h.which == row.dy;
  });
  if (found == std::end(kHandles)) return false;
  if (!lesson_allows(context, found->gesture)) return true;
  const bool to_end = row.action == A::SlideToEnd;
  switch (found->adjusts) {
    case Adjusts::Drag:
      drag_handle(context, part, found->handle, row.dx * (to_end ? kFarthest : found->step));
      break;
    case Adjusts::BoxValue:
      turn_box(context, part, row.dx, to_end);
      break;
    case Adjusts::BoxKnob:
      choose_knob(context, part, row.dx, to_end);
      break;
    case Adjusts::Selector:
      turn_selector(context, part, row.dx, to_end);
      break;
    case Adjusts::MeterScrew:
      turn_meter_screw_by_key(context, part, row.dx, to_end);
      break;
    case Adjusts::OhmKnob:
    case Adjusts::MultimeterScrew:
      turn_multimeter_control(context, part, found->adjusts, row.dx, to_end);
      break;
  }
  return true;
}

// A lamp burnt out, which a double click mends.
bool burnt_out(const ComponentRecord& c) {
  return kind_editing(c.kind).double_click == DoubleClick::Lamp && c.word4 >= 5;
}

// The select tool's double click on the part; false when it has none. A
// lamp mended while still over its rating burns out again at once: the
// reader is told why nothing seems to change.
bool act_on_part(AppContext& context, std::size_t part, bool right_half) {
  const ComponentRecord& c = context.state.experiment_components.at(part);
  const bool burnt = burnt_out(c);
  const Point at = double_click_point(c, right_half);
  if (!double_click_part(context, part, at.x, at.y)) return false;
  const ComponentRecord& after = context.state.experiment_components.at(part);
  if (burnt && burnt_out(after) && context.state.lesson_progress.refusal.empty())
    //: A lamp (%1) mended by Space burnt out again at once.
    tell_reader(context, with_args(ui_text("AreaKeys", "%1修复后又烧坏了：电压仍超过额定电压"),
                                   {describe_area_item(context.state, {AreaItemKind::Part, part}).title}));
  return true;
}

struct Centre {
  long long x, y;
};
Centre centre_of(const ItemBox& box) {
  return {(static_cast<long long>(box.left) + box.right) / 2,
          (static_cast<long long>(box.top) + box.bottom) / 2};
}

}  // namespace

std::span<const AreaKeyRow> area_key_rows() { return kRows; }

bool waits_for_choice(AppContext& context, AreaKeyAction action) {
  if (action == A::Next || action == A::Previous || action == A::Help) return false;
  const AppState& state = context.state;
  if (focused_item(state).kind != AreaItemKind::None || !state.area_resting) return false;
  //: A key that acts on the chosen item, pressed on a board just opened, where nothing is chosen yet.
  tell_reader(context, ui_text("AreaKeys", "还没有选中任何项目：按Tab选择"));
  return true;
}

int key_modifiers(int key, int modifiers) {
  modifiers &= ~static_cast<int>(Qt::KeypadModifier);
  // A typed character's Shift belongs to the character.
  if (key == Qt::Key_Question) modifiers &= ~kShift;
  return modifiers;
}

const AreaKeyRow* area_key_row(int key, int modifiers) {
  modifiers = key_modifiers(key, modifiers);
  for (const AreaKeyRow& row : kRows)
    if (row.key == key && row.modifiers == modifiers) return &row;
  return nullptr;
}

void enter_area_focus(AppContext& context, bool from_behind) {
  const std::vector<AreaItem> order = items_in_reading_order(context.state);
  if (order.empty()) return leave_area_focus(context);
  focus_area_item(context, from_behind ? order.back() : order.front());
}

bool run_area_key(AppContext& context, const AreaKeyRow& row) {
  if (row.action == A::Next || row.action == A::Previous) return step_focus(context, row.action == A::Next);
  AppState& state = context.state;
  const AreaItem item = focused_item(state);
  if (item.kind == AreaItemKind::None) return true;
  clear_lesson_refusal(context);
  take_select_tool(context);
  const bool part = item.kind == AreaItemKind::Part;
  bool acted = true;
  switch (row.action) {
    case A::Move: {
      // The multimeter moved takes its probes off what they touched and
      // back to rest, as a drag does; the keys say so.
      const bool meter = part && state.experiment_components.at(item.index).role == PartRole::Multimeter;
      const ProbeHold held =
          meter ? probe_hold(state, state.experiment_components.at(item.index)) : ProbeHold{};
      drag_item(context, item, row.dx, row.dy);
      if (meter && !(probe_hold(state, state.experiment_components.at(item.index)) == held))
        tell_reader(context, with_args(ui_text("AreaKeys", "%1的表笔已抬起"),
                                       {describe_area_item(state, item).title}));
      break;
    }
    case A::Act:
    case A::ActRightHalf:
      acted = part && act_on_part(context, item.index, row.action == A::ActRightHalf);
      break;
    case A::RightClick:
      if (part) right_click_part(context, item.index);
      break;
    case A::Delete:
      delete_item(context, item);
      break;
    case A::Slide:
    case A::SlideToEnd:
      acted = part && slide_handle(context, item.index, row);
      break;
    case A::Probes:
      acted = false;  // the chooser opens on the multimeter alone, before this
      break;
    case A::Walk:
      if (part) {
        const AreaItem joined = joined_part_towards(state, item.index, row.dx, row.dy);
        if (joined.kind != AreaItemKind::None) focus_area_item(context, joined);
        acted = joined.kind != AreaItemKind::None;
      }
      break;
    default:
      break;
  }
  if (!acted && *row.idle != '\0')
    tell_reader(context, with_args(ui_text("AreaKeys", row.idle), {describe_area_item(state, item).title}));
  return true;
}

AreaItem joined_part_towards(const AppState& state, std::size_t from, int dx, int dy) {
  const std::string& name = state.experiment_components.at(from).name;
  const Centre here = centre_of(item_box(state, {AreaItemKind::Part, from}));
  AreaItem best;
  long long best_score = 0;
  for (const WireRecord& wire : state.experiment_wires) {
    const std::string a = terminal_owner_name(wire.end_a), b = terminal_owner_name(wire.end_b);
    const std::string& other = a == name ? b : b == name ? a : name;
    const std::size_t j = other == name ? 0 : position_named(state.experiment_components, other);
    if (j == 0 || !component_box(state.experiment_components.at(j))) continue;
    const Centre there = centre_of(item_box(state, {AreaItemKind::Part, j}));
    const long long along = (there.x - here.x) * dx + (there.y - here.y) * dy;
    const long long across = std::llabs((there.x - here.x) * dy - (there.y - here.y) * dx);
    // Within 45 degrees of the direction, the nearest and straightest first.
    if (along <= 0 || across > along) continue;
    const long long score = along + 2 * across;
    if (best.kind == AreaItemKind::None || score < best_score) {
      best = {AreaItemKind::Part, j};
      best_score = score;
    }
  }
  return best;
}

}  // namespace amp
