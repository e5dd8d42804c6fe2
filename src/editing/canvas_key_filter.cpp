/*
 * Watches the canvas's events and passes the keys it knows and the focus changes to handlers. A
 * known key is claimed twice, first as a shortcut override and then as the press itself. Other
 * events go on to the canvas untouched, though an unknown key may first leave a spoken notice with
 * the reader.
 */
#include "editing/canvas_key_filter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include "model/ui_text.h"

namespace amp {

namespace {

// Keys that only change what other keys mean, and those a screen reader
// keeps as its own.
bool is_modifier(int key) {
  // Without this test, the Shift pressed on the way to "?" would itself be announced as a key that
  // does nothing.
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Insert:
    case Qt::Key_unknown:
      return true;
    default:
      return key == 0;
  }
}

}  // namespace

std::string pressed_key_words(const QKeyEvent& key) {
  // The key combination carries the modifiers, so they are named along with the key.
  return QKeySequence(key.keyCombination()).toString(QKeySequence::NativeText).toStdString();
}

// The canvas is also the parent, so Qt deletes the filter with it.
CanvasKeyFilter::CanvasKeyFilter(QWidget* canvas, Qt::FocusPolicy policy, AreaReader* const& reader)
    : QObject(canvas), canvas_(canvas), reader_(reader) {
  canvas_->setFocusPolicy(policy);
  canvas_->installEventFilter(this);
}

bool CanvasKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (!knows(*static_cast<QKeyEvent*>(event))) return false;
      // Accepting the override makes Qt deliver the key as an ordinary press instead of triggering
      // a window shortcut on the same key.
      event->accept();
      return true;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (knows(key)) return press(key);
      if (AreaReader* reader = reader_; reader != nullptr && reader->listening() && !is_modifier(key.key()))
        //: A key (%1: "Esc", "F2") that does nothing on the canvas with the focus.
        reader->lead_next_confirmation(
            with_args(ui_text("AreaKeys", "%1在这里不起作用：按?列出全部按键"), {pressed_key_words(key)}));
      // The notice does not consume the key; the canvas and the window can still act on it.
      return false;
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
