#pragma once
// Turns the user's input into the edit history's transactions: a press, a
// key or a wheel turn on a board's windows opens one for that board, and once
// the event is handled (or a modal dialog has closed) with no button held
// and no modal dialog open, every open transaction closes and a lesson's
// tasks are marked again when the experiment changed. The undo and redo actions of every window then
// show what they would do, and the boards' windows their file and whether it
// has unsaved changes (window_captions.h).

#include <QObject>
#include <QPointer>

#include "platform/app_context.h"

class QWidget;

namespace amp {

class EditRecorder final : public QObject {
 public:
  // `experiment_canvas`: the experiment area, whose arrow keys move items.
  EditRecorder(AppContext& context, const QWidget* experiment_canvas, QObject* parent);
  ~EditRecorder() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Settles once the events already queued are handled.
  void post_settle();
  void settle();
  // Notes that the opening input is being handled until the event loop it
  // came from runs again.
  void hold_while_handling();

  AppContext& context_;
  const QWidget* canvas_;
  bool settle_posted_ = false;
  // Deleted (deleteLater) once the input that opened the transaction has
  // been handled; a dialog it opened runs its own event loop before then.
  QPointer<QObject> handling_;
  // The depth of event loops the opening input came in at.
  int opened_at_ = 0;
};

}  // namespace amp
