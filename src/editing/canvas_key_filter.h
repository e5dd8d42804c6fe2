#pragma once
// A canvas's own keys, for the experiment area and the drawing board: while
// the canvas has the focus the keys it knows are its own (taken before any
// shortcut) and act on press; focus coming and going is told with its reason.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace amp {

class CanvasKeyFilter : public QObject {
 public:
  // Filters `canvas`'s events from now on, with the focus policy given.
  CanvasKeyFilter(QWidget* canvas, Qt::FocusPolicy policy);

 protected:
  // Whether the key is one of the canvas's.
  virtual bool knows(const QKeyEvent& key) const = 0;
  // Acts on a key the canvas knows; false lets it go on to the canvas.
  virtual bool press(const QKeyEvent& key) = 0;
  virtual void focus_in(Qt::FocusReason reason) = 0;
  virtual void focus_out(Qt::FocusReason reason) = 0;
  QWidget* canvas() const { return canvas_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) final;

  QWidget* canvas_;
};

}  // namespace amp
