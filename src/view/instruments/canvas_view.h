#pragma once
// A visible canvas of an instrument window: shows an ImageCanvas and hands
// the left button's presses and releases and every mouse move, in canvas
// pixels, to the window's handlers.

#include <QWidget>
#include <functional>

#include "platform/image_canvas.h"

namespace amp {

class CanvasView final : public QWidget {
  Q_OBJECT
 public:
  CanvasView(QWidget* parent, const QString& name, int width, int height);

  ImageCanvas& canvas() { return canvas_; }
  // Copies the rectangle (0, 0, width, height) of `source` to (0, 0) and repaints.
  void show_from(const ImageCanvas& source, int width, int height);
  // Gives the canvas a new height (its picture is kept where it fits).
  void set_canvas_height(int height);

  std::function<void(int, int)> on_press;
  std::function<void(int, int)> on_release;
  std::function<void(int, int)> on_move;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ImageCanvas canvas_;
};

}  // namespace amp
