#pragma once
// The task panel "课堂任务": a dock beside the experiment with the lesson's
// title, what its locks keep from changing, each task with its ✓ or ✗
// (view/lesson_marks.h), and a line that says when all are met; or the
// lesson being made, marked as a draft. F8 takes the focus to the task list
// (where a screen reader reads each task with whether it is met) and back
// where it came from, as Esc in the list does; the panel floats in a window
// of its own, which Tab does not reach.

#include <QDockWidget>
#include <QPointer>
#include <QRect>

#include "model/global_state.h"
#include "view/lesson_marks.h"

class QLabel;
class QListWidget;

namespace amp {

class LessonPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit LessonPanel(QWidget* parent);
  // Mirrors the text; hidden without one.
  void show_text(const std::optional<LessonPanelText>& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void to_tasks();
  void back();

  QLabel* title_;
  QLabel* locks_;
  QListWidget* tasks_;
  QLabel* done_;
  QPointer<QWidget> came_from_;
};

// The rightmost screen pixel of the experiment's notes as `canvas` shows
// them, each by its widest line (a note's box is as wide as its line of the
// most bytes, which need not be its widest); the canvas's left edge without
// notes.
int notes_right_edge(const GlobalState& state, const QWidget& canvas);

// Where the floating panel goes over the experiment area `area` (screen
// pixels): in its top right corner, as wide as the room right of the notes
// allows (`notes_right`, the notes' rightmost pixel; none at the area's
// left), narrowed no further than it can still be read.
QRect floating_lesson_panel_place(const QRect& area, int notes_right);

}  // namespace amp
