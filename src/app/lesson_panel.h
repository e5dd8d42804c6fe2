#pragma once
// The task panel "课堂任务": a dock beside the experiment with the lesson's
// title, what its locks keep from changing, each task with its ✓ or ✗
// (view/lesson_marks.h), and a line that says when all are met; or the
// lesson being made, marked as a draft.

#include <QDockWidget>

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

 private:
  QLabel* title_;
  QLabel* locks_;
  QListWidget* tasks_;
  QLabel* done_;
};

}  // namespace amp
