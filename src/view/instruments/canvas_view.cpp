/*
 * Keeps a picture in canvas_ and shows it in a widget of the same fixed size, passing mouse input
 * on to callbacks. Changing the picture and update() come first; paintEvent later copies the
 * result to the screen. An unset callback is skipped.
 */
#include "view/instruments/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace amp {

CanvasView::CanvasView(QWidget* parent, const QString& name, int width, int height)
    : QWidget(parent), canvas_(width, height) {
  setObjectName(name);
  // Without tracking, Qt reports moves only while a button is held, so hovering would not reach
  // on_move.
  setMouseTracking(true);
  setFixedSize(width, height);
}

void CanvasView::show_from(const ImageCanvas& source, int width, int height) {
  canvas_.picture(0, 0, source.image().copy(0, 0, width, height));
  update();
}

void CanvasView::set_canvas_height(int height) {
  // Taken before the resize so that the picture can be drawn back afterwards.
  const QImage kept = canvas_.image();
  canvas_.resize(canvas_.width(), height);
  canvas_.picture(0, 0, kept);
  setFixedSize(canvas_.width(), height);
  update();
}

void CanvasView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_press) {
    on_press(event->position().toPoint().x(), event->position().toPoint().y());
  }
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_release) {
    on_release(event->position().toPoint().x(), event->position().toPoint().y());
  }
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  if (on_move) on_move(event->position().toPoint().x(), event->position().toPoint().y());
}

}  // namespace amp
