#include "drawboard/board_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

#include "drawboard/board_drag.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "editing/area_keys.h"
#include "editing/settings_panel.h"
#include "platform/canvas.h"

namespace amp {

namespace {

enum class BoardKey { Next, Previous, Move, Delete, Help };

struct BoardKeyRow {
  int key;
  int modifiers;
  BoardKey action;
  int dx = 0, dy = 0;  // cells
  KeyHelpRow help = {"", ""};
};

constexpr BoardKeyRow kRows[] = {
    {Qt::Key_Tab,
     Qt::NoModifier,
     BoardKey::Next,
     0,
     0,
     {QT_TRANSLATE_NOOP("AreaKeys", "Tab（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "焦点移到下一个电路符号（从上到下、从左到右），最后一个之后回到第一个")}},
    {Qt::Key_Backtab,
     Qt::ShiftModifier,
     BoardKey::Previous,
     0,
     0,
     {QT_TRANSLATE_NOOP("AreaKeys", "Shift+Tab（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "焦点移到上一个电路符号")}},
    {Qt::Key_Left,
     Qt::NoModifier,
     BoardKey::Move,
     -1,
     0,
     {QT_TRANSLATE_NOOP("AreaKeys", "方向键（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "把焦点所在的电路符号移动一格，如同拖动")}},
    {Qt::Key_Right, Qt::NoModifier, BoardKey::Move, 1, 0},
    {Qt::Key_Up, Qt::NoModifier, BoardKey::Move, 0, -1},
    {Qt::Key_Down, Qt::NoModifier, BoardKey::Move, 0, 1},
    {Qt::Key_Delete,
     Qt::NoModifier,
     BoardKey::Delete,
     0,
     0,
     {QT_TRANSLATE_NOOP("AreaKeys", "Delete（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "删除焦点所在的电路符号")}},
    {Qt::Key_Question,
     Qt::NoModifier,
     BoardKey::Help,
     0,
     0,
     {QT_TRANSLATE_NOOP("AreaKeys", "?（手绘板）"), QT_TRANSLATE_NOOP("AreaKeys", "显示键盘操作说明")}},
};

const BoardKeyRow* row_of(int key, int modifiers) {
  modifiers = key_modifiers(key, modifiers);
  for (const BoardKeyRow& row : kRows)
    if (row.key == key && row.modifiers == modifiers) return &row;
  return nullptr;
}

// The symbols top to bottom, left to right.
std::vector<std::size_t> symbols_in_reading_order(const AppState& state) {
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const ComponentRecord &p = state.drawing_components.at(a), &q = state.drawing_components.at(b);
    return std::tie(p.y, p.x) < std::tie(q.y, q.x);
  });
  return order;
}

void focus_symbol(AppContext& context, std::size_t i) {
  context.state.selected_symbol = static_cast<int>(i);
  context.state.drawing_focused = true;
  show_component_panel(context, Board::Drawing, static_cast<int>(i));
  render_drawboard(context);
}

// The board's window has no other stop for Tab: past the last symbol it
// comes round to the first. False on an empty board.
bool step(AppContext& context, bool forward) {
  const std::vector<std::size_t> order = symbols_in_reading_order(context.state);
  if (order.empty()) return false;
  const auto here =
      std::find(order.begin(), order.end(), static_cast<std::size_t>(context.state.selected_symbol));
  std::size_t place = static_cast<std::size_t>(here - order.begin());
  if (here == order.end())
    place = forward ? 0 : order.size() - 1;
  else
    place = forward ? (place + 1) % order.size() : (place + order.size() - 1) % order.size();
  focus_symbol(context, order[place]);
  return true;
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

bool run(AppContext& context, QWidget* canvas, const BoardKeyRow& row) {
  AppState& state = context.state;
  if (row.action == BoardKey::Next || row.action == BoardKey::Previous)
    return step(context, row.action == BoardKey::Next);
  if (row.action == BoardKey::Help) {
    show_key_help(canvas->window(), board_key_help());
    return true;
  }
  if (!state.drawing_components.contains_index(state.selected_symbol)) return true;
  const auto i = static_cast<std::size_t>(state.selected_symbol);
  if (row.action == BoardKey::Move) {
    const std::string name = state.drawing_components.at(i).name;
    drag_symbol(context, i, row.dx, row.dy);
    if (const std::size_t moved = position_named(state.drawing_components, name); moved != 0)
      focus_symbol(context, moved);
  } else if (row.action == BoardKey::Delete) {
    const std::vector<std::size_t> before = symbols_in_reading_order(state);
    const std::size_t place =
        static_cast<std::size_t>(std::find(before.begin(), before.end(), i) - before.begin());
    delete_drawing_symbol(context, i);
    const std::vector<std::size_t> after = symbols_in_reading_order(state);
    if (!after.empty()) focus_symbol(context, after[std::min(place, after.size() - 1)]);
  }
  return true;
}

}  // namespace

std::span<const KeyHelpRow> board_key_help() {
  static const std::vector<KeyHelpRow> rows = [] {
    std::vector<KeyHelpRow> listed;
    for (const BoardKeyRow& row : kRows)
      if (*row.help.keys != '\0') listed.push_back(row.help);
    return listed;
  }();
  return rows;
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

BoardKeyHook::BoardKeyHook(QWidget* canvas, AppContext& context)
    : CanvasKeyFilter(canvas, Qt::StrongFocus), context_(context) {}

bool BoardKeyHook::knows(const QKeyEvent& key) const { return row_of(key.key(), key.modifiers()) != nullptr; }

bool BoardKeyHook::press(const QKeyEvent& key) {
  return run(context_, canvas(), *row_of(key.key(), key.modifiers()));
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
