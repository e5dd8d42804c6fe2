#pragma once
// How a board is shown in its window: at a zoom (in percent) and scrolled by
// some window pixels. Every gesture reaches the handlers in board
// coordinates, the ones files hold, through this one mapping; the drawing is
// the board at 100 % scaled by the zoom and moved up and left by the scroll.

#include <string_view>

#include "model/records.h"

namespace amp {

class Services;

inline constexpr int kMinZoom = 50;
inline constexpr int kMaxZoom = 300;
inline constexpr int kZoomStep = 25;
inline constexpr int kDefaultZoom = 100;

struct BoardView {
  int zoom = kDefaultZoom;  // percent
  int scroll_x = 0;         // window pixels of the zoomed picture hidden left of the window
  int scroll_y = 0;
  bool operator==(const BoardView&) const = default;

  // The view draws the board as it is at 100 %, unmoved.
  bool plain() const { return zoom == kDefaultZoom && scroll_x == 0 && scroll_y == 0; }
  // The board point shown at window pixel (x, y).
  Point to_board(int x, int y) const;
  // The window pixel where board point p's pixel starts; a board length
  // from there ends at to_window(p + length).
  Point to_window(Point p) const;
  // A board coordinate on the zoomed picture, before scrolling: the first
  // window pixel at or after where the board pixel starts.
  long long zoomed(long long board) const;
};

// The zoom one step in or out from `zoom` (a zoom between steps goes to the
// next step), kept within [kMinZoom, kMaxZoom].
int zoom_step_in(int zoom);
int zoom_step_out(int zoom);
// A stored zoom as the view takes it: within the range, on a step.
int valid_zoom(long long zoom);

// The view at `zoom` that keeps the board point under window pixel
// (x, y) there, scrolled no further than scrolled_within allows.
BoardView zoomed_about(const BoardView& view, int zoom, int x, int y, Point from, Point to, Point window);
// The view scrolled back within the zoomed content (the board box from
// `from` to `to`, exclusive; what is drawn above or left of the origin
// makes `from` negative) seen through a window of size `window`: never
// before the content's near edge nor the origin, whichever is nearer, nor
// past the content's far edge.
BoardView scrolled_within(BoardView view, Point from, Point to, Point window);
// The largest step that shows a board box of size `box` whole in `window`
// (at least kMinZoom, at most kMaxZoom).
int fitting_zoom(Point box, Point window);
// The view that shows the board box from `from` to `to` (exclusive) whole
// in `window`: the largest step, scrolled to the box's corner. At 100 % the
// board is never scrolled, so that step fits only a box the unscrolled
// window holds; at any other step the scroll bars take `bars`
// (the vertical bar's width, the horizontal bar's height) off the window.
BoardView fitting_view(Point from, Point to, Point window, Point bars);
// Whether the view shows that box whole in `window`, less the scroll bars
// unless the view is plain.
bool shows_whole(const BoardView& view, Point from, Point to, Point window, Point bars);

// Each board's zoom is remembered in the settings store under its own key.
std::string_view zoom_setting_name(Board board);
// The stored zoom of the board (100 % when none or not a zoom), unscrolled.
BoardView stored_board_view(Services& services, Board board);
void store_board_zoom(Services& services, Board board, int zoom);

}  // namespace amp
