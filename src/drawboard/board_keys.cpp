#include "drawboard/board_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "drawboard/board_drag.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/symbol_turns.h"
#include "editing/area_keys.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"
#include "platform/canvas.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"

namespace amp {

namespace {

using A = BoardKeyAction;
constexpr int kPlain = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;

constexpr BoardKeyRow kRows[] = {
    {Qt::Key_Tab,
     kPlain,
     A::Next,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Tab（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "焦点移到下一个电路符号（从上到下、从左到右），最后一个之后回到第一个")}},
    {Qt::Key_Backtab,
     kShift,
     A::Previous,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Shift+Tab（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "焦点移到上一个电路符号")}},
    {Qt::Key_Left,
     kPlain,
     A::Move,
     -1,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "方向键（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "把焦点所在的电路符号移动一格，如同拖动")}},
    {Qt::Key_Right, kPlain, A::Move, 1, 0},
    {Qt::Key_Up, kPlain, A::Move, 0, -1},
    {Qt::Key_Down, kPlain, A::Move, 0, 1},
    // A screen reader may keep Insert for its own commands: P places as well.
    {Qt::Key_P,
     kPlain,
     A::Place,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "P 或 Insert（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys",
                        "放置电路符号：从列表中选一种，它放在焦点所在符号右边的空处（没有焦点时放在左上角），"
                        "焦点移到新符号上")}},
    {Qt::Key_Insert, kPlain, A::Place},
    {Qt::Key_BracketRight,
     kPlain,
     A::NextTool,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "] 和 [（手绘板）"),
      QT_TRANSLATE_NOOP(
          "AreaKeys",
          "选择下一个或上一个工具（选择、删除、导线、各种电路符号、注释、箭头），提示栏说明它的用法")}},
    {Qt::Key_BracketLeft, kPlain, A::PreviousTool},
    {Qt::Key_W,
     kPlain,
     A::Wire,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "W（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "连线：从焦点所在符号的一端沿格线连到另一个符号的一端")}},
    {Qt::Key_R,
     kPlain,
     A::Turn,
     0,
     0,
     rotate_symbol_clockwise,
     {QT_TRANSLATE_NOOP("AreaKeys", "R 和 Shift+R（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "把焦点所在的电路符号顺时针或逆时针旋转90度")}},
    {Qt::Key_R, kShift, A::Turn, 0, 0, rotate_symbol_counterclockwise},
    {Qt::Key_H,
     kPlain,
     A::Turn,
     0,
     0,
     flip_symbol_left_right,
     {QT_TRANSLATE_NOOP("AreaKeys", "H 和 V（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "把焦点所在的电路符号左右翻转或上下翻转")}},
    {Qt::Key_V, kPlain, A::Turn, 0, 0, flip_symbol_up_down},
    {Qt::Key_F2,
     kPlain,
     A::Rename,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "F2（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "修改焦点所在电路符号的名称")}},
    {Qt::Key_Delete,
     kPlain,
     A::Delete,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Delete（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "删除焦点所在的电路符号")}},
    {Qt::Key_Question,
     kPlain,
     A::Help,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "?（手绘板）"), QT_TRANSLATE_NOOP("AreaKeys", "显示键盘操作说明")}},
};

std::string chosen_symbol(const AppState& state) {
  return state.drawing_components.contains_index(state.selected_symbol)
             ? state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol)).name
             : std::string();
}

// A screen reader hears of the symbol the keys come to, not again of the one they stay on.
void focus_symbol(AppContext& context, std::size_t i) {
  const std::string was = chosen_symbol(context.state);
  context.state.selected_symbol = static_cast<int>(i);
  context.state.drawing_focused = true;
  show_component_panel(context, Board::Drawing, static_cast<int>(i));
  render_drawboard(context);
  if (AreaReader* reader = context.widgets.board_reader;
      reader != nullptr && chosen_symbol(context.state) != was)
    reader->focus_moved();
}

// The board's window has no other stop for Tab: past the last symbol it
// comes round to the first.
void step(AppContext& context, bool forward) {
  const std::vector<std::size_t> order = symbols_in_reading_order(context.state);
  if (order.empty()) return;
  const auto here =
      std::find(order.begin(), order.end(), static_cast<std::size_t>(context.state.selected_symbol));
  std::size_t place = static_cast<std::size_t>(here - order.begin());
  if (here == order.end())
    place = forward ? 0 : order.size() - 1;
  else
    place = forward ? (place + 1) % order.size() : (place + order.size() - 1) % order.size();
  focus_symbol(context, order[place]);
}

// The tools in the order the keys go through them: the radios, then the palette.
std::vector<BoardTool> board_tools_in_order() {
  std::vector<BoardTool> tools = {{Tool::Select}, {Tool::Delete}, {Tool::Wire}};
  for (const PaletteTool& tool : kDrawingTools) tools.push_back(tool.tool);
  return tools;
}

void step_tool(AppContext& context, bool forward) {
  const std::vector<BoardTool> tools = board_tools_in_order();
  const auto here = std::find(tools.begin(), tools.end(), context.state.drawing_tool);
  const std::size_t place = here == tools.end() ? 0 : static_cast<std::size_t>(here - tools.begin());
  const std::size_t next = forward ? (place + 1) % tools.size() : (place + tools.size() - 1) % tools.size();
  press_drawboard_tool_control(context, tools[next]);
}

// The select tool's drag from the middle of the symbol's square by whole cells.
void drag_symbol(AppContext& context, std::size_t i, int dx, int dy) {
  AppState& state = context.state;
  if (state.drawing_tool.tool != Tool::Select) drawboard_select_tool_reset(context);
  const Point at = symbol_pixel(state, i);
  const int x = at.x + state.grid_cell_width, y = at.y + state.grid_cell_height;
  const int to_x = x + dx * state.grid_cell_width, to_y = y + dy * state.grid_cell_height;
  handle_drawboard_press(context, x, y);
  handle_drawboard_move(context, to_x, to_y);
  handle_drawboard_release(context, to_x, to_y);
}

void delete_symbol(AppContext& context, std::size_t i) {
  const std::vector<std::size_t> before = symbols_in_reading_order(context.state);
  const std::size_t place =
      static_cast<std::size_t>(std::find(before.begin(), before.end(), i) - before.begin());
  delete_drawing_symbol(context, i);
  const std::vector<std::size_t> after = symbols_in_reading_order(context.state);
  if (!after.empty()) focus_symbol(context, after[std::min(place, after.size() - 1)]);
}

}  // namespace

std::span<const BoardKeyRow> board_key_rows() { return kRows; }

const BoardKeyRow* board_key_row(int key, int modifiers) {
  modifiers = key_modifiers(key, modifiers);
  for (const BoardKeyRow& row : kRows)
    if (row.key == key && row.modifiers == modifiers) return &row;
  return nullptr;
}

std::span<const KeyHelpRow> board_key_help() {
  static const std::vector<KeyHelpRow> rows = [] {
    std::vector<KeyHelpRow> listed;
    for (const BoardKeyRow& row : kRows)
      if (*row.help.keys != '\0') listed.push_back(row.help);
    return listed;
  }();
  return rows;
}

void run_board_key(AppContext& context, DrawboardCommands& commands, const BoardKeyRow& row) {
  AppState& state = context.state;
  switch (row.action) {
    case A::Next:
    case A::Previous:
      return step(context, row.action == A::Next);
    case A::NextTool:
    case A::PreviousTool:
      return step_tool(context, row.action == A::NextTool);
    default:
      break;
  }
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const auto i = static_cast<std::size_t>(state.selected_symbol);
  switch (row.action) {
    case A::Move: {
      const std::string name = state.drawing_components.at(i).name;
      drag_symbol(context, i, row.dx, row.dy);
      if (const std::size_t moved = position_named(state.drawing_components, name); moved != 0)
        focus_symbol(context, moved);
      break;
    }
    case A::Delete:
      delete_symbol(context, i);
      break;
    case A::Turn:
      row.turn(context);
      focus_symbol(context, i);
      break;
    case A::Rename:
      edit_symbol_name(context, commands);
      break;
    default:
      break;
  }
}

void draw_board_focus_ring(const AppState& state, Canvas& canvas) {
  if (!state.drawing_focused || !state.drawing_components.contains_index(state.selected_symbol)) return;
  const Point at = symbol_pixel(state, static_cast<std::size_t>(state.selected_symbol));
  const int l = at.x - 2, t = at.y - 2, r = at.x + 2 * state.grid_cell_width + 2,
            b = at.y + 2 * state.grid_cell_height + 2;
  const int xy[] = {l, t, r, t, r, b, l, b, l, t};
  const int pen = canvas.pen_width(), colour = canvas.pen_colour();
  canvas.set_pen_width(2);
  canvas.set_pen_colour(rgb_colour(0, 70, 200));
  canvas.polyline(xy, 5);
  canvas.set_pen_width(pen);
  canvas.set_pen_colour(colour);
}

BoardKeyHook::BoardKeyHook(QWidget* canvas, AppContext& context, DrawboardCommands& commands)
    : CanvasKeyFilter(canvas, Qt::StrongFocus, context.widgets.board_reader),
      context_(context),
      commands_(commands) {}

bool BoardKeyHook::knows(const QKeyEvent& key) const {
  return board_key_row(key.key(), key.modifiers()) != nullptr;
}

bool BoardKeyHook::press(const QKeyEvent& key) {
  const BoardKeyRow& row = *board_key_row(key.key(), key.modifiers());
  switch (row.action) {
    case A::Help:
      show_key_table(canvas()->window(), board_key_help());
      break;
    case A::Place:
      place_from_list();
      break;
    case A::Wire:
      open_wire_chooser();
      break;
    default:
      run_board_key(context_, commands_, row);
      break;
  }
  return true;
}

// The symbols of the palette as a menu at the focused symbol, on the chosen one.
void BoardKeyHook::place_from_list() {
  QMenu menu(canvas());
  menu.setObjectName(QStringLiteral("放置电路符号"));
  menu.setTitle(qui("BoardKeys", "放置电路符号"));
  QAction* active = nullptr;
  for (const PaletteTool& tool : kDrawingTools) {
    if (tool.tool.tool != Tool::Place) continue;
    QAction* action = menu.addAction(qui("Controls", tool.caption));
    action->setData(static_cast<int>(tool.tool.kind));
    if (tool.tool == context_.state.drawing_tool) active = action;
  }
  if (active != nullptr) menu.setActiveAction(active);
  const AppState& state = context_.state;
  const Point at = state.drawing_components.contains_index(state.selected_symbol)
                       ? symbol_pixel(state, static_cast<std::size_t>(state.selected_symbol))
                       : Point{state.grid_origin_x, state.grid_origin_y};
  const QAction* chosen = menu.exec(canvas()->mapToGlobal(QPoint(at.x, at.y)), active);
  // The focus goes to the symbol placed.
  if (chosen != nullptr && place_symbol_by_key(context_, static_cast<Kind>(chosen->data().toInt())))
    if (AreaReader* reader = context_.widgets.board_reader) reader->focus_moved();
}

void BoardKeyHook::open_wire_chooser() {
  const AppState& state = context_.state;
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const WireChoices choices = board_wire_choices(state, static_cast<std::size_t>(state.selected_symbol));
  if (choices.own.empty() || choices.others.empty()) return;
  WireChooser chooser(choices, canvas()->window());
  if (chooser.exec() != QDialog::Accepted || chooser.from_row() < 0 || chooser.to_row() < 0) return;
  lay_board_wire(context_, choices.own[static_cast<std::size_t>(chooser.from_row())],
                 choices.others[static_cast<std::size_t>(chooser.to_row())]);
}

// Tab brings the focus to the first symbol, Shift+Tab to the last.
void BoardKeyHook::focus_in(Qt::FocusReason reason) {
  const std::vector<std::size_t> order = symbols_in_reading_order(context_.state);
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !order.empty()) {
    focus_symbol(context_, reason == Qt::TabFocusReason ? order.front() : order.back());
    return;
  }
  context_.state.drawing_focused = true;
  render_drawboard(context_);
}

void BoardKeyHook::focus_out(Qt::FocusReason) {
  context_.state.drawing_focused = false;
  render_drawboard(context_);
}

}  // namespace amp
