/*
 * Turns or mirrors the selected symbol by passing a code lookup of symbol_codes as the operation.
 * The panel commands share one path: tool reset, change of the symbol's record and junctions, then
 * redraw.
 */
#include "drawboard/symbol_turns.h"

#include "drawboard/board_tools.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "platform/app_state.h"

namespace amp {

namespace {

void run_turn_command(AppContext& context, int (*operation)(int)) {
  AppState& state = context.state;
  drawboard_select_tool_reset(context);
  turn_selected_symbol(state, operation);
  render_drawboard(context);
}

}  // namespace

void turn_selected_symbol(GlobalState& state, int (*operation)(int)) {
  const int i = state.selected_symbol;
  if (!state.drawing_components.contains_index(i)) return;
  const auto index = static_cast<std::size_t>(i);
  // Must come before the code changes, because the terminal texts are made from the symbol's
  // current code.
  detach_symbol_terminals(state, index);
  ComponentRecord& symbol = state.drawing_components.at(index);
  symbol.word19 = operation(symbol.word19);
  // Read from the new code, since a turn can change it: code 10 turned counter-clockwise becomes
  // 17, and word4 goes from 1 to 3.
  symbol.word4 = orientation_code_class(symbol.word19);
  attach_symbol_terminals(state, index);
  restore_saved_node_order(state);
}

void rotate_symbol_counterclockwise(AppContext& context) {
  run_turn_command(context, code_after_counterclockwise_turn);
}
void rotate_symbol_clockwise(AppContext& context) { run_turn_command(context, code_after_clockwise_turn); }
void flip_symbol_left_right(AppContext& context) { run_turn_command(context, code_after_left_right_flip); }
void flip_symbol_up_down(AppContext& context) { run_turn_command(context, code_after_up_down_flip); }

}  // namespace amp
