#include "editing/canvas_key_filter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace amp {

CanvasKeyFilter::CanvasKeyFilter(QWidget* canvas, Qt::FocusPolicy policy) : QObject(canvas), canvas_(canvas) {
  canvas_->setFocusPolicy(policy);
  canvas_->installEventFilter(this);
}

bool CanvasKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (!knows(*static_cast<QKeyEvent*>(event))) return false;
      event->accept();
      return true;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      return knows(key) && press(key);
    }
    case QEvent::FocusIn:
      focus_in(static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::FocusOut:
      focus_out(static_cast<QFocusEvent*>(event)->reason());
      return false;
    default:
      return false;
  }
}

}  // namespace amp
