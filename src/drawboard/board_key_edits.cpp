#include "drawboard/board_key_edits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <tuple>

#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_wires.h"
#include "drawboard/drawboard_render.h"
#include "drawboard/junction_nodes.h"
#include "drawboard/symbol_codes.h"
#include "drawboard/wire_route_checks.h"
#include "editing/area_descriptions.h"
#include "editing/settings_panel.h"
#include "model/services.h"
#include "model/text.h"
#include "model/ui_text.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"
#include "view/annotation_editing.h"

namespace amp {

namespace {

constexpr int kClear = 2;  // cells kept free round a symbol placed by key

// The words of each side's end, in TerminalSide order, the way out of the
// square from it, and the words of a wire's piece running that way.
struct SideRow {
  const char* words;
  Point out;
  const char* run;
};
constexpr std::array<SideRow, kTerminalSideCount> kSides{{
    {AMP_TEXT("BoardKeys", "左端"), {-1, 0}, AMP_TEXT("BoardKeys", "向左%1格")},
    {AMP_TEXT("BoardKeys", "右端"), {1, 0}, AMP_TEXT("BoardKeys", "向右%1格")},
    {AMP_TEXT("BoardKeys", "上端"), {0, -1}, AMP_TEXT("BoardKeys", "向上%1格")},
    {AMP_TEXT("BoardKeys", "下端"), {0, 1}, AMP_TEXT("BoardKeys", "向下%1格")},
}};

long long distance(Point a, Point b) { return std::llabs(1LL * a.x - b.x) + std::llabs(1LL * a.y - b.y); }

// Whether the straight piece from a to b (one axis) meets the closed box of cells l..r, t..b.
bool touches_box(Point a, Point b, int left, int top, int right, int bottom) {
  return std::max(a.x, b.x) >= left && std::min(a.x, b.x) <= right && std::max(a.y, b.y) >= top &&
         std::min(a.y, b.y) <= bottom;
}

bool square_is_free(const AppState& state, int x, int y) {
  for (const ComponentRecord& s : state.drawing_components)
    if (std::llabs(1LL * s.x - x) < kSymbolSquare + kClear &&
        std::llabs(1LL * s.y - y) < kSymbolSquare + kClear)
      return false;
  for (const WireRecord& wire : state.drawing_wires)
    for (std::size_t k = 1; k <= wire.points.size(); ++k)
      if (touches_box(wire.points.at(k), wire.points.at(k > 1 ? k - 1 : k), x, y, x + kSymbolSquare,
                      y + kSymbolSquare))
        return false;
  return true;
}

// The way each piece of a route runs, in order: what the route is like for
// the user, whatever the pieces' lengths.
std::vector<Point> run_directions(const std::vector<Point>& route) {
  std::vector<Point> ways;
  for (std::size_t k = 1; k < route.size(); ++k) ways.push_back(unit_step(route[k - 1], route[k]));
  return ways;
}

// The grid points a wire runs through, from its first point on, piece by
// piece (a bend ends one piece and starts the next).
std::vector<Point> wire_grid_points(const OneBased<Point>& points) {
  std::vector<Point> along;
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const Point a = k > 1 ? points.at(k - 1) : points.at(k), b = points.at(k);
    const Point step = unit_step(a, b);
    for (Point p = a;; p = {p.x + step.x, p.y + step.y}) {
      along.push_back(p);
      if (p == b) break;
    }
  }
  return along;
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

constexpr std::size_t kOfferedRoutes = 5;

// A point a wire may end at and the way out of it that the wire comes in along.
struct Target {
  Point point;
  Point out;
};

constexpr Point kWays[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Where a wire to `to` may end: at a symbol's end, straight into it; on a
// wire (a T), at any of its grid points but the symbols' ends, from any side
// the wire does not run to; the ones nearest `near` first.
std::vector<Target> route_targets(const AppState& state, const WireChoice& to, Point near) {
  if (to.part != 0) return {{to.hit.anchor, way_out(state, to)}};
  std::vector<Target> targets;
  const DrawingWireHit hit = find_drawing_wire_at_point(state, to.hit.anchor);
  if (hit.wire == 0) return targets;
  for (const Point p : wire_grid_points(state.drawing_wires.at(hit.wire).points))
    if (terminal_at_grid_point(state, p).empty())
      for (const Point out : kWays)
        if (!along_a_wire(state, p, stepped(p, out, 1))) targets.push_back({p, out});
  std::stable_sort(targets.begin(), targets.end(), [&](const Target& p, const Target& q) {
    return distance(p.point, near) < distance(q.point, near);
  });
  constexpr std::size_t kNearest = 16;
  if (targets.size() > kNearest) targets.resize(kNearest);
  return targets;
}

// Whether the straight piece of pixels a-b meets the box.
bool meets_box(Point a, Point b, const LabelBox& box) {
  return std::max(a.x, b.x) >= box.left && std::min(a.x, b.x) < box.right && std::max(a.y, b.y) >= box.top &&
         std::min(a.y, b.y) < box.bottom;
}

// A symbol's written name: what the user knows the symbol by, and the box it covers.
struct WrittenName {
  std::string symbol;
  LabelBox box;
};

// The symbols' written names, measured once for all the routes tried.
std::vector<WrittenName> written_names(const AppState& state) {
  ImageCanvas measure(1, 1);
  measure.set_font(canvas_font(state.default_annotation_font));
  std::vector<WrittenName> names;
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const Point at = symbol_pixel(state, i);
    const std::optional<LabelBox> box = drawboard_label_box(state, measure, i, at.x, at.y);
    if (box && box->right > box->left)
      names.push_back({symbol_words(state.drawing_components.at(i)).front(), *box});
  }
  return names;
}

// The symbols whose written names the route runs over.
std::vector<std::string> labels_under(const AppState& state, const std::vector<WrittenName>& written,
                                      const std::vector<Point>& route) {
  std::vector<std::string> names;
  for (const WrittenName& name : written)
    for (std::size_t k = 1; k < route.size(); ++k)
      if (meets_box(grid_point_pixel(state, route[k - 1]), grid_point_pixel(state, route[k]), name.box)) {
        names.push_back(name.symbol);
        break;
      }
  return names;
}

// A grid point of wire w that leads to no other wire and is no symbol's end; nothing when it has none.
std::optional<Point> wire_anchor(const AppState& state, std::size_t w) {
  for (const Point p : wire_grid_points(state.drawing_wires.at(w).points))
    if (find_drawing_wire_at_point(state, p).wire == w && terminal_at_grid_point(state, p).empty()) return p;
  return std::nullopt;
}

// A symbol's end by its terminal text: "R1右端".
std::string terminal_words(const AppState& state, const std::string& terminal) {
  for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
    const SymbolTerminals names = symbol_terminal_names(state, i);
    for (std::size_t side = 0; side < kTerminalSideCount; ++side)
      if (names[side] == terminal)
        //: A symbol's end: its title and the end's words ("R1右端").
        return with_args(ui_text("BoardKeys", "%1%2"), {symbol_words(state.drawing_components.at(i)).front(),
                                                        ui_text("BoardKeys", kSides[side].words)});
  }
  return terminal;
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
    start = {focused.x + kSymbolSquare + kClear, focused.y};
  }
  std::optional<Point> best;
  for (int y = 0; y + kSymbolSquare <= state.grid_rows; ++y) {
    for (int x = 0; x + kSymbolSquare <= state.grid_columns; ++x) {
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
  // Then the wires, for a T: the route ends at the point of the wire it reaches best.
  for (const std::size_t w : wires_in_reading_order(state))
    if (const std::optional<Point> anchor = wire_anchor(state, w))
      choices.others.push_back({0, TerminalHit{"", *anchor}, wire_title(state, w)});
  return choices;
}

std::vector<std::size_t> wires_in_reading_order(const AppState& state) {
  std::vector<std::size_t> order;
  for (std::size_t w = 1; w <= state.drawing_wires.size(); ++w)
    if (!state.drawing_wires.at(w).points.empty()) order.push_back(w);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Point p = state.drawing_wires.at(a).points.at(1), q = state.drawing_wires.at(b).points.at(1);
    return std::tie(p.y, p.x) < std::tie(q.y, q.x);
  });
  return order;
}

const JunctionNodeRecord* junction_node_at(const AppState& state, Point p) {
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes)
    if (node.point == p) return &node;
  return nullptr;
}

std::string end_words(const AppState& state, Point p) {
  const JunctionNodeRecord* node = junction_node_at(state, p);
  if (node == nullptr) return ui_text("BoardKeys", "空端");
  if (node->terminals.empty()) return ui_text("BoardKeys", "接点");
  std::vector<std::string> ends;
  for (const std::string& terminal : node->terminals) ends.push_back(terminal_words(state, terminal));
  return joined_texts(ends, ui_text("BoardKeys", "、"));
}

std::vector<std::string> ends_reached(const AppState& state, Point start, std::size_t skipped) {
  std::vector<std::string> ends;
  std::set<std::pair<int, int>> seen{{start.x, start.y}};
  std::vector<Point> next{start};
  while (!next.empty()) {
    const Point p = next.back();
    next.pop_back();
    for (std::size_t w = 1; w <= state.drawing_wires.size(); ++w) {
      const OneBased<Point>& points = state.drawing_wires.at(w).points;
      if (w == skipped || points.empty()) continue;
      const Point a = points.at(1), b = points.at(points.size());
      if (a != p && b != p) continue;
      const Point far = a == p ? b : a;
      if (!seen.insert({far.x, far.y}).second) continue;
      // Where only wires meet, the search goes on through the junction.
      if (const JunctionNodeRecord* node = junction_node_at(state, far); node && node->terminals.empty())
        next.push_back(far);
      else
        ends.push_back(end_words(state, far));
    }
  }
  return ends;
}

std::string wire_title(const AppState& state, std::size_t w) {
  const OneBased<Point>& points = state.drawing_wires.at(w).points;
  // A junction of wires alone is told by where its other wires lead, so that
  // two wires between junctions are told apart.
  const auto end = [&](Point p) {
    const JunctionNodeRecord* node = junction_node_at(state, p);
    if (node == nullptr || !node->terminals.empty()) return end_words(state, p);
    const std::vector<std::string> ends = ends_reached(state, p, w);
    if (ends.empty()) return end_words(state, p);
    return with_args(ui_text("BoardKeys", "接点（%1）"), {joined_texts(ends, ui_text("BoardKeys", "、"))});
  };
  return with_args(ui_text("BoardKeys", "导线，%1—%2"), {end(points.at(1)), end(points.at(points.size()))});
}

std::vector<BoardRoute> board_wire_routes(const AppState& state, const WireChoice& from,
                                          const WireChoice& to) {
  const Point a = from.hit.anchor, out_a = way_out(state, from);
  const std::vector<Target> targets = route_targets(state, to, stepped(a, out_a, 1));
  std::vector<BoardRoute> found;
  const std::vector<WrittenName> written = written_names(state);
  const auto consider = [&](std::initializer_list<Point> points, Point out_b) {
    BoardRoute route;
    route.points = tidied(points);
    if (!leaves_and_arrives(route.points, out_a, out_b)) return;
    const std::optional<int> crossings = route_crossings(state, route.points);
    if (!crossings) return;
    if (std::any_of(found.begin(), found.end(),
                    [&](const BoardRoute& r) { return r.points == route.points; }))
      return;
    route.crossings = *crossings;
    route.labels = labels_under(state, written, route.points);
    found.push_back(std::move(route));
  };
  for (const Target& target : targets) {
    const Point b = target.point, out_b = target.out;
    for (int da = 0; da <= kClear; ++da) {
      for (int db = 0; db <= kClear; ++db) {
        const Point ea = stepped(a, out_a, da), eb = stepped(b, out_b, db);
        consider({a, ea, {eb.x, ea.y}, eb, b}, out_b);
        consider({a, ea, {ea.x, eb.y}, eb, b}, out_b);
        // Round what lies between: out to a row or a column, along it, and back.
        for (int row = 0; row <= state.grid_rows; ++row)
          consider({a, ea, {ea.x, row}, {eb.x, row}, eb, b}, out_b);
        for (int column = 0; column <= state.grid_columns; ++column)
          consider({a, ea, {column, ea.y}, {column, eb.y}, eb, b}, out_b);
      }
    }
  }
  const auto rank = [](const BoardRoute& r) {
    return std::make_tuple(r.faults(), r.points.size(), route_length(r.points));
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](const BoardRoute& p, const BoardRoute& q) { return rank(p) < rank(q); });
  // The best of each way of running first (routes that differ most for the
  // user), then the next best, which cross or bend elsewhere: the user is
  // offered a choice even where every route runs the same way.
  std::vector<BoardRoute> offered;
  std::vector<bool> taken(found.size(), false);
  std::vector<std::vector<Point>> ways;
  for (std::size_t k = 0; k < found.size() && offered.size() < kOfferedRoutes; ++k) {
    std::vector<Point> way = run_directions(found[k].points);
    if (std::find(ways.begin(), ways.end(), way) != ways.end()) continue;
    ways.push_back(std::move(way));
    taken[k] = true;
    offered.push_back(found[k]);
  }
  for (std::size_t k = 0; k < found.size() && offered.size() < kOfferedRoutes; ++k)
    if (!taken[k]) offered.push_back(found[k]);
  std::stable_sort(offered.begin(), offered.end(),
                   [&](const BoardRoute& p, const BoardRoute& q) { return rank(p) < rank(q); });
  return offered;
}

bool board_route_asks(const std::vector<BoardRoute>& routes) {
  return !routes.empty() && routes.front().faults() > 0;
}

std::string route_words(const BoardRoute& route) {
  std::vector<std::string> words;
  for (std::size_t k = 1; k < route.points.size(); ++k) {
    const Point way = unit_step(route.points[k - 1], route.points[k]);
    for (const SideRow& side : kSides)
      if (side.out == way)
        words.push_back(with_args(ui_text("BoardKeys", side.run),
                                  {std::to_string(distance(route.points[k - 1], route.points[k]))}));
  }
  if (route.crossings > 0)
    words.push_back(with_args(ui_text("BoardKeys", "跨过%1条导线"), {std::to_string(route.crossings)}));
  for (const std::string& name : route.labels)
    words.push_back(with_args(ui_text("BoardKeys", "压住%1的名称"), {name}));
  return joined_texts(words, ui_text("WireChooser", "，"));
}

bool lay_board_wire(AppContext& context, const WireChoice& from, const WireChoice& to) {
  return lay_best_board_route(context, board_wire_routes(context.state, from, to), from, to);
}

std::vector<std::string> in_the_way(const AppState& state, const WireChoice& from, const WireChoice& to) {
  const Point a = from.hit.anchor, b = to.hit.anchor;
  const Point ea = stepped(a, way_out(state, from), 1),
              eb = to.part != 0 ? stepped(b, way_out(state, to), 1) : b;
  const std::size_t target = to.part == 0 ? find_drawing_wire_at_point(state, b).wire : 0;
  std::vector<std::string> names;
  const auto add = [&](std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  };
  // The plainest ways there: straight out of the end, one bend, straight in.
  for (const std::vector<Point>& route :
       {std::vector<Point>{a, ea, {eb.x, ea.y}, eb, b}, std::vector<Point>{a, ea, {ea.x, eb.y}, eb, b}}) {
    std::vector<Point> along{a};
    for (std::size_t k = 1; k < route.size(); ++k)
      for (Point p = route[k - 1]; p != route[k];) along.push_back(p = plus(p, unit_step(p, route[k])));
    for (std::size_t i = 1; i <= state.drawing_components.size(); ++i)
      for (std::size_t k = 1; k < route.size(); ++k)
        if (crosses_symbol_square(route[k - 1], route[k], state.drawing_components.at(i)))
          add(symbol_words(state.drawing_components.at(i)).front());
    for (std::size_t k = 1; k + 1 < along.size(); ++k) {
      const Point p = along[k];
      if (p == ea && along[k - 1] == a) {
        // Leaving the end: a wire already there stands in the way.
        if (const std::size_t w = find_drawing_wire_at_point(state, p).wire;
            w != 0 && along_a_wire(state, a, p))
          add(wire_title(state, w));
        continue;
      }
      for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
        const SymbolTerminals ends = symbol_terminal_names(state, i);
        const ComponentRecord& s = state.drawing_components.at(i);
        for (std::size_t side = 0; side < kTerminalSideCount && p != b; ++side)
          if (!ends[side].empty() && terminal_point(s.x, s.y, static_cast<TerminalSide>(side)) == p)
            add(symbol_words(s).front());
      }
      const DrawingWireHit hit = find_drawing_wire_at_point(state, p);
      if (hit.wire != 0 && hit.wire != target && (hit.kind == 1 || along_a_wire(state, p, along[k + 1])))
        add(wire_title(state, hit.wire));
    }
  }
  return names;
}

bool lay_best_board_route(AppContext& context, const std::vector<BoardRoute>& routes, const WireChoice& from,
                          const WireChoice& to) {
  if (routes.empty()) {
    const AppState& state = context.state;
    const std::vector<std::string> names = in_the_way(state, from, to);
    const std::string far = to.part != 0 ? terminal_words(state, to.hit.terminal) : to.title;
    const std::vector<std::string> ends{terminal_words(state, from.hit.terminal), far};
    context.services.message_box(
        names.empty() ? with_args(ui_text("BoardKeys",
                                          "无法沿格线自动连%1和%2（这一端已连着导线：可连到那条导线上），"
                                          "请换一端或用鼠标画。"),
                                  {ends[0], ends[1]})
                      : with_args(ui_text("BoardKeys",
                                          "无法沿格线自动连%1和%2（路上有%3挡着，或这一端已连着导线：可连到"
                                          "那条导线上），请换一端或用鼠标画。"),
                                  {ends[0], ends[1], joined_texts(names, ui_text("BoardKeys", "、"))}),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  lay_board_route(context, routes.front().points);
  return true;
}

void lay_board_route(AppContext& context, const std::vector<Point>& route) {
  AppState& state = context.state;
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
}

}  // namespace amp
