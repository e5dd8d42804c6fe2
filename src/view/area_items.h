#pragma once
// The items of the experiment area that the keyboard reaches and a screen
// reader is told of (parts, notes, arrows and drawn wires): where each lies,
// their reading order, the focused one, and its focus ring, which only the
// screen shows.

#include <optional>
#include <vector>

#include "platform/app_state.h"

namespace amp {

class Canvas;

// One item by its place in its record list (1-based).
struct AreaItem {
  AreaItemKind kind = AreaItemKind::None;
  std::size_t index = 0;
  bool operator==(const AreaItem&) const = default;
};

// A box in board pixels, all bounds included.
struct ItemBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ItemBox&) const = default;
};

// The part of a component's picture that a press hits; nothing for a record
// of no known kind or a power source in an unknown state.
std::optional<ItemBox> component_box(const ComponentRecord& component);

// Where the item lies: a part's hit box, a note's box, the box round an
// arrow or a wire's points.
ItemBox item_box(const GlobalState& state, const AreaItem& item);

// Every item, top to bottom and left to right by the top-left corners of
// their boxes (parts before notes, arrows and wires at the same corner).
// Probe wires, which have no points, and parts of no known kind are left out.
std::vector<AreaItem> items_in_reading_order(const GlobalState& state);

// The item that state.area_focus names, or none when it is gone.
AreaItem focused_item(const AppState& state);
// The item an identity names, or none when it is gone.
AreaItem item_of(const AppState& state, const AreaFocus& focus);
// The focus that names the item; a wire is given an identity if it has none.
AreaFocus focus_of(AppState& state, const AreaItem& item);

// The focus ring round the focused item (a part with its label) while the
// area holds the focus: 2 px in a dark blue edged with white outside, so
// that it shows on the white board and on dark parts.
void draw_focus_ring(const AppState& state, Canvas& canvas);

}  // namespace amp
