/*
 * Builds a wire from successive presses and shows the stretch to the mouse in between. The first
 * press must meet a terminal or a wire; later presses add bends until one meets a terminal or wire
 * again, which stores the wire. The active flag, the wire in progress and the last point carry
 * this from call to call. Stored points are grid positions, while the rubber band works in canvas
 * pixels.
 */
#include "drawboard/board_wires.h"

#include <cstdlib>

#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "editing/settings_panel.h"
#include "platform/app_state.h"

namespace amp {

namespace {

// Forces `p` onto the row or the column of `last`, whichever the larger step
// leaves; equal steps count as horizontal.
Point lock_to_axis(Point p, Point last) {
  if (p.x == last.x || p.y == last.y) return p;
  // From (2, 3), a press at (7, 5) has steps 5 and 2 and becomes (7, 3). The 1LL widens the
  // subtraction so that it cannot overflow int.
  if (std::llabs(1LL * p.x - last.x) >= std::llabs(1LL * p.y - last.y)) return {p.x, last.y};
  return {last.x, p.y};
}

}  // namespace

void press_drawboard_wire(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (context.drawboard != nullptr) context.drawboard->show_tab_page(0);
  if (state.drawing_components.empty()) return;  // wires start on a symbol
  std::optional<Point> snapped = snap_to_grid(state, x, y);
  if (!snapped) return;
  WireRecord& wire = state.drawing_wire_in_progress;
  const bool drawing = state.drawing_wire_active == 1;
  Point p = *snapped;
  // Locked before the hit tests, so they look at the point that will be stored, not at the one
  // pressed.
  if (drawing && !wire.points.empty()) p = lock_to_axis(p, state.drawing_last_wire_point);
  // A repeated point would add a stretch of no length.
  if (drawing && p == state.drawing_last_wire_point) return;

  // A wire takes precedence: the terminal is looked up only when no wire lies at the point.
  const DrawingWireHit hit = find_drawing_wire_at_point(state, p);
  const std::string terminal = hit.wire == 0 ? terminal_at_grid_point(state, p) : std::string();
  const bool joins = hit.wire != 0 || !terminal.empty();

  if (!drawing) {
    if (!joins) {
      // A press on a symbol's body selects it and leaves the wire tool.
      if (const int i = hit_test_symbol(state, x, y, 0); i > 0) {
        drawboard_select_tool_reset(context);
        show_component_panel(context, Board::Drawing, i);
        return;
      }
    } else {
      state.drawing_wire_active = 1;
      wire = WireRecord{};
      // Taken only once a wire really starts, so a missed press uses up no number.
      wire.number = take_drawing_wire_number(state);
      wire.colour = state.drawing_sheet.colour;
      wire.points.push_back(p);
      if (hit.wire != 0) {
        // The wire's number goes in the first slot at its start and in the second at its end, here
        // and for junction nodes.
        attach_terminal_to_drawing_wire(state, wire.number, 0, "", p, hit);
      } else {
        add_junction_node(state, p, wire.number, 0, 0, 0, terminal, "");
      }
    }
  } else {
    wire.points.push_back(p);
    if (joins) {
      state.drawing_wire_active = 0;
      if (hit.wire != 0) {
        attach_terminal_to_drawing_wire(state, 0, wire.number, "", p, hit);
      } else {
        add_junction_node(state, p, 0, 0, wire.number, 0, terminal, "");
      }
      // The list gets a copy, so clearing the points below leaves the stored wire whole.
      state.drawing_wires.push_back(wire);
      wire.points.clear();
    }
  }
  state.drawing_last_wire_point = p;
  render_drawboard(context);
}

void show_drawboard_rubber_band(AppContext& context, int x, int y) {
  AppState& state = context.state;
  // Repainting wipes the previous band, which exists only on the visible canvas.
  render_drawboard(context);
  const Point last = state.drawing_last_wire_point;
  // Grid to pixels: with origin 10 and cell width 20, column 3 lies at x = 70.
  const Point q{static_cast<int>(state.grid_origin_x + 1LL * last.x * state.grid_cell_width),
                static_cast<int>(state.grid_origin_y + 1LL * last.y * state.grid_cell_height)};
  Point p{x, y};
  if (!state.drawing_wire_in_progress.points.empty()) p = lock_to_axis(p, q);
  if (context.drawboard != nullptr)
    context.drawboard->show_rubber_band(q, p, state.drawing_wire_in_progress.colour);
}

void end_drawboard_wire(AppContext& context) {
  AppState& state = context.state;
  state.drawing_button_down = 0;
  state.drawing_wire_active = 0;
  WireRecord& wire = state.drawing_wire_in_progress;
  if (wire.points.size() >= 2) {
    state.drawing_wires.push_back(wire);
  } else {
    // A lone first point makes no wire, so the junction made at the first press must stop naming
    // its number.
    junction_nodes_replace_ref(state, wire.number, 0, 0, 0, "", "");
  }
  wire.points.clear();
  render_drawboard(context);
}

}  // namespace amp
