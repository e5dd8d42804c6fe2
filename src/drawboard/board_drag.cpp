/*
 * Carries a mouse gesture on the board from its moves to its release. The moves set one activity
 * flag (drawing an arrow, dragging an arrow, annotation or symbol, or panning) and the release
 * finishes the one that is set. While something is dragged only the drag position in the state
 * follows the pointer; the record gets its new place on release. The press must already have
 * stored its point and the index of what it hit. Double clicks take a path of their own, through
 * double_click_code.
 */
#include "drawboard/board_drag.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawboard/board_hints.h"
#include "drawboard/board_hit_tests.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_wires.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "editing/settings_panel.h"
#include "editing/sheet_items.h"
#include "model/board_view.h"
#include "model/file_values.h"
#include "model/numbers.h"
#include "model/shown_names.h"
#include "platform/app_state.h"
#include "platform/canvas.h"

namespace amp {

namespace {

// A press that moves less than this many pixels on both axes starts no arrow, so a plain click
// draws nothing.
constexpr int kArrowStartDistance = 2;
constexpr int kCanvasEdge = 15;

// The arrow being drawn ends at (x, y) and joins the drawing.
void end_drawing_arrow(AppState& state, int x, int y) {
  add_arrow(state, Board::Drawing, {state.drawing_press_x, state.drawing_press_y}, {x, y},
            {state.grid_origin_x, state.grid_origin_y});
  state.drawing_press_x = 0;
  state.drawing_press_y = 0;
  state.drawing_arrow_end_x = 0;
  state.drawing_arrow_end_y = 0;
}

// A rheostat with a hidden coil end shows both ends again while it is dragged.
int rheostat_full_code(int code) { return code >= 51 && code <= 58 ? 29 + (code - 51) / 2 : code; }

void move_arrow_tool(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (state.drawing_arrow_active == 0 && (std::abs(x - state.drawing_press_x) >= kArrowStartDistance ||
                                          std::abs(y - state.drawing_press_y) >= kArrowStartDistance)) {
    state.drawing_arrow_active = 1;
  }
  if (state.drawing_arrow_active == 0) return;
  state.drawing_arrow_end_x = x;
  state.drawing_arrow_end_y = y;
  render_drawboard(context);
  // With no window the size counts as 0, so the test below holds for every point and the arrow
  // ends at once.
  const int width = context.drawboard != nullptr ? context.drawboard->back_canvas().width() : 0;
  const int height = context.drawboard != nullptr ? context.drawboard->back_canvas().height() : 0;
  if (x < kCanvasEdge || y < kCanvasEdge || x > width - kCanvasEdge || y > height - kCanvasEdge) {
    // Both flags are cleared so that the arrow is added once: later moves no longer reach this
    // function, and the release finds no active arrow to end.
    state.drawing_button_down = 0;
    state.drawing_arrow_active = 0;
    end_drawing_arrow(state, x, y);
    render_drawboard(context);
  }
}

void move_select_tool(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // The dragged thing keeps its distance from the pointer: with its origin at 200, the press at
  // 110 and the pointer at 150, it is drawn at 240. The sum is made in 64 bits before it is
  // clamped.
  const int drag_x = clamp_file_int(1LL * state.drawing_drag_origin_x + x - state.drawing_press_x);
  const int drag_y = clamp_file_int(1LL * state.drawing_drag_origin_y + y - state.drawing_press_y);
  if (state.dragged_arrow > 0) {
    state.arrow_dragging = 1;
  } else if (state.dragged_annotation > 0) {
    state.annotation_dragging = 1;
  } else if (state.pressed_symbol > 0) {
    state.symbol_dragging = 1;
    // Done on the first move only; drop_symbol clears the flag for the next drag. A press without
    // a move therefore leaves the symbol's connections alone.
    if (state.symbol_drag_detached == 0) {
      const auto i = static_cast<std::size_t>(state.pressed_symbol);
      detach_symbol_terminals(state, i);
      ComponentRecord& symbol = state.drawing_components.at(i);
      // Codes 51 to 58 go in pairs to 29 to 32, so 53 and 54 both become 30; any other code stays
      // as it is.
      symbol.word19 = rheostat_full_code(symbol.word19);
      state.symbol_drag_detached = 1;
    }
  } else {
    // Nothing was hit, so the view is panned. This is only a temporary offset, and apply_pan turns
    // the whole movement into a scroll on release.
    state.drawing_pan_active = 1;
    state.drawing_pan_x = clamp_file_int(1LL * x - state.drawing_press_x);
    state.drawing_pan_y = clamp_file_int(1LL * y - state.drawing_press_y);
    render_drawboard(context);
    return;
  }
  state.drawing_drag_x = drag_x;
  state.drawing_drag_y = drag_y;
  render_drawboard(context);
}

// Whether a wire ends at a side of symbol i's square where it has no end:
// it was dropped across the wire, which its square cut there.
bool cuts_a_wire(const AppState& state, std::size_t i) {
  const ComponentRecord& s = state.drawing_components.at(i);
  const SymbolTerminals names = symbol_terminal_names(state, i);
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    if (!names[side].empty()) continue;
    const Point p = terminal_point(s.x, s.y, static_cast<TerminalSide>(side));
    // Only a wire's first and last points count; a wire that merely bends at or runs through the
    // side's point is not reported.
    for (const WireRecord& wire : state.drawing_wires)
      if (!wire.points.empty() && (wire.points.at(1) == p || wire.points.at(wire.points.size()) == p))
        return true;
  }
  return false;
}

void drop_symbol(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.symbol_dragging = 0;
  state.symbol_drag_detached = 0;
  // Erasing the symbol underneath can shift positions in the list, so the dropped symbol is
  // remembered by name and looked up again before its index is used.
  const std::string name = state.drawing_components.at(static_cast<std::size_t>(state.pressed_symbol)).name;
  if (const int o = hit_test_symbol(state, x, y, state.pressed_symbol); o > 0) {
    // The symbol dropped on another replaces it.
    erase_symbol(state, static_cast<std::size_t>(o));
  }
  const std::optional<Point> p = snap_to_grid(state, x, y);
  state.pressed_symbol = static_cast<int>(position_named(state.drawing_components, name));
  state.selected_symbol = state.pressed_symbol;
  const auto i = static_cast<std::size_t>(state.pressed_symbol);
  if (p) {
    ComponentRecord& symbol = state.drawing_components.at(i);
    // The snapped point becomes the middle of the symbol's square, which is two cells wide: (6, 4)
    // puts the corner at (5, 3). When nothing was snapped to, the symbol keeps its old place.
    symbol.x = p->x - 1;
    symbol.y = p->y - 1;
  }
  // The first move of the drag detached the terminals; they are attached only now, after the
  // position is final.
  attach_symbol_terminals(state, i);
  restore_saved_node_order(state);
  render_drawboard(context);
  if (context.drawboard != nullptr && cuts_a_wire(state, i)) {
    const std::string title = shown_part_title(state.drawing_components.at(i));
    context.drawboard->set_hint(with_args(ui_text("Help", board_hints::kWireCut), {title, title}));
  }
}

// A dragged arrow or annotation stays where it was drawn last, held relative to the grid origin.
void put_at_drag_position(AppContext& context, int& x, int& y) {
  AppState& state = context.state;
  x = clamp_file_int(1LL * state.drawing_drag_x - state.grid_origin_x);
  y = clamp_file_int(1LL * state.drawing_drag_y - state.grid_origin_y);
  render_drawboard(context);
}

// Dragging the empty area scrolls the view with the pointer, within what is
// drawn: the drawing itself stays where it is, so a pan is no edit.
void apply_pan(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.drawing_pan_active = 0;
  state.drawing_pan_x = 0;
  state.drawing_pan_y = 0;
  const long long zoom = state.drawing_view.zoom;
  // Scales a distance on the board to window pixels by the zoom, clamped to 2^30 either way so
  // that the cast to int cannot overflow.
  const auto window_pixels = [zoom](long long board) {
    return static_cast<int>(std::clamp(board * zoom / kDefaultZoom, -(1LL << 30), 1LL << 30));
  };
  // Press minus pointer, because the view moves against the drag: pulling 40 to the right scrolls
  // by -40 at the default zoom.
  if (context.drawboard != nullptr)
    context.drawboard->scroll_view_by(window_pixels(1LL * state.drawing_press_x - x),
                                      window_pixels(1LL * state.drawing_press_y - y));
  render_drawboard(context);
}

// The code a double click gives a switch, a double-throw switch or a
// rheostat; 0 leaves the symbol alone. A double-throw switch with its common
// pole above or below is thrown by the left or right half of its square, one
// with its pole at a side by the upper or lower half.
int double_click_code(const AppState& state, std::size_t i, bool left_half, bool upper_half) {
  const int code = state.drawing_components.at(i).word19;
  // Switches open and close.
  constexpr std::array<int, 4> kSwitch{6, 5, 8, 7};
  if (code >= 5 && code <= 8) return kSwitch[static_cast<std::size_t>(code - 5)];
  // Double-throw switches: the blade goes to the half clicked, or leaves it.
  constexpr std::array<int, 3> kNearEnd1{1, 0, 1};  // offset in the triple: to "左∧" or back to neither
  constexpr std::array<int, 3> kNearEnd3{2, 2, 0};
  if (code >= 9 && code <= 20) {
    // Codes 9 to 20 form triples whose first code has the blade at neither end, the second at the
    // first half and the third at the other. Code 13 has base 12 and k 1: a click in its first
    // half gives 12, in the other half 14.
    const int base = 9 + (code - 9) / 3 * 3;
    const auto k = static_cast<std::size_t>(code - base);
    const bool first_half = code <= 14 ? left_half : upper_half;
    return base + (first_half ? kNearEnd1[k] : kNearEnd3[k]);
  }
  // An end is hidden only when exactly one of the two is in a node. For code 30, a free left end
  // (side 1) gives 54 and a free right end (side 2) gives 53.
  if (code >= 29 && code <= 32) {
    const int side = free_rheostat_end_side(state, i);
    if (side == 0) return 0;
    return 51 + 2 * (code - 29) + (side == 1 ? 1 : 0);
  }
  // A rheostat with a hidden end gets its full code back; every other code left here gives 0.
  return rheostat_full_code(code) != code ? rheostat_full_code(code) : 0;
}

}  // namespace

void handle_drawboard_move(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (state.drawing_tool.tool == Tool::Arrow && state.drawing_button_down == 1) {
    move_arrow_tool(context, x, y);
  } else if (state.drawing_wire_active == 1) {
    show_drawboard_rubber_band(context, x, y);
  } else if (state.drawing_tool.tool == Tool::Select && state.drawing_button_down == 1) {
    move_select_tool(context, x, y);
  }
}

void handle_drawboard_release(AppContext& context, int x, int y) {
  AppState& state = context.state;
  state.drawing_button_down = 0;
  if (state.drawing_arrow_active == 1) {
    state.drawing_arrow_active = 0;
    end_drawing_arrow(state, x, y);
    render_drawboard(context);
  } else if (state.arrow_dragging == 1) {
    state.arrow_dragging = 0;
    ArrowRecord& a = state.drawing_arrows.at(static_cast<std::size_t>(state.dragged_arrow));
    put_at_drag_position(context, a.start_x, a.start_y);
  } else if (state.annotation_dragging == 1) {
    state.annotation_dragging = 0;
    AnnotationRecord& a = state.drawing_annotations.at(static_cast<std::size_t>(state.dragged_annotation));
    put_at_drag_position(context, a.x, a.y);
  } else if (state.symbol_dragging == 1) {
    drop_symbol(context, x, y);
  } else if (state.drawing_pan_active == 1) {
    apply_pan(context, x, y);
  }
  // Cleared last, since the branches above still read these indices to find what was dragged.
  state.pressed_symbol = 0;
  state.dragged_arrow = 0;
  state.dragged_annotation = 0;
}

void handle_drawboard_double_click(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (context.drawboard != nullptr) context.drawboard->show_tab_page(0);
  if (state.drawing_tool.tool == Tool::Select) {
    const int i = hit_test_symbol(state, x, y, 0);
    if (i == 0) return;
    const ComponentRecord& symbol = state.drawing_components.at(static_cast<std::size_t>(i));
    // A cell is 30 pixels here, so left + 30 is the middle of the square. With the origin at 15
    // and x at 4, left is 135, and a click at up to 165 counts as the left half.
    const long long left = state.grid_origin_x + 30LL * symbol.x, top = state.grid_origin_y + 30LL * symbol.y;
    state.selected_symbol = i;
    double_click_symbol(context, static_cast<std::size_t>(i), x <= left + 30, y <= top + 30);
  } else if (state.drawing_tool.tool == Tool::Delete && state.drawing_delete_hit == 0) {
    state.drawing_wires.clear();
    state.drawing_junction_nodes.clear();
    state.drawing_annotations.clear();
    state.drawing_arrows.clear();
    // Symbols that touch are joined through nodes of their own: join them again.
    for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) attach_symbol_terminals(state, i);
    render_drawboard(context);
  }
}

bool double_click_symbol(AppContext& context, std::size_t i, bool left_half, bool upper_half) {
  AppState& state = context.state;
  const int code = double_click_code(state, i, left_half, upper_half);
  if (code == 0) return false;
  ComponentRecord& changed = state.drawing_components.at(i);
  changed.word19 = code;
  // Derived from the code, so it must be set again whenever word19 changes.
  changed.word4 = orientation_code_class(code);
  show_component_panel(context, Board::Drawing, static_cast<int>(i));
  // Only a rheostat whose hidden end has just come back can have such a code here, and that end
  // has to join the nodes again.
  if (code >= 29 && code <= 32) attach_symbol_terminals(state, i);
  render_drawboard(context);
  return true;
}

int free_rheostat_end_side(const AppState& state, std::size_t i) {
  const std::string& name = state.drawing_components.at(i).name;
  const std::string left_end = name + "左∧", right_end = name + "右∨";
  bool left_found = false, right_found = false;
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    for (const std::string& text : node.terminals) {
      left_found = left_found || text == left_end;
      right_found = right_found || text == right_end;
    }
  }
  // The result names the free end: 1 the left, 2 the right. Both ends connected, or neither, gives
  // 0.
  if (right_found && !left_found) return 1;
  if (left_found && !right_found) return 2;
  return 0;
}

}  // namespace amp
