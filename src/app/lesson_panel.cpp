/*
 * Stacks four widgets in a dock and keeps them in step with the text handed to show_text. The
 * focus travels in a loop: the F8 shortcut runs to_tasks, which remembers the focused widget and
 * moves to the list, and the event filter on the list catches the keys that lead back. Two free
 * functions serve the placing of the floating panel, one measuring how far right the notes reach
 * and the other turning such a pixel into a rectangle.
 */
#include "app/lesson_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "app/lesson_control_names.h"
#include "platform/accessible_texts.h"
#include "platform/image_canvas.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "view/annotation_editing.h"

namespace amp {

LessonPanel::LessonPanel(QWidget* parent) : QDockWidget(qui("Menu", "课堂任务"), parent) {
  setObjectName(qstr(control_names::kLessonPanel));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  title_ = new QLabel(body);
  title_->setObjectName(QStringLiteral("课堂任务标题"));
  title_->setWordWrap(true);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  locks_ = new QLabel(body);
  locks_->setObjectName(QStringLiteral("课堂任务锁定"));
  locks_->setWordWrap(true);
  tasks_ = new QListWidget(body);
  tasks_->setObjectName(QStringLiteral("课堂任务进度"));
  tasks_->setWordWrap(true);
  tasks_->setSelectionMode(QAbstractItemView::NoSelection);
  done_ = new QLabel(body);
  done_->setObjectName(QStringLiteral("课堂任务完成"));
  done_->setWordWrap(true);
  layout->addWidget(title_);
  layout->addWidget(locks_);
  layout->addWidget(tasks_);
  layout->addWidget(done_);
  setWidget(body);
  // Movable and floatable but not closable, so the dock offers no close button and show_text
  // decides when it is seen.
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  // The shortcut belongs to the parent window, so it works wherever the focus lies in that window.
  // The parent must not be null: the shortcut needs it, and back() falls back on it.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F8), parent);
  key->setContext(Qt::WindowShortcut);
  connect(key, &QShortcut::activated, this, &LessonPanel::to_tasks);
  tasks_->installEventFilter(this);
  tell_current_row_on_focus(tasks_);
}

void LessonPanel::to_tasks() {
  if (isHidden() || tasks_->count() == 0) return;
  // Taken before the panel's window is activated, since activating it can change which widget has
  // the focus.
  came_from_ = QApplication::focusWidget();
  activateWindow();
  tasks_->setCurrentRow(0);  // the tasks read from the first
  tasks_->setFocus(Qt::ShortcutFocusReason);
}

void LessonPanel::back() {
  // The pointer turns null by itself if the remembered widget has been destroyed meanwhile; the
  // focus then goes to the parent window.
  QWidget* to = came_from_ != nullptr ? came_from_.data() : parentWidget();
  to->window()->activateWindow();
  to->setFocus(Qt::ShortcutFocusReason);
}

bool LessonPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tasks_) return false;
  // In the list, F8 and Esc go back (before the window's F8 would take them).
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_F8 && key != Qt::Key_Escape) return false;
  // Accepting the ShortcutOverride makes Qt deliver the key to the list as an ordinary KeyPress
  // instead of firing the window's shortcut. Going back waits for that KeyPress, so one stroke
  // does not run it twice.
  event->accept();
  if (event->type() == QEvent::KeyPress) back();
  return true;
}

int notes_right_edge(const GlobalState& state, const QWidget& canvas) {
  int right = canvas.mapToGlobal(QPoint(0, 0)).x();
  // A one-pixel canvas that is never shown, here only to measure text in each note's font.
  ImageCanvas probe(1, 1);
  for (const AnnotationRecord& note : state.experiment_annotations) {
    probe.set_font(canvas_font(note.font));
    int widest = note.width;
    for (const std::string& line : annotation_lines(note.text))
      widest = std::max(widest, probe.text_width(line));
    // The note's right end goes from experiment to canvas coordinates and then to screen pixels,
    // so the view's own mapping is accounted for before notes are compared.
    const Point end = state.experiment_view.to_window({note.x + widest, note.y});
    right = std::max(right, canvas.mapToGlobal(QPoint(end.x, end.y)).x());
  }
  return right;
}

// For an area at 0,0 of 1000 by 600, right() is 999. With notes ending at 800 the room is 999 - 8
// - 800 - 8 = 183, so the panel is 183 wide and starts at 808, 8 pixels past the notes. With notes
// ending at 900 the room is 83, so the width stays at 170 and the panel overlaps them. The area's
// own width less both margins still caps the result, even below 170.
QRect floating_lesson_panel_place(const QRect& area, int notes_right) {
  constexpr int kMargin = 8;
  constexpr int kWidest = 250;
  constexpr int kNarrowest = 170;  // a task's words still fit a line or two
  const int room = area.right() - kMargin - notes_right - kMargin;
  const int width = std::min({kWidest, area.width() - 2 * kMargin, std::max(room, kNarrowest)});
  const int height = std::min(300, area.height() - 2 * kMargin);
  return {area.right() - kMargin - width, area.top() + kMargin, width, height};
}

void LessonPanel::show_text(const std::optional<LessonPanelText>& text) {
  if (!text) {
    hide();
    return;
  }
  // Only what changed is written again: each write is an event that a
  // screen reader hears, and many at once make it drop what comes with them.
  const auto set_text = [](QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
  };
  set_text(title_, qstr(text->title));
  QStringList locks;
  for (const std::string& lock : text->locks) locks.push_back(qstr(lock));
  set_text(locks_, locks.join(QLatin1Char('\n')));
  if (locks_->isHidden() != locks.isEmpty()) locks_->setVisible(!locks.isEmpty());
  // Rows are rebuilt only when their number changes; otherwise the items stay, and with them the
  // current row a keyboard user stands on. New rows start empty and are filled by the loop below.
  if (tasks_->count() != static_cast<int>(text->tasks.size())) {
    tasks_->clear();
    for (std::size_t k = 0; k < text->tasks.size(); ++k) new QListWidgetItem(tasks_);
  }
  for (std::size_t k = 0; k < text->tasks.size(); ++k) {
    const TaskLine& task = text->tasks[k];
    QListWidgetItem* item = tasks_->item(static_cast<int>(k));
    const QColor colour = task.mark == TaskMark::Met     ? QColor(0, 128, 0)
                          : task.mark == TaskMark::Unmet ? QColor(192, 0, 0)
                                                         : tasks_->palette().color(QPalette::Text);
    if (item->text() == qstr(task.line) && item->foreground().color() == colour) continue;
    item->setText(qstr(task.line));
    item->setData(Qt::AccessibleTextRole, qstr(task.spoken));
    item->setForeground(colour);
  }
  set_text(done_, qstr(text->status));
  // Shown last, so the panel appears with its text already in place.
  if (isHidden()) show();
}

}  // namespace amp
