/*
 * Translates between two ways of naming a thing in the hand drawing: a BoardItem, which is a kind
 * plus a position in one of the state's lists, and an AreaFocus, the identity handed to the
 * outside. Listing goes from items to identities; describing and measuring go back, by searching
 * the current items for the one whose identity matches. The adapter stores no items of its own, so
 * each call reads the drawing as it stands at that moment.
 */
#include "drawboard/board_accessibility.h"

#include <algorithm>
#include <climits>
#include <string>

#include "drawboard/board_key_edits.h"
#include "drawboard/board_key_focus.h"
#include "drawboard/board_press.h"
#include "model/records.h"

namespace amp {

namespace {

// A symbol is known by its name, which stays while it is moved or turned; a
// wire by its number; a junction by its grid point ("x,y"), held as a wire's
// identity with that text.
std::string point_text(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

AreaFocus identity_of(const AppState& state, const BoardItem& item) {
  switch (item.kind) {
    case BoardItemKind::Symbol:
      return {AreaItemKind::Part, state.drawing_components.at(item.index).name, 0};
    case BoardItemKind::Wire:
      return {AreaItemKind::Wire, "", state.drawing_wires.at(item.index).number};
    case BoardItemKind::Junction:
      break;
  }
  // A junction at (4, 7) becomes {Wire, "4,7", 0}. Its text is never empty while a real wire's
  // always is, so the two cannot be taken for each other.
  return {AreaItemKind::Wire, point_text(state.drawing_junction_nodes.at(item.index).point), 0};
}

class DrawingItems final : public ReadableItems {
 public:
  explicit DrawingItems(AppState& state) : state_(state) {}
  std::vector<AreaFocus> items() override {
    std::vector<AreaFocus> identities;
    for (const BoardItem& item : board_items_in_reading_order(state_))
      identities.push_back(identity_of(state_, item));
    return identities;
  }
  // Builds all three parts in one walk over the items; asking describe and box for each identity
  // instead would repeat the search in find every time.
  std::vector<ReadItem> read_every_item() override {
    std::vector<ReadItem> read;
    for (const BoardItem& item : board_items_in_reading_order(state_))
      read.push_back({identity_of(state_, item), describe_item(item), box_of(item)});
    return read;
  }
  // Gives nothing when the identity no longer matches an item, for instance after a symbol was
  // erased.
  std::optional<ItemDescription> describe(const AreaFocus& identity) const override {
    const std::optional<BoardItem> item = find(identity);
    if (!item) return std::nullopt;
    return describe_item(*item);
  }
  ItemBox box(const AreaFocus& identity) const override {
    const std::optional<BoardItem> item = find(identity);
    return item ? box_of(*item) : ItemBox{};
  }
  const BoardView& view() const override { return state_.drawing_view; }
  AreaFocus chosen() const override {
    const std::optional<BoardItem> item = focused_board_item(state_);
    return item ? identity_of(state_, *item) : AreaFocus{};
  }

 private:
  ItemDescription describe_item(const BoardItem& item) const {
    if (item.kind == BoardItemKind::Symbol) return describe_symbol(state_.drawing_components.at(item.index));
    ItemDescription d;
    d.name = board_item_title(state_, item);
    d.title = d.name;
    return d;
  }
  ItemBox box_of(const BoardItem& item) const {
    if (item.kind == BoardItemKind::Symbol) {
      const Point at = symbol_pixel(state_, item.index);
      return {at.x, at.y, at.x + 2 * state_.grid_cell_width, at.y + 2 * state_.grid_cell_height};
    }
    // A junction is treated as a wire of one point, so that both go through the same loop.
    const OneBased<Point> points = item.kind == BoardItemKind::Wire
                                       ? state_.drawing_wires.at(item.index).points
                                       : OneBased<Point>{state_.drawing_junction_nodes.at(item.index).point};
    // Starts inside out so that the first point sets all four sides. The 3 pixels added round each
    // point give a level wire or a lone junction some area: a junction at pixel (100, 50) gets the
    // box 97, 47, 103, 53.
    ItemBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Point p : points) {
      const Point at = grid_point_pixel(state_, p);
      box = {std::min(box.left, at.x - 3), std::min(box.top, at.y - 3), std::max(box.right, at.x + 3),
             std::max(box.bottom, at.y + 3)};
    }
    return box;
  }
  std::optional<BoardItem> find(const AreaFocus& identity) const {
    for (const BoardItem& item : board_items_in_reading_order(state_))
      if (identity_of(state_, item) == identity) return item;
    return std::nullopt;
  }
  AppState& state_;
};

}  // namespace

// The caller owns the returned object, which keeps a reference to the state; the state must
// outlive it.
std::unique_ptr<ReadableItems> drawing_symbols(AppState& state) {
  return std::make_unique<DrawingItems>(state);
}

}  // namespace amp
