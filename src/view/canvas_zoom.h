#pragma once
// The zoom of a board's canvas widget: its two scroll bars, Ctrl+wheel over
// the canvas (about the pointer), and the steps the window's zoom box and
// keys ask for. The board's view lives in the state (state.view(board));
// this only turns events into new views, stores the zoom and has the board
// redrawn, which then reports what it drew so the scroll bars cover it.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/app_context.h"

class QScrollBar;
class QToolBar;
class QWidget;

namespace amp {

// What the zoom box and keys work on: a zoom from kMinZoom to kMaxZoom,
// set to a step about a window pixel, or the one that fits the window.
class ZoomControl {
 public:
  virtual ~ZoomControl() = default;
  virtual int zoom() const = 0;
  // To `zoom` about the window pixel `at`.
  virtual void zoom_to(int zoom, QPoint at) = 0;
  // The zoom that shows everything drawn whole, scrolled to it.
  virtual void fit() = 0;
  void zoom_to(int zoom) { zoom_to(zoom, QPoint()); }
  void zoom_in() { zoom_to(zoom_step_in(zoom())); }
  void zoom_out() { zoom_to(zoom_step_out(zoom())); }
  // Called with the zoom whenever it changes, for the zoom box.
  void on_zoom_changed(std::function<void(int)> show) { zoom_changed_ = std::move(show); }

 protected:
  void report_zoom(int zoom) const {
    if (zoom_changed_) zoom_changed_(zoom);
  }

 private:
  std::function<void(int)> zoom_changed_;
};

class CanvasZoom final : public QObject, public ZoomControl {
 public:
  // Sits on `canvas` (a child of it) for its life; `redraw` draws the board
  // again with its view; `extent` gives the box of everything drawn (left
  // of and above the origin too), for the zoom that fits the window and for
  // the scroll bars where a redraw's box crosses the origin's edges.
  CanvasZoom(QWidget* canvas, AppContext& context, Board board, std::function<void()> redraw,
             std::function<QRect()> extent);
  // Scrolls by (dx, dy) window pixels, within what is drawn.
  void scroll_by(int dx, int dy);

  int zoom() const override { return context_.state.view(board_).zoom; }
  using ZoomControl::zoom_to;
  void zoom_to(int zoom, QPoint at) override;
  void fit() override;
  // What the last redraw drew (board coordinates, a box that may reach past
  // the ends of lines): the scroll bars cover it and the canvas at 100 %.
  void show_drawn(const QRect& redrawn);
  // The canvas's edges its visible scroll bars cover.
  QMargins covered_edges() const;
  // Called each time the scroll bars are placed: shown, hidden or moved
  // with the canvas's size.
  void on_bars_placed(std::function<void()> placed) { bars_placed_ = std::move(placed); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Point window() const;
  // The view changed: stored, shown and drawn.
  void show_view(const BoardView& view);
  void place_scroll_bars();

  QWidget* canvas_;
  AppContext& context_;
  Board board_;
  std::function<void()> redraw_;
  std::function<QRect()> extent_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  // The board box the scroll bars cover: from the origin, or from what is
  // drawn above or left of it, to the far edge of what is drawn.
  Point content_from_{0, 0};
  Point content_to_;
  bool syncing_ = false;
  std::function<void()> bars_placed_;
};

// A zoom as the zoom box shows it: "150%".
QString zoom_text(int zoom);
// The zoom box "缩放框" at the end of `bar`: the steps from 50 % to 300 %
// and "适合窗口", showing the zoom.
void add_zoom_box(QToolBar* bar, ZoomControl& zoom);
// Ctrl+= (and Ctrl++) zoom in, Ctrl+- out, Ctrl+0 back to 100 %, in `window`.
void add_zoom_keys(QWidget* window, ZoomControl& zoom);
// A wheel turned with Ctrl held zooms one step about the pointer; true when
// the event was such a turn (and so is handled).
bool wheel_zoomed(QEvent* event, ZoomControl& zoom);
// F11 shows `window` full screen and back.
void add_full_screen_key(QWidget* window);

}  // namespace amp
