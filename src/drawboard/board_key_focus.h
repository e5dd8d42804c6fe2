#pragma once
// What the board's keys go round: its symbols, then its wires, then its
// junction dots, each in reading order. A symbol focused is the selected
// one; a wire is known by its number and a junction by its grid point, so
// that the focus stays on them while other items change.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/app_state.h"

namespace amp {

enum class BoardItemKind { Symbol, Wire, Junction };

struct BoardItem {
  BoardItemKind kind = BoardItemKind::Symbol;
  std::size_t index = 0;  // 1-based, in drawing_components, drawing_wires or drawing_junction_nodes
  bool operator==(const BoardItem&) const = default;
};

std::vector<BoardItem> board_items_in_reading_order(const AppState& state);

// The item the keys act on; nothing while none has the focus (or it is gone).
std::optional<BoardItem> focused_board_item(const AppState& state);

// Puts the keys' focus on the item (a symbol: selects it; a wire or a
// junction: no symbol selected).
void set_board_focus(AppState& state, const BoardItem& item);

// What the user knows a wire or a junction by: "导线，R1右端—R2左端",
// "接点，R1右端、R2左端、G1上端" (the symbols' ends the wires from it reach).
std::string board_item_title(const AppState& state, const BoardItem& item);

}  // namespace amp
