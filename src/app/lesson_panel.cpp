#include "app/lesson_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {

LessonPanel::LessonPanel(QWidget* parent) : QDockWidget(qui("Menu", "课堂任务"), parent) {
  setObjectName(QStringLiteral("课堂任务"));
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
  for (const std::string& line : text->tasks) {
    auto* item = new QListWidgetItem(qstr(line), tasks_);
    if (line.starts_with("✓")) item->setForeground(QColor(0, 128, 0));
    if (line.starts_with("✗")) item->setForeground(QColor(192, 0, 0));
  }
  done_->setText(qstr(text->status));
  show();
}

}  // namespace amp
