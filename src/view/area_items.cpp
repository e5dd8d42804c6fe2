/*
 * Finds where the parts, notes, arrows and wires of the experiment area lie, sorts them for the
 * keyboard and draws the ring round the focused one. An item is named in two ways: AreaItem is a
 * 1-based place in a record list and goes stale when that list changes, while AreaFocus is the
 * identity kept in the state. focus_of turns the first into the second, and item_of looks it up
 * again and gives None when nothing matches. Boxes include their bounds, and the sums behind them
 * are done in long long and clamped to int.
 */
#include "view/area_items.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "model/type_keys.h"
#include "platform/canvas.h"
#include "view/component_drawing.h"
#include "view/wire_ids.h"

namespace amp {

namespace {

// The part of a component's picture that a press hits: x0 .. x0 + width,
// y0 + top .. y0 + height, all bounds included.
struct PictureBox {
  int width, top, height;
};

struct KindBox {
  Kind kind;
  PictureBox box;  // unused for the power source, which is sized by its state
};

constexpr auto kKindBoxes = std::to_array<KindBox>({
    {Kind::PowerSource, {}},
    {Kind::Switch, {153, 0, 80}},
    {Kind::Lamp, {153, 0, 113}},
    {Kind::Resistor, {150, 0, 45}},
    {Kind::Rheostat, {210, 0, 74}},
    {Kind::Motor, {165, 0, 118}},
    {Kind::TwoRangeAmmeter, {149, 0, 180}},
    {Kind::Ammeter, {149, 0, 180}},
    {Kind::TwoRangeVoltmeter, {149, 0, 180}},
    {Kind::Voltmeter, {149, 0, 180}},
    {Kind::Galvanometer, {149, 0, 180}},
    {Kind::ResistanceBox, {175, 0, 112}},
    {Kind::Multimeter, {140, 0, 251}},
    {Kind::DoubleThrowSwitch, {206, 0, 80}},
    {Kind::Bell, {154, 0, 121}},
    {Kind::Diode, {100, 0, 158}},
    {Kind::BindingPost, {99, 0, 44}},
    {Kind::TemperatureLamp, {153, 0, 113}},
    {Kind::TestBench, {578, 0, 48}},
    {Kind::Flask, {120, 0, 416}},
});
// picture_box indexes the table by kind without searching, so a row out of order would give a part
// the box of another kind.
static_assert(rows_in_kind_order(kKindBoxes));

// The power source by its state (word 4): the high-energy battery, one to
// four dry cells in a row, and one to three storage cells, whose pictures
// are all 200 x 200 but hit only where the cells stand.
constexpr auto kSourceBoxes = std::to_array<PictureBox>({
    {75, 0, 110},
    {72, 0, 34},
    {144, 0, 34},
    {216, 0, 34},
    {288, 0, 34},
    {150, 30, 200},
    {171, 20, 200},
    {200, 0, 200},
});

// Null means that the part has no box, and so it is left out of the reading order and cannot be
// focused. The kind is tested first because None has no row in the table.
const PictureBox* picture_box(const ComponentRecord& c) {
  const Kind kind = c.kind;
  if (kind == Kind::None) return nullptr;
  if (kind != Kind::PowerSource) return &kKindBoxes[kind_index(kind)].box;
  if (c.word4 < 0 || c.word4 >= static_cast<int>(kSourceBoxes.size())) return nullptr;  // never hit
  return &kSourceBoxes[static_cast<std::size_t>(c.word4)];
}

int clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Takes any two opposite corners, since an arrow may run left or up. An arrow from (100, 50) with
// dx -40, dy 0 and margin 6 gives left 54, top 44, right 106, bottom 56.
ItemBox box_round(int x1, int y1, int x2, int y2, int margin) {
  return {clamped(static_cast<long long>(std::min(x1, x2)) - margin),
          clamped(static_cast<long long>(std::min(y1, y2)) - margin),
          clamped(static_cast<long long>(std::max(x1, x2)) + margin),
          clamped(static_cast<long long>(std::max(y1, y2)) + margin)};
}

ItemBox wire_box(const WireRecord& wire) {
  // Starts inside out so that the first point sets all four sides. A wire without points would
  // keep these extreme values, so items_in_reading_order and item_of drop such wires before a box
  // is asked for.
  ItemBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point& p : wire.points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

void add_items(std::vector<AreaItem>& items, AreaItemKind kind, std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) items.push_back({kind, i});
}

}  // namespace

std::optional<ItemBox> component_box(const ComponentRecord& c) {
  const PictureBox* box = picture_box(c);
  if (box == nullptr) return std::nullopt;
  // Both `top` and `height` are measured from the component's y, so `height` marks the bottom edge
  // and is not added to `top`: the box {150, 30, 200} at y = 100 covers 130 to 300.
  return ItemBox{c.x, clamped(static_cast<long long>(c.y) + box->top),
                 clamped(static_cast<long long>(c.x) + box->width),
                 clamped(static_cast<long long>(c.y) + box->height)};
}

// The index must be a current 1-based place in the list of the item's kind. A part without a hit
// box, like the kind None, gives the all-zero box.
ItemBox item_box(const GlobalState& state, const AreaItem& item) {
  switch (item.kind) {
    case AreaItemKind::Part:
      return component_box(state.experiment_components.at(item.index)).value_or(ItemBox{});
    case AreaItemKind::Note: {
      const AnnotationRecord& a = state.experiment_annotations.at(item.index);
      return box_round(a.x, a.y, clamped(static_cast<long long>(a.x) + a.width),
                       clamped(static_cast<long long>(a.y) + a.height), 0);
    }
    case AreaItemKind::Arrow: {
      const ArrowRecord& a = state.experiment_arrows.at(item.index);
      // The margin makes room for the head: the wings of an open head, at 30 degrees, stand out
      // sideways by half its length. The floor of 4 keeps a level or upright arrow with a tiny
      // head from having a box of almost no thickness.
      return box_round(a.start_x, a.start_y, clamped(static_cast<long long>(a.start_x) + a.dx),
                       clamped(static_cast<long long>(a.start_y) + a.dy), std::max(a.head_length / 2, 4));
    }
    case AreaItemKind::Wire:
      return wire_box(state.experiment_wires.at(item.index));
    case AreaItemKind::None:
      break;
  }
  return {};
}

std::vector<AreaItem> items_in_reading_order(const GlobalState& state) {
  std::vector<AreaItem> items;
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
    if (component_box(state.experiment_components.at(i))) items.push_back({AreaItemKind::Part, i});
  add_items(items, AreaItemKind::Note, state.experiment_annotations.size());
  add_items(items, AreaItemKind::Arrow, state.experiment_arrows.size());
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i)
    if (!state.experiment_wires.at(i).points.empty()) items.push_back({AreaItemKind::Wire, i});
  // Tuples compare field by field: top, then left, then the kind's enum order, then the list
  // place. The last field settles ties, so equal corners still give the same order each time.
  std::vector<std::tuple<int, int, AreaItemKind, std::size_t>> keyed;
  keyed.reserve(items.size());
  for (const AreaItem& item : items) {
    const ItemBox box = item_box(state, item);
    keyed.emplace_back(box.top, box.left, item.kind, item.index);
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t k = 0; k < keyed.size(); ++k) items[k] = {std::get<2>(keyed[k]), std::get<3>(keyed[k])};
  return items;
}

AreaItem focused_item(const AppState& state) { return item_of(state, state.area_focus); }

AreaItem item_of(const AppState& state, const AreaFocus& focus) {
  switch (focus.kind) {
    case AreaItemKind::Part:
      // Parts are matched by name, so the focus still finds its part after others are added or
      // removed. The first part of that name with a hit box wins.
      for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
        if (state.experiment_components.at(i).name == focus.part &&
            component_box(state.experiment_components.at(i)))
          return {AreaItemKind::Part, i};
      return {};
    case AreaItemKind::Note:
    case AreaItemKind::Arrow: {
      const std::size_t count = focus.kind == AreaItemKind::Note ? state.experiment_annotations.size()
                                                                 : state.experiment_arrows.size();
      // A negative number turns into a huge index here, but the test for at least 1 rejects it
      // before the index is used.
      const auto i = static_cast<std::size_t>(focus.number);
      return focus.number >= 1 && i <= count ? AreaItem{focus.kind, i} : AreaItem{};
    }
    case AreaItemKind::Wire: {
      // An index of 0 means that no wire has this identity.
      const std::size_t i = wire_index_of(state, focus.number);
      return i != 0 && !state.experiment_wires.at(i).points.empty() ? AreaItem{AreaItemKind::Wire, i}
                                                                    : AreaItem{};
    }
    case AreaItemKind::None:
      break;
  }
  return {};
}

// The state is not const because asking for a wire's identity may create one. Notes and arrows are
// known by their place alone: once an earlier one is removed, the same number names the next one
// along.
AreaFocus focus_of(AppState& state, const AreaItem& item) {
  switch (item.kind) {
    case AreaItemKind::Part:
      return {item.kind, state.experiment_components.at(item.index).name, 0};
    case AreaItemKind::Wire:
      return {item.kind, "", wire_id_at(state, item.index)};
    case AreaItemKind::Note:
    case AreaItemKind::Arrow:
      return {item.kind, "", static_cast<int>(item.index)};
    case AreaItemKind::None:
      break;
  }
  return {};
}

void draw_focus_ring(const AppState& state, Canvas& canvas) {
  const AreaItem item = focused_item(state);
  if (!state.area_focused || item.kind == AreaItemKind::None) return;
  ItemBox box = item_box(state, item);
  // The ring goes round a part's label too: drawn across it, it would change
  // its letters ("R1" would read "P1").
  if (item.kind == AreaItemKind::Part) {
    if (const std::optional<LabelBox> label =
            part_label_box(state, canvas, state.experiment_components.at(item.index))) {
      // The label's right and bottom are exclusive while the item box includes its bounds, hence
      // the - 1.
      box = {std::min(box.left, label->left), std::min(box.top, label->top),
             std::max(box.right, label->right - 1), std::max(box.bottom, label->bottom - 1)};
    }
  }
  const auto ring = [&](int grow, int width, int colour) {
    const int l = box.left - grow, t = box.top - grow, r = box.right + grow, b = box.bottom + grow;
    // The first corner is repeated as the fifth point, because a polyline does not close itself.
    const int xy[] = {l, t, r, t, r, b, l, b, l, t};
    canvas.set_pen_type(kPenSolid);
    canvas.set_pen_width(width);
    canvas.set_pen_colour(colour);
    canvas.polyline(xy, 5);
  };
  const int pen = canvas.pen_width(), colour = canvas.pen_colour();
  // With a box whose left is 100, the white line runs at 94 and the blue one at 96. Blue comes
  // second so that it stays whole where the two meet.
  ring(6, 1, rgb_colour(255, 255, 255));
  ring(4, 2, rgb_colour(0, 70, 200));
  canvas.set_pen_width(pen);
  canvas.set_pen_colour(colour);
}

}  // namespace amp
