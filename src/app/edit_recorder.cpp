#include "app/edit_recorder.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "app/input_settling.h"
#include "editing/area_keys.h"

namespace amp {
namespace {

bool opens_transaction(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

// Events after which a transaction may be over: the end of a press, a key
// or a wheel turn, and a shortcut (undo and redo come that way).
bool may_close_transaction(QEvent::Type type) {
  return opens_transaction(type) || type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease ||
         type == QEvent::Shortcut;
}

// A modal dialog going away also ends a transaction: the command that opened
// it (an accepted dialog, a file opened after "否") changed the board after
// the last input the recorder saw, and not every desktop sends the window
// beneath an event when the dialog closes.
bool closes_modal_dialog(QObject* watched, QEvent::Type type) {
  return type == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isModal();
}

// Undo and redo keys pressed in a text field with nothing of its own to take
// back or do again (the focus field, an untouched value box) go to the board.
bool board_takes_key(QObject* watched, const QKeyEvent& key) {
  const bool undo = key.matches(QKeySequence::Undo);
  const bool redo = key.matches(QKeySequence::Redo) ||
                    key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
  if (!undo && !redo) return false;
  if (auto* line = qobject_cast<QLineEdit*>(watched))
    return !(undo ? line->isUndoAvailable() : line->isRedoAvailable());
  if (auto* text = qobject_cast<QTextEdit*>(watched))
    return !(undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable());
  return false;
}

// Arrow keys moving an item of the experiment area: their presses are one
// undo step until some other input comes.
bool moves_area_item(const QObject* canvas, QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != canvas) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const AreaKeyRow* row = area_key_row(key->key(), key->modifiers());
  return row != nullptr && row->action == AreaKeyAction::Move;
}

}  // namespace

EditRecorder::EditRecorder(AppContext& context, const QWidget* experiment_canvas, QObject* parent)
    : QObject(parent), context_(context), canvas_(experiment_canvas) {
  qApp->installEventFilter(this);
  post_settle();  // the captions once the file named on the command line is open
}

EditRecorder::~EditRecorder() {
  qApp->removeEventFilter(this);
  if (handling_ != nullptr) {
    handling_->disconnect(this);
    delete handling_;
  }
}

bool EditRecorder::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride && board_takes_key(watched, *static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  if (closes_modal_dialog(watched, type)) {
    post_settle();
    return false;
  }
  if (!may_close_transaction(type) || QApplication::activeModalWidget() != nullptr) return false;
  // Keys and clicks in a pop-up list that an input opened with its own event
  // loop (the list P shows on the drawing board) are part of that input: what
  // they choose is applied once it returns, in the transaction it opened.
  const bool within_opening_input = handling_ != nullptr && QApplication::activePopupWidget() != nullptr &&
                                    QThread::currentThread()->loopLevel() > opened_at_;
  if (opens_transaction(type) && !within_opening_input) {
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
      open_input(context_.state, board_of_window(context_, widget->window()),
                 moves_area_item(canvas_, watched, event));
      opened_at_ = QThread::currentThread()->loopLevel();
      hold_while_handling();
    }
  }
  post_settle();
  return false;
}

void EditRecorder::post_settle() {
  if (settle_posted_) return;
  settle_posted_ = true;
  QTimer::singleShot(0, this, [this] { settle(); });
}

// A dialog that an input opened may close while its own event loop still
// runs (more input queued for it): what the dialog chose is applied only
// after that loop returns, so the transaction stays open until then. Qt
// deletes an object whose deleteLater came during an event only once the
// event loop that delivered the event runs again.
void EditRecorder::hold_while_handling() {
  if (handling_ != nullptr) return;
  handling_ = new QObject;
  connect(handling_, &QObject::destroyed, this, [this] { settle(); });
  handling_->deleteLater();
}

void EditRecorder::settle() {
  settle_posted_ = false;
  const bool in_dialog_loop = handling_ != nullptr && QThread::currentThread()->loopLevel() > opened_at_;
  if (in_dialog_loop || QApplication::activeModalWidget() != nullptr ||
      QApplication::mouseButtons() != Qt::NoButton)
    return;
  settle_input(context_, static_cast<QWidget*>(parent()));
}

}  // namespace amp
