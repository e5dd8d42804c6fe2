/*
 * Turns presses on the canvas into changes of the hand drawing held in AppState.
 * handle_drawboard_press records the position, commits any annotation being typed and hands over
 * to one function per tool. These find their target with hit tests, which return 1-based positions
 * with 0 for none, or with snap_to_grid, which yields a grid point. Symbols are stored in grid
 * cells, so pixels are worked out from the grid origin and cell size whenever they are needed.
 * Erasing goes through erase_drawing_wire and erase_symbol, which release the junction nodes
 * before the record disappears.
 */
#include "drawboard/board_press.h"

#include "drawboard/board_hit_tests.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_wires.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/junction_nodes.h"
#include "editing/settings_panel.h"
#include "model/component_counters.h"
#include "model/component_factory.h"
#include "model/numbers.h"
#include "model/services.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

namespace {

// Half of the 30-pixel cell that init_drawboard_state sets, so the reaches of neighbouring grid
// lines meet without a gap.
constexpr int kSnapReach = 15;
// Index in drawing_counters of the power source's counter. place_symbol refuses a second source
// while it is nonzero, and erase_symbol sets it back to 0.
constexpr int kSourceCounter = 1;

// Without board controls the call does nothing, so the press functions can change the state with
// no window present.
void show_page(AppContext& context, int page) {
  if (context.drawboard != nullptr) context.drawboard->show_tab_page(page);
}

// Canvas pixel of a grid line: wide arithmetic, since positions come from files.
long long line_pixel(int origin, int index, int cell) { return origin + 1LL * index * cell; }

// A press on an existing symbol selects it and returns to the select tool instead of stacking a
// new one on top. Otherwise the press must snap to a grid point, and the tool must carry a kind.
void place_symbol(AppContext& context, int x, int y) {
  AppState& state = context.state;
  Services& services = context.services;
  show_page(context, 0);
  if (const int i = hit_test_symbol(state, x, y, 0); i > 0) {
    show_component_panel(context, Board::Drawing, i);
    drawboard_select_tool_reset(context);
    return;
  }
  const std::optional<Point> p = snap_to_grid(state, x, y);
  if (!p || state.drawing_tool.kind == Kind::None) return;
  const TypeKeyRow& kind = kTypeKeys[kind_index(state.drawing_tool.kind)];
  // The snapped point is the centre of the new square, kept inside the grid on the right and below.
  const int column = std::min(p->x - 1, state.grid_columns - 2);
  // The square spans two cells, so its corner lies one line before the snapped point and at most
  // two before the last line. With 20 rows, a press on row 20 gives min(19, 18) = 18, and the
  // square covers rows 18 to 20.
  const int row = std::min(p->y - 1, state.grid_rows - 2);
  int& counter = state.drawing_counters.at(static_cast<std::size_t>(kind.counter_index));
  // This test must come before the increment, or the refused source would already be counted.
  if (kind.counter_index == kSourceCounter && counter != 0) {
    services.message_box(ui_text("Message", "手绘电路图目前只支持一个电源。"), MessageTitle::HintWithColon,
                         MessageButtons::Ok, MessageIcon::Information);
    drawboard_select_tool_reset(context);
    return;
  }
  // At kMaxSerial the counter stops growing, and further symbols of that counter are created with
  // the same number.
  if (counter < kMaxSerial) ++counter;
  state.drawing_components.push_back(
      create_component_record(state, services.random(), kind.key, Board::Drawing, counter, column, row));
  // Positions are 1-based, so the size after the append is the new symbol's position. The
  // terminals and the panel both use it, hence the append comes first.
  state.selected_symbol = static_cast<int>(state.drawing_components.size());
  attach_symbol_terminals(state, static_cast<std::size_t>(state.selected_symbol));
  show_component_panel(context, Board::Drawing, state.selected_symbol);
  render_drawboard(context);
}

// The selection is a position, and erasing shifts the positions behind the gap. The selected
// symbol's name is therefore copied beforehand and looked up afterwards: with symbol 3 selected,
// erasing symbol 1 makes the selection 2. If the selected symbol itself goes, the selection
// becomes 0 and its panel is cleared.
void remove_symbol(AppContext& context, std::size_t i) {
  AppState& state = context.state;
  const std::string kept =
      state.drawing_components.contains_index(state.selected_symbol)
          ? state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol)).name
          : std::string();
  const bool was_selected = static_cast<std::size_t>(state.selected_symbol) == i;
  erase_symbol(state, i);
  if (was_selected) {
    state.selected_symbol = 0;
    clear_symbol_panel(context);
  } else if (!kept.empty()) {
    state.selected_symbol = static_cast<int>(position_named(state.drawing_components, kept));
  }
}

// Removes one thing per press, tried in the order arrow, annotation, wire, symbol, so a wire
// running over a symbol goes before the symbol. drawing_delete_hit ends at 1 only if something was
// removed; a miss leaves it 0 and skips the redraw.
void press_delete(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.drawing_delete_hit = 0;
  show_page(context, 0);
  if (const int a = hit_test_drawing_arrow(state, x, y); a > 0) {
    state.drawing_arrows.erase(static_cast<std::size_t>(a));
  } else if (const int n = hit_test_drawing_annotation(state, x, y); n > 0) {
    state.drawing_annotations.erase(static_cast<std::size_t>(n));
  } else if (const std::optional<Point> p = snap_to_grid(state, x, y);
             p && find_drawing_wire_at_point(state, *p).wire != 0) {
    erase_drawing_wire(state, find_drawing_wire_at_point(state, *p).wire);
  } else if (const int i = hit_test_symbol(state, x, y, 0); i > 0) {
    // Returns directly because delete_drawing_symbol sets the hit flag and redraws by itself.
    return delete_drawing_symbol(context, static_cast<std::size_t>(i));
  } else {
    return;
  }
  state.drawing_delete_hit = 1;
  render_drawboard(context);
}

// Tries the same targets as press_delete except symbols, which are not coloured here. A press that
// finds nothing changes nothing and causes no redraw.
void press_brush(AppContext& context, int x, int y) {
  AppState& state = context.state;
  show_page(context, 0);
  if (const int a = hit_test_drawing_arrow(state, x, y); a > 0) {
    state.drawing_arrows.at(static_cast<std::size_t>(a)).colour = state.drawing_sheet.colour;
  } else if (const int n = hit_test_drawing_annotation(state, x, y); n > 0) {
    state.drawing_annotations.at(static_cast<std::size_t>(n)).colour = state.drawing_sheet.colour;
  } else if (const std::optional<Point> p = snap_to_grid(state, x, y);
             p && find_drawing_wire_at_point(state, *p).wire != 0) {
    state.drawing_wires.at(find_drawing_wire_at_point(state, *p).wire).colour = state.drawing_sheet.colour;
  } else {
    return;
  }
  render_drawboard(context);
}

// Opens the annotation box with its first line centred on the press.
void press_annotation(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.drawing_sheet.box.width = state.drawing_sheet.box.pad_width;
  // The box is 8 pixels taller than one line. With a line height of 20 it is 28 high and opens 10
  // pixels above the press.
  state.drawing_sheet.box.height = state.drawing_sheet.box.line_height + 8;
  DrawboardControls* controls = context.drawboard;
  if (controls == nullptr) return;
  controls->show_tab_page(1);
  controls->set_annotation_box_text("");
  // The control's text and this copy are emptied together, so the new box does not start with the
  // previous annotation's text.
  state.drawing_sheet.box_text.clear();
  state.drawing_sheet.caret = controls->open_annotation_box(
      x, y - state.drawing_sheet.box.line_height / 2, state.drawing_sheet.box.width,
      state.drawing_sheet.box.height, state.drawing_sheet.colour);
}

// Remembers what lies under the press: an arrow, an annotation, a symbol
// (which becomes the selected one), or nothing, which lets the moves pan.
void press_select(AppContext& context, int x, int y) {
  AppState& state = context.state;
  show_page(context, 0);
  // Set before the hit tests, so the button counts as down even when the press finds nothing and
  // the moves are to pan.
  state.drawing_button_down = 1;
  state.dragged_arrow = hit_test_drawing_arrow(state, x, y);
  if (state.dragged_arrow > 0) {
    const ArrowRecord& a = state.drawing_arrows.at(static_cast<std::size_t>(state.dragged_arrow));
    // Arrows and annotations keep pixel offsets from the grid origin, so the origin is simply
    // added.
    state.drawing_drag_origin_x = state.grid_origin_x + a.start_x;
    state.drawing_drag_origin_y = state.grid_origin_y + a.start_y;
    return;
  }
  state.dragged_annotation = hit_test_drawing_annotation(state, x, y);
  if (state.dragged_annotation > 0) {
    const AnnotationRecord& a =
        state.drawing_annotations.at(static_cast<std::size_t>(state.dragged_annotation));
    state.drawing_drag_origin_x = state.grid_origin_x + a.x;
    state.drawing_drag_origin_y = state.grid_origin_y + a.y;
    return;
  }
  state.pressed_symbol = hit_test_symbol(state, x, y, 0);
  if (state.pressed_symbol > 0) {
    const ComponentRecord& s = state.drawing_components.at(static_cast<std::size_t>(state.pressed_symbol));
    // Symbols keep cell numbers: with the origin at 20 and 30-pixel cells, column 3 starts at
    // pixel 20 + 30 * 3 = 110.
    state.drawing_drag_origin_x = state.grid_origin_x + state.grid_cell_width * s.x;
    state.drawing_drag_origin_y = state.grid_origin_y + state.grid_cell_height * s.y;
    show_component_panel(context, Board::Drawing, state.pressed_symbol);
  }
}

}  // namespace

// Junction nodes refer to a wire by its number, not by its position w, so the number is read while
// the record still exists.
void erase_drawing_wire(AppState& state, std::size_t w) {
  const int number = state.drawing_wires.at(w).number;
  junction_nodes_replace_ref(state, number, 0, number, 0, "", "");
  state.drawing_wires.erase(w);
}

// The terminals are detached and the kind is checked while position i still denotes this symbol;
// after the erase it would be the next one or none.
void erase_symbol(AppState& state, std::size_t i) {
  detach_symbol_terminals(state, i);
  // The board holds one power source: once it is gone, a new one may be placed.
  if (state.drawing_components.at(i).kind == Kind::PowerSource) state.drawing_counters.at(kSourceCounter) = 0;
  state.drawing_components.erase(i);
}

// The long long result is brought into int range by saturate_to_int, since a plain conversion
// could turn a far-off position into an unrelated pixel.
Point grid_point_pixel(const AppState& state, Point grid) {
  return {
      saturate_to_int(static_cast<double>(line_pixel(state.grid_origin_x, grid.x, state.grid_cell_width))),
      saturate_to_int(static_cast<double>(line_pixel(state.grid_origin_y, grid.y, state.grid_cell_height)))};
}

Point symbol_pixel(const AppState& state, std::size_t i) {
  const ComponentRecord& s = state.drawing_components.at(i);
  return grid_point_pixel(state, {s.x, s.y});
}

void delete_drawing_symbol(AppContext& context, std::size_t i) {
  remove_symbol(context, i);
  context.state.drawing_delete_hit = 1;
  render_drawboard(context);
}

// Returns the lowest matching position when squares overlap. Passing 0 as skip leaves out nothing,
// because positions start at 1.
int hit_test_symbol(const AppState& state, int x, int y, int skip) {
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    if (static_cast<int>(i) == skip) continue;
    const ComponentRecord& s = state.drawing_components.at(i);
    const long long left = line_pixel(state.grid_origin_x, s.x, state.grid_cell_width);
    const long long top = line_pixel(state.grid_origin_y, s.y, state.grid_cell_height);
    // With 30-pixel cells a square is 60 pixels wide, and the outer pixels are left out: a left
    // edge at 100 accepts x from 102 to 157. Adjacent squares therefore never both claim a press
    // near their common border.
    if (left + 2 <= x && x <= left + 57 && top + 2 <= y && y <= top + 57) return static_cast<int>(i);
  }
  return 0;
}

// Column and row are searched separately, the last grid line included, and both must be found.
// Columns include both bounds and the first match wins: with the origin at 100 and 30-pixel cells,
// x = 115 gives column 0, while y = 115 gives row 1.
std::optional<Point> snap_to_grid(const AppState& state, int x, int y) {
  std::optional<int> column, row;
  for (int c = 0; c <= state.grid_columns && !column; ++c) {
    const long long gx = line_pixel(state.grid_origin_x, c, state.grid_cell_width);
    if (gx - kSnapReach <= x && x <= gx + kSnapReach) column = c;
  }
  // A pixel halfway between two rows goes to the lower one: the row's upper bound is strict.
  for (int r = 0; r <= state.grid_rows && !row; ++r) {
    const long long gy = line_pixel(state.grid_origin_y, r, state.grid_cell_height);
    if (gy - kSnapReach <= y && y < gy + kSnapReach) row = r;
  }
  if (!column || !row) return std::nullopt;
  return Point{*column, *row};
}

void handle_drawboard_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.drawing_press_x = x;
  state.drawing_press_y = y;
  // Comes before the tool acts, because press_annotation empties the text that is still to be
  // committed.
  commit_drawboard_annotation(context);
  switch (state.drawing_tool.tool) {
    case Tool::Select:
      press_select(context, x, y);
      break;
    case Tool::Wire:
      press_drawboard_wire(context, x, y);
      break;
    case Tool::Delete:
      press_delete(context, x, y);
      break;
    case Tool::Brush:
      press_brush(context, x, y);
      break;
    case Tool::Annotation:
      press_annotation(context, x, y);
      break;
    // The press adds no arrow yet; it only opens the arrow page and marks the button as down at
    // the recorded position.
    case Tool::Arrow:
      show_page(context, 2);
      state.drawing_button_down = 1;
      break;
    case Tool::Place:
      place_symbol(context, x, y);
      break;
  }
}

namespace {

bool drawing_a_wire(const AppState& state) {
  return state.drawing_tool.tool == Tool::Wire && state.drawing_wire_active == 1;
}

}  // namespace

// Takes one step per press: a wire in progress is ended without resetting the tool here, and only
// a press with no such wire goes back to the select tool.
void handle_drawboard_right_press(AppContext& context) {
  AppState& state = context.state;
  if (drawing_a_wire(state)) {
    end_drawboard_wire(context);
  } else if (state.drawing_tool.tool != Tool::Select) {
    drawboard_select_tool_reset(context);
  }
}

void handle_drawboard_focus_lost(AppContext& context) {
  if (drawing_a_wire(context.state)) end_drawboard_wire(context);
}

// Looks at the active flag alone, unlike drawing_a_wire, so an unfinished wire is ended whichever
// tool is current.
void finish_drawboard_edits(AppContext& context) {
  AppState& state = context.state;
  if (state.drawing_wire_active == 1) end_drawboard_wire(context);
  commit_drawboard_annotation(context);
}

}  // namespace amp
