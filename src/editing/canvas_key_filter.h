#pragma once
// A canvas's own keys, for the experiment area and the drawing board: while
// the canvas has the focus the keys it knows are its own (taken before any
// shortcut) and act on press, and a listening screen reader hears that any
// other key does nothing there; focus coming and going is told with its
// reason.

#include <QObject>
#include <string>

#include "platform/app_context.h"

class QKeyEvent;
class QWidget;

namespace amp {

// A key pressed as a listening screen reader is told it: "Esc", "Ctrl+W".
std::string pressed_key_words(const QKeyEvent& key);

class CanvasKeyFilter : public QObject {
 public:
  // Filters `canvas`'s events from now on, with the focus policy given;
  // `reader` is where the canvas's screen reader is installed.
  CanvasKeyFilter(QWidget* canvas, Qt::FocusPolicy policy, AreaReader* const& reader);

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
  AreaReader* const& reader_;
};

}  // namespace amp
