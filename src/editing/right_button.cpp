/*
 * Splits a right click between its press and its release. The press cancels a wire being laid or
 * leaves the current tool, and marks itself consumed; otherwise the release looks for a part under
 * the pointer and carries out that part's action. The action depends on the part's kind and is
 * looked up in one place, which the part menu's caption shares, so the menu names what the click
 * will do.
 */
#include "editing/right_button.h"

#include <QCoreApplication>
#include <array>

#include "editing/area_choice.h"
#include "editing/area_hit_tests.h"
#include "editing/experiment_tools.h"
#include "editing/instrument_opening.h"
#include "editing/kind_editing.h"
#include "editing/lesson_guard.h"
#include "editing/part_menu.h"
#include "editing/select_tool.h"
#include "editing/settings_panel.h"
#include "model/hand_settings.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "view/instrument_windows.h"

namespace amp {
namespace {

// What each action is called in a part's menu: what it does, and what it
// does once done (a shorted lamp is made normal); one row per RightRelease but None, in its order.
constexpr PartMenuCaption kCaptions[] = {
    {QT_TRANSLATE_NOOP("PartMenu", "短路"), QT_TRANSLATE_NOOP("PartMenu", "取消短路")},
    {QT_TRANSLATE_NOOP("PartMenu", "打开电阻箱窗口"), QT_TRANSLATE_NOOP("PartMenu", "关闭电阻箱窗口")},
    {QT_TRANSLATE_NOOP("PartMenu", "打开电表窗口"), nullptr},
    {QT_TRANSLATE_NOOP("PartMenu", "打开多用表窗口"), nullptr},
    {QT_TRANSLATE_NOOP("PartMenu", "显示温度计"), QT_TRANSLATE_NOOP("PartMenu", "隐藏温度计")},
};
// The captions are indexed by the action's value, so None must come right after the last captioned
// action; a new action without a row stops the build here.
static_assert(std::size(kCaptions) == static_cast<std::size_t>(RightRelease::None));

// Meter and Multimeter fall to the default, so their null second caption is never picked.
bool undoes(const AppState& state, RightRelease action, const ComponentRecord& c) {
  switch (action) {
    case RightRelease::Short:
      return c.word4 < 0;
    case RightRelease::ResistanceBox:
      return state.resistance_box_name == c.name;
    case RightRelease::Flask:
      return c.word5 != 0;
    default:
      return false;
  }
}

// The instrument window in which the hand makes a gesture, in the order a
// right release looks for the part's gestures: the multimeter's selector
// before the needle's zero it also has.
struct GestureWindow {
  LessonChange gesture;
  RightRelease opens;
};
constexpr GestureWindow kGestureWindows[] = {
    {LessonChange::Knobs, RightRelease::ResistanceBox},
    {LessonChange::Selector, RightRelease::Multimeter},
    {LessonChange::NeedleZero, RightRelease::Meter},
};

RightRelease right_release(const ComponentRecord& c) { return right_release(c.kind); }

// A second release on the box shown closes its window; another box takes it over.
void toggle_resistance_box_window(AppContext& context, const ComponentRecord& box) {
  AppState& state = context.state;
  if (state.resistance_box_name == box.name) {
    instruments(context).close(Instrument::ResistanceBox);
    return;
  }
  state.resistance_box_name = box.name;
  show_resistance_box_window(context, box.resistance,
                             with_args(ui_text("Meter", "电阻箱设置面板—%1"), {shown_part_label(box)}));
}

void act_on(AppContext& context, std::size_t i, RightRelease action) {
  AppState& state = context.state;
  // The part is chosen before the action runs, so it becomes the chosen item even when the lesson
  // then refuses the short.
  choose_area_item(context, {AreaItemKind::Part, i});
  ComponentRecord& c = state.experiment_components.at(i);
  switch (action) {
    case RightRelease::ResistanceBox:
      toggle_resistance_box_window(context, c);
      return;
    case RightRelease::Meter:
      show_meter_window(context, c);
      return;
    case RightRelease::Multimeter:
      show_multimeter_window(context, shown_part_label(c));
      return;
    case RightRelease::Flask:
      c.word5 = c.word5 == 0 ? 1 : 0;
      redraw_experiment(context);
      return;
    case RightRelease::Short:
      // Checked before the toggle, so a lesson that locks shorting blocks removing a short as
      // well.
      if (!lesson_allows(context, LessonChange::Short)) return;
      // A negative word4 means shorted. Removing the short gives 0, not the earlier value: 2
      // becomes -1, then 0.
      c.word4 = c.word4 >= 0 ? -1 : 0;
      show_component_panel(context, Board::Experiment, static_cast<int>(i));
      recompute_circuit(context);
      return;
    case RightRelease::None:
      return;
  }
}

}  // namespace

// A gesture window takes precedence over the action in the kind's own editing row, which is used
// only when no gesture matches.
RightRelease right_release(Kind kind) {
  for (const GestureWindow& row : kGestureWindows)
    if (hand_takes(kind, row.gesture)) return row.opens;
  return kind_editing(kind).right_release;
}

void handle_experiment_right_press(AppContext& context) {
  AppState& state = context.state;
  state.dragged_wire_id = 0;
  if (state.wire_in_progress && state.current_tool.tool == Tool::Wire) {
    state.right_press_consumed = true;
    cancel_wire_in_progress(context);
  } else if (state.current_tool.tool != Tool::Select) {
    state.right_press_consumed = true;
    select_tool_reset(context);
  }
}

// Null for a part whose right click does nothing; the menu then leaves the item out.
const char* right_click_caption(const AppState& state, std::size_t i) {
  const ComponentRecord& c = state.experiment_components.at(i);
  const RightRelease action = right_release(c);
  if (action == RightRelease::None) return nullptr;
  const PartMenuCaption& caption = kCaptions[static_cast<std::size_t>(action)];
  return undoes(state, action, c) ? caption.undoes : caption.does;
}

// True means the kind has an action, even if the lesson refused it, so the caller stops searching.
bool right_click_part(AppContext& context, std::size_t i) {
  const RightRelease action = right_release(context.state.experiment_components.at(i));
  if (action == RightRelease::None) return false;
  act_on(context, i, action);
  return true;
}

void handle_experiment_right_release(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // The press may already have switched to the select tool, so without the consumed flag the same
  // click would also act on the part beneath.
  if (!state.right_press_consumed && state.current_tool.tool == Tool::Select && !state.wire_in_progress &&
      experiment_area(context).select_radio_checked()) {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
      // Indices start at 1 and the lowest one wins where parts overlap. A part without an action
      // doesn't end the search, so one overlapping it can still respond.
      if (hit_test_component(state, i, x, y) && right_click_part(context, i)) break;
    }
  }
  // Cleared on every release, so a consumed press silences only its own release.
  state.right_press_consumed = false;
}

}  // namespace amp
