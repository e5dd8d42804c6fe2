#include "editing/keyboard_placing.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "editing/area_keys.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "editing/placing.h"
#include "editing/select_tool.h"
#include "model/component_factory.h"
#include "view/area_items.h"

namespace amp {

namespace {

constexpr int kGrid = 20;   // the rings' step and the gap kept round a placed part
constexpr int kRings = 60;  // how far the search goes

bool overlaps(const ItemBox& a, const ItemBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool inside(const ItemBox& box, const ItemBox& bounds) {
  return box.left >= bounds.left && box.top >= bounds.top && box.right <= bounds.right &&
         box.bottom <= bounds.bottom;
}

bool free_at(const AppState& state, ComponentRecord part, Point corner, const ItemBox& bounds) {
  part.x = corner.x;
  part.y = corner.y;
  const std::optional<ItemBox> box = component_box(part);
  if (!box || !inside(*box, bounds)) return false;
  const ItemBox clear{box->left - kGrid, box->top - kGrid, box->right + kGrid, box->bottom + kGrid};
  for (const AreaItem& item : items_in_reading_order(state))
    if (overlaps(clear, item_box(state, item))) return false;
  return true;
}

// The cells `ring` steps round the start, the nearest first, and of those
// the ones right of and below it before the ones left and above.
std::vector<std::pair<int, int>> ring_cells(int ring) {
  std::vector<std::pair<int, int>> cells;
  for (int j = -ring; j <= ring; ++j)
    for (int i = -ring; i <= ring; ++i)
      if (std::abs(i) == ring || std::abs(j) == ring) cells.emplace_back(i, j);
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    const auto key = [](const std::pair<int, int>& c) {
      return std::tuple(c.first * c.first + c.second * c.second, c.second < 0, c.first < 0);
    };
    return key(a) < key(b);
  });
  return cells;
}

// A part of the kind as the factory makes it, to measure: its draws of
// chance come from a source of its own, so the board's sequence is untouched.
ComponentRecord measured_part(Kind kind) {
  DefaultRandom random;
  int temperature_lamp = 0;
  return create_component_record(type_key_of(kind), {}, Board::Experiment, 1, 0, 0, 0, random,
                                 temperature_lamp);
}

// The board as the view shows it.
ItemBox view_bounds(AppContext& context) {
  const Point near = context.state.experiment_view.to_board(0, 0);
  ExperimentAreaControls& area = experiment_area(context);
  return {near.x, near.y, area.canvas_width(), area.canvas_height()};
}

// Beside the focused item, or with its middle in the middle of the view.
Point start_corner(const AppState& state, const ComponentRecord& part, const ItemBox& view) {
  const AreaItem focused = focused_item(state);
  if (focused.kind != AreaItemKind::None) {
    const ItemBox box = item_box(state, focused);
    return {box.right + 2 * kGrid, box.top};
  }
  const ItemBox size = component_box(part).value_or(ItemBox{});
  return {(view.left + view.right - (size.right - size.left)) / 2,
          (view.top + view.bottom - (size.bottom - size.top)) / 2};
}

}  // namespace

Point free_corner(const AppState& state, const ComponentRecord& part, Point start, const ItemBox& view) {
  // In sight if there is room, else anywhere on the board.
  for (const ItemBox& bounds : {view, ItemBox{0, 0, INT_MAX, INT_MAX}}) {
    for (int ring = 0; ring <= kRings; ++ring) {
      for (const auto& [i, j] : ring_cells(ring)) {
        const Point corner{start.x + i * kGrid, start.y + j * kGrid};
        if (free_at(state, part, corner, bounds)) return corner;
      }
    }
  }
  return start;
}

bool place_from_palette(AppContext& context, int position) {
  AppState& state = context.state;
  choose_tool_group(context, position);
  if (state.current_tool.tool != Tool::Place) return false;
  const Kind kind = state.current_tool.kind;
  const std::optional<Point> offset = placing_offset(kind);
  if (!offset) return false;
  const ComponentRecord part = measured_part(kind);
  const ItemBox view = view_bounds(context);
  const Point corner = free_corner(state, part, start_corner(state, part, view), view);
  const std::size_t before = state.experiment_components.size();
  handle_experiment_press(context, corner.x + offset->x, corner.y + offset->y);
  handle_experiment_release(context, corner.x + offset->x, corner.y + offset->y);
  select_tool_reset(context);
  if (state.experiment_components.size() == before) return false;
  focus_area_item(context, {AreaItemKind::Part, state.experiment_components.size()});
  return true;
}

}  // namespace amp
