/*
 * Keeps a board's zoom and scroll position in step with two scroll bars, the wheel, the zoom box
 * and the keys. A change goes through show_view, which writes the view to the shared state,
 * reports a new zoom and asks for a redraw. show_drawn takes the box of what was drawn, sets the
 * bars' ranges from it and pulls the view back within them. zoom_to works with the content extent
 * that show_drawn or fit last left behind.
 */
#include "view/canvas_zoom.h"

#include <QComboBox>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "model/ui_text.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "view/view_control_names.h"

namespace amp {

CanvasZoom::CanvasZoom(QWidget* canvas, AppContext& context, Board board, std::function<void()> redraw,
                       std::function<QRect()> extent)
    : QObject(canvas),
      canvas_(canvas),
      context_(context),
      board_(board),
      redraw_(std::move(redraw)),
      extent_(std::move(extent)),
      horizontal_(new QScrollBar(Qt::Horizontal, canvas)),
      vertical_(new QScrollBar(Qt::Vertical, canvas)) {
  horizontal_->setObjectName(qstr(control_names::kHorizontalScrollBar));
  vertical_->setObjectName(qstr(control_names::kVerticalScrollBar));
  horizontal_->hide();
  vertical_->hide();
  // Gives zoom_to a usable extent before show_drawn has run for the first time.
  content_to_ = window();
  const auto scrolled = [this] {
    // show_drawn moves the bars itself; without this test each of its changes would come back as a
    // scroll by the user and start another redraw.
    if (syncing_) return;
    BoardView view = context_.state.view(board_);
    view.scroll_x = horizontal_->value();
    view.scroll_y = vertical_->value();
    show_view(view);
  };
  connect(horizontal_, &QScrollBar::valueChanged, this, scrolled);
  connect(vertical_, &QScrollBar::valueChanged, this, scrolled);
  canvas_->installEventFilter(this);
}

// At least 1 by 1, even while the canvas has no size yet.
Point CanvasZoom::window() const { return {std::max(canvas_->width(), 1), std::max(canvas_->height(), 1)}; }

void CanvasZoom::zoom_to(int zoom, QPoint at) {
  const BoardView& view = context_.state.view(board_);
  if (zoom == view.zoom) return;
  store_board_zoom(context_.services, board_, zoom);
  show_view(zoomed_about(view, zoom, at.x(), at.y(), content_from_, content_to_, window()));
}

void CanvasZoom::fit() {
  const QRect box = extent_();
  // An empty board has nothing to fit: it is shown at 100 %.
  if (box.isEmpty()) {
    zoom_to(kDefaultZoom);
    return;
  }
  const Point bars{vertical_->sizeHint().width(), horizontal_->sizeHint().height()};
  // QRect's right and bottom are the last pixels inside, so + 1 turns them into exclusive ends.
  const Point from{box.left(), box.top()}, to{box.right() + 1, box.bottom() + 1};
  const BoardView view = fitting_view(from, to, window(), bars);
  // The extent is only widened here, so that it covers both the old content and the fitted box;
  // show_drawn sets it afresh.
  content_from_ = {std::min(content_from_.x, from.x), std::min(content_from_.y, from.y)};
  content_to_ = {std::max(content_to_.x, to.x), std::max(content_to_.y, to.y)};
  if (view.zoom != context_.state.view(board_).zoom) store_board_zoom(context_.services, board_, view.zoom);
  show_view(view);
  // The smallest step may still be too large: the user is told where the rest is.
  if (!shows_whole(view, from, to, window(), bars))
    context_.services.message_box(
        with_args(ui_text("Message", "有些内容离得太远，缩小到%1仍无法全部显示，其余部分可用滚动条查看。"),
                  {zoom_text(view.zoom).toStdString()}),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Information);
}

void CanvasZoom::show_view(const BoardView& view) {
  BoardView& shown = context_.state.view(board_);
  // An unchanged view stops here, which is what ends the chain when a redraw leads to show_drawn
  // and that calls back with the same view.
  if (view == shown) return;
  const bool zoom_changed = view.zoom != shown.zoom;
  // The state is written before the report and the redraw, so that whatever reads the view in them
  // finds the new one.
  shown = view;
  if (zoom_changed) report_zoom(view.zoom);
  redraw_();
}

void CanvasZoom::show_drawn(const QRect& redrawn) {
  // A redraw's box reaches past the ends of lines; where it crosses the
  // origin's edges, what is drawn there in fact decides.
  const QRect drawn = redrawn.left() < 0 || redrawn.top() < 0 ? extent_() : redrawn;
  // The scroll bars reach what the canvas shows at 100 % and whatever lies
  // beyond it, above and left of the origin too.
  const Point canvas = window();
  const Point reach{drawn.isEmpty() ? 0 : drawn.right() + 1, drawn.isEmpty() ? 0 : drawn.bottom() + 1};
  // The near corner is never greater than 0, so the origin stays within reach even when everything
  // drawn lies far to the right or below.
  content_from_ = {drawn.isEmpty() ? 0 : std::min(drawn.left(), 0),
                   drawn.isEmpty() ? 0 : std::min(drawn.top(), 0)};
  content_to_ = {std::max(canvas.x, reach.x), std::max(canvas.y, reach.y)};
  const BoardView& view = context_.state.view(board_);
  const int bar_width = vertical_->sizeHint().width(), bar_height = horizontal_->sizeHint().height();
  // At 100 % the canvas shows the board as it always has, with a scroll bar
  // only where something drawn lies beyond its edge (or beneath the other bar).
  bool across = true, down = true;
  Point reached = content_to_;
  if (view.zoom == kDefaultZoom) {
    across = reach.x > canvas.x || content_from_.x < 0;
    down = reach.y > canvas.y || content_from_.y < 0;
    // One bar takes room that may call for the other. On an 800 x 600 canvas with 16 px bars and
    // content reaching (790, 650), the vertical bar is needed as 650 > 600; it leaves 784 px
    // across, and 790 > 784 brings in the horizontal one.
    across = across || (down && reach.x > canvas.x - bar_width);
    down = down || (across && reach.y > canvas.y - bar_height);
  }
  const Point seen{canvas.x - (down ? bar_width : 0), canvas.y - (across ? bar_height : 0)};
  // At 100 % the bare canvas does not count as content. Otherwise a bar's own 16 px would become a
  // distance to scroll even with nothing drawn there.
  if (view.zoom == kDefaultZoom) reached = {std::max(reach.x, seen.x), std::max(reach.y, seen.y)};
  const BoardView within = scrolled_within(view, content_from_, reached, seen);
  syncing_ = true;
  horizontal_->setRange(static_cast<int>(view.zoomed(content_from_.x)),
                        static_cast<int>(std::max(0LL, view.zoomed(reached.x) - seen.x)));
  vertical_->setRange(static_cast<int>(view.zoomed(content_from_.y)),
                      static_cast<int>(std::max(0LL, view.zoomed(reached.y) - seen.y)));
  horizontal_->setPageStep(std::max(seen.x, 1));
  vertical_->setPageStep(std::max(seen.y, 1));
  horizontal_->setSingleStep(20);
  vertical_->setSingleStep(20);
  // The values follow the ranges because a scroll bar cuts its value to the range it has at that
  // moment.
  horizontal_->setValue(within.scroll_x);
  vertical_->setValue(within.scroll_y);
  horizontal_->setVisible(across && horizontal_->maximum() > horizontal_->minimum());
  vertical_->setVisible(down && vertical_->maximum() > vertical_->minimum());
  syncing_ = false;
  // Comes after the visibility is set, since the bars' lengths depend on which of them is hidden.
  place_scroll_bars();
  // A view scrolled past what is now drawn comes back within it.
  show_view(within);
}

void CanvasZoom::scroll_by(int dx, int dy) {
  // isHidden asks about the bar itself, whereas isVisible would also be false while the window is
  // not shown. setValue keeps to the range and passes the change on through the bar's signal.
  if (!horizontal_->isHidden()) horizontal_->setValue(horizontal_->value() + dx);
  if (!vertical_->isHidden()) vertical_->setValue(vertical_->value() + dy);
}

QMargins CanvasZoom::covered_edges() const {
  return {0, 0, vertical_->isHidden() ? 0 : vertical_->sizeHint().width(),
          horizontal_->isHidden() ? 0 : horizontal_->sizeHint().height()};
}

void CanvasZoom::place_scroll_bars() {
  const int across = vertical_->sizeHint().width();
  const int down = horizontal_->sizeHint().height();
  const QMargins gaps = covered_edges();
  // Each bar stops short of the other, leaving the corner free: 800 px of canvas with a 16 px
  // vertical bar gives a length of 784.
  horizontal_->setGeometry(0, canvas_->height() - down, canvas_->width() - gaps.right(), down);
  vertical_->setGeometry(canvas_->width() - across, 0, across, canvas_->height() - gaps.bottom());
  horizontal_->raise();
  vertical_->raise();
  if (bars_placed_) bars_placed_();
}

bool CanvasZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  if (event->type() == QEvent::Resize) {
    place_scroll_bars();
    // The canvas still has to handle its own resize, so the event is passed on.
    return false;
  }
  if (event->type() != QEvent::Wheel) return false;
  // Tried first, so that a turn with Ctrl held zooms and does not scroll as well.
  if (wheel_zoomed(event, *this)) return true;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  // A wheel turned sideways, or with Shift held, scrolls across.
  const QPoint delta = wheel->angleDelta();
  const int turn = delta.y() != 0 ? delta.y() : delta.x();
  // The wheel scrolls where there is somewhere to scroll.
  QScrollBar* bar = delta.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier) ? horizontal_ : vertical_;
  if (bar->isHidden()) return false;
  // One notch of a common wheel is 120, so with a single step of 20 it moves 120 * 3 * 20 / 120 =
  // 60 px. The minus makes a turn away from the user scroll up.
  bar->setValue(bar->value() - turn * 3 * bar->singleStep() / 120);
  return true;
}

bool wheel_zoomed(QEvent* event, ZoomControl& zoom) {
  if (event->type() != QEvent::Wheel) return false;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
  const QPoint delta = wheel->angleDelta();
  const int turn = delta.y() != 0 ? delta.y() : delta.x();
  // Each event moves one zoom step however far the wheel turned, about the point under the
  // pointer. A Ctrl turn of 0 changes nothing but is still consumed.
  if (turn != 0)
    zoom.zoom_to(turn > 0 ? zoom_step_in(zoom.zoom()) : zoom_step_out(zoom.zoom()),
                 wheel->position().toPoint());
  return true;
}

namespace {

// The + 1 counts both ends of the range. It is also the index of the entry that fits the window,
// which add_zoom_box appends after the steps.
constexpr int kZoomSteps = (kMaxZoom - kMinZoom) / kZoomStep + 1;

}  // namespace

QString zoom_text(int zoom) { return QString::number(zoom) + QStringLiteral("%"); }

void add_zoom_box(QToolBar* bar, ZoomControl& zoom) {
  auto* box = new QComboBox(bar);
  box->setObjectName(qstr(control_names::kZoomBox));
  // Without focus the box cannot take the keyboard away from the board.
  box->setFocusPolicy(Qt::NoFocus);
  for (int step = 0; step < kZoomSteps; ++step) box->addItem(zoom_text(kMinZoom + step * kZoomStep));
  box->addItem(qui("Controls", "适合窗口"));
  const auto show = [box](int shown) { box->setCurrentText(zoom_text(shown)); };
  show(zoom.zoom());
  zoom.on_zoom_changed(show);
  // `activated` is sent for the user's choices only, so the text set by `show` does not come back
  // as a zoom. The zoom control is held by reference and must outlive the box.
  QObject::connect(box, &QComboBox::activated, box, [box, &zoom, show](int index) {
    if (index < kZoomSteps)
      zoom.zoom_to(kMinZoom + index * kZoomStep);
    else
      zoom.fit();
    // Fitting may leave the zoom as it was, and then nothing is reported; without this line the
    // box would go on showing the fit entry instead of a percentage.
    show(zoom.zoom());
  });
  bar->addWidget(box);
}

void add_zoom_keys(QWidget* window, ZoomControl& zoom) {
  // Zooming in has two keys because on many keyboards plus is Shift with the equals key, and Ctrl
  // with that key alone arrives as equals.
  const std::pair<QKeySequence, void (*)(ZoomControl&)> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), [](ZoomControl& z) { z.zoom_in(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), [](ZoomControl& z) { z.zoom_in(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), [](ZoomControl& z) { z.zoom_out(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [](ZoomControl& z) { z.zoom_to(kDefaultZoom); }},
  };
  for (const auto& [key, act] : keys) {
    auto* shortcut = new QShortcut(key, window);
    QObject::connect(shortcut, &QShortcut::activated, window, [&zoom, act = act] { act(zoom); });
  }
}

void add_full_screen_key(QWidget* window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F11), window);
  // The exclusive or flips the full-screen bit alone, so a maximized window is maximized again
  // when it leaves full screen.
  QObject::connect(shortcut, &QShortcut::activated, window,
                   [window] { window->setWindowState(window->windowState() ^ Qt::WindowFullScreen); });
}

}  // namespace amp
