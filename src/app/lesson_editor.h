#pragma once
// The lesson editor ("新建课堂任务"): the title, the locks and the tasks of a
// lesson over the current experiment, each task built from a check with the
// board's parts offered in lists. The window only gathers what is typed and
// chosen; the lists and the task texts come from lesson/lesson_editing.h.

#include <QDialog>
#include <optional>

#include "lesson/lesson.h"
#include "model/global_state.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace amp {

class LessonEditor : public QDialog {
  Q_OBJECT

 public:
  LessonEditor(const GlobalState& state, const Lesson& lesson, QWidget* parent);

  // The lesson as edited (its experiment left as it came).
  Lesson lesson() const;

 private:
  void show_check_fields();
  LessonCheck check() const;
  void add_task();
  void remove_task();

  const GlobalState& state_;
  Lesson lesson_;
  QLineEdit* title_;
  std::vector<QCheckBox*> locks_;
  QListWidget* tasks_;
  QComboBox* check_kind_;
  QComboBox* part_;
  QComboBox* other_;
  QDoubleSpinBox* low_;
  QDoubleSpinBox* high_;
  QComboBox* type_key_;
  QSpinBox* count_;
  QLineEdit* text_;
};

// Runs the editor modal over `parent`: the lesson accepted, nothing when cancelled.
std::optional<Lesson> edit_lesson(const GlobalState& state, const Lesson& lesson, QWidget* parent);

}  // namespace amp
