#include "app/lesson_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "lesson/lesson_editing.h"
#include "model/type_keys.h"
#include "platform/qt_text.h"

namespace amp {
namespace {

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(qstr(name));
  return widget;
}

QDoubleSpinBox* range_box(const char* name) {
  auto* box = named(new QDoubleSpinBox, name);
  box->setRange(-1e6, 1e6);
  box->setDecimals(4);
  return box;
}

}  // namespace

LessonEditor::LessonEditor(const GlobalState& state, const Lesson& lesson, QWidget* parent)
    : QDialog(parent), state_(state), lesson_(lesson) {
  setObjectName(QStringLiteral("课堂任务编辑"));
  setWindowTitle(QStringLiteral("新建课堂任务"));
  auto* layout = new QVBoxLayout(this);
  auto* title_row = new QFormLayout;
  title_ = named(new QLineEdit(qstr(lesson.title)), "课堂任务标题");
  title_row->addRow(QStringLiteral("标题："), title_);
  layout->addLayout(title_row);

  auto* locks = new QGroupBox(QStringLiteral("学生不能做的事"));
  auto* lock_layout = new QHBoxLayout(locks);
  for (const LockTitle& row : kLockTitles) {
    auto* box = named(new QCheckBox(qstr(row.title)), std::string(row.title).c_str());
    box->setChecked(lesson.locks.holds(row.lock));
    lock_layout->addWidget(box);
    locks_.push_back(box);
  }
  layout->addWidget(locks);

  tasks_ = named(new QListWidget, "课堂任务列表");
  for (const LessonTask& task : lesson.tasks) tasks_->addItem(qstr(task.text));
  layout->addWidget(new QLabel(QStringLiteral("任务：")));
  layout->addWidget(tasks_);

  auto* composer = new QGroupBox(QStringLiteral("新任务"));
  auto* form = new QFormLayout(composer);
  check_kind_ = named(new QComboBox, "检查种类");
  for (const CheckKindRow& row : kCheckKinds) check_kind_->addItem(qstr(row.title));
  part_ = named(new QComboBox, "元件");
  other_ = named(new QComboBox, "另一元件");
  low_ = range_box("读数下限");
  high_ = range_box("读数上限");
  type_key_ = named(new QComboBox, "元件种类");
  for (const TypeKeyRow& row : kTypeKeys) type_key_->addItem(qstr(row.name_prefix), qstr(row.key));
  count_ = named(new QSpinBox, "元件个数");
  count_->setRange(0, 999);
  count_->setValue(1);
  text_ = named(new QLineEdit, "任务文字");
  form->addRow(QStringLiteral("检查："), check_kind_);
  form->addRow(QStringLiteral("元件："), part_);
  form->addRow(QStringLiteral("另一元件："), other_);
  form->addRow(QStringLiteral("读数不小于："), low_);
  form->addRow(QStringLiteral("读数不大于："), high_);
  form->addRow(QStringLiteral("元件种类："), type_key_);
  form->addRow(QStringLiteral("个数不少于："), count_);
  form->addRow(QStringLiteral("任务文字："), text_);
  auto* buttons_row = new QHBoxLayout;
  auto* add = named(new QPushButton(QStringLiteral("添加任务")), "添加任务");
  auto* remove = named(new QPushButton(QStringLiteral("删除任务")), "删除任务");
  buttons_row->addWidget(add);
  buttons_row->addWidget(remove);
  form->addRow(buttons_row);
  layout->addWidget(composer);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
  layout->addWidget(buttons);

  connect(check_kind_, &QComboBox::currentIndexChanged, this, [this] { show_check_fields(); });
  const auto refill_text = [this] { text_->setText(qstr(default_task_text(state_, check()))); };
  for (QComboBox* box : {part_, other_, type_key_})
    connect(box, &QComboBox::currentIndexChanged, this, refill_text);
  for (QDoubleSpinBox* box : {low_, high_}) connect(box, &QDoubleSpinBox::valueChanged, this, refill_text);
  connect(count_, &QSpinBox::valueChanged, this, refill_text);
  connect(add, &QPushButton::clicked, this, [this] { add_task(); });
  connect(remove, &QPushButton::clicked, this, [this] { remove_task(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  show_check_fields();
}

void LessonEditor::show_check_fields() {
  const CheckKindRow& row =
      kCheckKinds.at(static_cast<std::size_t>(std::max(0, check_kind_->currentIndex())));
  const std::vector<PartChoice> parts = parts_for_check(state_, row.kind);
  for (QComboBox* box : {part_, other_}) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PartChoice& part : parts) box->addItem(qstr(part.shown), qstr(part.name));
  }
  if (other_->count() > 1) other_->setCurrentIndex(1);
  const auto show = [](QWidget* field, bool shown) {
    field->setVisible(shown);
    if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
      if (QWidget* label = form->labelForField(field)) label->setVisible(shown);
  };
  const bool parts_shown = row.fields != CheckFields::KindCount;
  show(part_, parts_shown);
  show(other_, row.fields == CheckFields::TwoParts);
  show(low_, row.fields == CheckFields::PartRange);
  show(high_, row.fields == CheckFields::PartRange);
  show(type_key_, row.fields == CheckFields::KindCount);
  show(count_, row.fields == CheckFields::KindCount);
  text_->setText(qstr(default_task_text(state_, check())));
}

LessonCheck LessonEditor::check() const {
  LessonCheck check;
  check.kind = kCheckKinds.at(static_cast<std::size_t>(std::max(0, check_kind_->currentIndex()))).kind;
  switch (check_kind_row(check.kind).fields) {
    case CheckFields::TwoParts:
      check.other = other_->currentData().toString().toStdString();
      [[fallthrough]];
    case CheckFields::Part:
      check.part = part_->currentData().toString().toStdString();
      break;
    case CheckFields::PartRange:
      check.part = part_->currentData().toString().toStdString();
      check.low = low_->value();
      check.high = high_->value();
      break;
    case CheckFields::KindCount:
      check.type_key = type_key_->currentData().toString().toStdString();
      check.count = count_->value();
      break;
  }
  return check;
}

void LessonEditor::add_task() {
  const LessonCheck made = check();
  if (check_kind_row(made.kind).fields != CheckFields::KindCount && made.part.empty()) return;
  const std::string text = program_text(text_->text().trimmed());
  lesson_.tasks.push_back({text.empty() ? default_task_text(state_, made) : text, made});
  tasks_->addItem(qstr(lesson_.tasks.back().text));
}

void LessonEditor::remove_task() {
  const int row = tasks_->currentRow();
  if (row < 0 || row >= static_cast<int>(lesson_.tasks.size())) return;
  lesson_.tasks.erase(lesson_.tasks.begin() + row);
  delete tasks_->takeItem(row);
}

Lesson LessonEditor::lesson() const {
  Lesson lesson = lesson_;
  lesson.title = title_->text().toStdString();
  for (std::size_t i = 0; i < kLockTitles.size(); ++i)
    lesson.locks.set(kLockTitles[i].lock, locks_[i]->isChecked());
  return lesson;
}

std::optional<Lesson> edit_lesson(const GlobalState& state, const Lesson& lesson, QWidget* parent) {
  LessonEditor editor(state, lesson, parent);
  if (editor.exec() != QDialog::Accepted) return std::nullopt;
  return editor.lesson();
}

}  // namespace amp
