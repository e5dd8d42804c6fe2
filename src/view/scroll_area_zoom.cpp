/*
 * Zooms a scroll area's picture. zoom_to() and fit() each work out a BoardView and pass it to
 * show_view(), the one place that changes zoom_, redraws and scrolls.
 */
#include "view/scroll_area_zoom.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace amp {

ScrollAreaZoom::ScrollAreaZoom(QScrollArea* area, std::function<QSize()> content,
                               std::function<void(int)> redraw)
    : QObject(area),
      area_(area),
      viewport_(area->viewport()),
      content_(std::move(content)),
      redraw_(std::move(redraw)) {
  viewport_->installEventFilter(this);
}

Point ScrollAreaZoom::seen() const {
  const QSize size = area_->viewport()->size();
  return {std::max(size.width(), 1), std::max(size.height(), 1)};
}

void ScrollAreaZoom::zoom_to(int zoom, QPoint at) {
  zoom = valid_zoom(zoom);
  // Compared after valid_zoom(), so a request that ends at the present zoom neither redraws nor
  // scrolls.
  if (zoom == zoom_) return;
  const BoardView view{zoom_, area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()};
  const QSize content = content_();
  show_view(zoomed_about(view, zoom, at.x(), at.y(), {0, 0}, {content.width(), content.height()}, seen()));
}

void ScrollAreaZoom::fit() {
  const QSize content = content_();
  // An empty picture has no fitting zoom and takes the default.
  show_view(
      {content.isEmpty() ? kDefaultZoom : fitting_zoom({content.width(), content.height()}, seen()), 0, 0});
}

void ScrollAreaZoom::show_view(const BoardView& view) {
  if (view.zoom != zoom_) {
    zoom_ = view.zoom;
    redraw_(zoom_);
    report_zoom(zoom_);
  }
  // A scroll bar holds values within its range, which depends on the picture's size, so scrolling
  // comes after the redraw.
  area_->horizontalScrollBar()->setValue(view.scroll_x);
  area_->verticalScrollBar()->setValue(view.scroll_y);
}

bool ScrollAreaZoom::eventFilter(QObject* watched, QEvent* event) {
  return watched == viewport_ && wheel_zoomed(event, *this);
}

}  // namespace amp
