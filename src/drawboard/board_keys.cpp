/*
 * Turns key presses on the hand-drawing board into edits, moves of the focus and menus. One
 * constant table ties a key and its modifiers to an action, and both the lookup of a press and the
 * help list read it. A press goes to the hook, which opens the windows itself (help, the placing
 * menu, the wire chooser) and hands the other actions to run_board_key. Most edits end by setting
 * the focus anew, which updates the panel, draws the board and tells the screen reader when the
 * focused title has changed. The shared state is AppState: its selected symbol, its chosen tool
 * and the drawing_focused flag that the ring depends on.
 */
#include "drawboard/board_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "drawboard/board_drag.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_key_focus.h"
#include "drawboard/board_key_move.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/symbol_turns.h"
#include "editing/area_keys.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"
#include "model/ui_text.h"
#include "platform/action_names.h"
#include "platform/canvas.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"

namespace amp {

namespace {

using A = BoardKeyAction;
// Qt's flags as plain ints, the type in which a row keeps its modifiers and board_key_row compares
// them.
constexpr int kPlain = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;

// The first row that matches both key and modifiers wins, so a pair must stand here once. The
// order is also that of the help list. A row that leaves out its help text is covered by the text
// of a row above it: Left's speaks for all four arrows. A Turn row must name its function, since
// run_board_key calls it without a test for null.
constexpr BoardKeyRow kRows[] = {
    {Qt::Key_Tab,
     kPlain,
     A::Next,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Tab（手绘板）"),
      QT_TRANSLATE_NOOP(
          "AreaKeys",
          "焦点移到下一个电路符号、导线或接点（先是各个符号，再是导线，最后是接点，各自从上到下、"
          "从左到右），最后一个之后回到第一个")}},
    {Qt::Key_Backtab,
     kShift,
     A::Previous,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Shift+Tab（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "焦点移到上一个电路符号、导线或接点")}},
    {Qt::Key_Left,
     kPlain,
     A::Move,
     -1,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "方向键（手绘板）"),
      QT_TRANSLATE_NOOP(
          "AreaKeys",
          "把焦点所在的电路符号移动一格，连着的导线跟着它；前面有别的符号、导线或已到边上时不动，"
          "并说明原因。每按一次是一步，可以撤销")}},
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
      QT_TRANSLATE_NOOP(
          "AreaKeys",
          "放置电路符号：从列表中选一种（列表从“电源”开始），它放在离焦点所在符号最近、四周空出两格的"
          "空处（没有焦点时放在左上角），焦点移到新符号上")}},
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
      QT_TRANSLATE_NOOP("AreaKeys",
                        "连线：从焦点所在符号的一端沿格线连到另一个符号的一端，或连到一条导线上（T形连接，"
                        "带接点）；最好的路线也跨过导线或压住名称时，从几条路线中选一条")}},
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
    {Qt::Key_Space,
     kPlain,
     A::Act,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "空格（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys",
                        "相当于用选择工具双击焦点所在的电路符号：开关闭合或断开，双掷开关扳向左侧（或上侧），"
                        "滑动变阻器空着的一端隐藏或显示")}},
    {Qt::Key_Space,
     kShift,
     A::ActOtherHalf,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "Shift+空格（手绘板）"),
      QT_TRANSLATE_NOOP("AreaKeys", "相当于双击双掷开关的右半侧（或下半侧）")}},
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
      QT_TRANSLATE_NOOP("AreaKeys", "删除焦点所在的电路符号或导线")}},
    {Qt::Key_Question,
     kPlain,
     A::Help,
     0,
     0,
     nullptr,
     {QT_TRANSLATE_NOOP("AreaKeys", "?（手绘板）"), QT_TRANSLATE_NOOP("AreaKeys", "显示键盘操作说明")}},
};

// The rows of the board's menu items and tool-bar buttons with keys, by
// their names: the keys are the shortcut table's, which binds them.
constexpr KeyHelpRow kCommandHelp[] = {
    {"", QT_TRANSLATE_NOOP("AreaKeys", "撤销手绘图的上一步（方向键每按一次是一步）"), {action_names::kUndo}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "重做手绘图刚撤销的一步"), {action_names::kRedo}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "开始新的手绘"), {action_names::kNewDrawing}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "打开手绘文件"), {action_names::kOpenDrawing}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "保存手绘文件"), {action_names::kSaveDrawing}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "把手绘图另存为其他文件"), {action_names::kSaveAs}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "打印手绘图"), {action_names::kPrint}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "关闭手绘板"), {action_names::kCloseDrawboard}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "打开使用帮助"), {action_names::kHelp}},
};

// What the focused item is known by, "" for none.
std::string focused_title(const AppState& state) {
  // An empty string stands for no focus, so focus_item can compare titles without a case of its
  // own for it.
  const std::optional<BoardItem> item = focused_board_item(state);
  return item ? board_item_title(state, *item) : std::string();
}

// A screen reader hears of the item the keys come to, not again of the one they stay on.
void focus_item(AppContext& context, const BoardItem& item) {
  // Read before set_board_focus changes the answer. By then a move or a turn has already been
  // made, so a key that returns to its own symbol finds the same title before and after, and
  // focus_moved is not called.
  const std::string was = focused_title(context.state);
  set_board_focus(context.state, item);
  context.state.drawing_focused = true;
  // The panel shows a symbol's settings only: a wire or a junction clears it, so that it does not
  // go on showing the symbol focused before.
  if (item.kind == BoardItemKind::Symbol)
    show_component_panel(context, Board::Drawing, static_cast<int>(item.index));
  else
    clear_symbol_panel(context);
  render_drawboard(context);
  if (AreaReader* reader = context.widgets.board_reader;
      reader != nullptr && focused_title(context.state) != was)
    reader->focus_moved();
}

void focus_symbol(AppContext& context, std::size_t i) { focus_item(context, {BoardItemKind::Symbol, i}); }

// The board's window has no other stop for Tab: past the last item it comes
// round to the first.
void step(AppContext& context, bool forward) {
  const std::vector<BoardItem> order = board_items_in_reading_order(context.state);
  // Also keeps the remainders below from dividing by zero.
  if (order.empty()) return;
  const std::optional<BoardItem> focused = focused_board_item(context.state);
  // With nothing focused this is end(), as it is for an item the list does not hold. Both cases
  // start from an end of the list below.
  const auto here = focused ? std::find(order.begin(), order.end(), *focused) : order.end();
  std::size_t place = static_cast<std::size_t>(here - order.begin());
  // With five items, forward from place 4 gives (4 + 1) % 5 = 0 and back from place 0 gives (0 + 5
  // - 1) % 5 = 4. The size is added before 1 is taken off because place is unsigned and must not
  // go below zero. With no place to start from, forward takes the first item and back the last.
  if (here == order.end())
    place = forward ? 0 : order.size() - 1;
  else
    place = forward ? (place + 1) % order.size() : (place + order.size() - 1) % order.size();
  focus_item(context, order[place]);
}

// The tools in the order the keys go through them: the radios, then the palette.
std::vector<BoardTool> board_tools_in_order() {
  std::vector<BoardTool> tools = {{Tool::Select}, {Tool::Delete}, {Tool::Wire}};
  // The placing menu goes through the same table, so a tool added there comes into both.
  for (const PaletteTool& tool : kDrawingTools) tools.push_back(tool.tool);
  return tools;
}

void step_tool(AppContext& context, bool forward) {
  const std::vector<BoardTool> tools = board_tools_in_order();
  const auto here = std::find(tools.begin(), tools.end(), context.state.drawing_tool);
  // A chosen tool that is not in the list counts as the first: forward then goes to the second
  // tool, back to the last.
  const std::size_t place = here == tools.end() ? 0 : static_cast<std::size_t>(here - tools.begin());
  // Wraps round as step does. The list holds at least the three radios, so its size is never zero.
  const std::size_t next = forward ? (place + 1) % tools.size() : (place + tools.size() - 1) % tools.size();
  press_drawboard_tool_control(context, tools[next]);
}

// Why a key did nothing: in the hint box, and to a screen reader after the key.
void tell(AppContext& context, const std::string& why) {
  // The window and the reader are each tested, as either may be null; the other still gets the
  // words.
  if (context.drawboard != nullptr) context.drawboard->set_hint(why);
  if (AreaReader* reader = context.widgets.board_reader) reader->end_next_confirmation(why);
}

// The arrow keys' move: the symbol goes one cell with its wires, or stays and the user hears why.
void move_symbol(AppContext& context, std::size_t i, int dx, int dy) {
  AppState& state = context.state;
  // The arrow's move belongs to the select tool, so another tool is put back first, even when the
  // move is then refused.
  if (state.drawing_tool.tool != Tool::Select) drawboard_select_tool_reset(context);
  if (const std::string why = move_symbol_by_key(state, i, dx, dy); !why.empty()) tell(context, why);
  // Done whether or not the symbol moved, so the board is drawn again in both cases. It relies on
  // i still naming the same symbol after the move.
  focus_symbol(context, i);
}

// One flag serves both ways a symbol can lie: true is its left or upper half, false its right or
// lower one, hence first_half is passed twice.
void act_on_symbol(AppContext& context, std::size_t i, bool first_half) {
  if (context.state.drawing_tool.tool != Tool::Select) drawboard_select_tool_reset(context);
  // A false result means the double click has no effect on this symbol; the user is then told so
  // with the symbol's name in place of %1.
  if (!double_click_symbol(context, i, first_half, first_half))
    tell(context,
         with_args(ui_text("AreaKeys", "空格对%1不起作用"), {context.state.drawing_components.at(i).name}));
  focus_symbol(context, i);
}

// Delete on a symbol or a wire: it goes, and the focus to the item that came after it.
void delete_item(AppContext& context, const BoardItem& item) {
  // Refused before anything changes, so the focus stays on the junction.
  if (item.kind == BoardItemKind::Junction) {
    tell(context, ui_text("BoardKeys", "接点不能删除：把焦点移到连着它的导线上再删除导线。"));
    return;
  }
  // The place must be found before the removal, while the item is still in the list.
  const std::vector<BoardItem> before = board_items_in_reading_order(context.state);
  const std::size_t place =
      static_cast<std::size_t>(std::find(before.begin(), before.end(), item) - before.begin());
  // erase_drawing_wire gets the state alone, so the wire's branch draws the board itself. That
  // matters when nothing is left, as focus_item, which would draw it, is then not called.
  if (item.kind == BoardItemKind::Symbol) {
    delete_drawing_symbol(context, item.index);
  } else {
    erase_drawing_wire(context.state, item.index);
    render_drawboard(context);
  }
  // Listed afresh, because the indexes in the earlier list may no longer fit the drawing.
  const std::vector<BoardItem> after = board_items_in_reading_order(context.state);
  // The item that followed now stands at the same place. If only the item at place 2 of five went,
  // the focus goes to the new place 2; if it was the last, at place 4, min(4, 3) gives the new
  // last one. An empty board has no item to focus, and the test also keeps size() - 1 from
  // wrapping.
  if (!after.empty()) focus_item(context, after[std::min(place, after.size() - 1)]);
}

}  // namespace

std::span<const BoardKeyRow> board_key_rows() { return kRows; }

const BoardKeyRow* board_key_row(int key, int modifiers) {
  // knows and press both look a key up through here, so they get the same row for the same press.
  modifiers = key_modifiers(key, modifiers);
  // Modifiers must be equal, not merely included: R with Shift finds the counterclockwise row and
  // not the clockwise one.
  for (const BoardKeyRow& row : kRows)
    if (row.key == key && row.modifiers == modifiers) return &row;
  return nullptr;
}

std::span<const KeyHelpRow> board_key_help() {
  // Built at the first call and not changed afterwards, so the span returned stays valid for the
  // rest of the program.
  static const std::vector<KeyHelpRow> rows = [] {
    std::vector<KeyHelpRow> listed;
    // Rows without key text are left out, being second keys. The command rows have empty key text
    // too, but they are added whole after this loop and so do not pass this test.
    for (const BoardKeyRow& row : kRows)
      if (*row.help.keys != '\0') listed.push_back(row.help);
    // The window's keys as its menu items and tool bar take them.
    listed.insert(listed.end(), std::begin(kCommandHelp), std::end(kCommandHelp));
    return listed;
  }();
  return rows;
}

void run_board_key(AppContext& context, DrawboardCommands& commands, const BoardKeyRow& row) {
  AppState& state = context.state;
  // These actions need no selected symbol, so they come before the check that one exists.
  switch (row.action) {
    case A::Next:
    case A::Previous:
      return step(context, row.action == A::Next);
    case A::NextTool:
    case A::PreviousTool:
      return step_tool(context, row.action == A::NextTool);
    case A::Delete:
      // Asks for the focused item and not the selected symbol, since a wire can be deleted too.
      if (const std::optional<BoardItem> item = focused_board_item(state)) delete_item(context, *item);
      return;
    default:
      break;
  }
  // The index is an int and may name no symbol; it must be checked before the cast to an unsigned
  // type below. Place, Wire and Help do nothing in either switch.
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const auto i = static_cast<std::size_t>(state.selected_symbol);
  switch (row.action) {
    case A::Move:
      move_symbol(context, i, row.dx, row.dy);
      break;
    case A::Act:
    case A::ActOtherHalf:
      act_on_symbol(context, i, row.action == A::Act);
      break;
    case A::Turn:
      // The command gets only the context and no index, so it works on the selected symbol.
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
  const std::optional<BoardItem> item = focused_board_item(state);
  // The flag is cleared when the canvas loses the focus, which hides the ring while the selection
  // stays.
  if (!state.drawing_focused || !item) return;
  std::vector<int> xy;
  if (item->kind == BoardItemKind::Symbol) {
    const Point at = symbol_pixel(state, item->index);
    // A symbol covers two cells each way and the ring stands 2 pixels outside it. With cells 20
    // wide and at.x = 100, l is 98 and r is 100 + 40 + 2 = 142.
    const int l = at.x - 2, t = at.y - 2, r = at.x + 2 * state.grid_cell_width + 2,
              b = at.y + 2 * state.grid_cell_height + 2;
    // Five points for four corners: the first is repeated to close the line.
    xy = {l, t, r, t, r, b, l, b, l, t};
  } else if (item->kind == BoardItemKind::Wire) {
    // The wire drawn over in the ring's colour.
    for (const Point p : state.drawing_wires.at(item->index).points) {
      const Point at = grid_point_pixel(state, p);
      xy.insert(xy.end(), {at.x, at.y});
    }
  } else {
    const Point at = grid_point_pixel(state, state.drawing_junction_nodes.at(item->index).point);
    // A junction is a point, so its ring is a square of fixed size, whatever the cell size: around
    // x = 100 it runs from 93 to 107.
    constexpr int kHalf = 7;
    const int l = at.x - kHalf, t = at.y - kHalf, r = at.x + kHalf, b = at.y + kHalf;
    xy = {l, t, r, t, r, b, l, b, l, t};
  }
  // The pen is kept here and put back after the ring, so that what is drawn next on this canvas
  // does not take on its width and colour.
  const int pen = canvas.pen_width(), colour = canvas.pen_colour();
  canvas.set_pen_width(2);
  canvas.set_pen_colour(rgb_colour(0, 70, 200));
  // xy holds two numbers for each point, so a closed square's ten numbers make five points.
  canvas.polyline(xy.data(), static_cast<int>(xy.size() / 2));
  canvas.set_pen_width(pen);
  canvas.set_pen_colour(colour);
}

// StrongFocus lets the canvas take the focus by Tab and by click. The context and the commands are
// kept as references and must outlive the hook.
BoardKeyHook::BoardKeyHook(QWidget* canvas, AppContext& context, DrawboardCommands& commands)
    : CanvasKeyFilter(canvas, Qt::StrongFocus, context.widgets.board_reader),
      context_(context),
      commands_(commands) {}

bool BoardKeyHook::knows(const QKeyEvent& key) const {
  return board_key_row(key.key(), key.modifiers()) != nullptr;
}

bool BoardKeyHook::press(const QKeyEvent& key) {
  // The row is used without a test for null, so press may be called only for a key that knows has
  // accepted.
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
  // Each action carries its symbol's kind as a number, read back once the menu closes. Tools that
  // place no symbol are skipped; the table must hold at least one that does, as the first action
  // is taken below.
  for (const PaletteTool& tool : kDrawingTools) {
    if (tool.tool.tool != Tool::Place) continue;
    QAction* action = menu.addAction(qui("Controls", tool.caption));
    action->setData(static_cast<int>(tool.tool.kind));
  }
  // Always on the first symbol, so that the same keys choose the same symbol.
  QAction* active = menu.actions().front();
  menu.setActiveAction(active);
  const AppState& state = context_.state;
  // Without a selected symbol the menu opens at the grid's origin.
  const Point at = state.drawing_components.contains_index(state.selected_symbol)
                       ? symbol_pixel(state, static_cast<std::size_t>(state.selected_symbol))
                       : Point{state.grid_origin_x, state.grid_origin_y};
  // exec waits for the choice and returns null when the menu is dismissed, in which case nothing
  // is placed. It takes screen coordinates, hence mapToGlobal.
  const QAction* chosen = menu.exec(canvas()->mapToGlobal(QPoint(at.x, at.y)), active);
  // The focus goes to the symbol placed.
  if (chosen != nullptr && place_symbol_by_key(context_, static_cast<Kind>(chosen->data().toInt())))
    if (AreaReader* reader = context_.widgets.board_reader) reader->focus_moved();
}

void BoardKeyHook::open_wire_chooser() {
  const AppState& state = context_.state;
  if (!state.drawing_components.contains_index(state.selected_symbol)) return;
  const WireChoices choices = board_wire_choices(state, static_cast<std::size_t>(state.selected_symbol));
  // A wire needs an end on this symbol and something else to join; without both, the chooser does
  // not open.
  if (choices.own.empty() || choices.others.empty()) return;
  WireChooser chooser(choices, canvas()->window());
  // A negative row means no choice in that list, and must be caught before the casts below turn it
  // into a huge index.
  if (chooser.exec() != QDialog::Accepted || chooser.from_row() < 0 || chooser.to_row() < 0) return;
  const WireChoice& from = choices.own[static_cast<std::size_t>(chooser.from_row())];
  const WireChoice& to = choices.others[static_cast<std::size_t>(chooser.to_row())];
  const std::vector<BoardRoute> routes = board_wire_routes(state, from, to);
  // When there is nothing to ask, the best route is laid at once and no menu appears.
  if (!board_route_asks(routes)) {
    lay_best_board_route(context_, routes, from, to);
    return;
  }
  // The best way crosses a wire or runs over a name: the user chooses.
  QMenu menu(canvas());
  menu.setObjectName(QStringLiteral("选择导线路线"));
  menu.setTitle(qui("BoardKeys", "选择导线路线"));
  // Each action carries its route's index, so the choice leads back to the route itself and not to
  // its words.
  for (std::size_t k = 0; k < routes.size(); ++k)
    menu.addAction(QString::fromStdString(route_words(routes[k])))->setData(static_cast<int>(k));
  menu.setActiveAction(menu.actions().front());
  const Point at = symbol_pixel(state, static_cast<std::size_t>(state.selected_symbol));
  // Dismissing the menu lays no wire; up to here the drawing has only been read.
  if (const QAction* chosen = menu.exec(canvas()->mapToGlobal(QPoint(at.x, at.y)), menu.actions().front()))
    lay_board_route(context_, routes[static_cast<std::size_t>(chosen->data().toInt())].points);
}

// Tab brings the focus to the first symbol, Shift+Tab to the last.
void BoardKeyHook::focus_in(Qt::FocusReason reason) {
  const std::vector<BoardItem> order = board_items_in_reading_order(context_.state);
  // focus_item sets the flag and draws the board, hence the early return. For other reasons, such
  // as a click, or on an empty board, the focused item is left as it is and only the flag changes.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !order.empty()) {
    focus_item(context_, reason == Qt::TabFocusReason ? order.front() : order.back());
    return;
  }
  context_.state.drawing_focused = true;
  render_drawboard(context_);
}

void BoardKeyHook::focus_out(Qt::FocusReason) {
  // Only the flag is cleared: the selected item is kept, and the redraw takes the ring away.
  context_.state.drawing_focused = false;
  render_drawboard(context_);
}

}  // namespace amp
