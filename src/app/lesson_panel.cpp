#include "app/lesson_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "view/lesson_marks.h"

namespace amp {

LessonPanel::LessonPanel(QWidget* parent) : QDockWidget(QStringLiteral("课堂任务"), parent) {
  setObjectName(QStringLiteral("课堂任务"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  title_ = new QLabel(body);
  title_->setObjectName(QStringLiteral("课堂任务标题"));
  title_->setWordWrap(true);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  tasks_ = new QListWidget(body);
  tasks_->setObjectName(QStringLiteral("课堂任务进度"));
  tasks_->setWordWrap(true);
  tasks_->setSelectionMode(QAbstractItemView::NoSelection);
  done_ = new QLabel(body);
  done_->setObjectName(QStringLiteral("课堂任务完成"));
  done_->setWordWrap(true);
  layout->addWidget(title_);
  layout->addWidget(tasks_);
  layout->addWidget(done_);
  setWidget(body);
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void LessonPanel::show_progress(const LessonProgress& progress) {
  if (!progress.lesson) {
    hide();
    return;
  }
  title_->setText(qstr(progress.lesson->title));
  tasks_->clear();
  for (const std::string& line : lesson_task_lines(progress)) {
    auto* item = new QListWidgetItem(qstr(line), tasks_);
    item->setForeground(line.starts_with("✓") ? QColor(0, 128, 0) : QColor(192, 0, 0));
  }
  done_->setText(all_lesson_tasks_met(progress) ? qstr(kAllTasksMetText) : QString());
  show();
}

}  // namespace amp
