#pragma once
// The task panel "课堂任务": a dock beside the experiment with the lesson's
// title and each task with its ✓ or ✗ (view/lesson_marks.h), and a line
// that says when all are met.

#include <QDockWidget>

#include "platform/app_state.h"

class QLabel;
class QListWidget;

namespace amp {

class LessonPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit LessonPanel(QWidget* parent);
  // Mirrors the progress; hidden when no lesson is open.
  void show_progress(const LessonProgress& progress);

 private:
  QLabel* title_;
  QListWidget* tasks_;
  QLabel* done_;
};

}  // namespace amp
