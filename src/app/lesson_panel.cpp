#include "app/lesson_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/lesson_control_names.h"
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
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

int notes_right_edge(const GlobalState& state, const QWidget& canvas) {
  int right = canvas.mapToGlobal(QPoint(0, 0)).x();
  ImageCanvas probe(1, 1);
  for (const AnnotationRecord& note : state.experiment_annotations) {
    probe.set_font(canvas_font(note.font));
    int widest = note.width;
    for (const std::string& line : annotation_lines(note.text)) widest = std::max(widest, probe.text_width(line));
    const Point end = state.experiment_view.to_window({note.x + widest, note.y});
    right = std::max(right, canvas.mapToGlobal(QPoint(end.x, end.y)).x());
  }
  return right;
}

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
  title_->setText(qstr(text->title));
  QStringList locks;
  for (const std::string& lock : text->locks) locks.push_back(qstr(lock));
  locks_->setText(locks.join(QLatin1Char('\n')));
  locks_->setVisible(!locks.isEmpty());
  tasks_->clear();
  for (const TaskLine& task : text->tasks) {
    auto* item = new QListWidgetItem(qstr(task.line), tasks_);
    if (task.mark == TaskMark::Met) item->setForeground(QColor(0, 128, 0));
    if (task.mark == TaskMark::Unmet) item->setForeground(QColor(192, 0, 0));
  }
  done_->setText(qstr(text->status));
  show();
}

}  // namespace amp
