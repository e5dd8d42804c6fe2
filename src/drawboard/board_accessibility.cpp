#include "drawboard/board_accessibility.h"

#include "drawboard/board_key_edits.h"
#include "drawboard/board_press.h"
#include "model/records.h"

namespace amp {

namespace {

// A symbol is known by its name, which stays while it is moved or turned.
AreaFocus identity_of(const ComponentRecord& symbol) { return {AreaItemKind::Part, symbol.name, 0}; }

class DrawingSymbols final : public ReadableItems {
 public:
  explicit DrawingSymbols(AppState& state) : state_(state) {}
  std::vector<AreaFocus> items() override {
    std::vector<AreaFocus> identities;
    for (const std::size_t i : symbols_in_reading_order(state_))
      identities.push_back(identity_of(state_.drawing_components.at(i)));
    return identities;
  }
  std::optional<ItemDescription> describe(const AreaFocus& item) const override {
    const std::size_t i = index_of(item);
    if (i == 0) return std::nullopt;
    return describe_symbol(state_.drawing_components.at(i));
  }
  ItemBox box(const AreaFocus& item) const override {
    const std::size_t i = index_of(item);
    if (i == 0) return {};
    const Point at = symbol_pixel(state_, i);
    return {at.x, at.y, at.x + 2 * state_.grid_cell_width, at.y + 2 * state_.grid_cell_height};
  }
  const BoardView& view() const override { return state_.drawing_view; }
  AreaFocus chosen() const override {
    if (!state_.drawing_components.contains_index(state_.selected_symbol)) return {};
    return identity_of(state_.drawing_components.at(static_cast<std::size_t>(state_.selected_symbol)));
  }

 private:
  std::size_t index_of(const AreaFocus& item) const {
    return item.kind == AreaItemKind::Part ? position_named(state_.drawing_components, item.part) : 0;
  }
  AppState& state_;
};

}  // namespace

std::unique_ptr<ReadableItems> drawing_symbols(AppState& state) {
  return std::make_unique<DrawingSymbols>(state);
}

}  // namespace amp
