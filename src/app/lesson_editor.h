#pragma once
// The lesson editor ("新建课堂任务"): the title, the locks and the tasks of a
// lesson over the current experiment, each task built from a check with the
// board's parts offered in lists. A task of the list can be taken back into
// the composer, changed, moved or deleted. The window only gathers what is
// typed and chosen and shows, beside its field, why a slip is refused (told
// to a screen reader as it appears); the lists, the texts and the refusals
// come from lesson/lesson_editing.h and lesson/lesson_refusals.h. Under the
// locks stand the tasks they keep out of the pupil's reach
// (lesson/lesson_reach.h), as saving will warn of them, and on a line of its
// own the tasks that could not be checked; a screen reader hears both as the
// editor opens, and Tab comes to them. A multimeter task taken back keeps the
// dial it was made on, and a range taken back and left as it is keeps every
// digit it had.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "lesson/lesson.h"
#include "lesson/lesson_refusals.h"
#include "lesson/lesson_warnings.h"
#include "lesson/reading_units.h"
#include "model/global_state.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace amp {

// What the editor warns of under the locks (lesson_reach_warnings; tests put
// in what they need).
using ReachWarner =
    std::function<ReachWarnings(const GlobalState&, const LessonLocks&, const std::vector<LessonTask>&)>;

class LessonEditor : public QDialog {
  Q_OBJECT

 public:
  LessonEditor(const GlobalState& state, const Lesson& lesson, QWidget* parent,
               ReachWarner reach = lesson_reach_warnings);

  // The lesson as edited (its experiment left as it came).
  Lesson lesson() const;

 protected:
  // The window grows to hold a row that comes (a message, a field of the
  // check), and gives back what it grew as the row goes.
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The warnings standing under the locks are told as the editor opens.
  void showEvent(QShowEvent* event) override;
  // Tab that passes over 添加任务 while a slip keeps it disabled says why.
  bool focusNextPrevChild(bool next) override;

 private:
  // The window's parts, made in the order they stand: the title, the locks,
  // the task list, the composer, the dialog's buttons; then their signals.
  QLayout* title_field(const Lesson& lesson);
  QWidget* lock_boxes(const Lesson& lesson);
  QLayout* task_list();
  QWidget* composer();
  QDialogButtonBox* dialog_buttons();
  void connect_fields(QDialogButtonBox* buttons);
  // The refusal's message line beside `field`.
  QLabel* message(LessonField field) const;

  void show_check_fields();
  void fill_default_text();
  // Returns whether the unit changed.
  bool show_range_unit();
  void show_refusals();
  // Shows `text` on a red message line; a text that comes while the window
  // is up is told to a screen reader, and is the description of `field`.
  void show_message(QLabel* label, const QString& text, QWidget* field = nullptr);
  // The warnings under the locks, each a line Tab comes to while it says something.
  void show_tasks_out_of_reach();
  LessonLocks locks() const;
  void show_tasks(int selected);
  void fill_composer(int row);
  int selected_task() const;
  LessonCheck check() const;
  // The further parts the composed check holds for: those of the task taken
  // back while its kind of check is chosen (another kind names other parts),
  // and again when the kind is chosen back.
  std::vector<std::string> more_parts() const;
  // What a reading of `part` is read on: the task being edited (the one
  // selected) keeps its own dial; any other reading, the range the
  // multimeter's selector is turned to.
  MultimeterKind dial(const std::string& part) const;
  LessonTask composed_task() const;
  void add_task();
  void replace_task();
  void remove_task();
  void move_task(int step);
  void tell_task_list(const std::string& done, const std::string& task_text);

  // A reading's range taken back: the values the file holds, and what the
  // range's boxes showed of them. A box still showing it keeps its value whole.
  struct TakenRange {
    std::string part;
    MultimeterKind dial;
    double low, high;
    double low_shown, high_shown;
  };
  double range_value(const QDoubleSpinBox* box, const std::string& part, MultimeterKind dial,
                     const ReadingUnit& unit) const;

  const GlobalState& state_;
  ReachWarner reach_;
  Lesson lesson_;
  std::optional<TakenRange> taken_range_;
  std::vector<std::string> more_parts_;             // the further parts of the task taken back
  CheckKind more_parts_kind_ = CheckKind::LampLit;  // its kind of check
  // The parts last chosen: another kind of check chosen keeps them where it
  // can name them, and chosen back finds them again.
  std::string wanted_part_;
  std::string wanted_other_;
  bool text_typed_ = false;                  // the task text is the teacher's, not written from the check
  const ReadingUnit* range_unit_ = nullptr;  // the unit the range's boxes show
  QSize grown_by_rows_{0, 0};                // what the rows shown made the window grow by
  QLineEdit* title_;
  std::vector<QCheckBox*> locks_;
  QTreeWidget* tasks_;
  QComboBox* check_kind_;
  QComboBox* part_;
  QComboBox* other_;
  QWidget* more_row_;  // the further parts and the button that clears them
  QLabel* more_;
  QDoubleSpinBox* low_;
  QDoubleSpinBox* high_;
  QComboBox* type_key_;
  QSpinBox* count_;
  QLineEdit* text_;
  QPushButton* add_;
  QPushButton* replace_;
  QPushButton* remove_;
  QPushButton* clear_more_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* ok_;
  std::array<QLabel*, kLessonFieldCount> messages_{};  // by LessonField
  QLabel* out_of_reach_;
  QLabel* undecided_;
};

// Runs the editor modal over `parent`: the lesson accepted, nothing when cancelled.
std::optional<Lesson> edit_lesson(const GlobalState& state, const Lesson& lesson, QWidget* parent);

}  // namespace amp
