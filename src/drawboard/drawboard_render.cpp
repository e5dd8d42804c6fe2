#include "drawboard/drawboard_render.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/drawboard_symbols.h"
#include "drawboard/symbol_codes.h"
#include "model/text.h"
#include "platform/app_state.h"
#include "platform/canvas.h"
#include "view/annotation_editing.h"
#include "view/arrows.h"
#include "view/labels.h"

namespace amp {

namespace {

constexpr int kBlack = rgb_colour(0, 0, 0);
constexpr int kWhite = rgb_colour(255, 255, 255);
constexpr int kGridDark = rgb_colour(192, 192, 192);
constexpr int kGridLight = rgb_colour(236, 236, 236);
constexpr int kJunctionDotRadius = 3;

// Pixels computed from positions read from files stay far outside any canvas
// instead of overflowing.
constexpr long long kFarPixel = 1LL << 24;
int pixel(long long value) { return static_cast<int>(std::clamp(value, -kFarPixel, kFarPixel)); }

// Canvas pixel of a grid line crossing, with the pan offset.
int grid_pixel(int origin, int index, int cell, int pan) { return pixel(origin + 1LL * index * cell + pan); }

Point panned_pixel(const GlobalState& state, Point p) {
  return {grid_pixel(state.grid_origin_x, p.x, state.grid_cell_width, state.drawing_pan_x),
          grid_pixel(state.grid_origin_y, p.y, state.grid_cell_height, state.drawing_pan_y)};
}

// Count of whole cells that fit (made even) and the centred origin, for one axis.
void fit_grid_axis(int size, int margin, int cell, int& count, int& origin) {
  const long long inner = 1LL * size - 2LL * margin;
  count = cell > 0 ? static_cast<int>(inner / cell) : 0;
  if (count % 2 != 0) --count;
  origin = pixel(margin + (inner - 1LL * cell * count) / 2);
}

// Where the label of each group of codes is written, relative to the square,
// and for meters and motors the point inside the circle.
struct LabelGroup {
  std::array<int, 12> codes;  // 0 fills the rest
  int dx, dy;
  std::array<int, 7> circle_codes;
};

constexpr std::array<LabelGroup, 6> kLabelGroups{{
    {{5, 6, 21, 33, 35, 36, 39, 40, 43, 44, 47, 48}, 41, 1, {33, 35, 36, 39, 40, 43, 44}},
    {{7, 8, 22, 34, 37, 38, 41, 42, 45, 46, 49, 50}, 41, 1, {34, 37, 38, 41, 42, 45, 46}},
    {{9, 10, 11, 23, 29, 51, 52}, 20, 40, {}},
    {{12, 13, 14, 25, 27, 30, 53, 54}, 20, 1, {}},
    {{15, 16, 17, 26, 28, 31, 55, 56}, 40, 20, {}},
    {{18, 19, 20, 24, 32, 57, 58}, 0, 20, {}},
}};
constexpr int kCircleCentre = 30;  // a meter's or motor's circle, from its square's corner
// The widest name written inside that circle: its ring's inner edge lies 13 px
// from the middle, and the name keeps 2 px from it on either side.
constexpr int kCircleText = 22;

template <std::size_t N>
bool holds(const std::array<int, N>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool is_motor_or_meter(int code) { return code >= 33 && code <= 46; }
bool is_meter(int code) { return code >= 35 && code <= 46; }

// The circle without a letter that replaces a motor's or meter's picture when
// its name is written inside.
int blank_circle_picture(int code) { return code <= 34 ? code + 26 : 61 + (code - 35) % 4; }

// The letter that the picture of a motor or meter family shows.
std::string_view family_letter(int code) {
  if (code <= 34) return "M";
  if (code <= 38) return "G";
  if (code <= 42) return "A";
  return "V";
}

// A short ASCII name of a motor or meter is written inside its circle.
bool name_fits_circle(const GlobalState& state, const ComponentRecord& symbol) {
  return state.drawing_names_in_circle == 1 && symbol.label_ascii == 1 && gbk_size(symbol.label) <= 2;
}

// The one-letter name written over the blank circle in place of the family's letter.
void draw_circle_letter(Canvas& canvas, const std::string& letter, int x, int y) {
  CanvasFont font;
  font.face = "华文中宋";
  font.size = 17;
  canvas.set_font(font);
  canvas.set_text_colour(kBlack);
  canvas.text(x + 22, y + 17, letter);
}

void set_pen(Canvas& canvas, int type, int width, int colour) {
  canvas.set_pen_type(type);
  canvas.set_pen_width(width);
  canvas.set_pen_colour(colour);
}

// What a symbol shows: its picture, or a letter over a blank circle, and
// whether its name is written beside it or inside its circle.
struct SymbolLook {
  int picture;
  std::string letter;
  bool label;
};

SymbolLook symbol_look(const GlobalState& state, const ComponentRecord& symbol) {
  const int code = symbol.word19;
  const std::string& label = symbol.label;
  SymbolLook look{code, "", state.drawing_names_visible == 1};
  if (!(look.label && is_motor_or_meter(code) && name_fits_circle(state, symbol))) return look;
  const int size = gbk_size(label);
  if (size == 0) {
    look.label = false;  // nothing to write; the symbol keeps its own picture
  } else if (size == 1) {
    look.label = false;
    if (label != family_letter(code)) {
      look.picture = blank_circle_picture(code);
      look.letter = label;
    }
  } else {
    look.picture = blank_circle_picture(code);
  }
  return look;
}

// The symbol without its name: its picture or circle letter, its hidden
// poles painted out and its terminal stubs.
void draw_symbol_body(const AppState& state, Canvas& canvas, std::size_t index, int x, int y) {
  const ComponentRecord& symbol = state.drawing_components.at(index);
  const SymbolLook look = symbol_look(state, symbol);
  canvas.picture(x + 1, y + 1, picture_at(state.drawing_symbol_pictures, look.picture));
  if (!look.letter.empty()) draw_circle_letter(canvas, look.letter, x, y);
  if (state.drawing_poles_visible == 0 && is_meter(symbol.word19)) {
    set_pen(canvas, kPenSolid, 1, kWhite);
    for (const PoleMarkLine& l : kPoleMarks[static_cast<std::size_t>(symbol_pole_marks(symbol.word19))])
      canvas.line(x + l.x1, y + l.y1, x + l.x2, y + l.y2);
  }
  draw_symbol_strokes(state, canvas, index, x, y);
}

void draw_wire_points(const GlobalState& state, Canvas& canvas, const WireRecord& wire) {
  canvas.set_pen_colour(wire.colour);
  for (std::size_t k = 2; k <= wire.points.size(); ++k)
    draw_drawboard_wires(state, canvas, wire.points.at(k - 1), wire.points.at(k));
}

void draw_board_arrow(Canvas& canvas, const ArrowRecord& arrow, int x, int y) {
  draw_arrow(canvas, arrow.type, arrow.colour, arrow.head_length, arrow.shaft_width, x, y, arrow.dx,
             arrow.dy);
}

void draw_grid(const GlobalState& state, Canvas& canvas) {
  if (state.grid_visible != 1 || state.grid_columns < 1 || state.grid_rows < 1) return;
  const int left = state.grid_origin_x;
  const int top = state.grid_origin_y;
  const int right = grid_pixel(left, state.grid_columns, state.grid_cell_width, 0);
  const int bottom = grid_pixel(top, state.grid_rows, state.grid_cell_height, 0);
  for (int i = 0; i <= state.grid_rows; ++i) {
    canvas.set_pen_colour(i % 2 == 0 ? kGridDark : kGridLight);
    const int y = grid_pixel(top, i, state.grid_cell_height, 0);
    canvas.line(left, y, right, y);
  }
  for (int i = 0; i <= state.grid_columns; ++i) {
    canvas.set_pen_colour(i % 2 == 0 ? kGridDark : kGridLight);
    const int x = grid_pixel(left, i, state.grid_cell_width, 0);
    canvas.line(x, top, x, bottom);
  }
}

// The dragged item, drawn last so that it lies on top: an arrow, else an annotation, else a symbol.
void draw_dragged_item(const AppState& state, Canvas& canvas) {
  const int x = state.drawing_drag_x;
  const int y = state.drawing_drag_y;
  if (state.arrow_dragging == 1) {
    if (state.drawing_arrows.contains_index(state.dragged_arrow))
      draw_board_arrow(canvas, state.drawing_arrows.at(static_cast<std::size_t>(state.dragged_arrow)), x, y);
  } else if (state.annotation_dragging == 1) {
    if (state.drawing_annotations.contains_index(state.dragged_annotation))
      draw_drawboard_annotations(
          state, canvas, state.drawing_annotations.at(static_cast<std::size_t>(state.dragged_annotation)), 1,
          x, y);
  } else if (state.symbol_dragging == 1) {
    if (state.drawing_components.contains_index(state.selected_symbol))
      draw_drawboard_symbols(state, canvas, static_cast<std::size_t>(state.selected_symbol), x, y);
  }
}

// The canvas size the grid is fitted to: the canvas's, or more on the side
// where the drawing reaches beyond it (it was drawn in a larger window), so
// that the grid lies under the whole drawing and the scroll bars reach it.
Point grid_room(const GlobalState& state, int width, int height) {
  long long columns = 0, rows = 0;
  const auto reach = [&](long long column, long long row) {
    columns = std::max(columns, column);
    rows = std::max(rows, row);
  };
  for (const ComponentRecord& s : state.drawing_components) reach(1LL * s.x + 2, 1LL * s.y + 2);
  for (const WireRecord& w : state.drawing_wires)
    for (const Point& p : w.points) reach(p.x, p.y);
  const long long cw = std::max(state.grid_cell_width, 1), ch = std::max(state.grid_cell_height, 1);
  for (const AnnotationRecord& a : state.drawing_annotations)
    reach((1LL * a.x + a.width + cw - 1) / cw, (1LL * a.y + a.height + ch - 1) / ch);
  for (const ArrowRecord& a : state.drawing_arrows)
    reach((std::max(1LL * a.start_x, 1LL * a.start_x + a.dx) + cw - 1) / cw,
          (std::max(1LL * a.start_y, 1LL * a.start_y + a.dy) + ch - 1) / ch);
  const auto room = [&](int size, long long cells, long long cell) {
    const long long even = std::min(cells + cells % 2, kFarPixel / cell);
    return pixel(std::max<long long>(size, 2LL * state.grid_margin + cell * even));
  };
  return {room(width, columns, cw), room(height, rows, ch)};
}

bool left_out(int dragging, int dragged, std::size_t i) {
  return dragging == 1 && dragged >= 1 && static_cast<std::size_t>(dragged) == i;
}

}  // namespace

void compute_drawboard_grid(GlobalState& state, int width, int height) {
  fit_grid_axis(height, state.grid_margin, state.grid_cell_height, state.grid_rows, state.grid_origin_y);
  fit_grid_axis(width, state.grid_margin, state.grid_cell_width, state.grid_columns, state.grid_origin_x);
}

void ensure_drawboard_symbols(AppState& state) {
  if (state.drawing_symbol_pictures.empty()) state.drawing_symbol_pictures = paint_drawboard_symbols();
}

void paint_drawboard(AppState& state, Canvas& canvas) {
  canvas.clear(kWhite);
  canvas.set_text_colour(kBlack);
  canvas.set_font(canvas_font(state.default_annotation_font));
  set_pen(canvas, kPenDot, 1, kBlack);
  const Point room = grid_room(state, canvas.width(), canvas.height());
  compute_drawboard_grid(state, room.x, room.y);
  draw_grid(state, canvas);

  set_pen(canvas, kPenSolid, 2, kBlack);
  // Every symbol, then every name, so that no symbol beside a name covers it.
  for (const bool names : {false, true}) {
    for (std::size_t i = 1; i <= state.drawing_components.size(); ++i) {
      if (left_out(state.symbol_dragging, state.selected_symbol, i)) continue;
      const ComponentRecord& symbol = state.drawing_components.at(i);
      const int x = grid_pixel(state.grid_origin_x, symbol.x, state.grid_cell_width, state.drawing_pan_x);
      const int y = grid_pixel(state.grid_origin_y, symbol.y, state.grid_cell_height, state.drawing_pan_y);
      if (!names)
        draw_symbol_body(state, canvas, i, x, y);
      else if (symbol_look(state, symbol).label)
        draw_drawboard_labels(state, canvas, i, x, y);
    }
  }
  for (const WireRecord& wire : state.drawing_wires) draw_wire_points(state, canvas, wire);
  draw_wire_points(state, canvas, state.drawing_wire_in_progress);

  canvas.set_pen_colour(kBlack);
  canvas.set_brush(kBlack);
  for (const JunctionNodeRecord& node : state.drawing_junction_nodes) {
    if (node.dot != 1) continue;
    const Point p = panned_pixel(state, node.point);
    canvas.ellipse(p.x - kJunctionDotRadius, p.y - kJunctionDotRadius, p.x + kJunctionDotRadius,
                   p.y + kJunctionDotRadius);
  }

  for (std::size_t i = 1; i <= state.drawing_annotations.size(); ++i) {
    if (left_out(state.annotation_dragging, state.dragged_annotation, i)) continue;
    draw_drawboard_annotations(state, canvas, state.drawing_annotations.at(i), 0, 0, 0);
  }
  for (std::size_t i = 1; i <= state.drawing_arrows.size(); ++i) {
    if (left_out(state.arrow_dragging, state.dragged_arrow, i)) continue;
    const ArrowRecord& arrow = state.drawing_arrows.at(i);
    draw_board_arrow(canvas, arrow, pixel(1LL * state.grid_origin_x + arrow.start_x + state.drawing_pan_x),
                     pixel(1LL * state.grid_origin_y + arrow.start_y + state.drawing_pan_y));
  }
  if (state.drawing_arrow_active == 1) {
    draw_arrow(canvas, state.drawing_sheet.arrow_style.type, state.drawing_sheet.colour,
               state.drawing_sheet.arrow_style.head_length, state.drawing_sheet.arrow_style.shaft_width,
               state.drawing_press_x, state.drawing_press_y,
               pixel(1LL * state.drawing_arrow_end_x - state.drawing_press_x),
               pixel(1LL * state.drawing_arrow_end_y - state.drawing_press_y));
  }
  draw_dragged_item(state, canvas);
}

void draw_drawboard_symbols(const AppState& state, Canvas& canvas, std::size_t index, int x, int y) {
  draw_symbol_body(state, canvas, index, x, y);
  if (symbol_look(state, state.drawing_components.at(index)).label)
    draw_drawboard_labels(state, canvas, index, x, y);
}

namespace {

const LabelGroup* label_group(int code) {
  const auto group = std::find_if(kLabelGroups.begin(), kLabelGroups.end(),
                                  [code](const LabelGroup& g) { return code != 0 && holds(g.codes, code); });
  return group == kLabelGroups.end() ? nullptr : &*group;
}

}  // namespace

bool code_shows_label(int code) { return label_group(code) != nullptr; }

namespace {

// Where symbol i's name is written and in what style.
struct LabelPlace {
  Point at;
  const LabelStyle* style;
};

// Where symbol i's name is written from its square's top-left pixel (x, y),
// in the names' font, which it sets; nothing for a code that shows no name.
std::optional<LabelPlace> label_place(const GlobalState& state, Canvas& canvas, std::size_t index, int x,
                                      int y) {
  const ComponentRecord& symbol = state.drawing_components.at(index);
  const int code = symbol.word19;
  const LabelGroup* group = label_group(code);
  if (group == nullptr) return std::nullopt;
  CanvasFont font = canvas.font();
  font.face = "宋体";
  font.italic = font.underline = font.strike_out = false;
  canvas.set_font(font);
  if (!(name_fits_circle(state, symbol) && holds(group->circle_codes, code)))
    return LabelPlace{{x + group->dx, y + group->dy}, &board_label_style(symbol.label_ascii)};
  // Inside the circle the name, with its subscript, is centred on the circle's
  // middle in the largest style that leaves a gap to its ring.
  const std::span<const LabelStyle> styles = circle_label_styles();
  const auto fits = [&](const LabelStyle& style) {
    const LabelBox box = label_box(canvas, symbol.label, style, 0, 0);
    return box.right - box.left <= kCircleText;
  };
  const auto fitting = std::find_if(styles.begin(), styles.end(), fits);
  const LabelStyle* style = fitting != styles.end() ? &*fitting : &styles.back();
  const LabelBox box = label_box(canvas, symbol.label, *style, 0, 0);
  return LabelPlace{
      {x + kCircleCentre - (box.left + box.right) / 2, y + kCircleCentre - (box.top + box.bottom) / 2},
      style};
}

}  // namespace

void draw_drawboard_labels(const GlobalState& state, Canvas& canvas, std::size_t index, int x, int y) {
  const std::optional<LabelPlace> place = label_place(state, canvas, index, x, y);
  if (!place) return;
  canvas.set_text_colour(kBlack);
  const ComponentRecord& symbol = state.drawing_components.at(index);
  draw_label_with_subscript(canvas, symbol.label, *place->style, place->at.x, place->at.y);
}

std::optional<LabelBox> drawboard_label_box(const GlobalState& state, Canvas& canvas, std::size_t index,
                                            int x, int y) {
  if (state.drawing_names_visible != 1) return std::nullopt;
  const CanvasFont font = canvas.font();
  const std::optional<LabelPlace> place = label_place(state, canvas, index, x, y);
  canvas.set_font(font);
  if (!place) return std::nullopt;
  const ComponentRecord& symbol = state.drawing_components.at(index);
  return label_box(canvas, symbol.label, *place->style, place->at.x, place->at.y);
}

void draw_symbol_strokes(const GlobalState& state, Canvas& canvas, std::size_t index, int x, int y) {
  const int code = state.drawing_components.at(index).word19;
  const int w = state.grid_cell_width;
  const int h = state.grid_cell_height;
  // One stub per side, in the order of TerminalSide: left, right, top, bottom.
  const std::array<std::array<int, 4>, kTerminalSideCount> stubs{{
      {x - 1, y + h, x + 1, y + h},
      {x + 2 * w - 2, y + h, x + 2 * w, y + h},
      {x + w, y - 1, x + w, y + 1},
      {x + w, y + 2 * h - 2, x + w, y + 2 * h},
  }};
  set_pen(canvas, kPenSolid, 2, kBlack);
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    if (!code_has_terminal(code, static_cast<TerminalSide>(side))) continue;
    canvas.line(stubs[side][0], stubs[side][1], stubs[side][2], stubs[side][3]);
  }
}

void draw_drawboard_wires(const GlobalState& state, Canvas& canvas, Point a, Point b) {
  const Point pa = panned_pixel(state, a);
  const Point pb = panned_pixel(state, b);
  Point from = pa;
  Point to = pb;
  // A straight segment reaches 1 px beyond its upper or left end, so that it
  // meets a segment turning the corner there without a notch.
  if (a.x == b.x && a.y != b.y) {
    (a.y < b.y ? from : to).y -= 1;
  } else if (a.y == b.y && a.x != b.x) {
    (a.x < b.x ? from : to).x -= 1;
  }
  canvas.line(from.x, from.y, to.x, to.y);
}

void draw_drawboard_annotations(const GlobalState& state, Canvas& canvas, const AnnotationRecord& annotation,
                                int dragged, int x, int y) {
  AnnotationRecord placed = annotation;
  placed.x = dragged == 1 ? x : pixel(1LL * state.grid_origin_x + annotation.x + state.drawing_pan_x);
  placed.y = dragged == 1 ? y : pixel(1LL * state.grid_origin_y + annotation.y + state.drawing_pan_y);
  draw_annotation_text(canvas, placed);
}

}  // namespace amp
