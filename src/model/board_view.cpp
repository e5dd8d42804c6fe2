/*
 * Converts points between board and window coordinates at a percent zoom and a scroll, and picks
 * zooms and scrolls for zooming about a point or fitting a box. The arithmetic runs in long long
 * or double and is clamped back to int at the end. Views are plain values: functions return a new
 * one and keep no state. Only the zoom goes through the settings store, so a stored view comes
 * back unscrolled.
 */
#include "model/board_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "model/numbers.h"
#include "model/services.h"

namespace amp {
namespace {

int clamp_to_int(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// floor(a / b) for b > 0.
long long floor_div(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

long long scroll_limit(long long content, int zoom, int window) {
  return std::max(0LL, floor_div(content * zoom, 100) - window);
}

// The lower bound is at most 0 and the upper at least 0, so the clamp's range is valid even when
// the content is smaller than the window.
int scrolled_within(int scroll, int from, int to, int zoom, int window) {
  const long long first = std::min(0LL, BoardView{zoom, 0, 0}.zoomed(from));
  return static_cast<int>(std::clamp<long long>(scroll, first, scroll_limit(to, zoom, window)));
}

}  // namespace

// Rounded up, so that the window pixel where a board pixel starts maps back to it from 100 % up.
long long BoardView::zoomed(long long board) const { return -floor_div(-board * zoom, 100); }

// Flooring, unlike plain division, also rounds negative positions down, so pixels left of the
// origin don't share board pixel 0. At 150 %, board pixel 1 starts at window pixel 2 (1.5 rounded
// up), and 2 maps back to floor(200 / 150) = 1.
Point BoardView::to_board(int x, int y) const {
  return {clamp_to_int(floor_div((static_cast<long long>(x) + scroll_x) * 100, zoom)),
          clamp_to_int(floor_div((static_cast<long long>(y) + scroll_y) * 100, zoom))};
}

Point BoardView::to_window(Point p) const {
  return {clamp_to_int(zoomed(p.x) - scroll_x), clamp_to_int(zoomed(p.y) - scroll_y)};
}

// Rounds to the nearest step counted from kMinZoom: 112 gives 100, 113 gives 125.
int valid_zoom(long long zoom) {
  const long long within = std::clamp<long long>(zoom, kMinZoom, kMaxZoom);
  return static_cast<int>(kMinZoom + (within - kMinZoom + kZoomStep / 2) / kZoomStep * kZoomStep);
}

int zoom_step_in(int zoom) {
  const int below = kMinZoom + floor_div(std::max(zoom, kMinZoom) - kMinZoom, kZoomStep) * kZoomStep;
  return std::min(below + kZoomStep, kMaxZoom);
}

// Rounds up to a step before stepping down, so 110 goes to 125 and then 100, while 100 itself goes
// to 75.
int zoom_step_out(int zoom) {
  const int above = kMinZoom + (std::max(zoom, kMinZoom) - kMinZoom + kZoomStep - 1) / kZoomStep * kZoomStep;
  return std::clamp(above - kZoomStep, kMinZoom, kMaxZoom);
}

BoardView scrolled_within(BoardView view, Point from, Point to, Point window) {
  view.scroll_x = scrolled_within(view.scroll_x, from.x, to.x, view.zoom, window.x);
  view.scroll_y = scrolled_within(view.scroll_y, from.y, to.y, view.zoom, window.y);
  return view;
}

BoardView zoomed_about(const BoardView& view, int zoom, int x, int y, Point from, Point to, Point window) {
  // The board point under the pointer, to a fraction of a pixel.
  const double board_x = (static_cast<double>(x) + view.scroll_x) * 100.0 / view.zoom;
  const double board_y = (static_cast<double>(y) + view.scroll_y) * 100.0 / view.zoom;
  BoardView result{zoom, 0, 0};
  result.scroll_x = clamp_to_int(std::llround(board_x * zoom / 100.0 - x));
  result.scroll_y = clamp_to_int(std::llround(board_y * zoom / 100.0 - y));
  // Near the content's edges this clamp wins over keeping the point under the pointer.
  return scrolled_within(result, from, to, window);
}

int fitting_zoom(Point box, Point window) {
  int zoom = kMaxZoom;
  // Cross-multiplying avoids rounding. The loop stops at kMinZoom even when the box still doesn't
  // fit.
  while (zoom > kMinZoom && (box.x * 1LL * zoom > window.x * 100LL || box.y * 1LL * zoom > window.y * 100LL))
    zoom -= kZoomStep;
  return zoom;
}

BoardView fitting_view(Point from, Point to, Point window, Point bars) {
  const Point size{std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
  int zoom = fitting_zoom(size, {window.x - bars.x, window.y - bars.y});
  if (zoom <= kDefaultZoom) {
    const bool unscrolled_fits = from.x >= 0 && from.y >= 0 && to.x <= window.x && to.y <= window.y;
    // A box from 300 to 650 in a 400 px wide window fits by size at 100 %, but would need
    // scrolling, so it gets 75 %.
    zoom = unscrolled_fits ? kDefaultZoom : std::min(zoom, zoom_step_out(kDefaultZoom));
  }
  if (zoom == kDefaultZoom) return BoardView{};
  BoardView view{zoom, 0, 0};
  view.scroll_x = clamp_to_int(view.zoomed(from.x));
  view.scroll_y = clamp_to_int(view.zoomed(from.y));
  return view;
}

bool shows_whole(const BoardView& view, Point from, Point to, Point window, Point bars) {
  const Point seen = view.plain() ? window : Point{window.x - bars.x, window.y - bars.y};
  const Point start = view.to_window(from), end = view.to_window(to);
  return start.x >= 0 && start.y >= 0 && end.x <= seen.x && end.y <= seen.y;
}

std::string_view zoom_setting_name(Board board) { return board == Board::Experiment ? "SFBL" : "SHSFBL"; }

BoardView stored_board_view(Services& services, Board board) {
  const std::string text = services.setting(std::string(zoom_setting_name(board)), "100");
  // Written negated so that a NaN also gives the default; 400 gives 100 %, not kMaxZoom.
  const double value = parse_number(text);
  // A value no zoom box offers (a text that is no number reads 0) is the default.
  if (!(value >= kMinZoom && value <= kMaxZoom)) return BoardView{};
  return BoardView{valid_zoom(saturate_to_int(value)), 0, 0};
}

void store_board_zoom(Services& services, Board board, int zoom) {
  services.set_setting(std::string(zoom_setting_name(board)), std::to_string(zoom));
}

}  // namespace amp
