#include "drawboard/board_key_edits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <tuple>

#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_wires.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "editing/area_descriptions.h"
#include "editing/settings_panel.h"
#include "model/services.h"
#include "model/text.h"
#include "model/ui_text.h"
#include "platform/app_state.h"

namespace amp {

namespace {

constexpr int kSquare = 2;  // a symbol's square, in cells
constexpr int kClear = 2;   // cells kept free round a symbol placed by key

// The words of each side's end, in TerminalSide order, and the way out of the square from it.
struct SideRow {
  const char* words;
  Point out;
};
constexpr std::array<SideRow, kTerminalSideCount> kSides{{
    {AMP_TEXT("BoardKeys", "左端"), {-1, 0}},
    {AMP_TEXT("BoardKeys", "右端"), {1, 0}},
    {AMP_TEXT("BoardKeys", "上端"), {0, -1}},
    {AMP_TEXT("BoardKeys", "下端"), {0, 1}},
}};

long long distance(Point a, Point b) { return std::llabs(1LL * a.x - b.x) + std::llabs(1LL * a.y - b.y); }

// Whether the straight piece from a to b (one axis) meets the closed box of cells l..r, t..b.
bool touches_box(Point a, Point b, int left, int top, int right, int bottom) {
  return std::max(a.x, b.x) >= left && std::min(a.x, b.x) <= right && std::max(a.y, b.y) >= top &&
         std::min(a.y, b.y) <= bottom;
}

// Whether the piece passes through the inside of a symbol's square (running
// along its edge or leaving from an end on its side does not).
bool crosses_square(Point a, Point b, const ComponentRecord& s) {
  const long long l = s.x, t = s.y, r = 1LL * s.x + kSquare, btm = 1LL * s.y + kSquare;
  if (a.y == b.y) return l < std::max(a.x, b.x) && std::min(a.x, b.x) < r && t < a.y && a.y < btm;
  return t < std::max(a.y, b.y) && std::min(a.y, b.y) < btm && l < a.x && a.x < r;
}

bool square_is_free(const AppState& state, int x, int y) {
  for (const ComponentRecord& s : state.drawing_components)
    if (std::llabs(1LL * s.x - x) < kSquare + kClear && std::llabs(1LL * s.y - y) < kSquare + kClear)
      return false;
  for (const WireRecord& wire : state.drawing_wires)
    for (std::size_t k = 1; k <= wire.points.size(); ++k)
      if (touches_box(wire.points.at(k), wire.points.at(k > 1 ? k - 1 : k), x, y, x + kSquare, y + kSquare))
        return false;
  return true;
}

bool inside_grid(const AppState& state, Point p) {
  return p.x >= 0 && p.y >= 0 && p.x <= state.grid_columns && p.y <= state.grid_rows;
}

// A bend the wire tool would end the wire at: on a wire or at a symbol's end.
bool catches(const AppState& state, Point p) {
  return find_drawing_wire_at_point(state, p).wire != 0 || !terminal_at_grid_point(state, p).empty();
}

bool route_is_clear(const AppState& state, const std::vector<Point>& route) {
  for (std::size_t k = 0; k < route.size(); ++k) {
    if (!inside_grid(state, route[k])) return false;
    if (k > 0 && k + 1 < route.size() && catches(state, route[k])) return false;
    if (k == 0) continue;
    const Point a = route[k - 1], b = route[k];
    if (a.x != b.x && a.y != b.y) return false;
    for (const ComponentRecord& s : state.drawing_components)
      if (crosses_square(a, b, s)) return false;
    // Nor over an end it does not join, which would look joined.
    for (long long t = 1, n = distance(a, b); t < n; ++t) {
      const Point p{static_cast<int>(a.x + (b.x - a.x) * t / n), static_cast<int>(a.y + (b.y - a.y) * t / n)};
      if (!terminal_at_grid_point(state, p).empty()) return false;
    }
  }
  return true;
}

// The route without repeated points and without points in the middle of a straight run.
std::vector<Point> tidied(const std::vector<Point>& route) {
  std::vector<Point> kept;
  for (const Point p : route) {
    if (!kept.empty() && kept.back() == p) continue;
    if (kept.size() >= 2) {
      const Point a = kept[kept.size() - 2], b = kept.back();
      if ((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)) kept.pop_back();
    }
    kept.push_back(p);
  }
  return kept;
}

long long route_length(const std::vector<Point>& route) {
  long long length = 0;
  for (std::size_t k = 1; k < route.size(); ++k) length += distance(route[k - 1], route[k]);
  return length;
}

// A wire leaves an end straight out of its symbol's square and comes into
// the other end straight in, never along the square's edge.
bool leaves_and_arrives(const std::vector<Point>& route, Point out_a, Point out_b) {
  if (route.size() < 2) return true;
  const auto direction = [](Point p, Point q) {
    return Point{(q.x > p.x) - (q.x < p.x), (q.y > p.y) - (q.y < p.y)};
  };
  return direction(route[0], route[1]) == out_a &&
         direction(route[route.size() - 2], route.back()) == Point{-out_b.x, -out_b.y};
}

Point stepped(Point p, Point out, int cells) { return {p.x + out.x * cells, p.y + out.y * cells}; }

// The way out of the square from the symbol's end that the choice holds.
Point way_out(const AppState& state, const WireChoice& choice) {
  const ComponentRecord& s = state.drawing_components.at(choice.part);
  for (std::size_t side = 0; side < kTerminalSideCount; ++side)
    if (terminal_point(s.x, s.y, static_cast<TerminalSide>(side)) == choice.hit.anchor)
      return kSides[side].out;
  return {};
}

}  // namespace

std::vector<std::size_t> symbols_in_reading_order(const AppState& state) {
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const ComponentRecord &p = state.drawing_components.at(a), &q = state.drawing_components.at(b);
    return std::tie(p.y, p.x) < std::tie(q.y, q.x);
  });
  return order;
}

std::optional<Point> free_symbol_square(const AppState& state) {
  Point start{kClear, kClear};
  if (state.drawing_components.contains_index(state.selected_symbol)) {
    const ComponentRecord& focused =
        state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol));
    start = {focused.x + kSquare + kClear, focused.y};
  }
  std::optional<Point> best;
  for (int y = 0; y + kSquare <= state.grid_rows; ++y) {
    for (int x = 0; x + kSquare <= state.grid_columns; ++x) {
      if (best && distance({x, y}, start) >= distance(*best, start)) continue;
      if (square_is_free(state, x, y)) best = Point{x, y};
    }
  }
  return best;
}

bool place_symbol_by_key(AppContext& context, Kind kind) {
  AppState& state = context.state;
  const std::optional<Point> square = free_symbol_square(state);
  if (!square) {
    context.services.message_box(ui_text("BoardKeys", "绘图区没有空处放置新符号。"), MessageTitle::Hint,
                                 MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  const std::size_t before = state.drawing_components.size();
  choose_drawboard_tool(context, placing(kind));
  // The placing tool's press on the square's middle puts the square there.
  const Point middle = grid_point_pixel(state, *square);
  handle_drawboard_press(context, middle.x + state.grid_cell_width, middle.y + state.grid_cell_height);
  if (state.drawing_tool.tool != Tool::Select) drawboard_select_tool_reset(context);
  if (state.drawing_components.size() == before) return false;
  state.selected_symbol = static_cast<int>(state.drawing_components.size());
  state.drawing_focused = true;
  show_component_panel(context, Board::Drawing, state.selected_symbol);
  render_drawboard(context);
  return true;
}

WireChoices board_wire_choices(const AppState& state, std::size_t symbol) {
  WireChoices choices;
  const auto add = [&](std::size_t i, std::vector<WireChoice>& into) {
    const ComponentRecord& s = state.drawing_components.at(i);
    const SymbolTerminals names = symbol_terminal_names(state, i);
    const std::vector<std::string> said = symbol_words(s);
    for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
      if (names[side].empty()) continue;
      std::vector<std::string> words = said;
      words.push_back(ui_text("BoardKeys", kSides[side].words));
      TerminalHit hit{names[side], terminal_point(s.x, s.y, static_cast<TerminalSide>(side))};
      into.push_back({i, std::move(hit), joined_texts(words, ui_text("WireChooser", "，"))});
    }
  };
  add(symbol, choices.own);
  for (const std::size_t i : symbols_in_reading_order(state))
    if (i != symbol) add(i, choices.others);
  return choices;
}

std::vector<Point> board_wire_route(const AppState& state, const WireChoice& from, const WireChoice& to) {
  const Point a = from.hit.anchor, b = to.hit.anchor;
  const Point out_a = way_out(state, from), out_b = way_out(state, to);
  std::vector<Point> best;
  const auto consider = [&](std::initializer_list<Point> points) {
    const std::vector<Point> route = tidied(points);
    if (!route_is_clear(state, route) || !leaves_and_arrives(route, out_a, out_b)) return;
    if (best.empty() ||
        std::make_pair(route.size(), route_length(route)) < std::make_pair(best.size(), route_length(best)))
      best = route;
  };
  for (int da = 0; da <= kClear; ++da) {
    for (int db = 0; db <= kClear; ++db) {
      const Point ea = stepped(a, out_a, da), eb = stepped(b, out_b, db);
      consider({a, ea, {eb.x, ea.y}, eb, b});
      consider({a, ea, {ea.x, eb.y}, eb, b});
      // Round what lies between: out to a row or a column, along it, and back.
      for (int row = 0; row <= state.grid_rows; ++row) consider({a, ea, {ea.x, row}, {eb.x, row}, eb, b});
      for (int column = 0; column <= state.grid_columns; ++column)
        consider({a, ea, {column, ea.y}, {column, eb.y}, eb, b});
    }
  }
  return best;
}

bool lay_board_wire(AppContext& context, const WireChoice& from, const WireChoice& to) {
  AppState& state = context.state;
  const std::vector<Point> route = board_wire_route(state, from, to);
  if (route.empty()) {
    context.services.message_box(
        ui_text("BoardKeys", "无法沿格线自动连这条线（路上有符号或导线挡着），请用鼠标画。"),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  const int focused = state.selected_symbol;
  choose_drawboard_tool(context, {Tool::Wire});
  for (const Point p : route) {
    const Point at = grid_point_pixel(state, p);
    handle_drawboard_press(context, at.x, at.y);
  }
  if (state.drawing_wire_active == 1) end_drawboard_wire(context);
  drawboard_select_tool_reset(context);
  if (state.drawing_components.contains_index(focused)) {
    state.selected_symbol = focused;
    state.drawing_focused = true;
    show_component_panel(context, Board::Drawing, focused);
  }
  render_drawboard(context);
  return true;
}

}  // namespace amp
