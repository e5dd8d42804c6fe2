/*
 * Lists the board's items for the keys and turns the focus kept in the state into such an item and
 * back. The state holds a symbol by index, a wire by number and a junction by point;
 * set_board_focus clears all three before filling one, and focused_board_item looks the kept value
 * up in the present records. An item's index therefore holds only until those records change.
 */
#include "drawboard/board_key_focus.h"

#include <algorithm>
#include <tuple>

#include "drawboard/board_key_edits.h"
#include "drawboard/junction_nodes.h"
#include "editing/area_descriptions.h"
#include "model/text.h"
#include "model/ui_text.h"

namespace amp {

namespace {

// Index of the first node at p drawn with a dot, 0 when there is none; a node there without a dot
// is passed over.
std::size_t junction_at(const AppState& state, Point p) {
  for (std::size_t n = 1; n <= state.drawing_junction_nodes.size(); ++n)
    if (state.drawing_junction_nodes.at(n).point == p && state.drawing_junction_nodes.at(n).dot == 1)
      return n;
  return 0;
}

}  // namespace

std::vector<BoardItem> board_items_in_reading_order(const AppState& state) {
  std::vector<BoardItem> items;
  for (const std::size_t i : symbols_in_reading_order(state)) items.push_back({BoardItemKind::Symbol, i});
  for (const std::size_t w : wires_in_reading_order(state)) items.push_back({BoardItemKind::Wire, w});
  std::vector<std::size_t> dots;
  for (std::size_t n = 1; n <= state.drawing_junction_nodes.size(); ++n)
    if (state.drawing_junction_nodes.at(n).dot == 1) dots.push_back(n);
  // Compares y before x: a dot at x 5, y 2 comes before one at x 1, y 3. Dots at one point keep
  // their record order.
  std::stable_sort(dots.begin(), dots.end(), [&](std::size_t a, std::size_t b) {
    const Point p = state.drawing_junction_nodes.at(a).point, q = state.drawing_junction_nodes.at(b).point;
    return std::tie(p.y, p.x) < std::tie(q.y, q.x);
  });
  for (const std::size_t n : dots) items.push_back({BoardItemKind::Junction, n});
  return items;
}

// Tries symbol, wire, then junction, so a valid selected symbol wins over the other two.
std::optional<BoardItem> focused_board_item(const AppState& state) {
  if (state.drawing_components.contains_index(state.selected_symbol))
    return BoardItem{BoardItemKind::Symbol, static_cast<std::size_t>(state.selected_symbol)};
  // Number 0 means no wire has the focus; a number no longer found falls through to the junction.
  if (const std::size_t w = drawing_wire_numbered(state, state.drawing_focused_wire);
      state.drawing_focused_wire != 0 && w)
    return BoardItem{BoardItemKind::Wire, w};
  if (state.drawing_focused_junction)
    if (const std::size_t n = junction_at(state, *state.drawing_focused_junction); n != 0)
      return BoardItem{BoardItemKind::Junction, n};
  return std::nullopt;
}

void set_board_focus(AppState& state, const BoardItem& item) {
  state.selected_symbol = 0;
  state.drawing_focused_wire = 0;
  state.drawing_focused_junction.reset();
  switch (item.kind) {
    case BoardItemKind::Symbol:
      state.selected_symbol = static_cast<int>(item.index);
      break;
    case BoardItemKind::Wire:
      // The item's index must still be valid here, since the number is read from its record.
      state.drawing_focused_wire = state.drawing_wires.at(item.index).number;
      break;
    case BoardItemKind::Junction:
      state.drawing_focused_junction = state.drawing_junction_nodes.at(item.index).point;
      break;
  }
}

std::string board_item_title(const AppState& state, const BoardItem& item) {
  switch (item.kind) {
    case BoardItemKind::Symbol:
      return symbol_words(state.drawing_components.at(item.index)).front();
    case BoardItemKind::Wire:
      return wire_title(state, item.index);
    case BoardItemKind::Junction:
      break;
  }
  // No wire is skipped, so the ends reached through every wire at the junction are named.
  return with_args(ui_text("BoardKeys", "接点，%1"),
                   {joined_texts(ends_reached(state, state.drawing_junction_nodes.at(item.index).point),
                                 ui_text("BoardKeys", "、"))});
}

}  // namespace amp
