#pragma once
// The zoom of a picture shown in a scroll area (the simplified diagram): the
// zoom box, keys and Ctrl+wheel of the boards (ZoomControl), over a picture
// that the scroll area scrolls at every zoom, 100 % included. It keeps the
// zoom, has the picture drawn again at it and scrolls so that the point
// zoomed about stays under the pointer.

#include <QObject>
#include <QSize>
#include <functional>

#include "view/canvas_zoom.h"

class QScrollArea;

namespace amp {

class ScrollAreaZoom final : public QObject, public ZoomControl {
 public:
  // Sits on `area` for its life; `content` gives the picture's size at
  // 100 %, `redraw` shows it at the zoom it is given.
  ScrollAreaZoom(QScrollArea* area, std::function<QSize()> content, std::function<void(int)> redraw);

  int zoom() const override { return zoom_; }
  using ZoomControl::zoom_to;
  void zoom_to(int zoom, QPoint at) override;
  void fit() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the picture at `view`'s zoom, scrolled as it says.
  void show_view(const BoardView& view);
  Point seen() const;

  QScrollArea* area_;
  // Kept apart: its events still arrive while the area is being destroyed.
  QWidget* viewport_;
  std::function<QSize()> content_;
  std::function<void(int)> redraw_;
  int zoom_ = kDefaultZoom;
};

}  // namespace amp
